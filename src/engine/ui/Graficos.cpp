/*
 * Draws small charts on a QChartView made by Crear. Each plotting function takes the view as a
 * plain widget, reaches its chart, sets series and axes, and then writes the plotted numbers into
 * the view's accessible description. Barras and BarrasApiladas clear the chart and rebuild it
 * every time. Linea reuses its line series and its two value axes when they are already there, so
 * repeated redraws only move points and ranges. Valores reads the numbers back from whatever bar
 * or line series the chart holds.
 */
#include "engine/ui/Graficos.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalStackedBarSeries>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

QChart* Lienzo(QWidget* grafico) {
    // The widget must come from Crear, because the static_cast does not check that it really is a
    // QChartView.
    return static_cast<QChartView*>(grafico)->chart();
}

// A new plot replaces the old one whole: series and axes.
void Limpiar(QChart* lienzo) {
    // removeAllSeries deletes the series, but removeAxis only detaches an axis from the chart, so
    // each axis is deleted by hand after it is removed.
    lienzo->removeAllSeries();
    for (QAbstractAxis* eje : lienzo->axes()) {
        lienzo->removeAxis(eje);
        delete eje;
    }
}

QString Numero(double valor) {
    // Whole values print with no decimals and other values with one, in the user's locale: 50
    // gives "50" and 12.5 gives 12.5 with that locale's decimal sign.
    return QLocale().toString(valor, 'f', valor == std::floor(valor) ? 0 : 1);
}

// What a screen reader says of the chart: its title, then each series with its values.
void Describir(QWidget* grafico, const QStringList& categorias, const QStringList& nombres,
               const QList<QList<double>>& valores, const QString& unidad) {
    QStringList partes;
    for (qsizetype s = 0; s < valores.size(); ++s) {
        QStringList celdas;
        for (qsizetype i = 0; i < valores[s].size(); ++i) {
            // value(i) yields an empty category when there are fewer categories than values, so
            // every value still gets its own entry.
            celdas << categorias.value(i) + QStringLiteral(": ") + Numero(valores[s][i]) + unidad;
        }
        const QString nombre = nombres.value(s);
        // An unnamed series contributes only its values; a named one reads, for example, "Local —
        // 1: 40 %; 2: 60 %".
        partes << (nombre.isEmpty() ? QString() : nombre + QStringLiteral(" — ")) +
                      celdas.join(QStringLiteral("; "));
    }
    grafico->setAccessibleDescription(partes.join(QStringLiteral(". ")));
}

// About five ticks on round whole numbers (1, 2 or 5 times a power of ten apart), whatever the
// span.
void Escala(QValueAxis* eje, double desde, double hasta) {
    // The step is the smallest of 1, 2, 5 or 10 times a power of ten that is not below a fifth of
    // the span. For a span of 180: bruto is 36 and potencia is 10, so paso grows 10, 20, 50 and
    // stops at 50. The floor of 1 keeps steps whole and log10 positive.
    const double bruto = std::max(1.0, (hasta - desde) / 5.0);
    const double potencia = std::pow(10.0, std::floor(std::log10(bruto)));
    double paso = potencia;
    for (double factor : {2.0, 5.0, 10.0}) {
        if (paso >= bruto) break;
        paso = factor * potencia;
    }
    eje->setRange(desde, hasta);
    eje->setTickType(QValueAxis::TicksDynamic);
    // Anchoring at 0 puts the ticks on multiples of the step, not on the first value of the range.
    eje->setTickAnchor(0);
    eje->setTickInterval(paso);
    eje->setLabelFormat(QStringLiteral("%d"));
}

