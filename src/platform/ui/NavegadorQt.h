/*
 * Qt implementation of Navegador, opening addresses through the desktop services.
 */
#pragma once

#include "platform/Navegador.h"

namespace velmora {

class NavegadorQt final : public Navegador {
  public:
    bool abrir(const QUrl& direccion) override;
};

}  // namespace velmora
