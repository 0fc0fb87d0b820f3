// The team file of the matchday loader: one team a line.
#include "ComunFuzz.h"
#include "files/CargaJornada.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    const QString ruta = fuzz::FicheroFuzz(datos, tamano, QStringLiteral("partidos.txt"));
    NombresJornada nombres;
    (void)LeerFicheroPartidos(ruta, nombres);
    for (const QString& nombre : nombres) {
        if (nombre.size() > 12) __builtin_trap();
    }
    return 0;
}
