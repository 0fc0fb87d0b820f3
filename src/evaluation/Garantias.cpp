#include "evaluation/Garantias.h"

#include <algorithm>
#include <memory>

#include "evaluation/Evaluacion.h"
#include "modelo/PasadasParalelas.h"

namespace velmora {

namespace {

// The run yields every 300 columns it counts, as the window always has.
constexpr std::size_t kColumnasPorCesion = 300;

// Per point of the product space, how many reduced bets lie at distance 0..5 (6..1 hits). A
// distance of 6 is no hit at all, which is never tallied, so it needs no counter.
constexpr int kDistancias = 6;

// The product space of the compared set: in each match the codes the compared set uses, plus
// one value standing for every other code when some reduced bet carries one. That value never
// equals a column's code, so it never hits, and the distances stay exact for any input.
struct Espacio {
    std::array<std::array<std::uint32_t, 256>, kPartidos> valor{};
    std::array<std::size_t, kPartidos> valores{};
    std::size_t puntos = 1;

    std::size_t indice(const std::uint8_t* fila) const {
        std::size_t i = 0;
        for (int m = 0; m < kPartidos; ++m) i = i * valores[m] + valor[m][fila[m]];
        return i;
    }
};

Espacio CrearEspacio(const AlmacenApuestas& comparadas, std::size_t n,
                     const AlmacenApuestas& reducidas, std::size_t r) {
    std::array<std::array<bool, 256>, kPartidos> usado{};
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t* fila = comparadas.fila(i);
        for (int m = 0; m < kPartidos; ++m) usado[m][fila[m]] = true;
    }
    std::array<bool, kPartidos> otro{};
    for (std::size_t j = 0; j < r; ++j) {
        const std::uint8_t* fila = reducidas.fila(j);
        for (int m = 0; m < kPartidos; ++m) otro[m] = otro[m] || !usado[m][fila[m]];
    }
    Espacio e;
    for (int m = 0; m < kPartidos; ++m) {
        std::uint32_t k = 0;
        for (int codigo = 0; codigo < 256; ++codigo) {
            if (usado[m][codigo]) e.valor[m][codigo] = k++;
        }
        for (int codigo = 0; codigo < 256; ++codigo) {
            if (!usado[m][codigo]) e.valor[m][codigo] = k;
        }
        e.valores[m] = k + (otro[m] ? 1 : 0);
        e.puntos *= e.valores[m];
    }
    return e;
}

// The share of the work done, as the caller is told it.
class Avance {
  public:
    Avance(ProgresoGarantias& progreso, double total) : progreso_(progreso), total_(total) {}
    bool ceder(double hecho) { return progreso_.ceder(std::min(1.0, hecho / total_)); }

