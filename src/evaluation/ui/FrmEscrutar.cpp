/*
 * Builds the scrutiny dialog: a grid of team boxes and Signo cells per match, beside a prize
 * panel. It keeps the shared combination's winning column and the shown counts in step. A Signo
 * click or a random column writes the winning column into the combination, repaints the cells and
 * reruns escrutar. escrutar recolours each match's coverage bar and recounts premios_ from the
 * reduced bets. The finished checkboxes feed the random column and the possible-prizes view. The
 * prize calculator, the Jornada loader and the report borrow the combination, the counts and the
 * services. Team names are copied back to the combination only on close, through volver or reject.
 */
#include "evaluation/ui/FrmEscrutar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/ui/Boton.h"
#include "engine/ui/CajaEquipo.h"
#include "engine/ui/Celda.h"
#include "engine/ui/Iconos.h"
#include "engine/ui/NombreMatriz.h"
#include "evaluation/BoletosPremiados.h"
#include "evaluation/ui/FrmCalculadoraPremios.h"
#include "evaluation/ui/FrmEscrutinioPosiblesPremios.h"
#include "files/Informes.h"
#include "files/ui/FrmCargarJornada.h"
#include "platform/Formato.h"

namespace velmora {

namespace {

// Coverage bar colours: green when the match's winning result lies inside the Base, red when it
// does not.
const QColor kAcertado(0, 255, 0);
const QColor kFallado(255, 0, 0);

// Sets the Window colour in the active, inactive and disabled groups, so the bar keeps its colour
// when the dialog loses focus or is disabled. The colour only shows because crearColumna turns on
// autoFillBackground.
void Colorear(QLabel* barra, const QColor& color) {
    QPalette paleta = barra->palette();
    for (QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        paleta.setColor(grupo, QPalette::Window, color);
    barra->setPalette(paleta);
}

}  // namespace

// A negative apuestasActuales is clamped to 0 before it is stored unsigned, so escrutar never sees
// a wrapped count. The two panels must be built first, because everything below writes into their
// widgets.
FrmEscrutar::FrmEscrutar(Combinacion& combinacion, std::int32_t apuestasActuales,
                         ServiciosEvaluacion& servicios, QWidget* padre)
    : QDialog(padre),
      combinacion_(combinacion),
      apuestas_(static_cast<std::size_t>(std::max<std::int32_t>(apuestasActuales, 0))),
      servicios_(servicios) {
    setObjectName(QStringLiteral("frmEscrutar"));
    setWindowTitle(QStringLiteral("ESCRUTAR"));
    setModal(true);

    auto* fila = new QHBoxLayout(this);
    fila->addWidget(crearColumna());
    fila->addWidget(crearPremios());
    // SetFixedSize sets the dialog to its layout's size hint and keeps the user from resizing it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Team boxes start from the combination's names; edits stay in the boxes until the dialog
    // closes.
    for (int t = 0; t < kEquipos; ++t)
        txtPartido_[t]->setText(QString::fromStdString(combinacion_.equipos[t]));
    // Marks each row's winning Signo before the first count, so the grid and the counts agree from
    // the start.
    pintarGanadora();
    escrutar();
    cboTipoPremioaMostrar_->setCurrentIndex(0);
}

// Per match two rows, home team above away team, each a name box and the four Signos; the
// finished box and the coverage bar stand beside the pair.
QWidget* FrmEscrutar::crearColumna() {
    auto* panel = new QWidget;
    auto* rejilla = new QGridLayout(panel);
    rejilla->setContentsMargins(0, 0, 0, 0);
    rejilla->setHorizontalSpacing(2);
    rejilla->setVerticalSpacing(1);

    auto* cabeceraR = new QLabel(QStringLiteral("R"));
    cabeceraR->setToolTip(QStringLiteral("Columna ganadora"));
    cabeceraR->setAlignment(Qt::AlignCenter);
    // The R header spans the kSignos result columns, which start at grid column 2, after the
    // checkbox column and the name column.
    rejilla->addWidget(cabeceraR, 0, 2, 1, kSignos);
    auto* cabeceraF = new QLabel(QStringLiteral("F"));
    cabeceraF->setToolTip(QStringLiteral(
        "Verde: Resultado acertado sobre la BASE ; Rojo: Resultado fallado sobre la BASE"));
    cabeceraF->setAlignment(Qt::AlignCenter);
    rejilla->addWidget(cabeceraF, 0, 2 + kSignos);

    static const char* kMatrices[kSignos] = {"lblResultado0", "lblResultado1", "lblResultado2",
                                             "lblResultadoM"};
    // All Signo cells and the coverage bars share one width: what a Celda needs for the letter M,
    // plus 4 pixels.
    const int ancho = Celda::anchoPara(QStringLiteral("M")) + 4;
    // Match m takes grid rows 1+3m and 2+3m, and row 3+3m stays empty. For example, m = 2 uses
    // rows 7 and 8, and row 9 is the gap.
    for (int m = 0; m < kPartidos; ++m) {
        const int arriba = 1 + 3 * m;  // a spacer row keeps the matches apart
        auto* marcado = new QCheckBox;
        marcado->setObjectName(NombreMatriz("chkMarcado", m));
        marcado->setToolTip(QStringLiteral("Partido finalizado"));
        // Every match starts ticked as finished. The random column and the possible-prizes view
        // need the user to untick some.
        marcado->setChecked(true);
        chkMarcado_[m] = marcado;
        rejilla->addWidget(marcado, arriba, 0, 2, 1);

        // Teams 2m and 2m+1 are the two sides of match m; t % 2 puts the first in the upper row of
        // the pair.
        for (int t : {2 * m, 2 * m + 1}) {
            const int filaEquipo = arriba + t % 2;
            auto* caja = new CajaEquipo;
            caja->setObjectName(NombreMatriz("txtPartido", t));
            caja->setFixedWidth(caja->fontMetrics().averageCharWidth() * 16 + 8);
            // Moving on from a team box focuses the next one, wrapping from the last team back to
            // the first through (t + 1) % kEquipos. The text is selected so that typing replaces
            // it.
            connect(caja, &CajaEquipo::siguiente, this, [this, t] {
                CajaEquipo* destino = txtPartido_[(t + 1) % kEquipos];
                destino->setFocus(Qt::TabFocusReason);
                destino->selectAll();
            });
            txtPartido_[t] = caja;
            rejilla->addWidget(caja, filaEquipo, 1);
            for (int s = 0; s < kSignos; ++s) {
                auto* celda = new Celda(QString(QLatin1Char(LetraSigno(static_cast<Signo>(s)))),
                                        Celda::Estilo::Escrutinio);
                celda->setObjectName(NombreMatriz(kMatrices[s], t));
                celda->setFixedWidth(ancho);
                // Each cell carries its team and its Signo index, so one handler, clicSigno,
                // serves the whole grid.
                connect(celda, &Celda::pulsada, this,
                        [this, t, s] { clicSigno(t, static_cast<Signo>(s)); });
                lblResultado_[t][s] = celda;
                rejilla->addWidget(celda, filaEquipo, 2 + s);
            }
        }

        auto* barra = new QLabel;
        barra->setObjectName(NombreMatriz("lblColores", m));
        barra->setAutoFillBackground(true);
        barra->setFrameShape(QFrame::Box);
        barra->setFixedWidth(ancho);
        lblColores_[m] = barra;
        rejilla->addWidget(barra, arriba, 2 + kSignos, 2, 1);
        // No gap row follows the last match, so the grid ends on its last team row.
        if (m + 1 < kPartidos) rejilla->setRowMinimumHeight(arriba + 2, 6);
    }
    return panel;
}

QWidget* FrmEscrutar::crearPremios() {
    auto* panel = new QWidget;
    auto* columna = new QVBoxLayout(panel);
    columna->setContentsMargins(0, 0, 0, 0);

    txtPremios_ = new QPlainTextEdit;
    txtPremios_->setObjectName(QStringLiteral("txtPremios"));
    txtPremios_->setReadOnly(true);
    txtPremios_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The count box is sized from its own font: as wide as a sample count line and 12 lines tall,
    // plus margins.
    const QFontMetrics medida(txtPremios_->font());
    txtPremios_->setFixedSize(
        medida.horizontalAdvance(QStringLiteral("Apuestas : 16.777.216")) + 24,
        medida.lineSpacing() * 12 + 12);
    columna->addWidget(txtPremios_);

    auto* informe = new QHBoxLayout;
    cboTipoPremioaMostrar_ = new QComboBox;
    cboTipoPremioaMostrar_->setObjectName(QStringLiteral("cboTipoPremioaMostrar"));
    cboTipoPremioaMostrar_->addItems({QStringLiteral("Todos"), QStringLiteral("Sólo > 1"),
                                      QStringLiteral("Sólo > 2"), QStringLiteral("Sólo > 3"),
                                      QStringLiteral("Sólo > 4"), QStringLiteral("Sólo > 5")});
    informe->addWidget(cboTipoPremioaMostrar_, 1);
    QToolButton* ver = CrearImagen(QStringLiteral("cmdVerBoletosPremiados"), Icono::Resumen,
                                   QStringLiteral("Ver boletos premiados en el Bloc de Notas"));
    connect(ver, &QToolButton::clicked, this, &FrmEscrutar::verBoletosPremiados);
    informe->addWidget(ver);
    columna->addLayout(informe);

    auto* botones = new QHBoxLayout;
    QPushButton* alAzar = CrearBoton(QStringLiteral("cmdAlAzar"), QStringLiteral("A"),
                                     QStringLiteral("Generar al azar una Columna Ganadora"));
    connect(alAzar, &QPushButton::clicked, this, &FrmEscrutar::generarColumnaAlAzar);
    QPushButton* posibles =
        CrearBoton(QStringLiteral("cmdPosiblesPremios"), QStringLiteral("P"),
                   QStringLiteral("Nos indica las posibilidades a falta de un partido"));
    connect(posibles, &QPushButton::clicked, this, &FrmEscrutar::posiblesPremios);
    QPushButton* jornada = CrearBoton(QStringLiteral("cmdCargarJornada"), QStringLiteral("J"),
                                      QStringLiteral("Cargar los partidos de la jornada"));
    connect(jornada, &QPushButton::clicked, this, &FrmEscrutar::cargarJornada);
    // The three one-letter buttons share one width, two M's wide plus padding.
    for (QPushButton* b : {alAzar, posibles, jornada}) {
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("MM")) + 16);
        botones->addWidget(b);
    }
    botones->addStretch(1);
    columna->addLayout(botones);

