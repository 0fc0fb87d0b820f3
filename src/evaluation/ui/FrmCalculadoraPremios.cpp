/*
 * Runs the prize calculator: a Jornada and season picker, five rows of boxes for prize counts and
 * euros, the totals, command buttons and a hidden download panel. The boxes hold the working
 * state: campos() reads them, ponerCampos fills them, and recalcularTotales turns them and R into
 * a total and a percentage. That happens whenever a box loses focus and after a load, a reset or a
 * report request. File and server loads both pass through aplicarCarga, which also writes a loaded
 * winning column into the shared Combinacion and calls back the scrutiny. Saving composes the file
 * from the boxes, the combo boxes and the combination's current winning column.
 */
#include "evaluation/ui/FrmCalculadoraPremios.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "engine/ui/Boton.h"
#include "engine/ui/CajaNumerica.h"
#include "engine/ui/Iconos.h"
#include "engine/ui/NombreMatriz.h"
#include "evaluation/premios/DescargaPremios.h"
#include "files/Informes.h"
#include "modelo/Temporadas.h"
#include "platform/ui/QuitarCerrarMenuSistema.h"

namespace velmora {

namespace {

const QString kFiltroPremios =
    QStringLiteral("Ficheros de Premios (*.XML)|*.XML|Todos los archivos (*.*)|*.*|");
// Text colour of the percentage: kGanancia when RecalcularTotales reports recuperado, kPerdida
// otherwise.
const QColor kPerdida(255, 0, 0);
const QColor kGanancia(0, 128, 0);

// Most prizes a category can have (5 digits for 6 and 5 hits, 6 below) and the length of an
// amount in euros.
constexpr std::array<int, kCategoriasPremio> kLargoPremios{5, 5, 6, 6, 6};
// Matches the thirteen zeros used below to size the euro boxes, so a full-length amount fits.
constexpr int kLargoEuros = 13;

// The totals are output only: read-only and right-aligned like the amounts above them.
QLineEdit* CrearResultado(const QString& nombre) {
    auto* caja = new QLineEdit;
    caja->setObjectName(nombre);
    caja->setReadOnly(true);
    caja->setAlignment(Qt::AlignRight);
    return caja;
}

}  // namespace

FrmCalculadoraPremios::FrmCalculadoraPremios(Combinacion& combinacion,
                                             std::int32_t apuestasActuales,
                                             const PremiosEscrutinio& premios,
                                             ServiciosEvaluacion& servicios,
                                             std::function<void()> ganadoraCambiada, QWidget* padre)
    : QDialog(padre),
      combinacion_(combinacion),
      apuestas_(std::max<std::int32_t>(apuestasActuales, 0)),
      servicios_(servicios),
      ganadoraCambiada_(std::move(ganadoraCambiada)) {
    setObjectName(QStringLiteral("frmCalculadoraPremios"));
    setWindowTitle(QStringLiteral("Calculadora de Premios"));
    setModal(true);

    auto* columna = new QVBoxLayout(this);
    columna->addWidget(crearCampos());
    columna->addWidget(crearComandos());
    columna->addWidget(crearDescarga());
    QPushButton* volver =
        CrearBoton(QStringLiteral("cmdVolver"), QStringLiteral("&Volver"), QString());
    connect(volver, &QPushButton::clicked, this, &QDialog::accept);
    columna->addWidget(volver, 0, Qt::AlignRight);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The scrutiny's counts of 6, 5, 4, 3 and 2 hits; the euros stay at 0.
    CamposPremios iniciales = CamposPremios::Iniciales();
    for (int i = 0; i < kCategoriasPremio; ++i)
        iniciales.numeroPremios[i] = QString::number(premios.conHits[kAciertosCategoria[i]]);
    // Must follow crearCampos, which created the boxes; the totals are then computed from these
    // counts with euros still at their initial values.
    ponerCampos(iniciales);
    recalcularTotales();
    // If the current season already equals this text no change signal fires, so the URL is also
    // written explicitly on the next line.
    cboTemporada_->setCurrentText(TemporadaActual(servicios_.reloj));
    txtFicheroInternet_->setPlainText(
        UrlPremiosTemporada(servicios_.ajustes.carpetaPremios(), cboTemporada_->currentText()));
    QuitarCerrarMenuSistema(this, true);
}

QWidget* FrmCalculadoraPremios::crearCampos() {
    auto* panel = new QWidget;
    auto* rejilla = new QGridLayout(panel);
    rejilla->setContentsMargins(0, 0, 0, 0);

    auto* lblTitTipo = new QLabel(QStringLiteral("Jornada :"));
    lblTitTipo->setObjectName(QStringLiteral("lblTitTipo"));
    cboNumeroJornada_ = new QComboBox;
    cboNumeroJornada_->setObjectName(QStringLiteral("cboNumeroJornada"));
    // The combo boxes only take items from these lists; later setCurrentText calls select a
    // matching item, so a loaded value outside the lists leaves the selection unchanged.
    for (const std::string& j : ListaJornadas())
        cboNumeroJornada_->addItem(QString::fromStdString(j));
    cboTemporada_ = new QComboBox;
    cboTemporada_->setObjectName(QStringLiteral("cboTemporada"));
    for (const std::string& t : ListaTemporadas())
        cboTemporada_->addItem(QString::fromStdString(t));
    // Choosing a season, or a file choosing it, points the download at that season's file.
    connect(cboTemporada_, &QComboBox::currentTextChanged, this, [this](const QString& temporada) {
        // Adding the first item already emits this signal, before crearDescarga has created the
        // box, which is why the check is needed.
        if (txtFicheroInternet_ != nullptr)
            txtFicheroInternet_->setPlainText(
                UrlPremiosTemporada(servicios_.ajustes.carpetaPremios(), temporada));
    });
    auto* lblTemporada = new QLabel(QStringLiteral("Temporada :"));
    lblTitTipo->setBuddy(cboNumeroJornada_);
    lblTemporada->setBuddy(cboTemporada_);
    cboNumeroJornada_->setAccessibleName(lblTitTipo->text());
    cboTemporada_->setAccessibleName(lblTemporada->text());
    auto* jornada = new QHBoxLayout;
    jornada->addWidget(lblTitTipo);
    jornada->addWidget(cboNumeroJornada_);
    jornada->addSpacing(12);
    jornada->addWidget(lblTemporada);
    jornada->addWidget(cboTemporada_);
    jornada->addStretch(1);
    rejilla->addLayout(jornada, 0, 0, 1, 3);

    auto* titulo = new QLabel(QStringLiteral("Calculadora"));
    titulo->setObjectName(NombreMatriz("lbltitulo", 2));
    QFont grande = titulo->font();
    grande.setBold(true);
    titulo->setFont(grande);
    rejilla->addWidget(titulo, 1, 0, 1, 3);
    auto* cabecera = new QLabel(QStringLiteral("Nº PREMIOS              EUROS"));
    cabecera->setObjectName(QStringLiteral("Label11"));
    rejilla->addWidget(cabecera, 2, 1, 1, 2);

    static const char* kCategorias[kCategoriasPremio] = {
        "De 6 :", "De 5:", "De 4 :", "De 3 :", "De 2 :"};
    for (int i = 0; i < kCategoriasPremio; ++i) {
        auto* etiqueta = new QLabel(QString::fromUtf8(kCategorias[i]));
        etiqueta->setObjectName(NombreMatriz("Label1", i));
        rejilla->addWidget(etiqueta, 3 + i, 0);

        auto* premios = new CajaNumerica(ModoMascara::Entero);
        premios->setObjectName(NombreMatriz("txtCalculadoraPremios", i));
        // Count lengths come from kLargoPremios, so the 6- and 5-hit rows accept one digit fewer
        // than the rest.
        premios->setMaxLength(kLargoPremios[i]);
        premios->setAlignment(Qt::AlignRight);
        // Fixed width for seven digits plus 12 pixels of margin, wider than any allowed count.
        premios->setFixedWidth(premios->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) +
                               12);
        auto* euros = new CajaNumerica(ModoMascara::Decimal);
        euros->setObjectName(NombreMatriz("txtCalculadoraEuros", i));
        euros->setMaxLength(kLargoEuros);
        euros->setAlignment(Qt::AlignRight);
        euros->setFixedWidth(
            euros->fontMetrics().horizontalAdvance(QStringLiteral("0000000000000")) + 12);
        // The boxes have no caption of their own; a screen reader says their row and column.
        premios->setAccessibleName(etiqueta->text() + QStringLiteral(" Nº PREMIOS"));
        euros->setAccessibleName(etiqueta->text() + QStringLiteral(" EUROS"));
        // The dialog filters every box so that eventFilter sees each focus loss.
        for (CajaNumerica* caja : {premios, euros}) caja->installEventFilter(this);
        txtCalculadoraPremios_[i] = premios;
        txtCalculadoraEuros_[i] = euros;
        rejilla->addWidget(premios, 3 + i, 1);
        rejilla->addWidget(euros, 3 + i, 2);
    }

