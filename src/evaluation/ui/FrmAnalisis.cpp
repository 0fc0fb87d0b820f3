/*
 * Shows the ANALISIS dialog: a grid of labels with one row per match and one column per Resultado,
 * a stacked bar chart below it, and buttons. The frequencies are counted once in the constructor,
 * from the combination's reduced bets with R floored at zero. mostrarCeldas, mostrarGrafico and
 * verInformeAnalisis only read them. cambiarModo flips between counts and percentages and redraws
 * the cells alone; the chart always shows percentages, and the report follows whichever mode is
 * current.
 */
#include "evaluation/ui/FrmAnalisis.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/ui/Graficos.h"
#include "engine/ui/Iconos.h"
#include "engine/ui/NombreMatriz.h"
#include "files/InformeAnalisis.h"
#include "files/Informes.h"

namespace velmora {

namespace {

// Background of a cell whose count is above zero; every other cell gets white.
const QColor kFondoPresente(255, 255, 128);

// A Resultado's column in the grid: the row headings take column 0 and a line follows every
// fourth Resultado, so that the home team's goal classes read as four groups.
int Columna(int celda) {
    // Worked numbers: celda 0 goes to column 1, celda 3 to 4 and celda 4 to 6, which leaves column
    // 5 free; separator k therefore lands in Columna(4k) - 1 = 5k.
    return 1 + celda + celda / 4;
}

// The cells have a fixed light background, so their text is always dark, whatever the theme.
void Colorear(QLabel* celda, bool presente) {
    QPalette paleta = celda->palette();
    paleta.setColor(QPalette::Window, presente ? kFondoPresente : QColor(Qt::white));
    // Both colours are set on every call, so a cell whose count drops to zero loses its highlight.
    paleta.setColor(QPalette::WindowText, Qt::black);
    celda->setPalette(paleta);
}

}  // namespace

FrmAnalisis::FrmAnalisis(const Combinacion& combinacion, std::int32_t apuestasActuales,
                         ServiciosEvaluacion& servicios, QWidget* padre)
    : QDialog(padre),
      servicios_(servicios),
      apuestas_(apuestasActuales),
      frecuencias_(ContarFrecuencias(combinacion.apuestasReducidas,
                                     static_cast<std::size_t>(std::max(apuestasActuales, 0)))) {
    setObjectName(QStringLiteral("frmAnalisis"));
    setWindowTitle(QStringLiteral("ANALISIS"));

    auto* lblTitulo = new QLabel(QStringLiteral("Análisis por resultados"));
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont letra = lblTitulo->font();
    letra.setBold(true);
    lblTitulo->setFont(letra);

    // Wide enough for the widest caption either mode can show, so switching never resizes.
    const QFontMetrics medida(font());
    // A count caption is measured at apuestas_'s width and a percentage caption by a sample cell;
    // the extra 8 pixels cover the box frame.
    const int ancho = std::max(medida.horizontalAdvance(QString::number(apuestas_)),
                               medida.horizontalAdvance(CeldaAnalisis(1, 3, true))) +
                      8;

    auto* rejilla = new QGridLayout;
    rejilla->setSpacing(2);
    for (int c = 0; c < kResultados; ++c) {
        // Resultado values start at 1, hence c + 1 for grid column c.
        auto* cabecera =
            new QLabel(QString::fromStdString(TextoRejilla(static_cast<Resultado>(c + 1))));
        cabecera->setObjectName(NombreMatriz("lblPartido1", c));
        cabecera->setAlignment(Qt::AlignCenter);
        rejilla->addWidget(cabecera, 0, Columna(c));
    }
    // Three vertical lines, after the 4th, 8th and 12th Resultado, spanning the heading row and
    // every match row.
    for (int separador = 1; separador < 4; ++separador) {
        auto* linea = new QFrame;
        linea->setFrameShape(QFrame::VLine);
        linea->setFrameShadow(QFrame::Sunken);
        rejilla->addWidget(linea, 0, Columna(4 * separador) - 1, kPartidos + 1, 1);
    }
    for (int m = 0; m < kPartidos; ++m) {
        auto* numero = new QLabel(QStringLiteral("%1.").arg(m + 1));
        numero->setObjectName(NombreMatriz("lblNumero", m));
        // Match m's teams sit at 2m and 2m + 1 in combinacion.equipos.
        numero->setToolTip(QString::fromStdString(combinacion.equipos[2 * m]) + QLatin1Char('-') +
                           QString::fromStdString(combinacion.equipos[2 * m + 1]));
        rejilla->addWidget(numero, m + 1, 0);
        // Each row's cells are named from "lbl<row>" through NombreMatriz, rows counted from 1.
        const QByteArray matriz = QStringLiteral("lbl%1").arg(m + 1).toLatin1();
        for (int c = 0; c < kResultados; ++c) {
            auto* celda = new QLabel;
            celda->setObjectName(NombreMatriz(matriz.constData(), c));
            celda->setAlignment(Qt::AlignCenter);
            celda->setFrameShape(QFrame::Box);
            celda->setAutoFillBackground(true);
            celda->setMinimumWidth(ancho);
            // Kept so that mostrarCeldas can update texts and colours later; the widgets belong to
            // the dialog through the layout.
            celdas_[m][c] = celda;
            rejilla->addWidget(celda, m + 1, Columna(c));
        }
    }

    cmdSwitch_ = new QPushButton(QStringLiteral("%"));
    cmdSwitch_->setObjectName(QStringLiteral("cmdSwitch"));
    cmdSwitch_->setAutoDefault(false);
    connect(cmdSwitch_, &QPushButton::clicked, this, &FrmAnalisis::cambiarModo);
    QToolButton* cmdVerAnalisis =
        CrearImagen(QStringLiteral("cmdVerAnalisis"), Icono::Resumen,
                    QStringLiteral("Muestra en el Bloc de Notas el análisis"));
    connect(cmdVerAnalisis, &QToolButton::clicked, this, &FrmAnalisis::verInformeAnalisis);
    auto* cmdVolver = new QPushButton(QStringLiteral("&Volver"));
    cmdVolver->setObjectName(QStringLiteral("cmdVolver"));
    cmdVolver->setAutoDefault(false);
    connect(cmdVolver, &QPushButton::clicked, this, &QDialog::accept);

    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdSwitch_);
    botones->addWidget(cmdVerAnalisis);
    botones->addStretch();
    botones->addWidget(cmdVolver);

