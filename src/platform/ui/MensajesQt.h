#pragma once

#include "platform/Mensajes.h"

namespace velmora {

// Message boxes over the application's active window.
class MensajesQt final : public Mensajes {
  public:
    void error(const QString& texto, const QString& titulo) override;
    void aviso(const QString& texto, const QString& titulo) override;
    void informacion(const QString& texto, const QString& titulo) override;
    bool pregunta(const QString& texto, const QString& titulo) override;
};

}  // namespace velmora
