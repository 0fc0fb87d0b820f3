#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace velmora {

// A dialog's command button, named and with its tooltip. It never becomes the dialog's default
// button: Enter must not press whichever button holds the focus (a title button would wipe its
// column, "Volver" would leave).
QPushButton* CrearBoton(const QString& nombre, const QString& texto, const QString& ayuda = {},
                        QWidget* padre = nullptr);

// Added to the tooltip of a command this version does not have yet: the button stays in its
// place, disabled, and says why.
inline const QString kNoDisponible = QStringLiteral(" (todavía no disponible en esta versión)");

}  // namespace velmora
