// The filter step over the full 16^6 system with many records of every kind: the single-pass
// driver against the plain walk that runs every record over the whole system in turn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>

#include "engine/Expansion.h"
#include "filters/AplicarFiltros.h"
#include "filters/RecorridoPorRegistros.h"

namespace velmora {
namespace {

// Times two drivers of the filter step, AplicarFiltros and RecorridoPorRegistros, on one shared
// scenario: the fully expanded 16^6 system plus records drawn at random by Definiciones. Each
// benchmark keeps the first 10 or 100 records of every paged kind defined. Each iteration clears
// the elimination marks with timing paused, so only the pass itself is measured. The counters
// report the rows removed, the survivors and the removals per kind that the driver writes back
// into its copy of the filters. This table holds the result codes used as result forecasts.
constexpr const char* kGuiones[kResultados] = {"0-0", "0-1", "0-2", "0-M", "1-0", "1-1",
                                               "1-2", "1-M", "2-0", "2-1", "2-2", "2-M",
                                               "M-0", "M-1", "M-2", "M-M"};
// The four goal signs, padded to three characters, drawn for the goal forecasts of CBGoles
// records.
constexpr const char* kGoles[kSignos] = {"0  ", "1  ", "2  ", "M  "};

// Records are drawn the way a player fills them in (a few forecasts, a range of accepted
// counts) and kept only when, on a fixed sample of random bets, they reject between 0.05 %
// and 0.6 % of them: each record thins the system a little, and all of them together leave a
// realistic remainder rather than nothing.
class Definiciones {
  public:
    // The fixed seed makes the records and the sample identical on every run, so both drivers face
    // the same filters. The sample holds 20,000 bets, with each cell a code from 1 to kResultados.
    Definiciones() : motor_(1996) {
        muestra_.resize(20000 * kPartidos);
        for (auto& c : muestra_) c = static_cast<std::uint8_t>(entero(1, kResultados));
    }

    Filtros crear() {
        Filtros f;
        for (auto& cb : f.cbResultados) {
            cb = aceptable<CBResultados>(CompilarCBResultados, [&](CBResultados& r) {
                // Matches are drawn with repetition, so fewer than `fijados` distinct matches may
                // end up fixed. The accepted counts still range up to `fijados`.
                const int fijados = entero(2, kPartidos);
                for (int i = 0; i < fijados; ++i)
                    r.pronostico[entero(0, 5)] = kGuiones[entero(0, 15)];
                rango(r.aciertos, 0, fijados);
            });
        }
        for (auto& g : f.grupos) {
            g = aceptable<Grupo>(CompilarGrupo, [&](Grupo& r) {
                const int miembros = entero(2, kPartidos);
                for (int i = 0; i < miembros; ++i) r.partidosActivos[entero(0, 5)] = true;
                if (moneda()) rango(r.victoriaslocales, 0, miembros);
                if (moneda()) rango(r.empates, 0, miembros);
                if (moneda()) rango(r.derrotaslocales, 0, miembros);
            });
        }
        for (auto& cb : f.cbGoles) {
            cb = aceptable<CBGoles>(CompilarCBGoles, [&](CBGoles& r) {
                const int fijados = entero(3, kEquipos);
                for (int i = 0; i < fijados; ++i)
                    r.pronostico[entero(0, 11)] = kGoles[entero(0, 3)];
                rango(r.aciertos, 0, fijados);
            });
        }
        for (auto& g : f.sumaGoles) {
            g = aceptable<SumaGoles>(CompilarSumaGoles, [&](SumaGoles& r) {
                const int miembros = entero(2, kEquipos);
                for (int i = 0; i < miembros; ++i) r.partidosActivos[entero(0, 11)] = true;
                // Accepted sums run up to three per drawn team. With repeated draws, that can
                // exceed what the teams actually chosen can reach.
                rango(r.sumagoles, 0, 3 * miembros);
            });
        }
        for (auto& g : f.gruposResultados) {
            g = aceptable<GrupoResultados>(CompilarGrupoResultados, [&](GrupoResultados& r) {
                for (auto& partido : r.pronosticosPartido) {
                    // Up to ten draws among the 16 results per match. Repeats leave fewer results
                    // marked, and zero draws leave the match unmarked.
                    const int elegidos = entero(0, 10);
                    for (int i = 0; i < elegidos; ++i) partido[entero(0, 15)] = true;
                }
                rango(r.aciertos, 0, kPartidos);
            });
        }
        f.figurasResultados.fill(true);
        f.figurasResultados[0] = f.figurasResultados[1] = false;  // no "6-0" and no "5-1"
        f.activado.fill(true);
        return f;
    }

  private:
    int entero(int desde, int hasta) {
        return std::uniform_int_distribution<int>(desde, hasta)(motor_);
    }
    bool moneda() { return entero(0, 1) == 1; }

