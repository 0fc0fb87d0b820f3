/*
 * Decides which typed keys a numeric box accepts, and runs pasted text through the same decision
 * so a paste lets in nothing typing would refuse.
 */
#include "engine/MascaraTeclas.h"

namespace velmora {

char Mascara(const std::string& textoCaja, char tecla, ModoMascara modo) {
    if (tecla == kRetroceso || tecla == kEscape) return tecla;
    if (tecla >= '0' && tecla <= '9') return tecla;
    if (modo == ModoMascara::Decimal) {
        if (tecla == '.') return tecla;
        if (tecla == ',' && textoCaja.find(',') == std::string::npos) return tecla;
    }
    return 0;
}

std::string FiltrarPegado(const std::string& textoCaja, const std::string& pegado,
                          ModoMascara modo) {
    std::string aceptado;
    // The text grows with each accepted character, so pasting "1,2,3" into an empty decimal box
    // yields "1,23" because the second comma is refused.
    std::string texto = textoCaja;
    for (char c : pegado) {
        // Backspace and Escape pass the mask but are dropped here.
        if (c == kRetroceso || c == kEscape || Mascara(texto, c, modo) == 0) continue;
        aceptado += c;
        texto += c;
    }
    return aceptado;
}

}  // namespace velmora