    auto* linea = new QFrame;
    linea->setFrameShape(QFrame::HLine);
    linea->setFrameShadow(QFrame::Sunken);
    rejilla->addWidget(linea, 8, 1, 1, 2);
    txtPorcentajeTOTAL_ = CrearResultado(QStringLiteral("txtPorcentajeTOTAL"));
    txtPremiosTOTAL_ = CrearResultado(QStringLiteral("txtPremiosTOTAL"));
    // The percentage may run far past a count's width ("2669250%" when little was staked): it
    // takes the room under the labels too.
    txtPremiosTOTAL_->setFixedWidth(txtCalculadoraEuros_[0]->width());
    // Columns 0 and 1 of the last row, while the total sits under the euro column.
    rejilla->addWidget(txtPorcentajeTOTAL_, 9, 0, 1, 2);
    rejilla->addWidget(txtPremiosTOTAL_, 9, 2);
    txtPorcentajeTOTAL_->setAccessibleName(QStringLiteral("Porcentaje recuperado"));
    txtPremiosTOTAL_->setAccessibleName(QStringLiteral("Total cobrado"));
    return panel;
}

QWidget* FrmCalculadoraPremios::crearComandos() {
    auto* panel = new QWidget;
    auto* fila = new QHBoxLayout(panel);
    fila->setContentsMargins(0, 0, 0, 0);
    // One table drives the four image commands; each row's member pointer is connected straight to
    // the click.
    struct Comando {
        const char* nombre;
        Icono icono;
        const char* ayuda;
        void (FrmCalculadoraPremios::*accion)();
    };
    const Comando comandos[] = {
        {"cmdIniCalculadoraPremios", Icono::InicializarCalculadora,
         "Inicializa los datos de la calculadora", &FrmCalculadoraPremios::inicializarCalculadora},
        {"cmdVerInformePremios", Icono::InformePremios, "Ver informe resumen de los premios",
         &FrmCalculadoraPremios::verInformePremios},
        {"cmdCargarPremiosXML", Icono::AbrirPremios, "Abrir fichero premios de una jornada",
         &FrmCalculadoraPremios::abrirPremiosJornada},
        {"cmdGuardarPremiosXML", Icono::GuardarPremios, "Guardar fichero premios de una jornada",
         &FrmCalculadoraPremios::guardarPremiosJornada},
    };
    for (const Comando& c : comandos) {
        QToolButton* imagen =
            CrearImagen(QLatin1String(c.nombre), c.icono, QString::fromUtf8(c.ayuda));
        connect(imagen, &QToolButton::clicked, this, c.accion);
        fila->addWidget(imagen);
    }
    QToolButton* internet =
        CrearImagen(QStringLiteral("cmdCargarPremiosINTERNET"), Icono::DescargarPremios,
                    QStringLiteral("Cargar desde internet el fichero de premios de una jornada"));
    // This button only shows the panel; the download starts from its Conectar button.
    connect(internet, &QToolButton::clicked, this, [this] { mostrarDescarga(true); });
    fila->addWidget(internet);
    fila->addStretch(1);
    return panel;
}

