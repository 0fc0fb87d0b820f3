#include "filters/Filtros.h"

#include <algorithm>

namespace velmora {

Filtros::Filtros() { InicializarFiltros(*this); }

bool Filtros::algunoActivo() const {
    return std::any_of(activado.begin(), activado.end(), [](bool a) { return a; });
}

void InicializarFiltros(Filtros& f) {
    for (auto& cb : f.cbResultados) {
        cb.pronostico.fill(kSinPronostico);
        cb.aciertos.fill(false);
    }
    f.grupos.fill(Grupo{});
    for (auto& cb : f.cbGoles) {
        cb.pronostico.fill(kSinPronostico);
        cb.aciertos.fill(false);
    }
    f.sumaGoles.fill(SumaGoles{});
    f.gruposResultados.fill(GrupoResultados{});
    f.figurasResultados.fill(false);
    f.bloqueActual.fill(1);
    f.eliminadasPorFiltro.fill(0);
}

void DesactivarFiltros(Filtros& filtros) { filtros.activado.fill(false); }

const char* NombreFigura(int figura) {
    static constexpr const char* kNombres[kFiguras] = {
        "6-0", "5-1", "4-2", "4-1-1", "3-3", "3-2-1", "3-1-1-1", "2-2-2", "2-2-1-1", "2-1-1-1-1",
        "1-1-1-1-1-1"};
    return figura >= 1 && figura <= kFiguras ? kNombres[figura - 1] : "";
}

}  // namespace velmora
