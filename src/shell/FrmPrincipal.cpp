#include "shell/FrmPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSessionManager>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "engine/Calcular.h"
#include "engine/Textos.h"
#include "engine/ui/CajaEquipo.h"
#include "engine/ui/CajaNumerica.h"
#include "engine/ui/Celda.h"
#include "engine/ui/Graficos.h"
#include "evaluation/ui/DialogosEvaluacion.h"
#include "files/AbrirGuardarBase.h"
#include "files/FicheroARN.h"
#include "files/ImportarApuestas.h"
#include "files/Informes.h"
#include "files/NombreSinCarpeta.h"
#include "files/Resumen.h"
#include "files/ui/ElegirFicheroApuestas.h"
#include "files/ui/FrmCargarJornada.h"
#include "files/ui/FrmTrasponerFicheros.h"
#include "filters/InformeEliminadas.h"
#include "filters/ui/EditoresFiltro.h"
#include "platform/Formato.h"
#include "platform/ui/FrmConfiguracion.h"
#include "shell/AplicacionVelmora.h"
#include "shell/ProgresoVentana.h"

namespace velmora {

namespace {

// The engine's messages as the window's message boxes. The window is refreshed first: a box is
// modal, and the numbers behind it must be the ones it speaks of, not those of the last repaint.
class NotificadorVentana final : public Notificador {
  public:
    NotificadorVentana(Mensajes& mensajes, std::function<void()> refrescar)
        : mensajes_(mensajes), refrescar_(std::move(refrescar)) {}
    void error(const std::string& texto) override {
        refrescar_();
        mensajes_.error(QString::fromStdString(texto));
    }
    void aviso(const std::string& texto) override {
        refrescar_();
        mensajes_.aviso(QString::fromStdString(texto));
    }

  private:
    Mensajes& mensajes_;
    std::function<void()> refrescar_;
};

}  // namespace

FrmPrincipal::FrmPrincipal(Servicios servicios, QWidget* padre)
    : QMainWindow(padre), servicios_(std::move(servicios)) {
    setObjectName(QStringLiteral("frmPrincipal"));
    setWindowTitle(QString::fromUtf8(textos::kTituloVentana));

    crearMenus();
    // The form keeps its natural size and a larger window centres it: stretching it would only
    // open gaps between controls that belong together.
    auto* formulario = new QWidget;
    formulario->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    auto* columna = new QVBoxLayout(formulario);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(8);
    columna->addWidget(crearCalcular());
    columna->addWidget(crearBase());
    auto* inferior = new QHBoxLayout;
    inferior->setSpacing(8);
    inferior->addWidget(crearSeleccionBase(), 1);
    inferior->addWidget(crearOpcionesReduccion());
    inferior->addWidget(crearFiltros(), 1);
    inferior->addWidget(crearContadores());
    columna->addLayout(inferior);
    columna->addWidget(crearOpcionesAvanzadas());
    // The best size after each cycle of a reduction, shown once a run has cycles to show.
    grfReduccion_ =
        Grafico::Crear(QStringLiteral("grfReduccion"), QStringLiteral("Mejor reducción por ciclo"));
    grfReduccion_->setFixedHeight(180);
    grfReduccion_->hide();
    columna->addWidget(grfReduccion_);
    auto* central = new QWidget(this);
    auto* centro = new QHBoxLayout(central);
    centro->setContentsMargins(6, 6, 6, 6);
    centro->addStretch(1);
    centro->addWidget(formulario, 0, Qt::AlignTop);
    centro->addStretch(1);
    setCentralWidget(central);
    ordenarTabulacion();
    ponerMarcos();
    ponerAtajoAutor();

    InicializarFiltros(combinacion_.filtros);
    refrescar();
    // Switching the view or the Base source changes what the form holds, not where it stands:
    // its width is fixed to what the widest of them needs, the Resultados view of a Base from
    // zero, which the window starts with.
    formulario->setFixedWidth(formulario->minimumSizeHint().width());
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { salidaConfirmada_ = true; });
    // A command given up for want of memory leaves the window as far as it got; say so and
    // show that state.
    if (AplicacionVelmora* app = AplicacionVelmora::actual()) {
        app->alFaltarMemoria([this](bool nadaEnCurso) {
            // A command that marked the window busy (an .ARN save, an import) and was given
            // up leaves no one to end that state: the window would stay disabled for good.
            if (nadaEnCurso) {
                combinacion_.indicadores.ocupado = false;
                combinacion_.indicadores.barra = 0;
                combinacion_.peticionDetener = true;
            }
            servicios_.mensajes.error(QString::fromUtf8(textos::kErrorMemoriaOrden));
            refrescar();
        });
    }
}

