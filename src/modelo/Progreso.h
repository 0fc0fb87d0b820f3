#pragma once

namespace velmora {

// Where a long loop yields. The caller decides what a yield does: the window processes its
// pending events, velmora-cli checks its cycle and time limits and Ctrl+C.
enum class PuntoCesion {
    CopiaDirecta,   // every 5,000 rows of the direct copy
    Filtros,        // every 1,000 bets in the filters
    Tabla,          // every 500 points of the coverage table
    PasadaInicial,  // every 600 initial passes
    Paso,           // after every chosen bet
    Exploracion,    // between two stretches of a long scan for a bet (its answer is not heeded)
    Vecino,         // before a neighbour at distance 3 or 4 in an update
    FinCiclo,       // after every cycle, once the table is restored
    Reordenacion,   // every 5,000 rows while the conditioned bets are reordered
    FicheroARN,     // every 4,096 bets of an .ARN file written, 8,192 read
    Mejora,         // every 1,024 moves of "Mejorar"
};

class Progreso {
  public:
    virtual ~Progreso() = default;
    // Lets the outside world act; returns true when the running work should stop.
    virtual bool ceder(PuntoCesion punto) = 0;
};

// A Progreso that never stops and does nothing: for callers without a window or limits.
class SinProgreso final : public Progreso {
  public:
    bool ceder(PuntoCesion) override { return false; }
};

}  // namespace velmora
