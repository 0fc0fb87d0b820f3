#include "evaluation/Analisis.h"

#include <algorithm>

namespace velmora {

FrecuenciaResultados ContarFrecuencias(const AlmacenApuestas& reducidas, std::size_t apuestas) {
    FrecuenciaResultados frecuencias{};
    const std::size_t filas = std::min(apuestas, reducidas.filas());
    for (std::size_t f = 0; f < filas; ++f) {
        const std::uint8_t* fila = reducidas.fila(f);
        for (int m = 0; m < kPartidos; ++m) {
            if (fila[m] >= 1 && fila[m] <= kResultados) ++frecuencias[m][fila[m] - 1];
        }
    }
    return frecuencias;
}

std::uint64_t CentesimasPorcentaje(std::uint64_t cuenta, std::uint64_t total) {
    if (total == 0) return 0;
    // Counts stay below 2^32, so 20,000 times one fits in 64 bits.
    return (cuenta * 20000 + total) / (2 * total);
}

}  // namespace velmora