// A share axis from 0 to 100 in steps of 20, attached to `serie` on side `lado`.
QValueAxis* EjePorcentaje(QChart* lienzo, QAbstractSeries* serie, Qt::Alignment lado,
                          const QString& formato) {
    auto* eje = new QValueAxis;
    eje->setRange(0, 100);
    // Six ticks over 0..100 place labels at 0, 20, 40, 60, 80 and 100.
    eje->setTickCount(6);
    eje->setLabelFormat(formato);
    lienzo->addAxis(eje, lado);
    serie->attachAxis(eje);
    return eje;
}

}  // namespace

QWidget* Grafico::Crear(const QString& nombre, const QString& titulo, QWidget* padre) {
    auto* lienzo = new QChart;
    lienzo->setTitle(titulo);
    lienzo->setAnimationOptions(QChart::NoAnimation);
    lienzo->legend()->setVisible(false);
    lienzo->setMargins(QMargins(2, 2, 2, 2));
    lienzo->setBackgroundRoundness(0);
    // The view takes the chart as its own. The legend is hidden here, and only BarrasApiladas
    // turns it back on.
    auto* vista = new QChartView(lienzo, padre);
    vista->setObjectName(nombre);
    vista->setRenderHint(QPainter::Antialiasing);
    vista->setAccessibleName(titulo);
    // The view takes no focus; its numbers reach screen readers through the accessible description
    // that each plot writes.
    vista->setFocusPolicy(Qt::NoFocus);
    return vista;
}

void Grafico::Barras(QWidget* grafico, const QStringList& categorias, const QList<double>& valores,
                     const QString& ejeX, const QString& ejeY) {
    QChart* lienzo = Lienzo(grafico);
    Limpiar(lienzo);
    auto* conjunto = new QBarSet(ejeY);
    for (double v : valores) *conjunto << v;
    // No value labels: Qt Charts writes them with a decimal point, and the exact figures are in
    // the table beside the chart and in its accessible description.
    auto* serie = new QBarSeries;
    serie->append(conjunto);
    lienzo->addSeries(serie);
    auto* x = new QBarCategoryAxis;
    x->append(categorias);
    x->setTitleText(ejeX);
    lienzo->addAxis(x, Qt::AlignBottom);
    serie->attachAxis(x);
    // The left axis is the fixed 0..100 percent scale, so the values are expected in percent; the
    // description adds " %" to each one.
    EjePorcentaje(lienzo, serie, Qt::AlignLeft, QStringLiteral("%d"))->setTitleText(ejeY);
    Describir(grafico, categorias, {}, {valores}, QStringLiteral(" %"));
}

void Grafico::BarrasApiladas(QWidget* grafico, const QStringList& categorias,
                             const QStringList& series, const QList<QList<double>>& valores,
                             const QList<QColor>& colores) {
    QChart* lienzo = Lienzo(grafico);
    Limpiar(lienzo);
    auto* serie = new QHorizontalStackedBarSeries;
    for (qsizetype s = 0; s < series.size(); ++s) {
        auto* conjunto = new QBarSet(series[s]);
        // value(s) gives an empty list to a series that has no row of values. A series beyond the
        // end of colores keeps Qt's default colour.
        for (double v : valores.value(s)) *conjunto << v;
        if (s < colores.size()) {
            conjunto->setColor(colores[s]);
            conjunto->setBorderColor(colores[s].darker(130));
        }
        serie->append(conjunto);
    }
    lienzo->addSeries(serie);
    auto* y = new QBarCategoryAxis;
    y->append(categorias);
    y->setReverse(true);  // the first category on top, as a table reads
    lienzo->addAxis(y, Qt::AlignLeft);
    serie->attachAxis(y);
    // "%d %%" labels the ticks as "20 %", "40 %" and so on.
    EjePorcentaje(lienzo, serie, Qt::AlignBottom, QStringLiteral("%d %%"));
    lienzo->legend()->setVisible(true);
    lienzo->legend()->setAlignment(Qt::AlignRight);
    Describir(grafico, categorias, series, valores, QStringLiteral(" %"));
}

