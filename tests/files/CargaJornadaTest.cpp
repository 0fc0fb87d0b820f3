// Matchday loading: team files, and the matchday service answered by a local HTTP server.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "files/CargaJornada.h"
#include "platform/Ajustes.h"
#include "platform/ClienteHttpQt.h"
#include "support/AplicacionPrueba.h"
#include "support/ServidorHttpPrueba.h"

namespace velmora {
namespace {

using pruebas::RespuestaPrueba;
using pruebas::ServidorHttpPrueba;

// The path and query the test server answers. It is what a request for matchday 12 of season
// "2011/2012" must ask for, the season's slash becoming a dash.
const char* const kRuta = "/xml/quinigol.asp?jornada=12&temporada=2011-2012";

// Gives every slot a distinct placeholder ("Previo 1", "Previo 2", …; slot 11 holds "Previo 12"),
// so a test can tell which names a load replaced and which it kept.
NombresJornada Previos() {
    NombresJornada n;
    for (int t = 0; t < kEquipos; ++t) n[t] = QStringLiteral("Previo %1").arg(t + 1);
    return n;
}

// Each test gets its own temporary folder, settings file, test server and HTTP client, so no case
// sees another test's requests or files.
class CargaJornadaTest : public ::testing::Test {
  protected:
    // The settings file lives in the test's temporary folder. The HTTP limit is set to 1 s before
    // the client is built from these settings, which is why the "slow" case below fails with "no
    // respondió en 1 s".
    void SetUp() override {
        ajustes = std::make_unique<Ajustes>(carpeta.filePath(QStringLiteral("ajustes.ini")));
        ajustes->fijar("LimiteHttpSegundos", QStringLiteral("1"));
        http = std::make_unique<ClienteHttpQt>(*ajustes);
    }
    // Always asks for matchday 12 of "2011/2012" into the fixture's nombres. It returns the error
    // message, which is empty when the load succeeds.
    QString descargar(const QString& servicio) {
        return DescargarJornada(*http, servicio, 12, QStringLiteral("2011/2012"), nombres);
    }
    // Registers the answer for kRuta and then downloads from the server's own address, so every
    // case goes through a real HTTP request.
    QString responder(const RespuestaPrueba& respuesta) {
        servidor.responder(kRuta, respuesta);
        return descargar(servidor.direccion());
    }
    // Rewrites partidos.txt on each call, since WriteOnly truncates it. The QFile closes when the
    // function returns, so the caller reads a complete file.
    QString fichero(const QByteArray& contenido) {
        const QString ruta = carpeta.filePath(QStringLiteral("partidos.txt"));
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        return ruta;
    }

