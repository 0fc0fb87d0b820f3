/*
 * Builds the guarantee table by brute force: each compared column is matched against every reduced
 * bet, its best hit count classifies it, and the per-count tallies feed counts, extremes and
 * cumulative percentages.
 */
#include "evaluation/ReferenciaGarantias.h"

namespace velmora {

TablaGarantias GarantiasLiterales(const AlmacenApuestas& comparadas,
                                  const AlmacenApuestas& reducidas) {
    TablaGarantias g;
    g.n = static_cast<std::int64_t>(comparadas.filas());
    for (std::size_t i = 0; i < comparadas.filas(); ++i) {
        std::array<std::int64_t, 7> t{};
        for (std::size_t r = 0; r < reducidas.filas(); ++r) {
            int aciertos = 0;
            for (int m = 0; m < kPartidos; ++m) {
                if (comparadas.fila(i)[m] == reducidas.fila(r)[m]) ++aciertos;
            }
            // Zero hits is never tallied, so t[0] stays 0.
            if (aciertos > 0) ++t[aciertos];
        }
        int b = 0;
        for (int h = kPartidos; h >= 1 && b == 0; --h) {
            if (t[h] > 0) b = h;
        }
        // A column sharing no match with any reduced bet is left for cuenta[0] below.
        if (b == 0) continue;
        ++g.cuenta[b];
        for (int h = b; h >= 1; --h) {
            if (t[h] > g.maximo[b][h]) g.maximo[b][h] = t[h];
            if (t[h] < g.minimo[b][h]) g.minimo[b][h] = t[h];
        }
    }
    std::int64_t suma = 0;
    for (int b = 1; b <= kPartidos; ++b) suma += g.cuenta[b];
    g.cuenta[0] = g.n - suma;
    for (int k = kPartidos; k >= 1; --k) {
        // Summing from the top, porcentaje[k] is the share of columns whose best reaches at least
        // k.
        g.porcentaje[k] = (k == kPartidos ? 0.0 : g.porcentaje[k + 1]) +
                          static_cast<double>(g.cuenta[k]) * 100.0 / static_cast<double>(g.n);
    }
    return g;
}

}  // namespace velmora
