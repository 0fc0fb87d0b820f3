#pragma once

#include <cstdint>

#include "modelo/AlmacenApuestas.h"

namespace velmora {

// The hit count of two bets: the matches in which they carry the same Resultado (0..6).
int Aciertos(const std::uint8_t* a, const std::uint8_t* b);

}  // namespace velmora
