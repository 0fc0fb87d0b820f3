// The one-Jornada prize file the calculator saves and opens.
#include "ComunFuzz.h"
#include "evaluation/premios/FicheroPremios.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    const QString ruta =
        fuzz::FicheroFuzz(datos, tamano, QStringLiteral("2018-2019_j05_QUINIGOL_premios.xml"));
    (void)AbrirPremiosJornada(ruta, CamposPremios::Iniciales());
    return 0;
}
