#pragma once

#include <array>

#include "engine/Combinacion.h"

namespace velmora {

// "Rellenar Base": the Resultados view gets, in every match, as many Resultados chosen at random
// as asked (1..16). Unless the order of the matches is respected, the wanted numbers are first
// mixed among the matches. Each match draws a fresh permutation of the sixteen codes from the
// shared generator reseeded from the clock: every position swapped with one drawn among all
// sixteen. Only the cells change; the window brings the counters up to date when the dialog
// closes.
void RellenarBaseAlAzar(Combinacion& combinacion, std::array<int, kPartidos> cuantos,
                        bool respetarOrden);

}  // namespace velmora
