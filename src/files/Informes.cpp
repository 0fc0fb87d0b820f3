#include "files/Informes.h"

#include <QDir>
#include <QSaveFile>

namespace velmora {

QString EscribirFichero(const QString& ruta, const QByteArray& contenido) {
    QSaveFile fichero(ruta);
    if (!fichero.open(QIODevice::WriteOnly)) return fichero.errorString();
    if (fichero.write(contenido) != contenido.size()) {
        const QString error = fichero.errorString();
        fichero.cancelWriting();
        return error;
    }
    if (!fichero.commit()) return fichero.errorString();
    return {};
}

bool MostrarInforme(const QString& carpeta, const QString& nombre, const QByteArray& contenido,
                    VisorTexto& visor, Mensajes& mensajes) {
    const QString ruta = QDir(carpeta).filePath(nombre);
    QString error = EscribirFichero(ruta, contenido);
    if (error.isEmpty()) error = visor.mostrar(ruta);
    if (error.isEmpty()) return true;
    mensajes.error(QStringLiteral("ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (") + error +
                   QStringLiteral(")"));
    return false;
}

}  // namespace velmora
