#include "platform/ClienteHttpQt.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTimer>

#include "platform/Ajustes.h"

namespace velmora {

namespace {

RespuestaHttp Fallo(int numero, const QString& descripcion) {
    RespuestaHttp r;
    r.numeroError = numero;
    r.descripcionError = descripcion;
    return r;
}

// Qt keeps one value per header name, so values given under a repeated name travel as one
// comma-separated header, which HTTP reads as the same list. The first appearance sets the order.
void PonerCabeceras(QNetworkRequest& peticion, const QList<CabeceraHttp>& cabeceras) {
    QList<QByteArray> nombres;
    QList<QByteArray> valores;
    for (const CabeceraHttp& cabecera : cabeceras) {
        // Named references, not a structured binding: clang 14 (the fuzz build) cannot capture
        // a binding in the lambda below.
        const QByteArray& nombre = cabecera.first;
        const QByteArray& valor = cabecera.second;
        // Qt counts the bytes of the body itself; a length given by the caller could only
        // disagree with what is really sent.
        if (nombre.compare("content-length", Qt::CaseInsensitive) == 0) continue;
        const auto i = std::find_if(nombres.begin(), nombres.end(), [&](const QByteArray& n) {
            return n.compare(nombre, Qt::CaseInsensitive) == 0;
        });
        if (i == nombres.end()) {
            nombres.append(nombre);
            valores.append(valor);
        } else {
            valores[i - nombres.begin()] += ", " + valor;
        }
    }
    for (qsizetype k = 0; k < nombres.size(); ++k) peticion.setRawHeader(nombres[k], valores[k]);
}

QString Charset(const QByteArray& tipoContenido) {
    for (QByteArray parte : tipoContenido.split(';')) {
        parte = parte.trimmed();
        if (parte.toLower().startsWith("charset=")) {
            QByteArray valor = parte.mid(8).trimmed();
            if (valor.size() >= 2 && valor.startsWith('"') && valor.endsWith('"'))
                valor = valor.mid(1, valor.size() - 2);
            return QString::fromLatin1(valor).toLower();
        }
    }
    return {};
}

}  // namespace

QString RespuestaHttp::texto() const {
    if (!charset.isEmpty()) {
        QStringDecoder decodificador(charset.toLatin1().constData());
        if (decodificador.isValid()) return decodificador(cuerpo);
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString comoUtf8 = utf8(cuerpo);
    if (!utf8.hasError()) return comoUtf8;
    return QString::fromLatin1(cuerpo);
}

ClienteHttpQt::ClienteHttpQt(const Ajustes& ajustes)
    : ajustes_(ajustes), red_(std::make_unique<QNetworkAccessManager>()) {}

ClienteHttpQt::~ClienteHttpQt() = default;

RespuestaHttp ClienteHttpQt::get(const QUrl& direccion, const QList<CabeceraHttp>& cabeceras) {
    return pedir(direccion, cabeceras, nullptr);
}

RespuestaHttp ClienteHttpQt::post(const QUrl& direccion, const QByteArray& cuerpo,
                                  const QList<CabeceraHttp>& cabeceras) {
    return pedir(direccion, cabeceras, &cuerpo);
}

RespuestaHttp ClienteHttpQt::pedir(const QUrl& direccion, const QList<CabeceraHttp>& cabeceras,
                                   const QByteArray* cuerpo) {
    const QString esquema = direccion.scheme().toLower();
    if (!direccion.isValid() || direccion.host().isEmpty() ||
        (esquema != QLatin1String("http") && esquema != QLatin1String("https"))) {
        return Fallo(kErrorProtocolo,
                     QStringLiteral("la dirección «%1» no es una dirección http ni https válida")
                         .arg(direccion.toString()));
    }
    if (Ajustes::EsDireccionDeEjemplo(direccion)) {
        return Fallo(kErrorDireccionEjemplo,
                     QStringLiteral("la dirección «%1» es la de ejemplo de la instalación; "
                                    "escriba la del servicio en Utilidades > Configuración ...")
                         .arg(direccion.toString()));
    }

    QNetworkRequest peticion(direccion);
    PonerCabeceras(peticion, cabeceras);
    QNetworkReply* respuesta =
        cuerpo != nullptr ? red_->post(peticion, *cuerpo) : red_->get(peticion);

    // The window that waits keeps painting, but takes no clicks or keys: a second command
    // started from inside the wait would run in the middle of the first one.
    const int segundos = ajustes_.limiteHttpSegundos();
    QEventLoop espera;
    QTimer limite;
    limite.setSingleShot(true);
    bool agotado = false;
    QObject::connect(&limite, &QTimer::timeout, &espera, [&] {
        agotado = true;
        respuesta->abort();
    });
    QObject::connect(respuesta, &QNetworkReply::finished, &espera, &QEventLoop::quit);
    limite.start(segundos * 1000);
    if (!respuesta->isFinished()) espera.exec(QEventLoop::ExcludeUserInputEvents);
    limite.stop();

    RespuestaHttp r;
    const QVariant estado = respuesta->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (agotado) {
        r = Fallo(kErrorTiempoAgotado,
                  QStringLiteral("%1 no respondió en %2 s").arg(direccion.host()).arg(segundos));
    } else if (estado.isValid()) {
        r.correcta = true;
        r.estadoHttp = estado.toInt();
        r.cuerpo = respuesta->readAll();
        r.charset = Charset(respuesta->header(QNetworkRequest::ContentTypeHeader).toByteArray());
    } else {
        r = Fallo(static_cast<int>(respuesta->error()), respuesta->errorString());
    }
    respuesta->deleteLater();
    return r;
}

}  // namespace velmora
