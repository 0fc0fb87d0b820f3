#include "filters/ui/EditoresFiltro.h"

namespace velmora {

void EditarFiltroCB(TipoFiltro, Filtros&, const NombresEquipos&, Mensajes&, QWidget*) {}

}  // namespace velmora
