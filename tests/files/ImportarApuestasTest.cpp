#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "files/FicheroApuestas.h"
#include "files/ImportarApuestas.h"

namespace velmora {
namespace {

struct NotificadorAnotador final : Notificador {
    void error(const std::string& texto) override { errores.push_back(texto); }
    void aviso(const std::string& texto) override { avisos.push_back(texto); }
    std::vector<std::string> errores, avisos;
};

class ImportarApuestasTest : public ::testing::Test {
  protected:
    QString crear(const QByteArray& contenido, const QString& nombre = QStringLiteral("a.txt")) {
        const QString ruta = carpeta.filePath(nombre);
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        return ruta;
    }
    QTemporaryDir carpeta;
};

// The bets as the strict format writes them, to compare whole stores at once.
std::string Texto(const AlmacenApuestas& apuestas) {
    return TextoApuestasAscii(apuestas).toStdString();
}

TEST_F(ImportarApuestasTest, LinesAreReadByTheirFirstTwelveCharacters) {
    const struct {
        const char* contenido;
        const char* apuestas;
        bool aviso;
    } casos[] = {
        // Separators are removed from every line when the first one has any.
        {"0-0,1-M,2-2,0-1,M-M,1-1\r\n00 1M 22 01 MM 11\r\n001M2201MM11\r\n",
         "00,1M,22,01,MM,11\r\n00,1M,22,01,MM,11\r\n00,1M,22,01,MM,11\r\n", false},
        // ... and from none when it has none: the spaced line then reads badly.
        {"001M2201MM11\r\n00 1M 22 01 MM 11\r\n", "00,1M,22,01,MM,11\r\n00,00,00,22,00,00\r\n",
         true},
        // A title line switches separators on and, being long enough, is a bet too.
        {"Apuestas 2011\r\n001M2201MM11\r\n", "00,00,00,00,20,11\r\n00,1M,22,01,MM,11\r\n", true},
        // Eleven characters are no bet; a thirteenth is ignored.
        {"00000000000\r\n000000000000X\r\n", "00,00,00,00,00,00\r\n", false},
        {"1X0011223344\r\n", "00,00,11,22,00,00\r\n", true},
        {"mm1m2m0m1m2m", "MM,1M,2M,0M,1M,2M\r\n", false},
        // A lone CR or a lone LF ends a line as well; empty lines are skipped.
        {"000000000001\r000000000002\n\n000000000010\r\n",
         "00,00,00,00,00,01\r\n"
         "00,00,00,00,00,02\r\n"
         "00,00,00,00,00,10\r\n",
         false},
        // A line that loses its separators may end short: the missing pairs are "00".
        {"00,11,22,MM,MM,MM\r\n11-11-11-11---\r\n", "00,11,22,MM,MM,MM\r\n11,11,11,11,00,00\r\n",
         true},
        {"", "", false},
    };
    for (const auto& caso : casos) {
        const Importacion r = ImportarApuestasAscii(crear(caso.contenido));
        EXPECT_EQ(r.error, QString()) << caso.contenido;
        EXPECT_EQ(Texto(r.apuestas), caso.apuestas) << caso.contenido;
        EXPECT_EQ(r.caracteresDistintos, caso.aviso) << caso.contenido;
        EXPECT_FALSE(r.limiteAlcanzado);
    }
}

// Files of twelve-character lines with a one-byte line end hold more lines than a CR LF file
// of the same length; the store still has room for every one.
TEST_F(ImportarApuestasTest, ShortLineEndsFitTheStore) {
    for (const char* fin : {"\n", "\r"}) {
        QByteArray contenido;
        for (int i = 0; i < 1000; ++i) contenido += QByteArray("0011MM22M0M1") + fin;
        contenido.chop(1);
        const Importacion r = ImportarApuestasAscii(crear(contenido));
        ASSERT_EQ(r.error, QString());
        EXPECT_EQ(r.apuestas.filas(), 1000u);
    }
}

// Reading stops at the most bets a store may hold, with the bets read so far kept and told.
TEST_F(ImportarApuestasTest, ReadingStopsAtTheLimit) {
    const QString ruta = crear("000000000001\r\n000000000002\r\n000000000010\r\n");
    const Importacion hasta2 = ImportarApuestasAscii(ruta, {}, 2);
    EXPECT_EQ(hasta2.error, QString());
    EXPECT_TRUE(hasta2.limiteAlcanzado);
    EXPECT_EQ(Texto(hasta2.apuestas), "00,00,00,00,00,01\r\n00,00,00,00,00,02\r\n");
    EXPECT_TRUE(ImportarApuestasAscii(ruta, {}, 3).limiteAlcanzado);  // the last one fills it
    EXPECT_FALSE(ImportarApuestasAscii(ruta, {}, 4).limiteAlcanzado);

    Combinacion c;
    c.cambiarModo(ModoBase::DesdeFichero);
    NotificadorAnotador n;
    ASSERT_TRUE(AplicarImportacion(c, ImportarApuestasAscii(ruta, {}, 2), ruta, n));
    EXPECT_EQ(c.importadas, 2u);
    EXPECT_EQ(n.avisos, std::vector<std::string>{"SOLO SE PUEDEN IMPORTAR 16.777.216 APUESTAS"});
}

TEST_F(ImportarApuestasTest, TheExtensionChoosesTheReader) {
    const QByteArray bet = "001M2201MM11\r\n";
    EXPECT_EQ(ImportarFicheroApuestas(crear(bet, QStringLiteral("APUESTAS.ARN.TXT")), {}).error,
              QString());
    EXPECT_TRUE(EsFicheroARN(QStringLiteral("APUESTAS.arn")));
    const Importacion arn = ImportarFicheroApuestas(crear(bet, QStringLiteral("APUESTAS.arn")), {});
    EXPECT_TRUE(arn.error.isEmpty());
    // An .ARN that cannot be read is told as an open error, then as 0 bets imported.
    Combinacion c;
    c.cambiarModo(ModoBase::DesdeFichero);
    NotificadorAnotador n;
    const QString ruta = carpeta.filePath(QStringLiteral("APUESTAS.arn"));
    EXPECT_TRUE(AplicarImportacion(c, ImportarFicheroApuestas(ruta, {}), ruta, n));
    ASSERT_EQ(n.errores.size(), 1u);
    EXPECT_EQ(n.errores[0], "ERROR AL ABRIR EL FICHERO (" + arn.errorAbrirARN.toStdString() + ")");
    EXPECT_EQ(n.avisos, std::vector<std::string>{"AVISO : Se han importado 0 apuestas."});
    EXPECT_EQ(c.importadas, 0u);
    EXPECT_FALSE(
        ImportarApuestasAscii(carpeta.filePath(QStringLiteral("no-existe.txt"))).error.isEmpty());
}

TEST_F(ImportarApuestasTest, ProgressIsToldEveryFiveThousandBets) {
    QByteArray contenido;
    for (int i = 0; i < 12345; ++i) contenido += "000000000000\r\n";
    std::vector<std::uint64_t> avances;
    const Importacion r = ImportarApuestasAscii(
        crear(contenido), [&](std::uint64_t leidas) { avances.push_back(leidas); });
    EXPECT_EQ(r.apuestas.filas(), 12345u);
    EXPECT_EQ(avances, (std::vector<std::uint64_t>{5000, 10000}));
}

// The import fills the model as the window shows it: the Base grid marks the Resultados used,
// the bets are the current reduction, and the warnings are told.
TEST_F(ImportarApuestasTest, AppliedImportMarksTheGridAndCopiesTheBets) {
    Combinacion c;
    c.cambiarModo(ModoBase::DesdeFichero);
    NotificadorAnotador n;
    const QString ruta = crear("001M2201MM11\r\n1X1M22010M11\r\n001M2201MM11\r\n");
    ASSERT_TRUE(AplicarImportacion(c, ImportarApuestasAscii(ruta), ruta, n));
    EXPECT_EQ(c.importadas, 3u);
    EXPECT_EQ(c.contadores.importadas, 3);
    EXPECT_EQ(c.contadores.condicionadas, 3);
    EXPECT_EQ(c.contadores.reducidas, 3);
    EXPECT_EQ(Texto(c.apuestasReducidas), Texto(c.apuestasImportadas));
    EXPECT_EQ(c.ficheroAscii, "a.txt");
    EXPECT_EQ(c.tooltipFicheroAscii, ruta.toStdString());
    // Match 1 uses "00" (code 1, also the unreadable "1X"); match 4 "01" only; match 5 "MM"
    // and "0M".
    EXPECT_TRUE(c.resultado(0, 0));
    EXPECT_FALSE(c.resultado(0, 4));
    EXPECT_EQ(c.opciones(3), 1);
    EXPECT_TRUE(c.resultado(4, 15));
    EXPECT_TRUE(c.resultado(4, 3));
    EXPECT_EQ(c.opciones(4), 2);
    ASSERT_EQ(n.avisos.size(), 1u);
    EXPECT_EQ(n.avisos[0].rfind("AVISO : Se han detectado caracteres distintos", 0), 0u);

    NotificadorAnotador vacio;
    const QString otra = crear("", QStringLiteral("vacio.txt"));
    ASSERT_TRUE(AplicarImportacion(c, ImportarApuestasAscii(otra), otra, vacio));
    EXPECT_EQ(c.importadas, 0u);
    EXPECT_EQ(vacio.avisos, std::vector<std::string>{"AVISO : Se han importado 0 apuestas."});

    NotificadorAnotador fallo;
    const QString falta = carpeta.filePath(QStringLiteral("falta.txt"));
    EXPECT_FALSE(AplicarImportacion(c, ImportarApuestasAscii(falta), falta, fallo));
    ASSERT_EQ(fallo.errores.size(), 1u);
    EXPECT_EQ(fallo.errores[0].rfind("ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO (", 0),
              0u);
    EXPECT_TRUE(c.apuestasImportadas.vacio());
}

}  // namespace
}  // namespace velmora
