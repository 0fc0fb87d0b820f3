/*
 * Builds each command icon by painting it into a transparent 32 by 32 pixmap. CrearIcono prepares
 * the canvas and the painter, and Dibujar picks the shapes for the requested Icono in a switch.
 * All coordinates in Dibujar are pixels of that one canvas size.
 */
#include "shell/Iconos.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace velmora {

namespace {

// Side of the square canvas in pixels. Every hard-coded coordinate in Dibujar assumes 32, so
// changing it would misplace the shapes rather than scale them.
constexpr int kLado = 32;

void Dibujar(QPainter& p, Icono icono) {
    // Box inset 4 px on every side, from (4, 4) to (28, 28), shared by the shapes that fill a
    // 24-pixel square or circle.
    const QRectF caja(4, 4, kLado - 8, kLado - 8);
    switch (icono) {
        case Icono::Calcular: {
            QPainterPath triangulo;
            // Right-pointing triangle with its tip at (27, 16), the vertical centre of the canvas.
            triangulo.moveTo(8, 5);
            triangulo.lineTo(27, 16);
            triangulo.lineTo(8, 27);
            triangulo.closeSubpath();
            // fillPath takes its colour directly, so it leaves the painter's pen and brush as they
            // were.
            p.fillPath(triangulo, QColor(40, 140, 60));
            break;
        }
        case Icono::Detener:
            // Red disc over the box with no outline. The white bar is 12 by 4 at x 10 to 22 and y
            // 14 to 18, centred on (16, 16).
            p.setBrush(QColor(200, 30, 30));
            p.setPen(Qt::NoPen);
            p.drawEllipse(caja);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(10, 14, 12, 4));
            break;
        case Icono::Todo:
            // Round caps and joins keep the ends and the corner of the 4 px tick from looking
            // square.
            p.setPen(QPen(QColor(30, 130, 50), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF({QPointF(7, 17), QPointF(13, 24), QPointF(25, 8)}));
            break;
        case Icono::Nada:
            p.setPen(QPen(QColor(190, 40, 40), 4, Qt::SolidLine, Qt::RoundCap));
            // The two diagonals cross at (16, 16) to form an X.
            p.drawLine(QPointF(9, 9), QPointF(23, 23));
            p.drawLine(QPointF(23, 9), QPointF(9, 23));
            break;
        case Icono::Inicializar:
            // Outlined sheet 16 by 20 with three ruled lines; the last stops at x 17 so it reads
            // as a shorter line.
            p.setPen(QPen(QColor(60, 60, 160), 3));
            p.drawRect(QRectF(8, 6, 16, 20));
            p.drawLine(QPointF(11, 12), QPointF(21, 12));
            p.drawLine(QPointF(11, 17), QPointF(21, 17));
            p.drawLine(QPointF(11, 22), QPointF(17, 22));
            break;
        case Icono::Cambiar:
            p.setPen(QPen(QColor(60, 60, 160), 3, Qt::SolidLine, Qt::RoundCap));
            // Upper arrow points right with its head at (25, 11); the lower one points left with
            // its head at (7, 22).
            p.drawLine(QPointF(6, 11), QPointF(24, 11));
            p.drawPolyline(QPolygonF({QPointF(19, 6), QPointF(25, 11), QPointF(19, 16)}));
            p.drawLine(QPointF(8, 22), QPointF(26, 22));
            p.drawPolyline(QPolygonF({QPointF(13, 17), QPointF(7, 22), QPointF(13, 27)}));
            break;
        case Icono::Abrir:
            p.setBrush(QColor(230, 190, 90));
            p.setPen(QPen(QColor(150, 110, 30), 2));
            // Folder body 22 by 15, with a 9 by 4 tab from y 7 to 11 that overlaps the body's top
            // edge at y 10.
            p.drawRect(QRectF(5, 10, 22, 15));
            p.drawRect(QRectF(5, 7, 9, 4));
            break;
        case Icono::Guardar:
            p.setBrush(QColor(70, 100, 170));
            p.setPen(Qt::NoPen);
            p.drawRect(caja);
            p.setBrush(Qt::white);
            // White rectangle across the top of the filled square.
            p.drawRect(QRectF(10, 6, 12, 8));
            break;
        case Icono::Opciones:
            p.setPen(QPen(QColor(60, 60, 60), 3, Qt::SolidLine, Qt::RoundCap));
            // drawArc angles are in sixteenths of a degree: the arc starts at 40° and sweeps 280°
            // counter-clockwise to 320°. This leaves an 80° gap centred on the right-hand side.
            p.drawArc(caja, 40 * 16, 280 * 16);
            // Arrowhead placed near the arc's 40° end, at about (25, 8) on a radius-12 circle
            // centred at (16, 16).
            p.drawPolyline(QPolygonF({QPointF(24, 4), QPointF(25, 11), QPointF(18, 11)}));
            break;
        case Icono::Informe:
            p.setBrush(Qt::white);
            p.setPen(QPen(QColor(90, 90, 90), 2));
            p.drawRect(QRectF(8, 4, 17, 24));
            p.setPen(QPen(QColor(60, 100, 170), 2));
            // Three ruled lines at y 10, 15 and 20 inside the white page.
            for (int y : {10, 15, 20}) p.drawLine(QPointF(11, y), QPointF(22, y));
            break;
    }
}

}  // namespace

QIcon CrearIcono(Icono icono) {
    QPixmap lienzo(kLado, kLado);
    // A new QPixmap's contents are undefined, so it is cleared to transparent. Only the painted
    // shapes then show, and the icon blends with any background.
    lienzo.fill(Qt::transparent);
    QPainter p(&lienzo);
    // Antialiasing smooths the diagonal strokes and the circles at this small size.
    p.setRenderHint(QPainter::Antialiasing);
    Dibujar(p, icono);
    return QIcon(lienzo);
}

}  // namespace velmora
