#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

namespace velmora {

// One request header, sent in the order of the list; a name may repeat.
using CabeceraHttp = QPair<QByteArray, QByteArray>;

// What came back from one request. A server that answered is a success whatever its HTTP
// status: the formats that travel over HTTP judge the body, not the status. Only a request that
// got no answer (no connection, time limit, refused address) is a failure, told as a number and
// a Spanish description.
struct RespuestaHttp {
    bool correcta = false;
    int estadoHttp = 0;  // 200, 404, 500 ...; 0 when there was no answer
    QByteArray cuerpo;
    int numeroError = 0;
    QString descripcionError;

    // The body as text: the charset the server named, else UTF-8 when it is valid, else Latin-1.
    QString texto() const;
    QString charset;  // from Content-Type, lower case; empty when the server named none
};

// Error numbers of failures found before or around the transport. The transport's own failures
// keep the numbers of Qt's network layer (1 connection refused, 3 host not found, ...).
inline constexpr int kErrorTiempoAgotado = 4;        // the time limit of the settings ran out
inline constexpr int kErrorProtocolo = 301;          // a scheme other than http or https
inline constexpr int kErrorDireccionEjemplo = 1001;  // a placeholder address of the settings

// Synchronous GET and POST: the call returns when the answer has arrived, the request failed or
// the time limit ran out. The caller's window keeps painting meanwhile.
class ClienteHttp {
  public:
    virtual ~ClienteHttp() = default;
    virtual RespuestaHttp get(const QUrl& direccion, const QList<CabeceraHttp>& cabeceras = {}) = 0;
    virtual RespuestaHttp post(const QUrl& direccion, const QByteArray& cuerpo,
                               const QList<CabeceraHttp>& cabeceras = {}) = 0;
};

}  // namespace velmora
