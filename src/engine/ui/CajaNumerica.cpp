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

}  // namespace

CajaNumerica::CajaNumerica(ModoMascara modo, QWidget* padre) : QLineEdit(padre), modo_(modo) {
    setMaxLength(10);
    setValidator(new ValidadorMascara(modo, this));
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

}  // namespace velmora