  private:
    ProgresoGarantias& progreso_;
    double total_;
};

// One pass along match m: afterwards each point's counter d also holds the bets that were at
// distance d - 1 from the points that differ from it only in match m. With L the line's sum,
// new[d] = old[d] + (L[d - 1] - old[d - 1]). The points of a line lie `paso` points apart, so
// the pass walks a few hundred neighbouring lines side by side to read memory in order.
//
// Such a bundle of lines (a stretch b of paso · valores points and the lines j0 .. j0 + 255 in
// it) touches only its own points, so the bundles go to every core. The yields, every 2^18
// points as the bundles come in order, are worked out beforehand: the bundles up to a few yields
// ahead are done at once, and then those yields are made from this thread.
bool Pasada(std::uint32_t* tabla, std::size_t puntos, std::size_t paso, std::size_t valores,
            Avance& avance, double& hecho) {
    constexpr std::size_t kTrozo = 256;
    constexpr std::size_t kCederCada = std::size_t{1} << 18;
    constexpr std::size_t kCesionesPorRonda = 16;
    const std::size_t bloque = paso * valores;
    const std::size_t trozos = (paso + kTrozo - 1) / kTrozo;  // bundles per stretch
    const std::size_t haces = puntos / bloque * trozos;
    const auto ancho = [&](std::size_t haz) {
        return std::min(kTrozo, paso - haz % trozos * kTrozo);
    };

    const auto sumar = [&](std::size_t primero, std::size_t ultimo) {
        std::uint32_t suma[kTrozo][kDistancias - 1];
        for (std::size_t haz = primero; haz < ultimo; ++haz) {
            const std::size_t b = haz / trozos * bloque;
            const std::size_t j0 = haz % trozos * kTrozo;
            const std::size_t n = ancho(haz);
            std::fill(&suma[0][0], &suma[0][0] + n * (kDistancias - 1), 0u);
            for (std::size_t v = 0; v < valores; ++v) {
                const std::uint32_t* p = tabla + (b + v * paso + j0) * kDistancias;
                for (std::size_t j = 0; j < n; ++j) {
                    for (int d = 0; d < kDistancias - 1; ++d) suma[j][d] += p[j * kDistancias + d];
                }
            }
            for (std::size_t v = 0; v < valores; ++v) {
                std::uint32_t* p = tabla + (b + v * paso + j0) * kDistancias;
                for (std::size_t j = 0; j < n; ++j) {
                    std::uint32_t* c = p + j * kDistancias;
                    for (int d = kDistancias - 1; d >= 1; --d) c[d] += suma[j][d - 1] - c[d - 1];
                }
            }
        }
    };

    std::size_t sinCeder = 0;
    std::array<double, kCesionesPorRonda> cesiones{};
    for (std::size_t haz = 0; haz < haces;) {
        // The bundles of this round, and what each of its yields tells.
        std::size_t fin = haz;
        std::size_t n = 0;
        while (fin < haces && n < kCesionesPorRonda) {
            sinCeder += ancho(fin++) * valores;
            if (sinCeder >= kCederCada) {
                hecho += static_cast<double>(sinCeder);
                sinCeder = 0;
                cesiones[n++] = hecho;
            }
        }
        ParaCadaTramo(fin - haz, 1, [&](std::size_t primero, std::size_t ultimo) {
            sumar(haz + primero, haz + ultimo);
        });
        for (std::size_t k = 0; k < n; ++k) {
            if (avance.ceder(cesiones[k])) return false;
        }
        haz = fin;
    }
    hecho += static_cast<double>(sinCeder);
    return true;
}

// Joins the tables of two sets of columns: counts add up, minima and maxima are kept. The
// percentages are left to cerrar.
TablaGarantias Unir(TablaGarantias a, const TablaGarantias& b) {
    for (int k = 0; k <= kPartidos; ++k) {
        a.cuenta[k] += b.cuenta[k];
        for (int h = 0; h <= kPartidos; ++h) {
            a.minimo[k][h] = std::min(a.minimo[k][h], b.minimo[k][h]);
            a.maximo[k][h] = std::max(a.maximo[k][h], b.maximo[k][h]);
        }
    }
    return a;
}

// Columns counted on every core between two rounds of yields, and the least a core takes.
constexpr std::size_t kColumnasPorBloque = kColumnasPorCesion * 1024;
constexpr std::size_t kColumnasPorTramo = 1024;

// Counts columns 0 .. n - 1 into g: tallas(i, t) fills the tallies of column i. The columns of a
// block are counted on every core, each range into a table of its own, and the tables are
// joined (counts, minima and maxima do not depend on the order); then come the yields after
// every 300th column of the block, ceder(i) for column i. False when one of them stopped it.
template <class Tallas, class Ceder>
bool AnotarColumnas(TablaGarantias& g, std::size_t n, const Tallas& tallas, const Ceder& ceder) {
    for (std::size_t bloque = 0; bloque < n; bloque += kColumnasPorBloque) {
        const std::size_t fin = std::min(n, bloque + kColumnasPorBloque);
        const auto anotar = [&](std::size_t inicio, std::size_t hasta) {
            TablaGarantias parte;
            std::array<std::int64_t, 7> t{};
            for (std::size_t i = bloque + inicio; i < bloque + hasta; ++i) {
                tallas(i, t);
                parte.anotar(t);
            }
            return parte;
        };
        g = Unir(g,
                 ReducirPorTramos(fin - bloque, kColumnasPorTramo, TablaGarantias{}, anotar, Unir));
        for (std::size_t k = bloque + kColumnasPorCesion; k <= fin; k += kColumnasPorCesion) {
            if (ceder(k - 1)) return false;
        }
    }
    return true;
}

std::optional<TablaGarantias> PorDistancias(const Espacio& e, const AlmacenApuestas& comparadas,
                                            std::size_t n, const AlmacenApuestas& reducidas,
                                            std::size_t r, ProgresoGarantias& progreso) {
    // Zero-filled: every counter starts at 0.
    auto tabla = std::make_unique<std::uint32_t[]>(e.puntos * kDistancias);
    for (std::size_t j = 0; j < r; ++j) ++tabla[e.indice(reducidas.fila(j)) * kDistancias];

    // A pass costs about as much as reading every point once; reading a column, about the same.
    Avance avance(progreso, static_cast<double>(kPartidos * e.puntos + n));
    double hecho = 0;
    std::size_t paso = e.puntos;
    for (int m = 0; m < kPartidos; ++m) {
        paso /= e.valores[m];
        // A match with one value has no neighbours to add.
        if (e.valores[m] > 1 && !Pasada(tabla.get(), e.puntos, paso, e.valores[m], avance, hecho))
            return std::nullopt;
        if (e.valores[m] == 1) hecho += static_cast<double>(e.puntos);
    }

    TablaGarantias g;
    g.n = static_cast<std::int64_t>(n);
    const std::uint32_t* const distancias = tabla.get();
    const auto tallas = [&](std::size_t i, std::array<std::int64_t, 7>& t) {
        const std::uint32_t* c = distancias + e.indice(comparadas.fila(i)) * kDistancias;
        for (int h = 1; h <= kPartidos; ++h) t[h] = c[kPartidos - h];
    };
    const auto ceder = [&](std::size_t i) { return avance.ceder(hecho + static_cast<double>(i)); };
    if (!AnotarColumnas(g, n, tallas, ceder)) return std::nullopt;
    g.cerrar();
    return g;
}

}  // namespace

