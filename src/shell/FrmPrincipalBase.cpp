// The Base editor of the main window: team names, both Base views, the per-match counts and the
// winning column, laid out as one row per match. Every control keeps its natural width, so a row's
// count, images and winning column stay beside its cells however wide the window is.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/Textos.h"
#include "engine/ui/CajaEquipo.h"
#include "engine/ui/Celda.h"
#include "engine/ui/FrmAlazar.h"
#include "engine/ui/NombreMatriz.h"
#include "shell/FrmPrincipal.h"

namespace velmora {

namespace {

// All rows and headers share this fixed height, and the grid uses the same vertical spacing as the
// panels. Because of this, the panels, which are built separately, keep their rows at the same
// heights.
constexpr int kAltoFila = 24;
constexpr int kEspacioFilas = 4;

// A panel of six rows, one per match, that lines up with the other panels of the Base.
QVBoxLayout* Columna(QWidget* panel) {
    // Zero margins keep each panel's first row level with the first row of every other panel.
    auto* filas = new QVBoxLayout(panel);
    filas->setContentsMargins(0, 0, 0, 0);
    filas->setSpacing(kEspacioFilas);
    return filas;
}

// Returns the row widget and passes its horizontal layout back through contenido. The caller puts
// its cells in contenido and then adds the row to a Columna.
QWidget* Fila(QWidget* padre, QHBoxLayout*& contenido) {
    auto* fila = new QWidget(padre);
    fila->setFixedHeight(kAltoFila);
    contenido = new QHBoxLayout(fila);
    contenido->setContentsMargins(0, 0, 0, 0);
    contenido->setSpacing(2);
    return fila;
}

// The label is created without a parent and gets one when it is added to a layout. An object name
// is set only when one is given.
QLabel* Cabecera(const QString& texto, const QString& nombre = {}) {
    auto* etiqueta = new QLabel(texto);
    if (!nombre.isEmpty()) etiqueta->setObjectName(nombre);
    QFont letra = etiqueta->font();
    letra.setBold(true);
    etiqueta->setFont(letra);
    etiqueta->setFixedHeight(kAltoFila);
    return etiqueta;
}

}  // namespace

// Builds a grid whose row 0 holds the captions and header buttons and whose row 1 holds the team
// boxes, the two Base views, the counts and the winning column, in columns 0 to 3.
QWidget* FrmPrincipal::crearBase() {
    auto* marco = new QGroupBox(QStringLiteral("BASE DEL QUINIGOL"));
    marco->setObjectName(QStringLiteral("picBASE"));
    auto* rejilla = new QGridLayout(marco);
    rejilla->setContentsMargins(8, 6, 8, 8);
    rejilla->setHorizontalSpacing(8);
    rejilla->setVerticalSpacing(kEspacioFilas);

    auto* tituloEquipos = Cabecera(QStringLiteral("Equipos"), QStringLiteral("lblTituloEquipos"));
    auto* imgInicializarPartidos =
        crearImagen(QStringLiteral("imgInicializarPartidos"), Icono::VaciarEquipos,
                    QStringLiteral("Inicializa el nombre de los partidos"));
    // Clears every team name and then refreshes, so the boxes empty under the refrescando_ guard.
    connect(imgInicializarPartidos, &QToolButton::clicked, this, [this] {
        combinacion_.vaciarEquipos();
        refrescar();
    });
    auto* cmdCargarJornada = new QPushButton(QStringLiteral("J"));
    cmdCargarJornada->setObjectName(QStringLiteral("cmdCargarJornada"));
    cmdCargarJornada->setToolTip(QStringLiteral("Cargar los partidos de la jornada"));
    cmdCargarJornada->setFixedWidth(28);
    connect(cmdCargarJornada, &QPushButton::clicked, this, &FrmPrincipal::cargarJornada);
    // Disabled while the window is busy, like every other control added to ocupables_.
    ocupables_.push_back(cmdCargarJornada);
    auto* cabeceraEquipos = new QHBoxLayout;
    cabeceraEquipos->addWidget(tituloEquipos);
    cabeceraEquipos->addWidget(imgInicializarPartidos);
    cabeceraEquipos->addWidget(cmdCargarJornada);
    cabeceraEquipos->addStretch(1);
    rejilla->addLayout(cabeceraEquipos, 0, 0);

    // It is created without text, and refrescarBase supplies the text from the current view.
    cmdSWITCH_ = new QPushButton;
    cmdSWITCH_->setObjectName(QStringLiteral("cmdSWITCH"));
    cmdSWITCH_->setToolTip(QStringLiteral(
        "Cambia la vista de introducción de datos entre: por Resultados o por Pronóstico"));
    connect(cmdSWITCH_, &QPushButton::clicked, this, &FrmPrincipal::cambiarVista);
    // Its object name is what ponerAtajoAutor looks up to add the Alt + right click author
    // shortcut.
    cmdAlAzar_ = new QPushButton(QStringLiteral("A"));
    cmdAlAzar_->setObjectName(QStringLiteral("cmdAlAzar"));
    cmdAlAzar_->setToolTip(QStringLiteral("Generar al azar los resultados"));
    cmdAlAzar_->setFixedWidth(28);
    // While the dialog is open, it refreshes only the Base through the callback. After exec
    // returns, trasBaseAlAzar runs whatever way the dialog was closed, and then the whole window
    // is refreshed.
    connect(cmdAlAzar_, &QPushButton::clicked, this, [this] {
        FrmAlazar dialogo(
            combinacion_, [this] { refrescarBase(); }, this);
        dialogo.exec();
        combinacion_.trasBaseAlAzar();
        refrescar();
    });
    imgALLPronostico_ = crearImagen(QStringLiteral("imgALLPronostico"), Icono::Todo,
                                    QStringLiteral("Selecciona todos los pronósticos"));
    connect(imgALLPronostico_, &QToolButton::clicked, this, [this] {
        combinacion_.todaLaBase();
        refrescar();
    });
    imgINIPronostico_ = crearImagen(QStringLiteral("imgINIPronostico"), Icono::Nada,
                                    QStringLiteral("Inicializa todos los pronósticos"));
    connect(imgINIPronostico_, &QToolButton::clicked, this, [this] {
        combinacion_.nadaBase();
        refrescar();
    });
    auto* imgINICombinacion =
        crearImagen(QStringLiteral("imgINICombinacion"), Icono::InicializarCombinacion,
                    QStringLiteral("Inicializa toda la combinación y los filtros"));
    connect(imgINICombinacion, &QToolButton::clicked, this, &FrmPrincipal::inicializarCombinacion);
    auto* cabeceraBase = new QHBoxLayout;
    cabeceraBase->addWidget(cmdSWITCH_);
    cabeceraBase->addWidget(cmdAlAzar_);
    cabeceraBase->addStretch(1);
    cabeceraBase->addWidget(imgALLPronostico_);
    cabeceraBase->addWidget(imgINIPronostico_);
    cabeceraBase->addWidget(imgINICombinacion);
    rejilla->addLayout(cabeceraBase, 0, 1);

    lblEtiquetaNApu_ = Cabecera(QStringLiteral("Nº Apu."), QStringLiteral("lblEtiquetaNApu"));
    lblEtiquetaNApu_->setToolTip(QStringLiteral("Número de apuestas por partido"));
    rejilla->addWidget(lblEtiquetaNApu_, 0, 2);
    auto* cabeceraGanadora = Cabecera(QStringLiteral("R"), QStringLiteral("Label13"));
    cabeceraGanadora->setToolTip(QStringLiteral("Columna ganadora"));
    cabeceraGanadora->setAlignment(Qt::AlignCenter);
    rejilla->addWidget(cabeceraGanadora, 0, 3);

    // Also fills txtPartido_, which the team boxes' next-box handler relies on.
    QWidget* equipos = crearEquipos();
    rejilla->addWidget(equipos, 1, 0, Qt::AlignTop);
    auto* vistas = new QWidget;
    auto* pila = new QVBoxLayout(vistas);
    pila->setContentsMargins(0, 0, 0, 0);
    // Both views share one stack. refrescarBase hides one of them, and a hidden widget takes no
    // room in the layout, so the other sits where both would.
    pila->addWidget(crearVistaResultados());
    pila->addWidget(crearVistaPronostico());
    rejilla->addWidget(vistas, 1, 1, Qt::AlignTop | Qt::AlignLeft);
    // This must run before the ocupables_ insertion below, because that insertion reads
    // picNumeroApuestas_, which is set only here.
    rejilla->addWidget(crearNumeroApuestas(), 1, 2, Qt::AlignTop);
    rejilla->addWidget(crearColumnaGanadora(), 1, 3, Qt::AlignTop);
    // Space the panels below leave over goes after the last column, never between a row's cells
    // and its count.
    rejilla->setColumnStretch(4, 1);

    // The captions go grey with the controls they name.
    ocupables_.insert(ocupables_.end(), {tituloEquipos, equipos, imgInicializarPartidos, cmdAlAzar_,
                                         imgALLPronostico_, imgINIPronostico_, imgINICombinacion,
                                         lblEtiquetaNApu_, picNumeroApuestas_, cabeceraGanadora});
    return marco;
}

// Builds one row per match: the match number, then two team boxes with a dash between them. For
// example, m = 2 gives the label "3" and boxes for teams 4 and 5.
QWidget* FrmPrincipal::crearEquipos() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("picEquipos"));
    QVBoxLayout* filas = Columna(panel);
    for (int m = 0; m < kPartidos; ++m) {
        QHBoxLayout* contenido = nullptr;
        QWidget* fila = Fila(panel, contenido);
        auto* numero = new QLabel(QString::number(m + 1));
        numero->setFixedWidth(14);
        contenido->addWidget(numero);
        for (int t : {2 * m, 2 * m + 1}) {
            auto* caja = new CajaEquipo;
            caja->setObjectName(NombreMatriz("txtPartido", t));
            // Room for a usual club name ("R. Valladolid", "Athletic Club") at a glance; longer
            // ones scroll inside the box.
            caja->setFixedWidth(caja->fontMetrics().averageCharWidth() * 13 + 8);
            // Every edit is written into equipos[t] at once, unless a refresh is filling the
            // boxes, which would otherwise write the Combinacion's names back into itself.
            connect(caja, &QLineEdit::textChanged, this, [this, t](const QString& texto) {
                if (!refrescando_) combinacion_.equipos[t] = texto.toStdString();
            });
            // The team box's next signal moves to the following box and selects all its text, so
            // typing replaces the old name. From box kEquipos - 1 it wraps to box 0.
            connect(caja, &CajaEquipo::siguiente, this, [this, t] {
                CajaEquipo* destino = txtPartido_[(t + 1) % kEquipos];
                destino->setFocus(Qt::TabFocusReason);
                destino->selectAll();
            });
            txtPartido_[t] = caja;
            contenido->addWidget(caja);
            // Only the first box of each match, which has an even index, is followed by the dash.
            if (t % 2 == 0) contenido->addWidget(new QLabel(QStringLiteral("-")));
        }
        filas->addWidget(fila);
    }
    return panel;
}

