// The covering reducers: the coverage table and one cycle on large systems against the plain
// step-by-step reducers the tests hold them to, cycles per second on the usual small Bases, the
// memory of a full-system reduction, and how small a covering the cycles reach.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Calcular.h"
#include "engine/ReductorCobertura.h"
#include "engine/ReferenciaReduccion.h"

namespace velmora {
namespace {

namespace ref = referencia;
using Reloj = std::chrono::steady_clock;
using Opciones = std::array<int, kPartidos>;

double Segundos(Reloj::time_point desde, Reloj::time_point hasta) {
    return std::chrono::duration<double>(hasta - desde).count();
}

class NotificadorConsola final : public Notificador {
  public:
    void error(const std::string& texto) override { std::fprintf(stderr, "%s\n", texto.c_str()); }
    void aviso(const std::string&) override {}
};

// --- large systems, handed straight to a reducer ---

// The codes 1 .. c_m of every match; `fraccion` of the points are targets (1: every point,
// as with a Base from zero and no filter; below 1: a fixed random choice, as an import or
// filters leave).
struct Sistema {
    Opciones c{};
    double fraccion = 1;

    ResultadosUsados usados() const {
        MascaraBase mascara{};
        for (int m = 0; m < kPartidos; ++m) {
            for (int r = 0; r < c[m]; ++r) mascara[m][r] = 1;
        }
        return ResultadosUsados::DesdeMascara(mascara);
    }
    std::vector<std::uint8_t> marcas() const {
        const std::uint64_t t = usados().total();
        std::vector<std::uint8_t> m(t, 0);
        if (fraccion >= 1) return m;
        std::mt19937_64 motor(1996);
        std::bernoulli_distribution objetivo(fraccion);
        for (auto& x : m) x = objetivo(motor) ? 0 : 1;
        return m;
    }
};

// A combinacion as "Calcular" leaves it for the reducer: the conditioned bets as positions in
// IndiceLineal order, the marks and TodoEsObjetivo.
void Preparar(Combinacion& c, const Sistema& s) {
    c.usados = s.usados();
    const std::vector<std::uint8_t> marcas = s.marcas();
    c.todoEsObjetivo = s.fraccion >= 1;
    c.marcaEliminada = MarcasEliminadas(marcas.size(), 0);
    std::size_t n = 0;
    for (std::size_t i = 0; i < marcas.size(); ++i) {
        c.marcaEliminada[i] = marcas[i];
        n += marcas[i] == 0;
    }
    c.apuestasCondicionadas = AlmacenApuestas(n);
    std::size_t f = 0;
    for (std::size_t i = 0; i < marcas.size(); ++i) {
        if (marcas[i] == 0) {
            c.usados.PosicionesDeIndice(static_cast<std::uint32_t>(i),
                                        c.apuestasCondicionadas.fila(f++));
        }
    }
}

ref::Problema Problema(const Sistema& s) {
    ref::Problema pr;
    for (int m = 0; m < kPartidos; ++m) {
        for (int r = 1; r <= s.c[m]; ++r) pr.codigos[m].push_back(r);
    }
    pr.todoEsObjetivo = s.fraccion >= 1;
    const std::vector<std::uint8_t> marcas = s.marcas();
    if (!pr.todoEsObjetivo) pr.marcaEliminada = marcas;
    for (std::uint64_t i = 0; i < marcas.size(); ++i) {
        if (marcas[i] == 0) pr.condicionadas.push_back(pr.PuntoDeIndice(i));
    }
    return pr;
}

// Times the phases of a reducer run: the initial passes end right before the table (600 passes
// over a Desorden of 0 only reseed), the last table yield ends the table, the first end of
// cycle ends cycle 1, where it stops.
struct Fases final : Progreso {
    Reloj::time_point inicio, finTabla, finCiclo;
    bool ceder(PuntoCesion p) override {
        const auto ahora = Reloj::now();
        if (p == PuntoCesion::PasadaInicial) inicio = ahora;
        if (p == PuntoCesion::Tabla) finTabla = ahora;
        if (p == PuntoCesion::FinCiclo) {
            finCiclo = ahora;
            return true;
        }
        return false;
    }
};

const Sistema kSistemas[] = {
    {{16, 16, 16, 16, 16, 16}, 1},     // 0: the full 16^6 system
    {{12, 12, 12, 12, 12, 12}, 0.25},  // 1: 12^6, one point in four a target
};

// Engine: the table and the first cycle of "007R" ("Al 5" or "Al 4"), by phase.
void BM_TablaYCiclo(benchmark::State& state) {
    const Sistema& s = kSistemas[state.range(0)];
    const int radio = static_cast<int>(state.range(1));
    Combinacion c;
    Preparar(c, s);
    const std::size_t n = c.apuestasCondicionadas.filas();
    ParametrosReduccion p;
    p.radio = radio;
    p.pasadas = 600;
    p.desorden = 0;
    Reductor007R reductor;
    double tabla = 0, ciclo = 0;
    for (auto _ : state) {
        reductor.preparar(c.usados, n, radio, c.todoEsObjetivo);
        Fases fases;
        reductor.reducir(c, p, fases);
        tabla += Segundos(fases.inicio, fases.finTabla);
        ciclo += Segundos(fases.finTabla, fases.finCiclo);
        state.SetIterationTime(Segundos(fases.inicio, fases.finCiclo));
        reductor.liberar();
    }
    const double it = static_cast<double>(state.iterations());
    state.counters["tabla_s"] = tabla / it;
    state.counters["ciclo_s"] = ciclo / it;
    state.counters["apuestas"] = static_cast<double>(c.contadores.reducidas);
    state.counters["N"] = static_cast<double>(n);
}
BENCHMARK(BM_TablaYCiclo)
    ->ArgNames({"sistema", "radio"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({1, 2})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kSecond);
// The full 16^6 system "Al 4": a run of its own, one iteration.
BENCHMARK(BM_TablaYCiclo)
    ->ArgNames({"sistema", "radio"})
    ->Args({0, 2})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// The plain reducer on the same systems: BuildTable, then one cycle (at radius 2 and more
// every target an update meets is compared with the earlier picks of the cycle).
void BM_ReferenciaTablaYCiclo(benchmark::State& state) {
    const Sistema& s = kSistemas[state.range(0)];
    const ref::Problema pr = Problema(s);
    ref::Ajustes a;
    a.radio = static_cast<int>(state.range(1));
    SinProgreso progreso;
    double tabla = 0, ciclo = 0;
    std::size_t apuestas = 0;
    for (auto _ : state) {
        ref::ReduccionLiteral r(pr, a, progreso);
        const auto t0 = Reloj::now();
        r.BuildTable();
        const auto t1 = Reloj::now();
        r.SaveTable();
        r.Cycle(false);
        apuestas = r.traza.back().elegidas.size();
        const auto t2 = Reloj::now();
        tabla += Segundos(t0, t1);
        ciclo += Segundos(t1, t2);
        state.SetIterationTime(Segundos(t0, t2));
    }
    const double it = static_cast<double>(state.iterations());
    state.counters["tabla_s"] = tabla / it;
    state.counters["ciclo_s"] = ciclo / it;
    state.counters["apuestas"] = static_cast<double>(apuestas);
    state.counters["N"] = static_cast<double>(pr.condicionadas.size());
}
BENCHMARK(BM_ReferenciaTablaYCiclo)
    ->ArgNames({"sistema", "radio"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({1, 2})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// --- through "Calcular", as the user runs it ---

// A Base from zero with the codes 1 .. c_m of every match.
void Base(Combinacion& c, const Opciones& opciones) {
    for (int m = 0; m < kPartidos; ++m) {
        for (int r = 0; r < opciones[m]; ++r) c.clicResultado(m, r);
    }
}

const Opciones kPequenas[] = {
    {4, 4, 4, 4, 4, 1},  // 0: 4^5
    {3, 3, 3, 3, 3, 3},  // 1: 3^6
    {6, 6, 6, 6, 6, 6},  // 2: 6^6
    {3, 3, 3, 3, 1, 1},  // 3: 3^4
    {3, 3, 3, 3, 3, 1},  // 4: 3^5
};

// Counts cycles by their end-of-cycle yields and stops after `ciclos` of them or after
// `segundos`; remembers when each ended.
struct Ciclos final : Progreso {
    int ciclos = 0;
    double segundos = 0;
    Reloj::time_point inicio = Reloj::now();
    std::vector<Reloj::time_point> fines;
    bool ceder(PuntoCesion p) override {
        const auto ahora = Reloj::now();
        if (p == PuntoCesion::FinCiclo) fines.push_back(ahora);
        return static_cast<int>(fines.size()) >= ciclos || Segundos(inicio, ahora) > segundos;
    }
    double porSegundo() const {
        if (fines.size() < 2) return 0;
        return double(fines.size() - 1) / Segundos(fines.front(), fines.back());
    }
};

// Cycles per second of a run with cycles on, counted from the end of cycle 1 (the table and the
// first cycle behind).
void BM_CiclosPorSegundo(benchmark::State& state) {
    const Opciones& opciones = kPequenas[state.range(0)];
    double porSegundo = 0;
    for (auto _ : state) {
        Combinacion c;
        Base(c, opciones);
        c.ajustes.tipo = static_cast<int>(state.range(1));
        c.ajustes.reductor = static_cast<int>(state.range(2));
        Ciclos ciclos;
        ciclos.ciclos = 2001;
        ciclos.segundos = 10;
        Reductor007R r007;
        ReductorTrebol trebol;
        NotificadorConsola notificador;
        Calcular(c, CatalogoReductores{&r007, &trebol}, ciclos, notificador);
        porSegundo = ciclos.porSegundo();
    }
    state.counters["ciclos_por_s"] = porSegundo;
}
BENCHMARK(BM_CiclosPorSegundo)
    ->ArgNames({"base", "tipo", "reductor"})
    ->ArgsProduct({{0, 1}, {1}, {0, 1}})
    ->Args({2, 2, 0})
    ->Args({2, 2, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

void BM_ReferenciaCiclosPorSegundo(benchmark::State& state) {
    ref::Problema pr;
    for (int m = 0; m < kPartidos; ++m) {
        for (int r = 1; r <= kPequenas[state.range(0)][m]; ++r) pr.codigos[m].push_back(r);
    }
    pr = ref::DesdeCodigos(pr.codigos);
    ref::Ajustes a;
    a.radio = static_cast<int>(state.range(1));
    a.trebol = state.range(2) != 0;
    double porSegundo = 0;
    for (auto _ : state) {
        Ciclos ciclos;
        ciclos.ciclos = 201;
        ciclos.segundos = 30;
        ref::Reducir(pr, a, ciclos);
        porSegundo = ciclos.porSegundo();
    }
    state.counters["ciclos_por_s"] = porSegundo;
}
BENCHMARK(BM_ReferenciaCiclosPorSegundo)
    ->ArgNames({"base", "tipo", "reductor"})
    ->ArgsProduct({{0, 1}, {1}, {0, 1}})
    ->Args({2, 2, 0})
    ->Args({2, 2, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// One "Calcular" of the full system "Al 5" with cycles off: run alone, its maximum resident set
// is the peak of a full-system reduction.
void BM_MemoriaCompletoAl5(benchmark::State& state) {
    std::size_t apuestas = 0;
    for (auto _ : state) {
        Combinacion c;
        c.todaLaBase();
        c.ajustes.tipo = 1;
        c.ajustes.reductor = static_cast<int>(state.range(0));
        c.ajustes.ciclos = false;
        Reductor007R r007;
        ReductorTrebol trebol;
        SinProgreso progreso;
        NotificadorConsola notificador;
        Calcular(c, CatalogoReductores{&r007, &trebol}, progreso, notificador);
        apuestas = c.apuestasReducidas.filas();
    }
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    state.counters["max_rss_MiB"] = static_cast<double>(uso.ru_maxrss) / 1024.0;
    state.counters["apuestas"] = static_cast<double>(apuestas);
}
BENCHMARK(BM_MemoriaCompletoAl5)
    ->ArgName("reductor")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// How small a covering the cycles find: the best count after 1,000 cycles and after 60 seconds
// (random search off, seed 0, 50 sectors), with the cycle that produced it.
struct Calidad final : Progreso {
    const Combinacion* c = nullptr;
    Reloj::time_point inicio = Reloj::now();
    double segundos = 60;
    int fines = 0;
    std::int64_t mejor1000 = 0;
    std::string tooltip1000;
    bool ceder(PuntoCesion p) override {
        if (p == PuntoCesion::FinCiclo && ++fines == 1000) {
            mejor1000 = c->contadores.reducidas;
            tooltip1000 = c->contadores.tooltipReducidas;
        }
        return Segundos(inicio, Reloj::now()) > segundos;
    }
};

double CicloDe(const std::string& tooltip) {
    const auto dosPuntos = tooltip.find(':');
    return dosPuntos == std::string::npos ? 0 : std::stod(tooltip.substr(dosPuntos + 1));
}

void BM_Calidad(benchmark::State& state) {
    for (auto _ : state) {
        Combinacion c;
        Base(c, kPequenas[state.range(0)]);
        c.ajustes.tipo = 1;
        c.ajustes.reductor = static_cast<int>(state.range(1));
        Calidad calidad;
        calidad.c = &c;
        Reductor007R r007;
        ReductorTrebol trebol;
        NotificadorConsola notificador;
        Calcular(c, CatalogoReductores{&r007, &trebol}, calidad, notificador);
        state.counters["mejor_1000"] = static_cast<double>(calidad.mejor1000);
        state.counters["ciclo_1000"] = CicloDe(calidad.tooltip1000);
        state.counters["mejor_60s"] = static_cast<double>(c.contadores.reducidas);
        state.counters["ciclo_60s"] = CicloDe(c.contadores.tooltipReducidas);
        state.counters["ciclos_60s"] = std::stod(c.indicadores.ciclos);
    }
}
BENCHMARK(BM_Calidad)
    ->ArgNames({"base", "reductor"})
    ->ArgsProduct({{3, 4, 1, 0}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
