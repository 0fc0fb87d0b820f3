/*
 * Shows a long list of values broken only after its commas. A zero-width break is placed after
 * each comma in a copy that is used only for layout. paintEvent draws that copy, and
 * lineasMostradas lays the same copy out to report the lines. Both use areaTexto, so they measure
 * the same width.
 */
#include "filters/ui/CajaValores.h"

#include <QPainter>
#include <QTextLayout>

namespace velmora {

namespace {

// U+200B gives the line breaker a place to break without drawing anything.
constexpr QChar kCorteInvisible(0x200B);

}  // namespace

CajaValores::CajaValores(QWidget* padre) : QLabel(padre) {
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    setMargin(3);
}

// A break opportunity after every comma, for drawing only.
QString CajaValores::Partible(const QString& texto) {
    QString partible = texto;
    partible.replace(QLatin1Char(','), QStringLiteral(",") + kCorteInvisible);
    return partible;
}

QRect CajaValores::areaTexto() const {
    // Inner rectangle less the margin on every side; with margin 3 it is 6 pixels narrower and 6
    // lower.
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

QStringList CajaValores::lineasMostradas() const {
    const QString partible = Partible(text());
    QTextLayout maqueta(partible, font());
    QTextOption opcion;
    opcion.setWrapMode(QTextOption::WordWrap);
    maqueta.setTextOption(opcion);
    QStringList lineas;
    maqueta.beginLayout();
    for (QTextLine linea = maqueta.createLine(); linea.isValid(); linea = maqueta.createLine()) {
        // Each line gets the full width of the drawing area, the same rectangle paintEvent draws
        // into.
        linea.setLineWidth(areaTexto().width());
        // Stripping the break marks turns each line back into a piece of text(), for example
        // "0,1,2,".
        lineas << partible.mid(linea.textStart(), linea.textLength()).remove(kCorteInvisible);
    }
    maqueta.endLayout();
    return lineas;
}

void CajaValores::paintEvent(QPaintEvent* /*evento*/) {
    QPainter pintor(this);
    drawFrame(&pintor);
    pintor.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    // The copy with break marks is drawn, not text(), so wrapping falls only after commas.
    pintor.drawText(areaTexto(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Partible(text()));
}

}  // namespace velmora
