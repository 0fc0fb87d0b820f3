#pragma once

class QWidget;

namespace velmora {

// Takes the Close command away from a dialog (quitar = true) or gives it back: the title bar
// loses its close button, and every close request and Escape are refused. The dialog's own
// buttons still end it with accept(), reject() or done(), which send no close request.
void QuitarCerrarMenuSistema(QWidget* ventana, bool quitar);

}  // namespace velmora