FrmPrincipal::~FrmPrincipal() {
    if (AplicacionVelmora* app = AplicacionVelmora::actual()) app->alFaltarMemoria({});
}

void FrmPrincipal::crearMenus() {
    QMenu* archivo = menuBar()->addMenu(QStringLiteral("&Archivo"));
    archivo->setObjectName(QStringLiteral("menuArchivo"));
    QAction* nueva = archivo->addAction(QStringLiteral("Nueva Base en XML"));
    nueva->setObjectName(QStringLiteral("menuNuevaBaseXML"));
    connect(nueva, &QAction::triggered, this, &FrmPrincipal::inicializarCombinacion);
    QAction* abrir = archivo->addAction(QStringLiteral("Abrir Base en XML"));
    abrir->setObjectName(QStringLiteral("menuAbrirBaseXML"));
    connect(abrir, &QAction::triggered, this, &FrmPrincipal::abrirBase);
    QAction* guardar = archivo->addAction(QStringLiteral("Guardar Base en XML"));
    guardar->setObjectName(QStringLiteral("menuGuardarBaseXML"));
    connect(guardar, &QAction::triggered, this, &FrmPrincipal::guardarBase);
    archivo->addSeparator();
    QAction* salir = archivo->addAction(QStringLiteral("Salir"));
    salir->setObjectName(QStringLiteral("menuSalir"));
    connect(salir, &QAction::triggered, this, &FrmPrincipal::salir);

    QMenu* desarrollos = menuBar()->addMenu(QStringLiteral("&Desarrollos"));
    desarrollos->setObjectName(QStringLiteral("menuDesarrollos"));
    QAction* calcular = desarrollos->addAction(QStringLiteral("Calcular Combinación"));
    calcular->setObjectName(QStringLiteral("menuCalcularCombinacion"));
    connect(calcular, &QAction::triggered, this, &FrmPrincipal::calcular);
    menuMejorar_ = desarrollos->addAction(QStringLiteral("Mejorar reducción ..."));
    menuMejorar_->setObjectName(QStringLiteral("menuMejorarReduccion"));
    connect(menuMejorar_, &QAction::triggered, this, &FrmPrincipal::mejorar);
    desarrollos->addSeparator();
    QAction* analisis = desarrollos->addAction(QStringLiteral("Análisis"));
    analisis->setObjectName(QStringLiteral("menuAnalisis"));
    connect(analisis, &QAction::triggered, this, [this] { evaluar(Evaluacion::Analisis); });
    QAction* garantias = desarrollos->addAction(QStringLiteral("Garantías y Premios"));
    garantias->setObjectName(QStringLiteral("menuGarantiasYPremios"));
    connect(garantias, &QAction::triggered, this, [this] { evaluar(Evaluacion::Garantias); });

    QMenu* utilidades = menuBar()->addMenu(QStringLiteral("&Utilidades"));
    utilidades->setObjectName(QStringLiteral("menuUtilidades"));
    QAction* escrutador = utilidades->addAction(QStringLiteral("Escrutador"));
    escrutador->setObjectName(QStringLiteral("menuEscrutador"));
    connect(escrutador, &QAction::triggered, this, [this] { evaluar(Evaluacion::Escrutinio); });
    QAction* trasponer = utilidades->addAction(QStringLiteral("Trasponer Ficheros"));
    trasponer->setObjectName(QStringLiteral("menuTrasponerFicheros"));
    connect(trasponer, &QAction::triggered, this, &FrmPrincipal::trasponerFicheros);
    utilidades->addSeparator();
    QAction* configuracion = utilidades->addAction(QStringLiteral("Configuración ..."));
    configuracion->setObjectName(QStringLiteral("menuConfiguracion"));
    connect(configuracion, &QAction::triggered, this,
            [this] { MostrarConfiguracion(servicios_.ajustes, servicios_.mensajes, this); });

    menusOcupables_ = {archivo->menuAction(), desarrollos->menuAction(), utilidades->menuAction(),
                       crearMenuAyuda()};
}