void TablaGarantias::anotar(const std::array<std::int64_t, 7>& t) {
    int b = kPartidos;
    while (b >= 1 && t[b] == 0) --b;
    if (b < 1) return;
    ++cuenta[b];
    for (int h = b; h >= 1; --h) {
        maximo[b][h] = std::max(maximo[b][h], t[h]);
        minimo[b][h] = std::min(minimo[b][h], t[h]);
    }
}

void TablaGarantias::cerrar() {
    std::int64_t conCategoria = 0;
    for (int b = 1; b <= kPartidos; ++b) conCategoria += cuenta[b];
    cuenta[0] = n - conCategoria;
    if (n == 0) return;
    double acumulado = 0;
    for (int k = kPartidos; k >= 1; --k) {
        acumulado += static_cast<double>(cuenta[k]) * 100.0 / static_cast<double>(n);
        porcentaje[k] = acumulado;
    }
}

FormaCerrada CalcularFormaCerrada(const std::array<int, kPartidos>& opciones) {
    FormaCerrada f;
    for (int i = 0; i < kPartidos; ++i) {
        const std::int64_t xi = opciones[i] - 1;
        f.de5 += xi;
        for (int j = i + 1; j < kPartidos; ++j) {
            const std::int64_t xj = opciones[j] - 1;
            f.de4 += xi * xj;
            for (int k = j + 1; k < kPartidos; ++k) f.de3 += xi * xj * (opciones[k] - 1);
        }
    }
    return f;
}

std::optional<TablaGarantias> GarantiasDirectas(const AlmacenApuestas& comparadas, std::size_t n,
                                                const AlmacenApuestas& reducidas, std::size_t r,
                                                ProgresoGarantias& progreso) {
    n = std::min(n, comparadas.filas());
    r = std::min(r, reducidas.filas());
    TablaGarantias g;
    g.n = static_cast<std::int64_t>(n);
    const auto tallas = [&](std::size_t i, std::array<std::int64_t, 7>& t) {
        t.fill(0);
        const std::uint8_t* columna = comparadas.fila(i);
        for (std::size_t j = 0; j < r; ++j) ++t[Aciertos(columna, reducidas.fila(j))];
    };
    const auto ceder = [&](std::size_t i) {
        return progreso.ceder(static_cast<double>(i + 1) / static_cast<double>(n));
    };
    if (!AnotarColumnas(g, n, tallas, ceder)) return std::nullopt;
    g.cerrar();
    return g;
}

std::optional<TablaGarantias> GarantiasPorDistancias(const AlmacenApuestas& comparadas,
                                                     std::size_t n,
                                                     const AlmacenApuestas& reducidas,
                                                     std::size_t r, ProgresoGarantias& progreso) {
    n = std::min(n, comparadas.filas());
    r = std::min(r, reducidas.filas());
    return PorDistancias(CrearEspacio(comparadas, n, reducidas, r), comparadas, n, reducidas, r,
                         progreso);
}

// A comparison of two bets costs a few times what one counter of a pass does, and the table
// takes 24 bytes a point: a small compared set over many codes, or a handful of reduced bets,
// is cheaper to compare directly.
std::optional<TablaGarantias> CalcularGarantias(const AlmacenApuestas& comparadas, std::size_t n,
                                                const AlmacenApuestas& reducidas, std::size_t r,
                                                ProgresoGarantias& progreso) {
    n = std::min(n, comparadas.filas());
    r = std::min(r, reducidas.filas());
    const Espacio e = CrearEspacio(comparadas, n, reducidas, r);
    const auto comparaciones = static_cast<double>(n) * static_cast<double>(r);
    if (comparaciones <= 4.0 * static_cast<double>(e.puntos)) {
        return GarantiasDirectas(comparadas, n, reducidas, r, progreso);
    }
    return PorDistancias(e, comparadas, n, reducidas, r, progreso);
}

}  // namespace velmora