QWidget* FrmPrincipal::crearVistaResultados() {
    picBASEporRESULTADOS_ = new QWidget;
    picBASEporRESULTADOS_->setObjectName(QStringLiteral("picBASEporRESULTADOS"));
    QVBoxLayout* filas = Columna(picBASEporRESULTADOS_);
    // All result cells get the width of "M M", so they line up in columns from match to match.
    const int ancho = Celda::anchoPara(QStringLiteral("M M"));
    for (int m = 0; m < kPartidos; ++m) {
        QHBoxLayout* contenido = nullptr;
        QWidget* fila = Fila(picBASEporRESULTADOS_, contenido);
        fila->setObjectName(NombreMatriz("picBASERESUL", m));
        contenido->setSpacing(1);
        // Object names use the match number counted from 1 ("lblPartido1", ...) and are indexed by
        // result through NombreMatriz.
        const QByteArray matriz = "lblPartido" + QByteArray::number(m + 1);
        for (int i = 0; i < kResultados; ++i) {
            // Cell i is labelled with Resultado(i + 1), so index 0 shows the Resultado whose value
            // is 1.
            auto* celda =
                new Celda(QString::fromStdString(TextoRejilla(static_cast<Resultado>(i + 1))),
                          Celda::Estilo::Base);
            celda->setObjectName(NombreMatriz(matriz.constData(), i));
            celda->setFixedWidth(ancho);
            // A full refresh follows, so the counts and the Pronóstico view reflect the change
            // made by clicResultado.
            connect(celda, &Celda::pulsada, this, [this, m, i] {
                combinacion_.clicResultado(m, i);
                refrescar();
            });
            celdasResultado_[m][i] = celda;
            contenido->addWidget(celda);
        }
        // The trailing stretch packs the cells to the left.
        contenido->addStretch(1);
        filas->addWidget(fila);
    }
    return picBASEporRESULTADOS_;
}

