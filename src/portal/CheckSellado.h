#pragma once

#include <QByteArray>

#include "modelo/Aleatorio.h"

namespace velmora {

// The `check` field of a submission and the alphabet it names.
struct CheckSellado {
    QByteArray texto;  // ten digits: five of 1..9, the alphabet number 0..9, four of 1..9
    int alfabeto = 0;
};

// Draws the nine digits 1..9 first and the alphabet number last, as the portal expects them.
CheckSellado GenerarCheck(Aleatorio& generador);

}  // namespace velmora
