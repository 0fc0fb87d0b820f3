/*
 * Converts Resultado codes to and from two-character text. Bad text falls back to code 1, and
 * codes outside 1..16 print as code 1. The three caption forms differ only in the separator placed
 * between the home letter and the away letter.
 */
#include "modelo/Resultado.h"

namespace velmora {

namespace {

constexpr char kLetras[kSignos] = {'0', '1', '2', 'M'};

bool EnRango(Resultado r) {
    return r >= 1 && r <= kResultados;
}

std::string Componer(Resultado r, const char* separador) {
    // Code 0 and codes above 16 both print as code 1, "00".
    if (!EnRango(r)) r = 1;
    std::string texto(1, LetraSigno(SignoLocal(r)));
    texto += separador;
    texto += LetraSigno(SignoVisitante(r));
    return texto;
}

}  // namespace

int SignoDeLetra(char c) {
    switch (c) {
        case '0':
            return 0;
        case '1':
            return 1;
        case '2':
            return 2;
        case 'M':
        case 'm':
            return 3;
        default:
            return -1;
    }
}

char LetraSigno(Signo s) {
    // A class of 4 or more prints '0' instead of reading past kLetras.
    return s < kSignos ? kLetras[s] : '0';
}

Resultado ResultadoDesdeTexto(std::string_view texto) {
    if (texto.size() != 2) return 1;
    const int local = SignoDeLetra(texto[0]);
    const int visitante = SignoDeLetra(texto[1]);
    if (local < 0 || visitante < 0) return 1;
    // Example: "2m" gives home 2 and away 3, so the code is 4*2+3+1 = 12.
    return ResultadoDeSignos(static_cast<Signo>(local), static_cast<Signo>(visitante));
}

std::string TextoResultado(Resultado r) {
    return Componer(r, "");
}
std::string TextoGuion(Resultado r) {
    return Componer(r, "-");
}
std::string TextoRejilla(Resultado r) {
    return Componer(r, " ");
}

}  // namespace velmora