// The chart is redrawn while a reduction runs: the series and its axes are made once and then
// only get new points and ranges, so no axis of an earlier drawing lingers under the new one.
void Grafico::Linea(QWidget* grafico, const QList<QPointF>& puntos, const QString& ejeX,
                    const QString& ejeY) {
    QChart* lienzo = Lienzo(grafico);
    auto* serie =
        lienzo->series().size() == 1 ? qobject_cast<QLineSeries*>(lienzo->series()[0]) : nullptr;
    QValueAxis* x = nullptr;
    QValueAxis* y = nullptr;
    if (serie != nullptr) {
        x = qobject_cast<QValueAxis*>(lienzo->axes(Qt::Horizontal).value(0));
        y = qobject_cast<QValueAxis*>(lienzo->axes(Qt::Vertical).value(0));
    }
    // Anything else, such as bars left by another plot or a missing axis, is cleared and replaced
    // by a fresh line series with a bottom and a left value axis.
    if (serie == nullptr || x == nullptr || y == nullptr) {
        Limpiar(lienzo);
        serie = new QLineSeries;
        serie->setPointsVisible(true);
        lienzo->addSeries(serie);
        x = new QValueAxis;
        lienzo->addAxis(x, Qt::AlignBottom);
        serie->attachAxis(x);
        y = new QValueAxis;
        lienzo->addAxis(y, Qt::AlignLeft);
        serie->attachAxis(y);
    }
    x->setTitleText(ejeX);
    y->setTitleText(ejeY);
    serie->replace(puntos);

    // With no points the axes span 0..1.
    double xMin = 0, xMax = 1, yMin = 0, yMax = 1;
    if (!puntos.isEmpty()) {
        xMin = puntos.first().x();
        // The x range is taken from the first and last points, so the points are expected in x
        // order. It is at least one unit wide: a single point at x = 3 gives 3..4.
        xMax = std::max(xMin + 1, puntos.last().x());
        const auto [menor, mayor] =
            std::minmax_element(puntos.begin(), puntos.end(),
                                [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
        yMin = menor->y();
        yMax = mayor->y();
    }
    // The y margin is a tenth of the span rounded up, and at least 1. For y from 100 to 250 it is
    // 15, so the axis runs from 85 to 265. The bottom never goes below 0.
    const double holgura = std::max(1.0, std::ceil((yMax - yMin) * 0.1));
    Escala(x, xMin, xMax);
    Escala(y, std::max(0.0, yMin - holgura), yMax + holgura);

    QStringList xs;
    QList<double> ys;
    for (const QPointF& p : puntos) {
        xs << Numero(p.x());
        ys << p.y();
    }
    // The x values serve as the description's categories, so each point reads as "x: y".
    Describir(grafico, xs, {}, {ys}, QString());
}

void Grafico::Vaciar(QWidget* grafico) {
    Limpiar(Lienzo(grafico));
    // The description is emptied as well, so screen readers are not given numbers from the
    // previous plot.
    grafico->setAccessibleDescription({});
}

QList<QList<double>> Grafico::Valores(const QWidget* grafico) {
    QList<QList<double>> valores;
    const QChart* lienzo = static_cast<const QChartView*>(grafico)->chart();
    for (QAbstractSeries* serie : lienzo->series()) {
        // QAbstractBarSeries covers both the vertical and the stacked bars, and each bar set
        // becomes one row. A line series gives one row of its y values.
        if (auto* barras = qobject_cast<QAbstractBarSeries*>(serie)) {
            for (QBarSet* conjunto : barras->barSets()) {
                QList<double> fila;
                for (int i = 0; i < conjunto->count(); ++i) fila << conjunto->at(i);
                valores << fila;
            }
        } else if (auto* linea = qobject_cast<QLineSeries*>(serie)) {
            QList<double> fila;
            for (const QPointF& p : linea->points()) fila << p.y();
            valores << fila;
        }
    }
    return valores;
}

}  // namespace velmora
