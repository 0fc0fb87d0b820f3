/*
 * Runs ClienteHttpQt against a local test server: GET and POST must reach the server with the
 * headers and bytes given, text is decoded by the charset the server names, and failures come back
 * as a number with a description. The one-second limit set in SetUp makes the slow route time out
 * quickly. The fixture members are declared in the order they must be built.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSslSocket>
#include <QTemporaryDir>

#include "platform/Ajustes.h"
#include "platform/ClienteHttpQt.h"
#include "support/AplicacionPrueba.h"
#include "support/ServidorHttpPrueba.h"

using namespace velmora;
using namespace velmora::pruebas;

namespace {

class ClienteHttpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ajustes = std::make_unique<Ajustes>(carpeta.filePath(QStringLiteral("ajustes.ini")));
        // One second, so the route that answers after 3000 ms times out.
        ajustes->fijar("LimiteHttpSegundos", QStringLiteral("1"));
        cliente = std::make_unique<ClienteHttpQt>(*ajustes);
    }
    QUrl url(const char* ruta) const { return QUrl(servidor.direccion() + QLatin1String(ruta)); }

    // The application comes first: the server's thread runs an event loop.
    pruebas::ConAplicacion aplicacion_;
    QTemporaryDir carpeta;
    ServidorHttpPrueba servidor;
    std::unique_ptr<Ajustes> ajustes;
    std::unique_ptr<ClienteHttpQt> cliente;
};

TEST_F(ClienteHttpTest, GetSendsHeadersInOrderAndReturnsTheBodyWhateverTheStatus) {
    servidor.responder("/xml/a.xml", {200, "<A/>", "text/xml", 0});
    servidor.responder("/roto", {500, "Error interno", "text/html", 0});

    const RespuestaHttp r = cliente->get(url("/xml/a.xml?x=1"), {{"Pragma", "no-cache"},
                                                                 {"Cache-Control", "no-cache"},
                                                                 {"Cache-Control", "no-store"},
                                                                 {"Expires", "-1"}});
    ASSERT_TRUE(r.correcta) << r.descripcionError.toStdString();
    EXPECT_EQ(r.estadoHttp, 200);
    EXPECT_EQ(r.texto(), QStringLiteral("<A/>"));
    const auto peticiones = servidor.peticiones();
    ASSERT_EQ(peticiones.size(), 1u);
    EXPECT_EQ(peticiones[0].metodo, "GET");
    EXPECT_EQ(peticiones[0].ruta, "/xml/a.xml?x=1");
    EXPECT_EQ(peticiones[0].cabecera("Cache-Control"), "no-cache, no-store");
    EXPECT_EQ(peticiones[0].cabecera("Expires"), "-1");

    // A server error is still an answer: the body is judged by whoever asked.
    const RespuestaHttp error = cliente->get(url("/roto"));
    // correcta means an answer arrived; a 500 status is still correct, with its body returned.
    EXPECT_TRUE(error.correcta);
    EXPECT_EQ(error.estadoHttp, 500);
    EXPECT_EQ(error.cuerpo, "Error interno");
}

TEST_F(ClienteHttpTest, PostSendsTheBytesAsGivenWithTheirLength) {
    servidor.responder("/portal", {200, "<R/>", "text/xml", 0});
    // The middle dot becomes one Latin-1 byte, so the body is 7 + 1 + 1 = 9 bytes, the number
    // checked below.
    const QByteArray cuerpo = QStringLiteral("a=1&b=x\u00B7y").toLatin1();
    const RespuestaHttp r = cliente->post(url("/portal"), cuerpo,
                                          {{"Content-type", "application/x-www-form-urlencoded"},
                                           {"Content-length", QByteArray::number(cuerpo.size())},
                                           {"Connection", "close"}});
    ASSERT_TRUE(r.correcta);
    const auto p = servidor.peticiones().at(0);
    EXPECT_EQ(p.metodo, "POST");
    // The body arrives byte for byte as given, with no re-encoding.
    EXPECT_EQ(p.cuerpo, cuerpo);
    EXPECT_EQ(p.cabecera("Content-Length"), "9");
    EXPECT_EQ(p.cabecera("Content-Type"), "application/x-www-form-urlencoded");
}

TEST_F(ClienteHttpTest, TextFollowsTheCharsetTheServerNames) {
    servidor.responder("/l1", {200,
                               "Espa\xF1"
                               "a",
                               "text/plain; charset=ISO-8859-1", 0});
    servidor.responder("/u8", {200,
                               "Espa\xC3\xB1"
                               "a",
                               "text/plain", 0});
    servidor.responder("/sin", {200,
                                "Espa\xF1"
                                "a",
                                "text/plain", 0});
    // "/u8" is valid UTF-8 and "/sin" is not, both without a charset; all three must decode to the
    // same text.
    for (const char* ruta : {"/l1", "/u8", "/sin"})
        EXPECT_EQ(cliente->get(url(ruta)).texto(), QStringLiteral("España")) << ruta;
}

TEST_F(ClienteHttpTest, FailuresComeBackAsANumberAndADescription) {
    servidor.responder("/lento", {200, "<A/>", "text/xml", 3000});
    struct Caso {
        QUrl direccion;
        int numero;
    };
    const Caso casos[] = {
        {QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(ServidorHttpPrueba::PuertoSinServidor())),
         1},  // connection refused
        {url("/lento"), kErrorTiempoAgotado},
        {QUrl(QStringLiteral("http://www.velmora.example/xml/a.xml")), kErrorDireccionEjemplo},
        {QUrl(QStringLiteral("file:///etc/passwd")), kErrorProtocolo},
        {QUrl(QStringLiteral("ftp://127.0.0.1/x")), kErrorProtocolo},
    };
    for (const Caso& c : casos) {
        const RespuestaHttp r = cliente->get(c.direccion);
        EXPECT_FALSE(r.correcta) << c.direccion.toString().toStdString();
        EXPECT_EQ(r.numeroError, c.numero) << c.direccion.toString().toStdString();
        EXPECT_FALSE(r.descripcionError.isEmpty());
    }
}

TEST(ClienteHttp, HttpsHasATlsBackend) {
    // The application object is made before the TLS backend is queried.
    pruebas::AplicacionPrueba();
    EXPECT_TRUE(QSslSocket::supportsSsl());
}

}  // namespace
