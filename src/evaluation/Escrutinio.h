#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Combinacion.h"
#include "filters/InformeEliminadas.h"
#include "modelo/Aleatorio.h"
#include "modelo/AlmacenApuestas.h"

namespace velmora {

// The winning column as the user sets it: one Signo per team, team 2m-1 home and 2m away.
using ColumnaGanadora = std::array<Signo, kEquipos>;
// The same column as the Resultado of each match.
using ResultadosGanadores = std::array<Resultado, kPartidos>;
// One flag per match: ticked when the match is finished (chkMarcado).
using PartidosFinalizados = std::array<bool, kPartidos>;

ColumnaGanadora GanadoraDe(const Combinacion& combinacion);

// A Signo above 2 counts as M for either team, so a column read from anywhere gives valid codes.
ResultadosGanadores ResultadosDeGanadora(const ColumnaGanadora& ganadora);

// PremiosEscrutinio: how many of the evaluated bets have exactly h hits, h = 0..6.
struct PremiosEscrutinio {
    std::array<std::int64_t, kPartidos + 1> conHits{};
};

// Counts the first `apuestas` bets of the store (all of them when it holds fewer) by hits
// against the winning Resultados. One pass without allocation: it runs on every click.
PremiosEscrutinio Escrutar(const AlmacenApuestas& reducidas, std::size_t apuestas,
                           const ResultadosGanadores& ganadores);

// The text of txtPremios: Boletos, Apuestas (grouped with `miles`), then the counts of 6 to 2
// hits, a dashed line and the counts of 1 and 0 hits. Every line ends with CR LF.
std::string TextoPremios(const PremiosEscrutinio& premios, std::size_t apuestas,
                         const FormatoMiles& miles);

// Per match, whether its winning Resultado lies inside the Base the main window shows: selected
// in the Resultados view, or both Signos allowed for the two teams in the Pronostico view.
std::array<bool, kPartidos> CoberturaBase(const Combinacion& combinacion,
                                          const ResultadosGanadores& ganadores);

// Draws a Signo (0..3, uniform) for every team of an unfinished match, in team order; teams of
// finished matches keep theirs. False, and nothing drawn, when every match is finished.
bool GenerarColumnaAlAzar(ColumnaGanadora& ganadora, const PartidosFinalizados& finalizados,
                          Aleatorio& aleatorio);

}  // namespace velmora
