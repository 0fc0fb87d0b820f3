#include "portal/DirectorioPortal.h"

#include "platform/DocumentoXml.h"
#include "portal/XmlPortal.h"

namespace velmora {

namespace {

BusquedaReceptor Fallo(int numero, const QString& descripcion, bool leido = false) {
    BusquedaReceptor b;
    b.leido = leido;
    b.fin = BusquedaReceptor::Fin::ErrorPlataforma;
    b.numeroError = numero;
    b.descripcionError = descripcion;
    return b;
}

BusquedaReceptor Termina(BusquedaReceptor::Fin fin, bool leido = true) {
    BusquedaReceptor b;
    b.leido = leido;
    b.fin = fin;
    return b;
}

// Only a web address is ever posted to or opened in the browser: a directory that named a
// file, a script or a program's own scheme would otherwise have the browser run it.
bool EsDireccionWeb(const QString& texto) {
    const QUrl url(texto, QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (esquema == QLatin1String("http") || esquema == QLatin1String("https"));
}

}  // namespace

BusquedaReceptor BuscarReceptor(ClienteHttp& http, const QUrl& direccion,
                                const QString& codigoReceptor, const QString& juego) {
    // A proxy or the server's cache must not hand back an old directory.
    const RespuestaHttp respuesta = http.get(direccion, {{"Content-Type", "text/xml"},
                                                         {"Pragma", "no-cache"},
                                                         {"Cache-Control", "no-cache"},
                                                         {"Cache-Control", "no-store"},
                                                         {"Cache-Control", "must-revalidate"},
                                                         {"Expires", "-1"}});
    if (!respuesta.correcta) return Fallo(respuesta.numeroError, respuesta.descripcionError);

    // The HTTP status is not looked at: an error page is no XML and ends here.
    QDomDocument documento;
    if (LeerDocumentoXml(respuesta.cuerpo, documento) != 0) {
        return Termina(BusquedaReceptor::Fin::NoEsXml, false);
    }

    const QString kAtributos[] = {QStringLiteral("numero"), QStringLiteral("fecha"),
                                  QStringLiteral("url"), QStringLiteral("juegosactivados")};
    BusquedaReceptor encontrado;
    bool hay = false;
    for (const QDomElement& e : ElementosTercerNivel(documento)) {
        if (e.tagName().compare(QLatin1String("RECEPTOR"), Qt::CaseInsensitive) != 0) continue;
        // Every entry passed is read whole, so a damaged directory is told even when the
        // outlet's own entry comes later.
        for (const QString& atributo : kAtributos) {
            if (!e.hasAttribute(atributo)) {
                return Fallo(kErrorReceptorIncompleto,
                             QStringLiteral("el directorio del portal tiene un RECEPTOR sin el "
                                            "atributo «%1»")
                                 .arg(atributo),
                             true);
            }
        }
        if (e.attribute(kAtributos[0]) == codigoReceptor) {
            encontrado.receptor = {e.attribute(kAtributos[0]), e.attribute(kAtributos[1]),
                                   e.attribute(kAtributos[2]), e.attribute(kAtributos[3])};
            hay = true;
            break;
        }
    }
    if (!hay) return Termina(BusquedaReceptor::Fin::NoActivado);

    bool activado = false;
    for (const QString& nombre : encontrado.receptor.juegosActivados.split(QLatin1Char(','))) {
        if (nombre.compare(juego, Qt::CaseInsensitive) == 0) activado = true;
    }
    if (!activado) return Termina(BusquedaReceptor::Fin::JuegoNoActivado);

    if (!EsDireccionWeb(encontrado.receptor.url)) {
        return Fallo(kErrorUrlPortal,
                     QStringLiteral("la dirección del portal «%1» no es una dirección http ni "
                                    "https válida")
                         .arg(encontrado.receptor.url),
                     true);
    }
    encontrado.fin = BusquedaReceptor::Fin::Encontrado;
    encontrado.leido = true;
    return encontrado;
}

}  // namespace velmora
