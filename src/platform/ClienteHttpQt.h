#pragma once

#include <functional>
#include <memory>

#include "platform/ClienteHttp.h"

class QNetworkAccessManager;

namespace velmora {

class Ajustes;

// ClienteHttp over QtNetwork. Each call waits in a local event loop, so the window that asked
// keeps repainting; the time limit is read from the settings at every call, so a change in the
// settings dialog holds for the next request. Only http and https are spoken, and an address
// whose host is one of the settings' placeholders is refused with a text that says where to
// change it.
class ClienteHttpQt final : public ClienteHttp {
  public:
    explicit ClienteHttpQt(const Ajustes& ajustes);
    ~ClienteHttpQt() override;

    RespuestaHttp get(const QUrl& direccion, const QList<CabeceraHttp>& cabeceras = {}) override;
    RespuestaHttp post(const QUrl& direccion, const QByteArray& cuerpo,
                       const QList<CabeceraHttp>& cabeceras = {}) override;

  private:
    RespuestaHttp pedir(const QUrl& direccion, const QList<CabeceraHttp>& cabeceras,
                        const QByteArray* cuerpo);

    const Ajustes& ajustes_;
    std::unique_ptr<QNetworkAccessManager> red_;
};

}  // namespace velmora