    // Accepts a contiguous range of counts within 0..maximo.
    template <std::size_t N>
    void rango(std::array<bool, N>& flags, int minimo, int maximo) {
        // Two draws, ordered, give the bounds. For example, minimo 0, maximo 4 and draws 3 then 1
        // set flags 1 to 3. `flags` must have more than `maximo` entries.
        int desde = entero(minimo, maximo), hasta = entero(minimo, maximo);
        if (desde > hasta) std::swap(desde, hasta);
        for (int i = desde; i <= hasta; ++i) flags[i] = true;
    }

    template <class Registro, class Compilar, class Rellenar>
    Registro aceptable(Compilar compilar, Rellenar rellenar) {
        for (;;) {
            Registro registro{};
            // Only record kinds with a `pronostico` get their forecasts reset to kSinPronostico
            // before filling. The other kinds keep their value-initialised state.
            if constexpr (requires { registro.pronostico; })
                registro.pronostico.fill(kSinPronostico);
            rellenar(registro);
            const RegistroCompilado compilado = compilar(registro);
            // Records the compiler reports as undefined are discarded and redrawn.
            if (!compilado.definido) continue;
            int rechazadas = 0;
            for (std::size_t i = 0; i < muestra_.size(); i += kPartidos) {
                rechazadas += compilado.rechaza(&muestra_[i]);
            }
            // With 20,000 sample bets, a record is kept when it rejects between 10 and 120 of
            // them. The loop has no cap and draws until one qualifies.
            const double fraccion = rechazadas / double(muestra_.size() / kPartidos);
            if (fraccion >= 0.0005 && fraccion <= 0.006) return registro;
        }
    }

    std::mt19937 motor_;
    std::vector<std::uint8_t> muestra_;
};

struct Escenario {
    AlmacenApuestas sistema;
    Filtros filtros;
};

const Escenario& EscenarioCompleto() {
    static const Escenario escenario = [] {
        MascaraBase mascara{};
        for (auto& partido : mascara) partido.fill(1);
        const ResultadosUsados usados = ResultadosUsados::DesdeMascara(mascara);
        Escenario e{AlmacenApuestas(usados.total()), Definiciones().crear()};
        Expandir(usados, e.sistema);
        return e;
    }();
    return escenario;
}

// Keeps the first `registros` records of every paged kind defined and empties the rest.
Filtros PrimerosRegistros(Filtros f, int registros) {
    for (int i = registros; i < kRegistrosFiltro; ++i) {
        // For gruposResultados only the accepted counts are cleared; the per-match forecasts stay
        // as drawn.
        f.cbResultados[i].pronostico.fill(kSinPronostico);
        f.grupos[i].partidosActivos.fill(false);
        f.cbGoles[i].pronostico.fill(kSinPronostico);
        f.sumaGoles[i].partidosActivos.fill(false);
        f.gruposResultados[i].aciertos.fill(false);
    }
    return f;
}

// Both drivers share this signature, so one body serves both, and each instantiation is registered
// under its own name.
template <std::int32_t (*Filtrar)(Filtros&, const AlmacenApuestas&, MarcasEliminadas&, Progreso&)>
void BM_Filtrado(benchmark::State& state) {
    const Escenario& e = EscenarioCompleto();
    Filtros filtros = PrimerosRegistros(e.filtros, static_cast<int>(state.range(0)));
    MarcasEliminadas marcas(e.sistema.filas(), 0);
    SinProgreso progreso;
    std::int32_t eliminadas = 0;
    for (auto _ : state) {
        // Filtrar writes into the marks, so they are zeroed before every pass; otherwise later
        // passes would start from earlier removals. The reset stays out of the timing.
        state.PauseTiming();
        std::memset(marcas.datos(), 0, marcas.filas());
        state.ResumeTiming();
        eliminadas = Filtrar(filtros, e.sistema, marcas, progreso);
        benchmark::DoNotOptimize(marcas.datos());
    }
    // These figures come from the last iteration. The per-kind counts are read from the local copy
    // of the filters that the driver updated.
    state.counters["eliminadas"] = eliminadas;
    state.counters["supervivientes"] = double(e.sistema.filas() - eliminadas);
    for (int k = 0; k < kTiposFiltro; ++k) {
        state.counters["tipo" + std::to_string(k)] = filtros.eliminadasPorFiltro[k];
    }
    // Items are rows of the system, counted once per iteration.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * e.sistema.filas()));
}

BENCHMARK(BM_Filtrado<AplicarFiltros>)
    ->Name("BM_AplicarFiltros")
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Filtrado<RecorridoPorRegistros>)
    ->Name("BM_RecorridoPorRegistros")
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
