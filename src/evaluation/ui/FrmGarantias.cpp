#include "evaluation/ui/DialogosEvaluacion.h"

namespace velmora {

void MostrarGarantias(Combinacion&, std::int32_t, ServiciosEvaluacion&, QWidget*) {}

}  // namespace velmora
