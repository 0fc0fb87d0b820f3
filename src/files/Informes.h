#pragma once

#include <QByteArray>
#include <QString>

#include "platform/Mensajes.h"
#include "platform/VisorTexto.h"

namespace velmora {

// Writes a report into the reports folder (created when missing), replacing an earlier one, and
// shows it in the text viewer. A failure is told to the user ("ERROR AL GENERAR EL FICHERO EN EL
// BLOC DE NOTAS (...)", with the cause) and gives false.
bool MostrarInforme(const QString& carpeta, const QString& nombre, const QByteArray& contenido,
                    VisorTexto& visor, Mensajes& mensajes);

}  // namespace velmora
