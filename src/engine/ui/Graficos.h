#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

class QWidget;

namespace velmora {

// Small charts where a player would rather look than read: bars beside the guarantees table,
// the matches' frequencies in the analysis, the best size per cycle of a reduction. They only
// show numbers the dialogs already show as text; a screen reader gets the same numbers from the
// chart's accessible description.
class Grafico {
  public:
    // A chart view named `nombre`, titled, with no animation (it is redrawn as numbers arrive).
    static QWidget* Crear(const QString& nombre, const QString& titulo, QWidget* padre = nullptr);

    // One series of vertical bars over `categorias`, in percent (0..100).
    static void Barras(QWidget* grafico, const QStringList& categorias,
                       const QList<double>& valores, const QString& ejeX, const QString& ejeY);

    // Horizontal stacked bars: one bar per category, one segment per series (each with its name
    // and colour), in percent of the bar.
    static void BarrasApiladas(QWidget* grafico, const QStringList& categorias,
                               const QStringList& series, const QList<QList<double>>& valores,
                               const QList<QColor>& colores);

    // A line through (x, y) points, integer axes fitted to them.
    static void Linea(QWidget* grafico, const QList<QPointF>& puntos, const QString& ejeX,
                      const QString& ejeY);

    static void Vaciar(QWidget* grafico);

    // The values shown, for tests and screen readers: per series, its values in order.
    static QList<QList<double>> Valores(const QWidget* grafico);
};

}  // namespace velmora
