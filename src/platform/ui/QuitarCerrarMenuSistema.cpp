/*
 * Installs or removes a child event filter named BloqueoCierre that swallows close events and
 * Escape, and switches the window's close-button flags. The object name lets repeated calls find
 * the filter already there instead of adding a second one.
 */
#include "platform/ui/QuitarCerrarMenuSistema.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QWidget>

namespace velmora {

namespace {

constexpr const char* kNombreBloqueo = "BloqueoCierre";

class BloqueoCierre final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Close) {
            // ignore() keeps the window open, and returning true keeps the event from reaching it.
            evento->ignore();
            return true;
        }
        if (evento->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape) {
            // Escape is swallowed before the dialog can turn it into reject().
            return true;
        }
        return QObject::eventFilter(objeto, evento);
    }
};

}  // namespace

void QuitarCerrarMenuSistema(QWidget* ventana, bool quitar) {
    auto* bloqueo =
        ventana->findChild<QObject*>(QLatin1String(kNombreBloqueo), Qt::FindDirectChildrenOnly);
    if (quitar && bloqueo == nullptr) {
        bloqueo = new BloqueoCierre(ventana);
        bloqueo->setObjectName(QLatin1String(kNombreBloqueo));
        ventana->installEventFilter(bloqueo);
    } else if (!quitar && bloqueo != nullptr) {
        ventana->removeEventFilter(bloqueo);
        delete bloqueo;
    }
    // setWindowFlags hides a visible window, so it is shown again afterwards.
    const bool visible = ventana->isVisible();
    Qt::WindowFlags banderas = ventana->windowFlags();
    if (quitar) {
        // CustomizeWindowHint lets the hints decide the title-bar buttons, and WindowTitleHint
        // keeps the title bar itself.
        banderas |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        banderas &= ~Qt::WindowCloseButtonHint;
    } else {
        banderas &= ~Qt::CustomizeWindowHint;
        banderas |= Qt::WindowCloseButtonHint;
    }
    ventana->setWindowFlags(banderas);
    if (visible) ventana->show();
}

}  // namespace velmora
