#include "platform/Ayuda.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace velmora {

namespace {

QString CarpetaOPrograma(const QString& carpetaPrograma) {
    return carpetaPrograma.isEmpty() ? QCoreApplication::applicationDirPath() : carpetaPrograma;
}

// A PDF begins with "%PDF-". Anything else under the manual's name (an interrupted copy, an
// empty file) would only make the viewer show its own error, in its own words.
bool EsPdf(const QString& ruta) {
    QFile fichero(ruta);
    return fichero.open(QIODevice::ReadOnly) && fichero.read(5) == "%PDF-";
}

}  // namespace

QString RutaManual(const QString& carpetaPrograma) {
    const QDir carpeta(CarpetaOPrograma(carpetaPrograma));
    const QString candidatas[] = {
        carpeta.filePath(QLatin1String(kNombreManual)),
        carpeta.filePath(QStringLiteral("../share/velmora/") + QLatin1String(kNombreManual)),
    };
    for (const QString& ruta : candidatas) {
        if (QFileInfo(ruta).isFile()) return QDir::cleanPath(ruta);
    }
    return {};
}

void AbrirAyuda(Navegador& navegador, Mensajes& mensajes, const QString& carpetaPrograma) {
    const QString ruta = RutaManual(carpetaPrograma);
    if (!ruta.isEmpty() && !EsPdf(ruta)) {
        mensajes.error(QStringLiteral("ERROR: FICHERO DE AYUDA ERRONEO"));
        return;
    }
    if (ruta.isEmpty() || !navegador.abrir(QUrl::fromLocalFile(ruta))) {
        mensajes.error(
            QStringLiteral("ERROR: FICHERO DE AYUDA(ayudaVELMORA.pdf) NO ENCONTRADO O ERRONEO"));
    }
}

}  // namespace velmora