QToolButton* FrmPrincipal::crearImagen(const QString& nombre, Icono icono, const QString& tooltip) {
    return CrearImagen(nombre, icono, tooltip);
}

void FrmPrincipal::calcular() {
    if (combinacion_.indicadores.ocupado) return;
    evolucion_.clear();
    ejeEvolucion_ = QStringLiteral("Ciclo");
    mostrarEvolucion();
    ProgresoVentana progreso(
        combinacion_,
        [this] {
            refrescarIndicadores();
            refrescarContadores();
        },
        [this] { anotarCiclo(); });
    NotificadorVentana notificador(servicios_.mensajes, [this] { refrescar(); });
    Calcular(combinacion_, servicios_.reductores, progreso, notificador);
    mostrarEvolucion();
    refrescar();
}

void FrmPrincipal::cambiarVista() {
    if (combinacion_.cambioVistaPidePregunta() &&
        !servicios_.mensajes.pregunta(QString::fromUtf8(textos::kPreguntaCambioVista))) {
        return;
    }
    combinacion_.cambiarVista();
    refrescar();
}

void FrmPrincipal::elegirModo(int indice) {
    if (refrescando_ || static_cast<int>(combinacion_.modo()) == indice) return;
    if (combinacion_.cambioModoPidePregunta() &&
        !servicios_.mensajes.pregunta(QString::fromUtf8(textos::kPreguntaCambioModo))) {
        refrescar();
        return;
    }
    combinacion_.cambiarModo(static_cast<ModoBase>(indice));
    refrescar();
}

void FrmPrincipal::inicializarCombinacion() {
    if (combinacion_.inicializarPidePregunta() &&
        !servicios_.mensajes.pregunta(QString::fromUtf8(textos::kPreguntaInicializar))) {
        return;
    }
    combinacion_.inicializarCombinacion();
    refrescar();
}

void FrmPrincipal::abrirBase() {
    AbrirBaseXML(combinacion_, servicios_.mensajes, servicios_.dialogos);
    refrescar();
}

// "Ascii": the bets of a file become the imported bets and the current reduction. The window is
// busy meanwhile and shows the count every 5,000 bets.
void FrmPrincipal::importarApuestas() {
    Combinacion& c = combinacion_;
    if (c.indicadores.ocupado || c.modo() != ModoBase::DesdeFichero) return;
    const QString ruta =
        ElegirFicheroApuestas(servicios_.dialogos, servicios_.ajustes, servicios_.mensajes, this);
    if (ruta.isEmpty()) return;
    // Busy like a calculation, so the close box waits for the import as it waits for a run.
    c.indicadores.ocupado = true;
    c.peticionDetener = false;
    c.ficheroAscii = NombreSinCarpeta(ruta).toStdString();
    c.tooltipFicheroAscii = ruta.toStdString();
    c.limpiarContadores();
    refrescar();
    const QByteArray clave = ClaveBaseARN(servicios_.ajustes);
    Importacion importacion = ImportarFicheroApuestas(ruta, clave, [this](std::uint64_t leidas) {
        combinacion_.contadores.importadas = static_cast<std::int64_t>(leidas);
        refrescarContadores();
        QCoreApplication::processEvents();
    });
    NotificadorVentana notificador(servicios_.mensajes, [this] { refrescar(); });
    AplicarImportacion(c, std::move(importacion), ruta, notificador);
    c.indicadores.ocupado = false;
    c.peticionDetener = true;
    refrescar();
}

void FrmPrincipal::guardarBase() {
    GuardarBaseXML(combinacion_, servicios_.mensajes, servicios_.dialogos, servicios_.reloj);
    refrescar();
}

