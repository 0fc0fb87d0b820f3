/*
 * Tests the ARN bet file: the RC4 cipher, the hex text that wraps it, and the files built from
 * both. A file is hex text ending in CR LF. The decoded bytes are segments joined by "12345": a
 * leading segment, "quinigol" and the bet count, each ciphered under the base key, then one
 * 17-byte record per bet. Each record is ciphered under the base key plus the leading segment plus
 * the record's 1-based number. The tests check round trips, the exact layout, lenient record
 * reading, refusals that leave the store as it was, and the naming of saved files.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "files/FicheroARN.h"
#include "files/FicheroApuestas.h"

namespace velmora {
namespace {

// The base key for every case here. One refusal case builds another key from a different first
// string, to show a file ciphered under one key cannot be read under another.
const QByteArray kClave = ClaveBaseARN(QStringLiteral("123456"), QStringLiteral("VELMORAQ"));

// One store row per list entry, each row copying its kPartidos codes in order.
AlmacenApuestas Apuestas(std::initializer_list<std::array<std::uint8_t, kPartidos>> filas) {
    AlmacenApuestas apuestas(filas.size());
    std::size_t f = 0;
    for (const auto& fila : filas) std::copy(fila.begin(), fila.end(), apuestas.fila(f++));
    return apuestas;
}

class FicheroARNTest : public ::testing::Test {
  protected:
    QString ruta(const char* nombre) { return carpeta.filePath(QLatin1String(nombre)); }
    // Always writes a.ARN, replacing what the previous case wrote.
    QString crear(const QByteArray& contenido) {
        const QString r = ruta("a.ARN");
        QFile f(r);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        return r;
    }
    static QByteArray leerTodo(const QString& r) {
        QFile f(r);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    // A file built by hand from its plain segments, each header one under the base key.
    static QByteArray Fichero(const QByteArray& d, const QByteArray& cuenta,
                              const QList<QByteArray>& registros) {
        // Builds a file with the same layout the writer uses. For example, with d "1234", the
        // second record is ciphered under kClave + "12342".
        QByteArray s = CifrarRC4(d, kClave) + "12345" + CifrarRC4("quinigol", kClave) + "12345" +
                       CifrarRC4(cuenta, kClave);
        for (qsizetype i = 0; i < registros.size(); ++i) {
            s += "12345" + CifrarRC4(registros[i], kClave + d + QByteArray::number(i + 1));
        }
        return TextoAHex(s) + "\r\n";
    }
    QTemporaryDir carpeta;
};

// The published vectors of the cipher, and its refusals.
TEST(CifrarRC4Test, PublishedVectorsAndRefusals) {
    const struct {
        QByteArray clave, texto, cifrado;
    } casos[] = {
        {"Key", "Plaintext", "BBF316E8D940AF0AD3"},
        {"Wiki", "pedia", "1021BF0420"},
        {"Secret", "Attack at dawn", "459448701A190F4FA514250A38D4"},
        // RFC 6229, 40-bit key, the first 16 bytes of keystream.
        {QByteArray::fromHex("0102030405"), QByteArray(16, '\0'),
         "B2396305F03DC027CCC3524A0A1118A8"},
    };
    for (const auto& c : casos) {
        // Applying the cipher twice must return the text, because it XORs a keystream that depends
        // only on the key.
        EXPECT_EQ(TextoAHex(CifrarRC4(c.texto, c.clave)).left(c.cifrado.size()), c.cifrado)
            << c.clave.constData();
        EXPECT_EQ(CifrarRC4(CifrarRC4(c.texto, c.clave), c.clave), c.texto);
    }
    // Only the first 256 bytes of a key count.
    const QByteArray larga(256, 'k');
    EXPECT_EQ(CifrarRC4("texto", larga + "xyz"), CifrarRC4("texto", larga));
    // An empty key, an empty text or a text over 200 bytes gives "0" instead of a ciphertext. 200
    // bytes is still ciphered, as the next check shows.
    EXPECT_EQ(CifrarRC4("texto", ""), "0");
    EXPECT_EQ(CifrarRC4("", "clave"), "0");
    EXPECT_EQ(CifrarRC4(QByteArray(201, 'a'), "clave"), "0");
    EXPECT_EQ(CifrarRC4(QByteArray(200, 'a'), "clave").size(), 200);
}

// The writer uses upper-case digits. The reader takes either case and one trailing line end, and
// gives a null array for an odd count, a non-hex digit, a space or a line end in the middle.
TEST(HexTest, UpperCaseDigitsAndDamagedText) {
    EXPECT_EQ(TextoAHex(QByteArray("\x0a\xff\x00", 3)), "0AFF00");
    EXPECT_EQ(HexATexto("0aFF00\r\n"), QByteArray("\x0a\xff\x00", 3));
    EXPECT_EQ(HexATexto("41\n"), "A");
    for (const char* malo : {"0A1", "0G", "0A 1B", "0A\r\n1B"}) {
        EXPECT_TRUE(HexATexto(malo).isNull()) << malo;
    }
}

// The record of a bet, the layout and length of the file, and two saves of the same bets.
TEST_F(FicheroARNTest, SavedBetsReadBackInOrder) {
    const AlmacenApuestas escritas =
        Apuestas({{1, 4, 11, 2, 16, 6}, {16, 15, 14, 13, 12, 11}, {1, 1, 1, 1, 1, 16}});
    ASSERT_EQ(GuardarApuestasARN(kClave, ruta("uno.ARN"), escritas, 4321), QString());
    ASSERT_EQ(GuardarApuestasARN(kClave, ruta("dos.ARN"), escritas, 1000), QString());

    const QByteArray texto = leerTodo(ruta("uno.ARN"));
    ASSERT_TRUE(texto.endsWith("\r\n"));
    // 4 bytes of "4321", 8 of "quinigol", 1 of "3", three 17-byte records and five 5-byte
    // separators make 89 bytes. In hex that is 178 characters, plus the CR LF, for 180.
    EXPECT_EQ(texto.size(), 2 * (4 + 8 + 1 + 17 * 3 + 5 * (3 + 2)) + 2);
    EXPECT_EQ(texto.chopped(2), texto.chopped(2).toUpper());
    const QByteArray s = HexATexto(texto);
    // Offsets: the leading segment is at 0–3 and a separator at 4–8, then "quinigol" at 9–16,
    // another separator, the count at 22, and the first record from 28. That record decodes the
    // codes 1, 4, 11, 2, 16, 6 as "00,0M,22,01,MM,11".
    EXPECT_EQ(CifrarRC4(s.left(4), kClave), "4321");
    EXPECT_EQ(s.mid(4, 5), "12345");
    EXPECT_EQ(CifrarRC4(s.mid(9, 8), kClave), "quinigol");
    EXPECT_EQ(CifrarRC4(s.mid(22, 1), kClave), "3");
    EXPECT_EQ(CifrarRC4(s.mid(28, 17), kClave + "43211"), "00,0M,22,01,MM,11");
    // The leading segment differs (4321 against 1000), and that also changes every record key, yet
    // both files read back the same bets.
    EXPECT_NE(texto, leerTodo(ruta("dos.ARN")));

    for (const char* nombre : {"uno.ARN", "dos.ARN"}) {
        AlmacenApuestas leidas;
        ASSERT_EQ(LeerApuestasARN(kClave, ruta(nombre), leidas), QString()) << nombre;
        EXPECT_EQ(TextoApuestasAscii(leidas), TextoApuestasAscii(escritas)) << nombre;
    }

    // No bets at all is a file too.
    ASSERT_EQ(GuardarApuestasARN(kClave, ruta("cero.ARN"), AlmacenApuestas(), 5555), QString());
    // The store holds one row before the read. Ending with no rows shows that reading replaces the
    // store's contents instead of appending to them.
    AlmacenApuestas leidas = Apuestas({{1, 1, 1, 1, 1, 1}});
    ASSERT_EQ(LeerApuestasARN(kClave, ruta("cero.ARN"), leidas), QString());
    EXPECT_EQ(leidas.filas(), 0u);
}

// A ciphertext may hold "12345" by chance; the reader goes by lengths, never by that text.
TEST_F(FicheroARNTest, SeparatorInsideACiphertextIsData) {
    // The game name's and the first record's ciphertexts are made of separators: whatever
    // plain texts they stand for, the file is well formed.
    QByteArray s =
        CifrarRC4("1234", kClave) + "12345" + "12345123" + "12345" + CifrarRC4("2", kClave);
    s += "12345" + QByteArray("12345123451234512");
    s += "12345" + CifrarRC4("MM,M2,M1,M0,2M,22", kClave + "12342");
    AlmacenApuestas leidas;
    ASSERT_EQ(LeerApuestasARN(kClave, crear(TextoAHex(s) + "\r\n"), leidas), QString());
    ASSERT_EQ(leidas.filas(), 2u);
    // Skipping 19 characters drops the first row (17 characters and CR LF). Only the second
    // record's plain text is known.
    EXPECT_EQ(TextoApuestasAscii(leidas).mid(19), "MM,M2,M1,M0,2M,22\r\n");
}

// Pairs that are no Resultado read as 1; joining marks are dropped before the pairs are taken.
TEST_F(FicheroARNTest, LenientRecords) {
    AlmacenApuestas leidas;
    ASSERT_EQ(LeerApuestasARN(
                  kClave, crear(Fichero("1234", "2", {"mm-1m 22,01,xx,11", "00,01,02,03,10,  "})),
                  leidas),
              QString());
    // With the marks dropped, "mm-1m 22,01,xx,11" becomes the pairs mm, 1m, 22, 01, xx, 11. The
    // unreadable "xx" comes out as "00". In the second record "03" also comes out as "00", and the
    // pair lost with the trailing spaces is "00".
    EXPECT_EQ(TextoApuestasAscii(leidas), "MM,1M,22,01,00,11\r\n00,01,02,00,10,00\r\n");
}

// Damaged files are refused with their cause, and the store keeps what it had.
TEST_F(FicheroARNTest, DamagedFilesAreRefused) {
    const QByteArray bueno = Fichero("1234", "2", {"00,01,02,0M,10,11", "MM,M2,M1,M0,2M,22"});
    QByteArray noHex = bueno;
    // A non-hex digit placed inside the hex text.
    noHex[10] = 'G';
    // Cutting 3 characters leaves an odd hex count. Cutting 44 hex characters (a separator plus a
    // record) leaves 2 announced and 1 kept. Cutting 10 leaves a partial record. Cutting to 20
    // bytes stops inside the separator after "quinigol". The spliced case keeps a file's first 22
    // bytes and appends only the ciphered count "22" taken from another file, with no records
    // after it.
    const struct {
        QByteArray contenido;
        QByteArray clave;
        const char* causa;
    } casos[] = {
        {bueno, ClaveBaseARN(QStringLiteral("654321"), QStringLiteral("VELMORAQ")),
         "otro código de receptor"},
        {bueno.chopped(3) + "\r\n", kClave, "impar"},
        {noHex, kClave, "hexadecimal"},
        {bueno.chopped(2 + 44) + "\r\n", kClave, "anuncia 2 apuestas y guarda 1"},
        {bueno.chopped(2 + 10) + "\r\n", kClave, "su longitud no corresponde"},
        {Fichero("1234", "3", {"00,01,02,0M,10,11", "MM,M2,M1,M0,2M,22"}), kClave,
         "anuncia 3 apuestas y guarda 2"},
        {Fichero("1234", "12", {}).left(2 * 20) + "\r\n", kClave, "incompleto"},
        {Fichero("1234", "x", {"00,01,02,0M,10,11"}), kClave, "no se puede leer"},
        {Fichero("1234", "99999999", {}), kClave, "más de 16.777.216"},
        {Fichero("1234", "16777217", {}), kClave, "más de 16.777.216"},
        {Fichero("1234", "1", {"00,01,02,0M,10,11", "MM,M2,M1,M0,2M,22"}).left(2 * 22) +
             Fichero("1234", "22", {}).mid(2 * 22, 4) + "\r\n",
         kClave, "anuncia 22 apuestas y guarda 0"},
        {Fichero("1234", "9", {"00,01,02,0M,10,11"}), kClave, "anuncia 9 apuestas y guarda 1"},
        {"", kClave, "incompleto"},
    };
    // Each case starts with a sentinel row that prints as "12,12,12,12,12,12". Finding it
    // unchanged after a refusal shows the store kept its contents.
    for (const auto& c : casos) {
        AlmacenApuestas apuestas = Apuestas({{7, 7, 7, 7, 7, 7}});
        const QString causa = LeerApuestasARN(c.clave, crear(c.contenido), apuestas);
        EXPECT_TRUE(causa.contains(QString::fromUtf8(c.causa)))
            << c.causa << " / " << causa.toStdString();
        EXPECT_EQ(TextoApuestasAscii(apuestas), "12,12,12,12,12,12\r\n") << c.causa;
    }
    AlmacenApuestas apuestas;
    EXPECT_FALSE(LeerApuestasARN(kClave, ruta("no-existe.ARN"), apuestas).isEmpty());
}

// ".txt" becomes ".ARN", a name without an extension gains ".ARN", and ".ARN" stays. A dot in the
// folder name is not taken as an extension, and "largoext" is kept with ".ARN" appended.
TEST(NombresARNTest, SaveAndProposedNames) {
    const struct {
        const char *elegida, *destino;
    } casos[] = {
        {"/j/jornada12.txt", "/j/jornada12.ARN"}, {"/j/jornada12", "/j/jornada12.ARN"},
        {"/j/jornada12.ARN", "/j/jornada12.ARN"}, {"/j.x/jornada12", "/j.x/jornada12.ARN"},
        {"/j/a.largoext", "/j/a.largoext.ARN"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(RutaGuardarARN(QString::fromUtf8(c.elegida)), QString::fromUtf8(c.destino));
    }
    EXPECT_EQ(NombrePropuestoARN(QStringLiteral("Sin guardar.xml")),
              QStringLiteral("Sin guardar.ARN"));
    EXPECT_EQ(NombrePropuestoARN(QStringLiteral("miBase")), QStringLiteral("miBase.ARN"));
    // The check does not depend on case: "a.arn" is accepted.
    EXPECT_TRUE(EsNombreARN(QStringLiteral("a.arn")));
    EXPECT_FALSE(EsNombreARN(QStringLiteral("a.txt")));
}

}  // namespace
}  // namespace velmora
