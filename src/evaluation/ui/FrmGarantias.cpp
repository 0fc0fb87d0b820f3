/*
 * Runs the guarantees dialog. The user picks which set to compare with the reduced bets: the total
 * system, the imported bets or the conditioned ones. calcular passes that set to CalcularGarantias
 * and shows the returned table as cells, a summary and a chart of best hits. While it runs,
 * ProgresoFrmGarantias moves the bar, processes pending events at most every 15 ms and returns the
 * stop flag that detener sets. Choosing another option clears the results. tabla_ keeps the last
 * table for the report. An unreduced system built from scratch skips the count and gets a
 * closed-form summary.
 */
#include "evaluation/ui/FrmGarantias.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <new>

#include "engine/Expansion.h"
#include "engine/ui/Graficos.h"
#include "engine/ui/Iconos.h"
#include "engine/ui/NombreMatriz.h"
#include "evaluation/TextosGarantias.h"
#include "files/Informes.h"
#include "platform/Formato.h"
#include "platform/ui/QuitarCerrarMenuSistema.h"

namespace velmora {

namespace {

// The texts keep CR LF for files and the command line; the text box takes plain lines.
QString Lineas(const std::string& texto) {
    return QString::fromStdString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Indexed by option: 0 total, 1 imported, 2 conditioned, the same order comparadas switches on.
constexpr std::array<const char*, 3> kTitulos = {
    "Garantías sobre el SISTEMA TOTAL",
    "Garantías sobre el SISTEMA IMPORTADO",
    "Garantías sobre el SISTEMA CONDICIONADO",
};
constexpr const char* kCabeceraCeldas =
    "   de 6        de 5        de 4         de 3        de 2        de 1";
// A cell holds "min-max" of two counts of up to eight digits, and a blank between cells.
constexpr int kLetrasCelda = 18;

// The header over the cells. Its text is the table's own header, as a screen reader reads it;
// it draws each "de N" centred over its column, which the one line of text could only do for
// cells of a fixed narrower width.
class CabeceraCeldas final : public QLabel {
  public:
    // Reserves room for kPartidos cells of the given width.
    CabeceraCeldas(const QString& texto, int anchoCelda, QWidget* padre)
        : QLabel(texto, padre), anchoCelda_(anchoCelda) {
        setMinimumWidth(anchoCelda * kPartidos);
    }

  protected:
    // QLabel's own text drawing is replaced; the text stays for accessibility. Header column i
    // shows kPartidos - i, and the table puts the cells for h hits at column 2 + kPartidos - h. So
    // each "de N" stands over the cells for N hits. The pen follows the enabled state, so the
    // header greys out with the table.
    void paintEvent(QPaintEvent* /*evento*/) override {
        QPainter pintor(this);
        pintor.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                      QPalette::WindowText));
        for (int columna = 0; columna < kPartidos; ++columna) {
            pintor.drawText(QRect(columna * anchoCelda_, 0, anchoCelda_, height()), Qt::AlignCenter,
                            QStringLiteral("de %1").arg(kPartidos - columna));
        }
    }

  private:
    int anchoCelda_;
};

// The progress track is 4785 units of the old form wide; a pixel is 15 of them.
constexpr int kAnchoPista = 4785 / 15;
// The window repaints and reads the stop button at most this often: yields come far more often.
constexpr qint64 kMilisegundosEntreEventos = 15;

// Appends the count, formatted by Miles, in brackets after a title.
QString Tamano(std::uint64_t n) {
    return QStringLiteral(" (") + Miles(static_cast<qint64>(n)) + QStringLiteral(" Apu.)");
}

// Sets the text colour, not the background.
void Colorear(QLabel* etiqueta, const QColor& color) {
    QPalette paleta = etiqueta->palette();
    paleta.setColor(QPalette::WindowText, color);
    etiqueta->setPalette(paleta);
}

// Clicking a title chooses its option, as the old form's titles did.
class ClicEnTitulo final : public QObject {
  public:
    ClicEnTitulo(QRadioButton* opcion, QObject* padre) : QObject(padre), opcion_(opcion) {}
    // Returns false, so the label still handles the event. A disabled option is not clicked, so
    // titles of options the set-up does not offer do nothing. click() checks the option, and its
    // toggled connection calls elegir.
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::MouseButtonRelease && opcion_->isEnabled()) opcion_->click();
        return false;
    }

  private:
    QRadioButton* opcion_;
};

}  // namespace

