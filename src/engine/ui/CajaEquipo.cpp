#include "engine/ui/CajaEquipo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QValidator>
#include <algorithm>

#include "engine/NombreEquipo.h"

namespace velmora {

namespace {

// Whatever reaches the box (typed, pasted, dropped, set by the program) follows the rule of a
// team name; a box would otherwise keep a pasted tab or line break. Taking something out
// beeps, as a refused key does.
class ValidadorNombreEquipo final : public QValidator {
  public:
    using QValidator::QValidator;

    State validate(QString& texto, int& posicion) const override {
        const NombreEquipo ajustado = AjustarNombreEquipo(texto.toStdString());
        if (ajustado.conControl || ajustado.cortado) {
            const NombreEquipo antes = AjustarNombreEquipo(texto.left(posicion).toStdString());
            texto = QString::fromStdString(ajustado.nombre);
            posicion = std::min(static_cast<int>(QString::fromStdString(antes.nombre).size()),
                                static_cast<int>(texto.size()));
            QApplication::beep();
        }
        return Acceptable;
    }
};

}  // namespace

CajaEquipo::CajaEquipo(QWidget* padre) : QLineEdit(padre) {
    setMaxLength(kLongitudNombreEquipo);
    setValidator(new ValidadorNombreEquipo(this));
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
