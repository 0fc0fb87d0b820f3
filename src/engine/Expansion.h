#pragma once

#include "modelo/AlmacenApuestas.h"
#include "modelo/ResultadosUsados.h"

namespace velmora {

// Writes every bet the used Resultados allow into `sistema`, which must have usados.total()
// rows: a depth-first walk with match 1 slowest and match 6 fastest, so row i is the bet whose
// IndiceLineal is i.
void Expandir(const ResultadosUsados& usados, AlmacenApuestas& sistema);

}  // namespace velmora
