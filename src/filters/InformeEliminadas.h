#pragma once

#include <functional>
#include <string>

#include "filters/Filtros.h"

namespace velmora {

// Groups a count as "#,#,0" with the user's locale; the caller supplies it.
using FormatoMiles = std::function<std::string(long long)>;

// The eliminated-bets report, exactly as the file holds it: the total of all six counters of
// the last run (also those of kinds switched off since), an empty line, one line per kind
// whose switch is on now, and one more line end after the text. Lines end with CR LF.
std::string TextoInformeEliminadas(const Filtros& filtros, const FormatoMiles& miles);

}  // namespace velmora
