/*
 * Builds and runs the modal transposition dialog. It loads a bet file into its own AlmacenApuestas
 * and lets the user choose, per team position, the position it takes its classes from. It then
 * reorders the loaded bets with TrasponerApuestas and can save them as .ARN. pintarClases repaints
 * the class cells from apuestas_ after each change to the list. Loading, generating and saving
 * pump events through their progress callbacks, so ocupar disables every widget in comandos_
 * around them. reiniciando_ stops resets of the source lists made by the code from running the
 * duplicate check. Team names come in from equipos_ and go back only in volver.
 */
#include "files/ui/FrmTrasponerFicheros.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "engine/ui/Boton.h"
#include "engine/ui/CajaEquipo.h"
#include "engine/ui/Celda.h"
#include "engine/ui/Iconos.h"
#include "engine/ui/NombreMatriz.h"
#include "files/FicheroARN.h"
#include "files/ImportarApuestas.h"
#include "files/NombreSinCarpeta.h"
#include "files/ui/ElegirFicheroApuestas.h"
#include "files/ui/FrmCargarJornada.h"
#include "platform/Formato.h"
#include "platform/ui/QuitarCerrarMenuSistema.h"

namespace velmora {

namespace {

// Shared by generar and guardar, which both refuse to work on an empty list.
const QString kSinApuestas = QStringLiteral("ERROR: Hay 0 apuestas cargadas");

}  // namespace

FrmTrasponerFicheros::FrmTrasponerFicheros(std::array<std::string, kEquipos>& equipos,
                                           ServiciosTrasponer& servicios, QWidget* padre)
    : QDialog(padre), equipos_(equipos), servicios_(servicios) {
    setObjectName(QStringLiteral("frmTrasponerFicheros"));
    setWindowTitle(QStringLiteral("TRASPONER FICHEROS"));
    setModal(true);

    auto* columna = new QVBoxLayout(this);
    columna->addWidget(crearFilas());
    columna->addWidget(crearComandos());
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The boxes must exist, so this comes after crearFilas; the names are read as UTF-8.
    for (int t = 0; t < kEquipos; ++t) txtPartido_[t]->setText(QString::fromStdString(equipos_[t]));
    inicializarOrigenes();
    // With the list still empty, the count shows 0 and pintarClases leaves every cell unmarked
    // with a 0% tooltip.
    mostrarCargadas(0);
    pintarClases();
    QuitarCerrarMenuSistema(this, true);
}

// One row per team position: its number, the team's name, the position it takes its classes
// from and the four classes, marked where some loaded bet has them.
QWidget* FrmTrasponerFicheros::crearFilas() {
    auto* panel = new QWidget;
    auto* rejilla = new QGridLayout(panel);
    rejilla->setContentsMargins(0, 0, 0, 0);
    rejilla->setHorizontalSpacing(2);
    rejilla->setVerticalSpacing(1);

    // Index 0 is "---" and index i names position i − 1; origenes depends on this, turning "---"
    // into −1.
    QStringList entradas{QStringLiteral("---")};
    for (int t = 1; t <= kEquipos; ++t) entradas << QString::number(t);
    static const char* kMatrices[kSignos] = {"lblSigno0", "lblSigno1", "lblSigno2", "lblSigno3"};
    const int ancho = Celda::anchoPara(QStringLiteral("M")) + 4;
    for (int t = 0; t < kEquipos; ++t) {
        // A thin gap between matches keeps the home and away rows of each together.
        const int fila = t + t / 2;
        rejilla->addWidget(new QLabel(QString::number(t + 1) + QLatin1Char('.')), fila, 0);

        auto* caja = new CajaEquipo;
        caja->setObjectName(NombreMatriz("txtPartido", t));
        caja->setReadOnly(true);
        caja->setFixedWidth(caja->fontMetrics().averageCharWidth() * 16 + 8);
        txtPartido_[t] = caja;
        rejilla->addWidget(caja, fila, 1);

        auto* lista = new QComboBox;
        // The lists are numbered as the rows are, from 1.
        lista->setObjectName(QStringLiteral("cboNumPartido(%1)").arg(t + 1));
        lista->addItems(entradas);
        // currentIndexChanged also fires for changes made by the code, which is why elegirOrigen
        // checks reiniciando_ first.
        connect(lista, &QComboBox::currentIndexChanged, this, [this, t] { elegirOrigen(t); });
        cboNumPartido_[t] = lista;
        // The lists go into comandos_ so a running load, generation or save also locks the choice
        // of sources.
        comandos_ << lista;
        rejilla->addWidget(lista, fila, 2);

        for (int s = 0; s < kSignos; ++s) {
            auto* celda = new Celda(QString(QLatin1Char(LetraSigno(static_cast<Signo>(s)))),
                                    Celda::Estilo::Base);
            celda->setObjectName(NombreMatriz(kMatrices[s], t));
            celda->setFixedWidth(ancho);
            celda->setFocusPolicy(Qt::NoFocus);  // a display, not a choice
            lblSigno_[t][s] = celda;
            rejilla->addWidget(celda, fila, 3 + s);
        }
        // The gap row follows only an away team (odd t) and never the last one. Its minimum height
        // of 6 is what makes the empty row visible.
        if (t % 2 == 1 && t + 1 < kEquipos) rejilla->setRowMinimumHeight(fila + 1, 6);
    }
    return panel;
}

QWidget* FrmTrasponerFicheros::crearComandos() {
    auto* panel = new QWidget;
    auto* columna = new QVBoxLayout(panel);
    columna->setContentsMargins(0, 0, 0, 0);

    auto* fichero = new QHBoxLayout;
    QToolButton* desdeFichero = CrearImagen(QStringLiteral("cmdDesdeFichero"), Icono::Abrir,
                                            QStringLiteral("Abrir una combinación en ASCII"));
    connect(desdeFichero, &QToolButton::clicked, this, &FrmTrasponerFicheros::cargar);
    fichero->addWidget(desdeFichero);
    txtFicheroASCII_ = new QLineEdit;
    txtFicheroASCII_->setObjectName(QStringLiteral("txtFicheroASCII"));
    txtFicheroASCII_->setReadOnly(true);
    fichero->addWidget(txtFicheroASCII_, 1);
    columna->addLayout(fichero);

    auto* cargadas = new QHBoxLayout;
    cargadas->addWidget(new QLabel(QStringLiteral("Apuestas cargadas :")));
    lblApuCargadas_ = new QLabel;
    lblApuCargadas_->setObjectName(QStringLiteral("lblApuCargadas"));
    lblApuCargadas_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cargadas->addWidget(lblApuCargadas_, 1);
    columna->addLayout(cargadas);

    lblProgressBar_ = new QProgressBar;
    lblProgressBar_->setObjectName(QStringLiteral("lblProgressBar"));
    lblProgressBar_->setRange(0, 100);
    lblProgressBar_->setTextVisible(false);
    // Hidden, it still keeps its place, so the dialog does not change size while it works.
    QSizePolicy politica = lblProgressBar_->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    lblProgressBar_->setSizePolicy(politica);
    lblProgressBar_->hide();
    columna->addWidget(lblProgressBar_);

    auto* imagenes = new QHBoxLayout;
    QToolButton* inicializarOrden =
        CrearImagen(QStringLiteral("imgInicializarcboNumPartido"), Icono::InicializarOpciones,
                    QStringLiteral("Inicializa el orden elegido de los equipos"));
    connect(inicializarOrden, &QToolButton::clicked, this,
            &FrmTrasponerFicheros::inicializarOrigenes);
    QToolButton* generarImg = CrearImagen(QStringLiteral("imgGenerar"), Icono::Calcular,
                                          QStringLiteral("Generar Sistema"));
    connect(generarImg, &QToolButton::clicked, this, &FrmTrasponerFicheros::generar);
    QToolButton* guardarImg = CrearImagen(QStringLiteral("imgGuardarARN"), Icono::GuardarARN,
                                          QStringLiteral("Guardar en formato .ARN"));
    connect(guardarImg, &QToolButton::clicked, this, &FrmTrasponerFicheros::guardar);
    QToolButton* inicializarNombres =
        CrearImagen(QStringLiteral("imgInicializarPartidos"), Icono::VaciarEquipos,
                    QStringLiteral("Inicializa el nombre de los partidos"));
    connect(inicializarNombres, &QToolButton::clicked, this,
            &FrmTrasponerFicheros::inicializarPartidos);
    QPushButton* jornada = CrearBoton(QStringLiteral("cmdCargarJornada"), QStringLiteral("J"),
                                      QStringLiteral("Cargar los partidos de la jornada"));
    connect(jornada, &QPushButton::clicked, this, &FrmTrasponerFicheros::cargarJornada);
    // Wide enough for "MM" plus 16 pixels of padding around the single "J".
    jornada->setFixedWidth(jornada->fontMetrics().horizontalAdvance(QStringLiteral("MM")) + 16);
    for (QWidget* w : std::initializer_list<QWidget*>{inicializarOrden, generarImg, guardarImg,
                                                      inicializarNombres, jornada}) {
        imagenes->addWidget(w);
    }
    imagenes->addStretch(1);
    columna->addLayout(imagenes);

    QPushButton* volverBtn = CrearBoton(QStringLiteral("cmdVolver"), QStringLiteral("&Volver"),
                                        QStringLiteral("Vuelve al menú anterior"));
    connect(volverBtn, &QPushButton::clicked, this, &FrmTrasponerFicheros::volver);
    columna->addWidget(volverBtn);

    // Together with the source lists added in crearFilas, these are every control ocupar switches
    // on and off.
    comandos_ << desdeFichero << inicializarOrden << generarImg << guardarImg << inicializarNombres
              << jornada << volverBtn;
    return panel;
}

void FrmTrasponerFicheros::cargar() {
    const QString ruta =
        ElegirFicheroApuestas(servicios_.dialogos, servicios_.ajustes, servicios_.mensajes, this);
    // An empty path means the user gave up; the current list and file name stay as they were.
    if (ruta.isEmpty()) return;
    ocupar(true);
    // The name without its folder is shown, and the full path is kept in the tooltip.
    txtFicheroASCII_->setText(NombreSinCarpeta(ruta));
    txtFicheroASCII_->setToolTip(ruta);
    // A new load replaces the list; what was there goes before the new one is sized.
    apuestas_.vaciar();
    mostrarCargadas(0);
    pintarClases();

    const QByteArray clave = ClaveBaseARN(servicios_.ajustes);
    // The callback shows the running count of rows read and processes events. The commands are
    // already disabled by ocupar, so those events cannot start another action.
    Importacion leida = ImportarFicheroApuestas(ruta, clave, [this](std::uint64_t leidas) {
        mostrarCargadas(static_cast<std::size_t>(leidas));
        QCoreApplication::processEvents();
    });
    if (!leida.error.isEmpty()) {
        ocupar(false);
        servicios_.mensajes.error(QString::fromUtf8(kErrorImportar) + leida.error +
                                  QStringLiteral(")"));
        return;
    }
    // This warning comes before the list is installed, so the count and cells update only after
    // the user dismisses it.
    if (leida.limiteAlcanzado) servicios_.mensajes.aviso(QString::fromUtf8(kAvisoLimite));
    apuestas_ = std::move(leida.apuestas);
    mostrarCargadas(apuestas_.filas());
    pintarClases();
    // A warning about differing characters takes precedence; the zero-bets warning appears only
    // when that one does not.
    if (leida.caracteresDistintos) {
        servicios_.mensajes.aviso(QString::fromUtf8(kAvisoCaracteres));
    } else if (apuestas_.vacio()) {
        servicios_.mensajes.aviso(QString::fromUtf8(kAvisoCero));
    }
    ocupar(false);
}

void FrmTrasponerFicheros::generar() {
    // Both checks run before ocupar, so a refused request never locks the commands.
    if (apuestas_.vacio()) {
        servicios_.mensajes.error(kSinApuestas);
        return;
    }
    const OrigenEquipos origen = origenes();
    if (SinOrigenes(origen)) {
        servicios_.mensajes.aviso(QStringLiteral("AVISO: No hay ningún partido asignado"));
        return;
    }
    ocupar(true);
    lblProgressBar_->setValue(0);
    lblProgressBar_->show();
    // The bar shows hechas · 100 / total as a whole percent; for example, 250 done of 1000 gives
    // 25.
    TrasponerApuestas(apuestas_, origen, [this](std::size_t hechas, std::size_t total) {
        lblProgressBar_->setValue(static_cast<int>(hechas * 100 / total));
        QCoreApplication::processEvents();
    });
    lblProgressBar_->hide();
    // The transposition moves classes between positions, so the cells are repainted from the
    // reordered list before the success message.
    pintarClases();
    ocupar(false);
    servicios_.mensajes.aviso(QStringLiteral("Sistema generado correctamente"));
}

void FrmTrasponerFicheros::guardar() {
    if (apuestas_.vacio()) {
        servicios_.mensajes.error(kSinApuestas);
        return;
    }
    const QString elegida = ElegirDestinoARN(servicios_.dialogos, servicios_.ajustes,
                                             servicios_.mensajes, this, QString());
    if (elegida.isEmpty()) return;
    ocupar(true);
    lblProgressBar_->setValue(0);
    lblProgressBar_->show();
    const QString error =
        GuardarApuestasARN(ClaveBaseARN(servicios_.ajustes), RutaGuardarARN(elegida), apuestas_,
                           NuevoNumeroARN(), [this](std::size_t hechas, std::size_t total) {
                               lblProgressBar_->setValue(static_cast<int>(hechas * 100 / total));
                               QCoreApplication::processEvents();
                           });
    lblProgressBar_->hide();
    ocupar(false);
    if (!error.isEmpty()) {
        // The list is unchanged whether or not the save fails; only the message differs.
        servicios_.mensajes.error(QStringLiteral("ERROR AL GUARDAR EL FICHERO (") + error +
                                  QStringLiteral(")"));
    }
}

// Each position is taken at most once; a second list naming it goes back to "---".
void FrmTrasponerFicheros::elegirOrigen(int fila) {
    // Skipped while the code itself resets a list, including the reset below, which would
    // otherwise re-enter this check.
    if (reiniciando_) return;
    if (!OrigenRepetido(origenes(), fila)) return;
    servicios_.mensajes.error(QStringLiteral("ERROR: Ese equipo ya esta seleccionado"));
    reiniciando_ = true;
    // The list goes back to index 0, "---", and the user's other choices stay as they were.
    cboNumPartido_[fila]->setCurrentIndex(0);
    reiniciando_ = false;
}

void FrmTrasponerFicheros::inicializarOrigenes() {
    // Every list goes back to "---" without the duplicate check running once per list.
    reiniciando_ = true;
    for (QComboBox* lista : cboNumPartido_) lista->setCurrentIndex(0);
    reiniciando_ = false;
}

void FrmTrasponerFicheros::inicializarPartidos() {
    for (CajaEquipo* caja : txtPartido_) caja->clear();
}

// The loader fills this dialog's boxes; the main window gets them through "&Volver" as ever.
void FrmTrasponerFicheros::cargarJornada() {
    // Repacks the same service references into the loader's struct, whose members come in a
    // different order.
    ServiciosJornada servicios{servicios_.mensajes, servicios_.dialogos, servicios_.http,
                               servicios_.ajustes, servicios_.reloj};
    // The loader reads and writes these read-only boxes directly; equipos_ still changes only
    // through volver.
    MostrarCargarJornada(txtPartido_, servicios, this);
}

void FrmTrasponerFicheros::volver() {
    // Each box's text is stored as UTF-8.
    for (int t = 0; t < kEquipos; ++t) equipos_[t] = txtPartido_[t]->text().toStdString();
    accept();
}

// Nothing may change the list while it is loaded, reordered or saved.
void FrmTrasponerFicheros::ocupar(bool ocupado) {
    for (QWidget* w : comandos_) w->setEnabled(!ocupado);
}

void FrmTrasponerFicheros::mostrarCargadas(std::size_t n) {
    // The count is formatted by Miles; it shows loaded rows both during a read and after it.
    lblApuCargadas_->setText(Miles(static_cast<qint64>(n)));
}

void FrmTrasponerFicheros::pintarClases() {
    const ConteoClases conteo = ContarClases(apuestas_);
    // An empty list gives total 0. Every count is then 0 and the division below is never reached.
    const double total = static_cast<double>(apuestas_.filas());
    const QLocale locale;
    for (int t = 0; t < kEquipos; ++t) {
        for (int s = 0; s < kSignos; ++s) {
            const std::uint64_t n = conteo[t][s];
            lblSigno_[t][s]->setSeleccionada(n > 0);
            // This rounds to two decimals. For example, n = 1 and total = 3 give 3333.33, which
            // rounds to 3333 and then becomes 33.33.
            const double porcentaje = n > 0 ? std::round(n * 10000.0 / total) / 100.0 : 0.0;
            // The 'g' format with 15 digits prints the value without trailing zeros and with the
            // locale's decimal separator, so 0.5 shows as "0.5%".
            lblSigno_[t][s]->setToolTip(locale.toString(porcentaje, 'g', 15) + QLatin1Char('%'));
        }
    }
}

OrigenEquipos FrmTrasponerFicheros::origenes() const {
    OrigenEquipos origen{};
    // The list index minus 1 gives the source: "---" gives −1, and entry "3" (index 3) gives
    // position 2.
    for (int t = 0; t < kEquipos; ++t) origen[t] = cboNumPartido_[t]->currentIndex() - 1;
    return origen;
}

}  // namespace velmora
