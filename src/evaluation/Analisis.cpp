#include "evaluation/Analisis.h"

#include <algorithm>
#include <cstdio>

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
    const double porcentaje = static_cast<double>(cuenta) * 100.0 / static_cast<double>(total);
    // The correctly rounded two-decimal form of the quotient: the nearest hundredth, and an exact
    // half (1 of 32 is 3.125) to the even digit, as the usual round(x, 2) does.
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.2f", porcentaje);
    std::uint64_t centesimas = 0;
    for (const char* c = texto; *c != '\0'; ++c) {
        if (*c >= '0' && *c <= '9') centesimas = centesimas * 10 + static_cast<unsigned>(*c - '0');
    }
    return centesimas;
}

}  // namespace velmora
