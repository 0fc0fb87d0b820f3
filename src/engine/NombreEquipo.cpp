#include "engine/NombreEquipo.h"

#include <algorithm>

namespace velmora {

namespace {

// Length in bytes of the UTF-8 sequence a lead byte starts (a stray byte counts as one).
std::size_t LongitudSecuencia(unsigned char primero) {
    if (primero >= 0xF0) return 4;
    if (primero >= 0xE0) return 3;
    if (primero >= 0xC0) return 2;
    return 1;
}

// C0, DEL and C1 (U+0080..U+009F, written C2 80..C2 9F).
bool EsControl(std::string_view caracter) {
    const auto primero = static_cast<unsigned char>(caracter[0]);
    if (primero < 0x20 || primero == 0x7F) return true;
    return caracter.size() == 2 && primero == 0xC2 &&
           static_cast<unsigned char>(caracter[1]) < 0xA0;
}

// Calls `visitar` with each character of a UTF-8 text.
template <class Visitar>
void PorCadaCaracter(std::string_view texto, Visitar visitar) {
    for (std::size_t i = 0; i < texto.size();) {
        const std::size_t n =
            std::min(LongitudSecuencia(static_cast<unsigned char>(texto[i])), texto.size() - i);
        visitar(texto.substr(i, n));
        i += n;
    }
}

}  // namespace

NombreEquipo AjustarNombreEquipo(std::string_view nombre) {
    NombreEquipo ajustado;
    int unidades = 0;
    PorCadaCaracter(nombre, [&](std::string_view caracter) {
        if (EsControl(caracter)) {
            ajustado.conControl = true;
            return;
        }
        if (ajustado.cortado) return;
        const int ancho = caracter.size() == 4 ? 2 : 1;
        if (unidades + ancho > kLongitudNombreEquipo) {
            ajustado.cortado = true;
            return;
        }
        unidades += ancho;
        ajustado.nombre += caracter;
    });
    return ajustado;
}

bool TieneCaracteresDeControl(std::string_view nombre) {
    bool hay = false;
    PorCadaCaracter(nombre, [&](std::string_view caracter) { hay = hay || EsControl(caracter); });
    return hay;
}

}  // namespace velmora
