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

// --importar FICHERO, for the commands that can work on a Base from file.
const QCommandLineOption& OpcionImportar();

// A Base from file as the window builds it: the mode switched to "Base desde fichero", the
// set-up file read for its filters and settings only, then the bet file imported as the "Ascii"
// command does. The warnings go to stderr; false when the set-up could not be opened or the bet
// file not read (the error told).
bool CargarBaseDesdeFichero(const QString& base, const QString& fichero, const QByteArray& claveARN,
                            Combinacion& combinacion, NotificadorConsola& notificador);

// The conditioned bets of the loaded set-up, with no reduction ("Al directo" at 100 %), and the
// bets of the file REDUCIDAS as its reduced bets: what `garantias` and `mejorar` measure and
// improve. False with the error told when the file cannot be read, holds no bet or the
// calculation fails.
bool CondicionarConReducidas(Contexto& ctx, const QString& reducidas, Combinacion& combinacion,
                             NotificadorConsola& notificador);

}  // namespace velmora::cli
