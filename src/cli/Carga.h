#pragma once

#include "cli/Comando.h"
#include "engine/Combinacion.h"

namespace velmora::cli {

// Loads a set-up file as "Abrir Base en XML" does in "Base desde cero" mode; the load problems
// and the imported-file warning go to stderr. False, after an error message, when the file
// cannot be opened at all.
bool CargarBase(const QString& ruta, Combinacion& combinacion, NotificadorConsola& notificador);

}  // namespace velmora::cli
