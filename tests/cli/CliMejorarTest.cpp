#include <gtest/gtest.h>
#include <signal.h>

#include <QProcess>
#include <QTemporaryDir>

#include "cli/OrdenCli.h"
#include "files/FicheroApuestas.h"

namespace velmora {
namespace {

using pruebas::EjecutarCli;
using pruebas::EscribirFicheroPrueba;
using pruebas::SalidaOrden;

// 3 Resultados in each of the six matches (729 bets), "Al 5" by default, one cycle: the
// reducers leave 90 bets, where 73 is the best covering known.
QByteArray Base729(const char* tipo = "1") {
    QByteArray texto = "<XML><BASE><TipoBASE valor='1'>";
    for (int m = 1; m <= 6; ++m) {
        texto += "<partido numero='" + QByteArray::number(m) + "' resultados='0-0,1-1,2-2'/>";
    }
    return texto + "</TipoBASE><Reduccion><Tipo valor='" + tipo +
           "'/><ActivarCiclos valor='0'/></Reduccion></BASE></XML>";
}

// The number after `etiqueta` in a command's output.
int Numero(const QString& texto, const QString& etiqueta) {
    return texto.section(etiqueta, 1).section(QLatin1Char('\n'), 0, 0).toInt();
}

// Whether every one of the 729 bets lies within one Resultado of some bet of the file.
bool Cubre729(const QString& fichero) {
    AlmacenApuestas apuestas;
    if (!LeerApuestasAscii(fichero, apuestas).isEmpty()) return false;
    for (int i = 0; i < 729; ++i) {
        std::uint8_t objetivo[6];
        for (int m = 5, x = i; m >= 0; --m, x /= 3)
            objetivo[m] = static_cast<std::uint8_t>(1 + 5 * (x % 3));
        bool cubierto = false;
        for (std::size_t f = 0; f < apuestas.filas() && !cubierto; ++f) {
            int d = 0;
            for (int m = 0; m < 6; ++m) d += apuestas.fila(f)[m] != objetivo[m];
            cubierto = d <= 1;
        }
        if (!cubierto) return false;
    }
    return true;
}

class CliMejorarTest : public ::testing::Test {
  protected:
    void SetUp() override {
        base = EscribirFicheroPrueba(carpeta.path(), "base729.xml", Base729());
        voraz = carpeta.filePath(QStringLiteral("voraz.txt"));
        const SalidaOrden r =
            ejecutar({QStringLiteral("calcular"), base, QStringLiteral("--salida"), voraz});
        ASSERT_EQ(r.estado, 0) << r.err.toStdString();
        ASSERT_EQ(Numero(r.out, QStringLiteral("Ap. Reducidas: ")), 90);
    }
    SalidaOrden ejecutar(const QStringList& argumentos) {
        return EjecutarCli(argumentos, carpeta.path());
    }

    QTemporaryDir carpeta;
    QString base;
    QString voraz;
};

// From the 90 bets of one greedy cycle to the 73 of the best covering known (seed 1 gets there
// in a fifth of a second of processor time; the rest of the time goes on 72).
TEST_F(CliMejorarTest, ReachesTheBestKnownCoveringOf729Bets) {
    const QString salida = carpeta.filePath(QStringLiteral("mejor.txt"));
    const SalidaOrden r = ejecutar(
        {QStringLiteral("mejorar"), base, voraz, QStringLiteral("--segundos"), QStringLiteral("10"),
         QStringLiteral("--semilla"), QStringLiteral("1"), QStringLiteral("--salida"), salida});
    ASSERT_EQ(r.estado, 0) << r.err.toStdString();
    EXPECT_EQ(Numero(r.out, QStringLiteral("Ap. Reducidas iniciales: ")), 90);
    const int reducidas = Numero(r.out, QStringLiteral("Ap. Reducidas: "));
    EXPECT_LE(reducidas, 73);
    AlmacenApuestas escritas;
    ASSERT_TRUE(LeerApuestasAscii(salida, escritas).isEmpty());
    EXPECT_EQ(static_cast<int>(escritas.filas()), reducidas);
    EXPECT_TRUE(Cubre729(salida));
}

// "calcular --mejorar S" improves its own reduction; the counters are those of the result.
TEST_F(CliMejorarTest, CalcularImprovesItsReduction) {
    const QString salida = carpeta.filePath(QStringLiteral("calculada.txt"));
    const SalidaOrden r = ejecutar({QStringLiteral("calcular"), base, QStringLiteral("--mejorar"),
                                    QStringLiteral("3"), QStringLiteral("--salida"), salida});
    ASSERT_EQ(r.estado, 0) << r.err.toStdString();
    const int reducidas = Numero(r.out, QStringLiteral("Ap. Reducidas: "));
    EXPECT_LT(reducidas, 90);
    AlmacenApuestas escritas;
    ASSERT_TRUE(LeerApuestasAscii(salida, escritas).isEmpty());
    EXPECT_EQ(static_cast<int>(escritas.filas()), reducidas);
    EXPECT_TRUE(Cubre729(salida));
}

// A REDUCIDAS that leaves a bet uncovered is refused before any search, and nothing is written.
TEST_F(CliMejorarTest, RefusesBetsThatDoNotCover) {
    QFile f(voraz);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray texto = f.readAll();
    texto.chop(1);
    texto.truncate(texto.lastIndexOf('\n') + 1);  // the last bet taken out
    const QString corta = EscribirFicheroPrueba(carpeta.path(), "corta.txt", texto);
    const QString salida = carpeta.filePath(QStringLiteral("nada.txt"));
    const SalidaOrden r =
        ejecutar({QStringLiteral("mejorar"), base, corta, QStringLiteral("--segundos"),
                  QStringLiteral("1"), QStringLiteral("--salida"), salida});
    EXPECT_EQ(r.estado, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("no garantizan el \"Al 5\""))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("sin cubrir")));
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_FALSE(QFile::exists(salida));

