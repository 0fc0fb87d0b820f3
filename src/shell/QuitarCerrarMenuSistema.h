#pragma once

class QWidget;

namespace velmora {

// Takes the Close command away from a dialog (quitar = true) or gives it back: the title bar
// loses its close button, and a close request from the window system or Escape is refused.
// The dialog's own buttons still close it.
void QuitarCerrarMenuSistema(QWidget* ventana, bool quitar);

}  // namespace velmora
