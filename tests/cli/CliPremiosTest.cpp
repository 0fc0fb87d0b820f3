// velmora-cli premios: the season file from the prize-file server of the settings, or a
// one-Jornada file.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "cli/OrdenCli.h"
#include "support/AplicacionPrueba.h"
#include "support/ServidorHttpPrueba.h"

namespace velmora::pruebas {
namespace {

using Salida = SalidaOrden;

// Matchday 5 of 2018/2019 with the five prize tiers; amounts are written as in the file, with
// Spanish separators.
const QByteArray kJornada5 =
    "<XML><BASE><Jornadas><Jornada numero='5' Temporada='2018/2019'>"
    "<ColumnaGanadora valor='1M0021100233'/>"
    "<Premios_De6 numeroPremios='0' euros='0'/><Premios_De5 numeroPremios='3' euros='1.234,50'/>"
    "<Premios_De4 numeroPremios='120' euros='45,30'/><Premios_De3 numeroPremios='4567' euros='7'/>"
    "<Premios_De2 numeroPremios='89012' euros='1,5'/>"
    "</Jornada></Jornadas></BASE></XML>";

// Expected standard output: the winning column as the command prints it, then count and amount for
// each tier from 6 down to 2.
const char* kImpreso =
    "ColumnaGanadora: 100021100233\n"
    "De 6: 0 0\n"
    "De 5: 3 1.234,50\n"
    "De 4: 120 45,30\n"
    "De 3: 4567 7\n"
    "De 2: 89012 1,5\n";

class CliPremiosTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // WebProducto is the site named in the hint messages. CarpetaPremios is the server's
        // /premios/ folder, and requests time out after 2 s.
        ini = escribir("ajustes.ini",
                       "[General]\nWebProducto=http://www.quinigol.example\n"
                       "CarpetaPremios=" +
                           servidor.direccion().toUtf8() + "/premios/\nLimiteHttpSegundos=2\n");
    }
    QString escribir(const char* nombre, const QByteArray& contenido) {
        return EscribirFicheroPrueba(carpeta.path(), nombre, contenido);
    }
    Salida ejecutar(const QStringList& argumentos) {
        // --ajustes goes before the subcommand; LANG es_ES.UTF-8 is set for every run.
        return EjecutarCli(
            QStringList{QStringLiteral("--ajustes"), ini, QStringLiteral("premios")} + argumentos,
            carpeta.path(), QStringLiteral("es_ES.UTF-8"));
    }

    // Declared first, so it is built before, and destroyed after, the folder and the server.
    ConAplicacion aplicacion_;
    QTemporaryDir carpeta;
    ServidorHttpPrueba servidor;
    QString ini;
};

TEST_F(CliPremiosTest, ReadsTheSeasonFileOfTheServer) {
    // The season file's name uses the season with a hyphen: 2018/2019 becomes 2018-2019.
    servidor.responder("/premios/2018-2019_QUINIGOL_premiostotales.xml",
                       {200, kJornada5, "text/xml", 0});
    const Salida r = ejecutar({QStringLiteral("5"), QStringLiteral("2018/2019")});
    EXPECT_EQ(r.estado, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QString::fromUtf8(kImpreso));
    // The data goes to standard output and the confirmation to standard error.
    EXPECT_EQ(r.err, "SE HAN CARGADO LOS PREMIOS DE LA JORNADA: 5, TEMPORADA: 2018/2019\n");

    // Matchday 6 is not in the season file: exit 1, with the site from WebProducto in the hint.
    const Salida sinDatos = ejecutar({QStringLiteral("6"), QStringLiteral("2018/2019")});
    EXPECT_EQ(sinDatos.estado, 1);
    EXPECT_TRUE(sinDatos.out.isEmpty());
    EXPECT_EQ(sinDatos.err,
              "NO HAY DATOS PARA LA JORNADA: 6, TEMPORADA: 2018/2019\nPUEDE QUE EL FICHERO NO "
              "ESTE ACTUALIZADO, CONSULTE EN www.quinigol.example\n");

    // Nothing for 2017/2018 on the server: its 404 page is no prize file.
    const Salida falta = ejecutar({QStringLiteral("5"), QStringLiteral("2017/2018")});
    // The path is not registered, so the server's answer is not a prize file and the command exits
    // 1.
    EXPECT_EQ(falta.estado, 1);
    EXPECT_TRUE(falta.err.startsWith(QStringLiteral("ERROR AL ABRIR EL FICHERO DE PREMIOS (")));
    EXPECT_TRUE(falta.err.endsWith(QStringLiteral(
        "PUEDE QUE EL FICHERO NO ESTE DISPONIBLE, CONSULTE EN www.quinigol.example\n")));
    // The last request shows the file name built for 2017/2018.
    EXPECT_EQ(servidor.peticiones().back().ruta, "/premios/2017-2018_QUINIGOL_premiostotales.xml");
}

TEST_F(CliPremiosTest, ReadsAOneJornadaFile) {
    const QString fichero = escribir("j05.xml", kJornada5);
    const Salida r = ejecutar(
        {QStringLiteral("5"), QStringLiteral("2018/2019"), QStringLiteral("--fichero"), fichero});
    EXPECT_EQ(r.estado, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QString::fromUtf8(kImpreso));
    // With --fichero the local file is read and no HTTP request is made.
    EXPECT_TRUE(servidor.peticiones().empty());

    // A truncated XML document gives the XML error and exit 1.
    const Salida roto = ejecutar({QStringLiteral("5"), QStringLiteral("2018/2019"),
                                  QStringLiteral("--fichero"), escribir("roto.xml", "<XML>")});
    EXPECT_EQ(roto.estado, 1);
    EXPECT_TRUE(roto.err.startsWith(QStringLiteral("ERROR AL ABRIR EL FICHERO EN XML (")));

    // A zero-padded matchday, a season with a hyphen, and a missing season are usage errors.
    for (const QStringList& malos : {QStringList{QStringLiteral("05"), QStringLiteral("2018/2019")},
                                     QStringList{QStringLiteral("5"), QStringLiteral("2018-2019")},
                                     QStringList{QStringLiteral("5")}}) {
        EXPECT_EQ(ejecutar(malos).estado, 2) << malos.join(' ').toStdString();
    }
}

}  // namespace
}  // namespace velmora::pruebas