    // The application comes first: the server's thread runs an event loop.
    pruebas::ConAplicacion aplicacion_;
    QTemporaryDir carpeta;
    ServidorHttpPrueba servidor;
    std::unique_ptr<Ajustes> ajustes;
    std::unique_ptr<ClienteHttpQt> http;
    // Starts as Previos() in every test. The loops reset it before each case because a case may
    // change some of the names.
    NombresJornada nombres = Previos();
};

TEST_F(CargaJornadaTest, AsksTheServiceAndReplacesOnlyTheMatchesItNames) {
    // Matches 1 and 2 only, one tag in lower case, as the service may write it; names are not
    // cut to 12 but keep the rule of every team name (21 characters, no control character).
    const QByteArray cuerpo =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
        "<QUINIGOL><JORNADA numero=\"12\"/>"
        "<PARTIDO num=\"1\" equipo1=\"Real Sociedad de F\xfatbol\" equipo2=\"M\xe1laga\"/>"
        "<partido num=\"2\" equipo1=\"Athletic&#9;Club\" equipo2=\"Atl\xe9tico de Madrid B SAD\"/>"
        "</QUINIGOL>";
    // The fourth field of the answer, 0 here, is the one the "slow" case raises to 2500 so that it
    // outlasts the 1 s limit.
    EXPECT_EQ(responder({200, cuerpo, "text/xml", 0}), QString());

    const auto peticiones = servidor.peticiones();
    ASSERT_EQ(peticiones.size(), 1u);
    EXPECT_EQ(peticiones[0].metodo, "GET");
    EXPECT_EQ(peticiones[0].ruta, kRuta);
    EXPECT_EQ(peticiones[0].cabecera("Pragma"), "");

    // Match 1 fills slots 0 and 1 and match 2 fills slots 2 and 3. The Latin-1 bytes decode as
    // accented letters. "Real Sociedad de Fútbol" is cut to 21 characters, giving "Real Sociedad
    // de Fútb". The tab reference is dropped, giving "AthleticClub". The cut of the last name
    // keeps its trailing space. Slots 4 to 11 keep their placeholders.
    NombresJornada esperados = Previos();
    esperados[0] = QStringLiteral("Real Sociedad de Fútb");
    esperados[1] = QStringLiteral("Málaga");
    esperados[2] = QStringLiteral("AthleticClub");
    esperados[3] = QStringLiteral("Atlético de Madrid B ");
    EXPECT_EQ(nombres, esperados);
}

TEST_F(CargaJornadaTest, ServiceFailuresAreToldAndKeepWhatWasSetBefore) {
    const QString noDisponible = QStringLiteral(")\r\nPUEDE QUE EL FICHERO NO ESTE DISPONIBLE");
    const struct {
        const char* caso;
        RespuestaPrueba respuesta;
        QString mensaje;
        int cambiados;  // leading names the answer set before it failed
    } casos[] = {
        {"no XML",
         {200, "Jornada no disponible", "text/plain", 0},
         QStringLiteral("ERROR AL ABRIR EL FICHERO DE JORNADA (3") + noDisponible,
         0},
        {"empty",
         {200, "", "text/xml", 0},
         QStringLiteral("ERROR AL ABRIR EL FICHERO DE JORNADA (4") + noDisponible,
         0},
        {"server error page",
         {500, "<html><body><h1>Error</h1><p>Servidor ca&iacute;do<br></body></html>", "text/html",
          0},
         QStringLiteral("ERROR AL ABRIR EL FICHERO DE JORNADA (3") + noDisponible,
         0},
        {"num 7 after match 1",
         {200,
          "<R><PARTIDO num='1' equipo1='A' equipo2='B'/><PARTIDO num='7' equipo1='C' "
          "equipo2='D'/><PARTIDO num='2' equipo1='E' equipo2='F'/></R>",
          "text/xml", 0},
         QStringLiteral("ERROR AL ABRIR EL FICHERO DE JORNADA (un PARTIDO tiene num=\"7\"; los "
                        "partidos van del 1 al 6)"),
         2},
        {"num x",
         {200, "<R><PARTIDO num='x' equipo1='C' equipo2='D'/></R>", "text/xml", 0},
         QStringLiteral("ERROR AL ABRIR EL FICHERO DE JORNADA (un PARTIDO tiene num=\"x\"; los "
                        "partidos van del 1 al 6)"),
         0},
        {"slow",
         {200, "<R><PARTIDO num='1' equipo1='A' equipo2='B'/></R>", "text/xml", 2500},
         QStringLiteral("ERROR AL ABRIR EL FICHERO DE JORNADA (127.0.0.1 no respondió en 1 s)"),
         0},
    };
    // Each case starts again from the placeholders, so a name changed by one case cannot hide a
    // failure in the next.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        nombres = Previos();
        const QString mensaje = responder(c.respuesta);
        EXPECT_EQ(mensaje.toStdString(), c.mensaje.toStdString());
        NombresJornada esperados = Previos();
        // Only the "num 7" case changes names. Match 1 (A, B) is applied before the bad number
        // stops the reading, and match 2 (E, F), which comes after it, is never reached.
        if (c.cambiados > 0) {
            esperados[0] = QStringLiteral("A");
            esperados[1] = QStringLiteral("B");
        }
        EXPECT_EQ(nombres, esperados);
    }

