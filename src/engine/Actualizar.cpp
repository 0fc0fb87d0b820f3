#include "engine/ReductorCobertura.h"

namespace velmora {

namespace {

constexpr std::uint32_t kVecinosPorCesion = 4096;

}  // namespace

// Update after a pick q: every target around q that no earlier pick of the cycle covers is now
// covered. It gets its flag and leaves the line sums it belongs to; the counters of the table
// are not touched here. A target leaves only 1 + 6 + 15 sums at "Al 4" where it used to leave
// the 3,466 counters of its neighbourhood, and the counters are worked out again from the sums
// when a scan needs them (see Elegir.cpp).
void ReductorCobertura::actualizar(std::uint32_t q, Progreso& progreso) {
    std::array<int, kPartidos> pos{};
    posiciones(q, pos);
    std::uint32_t visitados = 0;
    const auto quitar = [&](std::uint32_t y) {
        if (!objetivo(y) || cubierto_[y]) return;
        cubierto_[y] = 1;
        quitarDeSumas(y);
        // Large neighbourhoods take long; let the window breathe now and then.
        if (radio_ >= 3 && ++visitados % kVecinosPorCesion == 0) {
            progreso.ceder(PuntoCesion::Vecino);
        }
    };
    quitar(q);
    // The points within the radius of q, with their positions kept in pos on the way.
    const auto bajar = [&](auto&& self, std::uint32_t base, int desde, int radio) -> void {
        for (int m = desde; m < kPartidos; ++m) {
            if (c_[m] <= 1) continue;
            const int propia = pos[m];
            const std::uint32_t sinPartido = base - static_cast<std::uint32_t>(propia) * paso_[m];
            for (int v = 0; v < c_[m]; ++v) {
                if (v == propia) continue;
                pos[m] = v;
                const std::uint32_t x = sinPartido + static_cast<std::uint32_t>(v) * paso_[m];
                quitar(x);
                if (radio > 1) self(self, x, m + 1, radio - 1);
            }
            pos[m] = propia;
        }
    };
    if (radio_ > 0) bajar(bajar, q, 0, radio_);
}

}  // namespace velmora
