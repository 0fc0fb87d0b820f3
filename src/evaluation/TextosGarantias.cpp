/*
 * Turns a TablaGarantias or a FormaCerrada into text: single cells, a summary with one line per
 * category, and a fixed-width report. RellenarCampo and TextoPorcentaje are the building blocks.
 * Categories run from kPartidos down to 1, then row 0, whose percentage is always 100 whatever the
 * counts.
 */
#include "evaluation/TextosGarantias.h"

#include <cstdio>

namespace velmora {

namespace {

constexpr std::string_view kFinLinea = "\r\n";

// Characters, not bytes: a decimal separator may take more than one byte.
int Caracteres(std::string_view texto) {
    int n = 0;
    // UTF-8 continuation bytes (10xxxxxx) are skipped, so a two-byte separator counts as one
    // character.
    for (const char c : texto) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

}  // namespace

std::string RellenarCampo(std::string_view texto, int ancho, char lado) {
    const int largo = Caracteres(texto);
    if (largo == 0 || largo > ancho) return std::string(static_cast<std::size_t>(ancho), ' ');
    const std::string relleno(static_cast<std::size_t>(ancho - largo), ' ');
    const std::string propio(texto);
    return lado == 'D' || lado == 'd' ? propio + relleno : relleno + propio;
}

std::string TextoPorcentaje(double porcentaje, int k, std::string_view decimal) {
    char cifras[32];
    // The width 7 includes the point: 50 gives "050.000" and 100 gives "100.000".
    std::snprintf(cifras, sizeof cifras, "%07.3f", porcentaje);
    std::string texto(cifras);
    const std::size_t punto = texto.find('.');
    // Only the first '.' is replaced, and the replacement may be longer than one byte.
    if (punto != std::string::npos) texto.replace(punto, 1, decimal);
    return texto + "% al " + std::to_string(k);
}

std::string TextoApuestas(const TablaGarantias& tabla, int b) {
    return std::to_string(tabla.cuenta[b]);
}

std::string TextoPorcentajeFila(const TablaGarantias& tabla, int b, std::string_view decimal) {
    return TextoPorcentaje(b == 0 ? 100.0 : tabla.porcentaje[b], b, decimal);
}

std::string TextoCelda(const TablaGarantias& tabla, int b, int h) {
    // An empty category still holds kSinMinimo as its minimum, so nothing is shown for it.
    if (tabla.cuenta[b] < 1) return {};
    return std::to_string(tabla.minimo[b][h]) + "-" + std::to_string(tabla.maximo[b][h]);
}

std::string ResumenGarantias(const TablaGarantias& tabla, std::string_view decimal) {
    std::string texto;
    for (int b = kPartidos; b >= 1; --b) {
        texto += TextoPorcentajeFila(tabla, b, decimal);
        // The percentage line always appears; cells appear only for categories that have columns.
        if (tabla.cuenta[b] >= 1) {
            texto += "  ";
            for (int h = b; h >= 1; --h) {
                texto += TextoCelda(tabla, b, h) + " de " + std::to_string(h);
                if (h > 1) texto += ", ";
            }
        }
        texto += kFinLinea;
    }
    // Row 0 ends the text without CR LF.
    return texto + TextoPorcentajeFila(tabla, 0, decimal);
}

std::string ResumenFormaCerrada(const FormaCerrada& forma) {
    return "Combinación 100% al 6\r\n\r\n1 de 6, " + std::to_string(forma.de5) + " de 5, " +
           std::to_string(forma.de4) + " de 4, " + std::to_string(forma.de3) + " de 3";
}

std::string InformeGarantias(const TablaGarantias& tabla, std::string_view decimal) {
    std::string texto;
    for (int b = kPartidos; b >= 0; --b) {
        texto += RellenarCampo(TextoApuestas(tabla, b), 10, 'D') +
                 RellenarCampo(TextoPorcentajeFila(tabla, b, decimal), 16, 'D');
        if (b == 0) break;
        // Each hit level keeps its column in every row.
        texto += std::string(static_cast<std::size_t>(13 * (kPartidos - b)), ' ');
        if (tabla.cuenta[b] >= 1) {
            for (int h = b; h >= 1; --h) {
                // The minimum is right-aligned and the maximum left-aligned, so the dash sits
                // between them.
                texto += RellenarCampo(std::to_string(tabla.minimo[b][h]), 6, 'I') + "-" +
                         RellenarCampo(std::to_string(tabla.maximo[b][h]), 6, 'D');
            }
        }
        texto += kFinLinea;
    }
    // This gives row 0 its CR LF as well.
    return texto + std::string(kFinLinea);
}

}  // namespace velmora
