#pragma once

#include <QUrl>

namespace velmora {

// Opens a web address or a document with the system's default handler.
class Navegador {
  public:
    virtual ~Navegador() = default;
    virtual bool abrir(const QUrl& direccion) = 0;
};

}  // namespace velmora
