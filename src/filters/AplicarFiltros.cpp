#include "filters/AplicarFiltros.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "filters/Evaluadores.h"
#include "modelo/PasadasParalelas.h"

namespace velmora {

// The result must be exactly that of running every record over the whole system in driver
// order (kind by kind, records ascending, FIGURASRESULTADOS last), each run seeing the marks
// the previous ones left. A live row is eliminated by the first record in that order that
// rejects it, and every earlier record's walk saw it live and kept it; so one pass that judges
// each live row against the records in turn, stopping at the first rejection and counting the
// row under that record's kind, leaves the same marks and counters while reading the rows once.
//
// The pass goes further and judges a block of consecutive rows at once when they share their
// first four Resultados, as the rows of an expanded system do in runs of c5 · c6. Within such a
// block a record's verdict depends only on the Resultados of matches 5 and 6: the first four
// matches add a fixed amount s to the record's sum, so each record can carry, for every s, the
// set of (match 5, match 6) pairs it rejects. The block keeps the set of pairs of its live rows
// and walks the records once, removing at each record the live pairs it rejects; then every
// live row whose pair was removed is marked and counted under the kind that removed it.
//
// Rows are judged independently of each other, so ranges of them go to every core, each with
// its own counters, summed at the end; the yields come between blocks of a million rows.

namespace {

// A set of (match 5, match 6) Resultado pairs: bit 16 · (r5 − 1) + (r6 − 1).
struct Pares {
    static constexpr int kPalabras = kResultados * kResultados / 64;
    std::array<std::uint64_t, kPalabras> palabras{};

    static int Indice(const std::uint8_t* apuesta) {
        return (apuesta[4] - 1) * kResultados + (apuesta[5] - 1);
    }
    bool vacio() const { return (palabras[0] | palabras[1] | palabras[2] | palabras[3]) == 0; }
    bool tiene(int i) const { return (palabras[i >> 6] >> (i & 63)) & 1; }
    void poner(int i) { palabras[i >> 6] |= std::uint64_t{1} << (i & 63); }
    // The 16 pairs whose match-5 Resultado is r5, one bit per match-6 Resultado.
    void ponerFila(int r5, std::uint16_t r6) {
        palabras[(r5 - 1) / 4] |= std::uint64_t{r6} << ((r5 - 1) % 4 * kResultados);
    }

    // Takes out of this set the pairs that are also in `otro` and returns them.
    Pares extraer(const Pares& otro) {
        Pares comunes;
        for (int p = 0; p < kPalabras; ++p) {
            comunes.palabras[p] = palabras[p] & otro.palabras[p];
            palabras[p] &= ~otro.palabras[p];
        }
        return comunes;
    }
    void unir(const Pares& otro) {
        for (int p = 0; p < kPalabras; ++p) palabras[p] |= otro.palabras[p];
    }

    // Calls f(i) for every pair in the set.
    template <class F>
    void recorrer(F f) const {
        for (int p = 0; p < kPalabras; ++p) {
            for (std::uint64_t resto = palabras[p]; resto != 0; resto &= resto - 1) {
                f(p * 64 + std::countr_zero(resto));
            }
        }
    }
};

// What the pass needs of one record: the contributions of matches 1..4, its kind, and where
// the pairs it rejects for each sum of those four contributions start in
// PlanFiltrado::rechazadas. Only the sums the four matches can reach get a set, which keeps the
// sets of hundreds of records small enough to stay in cache.
struct RegistroPorBloques {
    std::array<std::array<std::uint8_t, kResultados + 1>, 4> aporte;
    std::uint8_t tipo;
    std::uint32_t primeraRechazada;
};

struct PlanFiltrado {
    std::vector<RegistroPorBloques> registros;
    std::vector<Pares> rechazadas;
    FigurasCompilado figuras;  // definido only when its switch is on and it can reject

    bool vacio() const { return registros.empty() && !figuras.definido; }

