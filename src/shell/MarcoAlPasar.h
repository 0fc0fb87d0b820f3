#pragma once

#include <QString>

class QFrame;
class QWidget;

namespace velmora {

// A frame drawn around `objetivo` while the pointer is over it, so the user sees which command a
// click would run. The frame is a named widget of its own (the toolbar's ShapeBorde(i),
// BordeCalcular) that lets every click through; it follows the command when the layout moves it.
QFrame* PonerMarcoAlPasar(QWidget* objetivo, const QString& nombreMarco);

}  // namespace velmora