QFrame* FrmCalculadoraPremios::crearDescarga() {
    picVentanaEspera_ = new QFrame;
    picVentanaEspera_->setObjectName(QStringLiteral("picVentanaEspera"));
    picVentanaEspera_->setFrameShape(QFrame::StyledPanel);
    auto* columna = new QVBoxLayout(picVentanaEspera_);
    columna->addWidget(new QLabel(QStringLiteral("URL de descarga :")));
    txtFicheroInternet_ = new QPlainTextEdit;
    txtFicheroInternet_->setObjectName(QStringLiteral("txtFicheroInternet"));
    txtFicheroInternet_->setTabChangesFocus(true);
    txtFicheroInternet_->setAccessibleName(QStringLiteral("URL de descarga :"));
    // Three text lines tall, plus 12 pixels for the frame, so a long URL wraps in view.
    txtFicheroInternet_->setFixedHeight(txtFicheroInternet_->fontMetrics().lineSpacing() * 3 + 12);
    columna->addWidget(txtFicheroInternet_);
    auto* botones = new QHBoxLayout;
    QPushButton* conectar = CrearBoton(QStringLiteral("cmdConectar"), QStringLiteral("Conectar"));
    connect(conectar, &QPushButton::clicked, this,
            &FrmCalculadoraPremios::descargarPremiosTemporada);
    QPushButton* cerrar = CrearBoton(QStringLiteral("cmdCerrarConectar"), QStringLiteral("Cerrar"));
    connect(cerrar, &QPushButton::clicked, this, [this] { mostrarDescarga(false); });
    botones->addWidget(conectar);
    botones->addWidget(cerrar);
    botones->addStretch(1);
    columna->addLayout(botones);
    lblDescargando_ = new QLabel(QStringLiteral("Descargando por favor espere ..."));
    lblDescargando_->setObjectName(QStringLiteral("lblDescargando"));
    // Visible only while descargarPremiosTemporada is running.
    lblDescargando_->hide();
    columna->addWidget(lblDescargando_);
    picVentanaEspera_->hide();
    return picVentanaEspera_;
}

