#pragma once

#include "cli/Comando.h"
#include "engine/Combinacion.h"

namespace velmora::cli {

enum class Carga {
    SinAbrir,  // the file could not be opened; the error is told
    Ilegible,  // opened, but not a document: the cleared set-up and the "FICHERO" line
    Leida,     // read, perhaps with problems in some sections (told as a warning)
};

// Loads a set-up file as "Abrir Base en XML" does in "Base desde cero" mode; the load problems
// and the imported-file warning go to stderr.
Carga CargarBase(const QString& ruta, Combinacion& combinacion, NotificadorConsola& notificador);

}  // namespace velmora::cli
