#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "modelo/Aleatorio.h"
#include "modelo/AlmacenApuestas.h"
#include "modelo/ResultadosUsados.h"

namespace velmora {

// The working state of "Mejorar": K bets in the space of the Resultados the targets use, and
// for every point how many bets reach it (cobertura_), so that the targets no bet reaches are
// known at every moment. Points are numbered by IndiceLineal; a bet is a point that is a
// target. A bet's positions also live packed, four bits a match, so that the distance to a
// point is a few bit operations.
//
// Moving a bet by one Resultado in match m changes only the points that agree with it in m and
// differ in exactly `radio` other matches (they leave its reach) and their images with the new
// Resultado (they enter it): a move is evaluated and made over that shell, never over the
// system.
class BusquedaCobertura {
  public:
    BusquedaCobertura(const AlmacenApuestas& objetivos, int radio, std::uint64_t semilla);

    // Starts from these bets (codes). A bet that is no target is replaced by a random target.
    void colocar(const AlmacenApuestas& apuestas);
    // Takes out the bet whose loss uncovers fewest targets (K falls by one).
    void quitarApuesta();
    // One move of the tabu search; call only while some target is uncovered.
    void paso();

    std::size_t sinCubrir() const { return sinCubrir_.size(); }
    // Points looked at so far: what a move costs grows fast with the radius ("Al 2" on a large
    // system looks at a quarter of a million points per valued shift), so yields go by it too.
    std::uint64_t trabajo() const { return trabajo_; }
    std::size_t apuestas() const { return puntos_.size(); }
    // The current bets as codes.
    AlmacenApuestas codigos() const;

  private:
    std::uint32_t empaquetar(std::uint32_t punto) const;
    int posicion(std::uint32_t cifras, int partido) const {
        return static_cast<int>((cifras >> (4 * (kPartidos - 1 - partido))) & 0xFu);
    }
    static int distancia(std::uint32_t a, std::uint32_t b);
    std::size_t azar(std::size_t n) { return static_cast<std::size_t>(aleatorio_.siguiente() * n); }

    void anadir(std::uint32_t punto);
    void cubrir(std::uint32_t y);
    void descubrir(std::uint32_t y);
    // Change in the number of uncovered targets if bet b moved to value v in match m.
    int valorar(std::size_t b, int partido, int valor) const;
    void mover(std::size_t b, int partido, int valor);
    void saltar(std::size_t b, std::uint32_t destino);

    // f(y) for every point within `radio` of the point `base` (whose packed positions are
    // `cifras`), itself included.
    template <class F>
    void bola(std::uint32_t base, std::uint32_t cifras, int desde, int radio, F& f) const;
    // f(y) for every point that agrees with `base` in match `fijo` and differs from it in
    // exactly `faltan` of the other matches.
    template <class F>
    void capa(std::uint32_t base, std::uint32_t cifras, int fijo, int desde, int faltan,
              F& f) const;

    ResultadosUsados usados_;
    int radio_;
    std::array<int, kPartidos> c_{};
    std::array<std::uint32_t, kPartidos> paso_{};
    std::array<std::uint64_t, kPartidos> capa_{};  // points of a shell around match m
    std::uint32_t total_ = 0;
    std::vector<std::uint8_t> objetivo_;  // per point
    std::vector<std::uint32_t> objetivos_;
    std::vector<std::int32_t> cobertura_;   // per point: bets within the radius
    std::vector<std::uint32_t> sinCubrir_;  // targets no bet reaches
    std::vector<std::uint32_t> lugar_;      // per point: its place in sinCubrir_
    std::vector<std::uint32_t> puntos_;     // the bets
    std::vector<std::uint32_t> cifras_;     // the bets' packed positions (0-based)
    std::vector<std::uint64_t> quieta_;     // per bet: tabu until this move
    std::vector<std::uint32_t> cercanas_;   // scratch: the bets nearest to a target
    std::uint64_t pasos_ = 0;
    mutable std::uint64_t trabajo_ = 0;
    Aleatorio aleatorio_;
};

template <class F>
void BusquedaCobertura::bola(std::uint32_t base, std::uint32_t cifras, int desde, int radio,
                             F& f) const {
    if (desde == 0) f(base);
    if (radio == 0) return;
    for (int m = desde; m < kPartidos; ++m) {
        if (c_[m] <= 1) continue;
        const int p = posicion(cifras, m);
        const std::uint32_t sin = base - static_cast<std::uint32_t>(p) * paso_[m];
        for (int v = 0; v < c_[m]; ++v) {
            if (v == p) continue;
            const std::uint32_t y = sin + static_cast<std::uint32_t>(v) * paso_[m];
            f(y);
            bola(y, cifras, m + 1, radio - 1, f);
        }
    }
}

template <class F>
void BusquedaCobertura::capa(std::uint32_t base, std::uint32_t cifras, int fijo, int desde,
                             int faltan, F& f) const {
    if (faltan == 0) {
        f(base);
        return;
    }
    for (int m = desde; m < kPartidos; ++m) {
        if (m == fijo || c_[m] <= 1) continue;
        const int p = posicion(cifras, m);
        const std::uint32_t sin = base - static_cast<std::uint32_t>(p) * paso_[m];
        for (int v = 0; v < c_[m]; ++v) {
            if (v == p) continue;
            capa(sin + static_cast<std::uint32_t>(v) * paso_[m], cifras, fijo, m + 1, faltan - 1,
                 f);
        }
    }
}

}  // namespace velmora
