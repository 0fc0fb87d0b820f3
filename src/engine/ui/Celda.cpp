#include "engine/ui/Celda.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace velmora {

namespace {

const QColor kFondoBase(255, 224, 192);
const QColor kTextoBaseApagado(255, 192, 128);
const QColor kFondoGanadora(192, 192, 192);
const QColor kTextoEscrutinioApagado(192, 192, 192);

// While a calculation runs the cells cannot be clicked, and they must look it: the colours give
// way to greys, and a selected cell stays darker than an unselected one so the Base can still
// be read.
const QColor kFondoInactivaSeleccionada(222, 222, 222);
const QColor kTextoInactivaSeleccionada(110, 110, 110);
const QColor kFondoInactiva(246, 246, 246);
const QColor kTextoInactiva(185, 185, 185);

// Bold, to read the faint text of an unselected cell, and a step smaller than the window's letter,
// so that the sixteen cells of a match fit a small screen.
QFont LetraCelda(QFont letra) {
    letra.setBold(true);
    if (letra.pointSizeF() > 0) letra.setPointSizeF(letra.pointSizeF() * 0.9);
    return letra;
}

}  // namespace

Celda::Celda(const QString& texto, Estilo estilo, QWidget* padre)
    : QLabel(texto, padre), estilo_(estilo) {
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFont(LetraCelda(font()));
    setSeleccionada(false);
}

int Celda::anchoPara(const QString& texto) {
    return QFontMetrics(LetraCelda(QApplication::font())).horizontalAdvance(texto) + 6;
}

void Celda::setSeleccionada(bool seleccionada) {
    seleccionada_ = seleccionada;
    QPalette paleta = palette();
    const QColor fondo =
        seleccionada ? (estilo_ == Estilo::Base ? kFondoBase : kFondoGanadora) : QColor(Qt::white);
    QColor texto = QPalette().color(QPalette::Active, QPalette::WindowText);
    if (seleccionada)
        texto = Qt::black;
    else if (estilo_ == Estilo::Base)
        texto = kTextoBaseApagado;
    else if (estilo_ == Estilo::Escrutinio)
        texto = kTextoEscrutinioApagado;
    for (QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive}) {
        paleta.setColor(grupo, QPalette::Window, fondo);
        paleta.setColor(grupo, QPalette::WindowText, texto);
    }
    paleta.setColor(QPalette::Disabled, QPalette::Window,
                    seleccionada ? kFondoInactivaSeleccionada : kFondoInactiva);
    paleta.setColor(QPalette::Disabled, QPalette::WindowText,
                    seleccionada ? kTextoInactivaSeleccionada : kTextoInactiva);
    setPalette(paleta);
}

void Celda::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton) emit pulsada();
    QLabel::mousePressEvent(evento);
}

void Celda::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Space && evento->modifiers() == Qt::NoModifier) {
        if (!evento->isAutoRepeat()) emit pulsada();
        evento->accept();
        return;
    }
    QLabel::keyPressEvent(evento);
}

void Celda::paintEvent(QPaintEvent* evento) {
    QLabel::paintEvent(evento);
    if (hasFocus()) DibujarMarcoFoco(*this);
}

// Inside the widget's own border, in the highlight colour, so that it shows on a peach, grey or
// white background alike and the widget keeps its size.
void DibujarMarcoFoco(QWidget& etiqueta) {
    QPainter pintor(&etiqueta);
    QPen pluma(etiqueta.palette().color(QPalette::Active, QPalette::Highlight), 2);
    pluma.setJoinStyle(Qt::MiterJoin);
    pintor.setPen(pluma);
    pintor.drawRect(QRectF(etiqueta.rect()).adjusted(2, 2, -2, -2));
}

}  // namespace velmora
