#pragma once

#include <string>

namespace velmora {

// The key masks of the numeric boxes.
enum class ModoMascara {
    Entero = 1,   // digits only
    Decimal = 4,  // digits, "." and a single ","
};

inline constexpr char kRetroceso = 8;
inline constexpr char kEscape = 27;

// The key the box should receive: the typed one, or 0 when the mask rejects it (the box then
// ignores it and the caller beeps).
char Mascara(const std::string& textoCaja, char tecla, ModoMascara modo);

// Pasted text goes through the same mask, character by character, so that nothing a key would
// not have let in reaches the box.
std::string FiltrarPegado(const std::string& textoCaja, const std::string& pegado,
                          ModoMascara modo);

}  // namespace velmora
