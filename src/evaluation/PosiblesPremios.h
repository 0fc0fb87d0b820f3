#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "evaluation/Escrutinio.h"

namespace velmora {

// The sixteen columns that complete the winning column while matches are open: candidate c
// (1..16) keeps the winning Resultado of every finished match and takes Resultado c in every
// open one. For each candidate, how many bets would have exactly h hits (h = 0..6).
using PosiblesPremios = std::array<std::array<std::int64_t, kPartidos + 1>, kResultados>;

// One pass over the bets: a bet's hits on the finished matches are the same for every
// candidate, and only the candidates equal to its code in an open match gain a hit there.
PosiblesPremios CalcularPosiblesPremios(const AlmacenApuestas& reducidas, std::size_t apuestas,
                                        const ResultadosGanadores& ganadores,
                                        const PartidosFinalizados& finalizados);

// The text of txtDetallePremios: a line "m. Home-Away" per open match, an empty line, then one
// line per candidate, its Resultado at the open matches followed by " - " and its prizes
// ("2 de 5, 7 de 4") or "Sin premios". CR LF between lines, none after the last.
std::string TextoPosiblesPremios(const PosiblesPremios& posibles,
                                 const PartidosFinalizados& finalizados,
                                 const std::array<std::string, kEquipos>& equipos);

}  // namespace velmora
