#pragma once

#include <QByteArray>
#include <QString>

#include "platform/Mensajes.h"
#include "platform/VisorTexto.h"

namespace velmora {

// Writes a whole file through a temporary, so that a failed write leaves the previous file
// whole. Returns an empty text, or the platform's description of the failure.
QString EscribirFichero(const QString& ruta, const QByteArray& contenido);

// Writes a report into the reports folder, replacing an earlier one, and shows it in the text
// viewer. A failure is told to the user ("ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (...)")
// and gives false.
bool MostrarInforme(const QString& carpeta, const QString& nombre, const QByteArray& contenido,
                    VisorTexto& visor, Mensajes& mensajes);

}  // namespace velmora