// The dialog's side of a running calculation: the bar follows the work, and pending events —
// the stop button among them — are processed every 15 ms.
class ProgresoFrmGarantias final : public ProgresoGarantias {
  public:
    explicit ProgresoFrmGarantias(FrmGarantias& dialogo) : dialogo_(dialogo) {}
    // The first call always repaints, because the timer has not started yet; later calls repaint
    // only after 15 ms. processEvents is where a stop click reaches detener, so the returned flag
    // can turn true only across such a call.
    bool ceder(double avance) override {
        if (!reloj_.isValid() || reloj_.elapsed() >= kMilisegundosEntreEventos) {
            dialogo_.mostrarAvance(avance);
            QApplication::processEvents();
            reloj_.restart();
        }
        return dialogo_.detener_;
    }

  private:
    FrmGarantias& dialogo_;
    QElapsedTimer reloj_;
};

// Titles are loaded before an option is checked, because cargarTitulos sets tamanoTotal_ and
// decides which options are enabled. elegir(0) then colours the titles and clears the results. The
// table stays disabled until a calculation ends.
FrmGarantias::FrmGarantias(Combinacion& combinacion, std::int32_t apuestasActuales,
                           ServiciosEvaluacion& servicios, QWidget* padre)
    : QDialog(padre),
      combinacion_(combinacion),
      apuestasActuales_(apuestasActuales),
      servicios_(servicios) {
    setObjectName(QStringLiteral("frmGarantiasTOTAL"));
    setWindowTitle(QStringLiteral("Cálculo de Garantías y de Porcentajes"));
    setModal(true);
    crearControles();
    cargarTitulos();
    optTipoGarantias_[0]->setChecked(true);
    elegir(0);
    resultados_->setEnabled(false);
    QuitarCerrarMenuSistema(this, true);
}

