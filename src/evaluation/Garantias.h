#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "modelo/AlmacenApuestas.h"

namespace velmora {

// What the guarantees of a set of reduced bets over a compared set come to. Every column of the
// compared set is taken in turn as the winning column; t[h] is then the number of reduced bets
// with exactly h hits against it and its category b the largest h with t[h] > 0 (0 if none).
// Indices are hit counts: cuenta[b], minimo[b][h] and maximo[b][h] for 1 <= h <= b <= 6,
// porcentaje[k] for k = 1..6.
struct TablaGarantias {
    static constexpr std::int64_t kSinMinimo = INT64_MAX;

    std::int64_t n = 0;                    // columns compared
    std::array<std::int64_t, 7> cuenta{};  // columns whose category is b; cuenta[0] the rest
    // Over the columns of category b, the least and greatest t[h]. The minimum starts above any
    // count; a category without columns keeps its start values, and its cells are never shown.
    std::array<std::array<std::int64_t, 7>, 7> minimo{};
    std::array<std::array<std::int64_t, 7>, 7> maximo{};
    // 100 * (cuenta[6] + ... + cuenta[k]) / n, accumulated from k = 6 down.
    std::array<double, 7> porcentaje{};

    TablaGarantias() {
        for (auto& fila : minimo) fila.fill(kSinMinimo);
    }
    // Counts one column with the tallies t[0..6] (t[0] is not read).
    void anotar(const std::array<std::int64_t, 7>& t);
    // Sets cuenta[0] and the percentages once every column is counted.
    void cerrar();
};

// The guarantees of an unreduced system need no enumeration: against any of its columns the
// system holds exactly one bet with 6 hits, e1 with 5, e2 with 4 and e3 with 3, where, with
// x = (options of the match) - 1, e1, e2 and e3 are the sums of the products of one, two and
// three different matches' x.
struct FormaCerrada {
    std::int64_t de5 = 0;
    std::int64_t de4 = 0;
    std::int64_t de3 = 0;
};
FormaCerrada CalcularFormaCerrada(const std::array<int, kPartidos>& opciones);

// How a long guarantees run tells where it is and learns whether to stop.
class ProgresoGarantias {
  public:
    virtual ~ProgresoGarantias() = default;
    // `avance` is the share of the work done (0..1). Returns true when the run should stop.
    virtual bool ceder(double avance) = 0;
};

class SinProgresoGarantias final : public ProgresoGarantias {
  public:
    bool ceder(double) override { return false; }
};

// The columns read are the first `n` rows of `comparadas` and the first `r` of `reducidas`
// (each bounded by the rows the store holds); any codes may appear in either. Nothing when the
// run was stopped. Throws std::bad_alloc when the working table cannot be obtained.
//
// Chooses between the two methods below by their cost; both give the same table.
std::optional<TablaGarantias> CalcularGarantias(const AlmacenApuestas& comparadas, std::size_t n,
                                                const AlmacenApuestas& reducidas, std::size_t r,
                                                ProgresoGarantias& progreso);

// Column against bet, n * r comparisons; yields every 300 columns.
std::optional<TablaGarantias> GarantiasDirectas(const AlmacenApuestas& comparadas, std::size_t n,
                                                const AlmacenApuestas& reducidas, std::size_t r,
                                                ProgresoGarantias& progreso);

// Through the distances from every point of the product space of the compared set's codes to
// the reduced set: six passes over a table of counters, then one lookup per column.
std::optional<TablaGarantias> GarantiasPorDistancias(const AlmacenApuestas& comparadas,
                                                     std::size_t n,
                                                     const AlmacenApuestas& reducidas,
                                                     std::size_t r, ProgresoGarantias& progreso);

}  // namespace velmora
