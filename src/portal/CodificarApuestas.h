#pragma once

#include <QByteArray>
#include <cstdint>
#include <functional>

#include "modelo/AlmacenApuestas.h"

namespace velmora {

// The separator between two encoded bets: the middle dot "·", one byte in Latin-1, the encoding
// the whole form body travels in.
inline constexpr char kSeparadorApuestas = '\xB7';

// Tells how many bets are encoded so far: every 200th and, at the end, the total, so that a
// window can paint its counter.
using AvanceCodificacion = std::function<void(std::int32_t apuestas)>;

// The first `cuenta` bets of the store as the portal reads them, in Latin-1: each bet's twelve
// goal classes cut into four triples, each triple one character of alphabet `alfabeto` (its
// position among TernasGoles), and "·" between two bets. `cuenta` bets give 5·cuenta − 1 bytes.
QByteArray CodificarApuestas(const AlmacenApuestas& apuestas, std::int32_t cuenta, int alfabeto,
                             const AvanceCodificacion& avance = {});

}  // namespace velmora