    QPushButton* calculadora =
        CrearBoton(QStringLiteral("cmdCalculadoraPremios"), QStringLiteral("RESUMEN DE PREMIOS"),
                   QStringLiteral("Calcula el dinero TOTAL en premios que hemos obtenido"));
    connect(calculadora, &QPushButton::clicked, this, &FrmEscrutar::calculadoraPremios);
    columna->addWidget(calculadora);
    // The stretch pushes "&Volver" to the bottom of the panel.
    columna->addStretch(1);

    QPushButton* volver =
        CrearBoton(QStringLiteral("cmdVolver"), QStringLiteral("&Volver"), QString());
    connect(volver, &QPushButton::clicked, this, &FrmEscrutar::volver);
    columna->addWidget(volver);
    return panel;
}

// Reads the ticks at call time, so every caller sees the user's current choice.
PartidosFinalizados FrmEscrutar::finalizados() const {
    PartidosFinalizados finalizados{};
    for (int m = 0; m < kPartidos; ++m) finalizados[m] = chkMarcado_[m]->isChecked();
    return finalizados;
}

std::array<std::string, kEquipos> FrmEscrutar::equipos() const {
    std::array<std::string, kEquipos> equipos;
    for (int t = 0; t < kEquipos; ++t) equipos[t] = txtPartido_[t]->text().toStdString();
    return equipos;
}

