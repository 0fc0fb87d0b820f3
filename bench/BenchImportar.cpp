// Importing a plain text bet file ("Ascii"): the lenient line reader against reading the same
// bytes and doing nothing with them, in one run.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

#include "files/FicheroApuestas.h"
#include "files/ImportarApuestas.h"

namespace velmora {
namespace {

using Reloj = std::chrono::steady_clock;

double Segundos(Reloj::time_point desde, Reloj::time_point hasta) {
    return std::chrono::duration<double>(hasta - desde).count();
}

// A file of `lineas` bets in the program's own ASCII format ("00,1M,22,01,MM,11" and CR LF,
// 19 bytes a line), every code in turn in every match.
QString CrearFichero(const QTemporaryDir& carpeta, std::size_t lineas) {
    AlmacenApuestas apuestas(lineas);
    for (std::size_t f = 0; f < lineas; ++f) {
        for (int m = 0; m < kPartidos; ++m) {
            apuestas.fila(f)[m] = static_cast<std::uint8_t>((f >> (4 * m)) % 16 + 1);
        }
    }
    const QString ruta = carpeta.filePath(QStringLiteral("apuestas.txt"));
    const QString error = GuardarApuestasAscii(apuestas, ruta);
    if (!error.isEmpty()) std::fprintf(stderr, "%s\n", error.toUtf8().constData());
    return ruta;
}

// Every byte of the file read in the blocks the importer uses: the floor of any reader.
qint64 LeerBytes(const QString& ruta) {
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly)) return 0;
    QByteArray bloque(1 << 20, Qt::Uninitialized);
    qint64 total = 0;
    for (qint64 n; (n = fichero.read(bloque.data(), bloque.size())) > 0;) total += n;
    return total;
}

double PicoMiB() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

// lineas: 1,048,576 (a quick look) or 16,777,216 (the largest import). The file is written once,
// before anything is timed; each iteration reads it raw, then imports it.
void BM_ImportarFrenteALectura(benchmark::State& state) {
    const auto lineas = static_cast<std::size_t>(state.range(0));
    QTemporaryDir carpeta;
    const QString ruta = CrearFichero(carpeta, lineas);
    double lectura = 0;
    double importar = 0;
    for (auto _ : state) {
        const auto t0 = Reloj::now();
        benchmark::DoNotOptimize(LeerBytes(ruta));
        const auto t1 = Reloj::now();
        const Importacion r = ImportarApuestasAscii(ruta);
        const auto t2 = Reloj::now();
        if (r.apuestas.filas() != lineas) state.SkipWithError("import lost bets");
        benchmark::DoNotOptimize(r.apuestas.datos());
        lectura = Segundos(t0, t1);
        importar = Segundos(t1, t2);
    }
    state.counters["bytes"] = static_cast<double>(QFile(ruta).size());
    state.counters["lectura_s"] = lectura;
    state.counters["importar_s"] = importar;
    state.counters["razon"] = importar / lectura;
    state.counters["pico_MiB"] = PicoMiB();
}
BENCHMARK(BM_ImportarFrenteALectura)
    ->ArgName("lineas")
    ->Arg(1048576)
    ->Arg(16777216)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
