#include "portal/CodificarApuestas.h"

#include "portal/AlfabetosPortal.h"

namespace velmora {

namespace {

constexpr std::int32_t kAvisoCada = 200;

// A store read from a file may hold a code that is no Resultado; it is sent as "0-0", as the
// bet files write it, rather than read outside the alphabet.
Resultado Valido(std::uint8_t codigo) {
    return codigo >= 1 && codigo <= kResultados ? codigo : 1;
}

}  // namespace

QByteArray CodificarApuestas(const AlmacenApuestas& apuestas, std::int32_t cuenta, int alfabeto,
                             const AvanceCodificacion& avance) {
    const QByteArray& letras = AlfabetosPortal().at(alfabeto);
    QByteArray texto;
    if (cuenta <= 0) {
        if (avance) avance(0);
        return texto;
    }
    texto.reserve(static_cast<qsizetype>(cuenta) * 5 - 1);
    for (std::int32_t i = 1; i <= cuenta; ++i) {
        if (i % kAvisoCada == 0 && avance) avance(i);
        const std::uint8_t* fila = apuestas.fila(static_cast<std::size_t>(i - 1));
        // Goal classes of the twelve teams: home then away of each match, in match order.
        Signo clases[kEquipos];
        for (int m = 0; m < kPartidos; ++m) {
            const Resultado r = Valido(fila[m]);
            clases[2 * m] = SignoLocal(r);
            clases[2 * m + 1] = SignoVisitante(r);
        }
        if (i > 1) texto += kSeparadorApuestas;
        for (int t = 0; t < kEquipos; t += 3) {
            texto += letras[16 * clases[t] + 4 * clases[t + 1] + clases[t + 2]];
        }
    }
    if (avance) avance(cuenta);
    return texto;
}

}  // namespace velmora
