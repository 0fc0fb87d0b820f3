#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "filters/Filtros.h"
#include "modelo/AlmacenApuestas.h"
#include "modelo/Progreso.h"
#include "modelo/Resultado.h"

namespace velmora {

// Records are compiled once per run, so that judging a bet touches only small tables.
//
// Five of the six kinds judge a bet by one number that is a sum over the six matches of
// something each match contributes on its own: a hit (CBRESULTADOS, GRUPOSRESULTADOS), up to
// two team hits (CBGOLES), the goals of the member teams (SUMAGOLES), or a home win or a draw
// packed as 1 and 7 (GRUPOS, whose away wins follow from the number of members). So one shape
// serves them all: aporte[m][r] is what Resultado r contributes in match m, and rechazo[s] says
// whether a bet whose contributions add up to s is eliminated. Every such sum stays within
// kSumaMaxima: GRUPOS packs up to 6 wins and 6 draws into wins + 7 · draws, SUMAGOLES reaches 36
// goals and CBGOLES 12 hits.
inline constexpr int kSumaMaxima = 48;

template <std::size_t N>
bool AlgunoNoCero(const std::array<std::uint8_t, N>& tabla) {
    for (std::uint8_t v : tabla) {
        if (v != 0) return true;
    }
    return false;
}

struct RegistroCompilado {
    // False for a record the kind's rules call "not defined": it costs no walk at all.
    bool definido = false;
    std::array<std::array<std::uint8_t, kResultados + 1>, kPartidos> aporte{};  // [match][code]
    std::array<std::uint8_t, kSumaMaxima + 1> rechazo{};

    int suma(const std::uint8_t* apuesta) const {
        return aporte[0][apuesta[0]] + aporte[1][apuesta[1]] + aporte[2][apuesta[2]] +
               aporte[3][apuesta[3]] + aporte[4][apuesta[4]] + aporte[5][apuesta[5]];
    }
    bool rechaza(const std::uint8_t* apuesta) const { return rechazo[suma(apuesta)] != 0; }
    // False for a defined record that rejects no sum: walking it can never eliminate a bet.
    bool puedeRechazar() const { return AlgunoNoCero(rechazo); }
};

RegistroCompilado CompilarCBResultados(const CBResultados& cb);
RegistroCompilado CompilarGrupo(const Grupo& grupo);
RegistroCompilado CompilarCBGoles(const CBGoles& cb);
RegistroCompilado CompilarSumaGoles(const SumaGoles& grupo);
RegistroCompilado CompilarGrupoResultados(const GrupoResultados& grupo);

// The figure of a bet is the partition of its six matches by equal Resultado. Adding, over the
// six matches, the square of how many matches share that match's Resultado gives the sum of
// the cubes of the figure's parts, and that sum differs for all eleven figures (216 for "6-0"
// down to 6 for "1-1-1-1-1-1"), so fifteen comparisons and one lookup classify a bet.
inline constexpr int kCubosMaximo = 216;

// The figure (1..11) whose parts' cubes add up to `cubos`; 0 for a sum no figure has.
int FiguraDeCubos(int cubos);

struct FigurasCompilado {
    bool definido = false;
    std::array<std::uint8_t, kCubosMaximo + 1> rechazo{};

    static int cubos(const std::uint8_t* a) {
        const int e01 = a[0] == a[1], e02 = a[0] == a[2], e03 = a[0] == a[3], e04 = a[0] == a[4],
                  e05 = a[0] == a[5];
        const int e12 = a[1] == a[2], e13 = a[1] == a[3], e14 = a[1] == a[4], e15 = a[1] == a[5];
        const int e23 = a[2] == a[3], e24 = a[2] == a[4], e25 = a[2] == a[5];
        const int e34 = a[3] == a[4], e35 = a[3] == a[5];
        const int e45 = a[4] == a[5];
        const int c0 = 1 + e01 + e02 + e03 + e04 + e05;
        const int c1 = 1 + e01 + e12 + e13 + e14 + e15;
        const int c2 = 1 + e02 + e12 + e23 + e24 + e25;
        const int c3 = 1 + e03 + e13 + e23 + e34 + e35;
        const int c4 = 1 + e04 + e14 + e24 + e34 + e45;
        const int c5 = 1 + e05 + e15 + e25 + e35 + e45;
        return c0 * c0 + c1 * c1 + c2 * c2 + c3 * c3 + c4 * c4 + c5 * c5;
    }
    bool rechaza(const std::uint8_t* apuesta) const { return rechazo[cubos(apuesta)] != 0; }
    bool puedeRechazar() const { return AlgunoNoCero(rechazo); }
};

// `figuras[i]` allows figure i + 1.
FigurasCompilado CompilarFiguras(const std::array<bool, kFiguras>& figuras);

// The evaluators of the six kinds, one record per call (record numbers 1..100). Each walks the
// SistemaTotal rows in order, skips rows already marked, marks the rows the record rejects and
// returns how many it marked. Before row i (1-based) it yields whenever i is a multiple of
// kFilasPorCesion; a stop request is ignored, the walk always finishes. A record that is not
// defined returns 0 at once.
inline constexpr std::size_t kFilasPorCesion = 1000;

std::int32_t FiltrarCBResultados(const Filtros& filtros, int cb, const AlmacenApuestas& sistema,
                                 MarcasEliminadas& marcas, Progreso& progreso);
std::int32_t FiltrarGrupos(const Filtros& filtros, int grupo, const AlmacenApuestas& sistema,
                           MarcasEliminadas& marcas, Progreso& progreso);
std::int32_t FiltrarCBGoles(const Filtros& filtros, int cb, const AlmacenApuestas& sistema,
                            MarcasEliminadas& marcas, Progreso& progreso);
std::int32_t FiltrarSumaGoles(const Filtros& filtros, int grupo, const AlmacenApuestas& sistema,
                              MarcasEliminadas& marcas, Progreso& progreso);
std::int32_t FiltrarGruposResultados(const Filtros& filtros, int grupo,
                                     const AlmacenApuestas& sistema, MarcasEliminadas& marcas,
                                     Progreso& progreso);
std::int32_t FiltrarFiguras(const Filtros& filtros, const AlmacenApuestas& sistema,
                            MarcasEliminadas& marcas, Progreso& progreso);

// The walk of one compiled record that every evaluator shares.
template <class Registro>
std::int32_t RecorrerSistema(const Registro& registro, const AlmacenApuestas& sistema,
                             MarcasEliminadas& marcas, Progreso& progreso) {
    if (!registro.definido) return 0;
    std::int32_t eliminadas = 0;
    const std::uint8_t* apuesta = sistema.datos();
    std::uint8_t* marca = marcas.datos();
    std::size_t siguienteCesion = kFilasPorCesion;  // 1-based number of the next row that yields
    for (std::size_t fila = 0; fila < sistema.filas();
         ++fila, apuesta += AlmacenApuestas::kCeldas) {
        if (fila + 1 == siguienteCesion) {
            progreso.ceder(PuntoCesion::Filtros);
            siguienteCesion += kFilasPorCesion;
        }
        if (marca[fila] == 0 && registro.rechaza(apuesta)) {
            marca[fila] = 1;
            ++eliminadas;
        }
    }
    return eliminadas;
}

}  // namespace velmora
