#include <algorithm>

#include "engine/ReductorCobertura.h"
#include "modelo/Paralelo.h"

namespace velmora {

namespace {

// A scan starts alone, since most picks are found among the first candidates; past that it goes
// on in stretches whose parts are worked out side by side. A stretch is as long as what was
// scanned before it (up to a limit), so the work done past the stopping candidate stays below
// what the plain walk did anyway.
constexpr std::int64_t kSecuencial = 8192;
constexpr std::int64_t kTramoMaximo = std::int64_t{1} << 20;
constexpr auto kPartes = static_cast<std::int64_t>(ReductorCobertura::kPartesTramo);
// Candidates a thread takes at the least: waking the others for less costs more than it saves.
constexpr std::int64_t kPorHilo = std::int64_t{1} << 14;

}  // namespace

// Walks n candidates from `inicio` in direction `sentido`, calling por(j, v) for each; por sets
// v to the candidate's counter or a bound above it and returns true to stop the walk (then this
// returns true). A whole block of candidates whose bound is not above limite() is passed over,
// and a whole block walked to its end gets the highest v as its new bound: counters only fall
// during a cycle, so a bound, once true, stays true.
template <bool kAdelantar, class Por, class Limite>
bool ReductorCobertura::recorrer(std::int64_t inicio, std::int64_t n, int sentido,
                                 const Limite& limite, const Por& por) {
    constexpr auto kB = static_cast<std::int64_t>(kCandidatosBloque);
    std::int64_t j = inicio;
    std::int64_t quedan = n;
    while (quedan > 0) {
        const std::int64_t p = j - 1;
        if (quedan >= kB && (sentido > 0 ? p % kB == 0 : (p + 1) % kB == 0)) {
            std::int32_t& cota = cotaBloque_[static_cast<std::size_t>(p / kB)];
            if (cota <= limite()) {
                j += kB * sentido;
                quedan -= kB;
                continue;
            }
            if constexpr (kAdelantar) {
                // The counters of the block that may matter, worked out ahead: they do not
                // depend on one another, so their memory reads overlap instead of waiting one
                // by one behind the walk's decisions.
                const std::int32_t lim = limite();
                for (std::int64_t k = 0; k < kB; ++k) {
                    const std::uint32_t x = indice_[orden_[p + k * sentido]];
                    if (tabla_[x] > lim) tabla_[x] = exacto(x);
                }
            }
            std::int32_t alto = 0;
            for (std::int64_t k = 0; k < kB; ++k, j += sentido) {
                std::int32_t v = 0;
                if (por(j, v)) return true;
                alto = std::max(alto, v);
            }
            cota = alto;
            quedan -= kB;
            continue;
        }
        std::int32_t v = 0;
        if (por(j, v)) return true;
        j += sentido;
        --quedan;
    }
    return false;
}

// Scans the candidates desde, desde + sentido, ... hasta (1-based places in OrdenCandidatos),
// raising `mejor` and `elegida` at every counter above `mejor`, and stops at the first candidate
// whose counter equals Techo or, with a threshold, reaches it: then it returns true with its
// place in `parada`.
//
// Past the first candidates (on one thread as on many, so the yields between stretches are the
// same) a stretch is done in two steps. Side by side, every counter of the
// stretch that could exceed the `mejor` of its start is worked out (each part writes only its own
// counters and the bounds of the blocks wholly inside it) and each part keeps its highest. Then
// the parts are walked in order as above, except a part whose highest cannot exceed the running
// `mejor`. The picks are those of the plain walk; the side work only leaves some counters and
// bounds exact sooner.
bool ReductorCobertura::explorar(std::int64_t desde, std::int64_t hasta, int sentido,
                                 std::int32_t umbral, std::int32_t& mejor, std::size_t& elegida,
                                 std::size_t& parada) {
    const auto paso = [&](std::int64_t j, std::int32_t& v) {
        v = valor(static_cast<std::size_t>(j), mejor);
        if (v <= mejor) return false;
        mejor = v;
        elegida = static_cast<std::size_t>(j);
        if (v == techo_ || (umbral > 0 && v >= umbral)) {
            parada = static_cast<std::size_t>(j);
            return true;
        }
        return false;
    };
    const auto corriente = [&mejor] { return mejor; };
    const std::int64_t total = (hasta - desde) * sentido + 1;
    if (total <= 0) return false;
    const std::int64_t solo = std::min(total, kSecuencial);
    if (recorrer<true>(desde, solo, sentido, corriente, paso)) return true;
    std::int64_t j = desde + solo * sentido;
    std::int64_t hechos = solo;
    while (hechos < total) {
        const std::int64_t largo = std::min({total - hechos, hechos, kTramoMaximo});
        const std::int64_t parte = (largo + kPartes - 1) / kPartes;
        const std::size_t partes = static_cast<std::size_t>((largo + parte - 1) / parte);
        const std::int32_t cota = mejor;
        const auto limites = [&](std::size_t k) {
            return std::min(parte, largo - static_cast<std::int64_t>(k) * parte);
        };
        const auto grano = static_cast<std::size_t>(std::max<std::int64_t>(1, kPorHilo / parte));
        ParaCadaTramo(partes, grano, [&](std::size_t a, std::size_t b) {
            for (std::size_t k = a; k < b; ++k) {
                std::int32_t alto = cota;
                const auto ver = [&](std::int64_t i, std::int32_t& v) {
                    v = valor(static_cast<std::size_t>(i), cota);
                    alto = std::max(alto, v);
                    return false;
                };
                recorrer<false>(
                    j + static_cast<std::int64_t>(k) * parte * sentido, limites(k), sentido,
                    [cota] { return cota; }, ver);
                maximos_[k] = alto;
            }
        });
        for (std::size_t k = 0; k < partes; ++k) {
            if (maximos_[k] <= mejor) continue;
            if (recorrer<false>(j + static_cast<std::int64_t>(k) * parte * sentido, limites(k),
                                sentido, corriente, paso)) {
                return true;
            }
        }
        hechos += largo;
        j += largo * sentido;
        // A scan of millions of candidates at "Al 3" or "Al 2" takes a while: let the window
        // breathe. A stop is answered after the pick, as always.
        progreso_->ceder(PuntoCesion::Exploracion);
    }
    return false;
}

// Pick, forward. Scans OrdenCandidatos from the scan position for the highest counter; the scan
// ends at once at a candidate whose counter equals Techo (the previous pick's value: counters
// only fall during a cycle, so such a candidate is a maximum) or, with a threshold, reaches it.
// Without a hit, the scan wraps to the start once with Techo and the running best lowered by
// one. Ties go to the candidate met first. Returns the value of the pick.
std::int32_t ReductorCobertura::elegir(std::int32_t umbral) {
    std::int32_t mejor = 0;
    std::size_t elegida = 0;
    std::size_t parada = 0;
    for (;;) {
        if (explorar(static_cast<std::int64_t>(exploracion_), static_cast<std::int64_t>(n_), 1,
                     umbral, mejor, elegida, parada)) {
            exploracion_ = parada + 1;
            break;
        }
        if (exploracion_ == 1) break;
        exploracion_ = 1;
        --techo_;
        --mejor;
    }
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
    std::size_t parada = 0;
    for (;;) {
        if (explorar(static_cast<std::int64_t>(exploracion_), 1, -1, umbral, mejor, elegida,
                     parada)) {
            exploracion_ = parada - 1;
            break;
        }
        if (exploracion_ == n_) break;
        exploracion_ = n_;
        --techo_;
        --mejor;
    }
    techo_ = mejor;
    cubiertos_ += mejor;
    elegido_ = indice_[orden_[elegida - 1]];
    return mejor;
}

}  // namespace velmora
