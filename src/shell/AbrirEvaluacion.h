#pragma once

#include <cstdint>
#include <functional>

#include "engine/Combinacion.h"
#include "platform/Mensajes.h"

namespace velmora {

enum class Evaluacion { Garantias, Escrutinio, Analisis };

// The check before an evaluation dialog opens: refuses when nothing was generated, sets
// apuestasActuales (the number of reduced bets the dialog evaluates), asks when the Base changed
// since the last calculation, and then runs `abrir`, which shows the dialog modally. Returns true
// when the dialog was opened.
bool AbrirEvaluacion(const Combinacion& combinacion, Mensajes& mensajes, Evaluacion evaluacion,
                     std::int32_t& apuestasActuales, const std::function<void()>& abrir);

// The same check before the portal submission: `cuenta` becomes the number of reduced bets to
// send, and the question after a change since the last calculation names the submission.
bool AbrirSellado(const Combinacion& combinacion, Mensajes& mensajes, std::int32_t& cuenta,
                  const std::function<void()>& abrir);

}  // namespace velmora