// For each team row, selects only the cell whose Signo equals the combination's winning one and
// deselects the others.
void FrmEscrutar::pintarGanadora() {
    for (int t = 0; t < kEquipos; ++t) {
        for (int s = 0; s < kSignos; ++s)
            lblResultado_[t][s]->setSeleccionada(combinacion_.ganadora(t) == s);
    }
}

// A click on the Signo that already wins changes nothing and skips the recount. Otherwise the
// combination records the new Signo first, then this row is repainted and everything is recounted.
void FrmEscrutar::clicSigno(int equipo, Signo s) {
    if (combinacion_.ganadora(equipo) == s) return;
    combinacion_.clicGanadora(equipo, s);
    for (int i = 0; i < kSignos; ++i) lblResultado_[equipo][i]->setSeleccionada(i == s);
    escrutar();
}

// Turns the combination's winning column into results, colours each match by whether the Base
// covers them, and counts the reduced bets by hits into premios_. The calculator later reads
// premios_. The counts are then written as text, with numbers formatted by Miles.
void FrmEscrutar::escrutar() {
    const ResultadosGanadores ganadores = ResultadosDeGanadora(GanadoraDe(combinacion_));
    const auto dentro = CoberturaBase(combinacion_, ganadores);
    for (int m = 0; m < kPartidos; ++m) Colorear(lblColores_[m], dentro[m] ? kAcertado : kFallado);
    premios_ = Escrutar(combinacion_.apuestasReducidas, apuestas_, ganadores);
    const std::string texto =
        TextoPremios(premios_, apuestas_, [](long long n) { return Miles(n).toStdString(); });
    // The box keeps lines apart with its own breaks; the text's CR LF would show the CR.
    txtPremios_->setPlainText(
        QString::fromStdString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// The generator works on a copy of the winning column, with the current finished flags. When it
// fails, the warning asks the user to untick matches and the combination is left untouched. On
// success each team's Signo is written back through clicGanadora, then the grid and the counts
// follow.
void FrmEscrutar::generarColumnaAlAzar() {
    ColumnaGanadora ganadora = GanadoraDe(combinacion_);
    if (!GenerarColumnaAlAzar(ganadora, finalizados(), GeneradorCompartido())) {
        servicios_.mensajes.aviso(QStringLiteral(
            "ESTAN TODOS LOS PARTIDOS MARCADOS, DESMARQUE ALGUNO O TODOS PARA PODER GENERAR UNA "
            "COLUMNA GANADORA AL AZAR"));
        return;
    }
    for (int t = 0; t < kEquipos; ++t) combinacion_.clicGanadora(t, ganadora[t]);
    pintarGanadora();
    escrutar();
}

// Lists the winning bets, filtered by the combo's index, and opens the text through MostrarInforme
// under a fixed file name in the reports folder.
void FrmEscrutar::verBoletosPremiados() {
    const std::string texto = TextoBoletosPremiados(combinacion_.apuestasReducidas, apuestas_,
                                                    ResultadosDeGanadora(GanadoraDe(combinacion_)),
                                                    cboTipoPremioaMostrar_->currentIndex());
    MostrarInforme(servicios_.ajustes.carpetaInformes(), QStringLiteral("VELMORA_PREMIOS.txt"),
                   QByteArray::fromStdString(texto), servicios_.visor, servicios_.mensajes);
}

// Needs exactly one unticked match: none, or more than one, gives a warning and no view. For
// example, ticks on all but one match give abiertos = 1 and open the view.
void FrmEscrutar::posiblesPremios() {
    const PartidosFinalizados marcados = finalizados();
    const auto abiertos = std::count(marcados.begin(), marcados.end(), false);
    if (abiertos == 0) {
        servicios_.mensajes.aviso(QStringLiteral(
            "ESTAN TODOS LOS PARTIDOS MARCADOS, DESMARQUE UNO PARA CALCULAR LOS POSIBLES PREMIOS"));
        return;
    }
    if (abiertos > 1) {
        servicios_.mensajes.aviso(QStringLiteral("SOLO DEBE HABER UN PARTIDO SIN MARCAR"));
        return;
    }
    // The view gets the ticks and the team names as typed here, which the combination does not
    // hold until this dialog closes.
    FrmEscrutinioPosiblesPremios vista(combinacion_, static_cast<std::int32_t>(apuestas_), marcados,
                                       equipos(), this);
    vista.exec();
}

// A prize file loaded there replaces the winning column: the grid follows at once, the counts at
// the next change made here.
void FrmEscrutar::calculadoraPremios() {
    // apuestas_ came from an int32 clamped at zero, so the cast back keeps its value.
    MostrarCalculadoraPremios(
        combinacion_, static_cast<std::int32_t>(apuestas_), premios_, servicios_,
        [this] { pintarGanadora(); }, this);
}

// The loader fills this dialog's boxes; they reach the combination when the dialog closes, as
// names typed here do.
void FrmEscrutar::cargarJornada() {
    // Repacks, from this dialog's services, the ones the Jornada loader takes.
    ServiciosJornada servicios{servicios_.mensajes, servicios_.dialogos, servicios_.http,
                               servicios_.ajustes, servicios_.reloj};
    MostrarCargarJornada(txtPartido_, servicios, this);
}

// The winning column is already in the combination; the names typed here go back to the main
// window, which repaints both when the dialog closes.
void FrmEscrutar::volver() {
    combinacion_.equipos = equipos();
    accept();
}

// The close box and Escape end the dialog as "&Volver" does, so no edit made here is lost.
void FrmEscrutar::reject() {
    combinacion_.equipos = equipos();
    QDialog::reject();
}

// The dialog lives on the stack and runs modally, so all it writes to the combination is done when
// this returns.
void MostrarEscrutinio(Combinacion& combinacion, std::int32_t apuestasActuales,
                       ServiciosEvaluacion& servicios, QWidget* padre) {
    FrmEscrutar dialogo(combinacion, apuestasActuales, servicios, padre);
    dialogo.exec();
}

}  // namespace velmora
