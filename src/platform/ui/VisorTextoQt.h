#pragma once

#include "platform/Ajustes.h"
#include "platform/VisorTexto.h"

namespace velmora {

// Opens a report with the configured viewer command (started without a shell, the file's path
// as its last argument) or, when none is configured, with the system's default handler.
class VisorTextoQt final : public VisorTexto {
  public:
    // The command is read from the settings at every report, so a change holds at once.
    explicit VisorTextoQt(const Ajustes& ajustes) : ajustes_(ajustes) {}
    QString mostrar(const QString& ruta) override;

  private:
    const Ajustes& ajustes_;
};

}  // namespace velmora
