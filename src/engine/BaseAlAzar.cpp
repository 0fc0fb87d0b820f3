/*
 * Fills the Resultados cells at random. Unless the order is respected, the wanted counts are first
 * swapped among the matches. Each match then marks the first k codes of a fresh random
 * permutation, with k clamped to 0..kResultados. The whole grid is built locally and handed over
 * in one fijarResultados call.
 */
#include "engine/BaseAlAzar.h"

#include <algorithm>
#include <numeric>

#include "modelo/Aleatorio.h"

namespace velmora {

void RellenarBaseAlAzar(Combinacion& c, std::array<int, kPartidos> cuantos, bool respetarOrden) {
    Aleatorio& azar = GeneradorCompartido();
    if (!respetarOrden) {
        for (int b = 0; b < kPartidos; ++b) {
            // A draw in [0,1) scaled by kPartidos and shifted by +1 then -1 gives an index from 0
            // to kPartidos - 1.
            const int otro = static_cast<int>(azar.siguiente() * kPartidos + 1) - 1;
            std::swap(cuantos[b], cuantos[otro]);
        }
    }
    std::array<std::array<bool, kResultados>, kPartidos> celdas{};
    for (int m = 0; m < kPartidos; ++m) {
        azar.sembrarDesdeReloj();
        std::array<int, kResultados> permutacion{};
        std::iota(permutacion.begin(), permutacion.end(), 0);
        for (int i = 0; i < kResultados; ++i) {
            const int a = static_cast<int>(azar.siguiente() * kResultados + 1) - 1;
            std::swap(permutacion[i], permutacion[a]);
        }
        // A count above kResultados marks every code, and a negative count marks none.
        const int k = std::clamp(cuantos[m], 0, kResultados);
        for (int i = 0; i < k; ++i) celdas[m][permutacion[i]] = true;
    }
    c.fijarResultados(celdas);
}

}  // namespace velmora
