#include "engine/ReductorCobertura.h"
#include "modelo/Aleatorio.h"

namespace velmora {

namespace {

constexpr std::uint64_t kPasadasPorCesion = 600;

}  // namespace

// Shuffle: reseeds the shared generator and swaps the first `desorden` places of the order with
// places among them ("+goles": the last desorden + 1 places). Shuffles accumulate from cycle to
// cycle.
void ReductorCobertura::barajar(std::uint64_t semilla, std::int64_t desorden) {
    Aleatorio& azar = GeneradorCompartido();
    azar.sembrar(semilla);
    // Places are counted from 1, as the draws are made.
    const auto lugar = [this](std::int64_t i) -> std::uint32_t& { return orden_[i - 1]; };
    const auto n = static_cast<std::int64_t>(n_);
    if (!masGoles_) {
        for (std::int64_t pos = 1; pos <= desorden; ++pos) {
            const auto j = static_cast<std::int64_t>(azar.siguiente() * double(desorden) + 1.0);
            std::swap(lugar(pos), lugar(j));
        }
    } else if (desorden >= 0) {
        for (std::int64_t pos = n - desorden; pos <= n; ++pos) {
            auto j = static_cast<std::int64_t>(azar.siguiente() * double(desorden + 1) +
                                               double(n - desorden));
            if (j > n) j = n;
            std::swap(lugar(pos), lugar(j));
        }
    }
}

// InitialPasses: the shuffles of cycles 1 .. P applied in advance, so that a run started at
// cycle P scans the order cycle P + 1 of a run from 0 would scan.
void ReductorCobertura::pasadasIniciales(Combinacion& c, const ParametrosReduccion& p,
                                         Progreso& progreso) {
    ciclo_ = p.pasadas;
    if (p.pasadas == 0 || p.aleatoria) return;
    for (std::uint64_t i = 1; i <= p.pasadas; ++i) {
        barajar(i, desorden_);
        if (i % kPasadasPorCesion == 0) {
            c.indicadores.ciclos = std::to_string(i);
            if (progreso.ceder(PuntoCesion::PasadaInicial)) return;
        }
    }
    c.indicadores.ciclos = std::to_string(p.pasadas);
}

}  // namespace velmora
