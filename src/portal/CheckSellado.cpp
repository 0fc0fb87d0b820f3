/*
 * Builds the ten-character check: the alphabet digit is placed as the sixth character, among nine
 * drawn digits.
 */
#include "portal/CheckSellado.h"

namespace velmora {

CheckSellado GenerarCheck(Aleatorio& generador) {
    QByteArray digitos;
    for (int i = 0; i < 9; ++i) {
        digitos += static_cast<char>('1' + static_cast<int>(9 * generador.siguiente()));
    }
    CheckSellado check;
    check.alfabeto = static_cast<int>(10 * generador.siguiente());
    // For example, digits "123456789" and alphabet 7 give "1234576789".
    check.texto = digitos.left(5) + static_cast<char>('0' + check.alfabeto) + digitos.mid(5);
    return check;
}

}  // namespace velmora