    // Records that are not defined or reject no bet can neither mark a row nor change who marks
    // it, so they are left out.
    void anadir(const RegistroCompilado& r, TipoFiltro tipo) {
        if (!r.definido || !r.puedeRechazar()) return;
        RegistroPorBloques registro;
        std::copy(r.aporte.begin(), r.aporte.begin() + 4, registro.aporte.begin());
        registro.tipo = static_cast<std::uint8_t>(tipo);
        registro.primeraRechazada = static_cast<std::uint32_t>(rechazadas.size());
        registros.push_back(registro);
        int sumaMaxima = 0;
        for (const auto& partido : registro.aporte) {
            sumaMaxima += *std::max_element(partido.begin() + 1, partido.end());
        }
        for (int s = 0; s <= sumaMaxima; ++s) {
            Pares pares;
            for (int r5 = 1; r5 <= kResultados; ++r5) {
                for (int r6 = 1; r6 <= kResultados; ++r6) {
                    const int suma = s + r.aporte[4][r5] + r.aporte[5][r6];
                    if (suma <= kSumaMaxima && r.rechazo[suma]) {
                        pares.poner((r5 - 1) * kResultados + (r6 - 1));
                    }
                }
            }
            rechazadas.push_back(pares);
        }
    }
};

template <class Registro, std::size_t N>
void Anadir(PlanFiltrado& plan, TipoFiltro tipo, const std::array<Registro, N>& registros,
            RegistroCompilado (*compilar)(const Registro&)) {
    for (const Registro& registro : registros) plan.anadir(compilar(registro), tipo);
}

PlanFiltrado Planificar(const Filtros& f) {
    PlanFiltrado plan;
    const auto activo = [&](TipoFiltro t) { return f.activado[static_cast<int>(t)]; };
    if (activo(TipoFiltro::CBResultados)) {
        Anadir(plan, TipoFiltro::CBResultados, f.cbResultados, CompilarCBResultados);
    }
    if (activo(TipoFiltro::Grupos)) Anadir(plan, TipoFiltro::Grupos, f.grupos, CompilarGrupo);
    if (activo(TipoFiltro::CBGoles)) {
        Anadir(plan, TipoFiltro::CBGoles, f.cbGoles, CompilarCBGoles);
    }
    if (activo(TipoFiltro::SumaGoles)) {
        Anadir(plan, TipoFiltro::SumaGoles, f.sumaGoles, CompilarSumaGoles);
    }
    if (activo(TipoFiltro::GruposResultados)) {
        Anadir(plan, TipoFiltro::GruposResultados, f.gruposResultados, CompilarGrupoResultados);
    }
    if (activo(TipoFiltro::FigurasResultados)) {
        plan.figuras = CompilarFiguras(f.figurasResultados);
        if (!plan.figuras.puedeRechazar()) plan.figuras.definido = false;
    }
    return plan;
}

std::uint32_t Primeros4(const std::uint8_t* apuesta) {
    std::uint32_t v;
    std::memcpy(&v, apuesta, sizeof v);
    return v;
}

// The pairs the figure filter rejects after the block's first four Resultados. The sum of cubes
// of the figure's parts grows by 3k² + 3k + 1 when a Resultado already held by k matches is
// added, so the verdict on a pair depends only on how many of the four fixed matches hold each
// of its two Resultados (0 to 4), plus one for the second when both are the same.
Pares RechazadasPorFiguras(const FigurasCompilado& figuras, const std::uint8_t* apuesta) {
    const auto crecimiento = [](int k) { return 3 * k * k + 3 * k + 1; };
    std::array<std::uint8_t, kResultados + 1> cuenta{};
    int cubos = 0;
    for (int m = 0; m < 4; ++m) cubos += crecimiento(cuenta[apuesta[m]]++);
    std::array<std::uint16_t, 5> conCuenta{};  // bit r - 1 for every r held k times
    for (int r = 1; r <= kResultados; ++r) conCuenta[cuenta[r]] |= std::uint16_t(1u << (r - 1));
    std::array<std::uint16_t, 5> rechazadasTrasCuenta{};  // match-6 codes rejected after k
    for (int k5 = 0; k5 <= 4; ++k5) {
        for (int k6 = 0; k6 <= 4; ++k6) {
            if (figuras.rechazo[cubos + crecimiento(k5) + crecimiento(k6)]) {
                rechazadasTrasCuenta[k5] |= conCuenta[k6];
            }
        }
    }
    Pares rechazadas;
    for (int r5 = 1; r5 <= kResultados; ++r5) {
        const int k = cuenta[r5];
        const auto mismo = std::uint16_t(1u << (r5 - 1));
        std::uint16_t fila = rechazadasTrasCuenta[k] & ~mismo;
        if (figuras.rechazo[cubos + crecimiento(k) + crecimiento(k + 1)]) fila |= mismo;
        rechazadas.ponerFila(r5, fila);
    }
    return rechazadas;
}

using CuentasPorTipo = std::array<std::int32_t, kTiposFiltro>;

CuentasPorTipo Sumar(CuentasPorTipo a, const CuentasPorTipo& b) {
    for (int t = 0; t < kTiposFiltro; ++t) a[t] += b[t];
    return a;
}

// Rows judged between two rounds of yields, and the least a core takes of them at a time.
constexpr std::size_t kFilasPorBloque = std::size_t{1} << 20;
constexpr std::size_t kFilasPorTramo = std::size_t{1} << 14;

// Removes from `vivas`, the live pairs of a block whose rows start with `cabeza`, the pairs the
// records reject, taking the records in driver order and noting in `tipoQueRechaza` the kind of
// the first one that rejects each pair. Returns the pairs removed.
Pares JuzgarBloque(const PlanFiltrado& plan, const std::uint8_t* cabeza, Pares vivas,
                   std::array<std::uint8_t, kResultados * kResultados>& tipoQueRechaza) {
    Pares rechazadas;
    for (const RegistroPorBloques& r : plan.registros) {
        if (vivas.vacio()) return rechazadas;
        const int suma = r.aporte[0][cabeza[0]] + r.aporte[1][cabeza[1]] + r.aporte[2][cabeza[2]] +
                         r.aporte[3][cabeza[3]];
        const Pares nuevas = vivas.extraer(plan.rechazadas[r.primeraRechazada + suma]);
        if (nuevas.vacio()) continue;
        rechazadas.unir(nuevas);
        nuevas.recorrer([&](int i) { tipoQueRechaza[i] = r.tipo; });
    }
    if (plan.figuras.definido && !vivas.vacio()) {
        const Pares nuevas = vivas.extraer(RechazadasPorFiguras(plan.figuras, cabeza));
        rechazadas.unir(nuevas);
        nuevas.recorrer([&](int i) {
            tipoQueRechaza[i] = static_cast<std::uint8_t>(TipoFiltro::FigurasResultados);
        });
    }
    return rechazadas;
}

}  // namespace

std::int32_t AplicarFiltros(Filtros& filtros, const AlmacenApuestas& sistema,
                            MarcasEliminadas& marcas, Progreso& progreso) {
    filtros.eliminadasPorFiltro.fill(0);
    const PlanFiltrado plan = Planificar(filtros);
    if (plan.vacio()) return 0;

    const std::size_t filas = sistema.filas();
    const std::uint8_t* const datos = sistema.datos();
    std::uint8_t* const marca = marcas.datos();

    // Judges rows [desde, hasta): marks the rows it eliminates and counts them by kind. A row's
    // verdict depends only on its own cells and mark, so a range may start or end in the middle
    // of a block of rows sharing their first four Resultados.
    const auto juzgar = [&](std::size_t desde, std::size_t hasta) {
        CuentasPorTipo cuentas{};
        std::array<std::uint8_t, kResultados * kResultados> tipoQueRechaza;
        for (std::size_t inicio = desde; inicio < hasta;) {
            // The block: the rows from `inicio` that share its first four Resultados.
            const std::uint8_t* const cabeza = datos + inicio * AlmacenApuestas::kCeldas;
            const std::uint32_t primeros4 = Primeros4(cabeza);
            Pares vivas;
            std::size_t fin = inicio;
            do {
                if (marca[fin] == 0) {
                    vivas.poner(Pares::Indice(datos + fin * AlmacenApuestas::kCeldas));
                }
                ++fin;
            } while (fin < hasta && Primeros4(datos + fin * AlmacenApuestas::kCeldas) == primeros4);

            const Pares rechazadas = JuzgarBloque(plan, cabeza, vivas, tipoQueRechaza);
            if (!rechazadas.vacio()) {
                for (std::size_t i = inicio; i < fin; ++i) {
                    if (marca[i] != 0) continue;
                    const int par = Pares::Indice(datos + i * AlmacenApuestas::kCeldas);
                    if (rechazadas.tiene(par)) {
                        marca[i] = 1;
                        ++cuentas[tipoQueRechaza[par]];
                    }
                }
            }
            inicio = fin;
        }
        return cuentas;
    };

    // Blocks of rows on every core, then the yields that fell within the block, from the
    // calling thread: as many as rows are yielded before, in the same order.
    CuentasPorTipo eliminadas{};
    std::size_t siguienteCesion = kFilasPorCesion;  // 1-based number of the next row that yields
    for (std::size_t bloque = 0; bloque < filas; bloque += kFilasPorBloque) {
        const std::size_t fin = std::min(filas, bloque + kFilasPorBloque);
        eliminadas =
            Sumar(eliminadas,
                  ReducirPorTramos(
                      fin - bloque, kFilasPorTramo, CuentasPorTipo{},
                      [&](std::size_t i, std::size_t f) { return juzgar(bloque + i, bloque + f); },
                      Sumar));
        for (; siguienteCesion <= fin; siguienteCesion += kFilasPorCesion) {
            progreso.ceder(PuntoCesion::Filtros);
        }
    }

    filtros.eliminadasPorFiltro = eliminadas;
    std::int32_t total = 0;
    for (std::int32_t n : eliminadas) total += n;
    return total;
}

}  // namespace velmora
