// The portal's encoding of a million bets, the largest reduced set the window hands to the
// portal dialog in one go, against copying as many bytes.
#include <benchmark/benchmark.h>

#include <cstring>

#include "portal/CodificarApuestas.h"

namespace velmora {
namespace {

constexpr std::int32_t kApuestas = 1000000;

// A million bets of every Resultado, in a fixed order.
const AlmacenApuestas& Apuestas() {
    static const AlmacenApuestas apuestas = [] {
        AlmacenApuestas a(kApuestas);
        std::uint64_t x = 88172645463325252ULL;
        for (std::int32_t f = 0; f < kApuestas; ++f) {
            for (int m = 0; m < kPartidos; ++m) {
                x ^= x << 13;
                x ^= x >> 7;
                x ^= x << 17;
                a.fila(static_cast<std::size_t>(f))[m] = static_cast<std::uint8_t>(x % 16 + 1);
            }
        }
        return a;
    }();
    return apuestas;
}

void BM_CodificarMillon(benchmark::State& estado) {
    const AlmacenApuestas& apuestas = Apuestas();
    std::int32_t avisos = 0;
    for (auto _ : estado) {
        const QByteArray cuerpo =
            CodificarApuestas(apuestas, kApuestas, 0, [&](std::int32_t) { ++avisos; });
        benchmark::DoNotOptimize(cuerpo.constData());
        estado.counters["bytes"] = static_cast<double>(cuerpo.size());
    }
    benchmark::DoNotOptimize(avisos);
}
BENCHMARK(BM_CodificarMillon)->Unit(benchmark::kMillisecond);

// The floor: as many bytes as the encoding gives, copied into a new block.
void BM_CopiaReferencia(benchmark::State& estado) {
    const QByteArray origen(5 * kApuestas - 1, 'a');
    for (auto _ : estado) {
        QByteArray copia(origen.size(), Qt::Uninitialized);
        std::memcpy(copia.data(), origen.constData(), static_cast<std::size_t>(origen.size()));
        benchmark::DoNotOptimize(copia.constData());
    }
}
BENCHMARK(BM_CopiaReferencia)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
