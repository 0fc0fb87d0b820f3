/*
 * Checks that the help PDF exists and starts with the PDF signature, then hands it to the system's
 * handler; each failure is told through Mensajes and ends the call there.
 */
#include "shell/AbrirAyuda.h"

#include <QFile>
#include <QUrl>

#include "platform/Mensajes.h"
#include "platform/Navegador.h"

namespace velmora {

void AbrirAyuda(const QString& ruta, Navegador& navegador, Mensajes& mensajes) {
    QFile fichero(ruta);
    if (!fichero.exists()) {
        mensajes.error(
            QStringLiteral("ERROR: FICHERO DE AYUDA(ayudaVELMORA.pdf) NO ENCONTRADO O ERRONEO"));
        return;
    }
    // Every PDF starts with its signature; without it no viewer would show anything useful.
    if (!fichero.open(QIODevice::ReadOnly) || fichero.read(5) != "%PDF-") {
        mensajes.error(QStringLiteral("ERROR: FICHERO DE AYUDA ERRONEO"));
        return;
    }
    // Closed before the handler gets the file, because the check only needed its first five bytes.
    fichero.close();
    if (!navegador.abrir(QUrl::fromLocalFile(ruta))) {
        mensajes.error(
            QStringLiteral("ERROR: FICHERO DE AYUDA(ayudaVELMORA.pdf) NO ENCONTRADO O ERRONEO"));
    }
}

}  // namespace velmora
