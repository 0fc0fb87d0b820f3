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

}  // namespace velmora
