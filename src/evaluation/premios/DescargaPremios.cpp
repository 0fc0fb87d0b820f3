/*
 * Fetches a season's prize file over HTTP and passes the body to LeerPremiosTemporada.
 */
#include "evaluation/premios/DescargaPremios.h"

#include <QUrl>

namespace velmora {

CargaPremios DescargarPremiosTemporada(ClienteHttp& http, const QString& url, const QString& numero,
                                       const QString& temporada, const QString& host,
                                       const CamposPremios& actuales) {
    // Surrounding spaces are trimmed from the address.
    const RespuestaHttp respuesta = http.get(QUrl(url.trimmed()));
    if (!respuesta.correcta) {
        CargaPremios carga;
        carga.estado = EstadoCarga::Error;
        carga.mensaje = QStringLiteral("ERROR AL ABRIR EL FICHERO DE PREMIOS (") +
                        respuesta.descripcionError + QLatin1Char(')');
        // A failed request resets the fields to all "0" instead of keeping `actuales`.
        carga.jornada.campos = CamposPremios::Iniciales();
        return carga;
    }
    return LeerPremiosTemporada(respuesta.cuerpo, numero, temporada, host, actuales);
}

}  // namespace velmora
