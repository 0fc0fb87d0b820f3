#include "files/FicheroApuestas.h"

namespace velmora {

QByteArray TextoApuestasAscii(const AlmacenApuestas& apuestas) {
    constexpr int kPorLinea = kPartidos * 3 + 1;  // "00," six times, the last "," as CR LF
    QByteArray texto;
    texto.reserve(static_cast<qsizetype>(apuestas.filas()) * kPorLinea);
    for (std::size_t f = 0; f < apuestas.filas(); ++f) {
        const std::uint8_t* fila = apuestas.fila(f);
        for (int m = 0; m < kPartidos; ++m) {
            if (m > 0) texto += ',';
            texto += TextoResultado(fila[m]).c_str();
        }
        texto += "\r\n";
    }
    return texto;
}

}  // namespace velmora
