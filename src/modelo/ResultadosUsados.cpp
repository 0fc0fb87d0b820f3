/*
 * Derives, from a mask or from counts of codes found in stored bets, each match's ascending list
 * of allowed codes and its inverse, code to 1-based position. The per-match option counts then
 * serve as mixed radices that turn a row of positions into one linear index and back. DesdeConteo
 * only reduces counts to a mask and reuses DesdeMascara. ACodigos and APosiciones translate rows
 * in place between the two forms.
 */
#include "modelo/ResultadosUsados.h"

namespace velmora {

ConteoResultados ContarResultados(const AlmacenApuestas& apuestas) {
    ConteoResultados conteo{};
    const std::uint8_t* celda = apuestas.datos();
    for (std::size_t f = 0; f < apuestas.filas(); ++f) {
        for (int m = 0; m < kPartidos; ++m, ++celda) {
            // Cells outside 1..16 are skipped rather than counted.
            if (*celda >= 1 && *celda <= kResultados) ++conteo[m][*celda - 1];
        }
    }
    return conteo;
}

ResultadosUsados::ResultadosUsados() = default;

ResultadosUsados ResultadosUsados::DesdeMascara(const MascaraBase& mascara) {
    ResultadosUsados u;
    for (int m = 0; m < kPartidos; ++m) {
        for (int r = 1; r <= kResultados; ++r) {
            if (mascara[m][r - 1] == 0) continue;
            u.codigos_[m][u.opciones_[m]] = static_cast<Resultado>(r);
            // posiciones_ is indexed by the code itself, so entry 0 and every unused code stay 0.
            u.posiciones_[m][r] = static_cast<std::uint8_t>(++u.opciones_[m]);
        }
    }
    return u;
}

ResultadosUsados ResultadosUsados::DesdeConteo(const ConteoResultados& conteo) {
    MascaraBase mascara{};
    for (int m = 0; m < kPartidos; ++m) {
        for (int r = 0; r < kResultados; ++r) mascara[m][r] = conteo[m][r] > 0 ? 1 : 0;
    }
    return DesdeMascara(mascara);
}

std::uint64_t ResultadosUsados::total() const {
    std::uint64_t t = 1;
    // Any match that allows no code makes the total 0.
    for (int c : opciones_) t *= static_cast<std::uint64_t>(c);
    return t;
}

MascaraBase ResultadosUsados::mascara() const {
    MascaraBase mascara{};
    for (int m = 0; m < kPartidos; ++m) {
        for (int p = 0; p < opciones_[m]; ++p) mascara[m][codigos_[m][p] - 1] = 1;
    }
    return mascara;
}

void ResultadosUsados::PosicionesDeIndice(std::uint32_t i, std::uint8_t* posiciones) const {
    // The last match is the least significant digit, so positions come off from the end. Example:
    // options 2,1,1,1,1,3 and i=4 give positions 2,1,1,1,1,2.
    for (int m = kPartidos - 1; m >= 0; --m) {
        const auto c = static_cast<std::uint32_t>(opciones_[m]);
        posiciones[m] = static_cast<std::uint8_t>(i % c + 1);
        i /= c;
    }
}

void ResultadosUsados::ACodigos(std::uint8_t* fila) const {
    for (int m = 0; m < kPartidos; ++m) fila[m] = codigos_[m][fila[m] - 1];
}

void ResultadosUsados::APosiciones(std::uint8_t* fila) const {
    for (int m = 0; m < kPartidos; ++m) fila[m] = posiciones_[m][fila[m]];
}

}  // namespace velmora
