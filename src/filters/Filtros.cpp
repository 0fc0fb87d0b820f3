#include "filters/Filtros.h"

#include <algorithm>

namespace velmora {

bool Filtros::algunoActivo() const {
    return std::any_of(activado.begin(), activado.end(), [](bool a) { return a; });
}

void InicializarFiltros(Filtros& filtros) { filtros.eliminadasPorFiltro.fill(0); }

void DesactivarFiltros(Filtros& filtros) { filtros.activado.fill(false); }

}  // namespace velmora