    nombres = Previos();
    // The port has no server, so the connection fails. The system words the cause, so only the
    // message's frame and length are checked, and no name may change.
    const QString sinServidor = descargar(
        QStringLiteral("http://127.0.0.1:%1").arg(ServidorHttpPrueba::PuertoSinServidor()));
    EXPECT_TRUE(sinServidor.startsWith(QStringLiteral("ERROR AL ABRIR EL FICHERO DE JORNADA (")));
    EXPECT_TRUE(sinServidor.endsWith(QLatin1Char(')')));
    EXPECT_GT(sinServidor.size(), 40);  // it says why
    EXPECT_EQ(nombres, Previos());
}

TEST_F(CargaJornadaTest, AnAnswerWithoutPartidoChangesNothingAndSaysNothing) {
    // PARTIDO elements count only as children of the root.
    EXPECT_EQ(responder({200,
                         "<R><JORNADA><PARTIDO num='1' equipo1='A' equipo2='B'/></JORNADA>"
                         "</R>",
                         "text/xml", 0}),
              QString());
    // The PARTIDO nested inside JORNADA is not a child of the root, so all twelve placeholders
    // stay.
    EXPECT_EQ(nombres, Previos());
}

// Whether the base ends in a slash or not, one slash joins it to the path. The scheme and port are
// kept, and the season's slash becomes a dash.
TEST(DireccionJornada, BaseAddressPathAndQuery) {
    EXPECT_EQ(
        DireccionJornada(QStringLiteral("http://jornadas.test"), 12, QStringLiteral("2011/2012"))
            .toString(),
        "http://jornadas.test/xml/quinigol.asp?jornada=12&temporada=2011-2012");
    EXPECT_EQ(DireccionJornada(QStringLiteral("https://jornadas.test:8080/"), 1,
                               QStringLiteral("1990/1991"))
                  .toString(),
              "https://jornadas.test:8080/xml/quinigol.asp?jornada=1&temporada=1990-1991");
}

// Lines end at CR LF, a lone LF or a lone CR. "   Deportivo Alaves SAD " is trimmed and then cut
// to 12 characters, giving "Deportivo Al". The empty line after Elche gives an empty name in slot
// 8. "Sobrante", a thirteenth line, is ignored.
TEST_F(CargaJornadaTest, TeamFileGivesTwelveTrimmedNamesCutTo12) {
    const QByteArray doce =
        "Valencia\r\nLevante\r\n   Deportivo Alaves SAD \r\nOsasuna\nGetafe\rLeganes\r\n"
        "Villarreal\r\nElche\r\n\r\nEibar\r\nGirona\r\nCadiz";
    ASSERT_TRUE(LeerFicheroPartidos(fichero(doce + "\r\nSobrante\r\n"), nombres));
    const NombresJornada esperados = {
        QStringLiteral("Valencia"),   QStringLiteral("Levante"), QStringLiteral("Deportivo Al"),
        QStringLiteral("Osasuna"),    QStringLiteral("Getafe"),  QStringLiteral("Leganes"),
        QStringLiteral("Villarreal"), QStringLiteral("Elche"),   QString(),
        QStringLiteral("Eibar"),      QStringLiteral("Girona"),  QStringLiteral("Cadiz")};
    EXPECT_EQ(nombres, esperados);

    // 8-bit files of older programs read as Latin-1.
    nombres = Previos();
    // "Málaga" followed by eleven "x" lines makes exactly twelve lines. Its byte 0xE1 must come
    // back as "á".
    ASSERT_TRUE(
        LeerFicheroPartidos(fichero("M\xe1laga\n" + QByteArray("x\n").repeated(11)), nombres));
    EXPECT_EQ(nombres[0], QStringLiteral("Málaga"));
}

// The first file has three lines. The second has eleven line ends, the empty lines counting, one
// short of twelve. Both fail, but the names already read stay and slot 11 keeps "Previo 12". A
// missing file fails with nothing changed.
TEST_F(CargaJornadaTest, TeamFileShorterThanTwelveLinesFailsKeepingWhatItRead) {
    for (const QByteArray& corto :
         {QByteArray("Uno\r\nDos\r\nTres\r\n"), QByteArray("Uno\nDos\nTres\n\n\n\n\n\n\n\n\n")}) {
        nombres = Previos();
        EXPECT_FALSE(LeerFicheroPartidos(fichero(corto), nombres));
        EXPECT_EQ(nombres[0], "Uno");
        EXPECT_EQ(nombres[2], "Tres");
        EXPECT_EQ(nombres[11], "Previo 12");
    }
    nombres = Previos();
    EXPECT_FALSE(LeerFicheroPartidos(carpeta.filePath(QStringLiteral("no-existe.txt")), nombres));
    EXPECT_EQ(nombres, Previos());
}

}  // namespace
}  // namespace velmora
