// The portal's answer to a submission: a whole submission against a directory that lists the
// outlet, with the fuzzer's bytes as what the portal answers the post.
#include "ComunFuzz.h"
#include "portal/Sellado.h"

using namespace velmora;

namespace {

class InformeMudo : public InformeSellado {
  public:
    void estado(const QString&, bool) override {}
    void error(const QString&) override {}
    void informacion(const QString&) override {}
    bool pregunta(const QString&) override { return true; }
    void abrirPortal(const QUrl& direccion) override { (void)direccion.toEncoded(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    static const AlmacenApuestas apuestas = [] {
        AlmacenApuestas a(2);
        for (std::size_t p = 0; p < AlmacenApuestas::kCeldas; ++p) {
            a.fila(0)[p] = 1;
            a.fila(1)[p] = 16;
        }
        return a;
    }();
    fuzz::ClienteHttpFuzz http;
    http.directorio =
        "<?xml version=\"1.0\"?><Registros><Lista><RECEPTOR numero='123456' fecha='01/01/2011' "
        "url='http://portal.velmora.example/portal' "
        "juegosactivados='quinigol'/></Lista></Registros>";
    http.respuesta = fuzz::Bytes(datos, tamano);
    InformeMudo informe;
    const PeticionSellado peticion{QStringLiteral("123456"),
                                   QStringLiteral("http://www.velmora.example"), apuestas, 2};
    (void)Sellar(peticion, http, informe);
    return 0;
}
