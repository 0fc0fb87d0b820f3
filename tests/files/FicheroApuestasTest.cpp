#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "files/FicheroApuestas.h"

namespace velmora {
namespace {

class FicheroApuestasTest : public ::testing::Test {
  protected:
    QString crear(const QByteArray& contenido) {
        const QString ruta = carpeta.filePath(QStringLiteral("apuestas.txt"));
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        return ruta;
    }
    QTemporaryDir carpeta;
};

// What the writer writes reads back bet for bet, and so do the line ends of other systems.
TEST_F(FicheroApuestasTest, WrittenBetsReadBack) {
    AlmacenApuestas escritas(3);
    const std::uint8_t filas[3][kPartidos] = {
        {1, 2, 3, 4, 5, 6}, {16, 15, 14, 13, 12, 11}, {1, 1, 1, 1, 1, 16}};
    for (int f = 0; f < 3; ++f) std::copy(filas[f], filas[f] + kPartidos, escritas.fila(f));
    const QString ruta = carpeta.filePath(QStringLiteral("r.txt"));
    ASSERT_EQ(GuardarApuestasAscii(escritas, ruta), QString());
    AlmacenApuestas leidas;
    ASSERT_EQ(LeerApuestasAscii(ruta, leidas), QString());
    EXPECT_EQ(TextoApuestasAscii(leidas), TextoApuestasAscii(escritas));

    for (const char* texto :
         {"00,01,02,0M,10,11\n\nmm,m2,M1,M0,2m,22\n", "00,01,02,0M,10,11\rMM,M2,M1,M0,2M,22",
          "00,01,02,0M,10,11\r\n  \r\nMM,M2,M1,M0,2M,22\r\n"}) {
        AlmacenApuestas otras;
        ASSERT_EQ(LeerApuestasAscii(crear(texto), otras), QString()) << texto;
        EXPECT_EQ(TextoApuestasAscii(otras), "00,01,02,0M,10,11\r\nMM,M2,M1,M0,2M,22\r\n");
    }
}

// A file that is not a bet file is refused by its first bad line, and the store is kept.
TEST_F(FicheroApuestasTest, ABadLineIsToldAndTheStoreKept) {
    const struct {
        const char* texto;
        const char* error;
    } casos[] = {
        {"00,01,02,0M,10,11\r\n00,01,02,0M,10\r\n",
         "la línea 2 no es una apuesta: «00,01,02,0M,10»"},
        {"00;01;02;0M;10;11\n", "la línea 1 no es una apuesta: «00;01;02;0M;10;11»"},
        {"00,01,02,0M,10,13\n", "la línea 1 no es una apuesta: «00,01,02,0M,10,13»"},
    };
    for (const auto& caso : casos) {
        AlmacenApuestas apuestas(1);
        apuestas.fila(0)[0] = 7;
        EXPECT_EQ(LeerApuestasAscii(crear(caso.texto), apuestas).toStdString(), caso.error);
        EXPECT_EQ(apuestas.filas(), 1u);
        EXPECT_EQ(apuestas.fila(0)[0], 7);
    }
    AlmacenApuestas apuestas;
    const QString falta = carpeta.filePath(QStringLiteral("falta.txt"));
    EXPECT_EQ(LeerApuestasAscii(falta, apuestas),
              QStringLiteral("no existe el fichero %1").arg(falta));
    // One endless line ends the reading at once instead of gathering it whole.
    EXPECT_TRUE(LeerApuestasAscii(crear(QByteArray(3 << 20, '0')), apuestas)
                    .startsWith(QStringLiteral("la línea 1 no es una apuesta")));
}

}  // namespace
}  // namespace velmora
