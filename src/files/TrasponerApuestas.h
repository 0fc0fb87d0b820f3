#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "modelo/AlmacenApuestas.h"

namespace velmora {

// Reordering the team positions of a bet file: every bet keeps its six Resultados as codes, and
// a reordering moves goal classes between the twelve team positions (2m home, 2m + 1 away of
// match m, 0-based here).

// For each team position, the position whose classes it takes; 0..11, or -1 to keep its own.
using OrigenEquipos = std::array<int, kEquipos>;

// Number of bets with class c at team position t.
using ConteoClases = std::array<std::array<std::uint64_t, kSignos>, kEquipos>;

// Called every 500 bets with the bets done and the total, so the window can repaint.
using AvanceTrasponer = std::function<void(std::size_t hechas, std::size_t total)>;

// True when some position other than `fila` already takes its classes from the same origin
// (positions left at -1 are no choice and never clash).
bool OrigenRepetido(const OrigenEquipos& origen, int fila);

// True when no position is given an origin.
bool SinOrigenes(const OrigenEquipos& origen);

// Rewrites every bet so that position t holds the class the bet had at origen[t]. Each bet is
// read whole before it is written, so a swap of two positions exchanges their classes.
void TrasponerApuestas(AlmacenApuestas& apuestas, const OrigenEquipos& origen,
                       const AvanceTrasponer& avance = {});

ConteoClases ContarClases(const AlmacenApuestas& apuestas);

}  // namespace velmora
