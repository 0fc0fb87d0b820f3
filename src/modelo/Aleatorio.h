#pragma once

#include <cstdint>

namespace velmora {

// SplitMix64. Every user of random numbers draws from the one shared instance, so that a run
// seeded with the same number repeats itself exactly, in the window and in velmora-cli.
class Aleatorio {
  public:
    void sembrar(std::uint64_t semilla) { estado_ = semilla; }
    void sembrarDesdeReloj();

    // Next uniform value in [0, 1).
    double siguiente() {
        estado_ += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = estado_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * 0x1.0p-53;
    }

  private:
    std::uint64_t estado_ = 0;
};

Aleatorio& GeneradorCompartido();

}  // namespace velmora
