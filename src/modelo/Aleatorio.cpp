/*
 * Seeds the shared SplitMix64 generator from the system clock, and hands out the one shared
 * instance, which is built and seeded on its first use.
 */
#include "modelo/Aleatorio.h"

#include <chrono>

namespace velmora {

void Aleatorio::sembrarDesdeReloj() {
    const auto ahora = std::chrono::system_clock::now().time_since_epoch();
    // The seed is the clock's nanoseconds since its epoch.
    sembrar(static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(ahora).count()));
}

Aleatorio& GeneradorCompartido() {
    static Aleatorio generador = [] {
        Aleatorio g;
        g.sembrarDesdeReloj();
        return g;
    }();
    return generador;
}

}  // namespace velmora
