#pragma once

class QCoreApplication;

namespace velmora {

// Qt's own texts (message-box buttons, file dialogs, context menus, command-line parser errors)
// in Spanish, whatever the user's locale: the program itself speaks only Spanish. Loads
// qtbase_es from Qt's translations folder; returns false when the file is not installed, in
// which case Qt's texts stay in English.
bool CargarTraduccionesQt(QCoreApplication& aplicacion);

}  // namespace velmora
