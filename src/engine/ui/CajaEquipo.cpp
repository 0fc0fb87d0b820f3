#include "engine/ui/CajaEquipo.h"

#include <QKeyEvent>

namespace velmora {

CajaEquipo::CajaEquipo(QWidget* padre) : QLineEdit(padre) {
    setMaxLength(kLongitudMaxima);
}

void CajaEquipo::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        emit siguiente();
        evento->accept();
        return;
    }
    QLineEdit::keyPressEvent(evento);
}

}  // namespace velmora
