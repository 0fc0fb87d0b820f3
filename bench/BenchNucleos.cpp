// Every step that runs on every core, on one thread and on two: each benchmark takes the number
// of threads as its argument and runs the step inside a task arena of that many, so one run
// gives both figures.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>

#include <tbb/task_arena.h>

#include "engine/Calcular.h"
#include "engine/Expansion.h"
#include "engine/MejorarReduccion.h"
#include "engine/ReductorCobertura.h"
#include "evaluation/Garantias.h"
#include "filters/AplicarFiltros.h"
#include "modelo/PasadasParalelas.h"

namespace velmora {
namespace {

template <class F>
void EnHilos(const benchmark::State& state, const F& f) {
    tbb::task_arena arena(static_cast<int>(state.range(0)));
    arena.execute(f);
}

ResultadosUsados Usados(int codigos) {
    MascaraBase mascara{};
    for (auto& partido : mascara) std::fill_n(partido.begin(), codigos, std::uint8_t{1});
    return ResultadosUsados::DesdeMascara(mascara);
}

const AlmacenApuestas& Sistema16() {
    static const AlmacenApuestas sistema = [] {
        const ResultadosUsados usados = Usados(16);
        AlmacenApuestas s(usados.total());
        Expandir(usados, s);
        return s;
    }();
    return sistema;
}

// Every filter kind with one record that removes part of the system, as the end-to-end run of
// scripts/entradas_grandes.sh sets them.
Filtros SeisFiltros() {
    Filtros f;
    auto& cb = f.cbResultados[0];
    cb.pronostico = {"0-0", "1-1", "---", "---", "2-0", "---"};
    cb.aciertos[0] = cb.aciertos[1] = true;
    auto& grupo = f.grupos[0];
    grupo.partidosActivos = {true, true, true, false, false, false};
    grupo.victoriaslocales[0] = grupo.victoriaslocales[1] = grupo.victoriaslocales[2] = true;
    auto& goles = f.cbGoles[1];
    goles.pronostico = {"0  ", "1  ", "---", "M  ", "2  ", "---",
                        "---", "---", "---", "---", "---", "0  "};
    for (int h = 0; h <= 3; ++h) goles.aciertos[h] = true;
    auto& suma = f.sumaGoles[0];
    for (int t = 0; t < 4; ++t) suma.partidosActivos[t] = true;
    for (int s = 0; s <= 9; ++s) suma.sumagoles[s] = true;
    auto& resultados = f.gruposResultados[0];
    resultados.pronosticosPartido[0][0] = resultados.pronosticosPartido[0][5] = true;
    resultados.pronosticosPartido[1][0] = true;
    resultados.pronosticosPartido[5][15] = true;
    resultados.aciertos[0] = resultados.aciertos[1] = resultados.aciertos[2] = true;
    f.figurasResultados.fill(true);
    f.figurasResultados[0] = false;  // no "6-0"
    f.activado.fill(true);
    return f;
}

// The expansion of the full 16^6 Base.
void BM_Expandir(benchmark::State& state) {
    const ResultadosUsados usados = Usados(16);
    AlmacenApuestas sistema(usados.total());
    for (auto _ : state) {
        EnHilos(state, [&] { Expandir(usados, sistema); });
        benchmark::DoNotOptimize(sistema.datos());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * sistema.filas()));
}
BENCHMARK(BM_Expandir)->ArgName("hilos")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The filter pass over 16^6 with the six kinds on.
void BM_Filtros(benchmark::State& state) {
    const AlmacenApuestas& sistema = Sistema16();
    Filtros filtros = SeisFiltros();
    MarcasEliminadas marcas(sistema.filas(), 0);
    SinProgreso progreso;
    std::int32_t eliminadas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::memset(marcas.datos(), 0, marcas.filas());
        state.ResumeTiming();
        EnHilos(state, [&] { eliminadas = AplicarFiltros(filtros, sistema, marcas, progreso); });
        benchmark::DoNotOptimize(marcas.datos());
    }
    state.counters["eliminadas"] = eliminadas;
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * sistema.filas()));
}
BENCHMARK(BM_Filtros)->ArgName("hilos")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Stops the reducer at its first pick, right after the coverage table.
class HastaPrimeraEleccion final : public Progreso {
  public:
    bool ceder(PuntoCesion punto) override { return punto == PuntoCesion::Paso; }
};

