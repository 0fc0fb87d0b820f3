// The encrypted bet file (.ARN), read with a receptor code as the program reads it. The corpus
// files are written with this same key, so the fuzzer starts inside the format.
#include "ComunFuzz.h"
#include "files/FicheroARN.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    static const QByteArray clave =
        ClaveBaseARN(QStringLiteral("123456"), QStringLiteral("VELMORAQ"));
    const QString ruta = fuzz::FicheroFuzz(datos, tamano, QStringLiteral("apuestas.ARN"));
    AlmacenApuestas apuestas;
    if (LeerApuestasARN(clave, ruta, apuestas, [](std::size_t, std::size_t) {}).isEmpty()) {
        for (std::size_t i = 0; i < apuestas.filas(); ++i) {
            for (std::size_t p = 0; p < AlmacenApuestas::kCeldas; ++p) {
                const int codigo = apuestas.fila(i)[p];
                if (codigo < 1 || codigo > 16) __builtin_trap();
            }
        }
    }
    (void)HexATexto(fuzz::Bytes(datos, tamano));
    return 0;
}
