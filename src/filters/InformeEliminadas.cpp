/*
 * Adds up the six per-kind counters into the total line, then writes one labelled line for each
 * kind that is switched on, with every count formatted by the caller's grouping function.
 */
#include "filters/InformeEliminadas.h"

namespace velmora {

std::string TextoInformeEliminadas(const Filtros& filtros, const FormatoMiles& miles) {
    static constexpr const char* kEtiquetas[kTiposFiltro] = {
        "FILTRO CBS POR RESULTADOS: ",   "FILTRO GRUPOS GENERALES: ",
        "FILTRO CBS POR GOLES: ",        "FILTRO SUMA DE GOLES: ",
        "FILTRO GRUPOS DE RESULTADOS: ", "FILTRO FIGURAS DE RESULTADOS: ",
    };
    static constexpr const char* kFinLinea = "\r\n";

    // The counters are int32, so the sum is kept in long long; six counters at their maximum still
    // fit.
    long long total = 0;
    for (std::int32_t n : filtros.eliminadasPorFiltro) total += n;
    std::string texto = "TOTAL Apuestas Eliminadas: " + miles(total) + kFinLinea + kFinLinea;
    // Labels, switches and counters share one index per kind, so k picks the matching three.
    for (int k = 0; k < kTiposFiltro; ++k) {
        if (filtros.activado[k]) {
            texto += kEtiquetas[k] + miles(filtros.eliminadasPorFiltro[k]) + kFinLinea;
        }
    }
    // The file gets one more line end after the text.
    return texto + kFinLinea;
}

}  // namespace velmora
