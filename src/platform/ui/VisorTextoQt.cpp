/*
 * Opens a text file for the user and returns an empty string on success, or a Spanish message
 * saying what failed. A missing file is checked first; then the configured command runs if one is
 * set, otherwise the desktop's default handler is used.
 */
#include "platform/ui/VisorTextoQt.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace velmora {

QString VisorTextoQt::mostrar(const QString& ruta) {
    if (!QFileInfo::exists(ruta)) return QStringLiteral("No existe el fichero %1").arg(ruta);
    const QString comando = ajustes_.visorTexto();
    if (comando.trimmed().isEmpty()) {
        if (QDesktopServices::openUrl(QUrl::fromLocalFile(ruta))) return {};
        return QStringLiteral("No hay ningún programa para abrir %1").arg(ruta);
    }
    // splitCommand honours quotes, so a program path with spaces can be written quoted in the
    // settings.
    QStringList argumentos = QProcess::splitCommand(comando);
    const QString programa = argumentos.takeFirst();
    argumentos << ruta;
    if (QProcess::startDetached(programa, argumentos)) return {};
    return QStringLiteral("No se pudo iniciar %1").arg(programa);
}

}  // namespace velmora
