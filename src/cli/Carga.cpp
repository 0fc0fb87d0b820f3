#include "cli/Carga.h"

#include <QFile>

#include "files/BaseXML.h"

namespace velmora::cli {

bool CargarBase(const QString& ruta, Combinacion& combinacion, NotificadorConsola& notificador) {
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly)) {
        notificador.error(QStringLiteral("ERROR AL ABRIR EL FICHERO (") + fichero.errorString() +
                          QStringLiteral(")"));
        return false;
    }
    fichero.close();
    const CargaBaseXML carga = CargarBaseXML(combinacion, ruta);
    // Problems in the file are told, but what could be read is used, as in the window.
    if (!carga.errores.isEmpty()) notificador.aviso(carga.mensajeErrores());
    if (!carga.baseAscii.isEmpty()) notificador.aviso(carga.avisoBaseAscii());
    return true;
}

}  // namespace velmora::cli