    auto* columna = new QVBoxLayout(this);
    columna->addWidget(lblTitulo);
    columna->addLayout(rejilla);
    // The same frequencies as bars: each match's bets split by Resultado.
    grfAnalisis_ = Grafico::Crear(QStringLiteral("grfAnalisis"),
                                  QStringLiteral("Reparto de las apuestas de cada partido"), this);
    grfAnalisis_->setFixedHeight(260);
    columna->addWidget(grfAnalisis_);
    columna->addLayout(botones);
    // The dialog cannot be resized; its size follows from the cells' minimum width and the chart's
    // fixed height.
    columna->setSizeConstraint(QLayout::SetFixedSize);

    // Both need frecuencias_, which the initializer list filled before this body runs.
    mostrarCeldas();
    mostrarGrafico();
}

// Only the Resultados some bet holds get a segment (and a line in the legend). Each home goal
// class has a hue of its own, and the away class makes it lighter, so the segments of one home
// score read as one family.
void FrmAnalisis::mostrarGrafico() {
    // c / 4 picks a hue by home goal class, so there is one hue per group of four Resultados.
    // Lightness then rises with c % 4: c = 5 gives hue 120 and lightness 110.
    static const int kTonos[] = {210, 120, 30, 0};
    QStringList partidos;
    for (int m = 0; m < kPartidos; ++m) partidos << QStringLiteral("Partido %1").arg(m + 1);
    QStringList nombres;
    QList<QList<double>> valores;
    QList<QColor> colores;
    for (int c = 0; c < kResultados; ++c) {
        QList<double> fila;
        bool alguna = false;
        for (int m = 0; m < kPartidos; ++m) {
            const std::uint32_t cuenta = frecuencias_[m][c];
            alguna = alguna || cuenta > 0;
            // Share of the bets as a percentage, e.g. 3 of 12 gives 25.0; with no bets every value
            // is 0, which avoids dividing by zero.
            fila << (apuestas_ > 0 ? 100.0 * cuenta / apuestas_ : 0.0);
        }
        // A Resultado that no match holds is dropped from the names, values and colours alike,
        // keeping the three lists aligned.
        if (!alguna) continue;
        nombres << QString::fromStdString(TextoGuion(static_cast<Resultado>(c + 1)));
        valores << fila;
        colores << QColor::fromHsl(kTonos[c / 4], 170, 70 + 40 * (c % 4));
    }
    Grafico::BarrasApiladas(grfAnalisis_, partidos, nombres, valores, colores);
}

void FrmAnalisis::cambiarModo() {
    // Only the cells are redrawn; the counts and the chart do not change.
    porcentajes_ = !porcentajes_;
    // The button names the mode a click will switch to.
    cmdSwitch_->setText(porcentajes_ ? QStringLiteral("Nº") : QStringLiteral("%"));
    mostrarCeldas();
}

void FrmAnalisis::mostrarCeldas() {
    for (int m = 0; m < kPartidos; ++m) {
        for (int c = 0; c < kResultados; ++c) {
            const std::uint32_t cuenta = frecuencias_[m][c];
            celdas_[m][c]->setText(CeldaAnalisis(cuenta, apuestas_, porcentajes_));
            Colorear(celdas_[m][c], cuenta > 0);
        }
    }
}

void FrmAnalisis::verInformeAnalisis() {
    // The report text is built from the stored counts in the current mode, then written under the
    // reports folder from the settings.
    MostrarInforme(servicios_.ajustes.carpetaInformes(), QStringLiteral("VELMORA_ANALISIS.txt"),
                   TextoAnalisis(frecuencias_, apuestas_, porcentajes_).toUtf8(), servicios_.visor,
                   servicios_.mensajes);
}

void MostrarAnalisis(Combinacion& combinacion, std::int32_t apuestasActuales,
                     ServiciosEvaluacion& servicios, QWidget* padre) {
    // Stack dialog: exec() blocks until it closes, and the dialog is destroyed on return.
    FrmAnalisis dialogo(combinacion, apuestasActuales, servicios, padre);
    dialogo.exec();
}

}  // namespace velmora
