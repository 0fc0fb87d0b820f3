#include "evaluation/ui/DialogosEvaluacion.h"

namespace velmora {

void MostrarEscrutinio(Combinacion&, std::int32_t, ServiciosEvaluacion&, QWidget*) {}

}  // namespace velmora