QWidget* FrmPrincipal::crearVistaPronostico() {
    picBASEporPRONOSTICO_ = new QWidget;
    picBASEporPRONOSTICO_->setObjectName(QStringLiteral("picBASEporPRONOSTICO"));
    QVBoxLayout* filas = Columna(picBASEporPRONOSTICO_);
    // One name stem per sign, indexed by team, so cells are named by both team and sign.
    static const char* kMatrices[kSignos] = {"lblSigno0", "lblSigno1", "lblSigno2", "lblSigno3"};
    // These cells are 4 px wider than the single letter they show.
    const int ancho = Celda::anchoPara(QStringLiteral("M")) + 4;
    for (int m = 0; m < kPartidos; ++m) {
        QHBoxLayout* contenido = nullptr;
        QWidget* fila = Fila(picBASEporPRONOSTICO_, contenido);
        fila->setObjectName(NombreMatriz("picBASEPRO", m));
        for (int t : {2 * m, 2 * m + 1}) {
            for (int s = 0; s < kSignos; ++s) {
                auto* celda = new Celda(QString(QLatin1Char(LetraSigno(static_cast<Signo>(s)))),
                                        Celda::Estilo::Base);
                celda->setObjectName(NombreMatriz(kMatrices[s], t));
                celda->setFixedWidth(ancho);
                connect(celda, &Celda::pulsada, this, [this, t, s] {
                    combinacion_.clicSigno(t, static_cast<Signo>(s));
                    refrescar();
                });
                celdasSigno_[t][s] = celda;
                contenido->addWidget(celda);
            }
            // An 18-px gap separates the first team's signs from the second team's within the same
            // match row.
            if (t % 2 == 0) contenido->addSpacing(18);
        }
        contenido->addStretch(1);
        filas->addWidget(fila);
    }
    return picBASEporPRONOSTICO_;
}

