// "Mejorar" after the greedy reducers: how small a covering it reaches in a given time, against
// the best the "Trebol" cycles found first and against the sphere bound (targets divided by the
// size of one neighbourhood, below which no covering can go). Times are the process's CPU time:
// both searches run on one core, so on an idle machine that is the time the user waits, and
// the figures do not depend on how many others share the machine.
#include <benchmark/benchmark.h>

#include <time.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "engine/Calcular.h"
#include "engine/MejorarReduccion.h"
#include "engine/ReductorCobertura.h"

namespace velmora {
namespace {

using Opciones = std::array<int, kPartidos>;

double Cpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The codes 1 .. c_m of every match; `fraccion` of the points are targets (1: every point, a
// Base from zero without filters; below 1: a fixed random choice, as filters leave).
struct Caso {
    Opciones c{};
    double fraccion = 1;
    int radio = 1;
    double segundosVoraz = 60;
};

const Caso kCasos[] = {
    {{3, 3, 3, 3, 3, 3}, 1, 1, 10},    // 0: 729 bets "Al 5"
    {{6, 6, 6, 6, 6, 6}, 1, 1, 60},    // 1: 46,656 bets "Al 5"
    {{9, 9, 9, 9, 9, 9}, 0.5, 2, 60},  // 2: 531,441 points, about half of them targets, "Al 4"
};

// A combinacion as "Calcular" leaves it for the reducer: the conditioned bets as positions in
// IndiceLineal order, the marks and TodoEsObjetivo.
void Preparar(Combinacion& c, const Caso& s) {
    MascaraBase mascara{};
    for (int m = 0; m < kPartidos; ++m) {
        for (int r = 0; r < s.c[m]; ++r) mascara[m][r] = 1;
    }
    c.usados = ResultadosUsados::DesdeMascara(mascara);
    const std::uint64_t t = c.usados.total();
    c.todoEsObjetivo = s.fraccion >= 1;
    c.marcaEliminada = MarcasEliminadas(t, 0);
    std::mt19937_64 motor(1996);
    std::bernoulli_distribution objetivo(s.fraccion);
    std::size_t n = 0;
    for (std::uint64_t i = 0; i < t; ++i) {
        c.marcaEliminada[i] = c.todoEsObjetivo || objetivo(motor) ? 0 : 1;
        n += c.marcaEliminada[i] == 0;
    }
    c.apuestasCondicionadas = AlmacenApuestas(n);
    std::size_t f = 0;
    for (std::uint64_t i = 0; i < t; ++i) {
        if (c.marcaEliminada[i] == 0) {
            c.usados.PosicionesDeIndice(static_cast<std::uint32_t>(i),
                                        c.apuestasCondicionadas.fila(f++));
        }
    }
}

struct PorTiempo final : Progreso {
    double segundos = 0;
    double inicio = Cpu();
    bool ceder(PuntoCesion) override { return Cpu() - inicio > segundos; }
};

// Every improvement with the moment it came, printed as it comes.
struct Traza final : ProgresoMejora {
    double segundos = 0;
    double inicio = Cpu();
    std::vector<std::pair<double, std::size_t>> mejoras;
    bool ceder(PuntoCesion) override { return Cpu() - inicio > segundos; }
    void mejorada(std::size_t apuestas) override {
        mejoras.emplace_back(Cpu() - inicio, apuestas);
        std::fprintf(stderr, "  %8.2f s  %zu\n", mejoras.back().first, apuestas);
    }
    std::size_t a(double s, std::size_t inicial) const {
        std::size_t n = inicial;
        for (const auto& [t, k] : mejoras) {
            if (t <= s) n = k;
        }
        return n;
    }
    double hasta(std::size_t k) const {
        for (const auto& [t, n] : mejoras) {
            if (n <= k) return t;
        }
        return -1;
    }
};

std::uint64_t Vecindad(const Opciones& c, int radio) {
    std::array<std::uint64_t, kPartidos + 1> d{1};
    for (int m = 0; m < kPartidos; ++m) {
        for (int k = kPartidos; k >= 1; --k)
            d[k] += d[k - 1] * static_cast<std::uint64_t>(c[m] - 1);
    }
    std::uint64_t v = 0;
    for (int k = 0; k <= radio; ++k) v += d[k];
    return v;
}

// Args: case, seconds of "Mejorar". The greedy result is the best of "Trebol" cycles run for the
// case's own time first; the sizes reached at 60, 300 and 900 s are counters.
void BM_Mejorar(benchmark::State& state) {
    const Caso& caso = kCasos[state.range(0)];
    const double segundos = static_cast<double>(state.range(1));
    for (auto _ : state) {
        Combinacion c;
        Preparar(c, caso);
        const std::size_t n = c.apuestasCondicionadas.filas();
        ParametrosReduccion p;
        p.radio = caso.radio;
        p.desorden = static_cast<std::int64_t>(n / 8);
        ReductorTrebol trebol;
        trebol.preparar(c.usados, n, caso.radio, c.todoEsObjetivo);
        PorTiempo voraz;
        voraz.segundos = caso.segundosVoraz;
        trebol.reducir(c, p, voraz);
        trebol.liberar();
        for (std::size_t f = 0; f < c.apuestasReducidas.filas(); ++f)
            c.usados.ACodigos(c.apuestasReducidas.fila(f));
        for (std::size_t f = 0; f < n; ++f) c.usados.ACodigos(c.apuestasCondicionadas.fila(f));
        const std::size_t inicial = c.apuestasReducidas.filas();
        std::fprintf(stderr, "caso %d: %zu objetivos, voraz %zu\n", int(state.range(0)), n,
                     inicial);

        Traza traza;
        traza.segundos = segundos;
        const ResultadoMejora r =
            MejorarReduccion(c.apuestasCondicionadas, caso.radio, c.apuestasReducidas, 1, traza);
        state.counters["objetivos"] = double(n);
        state.counters["cota"] = std::ceil(double(n) / double(Vecindad(caso.c, caso.radio)));
        state.counters["voraz"] = double(inicial);
        for (int s : {60, 300, 900}) {
            if (s <= segundos) state.counters["a_" + std::to_string(s) + "s"] = traza.a(s, inicial);
        }
        state.counters["final"] = double(r.reduccion.filas());
        state.counters["movimientos"] = double(r.movimientos);
        state.counters["sin_cubrir"] =
            double(ObjetivosSinCubrir(c.apuestasCondicionadas, caso.radio, r.reduccion));
        if (state.range(0) == 0) state.counters["s_hasta_73"] = traza.hasta(73);
    }
}
BENCHMARK(BM_Mejorar)
    ->ArgNames({"caso", "segundos"})
    ->Args({0, 10})
    ->Args({1, 60})
    ->Args({2, 60})
    ->Args({1, 300})
    ->Args({2, 300})
    ->Args({1, 900})
    ->Args({2, 900})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
