// The shell's own commands: the author dialog behind the "A" button and, in the "A&yuda" menu,
// the manual, the web site and the about dialog.
#include <QMouseEvent>
#include <QPushButton>

#include "shell/FrmAutor.h"
#include "shell/FrmPrincipal.h"

namespace velmora {

namespace {

// Alt + right click on the random-Base button opens the author dialog; every other click is the
// button's own.
class AtajoAutor final : public QObject {
  public:
    explicit AtajoAutor(QWidget* boton) : QObject(boton), boton_(boton) {
        boton->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() != QEvent::MouseButtonPress) return false;
        const auto* raton = static_cast<QMouseEvent*>(evento);
        if (raton->button() != Qt::RightButton || !(raton->modifiers() & Qt::AltModifier))
            return false;
        FrmAutor autor(boton_->window());
        autor.exec();
        return true;
    }

  private:
    QWidget* boton_;
};

}  // namespace

void FrmPrincipal::ponerAtajoAutor() {
    if (auto* alAzar = findChild<QPushButton*>(QStringLiteral("cmdAlAzar"))) new AtajoAutor(alAzar);
}

}  // namespace velmora
