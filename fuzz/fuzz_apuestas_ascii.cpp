// The ASCII bet files: the lenient import of the "Ascii" command and the strict reader of the
// program's own bet files.
#include "ComunFuzz.h"
#include "files/FicheroApuestas.h"
#include "files/ImportarApuestas.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    const QString ruta = fuzz::FicheroFuzz(datos, tamano, QStringLiteral("apuestas.txt"));
    // A low limit reaches the stop at the last bet without millions of lines.
    const Importacion importacion = ImportarApuestasAscii(
        ruta, [](std::uint64_t) {}, 64);
    for (std::size_t i = 0; i < importacion.apuestas.filas(); ++i) {
        for (std::size_t p = 0; p < AlmacenApuestas::kCeldas; ++p) {
            const int codigo = importacion.apuestas.fila(i)[p];
            if (codigo < 1 || codigo > 16) __builtin_trap();
        }
    }
    AlmacenApuestas apuestas;
    if (LeerApuestasAscii(ruta, apuestas).isEmpty()) (void)TextoApuestasAscii(apuestas);
    return 0;
}
