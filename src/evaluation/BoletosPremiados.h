#pragma once

#include <cstddef>
#include <string>

#include "evaluation/Escrutinio.h"

namespace velmora {

// The winning-tickets report "VELMORA_PREMIOS.txt": its two heading lines, then one line per
// Boleto (six consecutive bets, the last one perhaps shorter) that holds a bet of more than
// `umbral` hits (0..5). A line is the Boleto number right-aligned in eight characters, a space,
// and one three-character token per bet (" h " or "-- " for no hit), so that each number stands
// under the second digit of its column heading. Every line ends with CR LF.
std::string TextoBoletosPremiados(const AlmacenApuestas& reducidas, std::size_t apuestas,
                                  const ResultadosGanadores& ganadores, int umbral);

}  // namespace velmora
