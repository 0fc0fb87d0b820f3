#include "engine/ui/CajaNumerica.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>

namespace velmora {

CajaNumerica::CajaNumerica(ModoMascara modo, QWidget* padre) : QLineEdit(padre), modo_(modo) {
    setMaxLength(10);
    connect(this, &QLineEdit::textEdited, this, &CajaNumerica::limpiarEdicion);
}

// Only keys that produce a character go through the mask, as in a key-press handler; cursor
// and editing keys without text (arrows, Delete, shortcuts) behave as usual.
void CajaNumerica::keyPressEvent(QKeyEvent* evento) {
    const QString texto = evento->text();
    const bool atajo = evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (texto.size() == 1 && !atajo) {
        const QChar c = texto.front();
        const char tecla = c.unicode() < 128 ? static_cast<char>(c.unicode()) : '\x7f';
        if (Mascara(this->text().toStdString(), tecla, modo_) == 0) {
            QApplication::beep();
            evento->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(evento);
}

void CajaNumerica::mouseDoubleClickEvent(QMouseEvent* evento) {
    QLineEdit::mouseDoubleClickEvent(evento);
    emit dobleClic();
}

void CajaNumerica::limpiarEdicion(const QString& texto) {
    const std::string limpio = FiltrarPegado({}, texto.toStdString(), modo_);
    if (limpio == texto.toStdString()) return;
    const int quitados = static_cast<int>(texto.size()) - static_cast<int>(limpio.size());
    const int cursor = std::max(0, cursorPosition() - quitados);
    setText(QString::fromStdString(limpio));
    setCursorPosition(cursor);
    QApplication::beep();
}

}  // namespace velmora
