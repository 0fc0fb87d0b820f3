// The encrypted bet file: 1,000,000 bets written and read back, against writing and reading the
// same number of bytes with nothing else to do.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "files/EscrituraFichero.h"
#include "files/FicheroARN.h"

namespace velmora {
namespace {

constexpr std::size_t kApuestas = 1000000;

const QByteArray& Clave() {
    static const QByteArray clave =
        ClaveBaseARN(QStringLiteral("123456"), QStringLiteral("VELMORAQ"));
    return clave;
}

QTemporaryDir& Carpeta() {
    static QTemporaryDir carpeta;
    return carpeta;
}

// A million bets of every Resultado, in a fixed order.
const AlmacenApuestas& Apuestas() {
    static const AlmacenApuestas apuestas = [] {
        AlmacenApuestas a(kApuestas);
        std::uint64_t x = 88172645463325252ULL;
        for (std::size_t f = 0; f < kApuestas; ++f) {
            for (int m = 0; m < kPartidos; ++m) {
                x ^= x << 13;
                x ^= x >> 7;
                x ^= x << 17;
                a.fila(f)[m] = static_cast<std::uint8_t>(x % 16 + 1);
            }
        }
        return a;
    }();
    return apuestas;
}

QString Ruta(const char* nombre) {
    return Carpeta().filePath(QLatin1String(nombre));
}

// The file every reading benchmark reads, written once.
const QString& FicheroEscrito() {
    static const QString ruta = [] {
        const QString r = Ruta("leer.ARN");
        if (!GuardarApuestasARN(Clave(), r, Apuestas(), 4321).isEmpty()) std::abort();
        return r;
    }();
    return ruta;
}

qint64 Bytes() {
    return QFile(FicheroEscrito()).size();
}

void BM_GuardarARN(benchmark::State& state) {
    const AlmacenApuestas& apuestas = Apuestas();
    for (auto _ : state) {
        const QString error = GuardarApuestasARN(Clave(), Ruta("guardar.ARN"), apuestas, 4321);
        if (!error.isEmpty()) state.SkipWithError(error.toUtf8().constData());
    }
    state.SetBytesProcessed(state.iterations() * Bytes());
}
BENCHMARK(BM_GuardarARN)->Unit(benchmark::kMillisecond);

void BM_LeerARN(benchmark::State& state) {
    const QString& ruta = FicheroEscrito();
    for (auto _ : state) {
        AlmacenApuestas leidas;
        const QString error = LeerApuestasARN(Clave(), ruta, leidas);
        if (!error.isEmpty()) state.SkipWithError(error.toUtf8().constData());
        benchmark::DoNotOptimize(leidas.datos());
    }
    state.SetBytesProcessed(state.iterations() * Bytes());
}
BENCHMARK(BM_LeerARN)->Unit(benchmark::kMillisecond);

// The floor: as many bytes through the one writer, a block of the same size at a time.
void BM_EscribirReferencia(benchmark::State& state) {
    const qint64 bytes = Bytes();
    const QByteArray bloque(4096 * 44, 'A');
    for (auto _ : state) {
        EscrituraFichero fichero(Ruta("referencia.txt"));
        for (qint64 hechos = 0; hechos < bytes; hechos += bloque.size()) {
            fichero.escribir(bloque.constData(), std::min<qint64>(bloque.size(), bytes - hechos));
        }
        if (!fichero.terminar().isEmpty()) state.SkipWithError("no se pudo escribir");
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_EscribirReferencia)->Unit(benchmark::kMillisecond);

// The floor of reading: the same file in blocks of the reader's size, nothing decoded.
void BM_LeerReferencia(benchmark::State& state) {
    const QString& ruta = FicheroEscrito();
    for (auto _ : state) {
        QFile fichero(ruta);
        if (!fichero.open(QIODevice::ReadOnly)) state.SkipWithError("no se pudo abrir");
        qint64 total = 0;
        for (QByteArray bloque; !(bloque = fichero.read(4096 * 44)).isEmpty();) {
            total += bloque.size();
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(state.iterations() * Bytes());
}
BENCHMARK(BM_LeerReferencia)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
