#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QThread>
#include <map>
#include <memory>
#include <vector>

class QTcpServer;

namespace velmora::pruebas {

// What the server answers to one path.
struct RespuestaPrueba {
    int estado = 200;
    QByteArray cuerpo;
    QByteArray tipo = "text/xml";
    int retrasoMs = 0;  // wait before answering, for the time-limit cases
};

// One request as it arrived on the wire.
struct PeticionRecibida {
    QByteArray metodo;
    QByteArray ruta;  // path and query exactly as sent
    QList<QPair<QByteArray, QByteArray>> cabeceras;
    QByteArray cuerpo;

    // The value of a header (name without regard to case); empty when it is missing.
    QByteArray cabecera(const QByteArray& nombre) const;
};

// A small HTTP/1.1 server on 127.0.0.1, on a port of its own, answering in a thread of its own
// so that a client in the test's thread, or in a program the test started, can wait for it.
// Routes match the path with its query first, then the path alone; anything else is a 404.
class ServidorHttpPrueba {
  public:
    ServidorHttpPrueba();
    ~ServidorHttpPrueba();

    quint16 puerto() const { return puerto_; }
    QString direccion() const;  // "http://127.0.0.1:PORT"

    void responder(const QByteArray& ruta, const RespuestaPrueba& respuesta);
    std::vector<PeticionRecibida> peticiones() const;

    // A port where nothing listens: it was bound and released.
    static quint16 PuertoSinServidor();

  private:
    friend class ConexionPrueba;
    RespuestaPrueba buscar(const QByteArray& ruta) const;
    void anotar(PeticionRecibida peticion);

    QThread hilo_;
    QObject* contexto_ = nullptr;  // lives in hilo_
    quint16 puerto_ = 0;
    mutable QMutex cerrojo_;
    std::map<QByteArray, RespuestaPrueba> rutas_;
    std::vector<PeticionRecibida> peticiones_;
};

}  // namespace velmora::pruebas
