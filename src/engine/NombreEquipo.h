#pragma once

#include <string>
#include <string_view>

namespace velmora {

// A team name holds at most 21 characters and no control character, whichever way it arrives
// (typed, pasted, read from a set-up file): the summary report gives the names a fixed column,
// and a tab or a line break inside one would break it as surely as a long name.
//
// Characters are counted as the window's boxes and the reports count them, one per UTF-16 unit
// (a character beyond the Basic Multilingual Plane counts two); a name is never cut in the
// middle of a character. The names are UTF-8.
inline constexpr int kLongitudNombreEquipo = 21;

struct NombreEquipo {
    std::string nombre;       // the name as the combination may hold it
    bool conControl = false;  // control characters (C0, DEL, C1) were taken out
    bool cortado = false;     // it was longer than 21 characters and was cut
};

// The name without its control characters, then cut to 21 characters.
NombreEquipo AjustarNombreEquipo(std::string_view nombre);

bool TieneCaracteresDeControl(std::string_view nombre);

}  // namespace velmora
