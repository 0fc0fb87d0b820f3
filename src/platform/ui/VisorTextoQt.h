#pragma once

#include "platform/VisorTexto.h"

namespace velmora {

// Opens a report with the configured viewer command (started without a shell, the file's path
// as its last argument) or, when none is configured, with the system's default handler.
class VisorTextoQt final : public VisorTexto {
  public:
    explicit VisorTextoQt(QString comando) : comando_(std::move(comando)) {}
    QString mostrar(const QString& ruta) override;

  private:
    QString comando_;
};

}  // namespace velmora
