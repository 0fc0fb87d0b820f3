#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "modelo/AlmacenApuestas.h"
#include "modelo/Progreso.h"

namespace velmora {

// What "Mejorar" tells while it runs: the yields of every long loop, and each smaller covering
// as soon as it has been checked, so that the window and velmora-cli can show the best size.
class ProgresoMejora : public Progreso {
  public:
    virtual void mejorada(std::size_t apuestas) { (void)apuestas; }
};

enum class EstadoMejora {
    NoCubre,    // the reduction handed in leaves some target uncovered: nothing was searched
    SinMejora,  // nothing smaller was found; `reduccion` is a copy of the one handed in
    Mejorada,   // `reduccion` is smaller and covers every target
};

struct ResultadoMejora {
    EstadoMejora estado = EstadoMejora::NoCubre;
    AlmacenApuestas reduccion;  // codes; empty with NoCubre
    std::size_t inicial = 0;    // bets of the reduction handed in
    std::uint64_t movimientos = 0;
};

// How many of the targets (bets of codes) no bet of `apuestas` reaches within `radio`
// (differing Resultados). Exact: every bet's neighbourhood is marked afresh in a table over
// the targets' Resultados and then every target is looked up, one by one. A bet may carry
// Resultados no target uses; such a match simply differs from every target.
std::size_t ObjetivosSinCubrir(const AlmacenApuestas& objetivos, int radio,
                               const AlmacenApuestas& apuestas);

// "Mejorar": looks for a smaller set of bets that still leaves every target (the conditioned
// bets, which are the whole system when no filter is on) within `radio` of some bet, starting
// from `reduccion`, which must do so already. Local search over a fixed size K, K one less
// than the best covering so far: a tabu search whose every move shifts one bet by one
// Resultado towards a target left uncovered, until none is; then K falls by one. Bets stay
// among the targets, as those of the reducers do. The same seed makes the same moves. It runs
// until the progress asks it to stop (or a single bet covers everything) and returns the
// smallest covering found, checked target by target with ObjetivosSinCubrir before it is
// handed back.
// The seed of a search: the reduction settings' own number, or, when that is 0, one drawn from the
// shared generator (1..9,999,999); `sorteada` tells which, so the caller can show a drawn one.
std::uint64_t SemillaMejora(const std::string& semillaAjustes, bool& sorteada);

ResultadoMejora MejorarReduccion(const AlmacenApuestas& objetivos, int radio,
                                 const AlmacenApuestas& reduccion, std::uint64_t semilla,
                                 ProgresoMejora& progreso);

}  // namespace velmora