// Leaving a field recomputes, as the user moves on to the next one.
bool FrmCalculadoraPremios::eventFilter(QObject* objeto, QEvent* evento) {
    // The event is never consumed, so the box still handles its own focus loss.
    if (evento->type() == QEvent::FocusOut) recalcularTotales();
    return QDialog::eventFilter(objeto, evento);
}

CamposPremios FrmCalculadoraPremios::campos() const {
    CamposPremios c;
    for (int i = 0; i < kCategoriasPremio; ++i) {
        // The texts are taken as typed; any checking is left to RecalcularTotales and the file
        // code.
        c.numeroPremios[i] = txtCalculadoraPremios_[i]->text();
        c.euros[i] = txtCalculadoraEuros_[i]->text();
    }
    return c;
}

void FrmCalculadoraPremios::ponerCampos(const CamposPremios& c) {
    for (int i = 0; i < kCategoriasPremio; ++i) {
        txtCalculadoraPremios_[i]->setText(c.numeroPremios[i]);
        txtCalculadoraEuros_[i]->setText(c.euros[i]);
    }
}

void FrmCalculadoraPremios::recalcularTotales() {
    const TotalesPremios totales = RecalcularTotales(campos(), apuestas_);
    txtPremiosTOTAL_->setText(totales.total);
    txtPorcentajeTOTAL_->setText(totales.porcentaje);
    QPalette paleta = txtPorcentajeTOTAL_->palette();
    // Set for all three colour groups so the colour stays when the window is inactive or disabled.
    for (QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        paleta.setColor(grupo, QPalette::Text, totales.recuperado ? kGanancia : kPerdida);
    txtPorcentajeTOTAL_->setPalette(paleta);
}

void FrmCalculadoraPremios::inicializarCalculadora() {
    // Only the ten boxes are reset; Jornada, season and the winning column stay.
    ponerCampos(CamposPremios::Iniciales());
    recalcularTotales();
}

// The column goes into the shared store; the scrutiny repaints its grid but keeps its counts
// until the next change made there.
void FrmCalculadoraPremios::aplicarColumnaGanadora(const QString& valor) {
    const ColumnaGanadora ganadora = ColumnaDeValor(valor);
    // Each of the kEquipos entries of the parsed column is handed to the shared combination in
    // turn.
    for (int t = 0; t < kEquipos; ++t) combinacion_.clicGanadora(t, ganadora[t]);
    // An empty callback is simply skipped.
    if (ganadoraCambiada_) ganadoraCambiada_();
}

void FrmCalculadoraPremios::aplicarCarga(const CargaPremios& carga, bool fijarJornada) {
    // Done for every outcome: after SinDatos or Error from the readers these are the initial
    // fields, so the boxes are cleared.
    ponerCampos(carga.jornada.campos);
    switch (carga.estado) {
        case EstadoCarga::Cargada:
            // Only a file load selects its Jornada; a download already asked for the combo boxes'
            // values. Changing the season here also rewrites the download URL.
            if (fijarJornada) {
                cboNumeroJornada_->setCurrentText(carga.jornada.numero);
                cboTemporada_->setCurrentText(carga.jornada.temporada);
            }
            // The winning column changes only on a successful load.
            aplicarColumnaGanadora(carga.jornada.columna);
            servicios_.mensajes.aviso(carga.mensaje);
            break;
        case EstadoCarga::SinDatos:
            servicios_.mensajes.aviso(carga.mensaje);
            break;
        case EstadoCarga::Error:
            servicios_.mensajes.error(carga.mensaje);
            break;
    }
    // Totals follow every outcome, including the cleared fields after a failure.
    recalcularTotales();
}

void FrmCalculadoraPremios::descargarPremiosTemporada() {
    lblDescargando_->show();
    // The request waits without user input; the label must be on screen before it starts.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const CargaPremios carga = DescargarPremiosTemporada(
        servicios_.http, txtFicheroInternet_->toPlainText(), cboNumeroJornada_->currentText(),
        cboTemporada_->currentText(), QUrl(servicios_.ajustes.webProducto()).host(), campos());
    // The panel is hidden before the message box appears.
    mostrarDescarga(false);
    aplicarCarga(carga, false);
}

