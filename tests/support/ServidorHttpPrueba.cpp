/*
 * Runs the test HTTP server. The constructor starts a thread, creates the listening socket there
 * and blocks until the port is known. Each accepted socket gets a ConexionPrueba in that same
 * thread. The connection buffers bytes until the headers and the Content-Length body are complete,
 * then looks up the route, records the request and answers once. The route table and the request
 * log are shared with the test's thread through one mutex.
 */
#include "ServidorHttpPrueba.h"

#include <QHostAddress>
#include <QMetaObject>
#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace velmora::pruebas {

// Linear search; with a repeated header the first one wins.
QByteArray PeticionRecibida::cabecera(const QByteArray& nombre) const {
    for (const auto& [n, v] : cabeceras) {
        if (n.compare(nombre, Qt::CaseInsensitive) == 0) return v;
    }
    return {};
}

// Reads one request from a socket, records it and answers it.
class ConexionPrueba : public QObject {
  public:
    // Parented to the socket, which deletes itself on disconnect, so the connection goes with it.
    ConexionPrueba(QTcpSocket* socket, ServidorHttpPrueba& servidor)
        : QObject(socket), socket_(socket), servidor_(servidor) {
        connect(socket_, &QTcpSocket::readyRead, this, &ConexionPrueba::leer);
        connect(socket_, &QTcpSocket::disconnected, socket_, &QObject::deleteLater);
    }

  private:
    void leer() {
        // A connection serves one request; later bytes are ignored.
        if (respondida_) return;
        datos_ += socket_->readAll();
        // readyRead may bring only part of the request, so nothing is parsed until the blank line
        // arrives.
        const qsizetype finCabecera = datos_.indexOf("\r\n\r\n");
        if (finCabecera < 0) return;
        // Splitting on '\n' and trimming drops each line's '\r'.
        const QList<QByteArray> lineas = datos_.left(finCabecera).split('\n');
        PeticionRecibida p;
        const QList<QByteArray> primera = lineas.value(0).trimmed().split(' ');
        p.metodo = primera.value(0);
        p.ruta = primera.value(1);
        qsizetype longitud = 0;
        // Lines without a colon are skipped; a missing Content-Length means no body.
        for (qsizetype i = 1; i < lineas.size(); ++i) {
            const QByteArray linea = lineas[i].trimmed();
            const qsizetype dosPuntos = linea.indexOf(':');
            if (dosPuntos < 0) continue;
            p.cabeceras.append(
                {linea.left(dosPuntos).trimmed(), linea.mid(dosPuntos + 1).trimmed()});
            if (p.cabeceras.last().first.compare("content-length", Qt::CaseInsensitive) == 0)
                longitud = p.cabeceras.last().second.toLongLong();
        }
        // With headers ending at offset 40 and Content-Length 10, this waits for 54 bytes.
        if (datos_.size() < finCabecera + 4 + longitud) return;
        p.cuerpo = datos_.mid(finCabecera + 4, longitud);
        respondida_ = true;

        // The request is recorded before the delay, so peticiones() shows it while the answer is
        // still pending.
        const RespuestaPrueba r = servidor_.buscar(p.ruta);
        servidor_.anotar(std::move(p));
        // With `this` as context, a connection deleted by an early disconnect never fires its
        // timer.
        QTimer::singleShot(r.retrasoMs, this, [this, r] {
            QByteArray texto = "HTTP/1.1 " + QByteArray::number(r.estado) + " Respuesta\r\n";
            texto += "Content-Type: " + r.tipo + "\r\n";
            texto += "Content-Length: " + QByteArray::number(r.cuerpo.size()) + "\r\n";
            texto += "Connection: close\r\n\r\n";
            texto += r.cuerpo;
            socket_->write(texto);
            socket_->disconnectFromHost();
        });
    }

    QTcpSocket* socket_;
    ServidorHttpPrueba& servidor_;
    QByteArray datos_;
    bool respondida_ = false;
};

ServidorHttpPrueba::ServidorHttpPrueba() {
    contexto_ = new QObject;
    // contexto_ is deleted in the server's thread once that thread finishes, taking the listening
    // socket and its connections with it.
    contexto_->moveToThread(&hilo_);
    QObject::connect(&hilo_, &QThread::finished, contexto_, &QObject::deleteLater);
    hilo_.start();
    // Blocking, so puerto_ is set before the constructor returns.
    QMetaObject::invokeMethod(
        contexto_,
        [this] {
            auto* servidor = new QTcpServer(contexto_);
            // Port 0 lets the system choose a free port.
            servidor->listen(QHostAddress::LocalHost, 0);
            puerto_ = servidor->serverPort();
            QObject::connect(servidor, &QTcpServer::newConnection, servidor, [this, servidor] {
                while (QTcpSocket* s = servidor->nextPendingConnection())
                    new ConexionPrueba(s, *this);
            });
        },
        Qt::BlockingQueuedConnection);
}

ServidorHttpPrueba::~ServidorHttpPrueba() {
    hilo_.quit();
    hilo_.wait();
}

QString ServidorHttpPrueba::direccion() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(puerto_);
}

// Replaces any earlier answer for the same route; this is allowed while the server runs.
void ServidorHttpPrueba::responder(const QByteArray& ruta, const RespuestaPrueba& respuesta) {
    QMutexLocker bloqueo(&cerrojo_);
    rutas_[ruta] = respuesta;
}

// Returns a copy, so the caller reads it without holding the lock.
std::vector<PeticionRecibida> ServidorHttpPrueba::peticiones() const {
    QMutexLocker bloqueo(&cerrojo_);
    return peticiones_;
}

RespuestaPrueba ServidorHttpPrueba::buscar(const QByteArray& ruta) const {
    QMutexLocker bloqueo(&cerrojo_);
    if (auto i = rutas_.find(ruta); i != rutas_.end()) return i->second;
    // For "/a?b=1", this tries "/a?b=1" first, then "/a".
    const QByteArray soloRuta = ruta.left(ruta.indexOf('?') < 0 ? ruta.size() : ruta.indexOf('?'));
    if (auto i = rutas_.find(soloRuta); i != rutas_.end()) return i->second;
    return {404, "no encontrado", "text/plain", 0};
}

void ServidorHttpPrueba::anotar(PeticionRecibida peticion) {
    QMutexLocker bloqueo(&cerrojo_);
    peticiones_.push_back(std::move(peticion));
}

quint16 ServidorHttpPrueba::PuertoSinServidor() {
    QTcpServer servidor;
    servidor.listen(QHostAddress::LocalHost, 0);
    const quint16 puerto = servidor.serverPort();
    servidor.close();
    return puerto;
}

}  // namespace velmora::pruebas
