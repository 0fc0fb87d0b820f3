#include "filters/ui/EditoresFiltro.h"

namespace velmora {

void EditarFiltroGruposResultados(Filtros&, const NombresEquipos&, Mensajes&, QWidget*) {}

}  // namespace velmora
