/*
 * Builds the author dialog: a portrait above a back button inside a padded panel, with the window
 * sized once to its layout. The dialog filters the events of both the button and the panel to swap
 * the button's icon between normal and highlighted. A click on the button accepts the dialog.
 */
#include "shell/FrmAutor.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/ui/QuitarCerrarMenuSistema.h"

namespace velmora {

FrmAutor::FrmAutor(QWidget* padre)
    : QDialog(padre),
      normal_(QStringLiteral(":/imagenes/volver.svg")),
      resaltado_(QStringLiteral(":/imagenes/volver-resaltado.svg")) {
    setObjectName(QStringLiteral("frmAutor"));
    setWindowTitle(QStringLiteral("AUTOR"));
    setStyleSheet(QStringLiteral("QDialog { background: black; }"));

    auto* retrato = new QLabel(this);
    retrato->setObjectName(QStringLiteral("imgAutor"));
    retrato->setPixmap(QIcon(QStringLiteral(":/imagenes/autor.svg")).pixmap(200, 240));
    retrato->setAccessibleName(QStringLiteral("Autor"));

    // The small panel around the back image: the pointer over it, but off the image, restores
    // the normal picture.
    picVolver_ = new QWidget(this);
    picVolver_->setObjectName(QStringLiteral("picVolver"));
    picVolver_->setMouseTracking(true);
    // Mouse tracking makes the panel receive MouseMove without a pressed button, which eventFilter
    // needs to restore the normal icon.
    picVolver_->installEventFilter(this);
    imgVolver_ = new QToolButton(picVolver_);
    imgVolver_->setObjectName(QStringLiteral("imgVolver"));
    imgVolver_->setToolTip(QStringLiteral("Vuelve al Menú anterior"));
    imgVolver_->setAccessibleName(imgVolver_->toolTip());
    imgVolver_->setAutoRaise(true);
    imgVolver_->setIcon(normal_);
    imgVolver_->setIconSize(QSize(40, 40));
    imgVolver_->setStyleSheet(QStringLiteral("QToolButton { border: none; background: black; }"));
    imgVolver_->installEventFilter(this);
    connect(imgVolver_, &QToolButton::clicked, this, &QDialog::accept);
    auto* marco = new QHBoxLayout(picVolver_);
    // The 10 px margin is the strip of panel around the button where a mouse move restores the
    // normal icon.
    marco->setContentsMargins(10, 10, 10, 10);
    marco->addWidget(imgVolver_);

    auto* columna = new QVBoxLayout(this);
    columna->addWidget(retrato, 0, Qt::AlignCenter);
    columna->addWidget(picVolver_, 0, Qt::AlignCenter);
    // Fixed at the size the layout asks for, once every widget has been added.
    setFixedSize(sizeHint());

    QuitarCerrarMenuSistema(this, true);
}

bool FrmAutor::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == imgVolver_ && evento->type() == QEvent::Enter) {
        imgVolver_->setIcon(resaltado_);
    } else if ((objeto == picVolver_ && evento->type() == QEvent::MouseMove) ||
               (objeto == imgVolver_ && evento->type() == QEvent::Leave)) {
        imgVolver_->setIcon(normal_);
    }
    // The event is passed on to QDialog's own filter after the icon swap, so the swap by itself
    // never stops delivery to the button.
    return QDialog::eventFilter(objeto, evento);
}

}  // namespace velmora
