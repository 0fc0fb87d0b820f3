/*
 * Writes and reads the encrypted .ARN bet file. Saving encrypts the header fields under the base
 * key and each record under that key extended with the text of D and the record's number, turns
 * blocks of 4096 records into upper-case hexadecimal and streams them through EscrituraFichero.
 * Reading works backwards: from the file's length alone it derives how many digits the count has
 * and how many records follow, checks the header against that, and only then sizes a new store and
 * decodes it block by block. Both directions share the RC4 routine, the per-record key kept in a
 * 300-byte array and the optional progress callback.
 */
#include "files/FicheroARN.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <numeric>

#include "files/CausasError.h"
#include "files/EscrituraFichero.h"
#include "modelo/Aleatorio.h"
#include "platform/Ajustes.h"

namespace velmora {

namespace {

constexpr char kSeparador[] = "12345";
constexpr std::size_t kLargoSeparador = 5;
constexpr std::size_t kLargoD = 4;
constexpr std::size_t kLargoJuego = 8;
// Six two-character cells and five commas make 17 bytes, so a separator and a record take 22.
constexpr std::size_t kLargoRegistro = kPartidos * 3 - 1;                 // 00,1M,22,01,MM,11
constexpr std::size_t kBytesRegistro = kLargoSeparador + kLargoRegistro;  // 22
// D, the name and both separators before the count: everything but the count's own digits.
constexpr std::size_t kCabeceraFija = kLargoD + kLargoSeparador + kLargoJuego + kLargoSeparador;
// 4096 records of 22 bytes are 90,112 bytes, which become twice as many hexadecimal digits.
constexpr std::size_t kRegistrosPorBloque = 4096;  // 180 KB of hexadecimal a block
constexpr std::size_t kAvisoCada = 8000;

// RC4 of `n` bytes: the key schedule over the key repeated, then the keystream XORed in.
void Rc4(const std::uint8_t* clave, std::size_t largoClave, const std::uint8_t* entrada,
         std::uint8_t* salida, std::size_t n) {
    // The identity permutation, then mixed by the key; callers pass a key length from 1 to 256,
    // since k wraps only on reaching it.
    std::array<std::uint8_t, 256> s;
    std::iota(s.begin(), s.end(), std::uint8_t{0});
    std::uint8_t j = 0;
    std::size_t k = 0;
    for (int i = 0; i < 256; ++i) {
        j = static_cast<std::uint8_t>(j + s[i] + clave[k]);
        std::swap(s[i], s[j]);
        if (++k == largoClave) k = 0;
    }
    std::uint8_t a = 0, b = 0;
    for (std::size_t p = 0; p < n; ++p) {
        ++a;
        b = static_cast<std::uint8_t>(b + s[a]);
        std::swap(s[a], s[b]);
        salida[p] = entrada[p] ^ s[static_cast<std::uint8_t>(s[a] + s[b])];
    }
}

const std::uint8_t* Bytes(const QByteArray& texto) {
    return reinterpret_cast<const std::uint8_t*>(texto.constData());
}

QByteArray Cifrar(const QByteArray& texto, const QByteArray& clave) {
    QByteArray salida(texto.size(), Qt::Uninitialized);
    // The schedule reads one key byte for each of the 256 positions, so bytes past 256 could never
    // be used.
    Rc4(Bytes(clave), static_cast<std::size_t>(std::min<qsizetype>(clave.size(), 256)),
        Bytes(texto), reinterpret_cast<std::uint8_t*>(salida.data()),
        static_cast<std::size_t>(texto.size()));
    return salida;
}

bool SoloCifras(const QByteArray& texto) {
    return !texto.isEmpty() &&
           std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool EsHex(const char* texto, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const char c = texto[i];
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

// The key of record i: the base key, the text of D and the text of i, in `clave` from `inicio`.
std::size_t ClaveRegistro(std::array<char, 300>& clave, std::size_t inicio, std::size_t i) {
    char cifras[24];
    const int n = std::snprintf(cifras, sizeof cifras, "%zu", i);
    std::memcpy(clave.data() + inicio, cifras, static_cast<std::size_t>(n));
    // Each call writes the record's digits over the previous ones at the same place; i only grows,
    // so the new digits always cover the old. With a 12-byte base key, the 4 digits of D and
    // record 37, the key is 18 bytes.
    return std::min<std::size_t>(inicio + static_cast<std::size_t>(n), 256);
}

}  // namespace

QByteArray CifrarRC4(const QByteArray& texto, const QByteArray& clave) {
    if (clave.isEmpty() || texto.isEmpty() || texto.size() > 200) return QByteArrayLiteral("0");
    return Cifrar(texto, clave);
}

QByteArray TextoAHex(const QByteArray& texto) {
    return texto.toHex().toUpper();
}

QByteArray HexATexto(const QByteArray& hex) {
    QByteArray datos = hex;
    // Only one line end is dropped, whichever of CR LF, LF or CR it is.
    if (datos.endsWith("\r\n")) {
        datos.chop(2);
    } else if (datos.endsWith('\n') || datos.endsWith('\r')) {
        datos.chop(1);
    }
    // Qt's reader skips what is not a digit; a file with such bytes is damaged, not shorter.
    if (datos.size() % 2 != 0 ||
        !EsHex(datos.constData(), static_cast<std::size_t>(datos.size()))) {
        return {};
    }
    // The length is even and every byte is a digit, so fromHex uses them all: "4A0D" gives two
    // bytes.
    return QByteArray::fromHex(datos);
}

QByteArray ClaveBaseARN(const QString& codigoReceptor, const QString& textoClave) {
    return (codigoReceptor + textoClave).toLatin1();
}

QByteArray ClaveBaseARN(const Ajustes& ajustes) {
    return ClaveBaseARN(ajustes.codigoReceptor(), ajustes.textoClaveARN());
}

std::uint32_t NuevoNumeroARN() {
    // A generator of its own: a save must not move the shared sequence a seeded run repeats.
    Aleatorio aleatorio;
    aleatorio.sembrarDesdeReloj();
    return static_cast<std::uint32_t>(aleatorio.siguiente() * 8998) + 1000;
}

QString GuardarApuestasARN(const QByteArray& claveBase, const QString& ruta,
                           const AlmacenApuestas& apuestas, std::uint32_t d,
                           const AvanceARN& avance) {
    const std::size_t n = apuestas.filas();
    // 240 leaves room in the 300-byte key array for the digits of D and of a record number, at
    // most 270 bytes together.
    if (claveBase.isEmpty() || claveBase.size() > 240) {
        return QStringLiteral("la clave del fichero .ARN no es válida");
    }
    const QByteArray textoD = QByteArray::number(d);
    EscrituraFichero fichero(ruta);

    // Each header field is a separate RC4 call under the base key alone, so each one's keystream
    // starts afresh.
    QByteArray cabecera = Cifrar(textoD, claveBase);
    cabecera += kSeparador;
    cabecera += Cifrar(kJuegoARN, claveBase);
    cabecera += kSeparador;
    cabecera += Cifrar(QByteArray::number(static_cast<qulonglong>(n)), claveBase);
    // A failure here is kept by the writer; every later write returns false and terminar reports
    // this first cause.
    fichero.escribir(TextoAHex(cabecera));

    // The base key and then the digits of D; ClaveRegistro adds each record's number after
    // `prefijo`.
    std::array<char, 300> clave{};
    std::memcpy(clave.data(), claveBase.constData(), static_cast<std::size_t>(claveBase.size()));
    std::memcpy(clave.data() + claveBase.size(), textoD.constData(),
                static_cast<std::size_t>(textoD.size()));
    const std::size_t prefijo = static_cast<std::size_t>(claveBase.size() + textoD.size());

    // The two characters of every cell value, looked up rather than built for each cell.
    std::array<std::array<char, 2>, 256> textos;
    for (int v = 0; v < 256; ++v) {
        const std::string texto = TextoResultado(static_cast<Resultado>(v));
        textos[v] = {texto[0], texto[1]};
    }
    QByteArray bloque(static_cast<qsizetype>(kRegistrosPorBloque * kBytesRegistro),
                      Qt::Uninitialized);
    for (std::size_t primera = 0; primera < n; primera += kRegistrosPorBloque) {
        const std::size_t fin = std::min(n, primera + kRegistrosPorBloque);
        auto* destino = reinterpret_cast<std::uint8_t*>(bloque.data());
        for (std::size_t f = primera; f < fin; ++f) {
            // The record is built as plain text and encrypted straight into the block, just after
            // its separator.
            std::uint8_t registro[kLargoRegistro];
            const std::uint8_t* fila = apuestas.fila(f);
            for (int m = 0; m < kPartidos; ++m) {
                std::memcpy(registro + 3 * m, textos[fila[m]].data(), 2);
                if (m + 1 < kPartidos) registro[3 * m + 2] = ',';
            }
            std::memcpy(destino, kSeparador, kLargoSeparador);
            const std::size_t largoClave = ClaveRegistro(clave, prefijo, f + 1);
            Rc4(reinterpret_cast<const std::uint8_t*>(clave.data()), largoClave, registro,
                destino + kLargoSeparador, kLargoRegistro);
            destino += kBytesRegistro;
        }
        // Only the filled part is converted: the last block may hold fewer than 4096 records.
        if (!fichero.escribir(TextoAHex(
                bloque.first(static_cast<qsizetype>((fin - primera) * kBytesRegistro))))) {
            break;
        }
        if (avance) avance(fin, n);
    }
    // Written even after a failure; the writer then refuses it and terminar still gives the first
    // cause.
    fichero.escribir("\r\n", 2);
    return fichero.terminar();
}

QString LeerApuestasARN(const QByteArray& claveBase, const QString& ruta, AlmacenApuestas& apuestas,
                        const AvanceARN& avance) {
    const QString danado = QStringLiteral("no es un fichero .ARN válido: %1");
    QFile fichero(ruta);
    errno = 0;
    if (!fichero.open(QIODevice::ReadOnly)) return CausaLectura(ruta, errno);
    if (claveBase.isEmpty()) return QStringLiteral("la clave del fichero .ARN no es válida");

    // The hexadecimal text without its line end.
    qint64 cifrasHex = fichero.size();
    // Only the last two bytes are read to find a line end; reading then starts over from the
    // beginning.
    if (cifrasHex >= 2 && fichero.seek(cifrasHex - 2)) {
        const QByteArray final = fichero.read(2);
        if (final == "\r\n") {
            cifrasHex -= 2;
        } else if (final.endsWith('\n') || final.endsWith('\r')) {
            cifrasHex -= 1;
        }
    }
    if (!fichero.seek(0)) return CausaLectura(ruta, EIO);
    if (cifrasHex % 2 != 0) return danado.arg(QStringLiteral("tiene un número impar de cifras"));
    const std::uint64_t bytes = static_cast<std::uint64_t>(cifrasHex) / 2;

    // Every length but the count's is fixed, and a record is longer than any count, so the
    // length of the file alone says how many digits the count has.
    if (bytes < kCabeceraFija + 1) return danado.arg(QStringLiteral("está incompleto"));
    // With 3 bets the count is "3": bytes = 22 + 1 + 3 × 22 = 89, (89 − 22) % 22 = 1 digit, and
    // (89 − 22 − 1) / 22 = 3 records. This holds only because D is always 4 bytes.
    const std::uint64_t largoCuenta = (bytes - kCabeceraFija) % kBytesRegistro;
    // Zero digits means the length is whole records off; more than 8 digits could not stay within
    // 16,777,216.
    if (largoCuenta < 1 || largoCuenta > 8) {
        return danado.arg(QStringLiteral("su longitud no corresponde a registros completos"));
    }
    const std::uint64_t registros = (bytes - kCabeceraFija - largoCuenta) / kBytesRegistro;

    const QByteArray hexCabecera =
        fichero.read(static_cast<qint64>(2 * (kCabeceraFija + largoCuenta)));
    const QByteArray cabecera = HexATexto(hexCabecera);
    // A short read and a header that is not hexadecimal give the same message.
    if (hexCabecera.size() != static_cast<qsizetype>(2 * (kCabeceraFija + largoCuenta)) ||
        cabecera.isNull()) {
        return danado.arg(QStringLiteral("no es texto hexadecimal"));
    }
    if (cabecera.mid(kLargoD, kLargoSeparador) != kSeparador ||
        cabecera.mid(kLargoD + kLargoSeparador + kLargoJuego, kLargoSeparador) != kSeparador) {
        return danado.arg(QStringLiteral("su cabecera está dañada"));
    }
    // Decrypting is the same RC4 call as encrypting.
    const QByteArray textoD = Cifrar(cabecera.first(kLargoD), claveBase);
    const QByteArray textoCuenta =
        Cifrar(cabecera.sliced(kCabeceraFija, static_cast<qsizetype>(largoCuenta)), claveBase);
    // A different base key turns the digits into other bytes, so a file written with another
    // receptor code fails here.
    if (!SoloCifras(textoD) || !SoloCifras(textoCuenta)) {
        return danado.arg(QStringLiteral(
            "el número de apuestas no se puede leer (¿se escribió con otro código de receptor?)"));
    }
    const std::uint64_t cuenta = textoCuenta.toULongLong();
    if (cuenta > kMaximoApuestasARN) {
        return danado.arg(QStringLiteral("anuncia más de 16.777.216 apuestas"));
    }
    if (cuenta != registros) {
        return danado.arg(
            QStringLiteral("anuncia %1 apuestas y guarda %2").arg(cuenta).arg(registros));
    }

    // The store is sized only once the count matches the length; any failure below drops it and
    // leaves `apuestas` as it was.
    AlmacenApuestas leidas(static_cast<std::size_t>(cuenta));
    std::array<char, 300> clave{};
    std::memcpy(clave.data(), claveBase.constData(),
                static_cast<std::size_t>(std::min<qsizetype>(claveBase.size(), 256)));
    const std::size_t prefijo =
        std::min<std::size_t>(static_cast<std::size_t>(claveBase.size()), 256);
    // The decrypted D has exactly 4 bytes, as the length arithmetic assumed.
    std::memcpy(clave.data() + prefijo, textoD.constData(), kLargoD);
    const std::size_t prefijoRegistro = std::min<std::size_t>(prefijo + kLargoD, 256);

    std::size_t avisado = 0;
    for (std::size_t primera = 0; primera < cuenta; primera += kRegistrosPorBloque) {
        const std::size_t fin = std::min<std::size_t>(cuenta, primera + kRegistrosPorBloque);
        const qint64 cifras = static_cast<qint64>(2 * (fin - primera) * kBytesRegistro);
        const QByteArray hex = fichero.read(cifras);
        // A shorter read means either a read error or a file that shrank after its size was taken.
        if (hex.size() != cifras) {
            return fichero.error() != QFileDevice::NoError
                       ? CausaLectura(ruta, EIO)
                       : QStringLiteral("ha cambiado mientras se leía");
        }
        if (!EsHex(hex.constData(), static_cast<std::size_t>(hex.size()))) {
            return danado.arg(QStringLiteral("no es texto hexadecimal"));
        }
        const QByteArray datos = QByteArray::fromHex(hex);
        const auto* origen = Bytes(datos);
        for (std::size_t f = primera; f < fin; ++f, origen += kBytesRegistro) {
            if (std::memcmp(origen, kSeparador, kLargoSeparador) != 0) {
                return danado.arg(QStringLiteral("el registro %1 está dañado").arg(f + 1));
            }
            char registro[kLargoRegistro];
            const std::size_t largoClave = ClaveRegistro(clave, prefijoRegistro, f + 1);
            Rc4(reinterpret_cast<const std::uint8_t*>(clave.data()), largoClave,
                origen + kLargoSeparador, reinterpret_cast<std::uint8_t*>(registro),
                kLargoRegistro);
            // The pairs once the joining marks are gone; a pair that is missing or no
            // Resultado reads as 1.
            char pares[kLargoRegistro];
            std::size_t largo = 0;
            for (char c : registro) {
                if (c != ',' && c != '-' && c != ' ') pares[largo++] = c;
            }
            std::uint8_t* fila = leidas.fila(f);
            for (std::size_t m = 0; m < kPartidos; ++m) {
                // 2m + 1 < largo requires both characters of cell m: with 11 characters left, cell
                // 5 needs positions 10 and 11 and reads as 1.
                fila[m] = 2 * m + 1 < largo ? ResultadoDesdeTexto({pares + 2 * m, 2}) : 1;
            }
        }
        // With 4096-record blocks, notices come every second block: at 8192, 16384 and so on.
        if (avance && fin - avisado >= kAvisoCada) {
            avisado = fin;
            avance(fin, cuenta);
        }
    }
    // A final notice with the total, however few bets there were.
    if (avance) avance(cuenta, cuenta);
    apuestas = std::move(leidas);
    return {};
}

bool EsNombreARN(const QString& ruta) {
    return ruta.endsWith(QLatin1String(".ARN"), Qt::CaseInsensitive);
}

QString RutaGuardarARN(const QString& elegida) {
    // "apuestas.txt" has a "." in "es.txt" and becomes "apuestas.ARN"; "x.tar.gz" becomes
    // "x.tar.ARN"; "informe" becomes "informe.ARN".
    const bool conExtension = elegida.right(6).contains(QLatin1Char('.'));
    return (conExtension ? elegida.left(elegida.lastIndexOf(QLatin1Char('.'))) : elegida) +
           QStringLiteral(".ARN");
}

QString NombrePropuestoARN(const QString& ficheroBase) {
    const qsizetype punto = ficheroBase.lastIndexOf(QLatin1Char('.'));
    // "base.cfg" gives "base.ARN"; a name with no "." just gets ".ARN" appended.
    return (punto < 0 ? ficheroBase : ficheroBase.left(punto)) + QStringLiteral(".ARN");
}

}  // namespace velmora
