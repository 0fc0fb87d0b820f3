/*
 * Opens the file dialogs for bet files and asks for the receptor code whenever an .ARN file is
 * involved. An empty QString means the dialog was cancelled or PedirCodigoReceptor returned false.
 */
#include "files/ui/ElegirFicheroApuestas.h"

#include "files/FicheroARN.h"
#include "platform/DialogosFichero.h"
#include "platform/ui/FrmConfiguracion.h"

namespace velmora {

QString ElegirFicheroApuestas(DialogosFichero& dialogos, Ajustes& ajustes, Mensajes& mensajes,
                              QWidget* padre) {
    // The filter is a list of description and pattern pairs, each part ended by '|'.
    const QString ruta = dialogos.DialogoAbrir(
        QStringLiteral("Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|"
                       "Ficheros de Apuestas (*.ARN)|*.ARN|Todos los archivos (*.*)|*.*|"),
        QStringLiteral("Abrir Fichero"));
    if (ruta.isEmpty()) return {};
    if (EsNombreARN(ruta) &&
        !PedirCodigoReceptor(ajustes, mensajes, padre, QStringLiteral("leer ficheros .ARN"))) {
        return {};
    }
    return ruta;
}

QString ElegirDestinoARN(DialogosFichero& dialogos, Ajustes& ajustes, Mensajes& mensajes,
                         QWidget* padre, const QString& nombrePropuesto) {
    // When saving, the code is asked before the dialog opens. When reading, it is asked only after
    // an .ARN name has been chosen.
    if (!PedirCodigoReceptor(ajustes, mensajes, padre, QStringLiteral("guardar ficheros .ARN")))
        return {};
    return dialogos.DialogoGuardar(
        QStringLiteral("Ficheros de Apuestas (*.ARN)|*.ARN|Todos los archivos (*.*)|*.*|"),
        QStringLiteral("Guardar Apuestas en formato Encriptado (.ARN)"), nombrePropuesto);
}

}  // namespace velmora
