/*
 * Counts the matches, out of the six, in which both bets carry the same code.
 */
#include "evaluation/Evaluacion.h"

namespace velmora {

int Aciertos(const std::uint8_t* a, const std::uint8_t* b) {
    int aciertos = 0;
    for (int m = 0; m < kPartidos; ++m) aciertos += a[m] == b[m] ? 1 : 0;
    return aciertos;
}

}  // namespace velmora
