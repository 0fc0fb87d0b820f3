// The guarantees of reduced bets over the whole system: the distance table against the plain
// column-by-column comparison the tests hold it to, in one run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <string>

#include "engine/Calcular.h"
#include "engine/ReductorCobertura.h"
#include "evaluation/Garantias.h"
#include "evaluation/ReferenciaGarantias.h"

namespace velmora {
namespace {

using Reloj = std::chrono::steady_clock;

double Segundos(Reloj::time_point desde, Reloj::time_point hasta) {
    return std::chrono::duration<double>(hasta - desde).count();
}

class NotificadorConsola final : public Notificador {
  public:
    void error(const std::string& texto) override { std::fprintf(stderr, "%s\n", texto.c_str()); }
    void aviso(const std::string&) override {}
};

// A Base with the first `codigos` Resultados of every match, reduced "Al 5" by "007R" with
// cycles off: the first cycle's covering (470,670 bets for the full 16^6 Base).
std::unique_ptr<Combinacion> PrimerCicloAl5(int codigos) {
    auto c = std::make_unique<Combinacion>();
    for (int m = 0; m < kPartidos; ++m)
        for (int r = 0; r < codigos; ++r) c->clicResultado(m, r);
    c->ajustes.tipo = 1;
    c->ajustes.reductor = static_cast<int>(IndiceReductor::R007);
    c->ajustes.ciclos = false;
    Reductor007R r007;
    ReductorTrebol trebol;
    SinProgreso progreso;
    NotificadorConsola notificador;
    Calcular(*c, CatalogoReductores{&r007, &trebol}, progreso, notificador);
    return c;
}

const Combinacion& Completo() {
    static const std::unique_ptr<Combinacion> c = PrimerCicloAl5(16);
    return *c;
}

const Combinacion& Pequeno() {
    static const std::unique_ptr<Combinacion> c = PrimerCicloAl5(4);
    return *c;
}

// `n` rows of a store, a fixed random choice in their original order.
AlmacenApuestas Muestra(const AlmacenApuestas& origen, std::size_t n) {
    std::vector<std::size_t> filas(origen.filas());
    for (std::size_t i = 0; i < filas.size(); ++i) filas[i] = i;
    std::mt19937_64 motor(2026);
    std::shuffle(filas.begin(), filas.end(), motor);
    filas.resize(std::min(n, filas.size()));
    std::sort(filas.begin(), filas.end());
    AlmacenApuestas muestra(filas.size());
    for (std::size_t i = 0; i < filas.size(); ++i) {
        std::copy(origen.fila(filas[i]), origen.fila(filas[i]) + kPartidos, muestra.fila(i));
    }
    return muestra;
}

// caso 0: 16^6 against the 470,670 bets of the first cycle; 1: against 185,000 of them;
// 2: 4^6 against its first cycle. The plain method runs over `columnasLiterales` columns spread
// over the system, and its time for the whole system is that time scaled by N over them.
void BM_GarantiasFrenteALiteral(benchmark::State& state) {
    const int caso = static_cast<int>(state.range(0));
    const Combinacion& c = caso == 2 ? Pequeno() : Completo();
    const AlmacenApuestas reducidas =
        caso == 1 ? Muestra(c.apuestasReducidas, 185000) : c.apuestasReducidas.copia();
    const AlmacenApuestas& sistema = c.sistemaTotal;
    const std::size_t columnasLiterales = caso == 2 ? sistema.filas() : 1024;
    const AlmacenApuestas columnas = Muestra(sistema, columnasLiterales);

    double rapido = 0;
    double literal = 0;
    for (auto _ : state) {
        SinProgresoGarantias sin;
        const auto t0 = Reloj::now();
        const auto tabla =
            GarantiasPorDistancias(sistema, sistema.filas(), reducidas, reducidas.filas(), sin);
        const auto t1 = Reloj::now();
        benchmark::DoNotOptimize(tabla);
        const TablaGarantias parcial = GarantiasLiterales(columnas, reducidas);
        const auto t2 = Reloj::now();
        benchmark::DoNotOptimize(parcial);
        rapido = Segundos(t0, t1);
        literal = Segundos(t1, t2) * static_cast<double>(sistema.filas()) /
                  static_cast<double>(columnas.filas());
    }
    state.counters["columnas"] = static_cast<double>(sistema.filas());
    state.counters["reducidas"] = static_cast<double>(reducidas.filas());
    state.counters["rapido_s"] = rapido;
    state.counters["literal_s"] = literal;
    state.counters["razon"] = literal / rapido;
}
BENCHMARK(BM_GarantiasFrenteALiteral)
    ->ArgName("caso")
    ->DenseRange(0, 2)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