void FrmGarantias::crearControles() {
    lblTituloApuestas_ = new QLabel(this);
    lblTituloApuestas_->setObjectName(QStringLiteral("lblTituloApuestas"));
    QFont negrita = lblTituloApuestas_->font();
    negrita.setBold(true);
    lblTituloApuestas_->setFont(negrita);

    auto* opciones = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        auto* opcion = new QRadioButton(this);
        opcion->setObjectName(NombreMatriz("optTipoGarantias", i));
        auto* titulo = new QLabel(QString::fromUtf8(kTitulos[i]), this);
        titulo->setObjectName(NombreMatriz("lbltitulo", i));
        titulo->setFont(negrita);
        // The filter's parent is the title, so it is deleted with it.
        titulo->installEventFilter(new ClicEnTitulo(opcion, titulo));
        titulo->setBuddy(opcion);
        // Only the option that becomes checked acts; the toggled(false) of the one it replaces is
        // ignored.
        connect(opcion, &QRadioButton::toggled, this, [this, i](bool marcada) {
            if (marcada) elegir(i);
        });
        optTipoGarantias_[i] = opcion;
        lbltitulo_[i] = titulo;
        opciones->addWidget(opcion, i, 0);
        opciones->addWidget(titulo, i, 1);
    }
    opciones->setColumnStretch(1, 1);

    cmdCalcular_ = new QPushButton(QStringLiteral("&Calcular"), this);
    cmdCalcular_->setObjectName(QStringLiteral("cmdCalcularGarantias"));
    // With autoDefault off, a focused button does not become the default, so Enter does not start
    // a calculation or close the dialog.
    cmdCalcular_->setAutoDefault(false);
    connect(cmdCalcular_, &QPushButton::clicked, this, &FrmGarantias::calcular);
    cmdVerInforme_ =
        CrearImagen(QStringLiteral("cmdVerInformeTabulado"), Icono::Resumen,
                    QStringLiteral("Ver informe de garantías en el Bloc de Notas"), this);
    connect(cmdVerInforme_, &QToolButton::clicked, this, &FrmGarantias::verInforme);
    cmdVolver_ = new QPushButton(QStringLiteral("&Volver"), this);
    cmdVolver_->setObjectName(QStringLiteral("cmdVolver"));
    cmdVolver_->setAutoDefault(false);
    connect(cmdVolver_, &QPushButton::clicked, this, &QDialog::accept);
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdCalcular_);
    botones->addWidget(cmdVerInforme_);
    botones->addStretch(1);
    botones->addWidget(cmdVolver_);

    // The table in a fixed-pitch font, each cell wide enough for the largest "min-max", with
    // its header's "de 6 … de 1" drawn over the columns.
    resultados_ = new QWidget(this);
    resultados_->setObjectName(QStringLiteral("picResultados"));
    const QFont fija = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Cell width is kLetrasCelda zeros in the fixed font.
    const int anchoCelda =
        QFontMetrics(fija).horizontalAdvance(QString(kLetrasCelda, QLatin1Char('0')));
    auto* tabla = new QGridLayout(resultados_);
    tabla->setHorizontalSpacing(0);
    tabla->setContentsMargins(0, 0, 0, 0);
    const auto etiqueta = [&](const QString& nombre, const QString& texto = {}) {
        auto* l = new QLabel(texto, resultados_);
        l->setObjectName(nombre);
        l->setFont(fija);
        return l;
    };
    tabla->addWidget(etiqueta(QStringLiteral("lblCabeceraApuestas"), QStringLiteral("Apuestas")), 0,
                     0);
    tabla->addWidget(
        etiqueta(QStringLiteral("lblCabeceraPorcentajes"), QStringLiteral("Porcentajes")), 0, 1);
    auto* cabecera =
        new CabeceraCeldas(QString::fromLatin1(kCabeceraCeldas), anchoCelda, resultados_);
    cabecera->setObjectName(QStringLiteral("lblCabeceraCeldas"));
    cabecera->setFont(fija);
    tabla->addWidget(cabecera, 0, 2, 1, kPartidos);
    // The cells keep their width whatever the window's: an empty last column takes the rest.
    tabla->setColumnStretch(2 + kPartidos, 1);
    // Row b, for b from kPartidos down to 0, sits in table row 1 + kPartidos - b and has b cells,
    // one per hit count from b down to 1. With six matches, as the header text has, b = 3 is row 4
    // and fills the columns under de 3, de 2 and de 1; b = 0 has no cells.
    for (int b = kPartidos; b >= 0; --b) {
        const int fila = 1 + kPartidos - b;
        lblApu_[b] = etiqueta(QStringLiteral("lblApu%1").arg(b));
        lblApu_[b]->setMinimumWidth(
            QFontMetrics(fija).horizontalAdvance(QStringLiteral("16777216 ")));
        lblPor_[b] = etiqueta(QStringLiteral("lblPor%1").arg(b));
        lblPor_[b]->setMinimumWidth(
            QFontMetrics(fija).horizontalAdvance(QStringLiteral("100,000% al 6  ")));
        tabla->addWidget(lblApu_[b], fila, 0);
        tabla->addWidget(lblPor_[b], fila, 1);
        for (int h = b; h >= 1; --h) {
            QLabel* celda = etiqueta(QStringLiteral("lblde%1_%2").arg(b).arg(h));
            celda->setMinimumWidth(anchoCelda);
            celda->setAlignment(Qt::AlignCenter);
            lblde_[b][h] = celda;
            tabla->addWidget(celda, fila, 2 + kPartidos - h);
        }
    }

    txtResumen_ = new QPlainTextEdit(this);
    txtResumen_->setObjectName(QStringLiteral("txtResumen"));
    txtResumen_->setReadOnly(true);
    txtResumen_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtResumen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtResumen_->setToolTip(QStringLiteral("Información para copiar y pegar en otro lugar"));
    txtResumen_->setFont(fija);
    txtResumen_->setMinimumHeight(QFontMetrics(fija).lineSpacing() * 9);

    picVentanaGarantias_ = new QWidget(this);
    picVentanaGarantias_->setObjectName(QStringLiteral("picVentanaGarantias"));
    auto* lbltituloProgress =
        new QLabel(QStringLiteral("Calculando garantías y porcentajes ..."), picVentanaGarantias_);
    lbltituloProgress->setObjectName(QStringLiteral("lbltituloProgress"));
    pista_ = new QWidget(picVentanaGarantias_);
    pista_->setObjectName(QStringLiteral("picPistaProgreso"));
    // The track has a fixed width; the bar inside it grows through mostrarAvance.
    pista_->setFixedSize(kAnchoPista, 14);
    pista_->setAutoFillBackground(true);
    QPalette fondo = pista_->palette();
    fondo.setColor(QPalette::Window, fondo.color(QPalette::Base));
    pista_->setPalette(fondo);
    lblProgressBar_ = new QLabel(pista_);
    lblProgressBar_->setObjectName(QStringLiteral("lblProgressBar"));
    lblProgressBar_->setAutoFillBackground(true);
    QPalette relleno = lblProgressBar_->palette();
    relleno.setColor(QPalette::Window, relleno.color(QPalette::Highlight));
    lblProgressBar_->setPalette(relleno);
    // The bar starts empty; calculando(true) empties it again before each run.
    lblProgressBar_->setGeometry(0, 0, 0, 14);
    cmdStop_ = CrearImagen(QStringLiteral("cmdStop"), Icono::Detener,
                           QStringLiteral("Detener el proceso"), picVentanaGarantias_);
    connect(cmdStop_, &QToolButton::clicked, this, &FrmGarantias::detener);
    auto* barra = new QHBoxLayout;
    barra->addWidget(pista_);
    barra->addWidget(cmdStop_);
    barra->addStretch(1);
    auto* progreso = new QVBoxLayout(picVentanaGarantias_);
    progreso->addWidget(lbltituloProgress);
    progreso->addLayout(barra);
    // Hidden until calculando(true) shows it.
    picVentanaGarantias_->hide();

    auto* columna = new QVBoxLayout(this);
    columna->addWidget(lblTituloApuestas_);
    columna->addLayout(opciones);
    columna->addLayout(botones);
    columna->addWidget(picVentanaGarantias_);
    columna->addWidget(resultados_);
    // The share of the compared columns in each best-hit category, beside the summary.
    grfGarantias_ = Grafico::Crear(QStringLiteral("grfGarantias"),
                                   QStringLiteral("Columnas según su mejor acierto"), this);
    grfGarantias_->setMinimumSize(330, 200);
    // Hidden until there is a table to draw, but its room is kept: the dialog is laid out once,
    // and a chart appearing later must not push the summary out of it.
    QSizePolicy politica = grfGarantias_->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    grfGarantias_->setSizePolicy(politica);
    grfGarantias_->hide();
    auto* inferior = new QHBoxLayout;
    inferior->addWidget(txtResumen_, 1);
    inferior->addWidget(grfGarantias_);
    columna->addLayout(inferior);
}