// The reduced bets as an encrypted file, under the receptor code of the settings.
void FrmPrincipal::guardarARN() {
    Combinacion& c = combinacion_;
    if (c.indicadores.ocupado) return;
    if (c.tamanoSistema == 0 && c.importadas == 0) {
        servicios_.mensajes.error(QStringLiteral("ERROR: Apuestas del sistema TOTAL igual a 0."));
        return;
    }
    // Before any calculation or import there is nothing to save, and an empty file would only
    // look like a saved reduction.
    if (c.apuestasReducidas.vacio()) {
        servicios_.mensajes.error(QStringLiteral("ERROR: No hay apuestas generadas."));
        return;
    }
    const QString elegida = ElegirDestinoARN(
        servicios_.dialogos, servicios_.ajustes, servicios_.mensajes, this,
        // A set-up not saved yet proposes the name its own save proposes, not a bare ".ARN".
        NombrePropuestoARN(QString::fromUtf8(c.ficheroBase.empty() ? textos::kSinGuardar
                                                                   : c.ficheroBase.c_str())));
    if (elegida.isEmpty()) return;

    c.indicadores.ocupado = true;
    c.indicadores.barra = 0;
    refrescar();
    ProgresoVentana progreso(c, [this] { refrescarIndicadores(); });
    const QString error = GuardarApuestasARN(
        ClaveBaseARN(servicios_.ajustes), RutaGuardarARN(elegida), c.apuestasReducidas,
        NuevoNumeroARN(), [&](std::size_t hechas, std::size_t total) {
            c.indicadores.barra = static_cast<int>(hechas * 100 / total);
            progreso.ceder(PuntoCesion::FicheroARN);
        });
    c.indicadores.barra = 0;
    c.indicadores.ocupado = false;
    refrescar();
    if (!error.isEmpty()) {
        servicios_.mensajes.error(QStringLiteral("ERROR AL GUARDAR EL FICHERO (") + error +
                                  QStringLiteral(")"));
    }
}

// The dialog works on a bet list of its own; only the team names it hands back change here.
void FrmPrincipal::trasponerFicheros() {
    if (combinacion_.indicadores.ocupado) return;
    ServiciosTrasponer servicios{servicios_.mensajes, servicios_.dialogos, servicios_.ajustes,
                                 servicios_.http, servicios_.reloj};
    FrmTrasponerFicheros dialogo(combinacion_.equipos, servicios, this);
    dialogo.exec();
    refrescar();
}

// The names come back as the user left them in the loader, as if typed into the boxes: a name
// is no part of the Base, so no flag changes.
void FrmPrincipal::cargarJornada() {
    if (combinacion_.indicadores.ocupado) return;
    NombresJornada nombres;
    for (int t = 0; t < kEquipos; ++t) nombres[t] = QString::fromStdString(combinacion_.equipos[t]);
    ServiciosJornada servicios{servicios_.mensajes, servicios_.dialogos, servicios_.http,
                               servicios_.ajustes, servicios_.reloj};
    MostrarCargarJornada(nombres, servicios, this);
    for (int t = 0; t < kEquipos; ++t) combinacion_.equipos[t] = nombres[t].toStdString();
    refrescar();
}

void FrmPrincipal::verResumen() {
    if (combinacion_.cambiosDesdeGeneracion &&
        !servicios_.mensajes.pregunta(
            QStringLiteral("Ha habido cambios desde la última generación,\r\n¿ DESEA VER EL "
                           "INFORME DE TODAS FORMAS ?"))) {
        return;
    }
    MostrarInforme(servicios_.ajustes.carpetaInformes(), QStringLiteral("VELMORA_RESUMEN.txt"),
                   TextoResumen(combinacion_, servicios_.ajustes.webProducto()).toUtf8(),
                   servicios_.visor, servicios_.mensajes);
}

void FrmPrincipal::verInformeEliminadas() {
    const std::string texto = TextoInformeEliminadas(
        combinacion_.filtros, [](long long n) { return Miles(n).toStdString(); });
    MostrarInforme(servicios_.ajustes.carpetaInformes(), QStringLiteral("VELMORA_RESUMEN.txt"),
                   QByteArray::fromStdString(texto), servicios_.visor, servicios_.mensajes);
}

// The entry check, then the evaluation dialog over the window's combination.
void FrmPrincipal::evaluar(Evaluacion evaluacion) {
    if (combinacion_.indicadores.ocupado) return;
    ServiciosEvaluacion servicios{servicios_.mensajes, servicios_.visor, servicios_.ajustes,
                                  servicios_.dialogos, servicios_.http,  servicios_.reloj};
    AbrirEvaluacion(combinacion_, servicios_.mensajes, evaluacion, apuestasActuales_, [&] {
        switch (evaluacion) {
            case Evaluacion::Garantias:
                MostrarGarantias(combinacion_, apuestasActuales_, servicios, this);
                break;
            case Evaluacion::Escrutinio:
                MostrarEscrutinio(combinacion_, apuestasActuales_, servicios, this);
                break;
            case Evaluacion::Analisis:
                MostrarAnalisis(combinacion_, apuestasActuales_, servicios, this);
                break;
        }
    });
    refrescar();
}

