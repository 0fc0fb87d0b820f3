// The shell's own commands: the author dialog behind the "A" button and, in the "A&yuda" menu,
// the manual, the web site and the about dialog.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

#include "platform/Ayuda.h"
#include "shell/FrmAcercaDe.h"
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

QAction* FrmPrincipal::crearMenuAyuda() {
    QMenu* ayuda = menuBar()->addMenu(QStringLiteral("A&yuda"));
    ayuda->setObjectName(QStringLiteral("menuAyuda"));
    QAction* manual = ayuda->addAction(QStringLiteral("Manual"));
    manual->setObjectName(QStringLiteral("menuManual"));
    connect(manual, &QAction::triggered, this, &FrmPrincipal::abrirAyuda);
    QAction* web = ayuda->addAction(QString());
    web->setObjectName(QStringLiteral("menuWeb"));
    connect(web, &QAction::triggered, this,
            [this] { AbrirWeb(servicios_.ajustes, servicios_.navegador); });
    // The site is a setting the user may change while the program runs.
    const auto nombrarWeb = [this, web] {
        web->setText(QStringLiteral("Web: ") + QUrl(servicios_.ajustes.webProducto()).host());
    };
    nombrarWeb();
    connect(ayuda, &QMenu::aboutToShow, this, nombrarWeb);
    ayuda->addSeparator();
    QAction* acercaDe = ayuda->addAction(QStringLiteral("Acerca de ..."));
    acercaDe->setObjectName(QStringLiteral("menuAcercade"));
    connect(acercaDe, &QAction::triggered, this, [this] {
        FrmAcercaDe dialogo(servicios_.ajustes, servicios_.navegador, this);
        dialogo.exec();
    });
    return ayuda->menuAction();
}

void FrmPrincipal::abrirAyuda() {
    if (combinacion_.indicadores.ocupado) return;
    AbrirAyuda(servicios_.navegador, servicios_.mensajes);
}

void FrmPrincipal::ponerAtajoAutor() {
    if (auto* alAzar = findChild<QPushButton*>(QStringLiteral("cmdAlAzar"))) new AtajoAutor(alAzar);
}

}  // namespace velmora