// The coverage table of 12^6 with a quarter of the points as targets (a fixed random choice),
// at radius state.range(1): everything the reducer does up to its first pick, which is the
// table but for the IndiceLineal of the targets and one scan.
void BM_Tabla(benchmark::State& state) {
    const int radio = static_cast<int>(state.range(1));
    Combinacion c;
    c.usados = Usados(12);
    c.todoEsObjetivo = false;
    const std::size_t total = c.usados.total();
    c.marcaEliminada = MarcasEliminadas(total, 1);
    std::mt19937 motor(12);
    std::size_t objetivos = 0;
    for (std::size_t x = 0; x < total; ++x) {
        if (motor() % 4 == 0) {
            c.marcaEliminada[x] = 0;
            ++objetivos;
        }
    }
    c.apuestasCondicionadas = AlmacenApuestas(objetivos);
    for (std::size_t x = 0, i = 0; x < total; ++x) {
        if (c.marcaEliminada[x] == 0) {
            c.usados.PosicionesDeIndice(static_cast<std::uint32_t>(x),
                                        c.apuestasCondicionadas.fila(i++));
        }
    }
    Reductor007R reductor;
    reductor.preparar(c.usados, objetivos, radio, false);
    ParametrosReduccion p;
    p.radio = radio;
    p.porcentaje = 100;
    p.ciclos = false;
    for (auto _ : state) {
        HastaPrimeraEleccion progreso;
        EnHilos(state, [&] { reductor.reducir(c, p, progreso); });
    }
    state.counters["objetivos"] = static_cast<double>(objetivos);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * total));
}
BENCHMARK(BM_Tabla)
    ->ArgNames({"hilos", "radio"})
    ->ArgsProduct({{1, 2}, {1, 2}})
    ->Unit(benchmark::kMillisecond);

// Stops the reducer at the end of its first cycle.
class HastaFinCiclo final : public Progreso {
  public:
    bool ceder(PuntoCesion punto) override { return punto == PuntoCesion::FinCiclo; }
};

