/*
 * Checks a choice of origins for the team positions, applies it to every stored bet, and counts
 * goal classes per position. TrasponerApuestas splits each row's Resultado codes into per-team
 * classes, takes each class from its origin, and rebuilds the codes with ResultadoDeSignos.
 */
#include "files/TrasponerApuestas.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr std::size_t kPasoAvance = 500;

}  // namespace

bool OrigenRepetido(const OrigenEquipos& origen, int fila) {
    // A position left at -1 never counts as repeated.
    if (origen[fila] < 0) return false;
    for (int t = 0; t < kEquipos; ++t) {
        if (t != fila && origen[t] == origen[fila]) return true;
    }
    return false;
}

bool SinOrigenes(const OrigenEquipos& origen) {
    return std::all_of(origen.begin(), origen.end(), [](int o) { return o < 0; });
}

// In place, one bet at a time: a second copy of a list of millions of bets would double the
// memory for nothing, since no bet depends on another.
void TrasponerApuestas(AlmacenApuestas& apuestas, const OrigenEquipos& origen,
                       const AvanceTrasponer& avance) {
    std::array<int, kEquipos> fuente{};
    // A -1 maps a position to itself, so an origin array that is all -1 writes every bet back
    // unchanged. For example, origen[0] = 1 and origen[1] = 0 swap the home and away classes of
    // match 0.
    for (int t = 0; t < kEquipos; ++t) fuente[t] = origen[t] < 0 ? t : origen[t];
    const std::size_t total = apuestas.filas();
    for (std::size_t i = 0; i < total; ++i) {
        std::uint8_t* fila = apuestas.fila(i);
        // The classes are copied out first because fila is overwritten match by match. Reading
        // straight from fila would pick up classes that were already rewritten.
        std::array<Signo, kEquipos> antes{};
        for (int m = 0; m < kPartidos; ++m) {
            antes[2 * m] = SignoLocal(fila[m]);
            antes[2 * m + 1] = SignoVisitante(fila[m]);
        }
        for (int m = 0; m < kPartidos; ++m)
            fila[m] = ResultadoDeSignos(antes[fuente[2 * m]], antes[fuente[2 * m + 1]]);
        // Progress is reported after bet 500, 1000 and so on; a last batch of fewer than 500 bets
        // gets no call.
        if (avance && (i + 1) % kPasoAvance == 0) avance(i + 1, total);
    }
}

ConteoClases ContarClases(const AlmacenApuestas& apuestas) {
    ConteoClases conteo{};
    for (std::size_t i = 0; i < apuestas.filas(); ++i) {
        const std::uint8_t* fila = apuestas.fila(i);
        for (int m = 0; m < kPartidos; ++m) {
            ++conteo[2 * m][SignoLocal(fila[m])];
            ++conteo[2 * m + 1][SignoVisitante(fila[m])];
        }
    }
    return conteo;
}

}  // namespace velmora
