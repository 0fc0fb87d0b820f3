#include <atomic>
#include <functional>
#include <vector>

#include "engine/MejorarReduccion.h"
#include "modelo/PasadasParalelas.h"
#include "modelo/ResultadosUsados.h"

namespace velmora {

namespace {

// Bets whose surroundings a core marks at a time, and targets it counts at a time.
constexpr std::size_t kApuestasPorTramo = 64;
constexpr std::size_t kObjetivosPorTramo = std::size_t{1} << 14;

// Marks every point within `presupuesto` differing matches of a bet, match by match. `pos[m]`
// is the bet's 1-based position in match m, or 0 when its Resultado is none the targets use
// (then every value of that match differs from it).
//
// Bets are marked on every core, and two bets near each other mark some of the same points. A
// mark only ever goes from 0 to 1, but two plain stores to one byte from two threads are still
// a data race, so every mark is a relaxed atomic store: all of them are 1, so whichever lands
// last leaves the same byte, and the join at the end of the parallel pass makes every mark
// visible to the count that follows.
class Marcador {
  public:
    Marcador(const ResultadosUsados& usados, std::vector<std::uint8_t>& marcas)
        : usados_(usados), marcas_(marcas) {}

    void marcar(const int* pos, int presupuesto) { bajar(pos, 0, 0, presupuesto); }

  private:
    void bajar(const int* pos, int partido, std::uint32_t indice, int presupuesto) {
        if (partido == kPartidos) {
            std::atomic_ref<std::uint8_t>(marcas_[indice]).store(1, std::memory_order_relaxed);
            return;
        }
        const int c = usados_.opciones(partido);
        for (int v = 1; v <= c; ++v) {
            const int coste = v == pos[partido] ? 0 : 1;
            if (coste > presupuesto) continue;
            bajar(pos, partido + 1, indice * static_cast<std::uint32_t>(c) + (v - 1u),
                  presupuesto - coste);
        }
    }

    const ResultadosUsados& usados_;
    std::vector<std::uint8_t>& marcas_;
};

}  // namespace

std::size_t ObjetivosSinCubrir(const AlmacenApuestas& objetivos, int radio,
                               const AlmacenApuestas& apuestas) {
    if (objetivos.vacio()) return 0;
    const ResultadosUsados usados = ResultadosUsados::DesdeConteo(ContarResultados(objetivos));
    std::vector<std::uint8_t> marcas(usados.total(), 0);
    Marcador marcador(usados, marcas);
    ParaCadaTramo(apuestas.filas(), kApuestasPorTramo, [&](std::size_t inicio, std::size_t fin) {
        for (std::size_t f = inicio; f < fin; ++f) {
            const std::uint8_t* fila = apuestas.fila(f);
            int pos[kPartidos];
            for (int m = 0; m < kPartidos; ++m) {
                pos[m] = fila[m] >= 1 && fila[m] <= kResultados ? usados.posicion(m, fila[m]) : 0;
            }
            marcador.marcar(pos, radio);
        }
    });
    const auto sinCubrir = [&](std::size_t inicio, std::size_t fin) {
        std::size_t n = 0;
        for (std::size_t f = inicio; f < fin; ++f) {
            std::uint8_t pos[kPartidos];
            for (int m = 0; m < kPartidos; ++m) pos[m] = usados.posicion(m, objetivos.fila(f)[m]);
            n += marcas[usados.IndiceLineal(pos)] == 0;
        }
        return n;
    };
    return ReducirPorTramos(objetivos.filas(), kObjetivosPorTramo, std::size_t{0}, sinCubrir,
                            std::plus<std::size_t>());
}

}  // namespace velmora