// The sizes the titles show. With a Base from file the total is the expansion of the Base grid;
// from scratch it is T, which a Base edited since the last calculation has already changed.
void FrmGarantias::cargarTitulos() {
    lblTituloApuestas_->setText(QStringLiteral("Apuestas actuales : ") + Miles(apuestasActuales_));
    const Combinacion& c = combinacion_;
    for (int i = 0; i < 3; ++i) lbltitulo_[i]->setText(QString::fromUtf8(kTitulos[i]));
    // In file mode, the conditioned option is offered only with at least one conditioned bet.
    const auto condicionadas = static_cast<std::uint64_t>(c.contadores.condicionadas);
    if (c.modo() == ModoBase::DesdeFichero) {
        // tamanoTotal_ drives both comparadas' decision to re-expand the Base and calcular's test
        // for an unreduced system.
        tamanoTotal_ = ResultadosUsados::DesdeMascara(c.mascara()).total();
        lbltitulo_[0]->setText(lbltitulo_[0]->text() + Tamano(tamanoTotal_));
        lbltitulo_[1]->setText(lbltitulo_[1]->text() + Tamano(c.importadas));
        optTipoGarantias_[1]->setEnabled(true);
        optTipoGarantias_[2]->setEnabled(condicionadas >= 1);
        if (condicionadas >= 1)
            lbltitulo_[2]->setText(lbltitulo_[2]->text() + Tamano(condicionadas));
    } else {
        tamanoTotal_ = c.tamanoSistema;
        QString titulo = lbltitulo_[0]->text() + Tamano(tamanoTotal_);
        // The stored system is what can be compared; the user is told when it is not the
        // Base's.
        if (c.sistemaTotal.filas() != tamanoTotal_) {
            titulo += QStringLiteral(" - se compara el último calculado") +
                      Tamano(c.sistemaTotal.filas());
        }
        lbltitulo_[0]->setText(titulo);
        optTipoGarantias_[1]->setEnabled(false);
        optTipoGarantias_[2]->setEnabled(true);
        lbltitulo_[2]->setText(lbltitulo_[2]->text() + Tamano(condicionadas));
    }
    // Each option's accessible name gets the full title with its size. The title's enabled state
    // mirrors the option, and calculando later reads it as "offered".
    for (int i = 0; i < 3; ++i) {
        optTipoGarantias_[i]->setAccessibleName(lbltitulo_[i]->text());
        lbltitulo_[i]->setEnabled(optTipoGarantias_[i]->isEnabled());
    }
}

