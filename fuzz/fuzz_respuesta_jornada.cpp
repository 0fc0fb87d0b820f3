// The matchday service's answer: the XML with a PARTIDO per match.
#include "ComunFuzz.h"
#include "files/CargaJornada.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    NombresJornada nombres;
    (void)AplicarRespuestaJornada(fuzz::Bytes(datos, tamano), nombres);
    return 0;
}