// Each match row holds a right-aligned count plus buttons to select all, or none, of that match's
// options.
QWidget* FrmPrincipal::crearNumeroApuestas() {
    picNumeroApuestas_ = new QWidget;
    picNumeroApuestas_->setObjectName(QStringLiteral("picNumeroApuestas"));
    QVBoxLayout* filas = Columna(picNumeroApuestas_);
    for (int m = 0; m < kPartidos; ++m) {
        QHBoxLayout* contenido = nullptr;
        QWidget* fila = Fila(picNumeroApuestas_, contenido);
        auto* cuenta = new QLabel;
        cuenta->setObjectName(NombreMatriz("lblApuestasPartido", m));
        cuenta->setFixedWidth(26);
        cuenta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblApuestasPartido_[m] = cuenta;
        auto* todo = crearImagen(NombreMatriz("imgALLPartido", m), Icono::Todo,
                                 QStringLiteral("Selecciona todos los pronósticos del partido"));
        // Both buttons act on match m only and then refresh the whole window.
        connect(todo, &QToolButton::clicked, this, [this, m] {
            combinacion_.todoPartido(m);
            refrescar();
        });
        auto* nada = crearImagen(NombreMatriz("imgINIPartido", m), Icono::Nada,
                                 QStringLiteral("Inicializa todos los pronósticos del partido"));
        connect(nada, &QToolButton::clicked, this, [this, m] {
            combinacion_.nadaPartido(m);
            refrescar();
        });
        contenido->addWidget(cuenta);
        contenido->addWidget(todo);
        contenido->addWidget(nada);
        filas->addWidget(fila);
    }
    return picNumeroApuestas_;
}

