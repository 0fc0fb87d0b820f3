#pragma once

#include <QCommandLineOption>
#include <QString>

#include "cli/Comando.h"
#include "modelo/AlmacenApuestas.h"

namespace velmora::cli {

// Bet files on the command line: a name ending in ".ARN" (any case) is the encrypted format,
// every other name ASCII. The .ARN key starts with the receptor code of --codigo-receptor, or
// else with that of the settings; a command that reads or writes bet files offers the option.
extern const QCommandLineOption kCodigoReceptor;

// Empty text, or the cause of the failure (the ERROR AL ABRIR / AL GUARDAR message wraps it).
// The base key of .ARN files: --codigo-receptor when given, else the settings' receptor code,
// followed by the settings' key text.
QByteArray ClaveARN(Contexto& ctx);

QString LeerFicheroApuestas(Contexto& ctx, const QString& ruta, AlmacenApuestas& apuestas);
QString GuardarFicheroApuestas(Contexto& ctx, const AlmacenApuestas& apuestas, const QString& ruta);

}  // namespace velmora::cli
