#include "filters/ui/EditoresFiltro.h"

namespace velmora {

void EditarFiltroFiguras(Filtros&, QWidget*) {}

}  // namespace velmora
