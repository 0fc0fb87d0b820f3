#include "engine/ui/CajaNumerica.h"

#include <QApplication>
#include <QKeyEvent>
#include <QValidator>

namespace velmora {

namespace {

// Whatever reaches the box (typed, pasted, dropped) keeps only the characters the mask lets in.
class ValidadorMascara final : public QValidator {
  public:
    ValidadorMascara(ModoMascara modo, QObject* padre) : QValidator(padre), modo_(modo) {}

    State validate(QString& texto, int& posicion) const override {
        const std::string antes = texto.left(posicion).toStdString();
        const std::string limpio = FiltrarPegado({}, texto.toStdString(), modo_);
        if (limpio.size() != static_cast<std::size_t>(texto.size())) {
            posicion = static_cast<int>(FiltrarPegado({}, antes, modo_).size());
            texto = QString::fromStdString(limpio);
        }
        return Acceptable;
    }

  private:
    ModoMascara modo_;
};

// Only a typed character goes through the mask. Editing keys keep their meaning even where the
// platform hands them over with a control character as their text (under X11 Delete comes with
// 0x7F, Backspace with 0x08, Ctrl+V with 0x16), so the text alone does not tell a typed key.
// Enter is judged by the mask, which refuses it with a beep.
bool EsTecleado(const QKeyEvent& evento) {
    const QString texto = evento.text();
    const bool atajo =
        evento.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (texto.size() != 1 || atajo) return false;
    return texto.front().isPrint() || evento.key() == Qt::Key_Return ||
           evento.key() == Qt::Key_Enter;
}

}  // namespace

CajaNumerica::CajaNumerica(ModoMascara modo, QWidget* padre) : QLineEdit(padre), modo_(modo) {
    setMaxLength(10);
    setValidator(new ValidadorMascara(modo, this));
}

void CajaNumerica::keyPressEvent(QKeyEvent* evento) {
    if (EsTecleado(*evento)) {
        const QChar c = evento->text().front();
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

}  // namespace velmora
