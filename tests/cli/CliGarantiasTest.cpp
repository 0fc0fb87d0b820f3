/*
 * Runs velmora-cli garantias as a child process with its own LANG and a temporary HOME and
 * configuration folder. Each result is compared with the same texts computed in this process by
 * the engine's ResumenGarantias and InformeGarantias. SetUp writes a Base XML with two Resultados
 * per match and expands the matching 64-bet system, which the tests use as the expected total set.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "engine/Expansion.h"
#include "evaluation/ReferenciaGarantias.h"
#include "evaluation/TextosGarantias.h"
#include "files/FicheroApuestas.h"

namespace velmora {
namespace {

// Exit code, raw standard output, and standard error decoded as UTF-8.
struct Salida {
    int estado;
    QByteArray out;
    QString err;
};

// velmora-cli garantias over a Base of two Resultados (0-0, 0-1) in every match: 64 bets.
class CliGarantiasTest : public ::testing::Test {
  protected:
    void SetUp() override {
        base = escribir("base.xml",
                        "<XML><BASE><TipoBASE valor='1'>"
                        "<partido numero='1' resultados='0-0,0-1'/>"
                        "<partido numero='2' resultados='0-0,0-1'/>"
                        "<partido numero='3' resultados='0-0,0-1'/>"
                        "<partido numero='4' resultados='0-0,0-1'/>"
                        "<partido numero='5' resultados='0-0,0-1'/>"
                        "<partido numero='6' resultados='0-0,0-1'/>"
                        "</TipoBASE><Reduccion></Reduccion></BASE></XML>");
        // Marks the first two Resultados of every match, as the Base does. DesdeMascara then gives
        // 2⁶ = 64 bets, and the store is sized to that total before Expandir fills it.
        MascaraBase mascara{};
        for (auto& partido : mascara) partido[0] = partido[1] = 1;
        const ResultadosUsados usados = ResultadosUsados::DesdeMascara(mascara);
        sistema = AlmacenApuestas(usados.total());
        Expandir(usados, sistema);
    }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. The path is
    // returned even if the write failed.
    QString escribir(const char* nombre, const QByteArray& contenido) {
        const QString ruta = carpeta.filePath(QString::fromLatin1(nombre));
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        return ruta;
    }

    // LC_ALL is removed because it would override LANG and so the decimal separator. HOME and
    // XDG_CONFIG_HOME point into the temporary folder, so the user's settings are neither read nor
    // written.
    Salida ejecutar(QStringList argumentos, const char* lang = "es_ES.UTF-8") {
        argumentos.prepend(QStringLiteral("garantias"));
        QProcess proceso;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("LANG"), QString::fromLatin1(lang));
        entorno.remove(QStringLiteral("LC_ALL"));
        entorno.insert(QStringLiteral("HOME"), carpeta.path());
        entorno.insert(QStringLiteral("XDG_CONFIG_HOME"), carpeta.path());
        proceso.setProcessEnvironment(entorno);
        proceso.start(QStringLiteral(VELMORA_CLI), argumentos);
        // Waits up to 60 s; VELMORA_CLI is the path of the program under test.
        EXPECT_TRUE(proceso.waitForFinished(60000));
        return {proceso.exitCode(), proceso.readAllStandardOutput(),
                QString::fromUtf8(proceso.readAllStandardError())};
    }

    QTemporaryDir carpeta;
    QString base;
    AlmacenApuestas sistema;
};

// Both texts are the engine's, with the decimal separator of LANG.
TEST_F(CliGarantiasTest, PrintsTheSummaryOrTheReportOfTheChosenSet) {
    // Two bets: 00 in every match and 01 in every match, each line ended by CR LF.
    const QByteArray dos = "00,00,00,00,00,00\r\n01,01,01,01,01,01\r\n";
    const QString reducidas = escribir("r.txt", dos);
    AlmacenApuestas r;
    // LeerApuestasAscii returns an empty message on success.
    ASSERT_EQ(LeerApuestasAscii(reducidas, r), QString());
    const TablaGarantias tabla = GarantiasLiterales(sistema, r);

    const Salida resumen = ejecutar({base, reducidas});
    ASSERT_EQ(resumen.estado, 0) << resumen.err.toStdString();
    EXPECT_EQ(resumen.out.toStdString(), ResumenGarantias(tabla, ",") + "\n");
    // Two of the 64 bets hit all six matches: 2/64 = 3.125%, printed with the es_ES comma and
    // zero-padded to three digits.
    EXPECT_TRUE(resumen.out.startsWith("003,125% al 6  1-1 de 6, 0-0 de 5"));

    // With LANG C the report uses a dot as separator.
    const Salida informe = ejecutar({base, reducidas, QStringLiteral("--informe"),
                                     QStringLiteral("--sobre"), QStringLiteral("condicionado")},
                                    "C");
    ASSERT_EQ(informe.estado, 0) << informe.err.toStdString();
    EXPECT_EQ(informe.out.toStdString(), InformeGarantias(tabla, "."));
}

// Reduced bets that are the whole system: the closed form, and no report.
TEST_F(CliGarantiasTest, WholeSystemGivesTheClosedForm) {
    const QString todas = escribir("todas.txt", TextoApuestasAscii(sistema));
    const Salida resumen = ejecutar({base, todas});
    ASSERT_EQ(resumen.estado, 0) << resumen.err.toStdString();
    // 1, 6, 15 and 20 are the numbers of the 64 bets that differ from any given bet in 0, 1, 2 and
    // 3 matches.
    EXPECT_EQ(resumen.out, "Combinación 100% al 6\r\n\r\n1 de 6, 6 de 5, 15 de 4, 20 de 3\n");

    const Salida informe = ejecutar({base, todas, QStringLiteral("--informe")});
    // The report is refused for the whole system: exit 1, the message on standard error, nothing
    // on standard output.
    EXPECT_EQ(informe.estado, 1);
    EXPECT_EQ(informe.out, "");
    EXPECT_EQ(informe.err, "ERROR: NO SE HAN CALCULADO LAS GARANTIAS NI LOS PORCENTAJES\n");
}

// With --importar the imported bets are the set "importado" compares, and the total set is the
// product of the Resultados they use; the Base of the set-up file is not read.
TEST_F(CliGarantiasTest, ImportedBetsAreTheImportedSet) {
    // Four imported bets; 01 appears only in matches 1, 2 and 6.
    const QString importadas = escribir("importadas.txt",
                                        "00,00,00,00,00,00\r\n01,00,00,00,00,00\r\n"
                                        "00,01,00,00,00,00\r\n01,01,00,00,00,01\r\n");
    const QString reducidas = escribir("r.txt", "00,00,00,00,00,00\r\n");
    AlmacenApuestas r, i;
    ASSERT_EQ(LeerApuestasAscii(reducidas, r), QString());
    ASSERT_EQ(LeerApuestasAscii(importadas, i), QString());

    const Salida sobreImportado = ejecutar(
        {base, reducidas, QStringLiteral("--importar"), importadas, QStringLiteral("--sobre"),
         QStringLiteral("importado"), QStringLiteral("--informe")},
        "C");
    ASSERT_EQ(sobreImportado.estado, 0) << sobreImportado.err.toStdString();
    EXPECT_EQ(sobreImportado.out.toStdString(), InformeGarantias(GarantiasLiterales(i, r), "."));

    // 2 x 2 x 1 x 1 x 1 x 2 Resultados in use: the total set has 8 bets.
    MascaraBase mascara{};
    for (auto& partido : mascara) partido[0] = 1;
    // Indices 0, 1 and 5 are matches 1, 2 and 6, the only ones where the imported bets use 01.
    mascara[0][1] = mascara[1][1] = mascara[5][1] = 1;
    const ResultadosUsados usados = ResultadosUsados::DesdeMascara(mascara);
    AlmacenApuestas total(usados.total());
    Expandir(usados, total);
    // Without --sobre the comparison is against the total set, not the imported one.
    const Salida sobreTotal = ejecutar(
        {base, reducidas, QStringLiteral("--importar"), importadas, QStringLiteral("--informe")},
        "C");
    ASSERT_EQ(sobreTotal.estado, 0) << sobreTotal.err.toStdString();
    EXPECT_EQ(sobreTotal.out.toStdString(), InformeGarantias(GarantiasLiterales(total, r), "."));
}

// Usage errors end with 2 and failures while running end with 1. In every case the message starts
// standard error and standard output stays empty.
TEST_F(CliGarantiasTest, Refusals) {
    const QString reducidas = escribir("r.txt", "00,00,00,00,00,00\r\n");
    const QString vacio = escribir("vacio.txt", "");
    struct Caso {
        QStringList argumentos;
        int estado;
        const char* error;
    };
    const QList<Caso> casos = {
        {{base, reducidas, QStringLiteral("--sobre"), QStringLiteral("todo")}, 2, "--sobre"},
        {{base}, 2, "Número de argumentos incorrecto."},
        {{base, reducidas, QStringLiteral("--sobre"), QStringLiteral("importado")},
         1,
         "ERROR: No hay sistema importado sobre el que calcular las garantías"},
        {{base, carpeta.filePath(QStringLiteral("no.txt"))}, 1, "ERROR AL ABRIR EL FICHERO ("},
        {{base, vacio}, 1, "ERROR: No hay apuestas generadas."},
        {{base, reducidas, QStringLiteral("--importar"),
          carpeta.filePath(QStringLiteral("no.txt"))},
         1,
         "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO ("},
        {{base, reducidas, QStringLiteral("--importar"), escribir("a.ARN", "")},
         1,
         "ERROR AL ABRIR EL FICHERO ("},
    };
    for (const Caso& c : casos) {
        const Salida s = ejecutar(c.argumentos);
        EXPECT_EQ(s.estado, c.estado) << c.error;
        EXPECT_TRUE(s.err.startsWith(QString::fromUtf8(c.error))) << s.err.toStdString();
        EXPECT_EQ(s.out, "");
    }
}

}  // namespace
}  // namespace velmora
