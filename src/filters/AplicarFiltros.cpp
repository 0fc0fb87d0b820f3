#include "filters/AplicarFiltros.h"

namespace velmora {

std::int32_t AplicarFiltros(Filtros& filtros, const AlmacenApuestas&, MarcasEliminadas&,
                            Progreso&) {
    filtros.eliminadasPorFiltro.fill(0);
    return 0;
}

}  // namespace velmora
