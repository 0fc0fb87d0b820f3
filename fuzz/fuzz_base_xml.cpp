// The set-up file: read as "Abrir Base en XML" does, then written back, which must hold
// whatever the read let into the combination.
#include "ComunFuzz.h"
#include "files/BaseXML.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    const QString ruta = fuzz::FicheroFuzz(datos, tamano, QStringLiteral("base.xml"));
    Combinacion combinacion;
    const CargaBaseXML carga = CargarBaseXML(combinacion, ruta);
    (void)carga.mensajeErrores();
    (void)carga.avisoBaseAscii();
    (void)ComponerBaseXML(combinacion, QDateTime(QDate(2026, 1, 1), QTime(12, 0)), QLocale::c());
    return 0;
}
