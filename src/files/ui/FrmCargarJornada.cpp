/*
 * Builds and runs the modal matchday loader, with one box per team position, two per match. The
 * boxes are the dialog's only working copy of the names. cargarFichero and conectar read that copy
 * through nombresMostrados and hand it to a loader as its starting point. They then show what the
 * loader left through mostrar. The caller's NombresJornada is written only in volver, just before
 * accept. The two MostrarCargarJornada overloads wrap that round trip, either over a name array or
 * over another dialog's team boxes.
 */
#include "files/ui/FrmCargarJornada.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/ui/Boton.h"
#include "engine/ui/CajaEquipo.h"
#include "engine/ui/Iconos.h"
#include "engine/ui/NombreMatriz.h"
#include "modelo/Temporadas.h"
#include "platform/ui/QuitarCerrarMenuSistema.h"

namespace velmora {

namespace {

// Converts each entry with QString::fromStdString, which reads the bytes as UTF-8, and keeps the
// order; an empty list gives an empty QStringList.
QStringList Entradas(const std::vector<std::string>& lista) {
    QStringList entradas;
    for (const std::string& e : lista) entradas << QString::fromStdString(e);
    return entradas;
}

}  // namespace

FrmCargarJornada::FrmCargarJornada(NombresJornada& nombres, ServiciosJornada& servicios,
                                   QWidget* padre)
    : QDialog(padre), nombres_(nombres), servicios_(servicios) {
    setObjectName(QStringLiteral("frmCargarJornada"));
    setWindowTitle(QStringLiteral("Cargar Jornada"));
    setModal(true);

    // The panels are stacked top to bottom as built. crearPartidos must run before mostrar below,
    // since until then txtPartido_ holds only null pointers.
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(crearSeleccion());
    columna->addWidget(crearPartidos());
    columna->addWidget(crearComandos());
    // SetFixedSize pins the dialog to its layout's size hint, so the user cannot resize it and the
    // hidden download label's reserved row never collapses.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    mostrar(nombres_);
    QuitarCerrarMenuSistema(this, true);
}

// The matchday and season the service is asked for, and the command that asks.
QWidget* FrmCargarJornada::crearSeleccion() {
    auto* panel = new QWidget;
    auto* rejilla = new QGridLayout(panel);
    rejilla->setContentsMargins(0, 0, 0, 0);
    rejilla->addWidget(
        new QLabel(QStringLiteral("Seleccione la jornada y la temporada que desea cargar:")), 0, 0,
        1, 5);

    cboNumeroJornada_ = new QComboBox;
    cboNumeroJornada_->setObjectName(QStringLiteral("cboNumeroJornada"));
    cboNumeroJornada_->addItems(Entradas(ListaJornadas()));
    cboNumeroJornada_->setCurrentIndex(0);
    auto* etiquetaJornada = new QLabel(QStringLiteral("Jornada :"));
    etiquetaJornada->setBuddy(cboNumeroJornada_);

    cboTemporada_ = new QComboBox;
    cboTemporada_->setObjectName(QStringLiteral("cboTemporada"));
    cboTemporada_->addItems(Entradas(ListaTemporadas()));
    // The current season comes from the clock; if that text is not among the listed seasons, the
    // non-editable combo keeps its first entry.
    cboTemporada_->setCurrentText(TemporadaActual(servicios_.reloj));
    auto* etiquetaTemporada = new QLabel(QStringLiteral("Temporada :"));
    etiquetaTemporada->setBuddy(cboTemporada_);

    QPushButton* conectarBtn =
        CrearBoton(QStringLiteral("cmdConectar"), QStringLiteral("Carga desde Internet"),
                   QStringLiteral("Cargar desde internet una jornada"));
    // conectar does not return until the download ends, so this click blocks the dialog for the
    // whole request.
    connect(conectarBtn, &QPushButton::clicked, this, &FrmCargarJornada::conectar);

    rejilla->addWidget(etiquetaJornada, 1, 0);
    rejilla->addWidget(cboNumeroJornada_, 1, 1);
    rejilla->addWidget(etiquetaTemporada, 1, 2);
    rejilla->addWidget(cboTemporada_, 1, 3);
    rejilla->addWidget(conectarBtn, 1, 4);

    lblDescargando_ = new QLabel(QStringLiteral("Descargando por favor espere ..."));
    lblDescargando_->setObjectName(QStringLiteral("lblDescargando"));
    // Hidden, it keeps its place, so the dialog does not change size around a request.
    QSizePolicy politica = lblDescargando_->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    lblDescargando_->setSizePolicy(politica);
    lblDescargando_->hide();
    rejilla->addWidget(lblDescargando_, 2, 0, 1, 5);
    return panel;
}

// One row per match: its number, the home team and the away team.
QWidget* FrmCargarJornada::crearPartidos() {
    auto* panel = new QWidget;
    auto* rejilla = new QGridLayout(panel);
    rejilla->setContentsMargins(0, 0, 0, 0);
    rejilla->setHorizontalSpacing(4);
    rejilla->setVerticalSpacing(2);
    // For match m the home team is box 2m in column 1 and the away team is box 2m+1 in column 3,
    // with "-" between them. For example, m = 2 gives the row labelled "3" with boxes 4 and 5.
    for (int m = 0; m < kPartidos; ++m) {
        rejilla->addWidget(new QLabel(QString::number(m + 1)), m, 0);
        for (int t : {2 * m, 2 * m + 1}) {
            auto* caja = new CajaEquipo;
            caja->setObjectName(NombreMatriz("txtPartido", t));
            // The whole of a 21-character name in view.
            caja->setFixedWidth(caja->fontMetrics().averageCharWidth() * 22 + 8);
            // The lambda looks the next box up when the signal fires, after every box exists. The
            // modulo wraps the last box (t = kEquipos − 1) back to box 0.
            connect(caja, &CajaEquipo::siguiente, this, [this, t] {
                CajaEquipo* destino = txtPartido_[(t + 1) % kEquipos];
                destino->setFocus(Qt::TabFocusReason);
                destino->selectAll();
            });
            txtPartido_[t] = caja;
            rejilla->addWidget(caja, m, t % 2 == 0 ? 1 : 3);
        }
        rejilla->addWidget(new QLabel(QStringLiteral("-")), m, 2);
    }
    return panel;
}

QWidget* FrmCargarJornada::crearComandos() {
    auto* panel = new QWidget;
    auto* fila = new QHBoxLayout(panel);
    fila->setContentsMargins(0, 0, 0, 0);
    QToolButton* inicializar =
        CrearImagen(QStringLiteral("imgInicializarPartidos"), Icono::VaciarEquipos,
                    QStringLiteral("Inicializa el nombre de los partidos"));
    connect(inicializar, &QToolButton::clicked, this, &FrmCargarJornada::inicializarPartidos);
    QPushButton* fichero = CrearBoton(
        QStringLiteral("cmdCargarJornada"), QStringLiteral("Carga desde Fichero"),
        QStringLiteral("Cargar desde fichero de texto (un equipo por línea) una jornada"));
    connect(fichero, &QPushButton::clicked, this, &FrmCargarJornada::cargarFichero);
    QPushButton* volverBtn = CrearBoton(QStringLiteral("cmdVolver"), QStringLiteral("&Volver"),
                                        QStringLiteral("Vuelve al menú anterior"));
    connect(volverBtn, &QPushButton::clicked, this, &FrmCargarJornada::volver);
    fila->addWidget(inicializar);
    fila->addWidget(fichero);
    // The stretch pushes "&Volver" to the right edge, away from the two load commands.
    fila->addStretch(1);
    fila->addWidget(volverBtn);
    return panel;
}

void FrmCargarJornada::cargarFichero() {
    const QString ruta = servicios_.dialogos.DialogoAbrir(
        QStringLiteral("Fichero de partidos (*.TXT)|*.TXT|Fichero de partidos (*.ASC)|*.ASC|"
                       "Todos los archivos (*.*)|*.*|"),
        QStringLiteral("Cargar partidos"));
    // An empty path means the user cancelled, and nothing on screen changes.
    if (ruta.isEmpty()) return;
    NombresJornada nombres = nombresMostrados();
    // The reader starts from the names on screen. Its result is shown even when it reports an
    // incomplete read, so whatever it filled stays visible under the error message.
    const bool completo = LeerFicheroPartidos(ruta, nombres);
    mostrar(nombres);
    if (!completo) servicios_.mensajes.error(kErrorCargarPartidos);
}

void FrmCargarJornada::conectar() {
    // The request waits without taking clicks; the label must be on screen before it starts.
    lblDescargando_->show();
    // repaint draws the label at once. processEvents then lets the rest of the pending painting
    // through while excluding user input, so no click can start a second request.
    lblDescargando_->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    NombresJornada nombres = nombresMostrados();
    // The matchday is the combo's text as an int; text that is not a number gives 0.
    const QString error = DescargarJornada(servicios_.http, servicios_.ajustes.servicioJornadas(),
                                           cboNumeroJornada_->currentText().toInt(),
                                           cboTemporada_->currentText(), nombres);
    // The names are shown whatever the outcome, and the label is hidden before any error box
    // opens, so the message never sits over "Descargando".
    mostrar(nombres);
    lblDescargando_->hide();
    if (!error.isEmpty()) servicios_.mensajes.error(error);
}

void FrmCargarJornada::inicializarPartidos() {
    // Only the boxes are cleared; the caller keeps its names until volver copies the boxes over
    // them.
    for (CajaEquipo* caja : txtPartido_) caja->clear();
}

void FrmCargarJornada::volver() {
    // Copies the boxes, edits included, into the caller's array before accept closes the dialog
    // with Accepted.
    nombres_ = nombresMostrados();
    accept();
}

NombresJornada FrmCargarJornada::nombresMostrados() const {
    NombresJornada nombres;
    for (int t = 0; t < kEquipos; ++t) nombres[t] = txtPartido_[t]->text();
    return nombres;
}

void FrmCargarJornada::mostrar(const NombresJornada& nombres) {
    for (int t = 0; t < kEquipos; ++t) {
        // A box already showing the name is not written, so its text stays as it is.
        if (txtPartido_[t]->text() != nombres[t]) txtPartido_[t]->setText(nombres[t]);
    }
}

void MostrarCargarJornada(NombresJornada& nombres, ServiciosJornada& servicios, QWidget* padre) {
    // The dialog lives on the stack for the call. exec's result is ignored because the caller's
    // names change only through volver.
    FrmCargarJornada dialogo(nombres, servicios, padre);
    dialogo.exec();
}

void MostrarCargarJornada(const std::array<CajaEquipo*, kEquipos>& cajas,
                          ServiciosJornada& servicios, QWidget* padre) {
    NombresJornada nombres;
    for (int t = 0; t < kEquipos; ++t) nombres[t] = cajas[t]->text();
    MostrarCargarJornada(nombres, servicios, padre);
    // Writes every box back. If the loader closed without volver, nombres still holds the boxes'
    // own text, so they end as they began.
    for (int t = 0; t < kEquipos; ++t) cajas[t]->setText(nombres[t]);
}

}  // namespace velmora
