#pragma once

// The filter step done the plain way: every record of every switched-on kind walks the whole
// system, one after another in driver order. The single-pass driver must give exactly its
// marks and counters; the tests compare the two and the benchmark measures the difference.

#include <cstdint>

#include "filters/Evaluadores.h"

namespace velmora {

inline std::int32_t RecorridoPorRegistros(Filtros& filtros, const AlmacenApuestas& sistema,
                                          MarcasEliminadas& marcas, Progreso& progreso) {
    using Evaluador =
        std::int32_t (*)(const Filtros&, int, const AlmacenApuestas&, MarcasEliminadas&, Progreso&);
    static constexpr Evaluador kEvaluadores[] = {FiltrarCBResultados, FiltrarGrupos, FiltrarCBGoles,
                                                 FiltrarSumaGoles, FiltrarGruposResultados};
    auto& contador = filtros.eliminadasPorFiltro;
    contador.fill(0);
    for (int k = 0; k < 5; ++k) {
        if (!filtros.activado[k]) continue;
        for (int registro = 1; registro <= kRegistrosFiltro; ++registro) {
            contador[k] += kEvaluadores[k](filtros, registro, sistema, marcas, progreso);
        }
    }
    const int figuras = static_cast<int>(TipoFiltro::FigurasResultados);
    if (filtros.activado[figuras]) {
        contador[figuras] += FiltrarFiguras(filtros, sistema, marcas, progreso);
    }
    std::int32_t total = 0;
    for (std::int32_t n : contador) total += n;
    return total;
}

}  // namespace velmora
