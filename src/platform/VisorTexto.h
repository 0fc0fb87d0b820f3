#pragma once

#include <QString>

namespace velmora {

// Shows a report file to the user.
class VisorTexto {
  public:
    virtual ~VisorTexto() = default;
    // Returns an empty text on success, or the platform's description of the failure.
    virtual QString mostrar(const QString& ruta) = 0;
};

}  // namespace velmora
