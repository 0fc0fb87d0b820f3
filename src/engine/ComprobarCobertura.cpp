#include <vector>

#include "engine/MejorarReduccion.h"
#include "modelo/ResultadosUsados.h"

namespace velmora {

namespace {

// Marks every point within `presupuesto` differing matches of a bet, match by match. `pos[m]`
// is the bet's 1-based position in match m, or 0 when its Resultado is none the targets use
// (then every value of that match differs from it).
class Marcador {
  public:
    Marcador(const ResultadosUsados& usados, std::vector<std::uint8_t>& marcas)
        : usados_(usados), marcas_(marcas) {}

    void marcar(const int* pos, int presupuesto) { bajar(pos, 0, 0, presupuesto); }

  private:
    void bajar(const int* pos, int partido, std::uint32_t indice, int presupuesto) {
        if (partido == kPartidos) {
            marcas_[indice] = 1;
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
    for (std::size_t f = 0; f < apuestas.filas(); ++f) {
        const std::uint8_t* fila = apuestas.fila(f);
        int pos[kPartidos];
        for (int m = 0; m < kPartidos; ++m) {
            pos[m] = fila[m] >= 1 && fila[m] <= kResultados ? usados.posicion(m, fila[m]) : 0;
        }
        marcador.marcar(pos, radio);
    }
    std::size_t sinCubrir = 0;
    for (std::size_t f = 0; f < objetivos.filas(); ++f) {
        std::uint8_t pos[kPartidos];
        for (int m = 0; m < kPartidos; ++m) pos[m] = usados.posicion(m, objetivos.fila(f)[m]);
        if (marcas[usados.IndiceLineal(pos)] == 0) ++sinCubrir;
    }
    return sinCubrir;
}

}  // namespace velmora