// Green marks the chosen title and grey the others. A results table never outlives the option it
// was made for.
void FrmGarantias::elegir(int opcion) {
    opcion_ = opcion;
    for (int i = 0; i < 3; ++i) {
        Colorear(lbltitulo_[i], i == opcion ? QColor(0, 128, 0) : QColor(192, 192, 192));
    }
    limpiarResultados();
}

// Resetting tabla_ makes verInforme refuse a report until a new table is shown.
void FrmGarantias::limpiarResultados() {
    tabla_.reset();
    for (int b = 0; b <= kPartidos; ++b) {
        lblApu_[b]->clear();
        lblPor_[b]->clear();
        for (int h = 1; h <= b; ++h) {
            lblde_[b][h]->clear();
            lblde_[b][h]->setToolTip({});
        }
    }
    txtResumen_->clear();
    Grafico::Vaciar(grfGarantias_);
    grfGarantias_->hide();
}

// Returns the set to compare and writes its row count to n. For the total system in file mode, the
// Base is expanded into sistemaDeFichero_ only when its size differs from tamanoTotal_, so
// repeated calculations reuse it. A negative conditioned counter becomes 0, which calcular reports
// as an empty set.
const AlmacenApuestas* FrmGarantias::comparadas(std::size_t& n) {
    Combinacion& c = combinacion_;
    switch (opcion_) {
        case 0:
            if (c.modo() == ModoBase::DesdeCero) {
                n = c.sistemaTotal.filas();
                return &c.sistemaTotal;
            }
            if (sistemaDeFichero_.filas() != tamanoTotal_) {
                const ResultadosUsados usados = ResultadosUsados::DesdeMascara(c.mascara());
                sistemaDeFichero_ = AlmacenApuestas(usados.total());
                Expandir(usados, sistemaDeFichero_);
            }
            n = sistemaDeFichero_.filas();
            return &sistemaDeFichero_;
        case 1:
            n = static_cast<std::size_t>(c.importadas);
            return &c.apuestasImportadas;
        default:
            n = static_cast<std::size_t>(std::max<std::int64_t>(c.contadores.condicionadas, 0));
            return &c.apuestasCondicionadas;
    }
}

void FrmGarantias::calcular() {
    limpiarResultados();
    const Combinacion& c = combinacion_;
    // A negative bet count is clamped to 0 before the unsigned conversion.
    const auto r = static_cast<std::size_t>(std::max(apuestasActuales_, 0));

    // An unreduced system: its guarantees are known without counting, whatever the option.
    if (c.modo() == ModoBase::DesdeCero && tamanoTotal_ == r) {
        std::array<int, kPartidos> opciones{};
        int suma = 0;
        // Sums each match's options; with a sum of 0 no summary is written.
        for (int m = 0; m < kPartidos; ++m) suma += opciones[m] = c.opciones(m);
        if (suma > 0) {
            txtResumen_->setPlainText(Lineas(ResumenFormaCerrada(CalcularFormaCerrada(opciones))));
        }
        resultados_->setEnabled(true);
        return;
    }

    // Controls are locked before comparadas, because expanding the Base can itself take long or
    // throw.
    calculando(true);
    std::optional<TablaGarantias> tabla;
    try {
        std::size_t n = 0;
        const AlmacenApuestas* conjunto = comparadas(n);
        // n is capped by the rows actually stored. For example, 500 counted but 400 stored gives
        // 400.
        n = std::min(n, conjunto->filas());
        if (n == 0) {
            calculando(false);
            servicios_.mensajes.error(QString::fromUtf8(textos::kErrorConjuntoVacio));
            return;
        }
        ProgresoFrmGarantias progreso(*this);
        tabla = CalcularGarantias(*conjunto, n, c.apuestasReducidas, r, progreso);
    } catch (const std::bad_alloc&) {
        calculando(false);
        servicios_.mensajes.error(QString::fromUtf8(textos::kErrorMemoriaGarantias));
        return;
    }
    // When no table comes back the results stay cleared.
    if (tabla) mostrar(*tabla);
    calculando(false);
}

