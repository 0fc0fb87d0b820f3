#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Combinacion.h"
#include "engine/Reductor.h"

namespace velmora {

// The coefficient of a set of `tamano` matches (at most `radio`) in the count of targets within
// `radio` of a point, built from the line sums of every such set (see ConstruirTabla.cpp).
std::int32_t CoeficienteSumas(int radio, int tamano);

// The greedy covering reduction both reducers share. Points are the T combinations of the
// positions in use, numbered by IndiceLineal; the targets are the conditioned bets. A cycle
// repeatedly picks, out of OrdenCandidatos, the candidate whose counter in TablaCobertura (the
// number of still uncovered targets within the radius) is highest, found with a circular scan
// that stops at the first candidate reaching a known ceiling (Techo), and then takes the targets
// around the pick off the counters. Cycles are repeated over reshuffled orders; the smallest
// result wins.
//
// Every table is obtained in preparar, before "Calcular" replaces any store, so nothing
// allocates while the reducer runs.
class ReductorCobertura : public Reductor {
  public:
    void preparar(const ResultadosUsados& usados, std::size_t condicionadas, int radio,
                  bool todoEsObjetivo) override;
    void reducir(Combinacion& combinacion, const ParametrosReduccion& parametros,
                 Progreso& progreso) override;
    void liberar() override;

    static constexpr std::size_t kPartesTramo = 32;       // parts of a scan's stretch (Elegir.cpp)
    static constexpr std::size_t kCandidatosBloque = 64;  // candidates under one bound

  protected:
    explicit ReductorCobertura(bool trebol) : trebol_(trebol) {}

  private:
    // What "Trebol" adds to a run: the coverage threshold lowered sector by sector.
    struct Umbral {
        std::int32_t actual = 10000;  // NRActual
        std::int32_t maximo = 10000;  // NRMaximo
        std::int32_t paso = 1;
        std::uint64_t sector = 0;
    };

    // One procedure per file: see the .cpp files named after them.
    void pasadasIniciales(Combinacion& c, const ParametrosReduccion& p, Progreso& progreso);
    bool construirTabla(Combinacion& c, Progreso& progreso);
    void sumarLineas(const std::int32_t* origen, std::int32_t* destino, int partido) const;
    std::int32_t elegir(std::int32_t umbral);
    std::int32_t elegirAtras(std::int32_t umbral);
    template <bool kAdelantar, class Por, class Limite>
    bool recorrer(std::int64_t inicio, std::int64_t n, int sentido, const Limite& limite,
                  const Por& por);
    bool explorar(std::int64_t desde, std::int64_t hasta, int sentido, std::int32_t umbral,
                  std::int32_t& mejor, std::size_t& elegida, std::size_t& parada);
    void actualizar(std::uint32_t q, Progreso& progreso);
    void prepararSumas();
    void construirSumas();
    std::int32_t exacto(std::uint32_t punto) const;
    void quitarDeSumas(std::uint32_t punto);
    void barajar(std::uint64_t semilla, std::int64_t desorden);
    void reordenarCondicionadas(Combinacion& c, Progreso& progreso);
    void ciclos(Combinacion& c, const ParametrosReduccion& p, Progreso& progreso);
    void guardarMejor(Combinacion& c);
    void ordenIdentidad();
    void calcularIndices(const Combinacion& c);
    void entregarResultado(Combinacion& c);

    bool objetivo(std::uint32_t punto) const { return marcas_ == nullptr || marcas_[punto] == 0; }
    // The counter of the j-th candidate, exact whenever it could exceed `mejor`: the table holds
    // an upper bound (counters only fall during a cycle), worked out again from the line sums
    // and stored when it is above `mejor`.
    std::int32_t valor(std::size_t j, std::int32_t mejor) {
        const std::uint32_t x = indice_[orden_[j - 1]];
        std::int32_t& cota = tabla_[x];
        if (cota > mejor) cota = exacto(x);
        return cota;
    }
    void posiciones(std::uint32_t punto, std::array<int, kPartidos>& pos) const;
    // Calls f(x) for every point x at distance 1 .. radio from the point `base` (whose positions
    // are pos), choosing the differing matches in increasing order from `desde`.
    template <class F>
    void vecinos(std::uint32_t base, const std::array<int, kPartidos>& pos, int desde, int radio,
                 F& f) const;

    const bool trebol_;

    // The space.
    std::array<int, kPartidos> c_{};
    std::array<std::uint32_t, kPartidos> paso_{};  // stride of a position step in each match
    std::uint32_t total_ = 0;                      // T
    std::size_t n_ = 0;                            // N
    int radio_ = 0;
    const std::uint8_t* marcas_ = nullptr;  // null when every point is a target

