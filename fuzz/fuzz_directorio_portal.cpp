// The portal directory, looked up for one receptor code.
#include "ComunFuzz.h"
#include "portal/DirectorioPortal.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    fuzz::ClienteHttpFuzz http;
    http.directorio = fuzz::Bytes(datos, tamano);
    (void)BuscarReceptor(http, QUrl(QStringLiteral("http://www.velmora.example/xml/d.xml")),
                         QStringLiteral("123456"), QStringLiteral("quinigol"));
    return 0;
}