QWidget* FrmPrincipal::crearColumnaGanadora() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("picColumnaGanadora"));
    panel->setToolTip(QStringLiteral("Columna ganadora"));
    QVBoxLayout* filas = Columna(panel);
    // One name stem per sign index from 0 to 3, with the last one suffixed "M" rather than a
    // digit.
    static const char* kMatrices[kSignos] = {"lblResultado0", "lblResultado1", "lblResultado2",
                                             "lblResultadoM"};
    const int ancho = Celda::anchoPara(QStringLiteral("M"));
    for (int m = 0; m < kPartidos; ++m) {
        QHBoxLayout* contenido = nullptr;
        QWidget* fila = Fila(panel, contenido);
        for (int t : {2 * m, 2 * m + 1}) {
            for (int s = 0; s < kSignos; ++s) {
                auto* celda = new Celda(QString(QLatin1Char(LetraSigno(static_cast<Signo>(s)))),
                                        Celda::Estilo::Ganadora);
                celda->setObjectName(NombreMatriz(kMatrices[s], t));
                celda->setFixedWidth(ancho);
                // After clicGanadora, only the Base panels are refreshed; the counters, indicators
                // and options are left as they are.
                connect(celda, &Celda::pulsada, this, [this, t, s] {
                    combinacion_.clicGanadora(t, static_cast<Signo>(s));
                    refrescarBase();
                });
                celdasGanadora_[t][s] = celda;
                contenido->addWidget(celda);
            }
            if (t % 2 == 0) contenido->addSpacing(6);
        }
        filas->addWidget(fila);
    }
    // The whole winning-column panel is disabled while the window is busy.
    ocupables_.push_back(panel);
    return panel;
}

// Redraws the Base panels from combinacion_ alone, so it can be called after any change to the
// Base. For example, if ganadora(t) is 2, celdasGanadora_[t][2] is selected and the other three
// cells in that row are cleared.
void FrmPrincipal::refrescarBase() {
    const Combinacion& c = combinacion_;
    const bool porResultados = c.vista() == VistaBase::PorResultados;
    // Exactly one of the two views is shown, following combinacion_.vista().
    picBASEporRESULTADOS_->setVisible(porResultados);
    picBASEporPRONOSTICO_->setVisible(!porResultados);
    cmdSWITCH_->setText(porResultados ? QStringLiteral("Cambiar a por Pronóstico")
                                      : QStringLiteral("Cambiar a por Resultados"));
    for (int m = 0; m < kPartidos; ++m) {
        for (int i = 0; i < kResultados; ++i)
            celdasResultado_[m][i]->setSeleccionada(c.resultado(m, i));
        // Each match's count comes from opciones(m) and is recomputed on every refresh.
        lblApuestasPartido_[m]->setText(QString::number(c.opciones(m)));
    }
    for (int t = 0; t < kEquipos; ++t) {
        for (int s = 0; s < kSignos; ++s) {
            celdasSigno_[t][s]->setSeleccionada(c.signo(t, static_cast<Signo>(s)));
            celdasGanadora_[t][s]->setSeleccionada(c.ganadora(t) == s);
        }
    }
}

}  // namespace velmora
