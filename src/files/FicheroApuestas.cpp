#include "files/FicheroApuestas.h"

#include <algorithm>
#include <array>
#include <cstring>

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

}  // namespace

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
