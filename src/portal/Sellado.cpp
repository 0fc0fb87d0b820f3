/*
 * Runs one submission to the portal. First the outlet is looked up in the directory. Then the bets
 * are encoded with a freshly drawn check, the form is posted, and the XML answer is read. Each
 * step is reported through InformeSellado, in a fixed order of status lines. Only an "OK" answer
 * opens the portal page.
 */
#include "portal/Sellado.h"

#include "platform/DocumentoXml.h"
#include "portal/CheckSellado.h"
#include "portal/CodificarApuestas.h"
#include "portal/DirectorioPortal.h"
#include "portal/XmlPortal.h"

namespace velmora {

namespace {

// Status lines that end the connection start with this prefix and carry no line break, because
// nothing is written after them.
const QString kFin = QStringLiteral("Fin conexión ... ");
const QString kSalto = QStringLiteral("\r\n");

QString ErrorPlataforma(int numero, const QString& descripcion) {
    return QStringLiteral("ERROR %1: %2").arg(numero).arg(descripcion);
}

// What the portal answered: its status, its message and the name the portal page wants.
struct RespuestaSellado {
    // "KO" is the default, so an answer without an ESTADO element counts as a rejection.
    QString codigo = QStringLiteral("KO");
    QString descripcion;
    QString nombre;
};

RespuestaSellado LeerRespuesta(const QDomDocument& documento) {
    RespuestaSellado r;
    // If the answer repeats ESTADO or FICHERO, the last one in document order wins.
    for (const QDomElement& e : ElementosTercerNivel(documento)) {
        if (e.tagName().compare(QLatin1String("ESTADO"), Qt::CaseInsensitive) == 0) {
            r.codigo = e.attribute(QStringLiteral("codigo"));
            r.descripcion = e.attribute(QStringLiteral("descripcion"));
        } else if (e.tagName().compare(QLatin1String("FICHERO"), Qt::CaseInsensitive) == 0) {
            r.nombre = e.attribute(QStringLiteral("nombre"));
        }
    }
    return r;
}

// The form exactly as the portal reads it, without percent-encoding. Latin-1 makes every
// character one byte, the "·" between bets included, so the length sent is the length built.
QByteArray CuerpoFormulario(const CheckSellado& check, std::int32_t cuenta,
                            const QByteArray& apuestas) {
    // The body is sent as built. It works only because neither the check digits, the count nor the
    // alphabets' letters hold "&", "=", "%" or "+".
    return "juego=" + kJuegoQuinigol.toLatin1() + "&origen=softpentaro&check=" + check.texto +
           "&check2=" + QByteArray::number(cuenta) + "&version=" + kVersionSellado.toLatin1() +
           "&apuestas=" + apuestas;
}

// The portal page: the name goes percent-encoded, so that whatever the portal put in it stays
// one value of the query.
QUrl DireccionPortal(const QString& url, const QString& nombre) {
    // For example, the name "a b&c" is sent as "a%20b%26c", so its "&" cannot start a new query
    // field.
    return QUrl(url + QStringLiteral("?juego=") + kJuegoQuinigol +
                QStringLiteral("&origen=softpentaro&nombre=") +
                QString::fromLatin1(QUrl::toPercentEncoding(nombre)));
}

// The post and the answer, once the outlet's entry is known.
FinSellado Enviar(const PeticionSellado& peticion, const QString& url, ClienteHttp& http,
                  InformeSellado& informe) {
    informe.estado(QStringLiteral("Generando ...") + kSalto);
    // A generator of its own: the shared one repeats a seeded calculation and must not move.
    Aleatorio generador;
    // Seeding from the clock means each click of "Sellar" draws a new check and alphabet.
    generador.sembrarDesdeReloj();
    const CheckSellado check = GenerarCheck(generador);

    // The counter is visible only while the bets are being encoded.
    informe.mostrarContador(true);
    const QByteArray apuestas =
        CodificarApuestas(peticion.apuestas, peticion.cuenta, check.alfabeto,
                          [&informe](std::int32_t i) { informe.contador(i); });
    informe.mostrarContador(false);

    informe.estado(QStringLiteral("Enviando Combinación ...") + kSalto);
    const QByteArray cuerpo = CuerpoFormulario(check, peticion.cuenta, apuestas);
    // The length header is the exact byte count of the Latin-1 body, bet separators included.
    const RespuestaHttp respuesta =
        http.post(QUrl(url), cuerpo,
                  {{"Content-type", "application/x-www-form-urlencoded"},
                   {"Content-length", QByteArray::number(cuerpo.size())},
                   {"Connection", "close"}});
    // A transport failure gives a status without a line break, then the numbered error in a box.
    if (!respuesta.correcta) {
        // Nothing of the answer is known yet, so the status has no description of its own.
        informe.estado(QStringLiteral("ERROR: URL desconocida"));
        informe.error(ErrorPlataforma(respuesta.numeroError, respuesta.descripcionError));
        return FinSellado::Fallido;
    }

    QDomDocument documento;
    // A nonzero code from the XML reader is shown both in the error box and in the status.
    if (const int codigo = LeerDocumentoXml(respuesta.cuerpo, documento); codigo != 0) {
        informe.error(QStringLiteral("ERROR DE RESPUESTA DEL PORTAL (%1)").arg(codigo));
        informe.estado(QStringLiteral("ERROR: %1").arg(codigo) + kSalto);
        return FinSellado::Fallido;
    }
    RespuestaSellado r = LeerRespuesta(documento);

    informe.estado(QStringLiteral("Abriendo portal ...") + kSalto);
    // The comparison is exact: "ok" or " OK" counts as a rejection. A blank description is
    // replaced so the message is never empty.
    if (r.codigo != QLatin1String("OK")) {
        if (r.descripcion.trimmed().isEmpty()) r.descripcion = QStringLiteral("URL desconocida");
        informe.estado(QStringLiteral("ERROR: ") + r.descripcion);
        informe.error(QStringLiteral("ERROR: ") + r.descripcion);
        return FinSellado::Fallido;
    }
    // The portal page is opened before success is reported, so the browser already shows it when
    // the box appears.
    informe.abrirPortal(DireccionPortal(url, r.nombre));
    informe.estado(QStringLiteral("Envío finalizado correctamente"));
    informe.informacion(QStringLiteral("Envío finalizado correctamente.") + kSalto +
                        QStringLiteral("Continue el proceso de sellado en el portal de su "
                                       "navegador."));
    return FinSellado::Enviado;
}

}  // namespace

QUrl DireccionDirectorio(const QString& webProducto) {
    return QUrl(webProducto + QStringLiteral("/xml/registroszubran.xml"));
}

FinSellado Sellar(const PeticionSellado& peticion, ClienteHttp& http, InformeSellado& informe) {
    // Exactly 5000 bets are sent without asking, while 5001 ask first. A No returns before any
    // network request is made.
    if (peticion.cuenta > kMaximoSinPregunta &&
        !informe.pregunta(QStringLiteral("Se van a enviar a sellar al portal más de 5.000 "
                                         "apuestas, ¿ desea continuar de todas formas ?"))) {
        return FinSellado::Cancelado;
    }
    // The status box is cleared here, so a second attempt starts from an empty status.
    informe.estado(QStringLiteral("Conectando ...") + kSalto, true);
    const BusquedaReceptor busqueda = BuscarReceptor(
        http, DireccionDirectorio(peticion.webProducto), peticion.codigoReceptor, kJuegoQuinigol);
    using Fin = BusquedaReceptor::Fin;
    // An unreadable directory is told as a connection failure. This happens before "Obteniendo
    // datos", because `leido` is false in that case.
    if (busqueda.fin == Fin::NoEsXml) {
        informe.estado(kFin + QStringLiteral("error en la conexión a Internet"));
        return FinSellado::Fallido;
    }
    // `leido` is also true for an incomplete entry or a URL that is not web, so those errors
    // follow "Obteniendo datos". A transport failure leaves it false.
    if (busqueda.leido) informe.estado(QStringLiteral("Obteniendo datos ...") + kSalto);
    switch (busqueda.fin) {
        case Fin::ErrorPlataforma:
            informe.estado(kFin + busqueda.descripcionError);
            informe.error(ErrorPlataforma(busqueda.numeroError, busqueda.descripcionError));
            return FinSellado::Fallido;
        case Fin::NoActivado:
            informe.estado(kFin + QStringLiteral("Portal no activado"));
            return FinSellado::Fallido;
        case Fin::JuegoNoActivado:
            informe.estado(kFin + QStringLiteral("El Juego no esta activado en el portal"));
            return FinSellado::Fallido;
        case Fin::NoEsXml:
        case Fin::Encontrado:
            break;
    }
    informe.estado(QStringLiteral("Datos validados") + kSalto);
    // The URL given here has already been checked to be http or https.
    return Enviar(peticion, busqueda.receptor.url, http, informe);
}

}  // namespace velmora
