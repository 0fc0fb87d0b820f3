#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "platform/ClienteHttp.h"

namespace velmora::fuzz {

// The fuzzer's bytes as they come.
inline QByteArray Bytes(const std::uint8_t* datos, std::size_t tamano) {
    return QByteArray(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(tamano));
}

// Writes the bytes to one file of the process in a memory-backed folder (/dev/shm when there is
// one) and returns its path, for the readers that only take a path. `nombre` keeps the extension
// a reader may look at.
QString FicheroFuzz(const std::uint8_t* datos, std::size_t tamano, const QString& nombre);

// A client that never touches the network: GET answers `directorio`, POST answers `respuesta`.
class ClienteHttpFuzz : public ClienteHttp {
  public:
    QByteArray directorio;
    QByteArray respuesta;

    RespuestaHttp get(const QUrl&, const QList<CabeceraHttp>& = {}) override;
    RespuestaHttp post(const QUrl&, const QByteArray&, const QList<CabeceraHttp>& = {}) override;
};

}  // namespace velmora::fuzz
