#include "filters/ui/EditoresFiltro.h"

namespace velmora {

void EditarFiltroGrupos(TipoFiltro, Filtros&, const NombresEquipos&, Mensajes&, QWidget*) {}

}  // namespace velmora
