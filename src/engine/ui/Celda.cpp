#include "engine/ui/Celda.h"

#include <QMouseEvent>

namespace velmora {

namespace {

const QColor kFondoBase(255, 224, 192);
const QColor kTextoBaseApagado(255, 192, 128);
const QColor kFondoGanadora(192, 192, 192);

}  // namespace

Celda::Celda(const QString& texto, Estilo estilo, QWidget* padre)
    : QLabel(texto, padre), estilo_(estilo) {
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setCursor(Qt::PointingHandCursor);
    QFont letra = font();
    letra.setBold(true);
    setFont(letra);
    setSeleccionada(false);
}

void Celda::setSeleccionada(bool seleccionada) {
    seleccionada_ = seleccionada;
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, seleccionada
                                          ? (estilo_ == Estilo::Base ? kFondoBase : kFondoGanadora)
                                          : QColor(Qt::white));
    QColor texto = QPalette().color(QPalette::WindowText);
    if (seleccionada)
        texto = Qt::black;
    else if (estilo_ == Estilo::Base)
        texto = kTextoBaseApagado;
    paleta.setColor(QPalette::WindowText, texto);
    paleta.setColor(QPalette::Disabled, QPalette::WindowText, texto);
    setPalette(paleta);
}

void Celda::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton) emit pulsada();
    QLabel::mousePressEvent(evento);
}

}  // namespace velmora
