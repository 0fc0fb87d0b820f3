#include "files/FicheroApuestas.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <QFile>
#include <cerrno>
#include <functional>

#include "files/CausasError.h"
#include "files/EscrituraFichero.h"

namespace velmora {

namespace {

constexpr std::size_t kPorLinea = kPartidos * 3 + 1;  // "00," six times, the last "," as CR LF
constexpr std::size_t kLineasPorBloque = 4096;        // about 76 KB of text a block

// The two characters of every cell value, looked up instead of built for each of 100 million
// cells of a full system.
const std::array<std::array<char, 2>, 256>& TextosCelda() {
    static const auto tabla = [] {
        std::array<std::array<char, 2>, 256> t{};
        for (int v = 0; v < 256; ++v) {
            const std::string texto = TextoResultado(static_cast<Resultado>(v));
            t[v] = {texto[0], texto[1]};
        }
        return t;
    }();
    return tabla;
}

// Lines [primera, fin) of the store into `destino`, kPorLinea bytes each.
void FormatearLineas(const AlmacenApuestas& apuestas, std::size_t primera, std::size_t fin,
                     char* destino) {
    const auto& textos = TextosCelda();
    for (std::size_t f = primera; f < fin; ++f) {
        const std::uint8_t* fila = apuestas.fila(f);
        for (int m = 0; m < kPartidos; ++m) {
            std::memcpy(destino, textos[fila[m]].data(), 2);
            destino[2] = ',';
            destino += 3;
        }
        destino[-1] = '\r';
        *destino++ = '\n';
    }
}

constexpr std::uint64_t kMaximoApuestas = 16777216;

// The code of a two-character Resultado, or 0 when the text is none.
Resultado CodigoDe(char local, char visitante) {
    const int l = SignoDeLetra(local), v = SignoDeLetra(visitante);
    return l < 0 || v < 0 ? Resultado{0}
                          : ResultadoDeSignos(static_cast<Signo>(l), static_cast<Signo>(v));
}

// One line as a bet, or false when it is none.
bool LeerLinea(const QByteArray& linea, std::uint8_t* bet) {
    if (linea.size() != kPartidos * 3 - 1) return false;
    for (int m = 0; m < kPartidos; ++m) {
        if (m > 0 && linea[3 * m - 1] != ',') return false;
        const Resultado r = CodigoDe(linea[3 * m], linea[3 * m + 1]);
        if (r == 0) return false;
        bet[m] = r;
    }
    return true;
}

// Calls `linea` with every line of the file that is not blank, with its number from 1; stops
// when it returns false. Empty text, or why the file could not be read.
QString PorCadaLinea(const QString& ruta,
                     const std::function<bool(const QByteArray&, std::uint64_t)>& linea) {
    QFile fichero(ruta);
    errno = 0;
    if (!fichero.open(QIODevice::ReadOnly)) return CausaLectura(ruta, errno);
    QByteArray pendiente;
    std::uint64_t numero = 0;
    bool seguir = true;
    const auto terminarLinea = [&](QByteArray texto) {
        ++numero;
        if (texto.trimmed().isEmpty()) return;
        seguir = linea(texto, numero);
    };
    while (seguir) {
        const QByteArray bloque = fichero.read(1 << 20);
        if (bloque.isEmpty()) break;
        pendiente += bloque;
        qsizetype inicio = 0;
        for (qsizetype i = 0; i < pendiente.size() && seguir; ++i) {
            const char c = pendiente[i];
            if (c != '\n' && c != '\r') continue;
            // A CR LF pair ends one line; wait for the next block when the CR is the last byte.
            if (c == '\r' && i + 1 == pendiente.size() && !fichero.atEnd()) break;
            terminarLinea(pendiente.mid(inicio, i - inicio));
            if (c == '\r' && i + 1 < pendiente.size() && pendiente[i + 1] == '\n') ++i;
            inicio = i + 1;
        }
        pendiente.remove(0, inicio);
        // A line this long is no bet: end here rather than gather a huge one.
        if (seguir && pendiente.size() > 4096) {
            terminarLinea(pendiente);
            pendiente.clear();
        }
    }
    if (seguir && !pendiente.isEmpty()) terminarLinea(pendiente);
    if (fichero.error() != QFileDevice::NoError) return CausaLectura(ruta, EIO);
    return {};
}

}  // namespace

QString LeerApuestasAscii(const QString& ruta, AlmacenApuestas& apuestas) {
    std::uint64_t filas = 0;
    QString error;
    const auto noEsApuesta = [&error](const QByteArray& texto, std::uint64_t numero) {
        error = QStringLiteral("la línea %1 no es una apuesta: «%2»")
                    .arg(numero)
                    .arg(QString::fromLatin1(texto.left(40)));
    };
    QString causa = PorCadaLinea(ruta, [&](const QByteArray& texto, std::uint64_t numero) {
        std::uint8_t apuesta[kPartidos];
        if (!LeerLinea(texto, apuesta)) {
            noEsApuesta(texto, numero);
            return false;
        }
        if (++filas > kMaximoApuestas) {
            error = QStringLiteral("tiene más de 16.777.216 apuestas");
            return false;
        }
        return true;
    });
    if (!causa.isEmpty()) return causa;
    if (!error.isEmpty()) return error;

    AlmacenApuestas leidas(filas);
    std::uint64_t f = 0;
    causa = PorCadaLinea(ruta, [&](const QByteArray& texto, std::uint64_t numero) {
        // The file may have changed between the passes: check again, and never write past the
        // store.
        if (f == filas || !LeerLinea(texto, leidas.fila(f))) {
            if (f == filas) {
                error = QStringLiteral("ha cambiado mientras se leía");
            } else {
                noEsApuesta(texto, numero);
            }
            return false;
        }
        ++f;
        return true;
    });
    if (!causa.isEmpty()) return causa;
    if (!error.isEmpty()) return error;
    if (f != filas) return QStringLiteral("ha cambiado mientras se leía");
    apuestas = std::move(leidas);
    return {};
}

QString GuardarApuestasAscii(const AlmacenApuestas& apuestas, const QString& ruta) {
    EscrituraFichero fichero(ruta);
    std::array<char, kLineasPorBloque * kPorLinea> bloque;
    for (std::size_t primera = 0; primera < apuestas.filas(); primera += kLineasPorBloque) {
        const std::size_t fin = std::min(apuestas.filas(), primera + kLineasPorBloque);
        FormatearLineas(apuestas, primera, fin, bloque.data());
        if (!fichero.escribir(bloque.data(), static_cast<qint64>((fin - primera) * kPorLinea))) {
            break;
        }
    }
    return fichero.terminar();
}

QByteArray TextoApuestasAscii(const AlmacenApuestas& apuestas) {
    QByteArray texto(static_cast<qsizetype>(apuestas.filas() * kPorLinea), Qt::Uninitialized);
    FormatearLineas(apuestas, 0, apuestas.filas(), texto.data());
    return texto;
}

}  // namespace velmora
