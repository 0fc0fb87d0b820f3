/*
 * Opens addresses through QDesktopServices::openUrl and passes on its success flag.
 */
#include "platform/ui/NavegadorQt.h"

#include <QDesktopServices>

namespace velmora {

bool NavegadorQt::abrir(const QUrl& direccion) {
    return QDesktopServices::openUrl(direccion);
}

}  // namespace velmora
