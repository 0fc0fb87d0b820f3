#include "engine/ReductorCobertura.h"

namespace velmora {

// Pick, forward. Scans OrdenCandidatos from the scan position for the highest counter; the scan
// ends at once at a candidate whose counter equals Techo (the previous pick's value: counters
// only fall during a cycle, so such a candidate is a maximum) or, with a threshold, reaches it.
// Without a hit, the scan wraps to the start once with Techo and the running best lowered by
// one. Ties go to the candidate met first. Returns the value of the pick.
std::int32_t ReductorCobertura::elegir(std::int32_t umbral) {
    std::int32_t mejor = 0;
    std::size_t elegida = 0;
    for (;;) {
        for (std::size_t j = exploracion_; j <= n_; ++j) {
            const std::int32_t v = valor(j, mejor);
            if (v <= mejor) continue;
            mejor = v;
            elegida = j;
            if (v == techo_ || (umbral > 0 && v >= umbral)) {
                exploracion_ = j + 1;
                goto fin;
            }
        }
        if (exploracion_ == 1) break;
        exploracion_ = 1;
        --techo_;
        --mejor;
    }
fin:
    techo_ = mejor;
    cubiertos_ += mejor;
    elegido_ = indice_[orden_[elegida - 1]];
    return mejor;
}

// Pick, backward ("+goles"): the mirror image, from the scan position down to the first place,
// wrapping to the last one. Codes with more goals come later, so it prefers them.
std::int32_t ReductorCobertura::elegirAtras(std::int32_t umbral) {
    std::int32_t mejor = 0;
    std::size_t elegida = 0;
    for (;;) {
        for (std::size_t j = exploracion_; j >= 1; --j) {
            const std::int32_t v = valor(j, mejor);
            if (v <= mejor) continue;
            mejor = v;
            elegida = j;
            if (v == techo_ || (umbral > 0 && v >= umbral)) {
                exploracion_ = j - 1;
                goto fin;
            }
        }
        if (exploracion_ == n_) break;
        exploracion_ = n_;
        --techo_;
        --mejor;
    }
fin:
    techo_ = mejor;
    cubiertos_ += mejor;
    elegido_ = indice_[orden_[elegida - 1]];
    return mejor;
}

}  // namespace velmora
