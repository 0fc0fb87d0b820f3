// velmora-cli sellar against a local server that plays the portal directory and the portal.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "cli/OrdenCli.h"
#include "files/FicheroApuestas.h"
#include "support/AplicacionPrueba.h"
#include "support/ServidorHttpPrueba.h"

namespace velmora {
namespace {

using pruebas::ServidorHttpPrueba;

using Salida = pruebas::SalidaOrden;

// Fixture for `sellar`: each test gets a temporary folder, a settings file whose WebProducto is
// the local server, and two canned pages on that server, one for the receptor directory and one
// for the portal. `ServidorHttpPrueba` keeps every request it receives for the whole test, so
// counts read later add up across several runs.
class CliSelladoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // CodigoReceptor 123456 matches the `numero` of the only RECEPTOR the directory page
        // lists, so a run that keeps the settings' code finds its portal. Pointing WebProducto at
        // the server sends the directory lookup there.
        ini = carpeta.filePath(QStringLiteral("ajustes.ini"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[General]\nCodigoReceptor=123456\nLimiteHttpSegundos=5\nWebProducto=" +
                servidor.direccion().toLatin1() + "\n");
        f.close();
        // The directory entry points its portal URL back at this same server and enables quinigol.
        // A run under any other code finds no entry and stops at "Portal no activado".
        servidor.responder(
            "/xml/registroszubran.xml",
            {200,
             "<R><L><RECEPTOR numero='123456' fecha='' url='" + servidor.direccion().toLatin1() +
                 "/portal' juegosactivados='quinigol'/></L></R>",
             "text/xml", 0});
        // The portal answers OK with the file name 'a b'. The printed URL carries that name
        // percent-encoded, as nombre=a%20b.
        servidor.responder("/portal", {200,
                                       "<R><D><ESTADO codigo='OK' descripcion=''/>"
                                       "<FICHERO nombre='a b'/></D></R>",
                                       "text/xml", 0});
    }

    // A bet file of `filas` bets, all 1-0 in every match.
    QString apuestas(std::size_t filas) {
        // Each row holds kPartidos cells, so `filas` rows need `filas * kPartidos` cells, all set
        // to 1-0 by the next line.
        AlmacenApuestas a(filas);
        std::fill_n(a.datos(), filas * kPartidos, ResultadoDeSignos(1, 0));
        const QString ruta = carpeta.filePath(QStringLiteral("reducidas.txt"));
        EXPECT_EQ(GuardarApuestasAscii(a, ruta), QString());
        return ruta;
    }

    // Prepends the command and `--ajustes ini`, so each test passes only the bet file and its own
    // options. The run takes the temporary folder as its working folder and the C.UTF-8 locale.
    Salida sellar(const QStringList& argumentos) {
        return pruebas::EjecutarCli(
            QStringList{QStringLiteral("sellar"), QStringLiteral("--ajustes"), ini} + argumentos,
            carpeta.path(), QStringLiteral("C.UTF-8"));
    }

    // Members are built in declaration order and destroyed in reverse. This one is therefore built
    // before the folder and the server, and outlives both.
    pruebas::ConAplicacion aplicacion_;
    QTemporaryDir carpeta;
    ServidorHttpPrueba servidor;
    QString ini;
};

TEST_F(CliSelladoTest, PrintsTheStatusLinesAndThePortalPage) {
    const Salida s = sellar({apuestas(2)});
    EXPECT_EQ(s.estado, 0) << s.err.toStdString();
    EXPECT_EQ(s.out,
              QStringLiteral("Conectando ...\nObteniendo datos ...\nDatos validados\n"
                             "Generando ...\nEnviando Combinación ...\nAbriendo portal ...\n"
                             "Envío finalizado correctamente\nURL: ") +
                  servidor.direccion() +
                  QStringLiteral("/portal?juego=quinigol&origen=softpentaro&nombre=a%20b\n"));
    EXPECT_TRUE(s.err.startsWith(QStringLiteral("Envío finalizado correctamente.")));
    const auto peticiones = servidor.peticiones();
    // Two requests: the directory lookup first, then the submission, whose body carries the bets.
    ASSERT_EQ(peticiones.size(), 2u);
    EXPECT_TRUE(peticiones[1].cuerpo.contains("&check2=2&version=1.5&apuestas="));
}

// --codigo-receptor overrides the settings' code. 654321 is not in the directory, so the run ends
// with exit 1 after a single lookup.
TEST_F(CliSelladoTest, AFailedSubmissionEndsWithItsStatusAndOne) {
    const Salida s =
        sellar({apuestas(1), QStringLiteral("--codigo-receptor"), QStringLiteral("654321")});
    EXPECT_EQ(s.estado, 1);
    EXPECT_EQ(s.out, QStringLiteral("Conectando ...\nObteniendo datos ...\n"
                                    "Fin conexión ... Portal no activado\n"));

    // 12345 has five digits, so it is refused before any connection. stdout stays empty, and the
    // server's count stays at the one request of the previous run.
    const Salida codigo =
        sellar({apuestas(1), QStringLiteral("--codigo-receptor"), QStringLiteral("12345")});
    EXPECT_EQ(codigo.estado, 1);
    EXPECT_TRUE(codigo.out.isEmpty());
    EXPECT_TRUE(codigo.err.contains(QStringLiteral("seis cifras"))) << codigo.err.toStdString();
    EXPECT_EQ(servidor.peticiones().size(), 1u);
}

// 5,001 bets is one above the 5,000 limit. Without --si the run asks, ends with 1 and sends
// nothing. With --si the same file goes through to the portal.
TEST_F(CliSelladoTest, MoreThan5000BetsNeedSi) {
    const QString fichero = apuestas(5001);
    const Salida no = sellar({fichero});
    EXPECT_EQ(no.estado, 1);
    EXPECT_TRUE(no.out.isEmpty());
    EXPECT_TRUE(
        no.err.startsWith(QStringLiteral("Se van a enviar a sellar al portal más de 5.000 "
                                         "apuestas, ¿ desea continuar de todas formas ?")));
    EXPECT_TRUE(servidor.peticiones().empty());

    const Salida si = sellar({fichero, QStringLiteral("--si")});
    EXPECT_EQ(si.estado, 0) << si.err.toStdString();
    EXPECT_TRUE(si.out.endsWith(QStringLiteral("nombre=a%20b\n")));
}

}  // namespace
}  // namespace velmora