// A filter editor always opens on its first page; what it edits is in the filter store when it
// returns, its switch included.
void FrmPrincipal::editarFiltro(int tipo) {
    Filtros& filtros = combinacion_.filtros;
    if (tipo < static_cast<int>(filtros.bloqueActual.size())) filtros.bloqueActual[tipo] = 1;
    EditarFiltro(static_cast<TipoFiltro>(tipo), filtros, combinacion_.equipos, servicios_.mensajes,
                 this);
    refrescar();
}

void FrmPrincipal::salir() {
    if (!combinacion_.baseGuardada &&
        !servicios_.mensajes.pregunta(QString::fromUtf8(textos::kPreguntaSalir))) {
        return;
    }
    salidaConfirmada_ = true;
    close();
}

// The user's close box is refused while a calculation runs and asks when there are unsaved
// changes; a close the program itself confirmed ("Salir") or the end of the user's session is
// never questioned.
void FrmPrincipal::closeEvent(QCloseEvent* evento) {
    if (salidaConfirmada_) {
        evento->accept();
        return;
    }
    if (!combinacion_.peticionDetener) {
        evento->ignore();
        return;
    }
    if (!combinacion_.baseGuardada &&
        !servicios_.mensajes.pregunta(QString::fromUtf8(textos::kPreguntaSalir))) {
        evento->ignore();
        return;
    }
    evento->accept();
}

void FrmPrincipal::refrescar() {
    refrescando_ = true;
    for (int t = 0; t < kEquipos; ++t) {
        const QString nombre = QString::fromStdString(combinacion_.equipos[t]);
        if (txtPartido_[t]->text() != nombre) txtPartido_[t]->setText(nombre);
    }
    refrescarBase();
    refrescarModo();
    refrescarOpciones();
    for (int k = 0; k < kTiposFiltro; ++k)
        chkFiltros_[k]->setChecked(combinacion_.filtros.activado[k]);
    refrescarContadores();
    refrescarIndicadores();
    aplicarOcupado(combinacion_.indicadores.ocupado);
    refrescando_ = false;
}

void FrmPrincipal::refrescarContadores() {
    const Contadores& c = combinacion_.contadores;
    const auto mostrar = [](const FilaContador& fila, std::int64_t valor) {
        const QString texto = Miles(valor);
        fila.cuenta->setText(texto);
        fila.euros->setText(texto);
    };
    mostrar(iniciales_, c.iniciales);
    mostrar(importadas_, c.importadas);
    mostrar(condicionadas_, c.condicionadas);
    mostrar(reducidas_, c.reducidas);
    reducidas_.cuenta->setToolTip(QString::fromStdString(c.tooltipReducidas));
}

void FrmPrincipal::refrescarIndicadores() {
    const Indicadores& i = combinacion_.indicadores;
    lblCiclos_->setText(QString::fromStdString(i.ciclos));
    const int ancho = picFondoProgressBar_->width() * std::clamp(i.barra, 0, 100) / 100;
    lblProgressBar_->setFixedWidth(ancho);
    lblProgressBar_->setVisible(ancho > 0);
    cmdDetener_->setVisible(i.detenerVisible);
    if (i.ocupado != ocupadoMostrado_) aplicarOcupado(i.ocupado);
}

// Busy() disables every command but the stop image; Idle() enables them again, except that a
// Base from file cannot be edited.
void FrmPrincipal::aplicarOcupado(bool ocupado) {
    ocupadoMostrado_ = ocupado;
    for (QWidget* w : ocupables_) w->setEnabled(!ocupado);
    for (QAction* a : menusOcupables_) a->setEnabled(!ocupado);
    refrescarMejorar();
    const bool editable = !ocupado && combinacion_.modo() == ModoBase::DesdeCero;
    cmdSWITCH_->setEnabled(editable);
    picBASEporRESULTADOS_->setEnabled(editable);
    picBASEporPRONOSTICO_->setEnabled(!ocupado);
}

}  // namespace velmora
