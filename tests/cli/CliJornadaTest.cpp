// velmora-cli jornada against a local matchday service.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "cli/OrdenCli.h"
#include "support/AplicacionPrueba.h"
#include "support/ServidorHttpPrueba.h"

namespace velmora {
namespace {

using pruebas::ServidorHttpPrueba;

using Salida = pruebas::SalidaOrden;

// Runs velmora-cli jornada against a local test server whose address is written into a settings
// file.
class CliJornadaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The settings point ServicioJornadas at the test server with a 5 s HTTP limit; only runs
        // given --ajustes use them.
        ini = pruebas::EscribirFicheroPrueba(
            carpeta.path(), "ajustes.ini",
            "[General]\nServicioJornadas=" + servidor.direccion().toUtf8() +
                "\nLimiteHttpSegundos=5\n");
    }

    Salida ejecutar(const QStringList& argumentos) {
        return pruebas::EjecutarCli(QStringList{QStringLiteral("jornada")} + argumentos,
                                    carpeta.path());
    }

    // Declared first, so it is built before, and destroyed after, the folder and the server.
    pruebas::ConAplicacion aplicacion_;
    QTemporaryDir carpeta;
    ServidorHttpPrueba servidor;
    QString ini;
};

TEST_F(CliJornadaTest, PrintsTheTwelveTeamsInTeamOrder) {
    // Only this path is answered; the season given as 2011/2012 is requested as
    // temporada=2011-2012.
    servidor.responder("/xml/quinigol.asp?jornada=7&temporada=2011-2012",
                       {200,
                        "<?xml version='1.0' encoding='UTF-8'?><Q>"
                        "<PARTIDO num='2' equipo1='Sevilla' equipo2='Real Betis Balompi\xc3\xa9'/>"
                        "<PARTIDO num='1' equipo1='Osasuna' equipo2='Granada'/></Q>",
                        "text/xml", 0});
    const Salida s = ejecutar(
        {QStringLiteral("7"), QStringLiteral("2011/2012"), QStringLiteral("--ajustes"), ini});
    EXPECT_EQ(s.estado, 0) << s.err.toStdString();
    EXPECT_EQ(s.err, "");
    // Matches are printed by num, so match 1 comes first although the XML lists match 2 first. Two
    // teams per match make twelve lines: four names and eight empty lines.
    EXPECT_EQ(s.out.toStdString(),
              "Osasuna\nGranada\nSevilla\nReal Betis Balompié\n\n\n\n\n\n\n\n\n");
    // One run, one request.
    ASSERT_EQ(servidor.peticiones().size(), 1u);
}

TEST_F(CliJornadaTest, FailuresAndBadUsage) {
    // The server answers 500; the command exits 1 with its fixed message on standard error.
    servidor.responder("/xml/quinigol.asp?jornada=1&temporada=2050-2051",
                       {500, "<html><body>Error<br></body></html>", "text/html", 0});
    const Salida roto = ejecutar(
        {QStringLiteral("1"), QStringLiteral("2050/2051"), QStringLiteral("--ajustes"), ini});
    EXPECT_EQ(roto.estado, 1);
    EXPECT_EQ(roto.out, "");
    EXPECT_EQ(
        roto.err.toStdString(),
        "ERROR AL ABRIR EL FICHERO DE JORNADA (3)\nPUEDE QUE EL FICHERO NO ESTE DISPONIBLE\n");

    // The installation's placeholder address says where to set the real one.
    const Salida sinAjustes = ejecutar({QStringLiteral("1"), QStringLiteral("2011/2012")});
    // Without --ajustes the installation's address is used, so this run never reaches the test
    // server.
    EXPECT_EQ(sinAjustes.estado, 1);
    EXPECT_TRUE(sinAjustes.err.contains(QStringLiteral("Configuración")))
        << sinAjustes.err.toStdString();

    // Matchday 0, 100 or not a number, a season with a hyphen, 1989/1990, and a missing season are
    // all usage errors.
    const QList<QStringList> malos = {
        {QStringLiteral("0"), QStringLiteral("2011/2012")},
        {QStringLiteral("100"), QStringLiteral("2011/2012")},
        {QStringLiteral("x"), QStringLiteral("2011/2012")},
        {QStringLiteral("12"), QStringLiteral("2011-2012")},
        {QStringLiteral("12"), QStringLiteral("1989/1990")},
        {QStringLiteral("12")},
    };
    for (const QStringList& argumentos : malos) {
        const Salida s = ejecutar(argumentos + QStringList{QStringLiteral("--ajustes"), ini});
        EXPECT_EQ(s.estado, 2) << argumentos.join(' ').toStdString();
        EXPECT_FALSE(s.err.isEmpty());
        EXPECT_EQ(s.out, "");
    }
    // Still one request, the one from the 500 case, so neither the run without settings nor any
    // bad usage reached the server.
    EXPECT_EQ(servidor.peticiones().size(), 1u);
}

}  // namespace
}  // namespace velmora