// The first cycle of "007R" on the full 16^6 Base, every bet a target, at radius state.range(1)
// ("Al 5", "Al 4"): the table, every scan, pick and update, up to the end of cycle 1.
void BM_PrimerCiclo(benchmark::State& state) {
    const int radio = static_cast<int>(state.range(1));
    Combinacion c;
    c.usados = Usados(16);
    c.todoEsObjetivo = true;
    const std::size_t total = c.usados.total();
    c.apuestasCondicionadas = AlmacenApuestas(total);
    for (std::size_t x = 0; x < total; ++x) {
        c.usados.PosicionesDeIndice(static_cast<std::uint32_t>(x), c.apuestasCondicionadas.fila(x));
    }
    Reductor007R reductor;
    ParametrosReduccion p;
    p.radio = radio;
    p.porcentaje = 100;
    p.ciclos = true;
    for (auto _ : state) {
        reductor.preparar(c.usados, total, radio, true);
        HastaFinCiclo progreso;
        EnHilos(state, [&] { reductor.reducir(c, p, progreso); });
        state.counters["apuestas"] = static_cast<double>(c.contadores.reducidas);
    }
}
BENCHMARK(BM_PrimerCiclo)
    ->ArgNames({"hilos", "radio"})
    ->ArgsProduct({{1, 2}, {1, 2}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// What the end of a cycle does to the reducer's tables of 16^6 points: the table copied back
// from its first state and the covered marks cleared.
void BM_RestaurarCiclo(benchmark::State& state) {
    const std::size_t total = Sistema16().filas();
    auto tabla = std::make_unique<std::int32_t[]>(total);
    auto copia = std::make_unique<std::int32_t[]>(total);
    auto cubierto = std::make_unique<std::uint8_t[]>(total);
    for (std::size_t x = 0; x < total; ++x) copia[x] = static_cast<std::int32_t>(x % 91);
    for (auto _ : state) {
        EnHilos(state, [&] {
            CopiarEnParalelo(tabla.get(), copia.get(), total * sizeof(std::int32_t));
            LlenarEnParalelo(cubierto.get(), total, std::uint8_t{0});
        });
        benchmark::DoNotOptimize(tabla.get());
        benchmark::DoNotOptimize(cubierto.get());
    }
    state.SetBytesProcessed(
        static_cast<std::int64_t>(state.iterations() * total * (2 * sizeof(std::int32_t) + 1)));
}
BENCHMARK(BM_RestaurarCiclo)->ArgName("hilos")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A covering of 16^6 at radius 1: the 16^5 bets whose match-6 position is the sum of the other
// five modulo 16 (any bet is one change of match 6 away from one of them).
const AlmacenApuestas& CoberturaSuma() {
    static const AlmacenApuestas cobertura = [] {
        const AlmacenApuestas& sistema = Sistema16();
        AlmacenApuestas a(sistema.filas() / kResultados);
        for (std::size_t i = 0; i < a.filas(); ++i) {
            std::uint8_t* fila = a.fila(i);
            std::memcpy(fila, sistema.fila(i * kResultados), AlmacenApuestas::kCeldas);
            int suma = 0;
            for (int m = 0; m < kPartidos - 1; ++m) suma += fila[m] - 1;
            fila[kPartidos - 1] = static_cast<std::uint8_t>(suma % kResultados + 1);
        }
        return a;
    }();
    return cobertura;
}

// The guarantees of 470,670 bets (as many as the first cycle "Al 5" of 16^6 keeps; here a fixed
// random choice of the system) against the whole 16^6 system, by distances.
void BM_Garantias(benchmark::State& state) {
    const AlmacenApuestas& sistema = Sistema16();
    static const AlmacenApuestas reducidas = [&] {
        AlmacenApuestas r(470670);
        std::mt19937_64 motor(2026);
        for (std::size_t i = 0; i < r.filas(); ++i) {
            std::memcpy(r.fila(i), sistema.fila(motor() % sistema.filas()),
                        AlmacenApuestas::kCeldas);
        }
        return r;
    }();
    for (auto _ : state) {
        SinProgresoGarantias sin;
        std::optional<TablaGarantias> tabla;
        EnHilos(state, [&] {
            tabla =
                GarantiasPorDistancias(sistema, sistema.filas(), reducidas, reducidas.filas(), sin);
        });
        benchmark::DoNotOptimize(tabla);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * sistema.filas()));
}
BENCHMARK(BM_Garantias)->ArgName("hilos")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The exact check of "Mejorar" over 16^6 targets against the covering above, at radius 1.
void BM_ComprobarCobertura(benchmark::State& state) {
    const AlmacenApuestas& sistema = Sistema16();
    const AlmacenApuestas& cobertura = CoberturaSuma();
    std::size_t sinCubrir = 0;
    for (auto _ : state) {
        EnHilos(state, [&] { sinCubrir = ObjetivosSinCubrir(sistema, 1, cobertura); });
        benchmark::DoNotOptimize(sinCubrir);
    }
    state.counters["sin_cubrir"] = static_cast<double>(sinCubrir);
    state.counters["apuestas"] = static_cast<double>(cobertura.filas());
}
BENCHMARK(BM_ComprobarCobertura)->ArgName("hilos")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
