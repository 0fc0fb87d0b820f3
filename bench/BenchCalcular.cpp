// The full 16^6 system: how close the expansion and the whole "Al directo" calculation come to
// the cost of simply writing the same bytes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "engine/Calcular.h"
#include "engine/Expansion.h"

namespace velmora {
namespace {

constexpr std::size_t kFilas = 16777216;
constexpr std::size_t kBytes = kFilas * AlmacenApuestas::kCeldas;

ResultadosUsados UsadosCompletos() {
    MascaraBase mascara{};
    for (auto& partido : mascara) partido.fill(1);
    return ResultadosUsados::DesdeMascara(mascara);
}

class NotificadorConsola final : public Notificador {
  public:
    void error(const std::string& texto) override { std::fprintf(stderr, "%s\n", texto.c_str()); }
    void aviso(const std::string& texto) override { std::fprintf(stderr, "%s\n", texto.c_str()); }
};

void BM_ExpandirCompleto(benchmark::State& state) {
    const ResultadosUsados usados = UsadosCompletos();
    AlmacenApuestas sistema(usados.total());
    std::memset(sistema.datos(), 0, kBytes);
    for (auto _ : state) {
        Expandir(usados, sistema);
        benchmark::DoNotOptimize(sistema.datos());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBytes));
}
BENCHMARK(BM_ExpandirCompleto)->Unit(benchmark::kMillisecond);

// Every "Calcular" builds its stores aside and swaps them in, so from the second iteration on
// the previous result is still held while the new one is built, as when the user recalculates.
void BM_CalcularDirectoCompleto(benchmark::State& state) {
    Combinacion c;
    c.todaLaBase();
    c.ajustes.tipo = 0;
    SinProgreso progreso;
    NotificadorConsola notificador;
    for (auto _ : state) {
        Calcular(c, CatalogoReductores{}, progreso, notificador);
        benchmark::DoNotOptimize(c.apuestasReducidas.datos());
    }
    if (c.apuestasReducidas.filas() != kFilas) state.SkipWithError("incomplete calculation");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBytes));
}
BENCHMARK(BM_CalcularDirectoCompleto)->Unit(benchmark::kMillisecond);

// The floor: copying as many bytes as the SistemaTotal holds between two resident buffers.
void BM_MemcpyReferencia(benchmark::State& state) {
    auto origen = std::make_unique<std::uint8_t[]>(kBytes);
    auto destino = std::make_unique<std::uint8_t[]>(kBytes);
    std::memset(origen.get(), 1, kBytes);
    std::memset(destino.get(), 0, kBytes);
    for (auto _ : state) {
        std::memcpy(destino.get(), origen.get(), kBytes);
        benchmark::DoNotOptimize(destino.get());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBytes));
}
BENCHMARK(BM_MemcpyReferencia)->Unit(benchmark::kMillisecond);

// The same copy into a block obtained for the occasion, as every store of "Calcular" is: the
// first touch of each fresh page costs more than the copy itself.
void BM_MemcpyBloqueNuevo(benchmark::State& state) {
    auto origen = std::make_unique<std::uint8_t[]>(kBytes);
    std::memset(origen.get(), 1, kBytes);
    for (auto _ : state) {
        auto destino = std::make_unique_for_overwrite<std::uint8_t[]>(kBytes);
        std::memcpy(destino.get(), origen.get(), kBytes);
        benchmark::DoNotOptimize(destino.get());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBytes));
}
BENCHMARK(BM_MemcpyBloqueNuevo)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
