/*
 * Writes a report into a folder and opens it in the text viewer. The first step that fails gives
 * its cause to a single error message.
 */
#include "files/Informes.h"

#include <QDir>

#include "files/CausasError.h"
#include "files/EscrituraFichero.h"

namespace velmora {

bool MostrarInforme(const QString& carpeta, const QString& nombre, const QByteArray& contenido,
                    VisorTexto& visor, Mensajes& mensajes) {
    const QString ruta = QDir(carpeta).filePath(nombre);
    QString error = CrearCarpeta(carpeta);
    // Each step runs only while no earlier step has returned a cause, so the folder exists before
    // the write and the file exists before it is shown.
    if (error.isEmpty()) error = EscribirFichero(ruta, contenido);
    if (error.isEmpty()) error = visor.mostrar(ruta);
    if (error.isEmpty()) return true;
    mensajes.error(QStringLiteral("ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (") + error +
                   QStringLiteral(")"));
    return false;
}

}  // namespace velmora
