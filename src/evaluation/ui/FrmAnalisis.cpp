#include "evaluation/ui/DialogosEvaluacion.h"

namespace velmora {

void MostrarAnalisis(Combinacion&, std::int32_t, ServiciosEvaluacion&, QWidget*) {}

}  // namespace velmora