    // The counters as sums over lines. For a set S of matches, a line of S is the set of points
    // that agree outside S; its sum is the number of targets on it not yet covered in the cycle.
    // The counter of x is coefCentro_ [x uncovered target] + sum over S of coef * (sum of the
    // line of S through x), over the sets of 1 .. radio matches (the identity ConstruirTabla.cpp
    // builds the table with).
    struct Conjunto {
        std::uint32_t miembros = 0;  // bit m: match m is in S
        int ultimo = 0;              // its last match
        int padre = -1;              // S without its last match (-1: the empty set)
        std::int32_t coef = 0;
        std::array<std::uint32_t, kPartidos> paso{};  // stride of each match outside S, 0 inside
        std::size_t inicio = 0;                       // first sum in sumas_
        std::size_t tamano = 0;                       // lines of S
    };
    std::vector<Conjunto> conjuntos_;
    std::vector<std::int32_t> coeficientes_;  // coef of every S, in the order of conjuntos_
    // Where the line of S through x lies in sumas_, in two halves: x = alto * pasoMitad_ + bajo
    // and the place is alto_[alto * S count + S] + bajo_[bajo * S count + S]. The halves are
    // small tables (at most 4,096 rows on 16^6), so a counter costs no division per match.
    std::uint32_t pasoMitad_ = 1;
    std::vector<std::uint32_t> alto_;
    std::vector<std::uint32_t> bajo_;
    std::int32_t coefCentro_ = 1;
    std::size_t tamanoSumas_ = 0;
    std::unique_ptr<std::int32_t[]> sumas_;           // during the cycle
    std::unique_ptr<std::int32_t[]> sumasIniciales_;  // at its start

    // The tables.
    std::unique_ptr<std::int32_t[]> tabla_;     // TablaCobertura (upper bounds, see valor)
    std::unique_ptr<std::int32_t[]> copia_;     // its state before the first pick
    std::unique_ptr<std::int32_t[]> trabajo_;   // radio planes of line sums for construirTabla
    std::unique_ptr<std::uint8_t[]> cubierto_;  // per point: target already covered this cycle
    // A bound above the counters of each block of kCandidatosBloque places of OrdenCandidatos,
    // so a scan can pass over a block at once (see Elegir.cpp); reset when a cycle starts.
    std::unique_ptr<std::int32_t[]> cotaBloque_;
    std::unique_ptr<std::uint32_t[]> orden_;     // OrdenCandidatos, 0-based rows
    std::unique_ptr<std::uint32_t[]> indice_;    // IndiceLineal of every conditioned row
    std::unique_ptr<std::uint32_t[]> elegidas_;  // ApuestasElegidas of the cycle, as points
    AlmacenApuestas mejor_;                      // the best result, in positions
    AlmacenApuestas copiaCondicionadas_;         // "Trebol" reorders through it

    // The run.
    Progreso* progreso_ = nullptr;                      // the yields of reducir
    std::array<std::int32_t, kPartesTramo> maximos_{};  // highest counter of each part
    std::int64_t cubiertos_ = 0;
    std::size_t cuenta_ = 0;
    std::size_t exploracion_ = 0;  // scan position, 1-based as the texts count
    std::int32_t techo_ = 0;
    std::int32_t primerValor_ = 1;
    bool primerElegido_ = true;
    std::size_t mejorCuenta_ = 0;
    std::uint64_t ciclo_ = 0;
    std::uint32_t elegido_ = 0;  // point of the last pick
    std::int64_t desorden_ = 0;  // Desorden
    bool masGoles_ = false;
    Umbral umbral_;
};

template <class F>
void ReductorCobertura::vecinos(std::uint32_t base, const std::array<int, kPartidos>& pos,
                                int desde, int radio, F& f) const {
    for (int m = desde; m < kPartidos; ++m) {
        if (c_[m] <= 1) continue;
        const std::uint32_t sinPartido = base - static_cast<std::uint32_t>(pos[m]) * paso_[m];
        for (int v = 0; v < c_[m]; ++v) {
            if (v == pos[m]) continue;
            const std::uint32_t x = sinPartido + static_cast<std::uint32_t>(v) * paso_[m];
            f(x);
            if (radio > 1) vecinos(x, pos, m + 1, radio - 1, f);
        }
    }
}

class Reductor007R final : public ReductorCobertura {
  public:
    Reductor007R() : ReductorCobertura(false) {}
};

class ReductorTrebol final : public ReductorCobertura {
  public:
    ReductorTrebol() : ReductorCobertura(true) {}
};

}  // namespace velmora
