// The fuzz targets in the plain build: every file of the folders given runs once through the
// target, so the normal test suite replays the seeds and every input a fuzz run ever found.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano);

int main(int argc, char** argv) {
    int entradas = 0;
    for (int i = 1; i < argc; ++i) {
        const QDir carpeta(QString::fromLocal8Bit(argv[i]));
        for (const QString& nombre : carpeta.entryList(QDir::Files, QDir::Name)) {
            QFile fichero(carpeta.filePath(nombre));
            if (!fichero.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "no se puede leer %s\n", qPrintable(fichero.fileName()));
                return 1;
            }
            const QByteArray datos = fichero.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(datos.constData()),
                                   static_cast<std::size_t>(datos.size()));
            ++entradas;
        }
    }
    std::printf("%d entradas\n", entradas);
    return entradas > 0 ? 0 : 1;
}
