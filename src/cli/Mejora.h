#pragma once

#include <cstdint>
#include <optional>

#include "cli/Comando.h"
#include "engine/Combinacion.h"

namespace velmora::cli {

// "Mejorar" on the command line, shared by `mejorar` and `calcular --mejorar`: the bets in
// combinacion.apuestasReducidas (codes) must leave every conditioned bet within the radius of
// `radio`; they are replaced by the smallest covering found before `segundos` run out or the
// user stops the run (Ctrl+C), and the Reducidas counter follows. The seed is `semilla`, else
// the set-up's when above 0, else one drawn and told on stderr so that the run can be
// repeated. False, with the error told, when the bets do not cover.
bool MejorarApuestas(Combinacion& combinacion, int radio, std::optional<double> segundos,
                     std::optional<std::uint64_t> semilla, QTextStream& errores,
                     NotificadorConsola& notificador);

// The caption of a reduction type: "Al directo", "Al 5" .. "Al 2".
QString NombreTipoReduccion(int tipo);

}  // namespace velmora::cli