void FrmGarantias::mostrar(const TablaGarantias& tabla) {
    // The table is kept for verInforme; the decimal separator follows the current locale.
    tabla_ = tabla;
    const std::string decimal = QLocale().decimalPoint().toStdString();
    for (int b = 0; b <= kPartidos; ++b) {
        lblApu_[b]->setText(QString::fromStdString(TextoApuestas(tabla, b)));
        lblPor_[b]->setText(QString::fromStdString(TextoPorcentajeFila(tabla, b, decimal)));
        for (int h = 1; h <= b; ++h) {
            const QString celda = QString::fromStdString(TextoCelda(tabla, b, h));
            lblde_[b][h]->setText(celda);
            lblde_[b][h]->setToolTip(celda);
        }
    }
    txtResumen_->setPlainText(Lineas(ResumenGarantias(tabla, decimal)));

    QStringList categorias;
    QList<double> porcentajes;
    // Categories run from kPartidos hits down to 0, each as a percent of n. For example, cuenta[b]
    // = 25 of n = 200 gives 12.5; n = 0 gives 0 rather than a division.
    for (int b = kPartidos; b >= 0; --b) {
        categorias << QString::number(b);
        porcentajes << (tabla.n > 0 ? 100.0 * double(tabla.cuenta[b]) / double(tabla.n) : 0.0);
    }
    Grafico::Barras(grfGarantias_, categorias, porcentajes, QStringLiteral("Mejor acierto"),
                    QStringLiteral("% de columnas"));
    grfGarantias_->show();
}

// While it runs only the stop button works; the dialog's close box never does.
void FrmGarantias::calculando(bool si) {
    if (si) {
        detener_ = false;
        // A new run resets the stop flag and empties the bar before the panel shows.
        lblProgressBar_->resize(0, lblProgressBar_->height());
    }
    picVentanaGarantias_->setVisible(si);
    resultados_->setEnabled(!si);
    cmdVolver_->setEnabled(!si);
    cmdCalcular_->setEnabled(!si);
    cmdVerInforme_->setEnabled(!si);
    for (int i = 0; i < 3; ++i) {
        // Options the set-up does not offer stay off.
        const bool ofrecida = lbltitulo_[i]->isEnabled();
        optTipoGarantias_[i]->setEnabled(!si && ofrecida);
    }
}

// avance is scaled to the track width: 0.5 gives a bar half of kAnchoPista wide.
void FrmGarantias::mostrarAvance(double avance) {
    lblProgressBar_->resize(static_cast<int>(avance * kAnchoPista), lblProgressBar_->height());
}

// The flag is read at the calculation's next yield. The stop note is written only if the summary
// is still empty.
void FrmGarantias::detener() {
    detener_ = true;
    if (txtResumen_->toPlainText().isEmpty()) {
        txtResumen_->setPlainText(QString::fromUtf8(textos::kGarantiasDetenidas));
    }
}

// Needs a shown table; tabla_ is cleared whenever the results are.
void FrmGarantias::verInforme() {
    if (!tabla_) {
        servicios_.mensajes.error(QString::fromUtf8(textos::kErrorSinGarantias));
        return;
    }
    const std::string decimal = QLocale().decimalPoint().toStdString();
    MostrarInforme(servicios_.ajustes.carpetaInformes(), QStringLiteral("VELMORA_GARANTIAS.txt"),
                   QByteArray::fromStdString(InformeGarantias(*tabla_, decimal)), servicios_.visor,
                   servicios_.mensajes);
}

// Runs the dialog modally on the stack; it returns once the dialog is closed with "&Volver".
void MostrarGarantias(Combinacion& combinacion, std::int32_t apuestasActuales,
                      ServiciosEvaluacion& servicios, QWidget* padre) {
    FrmGarantias dialogo(combinacion, apuestasActuales, servicios, padre);
    dialogo.exec();
}

}  // namespace velmora
