// The season prize file from the prize-file server, asked for one Jornada.
#include "ComunFuzz.h"
#include "evaluation/premios/FicheroPremios.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    (void)LeerPremiosTemporada(fuzz::Bytes(datos, tamano), QStringLiteral("5"),
                               QStringLiteral("2018/2019"), QStringLiteral("www.velmora.example"),
                               CamposPremios::Iniciales());
    return 0;
}
