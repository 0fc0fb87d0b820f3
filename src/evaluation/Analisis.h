#pragma once

#include <cstddef>
#include <cstdint>

#include "modelo/AlmacenApuestas.h"
#include "modelo/ResultadosUsados.h"

namespace velmora {

// How often each Resultado occurs in each match among the reduced bets: [m][c - 1] for match m
// (0..5) and code c (1..16).
using FrecuenciaResultados = ConteoResultados;

// Counts the first `apuestas` rows of the reduced bets (all of them when the store holds fewer),
// so that every match's row sums to the R the analysis divides by. Codes outside 1..16 (a hand-made
// bet file) are not counted.
FrecuenciaResultados ContarFrecuencias(const AlmacenApuestas& reducidas, std::size_t apuestas);

// round(cuenta * 100 / total, 2) in hundredths of a percent: the quotient rounded to the nearest
// hundredth, an exact half to the even one (1 of 32 gives 3.12). 0 when total is 0 (nothing to
// divide, and every count is 0 then anyway).
std::uint64_t CentesimasPorcentaje(std::uint64_t cuenta, std::uint64_t total);

}  // namespace velmora
