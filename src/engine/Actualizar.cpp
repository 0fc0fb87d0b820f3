#include "engine/ReductorCobertura.h"

namespace velmora {

namespace {

constexpr std::uint32_t kVecinosPorCesion = 4096;

}  // namespace

// Update after a pick q: every target around q that no earlier pick of the cycle covers is now
// covered, so it leaves the counter of every point around it. "Covered by an earlier pick" is
// one flag per point, set when the target is first taken off; that is what the counter-0 test
// (radius 1) and the scan of the earlier picks (radius 2 and more) both decide.
void ReductorCobertura::actualizar(std::uint32_t q, Progreso& progreso) {
    std::int32_t* tabla = tabla_.get();
    std::uint32_t visitados = 0;
    const auto quitar = [&](std::uint32_t y) {
        if (!objetivo(y) || cubierto_[y]) return;
        cubierto_[y] = 1;
        --tabla[y];
        if (radio_ == 0) return;
        std::array<int, kPartidos> pos{};
        posiciones(y, pos);
        auto restar = [tabla](std::uint32_t x) { --tabla[x]; };
        vecinos(y, pos, 0, radio_, restar);
        // Large neighbourhoods take long; let the window breathe now and then.
        if (radio_ >= 3 && ++visitados % kVecinosPorCesion == 0) {
            progreso.ceder(PuntoCesion::Vecino);
        }
    };
    quitar(q);
    if (radio_ == 0) return;
    std::array<int, kPartidos> pos{};
    posiciones(q, pos);
    vecinos(q, pos, 0, radio_, quitar);
}

}  // namespace velmora