    // Usage errors (2) and a set-up with nothing to improve (1).
    const QString directo = EscribirFicheroPrueba(carpeta.path(), "directo.xml", Base729("0"));
    const struct {
        QStringList argumentos;
        int estado;
    } casos[] = {
        {{QStringLiteral("mejorar"), base}, 2},
        {{QStringLiteral("mejorar"), base, voraz, QStringLiteral("--segundos"),
          QStringLiteral("0")},
         2},
        {{QStringLiteral("mejorar"), base, voraz, QStringLiteral("--semilla"), QStringLiteral("x")},
         2},
        {{QStringLiteral("mejorar"), base, voraz, QStringLiteral("--salida"), base}, 2},
        {{QStringLiteral("calcular"), base, QStringLiteral("--mejorar"), QStringLiteral("-1")}, 2},
        {{QStringLiteral("mejorar"), directo, voraz, QStringLiteral("--segundos"),
          QStringLiteral("1")},
         1},
        {{QStringLiteral("mejorar"), base, carpeta.filePath(QStringLiteral("no-existe.txt"))}, 1},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(ejecutar(caso.argumentos).estado, caso.estado)
            << caso.argumentos.join(' ').toStdString();
    }
}

// Ctrl+C ends a run without a time limit; the best covering found so far is written.
TEST_F(CliMejorarTest, InterruptKeepsTheBestFound) {
    const QString salida = carpeta.filePath(QStringLiteral("interrumpida.txt"));
    QProcess proceso;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("HOME"), carpeta.path());
    entorno.insert(QStringLiteral("XDG_CONFIG_HOME"), carpeta.path());
    proceso.setProcessEnvironment(entorno);
    proceso.start(QStringLiteral(VELMORA_CLI),
                  {QStringLiteral("mejorar"), base, voraz, QStringLiteral("--salida"), salida});
    proceso.setReadChannel(QProcess::StandardError);
    QByteArray progreso;
    while (!progreso.contains("Mejor: 8") && proceso.waitForReadyRead(20000)) {
        progreso += proceso.readAllStandardError();
    }
    ASSERT_TRUE(progreso.contains("Mejor: 8"));
    ::kill(static_cast<pid_t>(proceso.processId()), SIGINT);
    ASSERT_TRUE(proceso.waitForFinished(20000));
    EXPECT_EQ(proceso.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(proceso.exitCode(), 0);
    const QString out = QString::fromUtf8(proceso.readAllStandardOutput());
    const int reducidas = Numero(out, QStringLiteral("Ap. Reducidas: "));
    EXPECT_LT(reducidas, 90);
    AlmacenApuestas escritas;
    ASSERT_TRUE(LeerApuestasAscii(salida, escritas).isEmpty());
    EXPECT_EQ(static_cast<int>(escritas.filas()), reducidas);
    EXPECT_TRUE(Cubre729(salida));
}

}  // namespace
}  // namespace velmora
