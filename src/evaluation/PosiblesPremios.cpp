/*
 * Counts, for each candidate winning column, how many bets would end with each number of hits, and
 * writes that count as text. CalcularPosiblesPremios builds the whole table in one pass over the
 * bets; TextoPosiblesPremios only reads it, so it should be given the same finished flags the
 * table was built with.
 */
#include "evaluation/PosiblesPremios.h"

#include <algorithm>

namespace velmora {

PosiblesPremios CalcularPosiblesPremios(const AlmacenApuestas& reducidas, std::size_t apuestas,
                                        const ResultadosGanadores& ganadores,
                                        const PartidosFinalizados& finalizados) {
    // comunes[h]: bets with h hits on the finished matches, which every candidate counts; the
    // hits an open match adds are then moved in `posibles` for the one candidate they belong to.
    std::array<std::int64_t, kPartidos + 1> comunes{};
    PosiblesPremios posibles{};
    // Asking for more bets than the store holds reads only the stored rows.
    const std::size_t filas = std::min(apuestas, reducidas.filas());
    for (std::size_t r = 0; r < filas; ++r) {
        const std::uint8_t* a = reducidas.fila(r);
        int h = 0;
        // extra[c] counts the open matches where this bet carries code c, so candidate c gains
        // them all at once; slot 0 is never used.
        std::array<int, kResultados + 1> extra{};
        for (int m = 0; m < kPartidos; ++m) {
            if (finalizados[m]) {
                h += a[m] == ganadores[m] ? 1 : 0;
            } else if (a[m] >= 1 && a[m] <= kResultados) {
                ++extra[a[m]];  // a code no candidate carries never hits
            }
        }
        ++comunes[h];
        for (int m = 0; m < kPartidos; ++m) {
            // Example: a bet with 3 hits on finished matches and code 5 in two open matches has
            // extra[5] = 2, so one bet moves from posibles[4][3] to posibles[4][5]. Resetting
            // extra[5] stops its second open match from moving it again.
            if (finalizados[m] || a[m] < 1 || a[m] > kResultados || extra[a[m]] == 0) continue;
            auto& fila = posibles[a[m] - 1];
            // This leaves a count of -1 until the shared counts are added below.
            --fila[h];
            ++fila[h + extra[a[m]]];
            extra[a[m]] = 0;
        }
    }
    // Adding comunes[h] cancels each -1 left above and gives every candidate its full row,
    // including the bets that gained nothing on it.
    for (auto& candidato : posibles) {
        for (int h = 0; h <= kPartidos; ++h) candidato[h] += comunes[h];
    }
    return posibles;
}

std::string TextoPosiblesPremios(const PosiblesPremios& posibles,
                                 const PartidosFinalizados& finalizados,
                                 const std::array<std::string, kEquipos>& equipos) {
    const std::string fin = "\r\n";
    std::string texto;
    for (int m = 0; m < kPartidos; ++m) {
        if (finalizados[m]) continue;
        texto += std::to_string(m + 1) + ". " + equipos[2 * m] + "-" + equipos[2 * m + 1] + fin;
    }
    texto += fin;
    for (int c = 1; c <= kResultados; ++c) {
        for (int m = 0; m < kPartidos; ++m) {
            if (!finalizados[m]) texto += TextoResultado(static_cast<Resultado>(c));
        }
        std::string premios;
        // Only 6 down to 2 hits are listed, and levels with no bets are skipped.
        for (int h = 6; h >= 2; --h) {
            const std::int64_t n = posibles[c - 1][h];
            if (n == 0) continue;
            if (!premios.empty()) premios += ", ";
            premios += std::to_string(n) + " de " + std::to_string(h);
        }
        texto += " - " + (premios.empty() ? std::string("Sin premios") : premios);
        // No CR LF after the last candidate.
        if (c < kResultados) texto += fin;
    }
    return texto;
}

}  // namespace velmora