void FrmCalculadoraPremios::abrirPremiosJornada() {
    const QString ruta = servicios_.dialogos.DialogoAbrir(
        kFiltroPremios, QStringLiteral("Abrir Premios en formato XML"));
    // An empty path means the user cancelled.
    if (ruta.isEmpty()) return;
    aplicarCarga(AbrirPremiosJornada(ruta, campos()), true);
}

void FrmCalculadoraPremios::guardarPremiosJornada() {
    const QString ruta = servicios_.dialogos.DialogoGuardar(
        kFiltroPremios, QStringLiteral("Guardar Premios en formato XML"),
        NombrePremiosJornada(cboTemporada_->currentText(), cboNumeroJornada_->currentText()));
    if (ruta.isEmpty()) return;
    // The column saved is the shared combination's current one, which a successful load has just
    // replaced.
    const QString texto = ComponerPremiosJornada(
        servicios_.reloj.ahora(), QLocale(), cboNumeroJornada_->currentText(),
        cboTemporada_->currentText(), GanadoraDe(combinacion_), campos());
    const QString error = GuardarPremiosJornada(ruta, texto);
    // An empty result means the file was written.
    if (!error.isEmpty()) servicios_.mensajes.error(error);
}

void FrmCalculadoraPremios::verInformePremios() {
    // Brings the totals boxes up to date, since they are read back below.
    recalcularTotales();
    DatosInformePremios datos;
    datos.jornada = cboNumeroJornada_->currentText();
    datos.temporada = cboTemporada_->currentText();
    // The name shown depends on how the combination was built.
    datos.combinacion = QString::fromStdString(combinacion_.modo() == ModoBase::DesdeCero
                                                   ? combinacion_.ficheroBase
                                                   : combinacion_.ficheroAscii);
    datos.apuestas = apuestas_;
    datos.ganadora = GanadoraDe(combinacion_);
    datos.campos = campos();
    datos.totales = {txtPremiosTOTAL_->text(), txtPorcentajeTOTAL_->text(), false};
    MostrarInforme(servicios_.ajustes.carpetaInformes(), QStringLiteral("VELMORA_TEMP.txt"),
                   TextoInformePremios(datos).toUtf8(), servicios_.visor, servicios_.mensajes);
}

void FrmCalculadoraPremios::mostrarDescarga(bool visible) {
    picVentanaEspera_->setVisible(visible);
    // Hiding the panel also hides the waiting label; showing it leaves the label hidden until
    // Conectar.
    if (!visible) lblDescargando_->hide();
}

void MostrarCalculadoraPremios(Combinacion& combinacion, std::int32_t apuestasActuales,
                               const PremiosEscrutinio& premios, ServiciosEvaluacion& servicios,
                               std::function<void()> ganadoraCambiada, QWidget* padre) {
    FrmCalculadoraPremios dialogo(combinacion, apuestasActuales, premios, servicios,
                                  std::move(ganadoraCambiada), padre);
    // Modal: exec() returns when the dialog closes, and the stack dialog is then destroyed.
    dialogo.exec();
}

}  // namespace velmora
