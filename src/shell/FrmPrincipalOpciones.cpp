// The lower half of the main window: the Base source, the reduction settings, the counters and
// the "Calcular" bar with its progress and stop image. A control that a mode hides gives its room
// back, so no panel shows a hole, and nothing that stays visible moves when another one hides.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "engine/Textos.h"
#include "engine/ui/CajaNumerica.h"
#include "engine/ui/NombreMatriz.h"
#include "filters/Filtros.h"
#include "shell/FrmPrincipal.h"

namespace velmora {

namespace {

// Builds a caption label. The object name is set only when one is given, so unnamed captions are
// never found by name. The label has no parent until a layout adds it to a panel.
QLabel* Etiqueta(const QString& texto, const QString& nombre = {}) {
    auto* etiqueta = new QLabel(texto);
    if (!nombre.isEmpty()) etiqueta->setObjectName(nombre);
    return etiqueta;
}

// Writes a text into a box only when it differs, so that refreshing never moves the cursor of the
// box the user is typing in.
void Poner(QLineEdit* caja, const std::string& texto) {
    // QString::fromStdString reads the std::string as UTF-8.
    const QString nuevo = QString::fromStdString(texto);
    if (caja->text() != nuevo) caja->setText(nuevo);
}

// The Base source not in use is dimmed. Only the enabled look changes: while the panel is
// disabled both options take the style's disabled grey like every other caption.
void Atenuar(QRadioButton* opcion, bool atenuada) {
    QPalette paleta = opcion->palette();
    // Both the Active and the Inactive groups are set, so the dimming holds when the window loses
    // focus. The Disabled group is left alone.
    for (QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive}) {
        paleta.setColor(
            grupo, QPalette::WindowText,
            atenuada ? QColor(128, 128, 128) : QPalette().color(grupo, QPalette::WindowText));
    }
    opcion->setPalette(paleta);
}

// A read-only box that shows a number (a counter, the cycle): wide enough for the largest one,
// and no wider, so a wide window does not stretch it into an empty bar.
void Visor(QLabel* visor, const QString& mayor) {
    visor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    visor->setFrameShape(QFrame::StyledPanel);
    // The box is fixed to the advance of the sample text plus 10 pixels for the panel frame and
    // margins. For example, a counter is sized for "16.777.216". The width does not follow the
    // text shown later.
    visor->setFixedWidth(visor->fontMetrics().horizontalAdvance(mayor) + 10);
}

}  // namespace

// Builds the Base group box. It holds two source options and two file rows, one for each source.
// Checking an option calls elegirModo with its index, 0 or 1. refrescarModo then shows one file
// row and hides the other. Hidden rows give their height back to the layout.
QWidget* FrmPrincipal::crearSeleccionBase() {
    auto* panel = new QGroupBox(QStringLiteral("Base"));
    panel->setObjectName(QStringLiteral("picSeleccionBASE"));
    auto* filas = new QVBoxLayout(panel);
    filas->setSpacing(4);

    const QString etiquetas[2] = {QStringLiteral("Base desde cero ...."),
                                  QStringLiteral("Base desde fichero")};
    // Once the layout puts them in the same panel, the two radio buttons are siblings.
    // QRadioButton is auto-exclusive by default, so checking one unchecks the other.
    for (int i = 0; i < 2; ++i) {
        auto* opcion = new QRadioButton(etiquetas[i]);
        // The indexed name must match what ordenarTabulacion looks up for Tab order.
        opcion->setObjectName(NombreMatriz("optQuinigolBase", i));
        // toggled fires on both the button losing and the button gaining the check. Reacting only
        // to the checked one gives a single elegirModo call per switch.
        connect(opcion, &QRadioButton::toggled, this, [this, i](bool marcada) {
            if (marcada) elegirModo(i);
        });
        optQuinigolBase_[i] = opcion;
    }

    txtFicheroBASE_ = new QLineEdit;
    txtFicheroBASE_->setObjectName(QStringLiteral("txtFicheroBASE"));
    // The path is not typed in. It is written from combinacion_ by refrescarModo through Poner.
    txtFicheroBASE_->setReadOnly(true);
    txtFicheroBASE_->setMinimumWidth(110);
    cmdAbrirBASE_ = crearImagen(QStringLiteral("cmdAbrirBASE"), Icono::Abrir,
                                QStringLiteral("Abrir una BASE de quinigol en XML"));
    cmdGuardarBASE_ = crearImagen(QStringLiteral("cmdGuardarBASE"), Icono::Guardar,
                                  QStringLiteral("Guardar una BASE de quinigol en XML"));

    txtFicheroASCII_ = new QLineEdit;
    txtFicheroASCII_->setObjectName(QStringLiteral("txtFicheroASCII"));
    txtFicheroASCII_->setReadOnly(true);
    txtFicheroASCII_->setMinimumWidth(70);
    cmdDesdeFichero_ = new QPushButton(QStringLiteral("Ascii"));
    cmdDesdeFichero_->setObjectName(QStringLiteral("cmdDesdeFichero"));
    // As wide as its word: the style's wider minimum for push buttons would not let the file
    // row of this mode fit a small screen.
    cmdDesdeFichero_->setFixedWidth(
        cmdDesdeFichero_->fontMetrics().horizontalAdvance(cmdDesdeFichero_->text()) + 20);
    cmdAbrirFiltrosSOLO_ =
        crearImagen(QStringLiteral("cmdAbrirFiltrosSOLO"), Icono::Abrir,
                    QStringLiteral("Abrir SOLO los filtros para aplicarlos al fichero ASCII"));
    cmdGuardarFiltrosSOLO_ = crearImagen(QStringLiteral("cmdGuardarFiltrosSOLO"), Icono::Guardar,
                                         QStringLiteral("Guardar SOLO los filtros"));
    // Both open images go to abrirBase and both save images to guardarBase. refrescarModo shows
    // only one row at a time, so the user only sees one pair.
    for (QToolButton* abrir : {cmdAbrirBASE_, cmdAbrirFiltrosSOLO_}) {
        connect(abrir, &QToolButton::clicked, this, &FrmPrincipal::abrirBase);
    }
    for (QToolButton* guardar : {cmdGuardarBASE_, cmdGuardarFiltrosSOLO_}) {
        connect(guardar, &QToolButton::clicked, this, &FrmPrincipal::guardarBase);
    }
    cmdDesdeFichero_->setToolTip(QStringLiteral("Abrir un fichero en formato ASCII"));
    connect(cmdDesdeFichero_, &QPushButton::clicked, this, &FrmPrincipal::importarApuestas);

    // Both options first, then the one file row of the source in use: choosing a source moves
    // neither option under the pointer.
    filas->addWidget(optQuinigolBase_[0]);
    filas->addWidget(optQuinigolBase_[1]);
    auto* ficheroBase = new QHBoxLayout;
    ficheroBase->addWidget(txtFicheroBASE_, 1);
    ficheroBase->addWidget(cmdAbrirBASE_);
    ficheroBase->addWidget(cmdGuardarBASE_);
    filas->addLayout(ficheroBase);
    auto* ficheroAscii = new QHBoxLayout;
    ficheroAscii->addWidget(txtFicheroASCII_, 1);
    ficheroAscii->addWidget(cmdDesdeFichero_);
    ficheroAscii->addWidget(cmdAbrirFiltrosSOLO_);
    ficheroAscii->addWidget(cmdGuardarFiltrosSOLO_);
    filas->addLayout(ficheroAscii);
    // The stretch takes any extra height below the rows, so the option and file rows stay packed
    // at the top.
    filas->addStretch(1);
    // The panel joins ocupables_, the list these builders fill with panels and commands.
    ocupables_.push_back(panel);
    return panel;
}

// Builds the reduction group. The combo indices map straight onto fields of combinacion_.ajustes.
// The reductor goes through elegirReductor and a full refrescar, because refrescarOpciones shows
// or hides the sectors from the settings. Tipo, modo and ciclos are stored without a refresh.
QWidget* FrmPrincipal::crearOpcionesReduccion() {
    auto* panel = new QGroupBox(QStringLiteral("Reducción"));
    panel->setObjectName(QStringLiteral("picOpcionesReduccion"));
    auto* rejilla = new QGridLayout(panel);
    rejilla->setVerticalSpacing(4);

    cboReductor_ = new QComboBox;
    cboReductor_->setObjectName(QStringLiteral("cboReductor"));
    // The item order is the value stored. Index 0 is "007R" and 1 is "Trebol", both in
    // elegirReductor and in refrescarOpciones' setCurrentIndex(a.reductor).
    cboReductor_->addItems({QStringLiteral("007R"), QStringLiteral("Trebol")});
    connect(cboReductor_, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Changes made while refrescando_ is set are not written back, so filling the combo from
        // the settings does not re-enter refrescar.
        if (refrescando_) return;
        combinacion_.ajustes.elegirReductor(i);
        refrescar();
    });
    cboTipoReduccion_ = new QComboBox;
    cboTipoReduccion_->setObjectName(QStringLiteral("cboTipoReduccion"));
    // The stored tipo is the row index, from 0 ("Al directo") to 4 ("Al 2"). Reordering these
    // items changes the meaning of saved values.
    cboTipoReduccion_->addItems({QStringLiteral("Al directo"), QStringLiteral("Al 5"),
                                 QStringLiteral("Al 4"), QStringLiteral("Al 3"),
                                 QStringLiteral("Al 2")});
    connect(cboTipoReduccion_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!refrescando_) combinacion_.ajustes.tipo = i;
    });
    cboModos_ = new QComboBox;
    cboModos_->setObjectName(QStringLiteral("cboModos"));
    cboModos_->addItems({QStringLiteral("+goles"), QStringLiteral("--------")});
    connect(cboModos_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!refrescando_) combinacion_.ajustes.modo = i;
    });

    // The caption belongs to the check box, so that clicking the word toggles it.
    chkActivarCiclos_ = new QCheckBox(QStringLiteral("Ciclos :"));
    chkActivarCiclos_->setObjectName(QStringLiteral("chkActivarCiclos"));
    chkActivarCiclos_->setToolTip(QStringLiteral("Activa y desactiva los ciclos en la reducción"));
    connect(chkActivarCiclos_, &QCheckBox::toggled, this, [this](bool activo) {
        if (!refrescando_) combinacion_.ajustes.ciclos = activo;
    });
    lblCiclos_ = Etiqueta(QStringLiteral("0"), QStringLiteral("lblCiclos"));
    // The width is fixed to fit the text "Analizando ...", so the cycle label does not resize
    // between a number and that text.
    Visor(lblCiclos_, QStringLiteral("Analizando ..."));
    // The cycle is what the user watches while the panel around it is disabled: it keeps its
    // full contrast.
    QPalette paleta = lblCiclos_->palette();
    // Copying the Active text colour into the Disabled group keeps the label at full contrast
    // while its panel is disabled.
    paleta.setColor(QPalette::Disabled, QPalette::WindowText,
                    paleta.color(QPalette::Active, QPalette::WindowText));
    lblCiclos_->setPalette(paleta);
    auto* ciclos = new QHBoxLayout;
    ciclos->addWidget(chkActivarCiclos_);
    ciclos->addWidget(lblCiclos_);
    // The stretch keeps the check box and its counter together at the left instead of spreading
    // them across the row.
    ciclos->addStretch(1);

    auto* cmdOpcionesAvanzadas = new QPushButton(QStringLiteral("+"));
    cmdOpcionesAvanzadas->setObjectName(QStringLiteral("cmdOpcionesAvanzadas"));
    cmdOpcionesAvanzadas->setToolTip(
        QStringLiteral("Visualizar opciones avanzadas de los reductores"));
    cmdOpcionesAvanzadas->setFixedWidth(28);
    // This only shows the advanced panel. Its own "Cerrar" button hides it again.
    connect(cmdOpcionesAvanzadas, &QPushButton::clicked, this,
            [this] { picOpcionesREDUCTORES_->setVisible(true); });
    auto* imgINIOpciones =
        crearImagen(QStringLiteral("imgINIOpciones"), Icono::InicializarOpciones,
                    QStringLiteral("Inicializa todas las opciones de reducción"));
    connect(imgINIOpciones, &QToolButton::clicked, this, [this] {
        // The reset settings are redrawn into every control by refrescar.
        combinacion_.ajustes.inicializar();
        refrescar();
    });

    rejilla->addWidget(Etiqueta(QStringLiteral("Reductor :")), 0, 0);
    rejilla->addWidget(cboReductor_, 0, 1);
    rejilla->addWidget(Etiqueta(QStringLiteral("Tipo :")), 1, 0);
    rejilla->addWidget(cboTipoReduccion_, 1, 1);
    rejilla->addWidget(Etiqueta(QStringLiteral("Modo :")), 2, 0);
    rejilla->addWidget(cboModos_, 2, 1);
    // The cycle row spans columns 0 to 2, under the combos and the button pair.
    rejilla->addLayout(ciclos, 3, 0, 1, 3);
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdOpcionesAvanzadas);
    botones->addWidget(imgINIOpciones);
    // The "+" and reset images sit in column 2 of row 0, beside the reductor combo.
    rejilla->addLayout(botones, 0, 2);
    // Column 3 and row 4 are empty and absorb extra space, so the controls stay packed at the top
    // left.
    rejilla->setColumnStretch(3, 1);
    rejilla->setRowStretch(4, 1);

    ocupables_.insert(ocupables_.end(),
                      {panel, cmdOpcionesAvanzadas, imgINIOpciones, chkActivarCiclos_});
    return panel;
}

// Builds the advanced options panel. It starts hidden, is shown by "+" and is hidden by its own
// "Cerrar". Two radio buttons choose a target by number of columns or by percentage. Five numeric
// boxes each write one std::string field of AjustesReduccion. refrescarOpciones enables the box of
// the chosen target and shows the sectors only when the settings allow it.
QWidget* FrmPrincipal::crearOpcionesAvanzadas() {
    auto* panel = new QGroupBox(QStringLiteral("OPCIONES AVANZADAS"));
    picOpcionesREDUCTORES_ = panel;
    panel->setObjectName(QStringLiteral("picOpcionesREDUCTORES"));
    auto* filas = new QVBoxLayout(panel);
    filas->setSpacing(4);

    optTipo_[0] = new QRadioButton(QStringLiteral("Nº Columnas"));
    optTipo_[1] = new QRadioButton(QStringLiteral("Porcentaje"));
    for (int i = 0; i < 2; ++i) {
        optTipo_[i]->setObjectName(NombreMatriz("optTipo", i));
        connect(optTipo_[i], &QRadioButton::toggled, this, [this, i](bool marcada) {
            // The button being unchecked also fires toggled(false). Returning on it means only the
            // newly checked button writes porColumnas and refreshes.
            if (refrescando_ || !marcada) return;
            // Index 0 is "Nº Columnas". After refrescar, refrescarOpciones enables txtNColumnas_
            // and disables txtPorcentaje_, or the other way round.
            combinacion_.ajustes.porColumnas = i == 0;
            refrescar();
        });
    }
    // Builds one numeric box tied to a field through a pointer to member. For example,
    // &AjustesReduccion::pasadas makes every edit of txtPasadas write combinacion_.ajustes.pasadas
    // as text.
    const auto caja = [this](const char* nombre, std::string AjustesReduccion::*campo) {
        auto* c = new CajaNumerica(ModoMascara::Entero);
        c->setObjectName(QLatin1String(nombre));
        // The width is eleven advances of the digit '0' in the box's font.
        c->setFixedWidth(c->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 11);
        // textChanged is emitted for setText as well as for typing. The refrescando_ check keeps
        // refreshes from writing back.
        connect(c, &QLineEdit::textChanged, this, [this, campo](const QString& texto) {
            if (!refrescando_) combinacion_.ajustes.*campo = texto.toStdString();
        });
        return c;
    };
    txtNColumnas_ = caja("txtNColumnas", &AjustesReduccion::columnas);
    txtPorcentaje_ = caja("txtPorcentaje", &AjustesReduccion::porcentaje);
    txtPasadas_ = caja("txtPasadas", &AjustesReduccion::pasadas);
    txtSECTOR_ = caja("txtSECTOR", &AjustesReduccion::sectores);
    txtSECTOR_->setToolTip(QStringLiteral("Valor por defecto 50"));
    txtSemilla_ = caja("txtSemilla", &AjustesReduccion::semilla);
    // A double click on the seed box calls recuperarSemilla, then redraws the options.
    connect(txtSemilla_, &CajaNumerica::dobleClic, this, [this] {
        combinacion_.ajustes.recuperarSemilla();
        refrescar();
    });

    auto* cmdPorcentaje = new QPushButton(QStringLiteral("%"));
    cmdPorcentaje->setObjectName(QStringLiteral("cmdPorcentaje"));
    cmdPorcentaje->setToolTip(QStringLiteral("Inicializa a 100 el %"));
    cmdPorcentaje->setFixedWidth(28);
    connect(cmdPorcentaje, &QPushButton::clicked, this, [this] {
        // The field is a string like the other boxes, so the value is written as the text "100".
        combinacion_.ajustes.porcentaje = "100";
        refrescar();
    });

    chkRandom_ = new QCheckBox(QStringLiteral("Búsqueda aleatoria :"));
    chkRandom_->setObjectName(QStringLiteral("chkRandom"));
    // Right-to-left puts the box after its caption, so the caption reads first.
    chkRandom_->setLayoutDirection(Qt::RightToLeft);
    connect(chkRandom_, &QCheckBox::toggled, this, [this](bool activa) {
        if (refrescando_) return;
        // The change goes through cambiarAleatoria rather than setting aleatoria directly, and
        // then every option is redrawn.
        combinacion_.ajustes.cambiarAleatoria(activa);
        refrescar();
    });

    // This is kept as a member because refrescarOpciones hides it together with txtSECTOR_.
    lblSectores_ = Etiqueta(QStringLiteral("Sec :"), QStringLiteral("lblSectores"));
    lblSectores_->setToolTip(QStringLiteral("Número de sectores de búsqueda en la reducción"));

    auto* cerrar = new QPushButton(QStringLiteral("Cerrar"));
    cerrar->setObjectName(QStringLiteral("cmdCerrarOpcionesREDUCTORES"));
    cerrar->setToolTip(QStringLiteral("Cerrar opciones avanzadas"));
    connect(cerrar, &QPushButton::clicked, this, [this] { picOpcionesREDUCTORES_->hide(); });

    auto* objetivo = new QHBoxLayout;
    objetivo->addWidget(optTipo_[0]);
    objetivo->addWidget(txtNColumnas_);
    objetivo->addSpacing(12);
    objetivo->addWidget(optTipo_[1]);
    objetivo->addWidget(txtPorcentaje_);
    objetivo->addWidget(cmdPorcentaje);
    objetivo->addSpacing(12);
    objetivo->addWidget(chkRandom_);
    // The stretch pushes "Cerrar" to the right edge of the first row.
    objetivo->addStretch(1);
    objetivo->addWidget(cerrar);
    filas->addLayout(objetivo);
    // The sectors go last: they hide with "007R", and nothing after them can move.
    auto* busqueda = new QHBoxLayout;
    busqueda->addWidget(Etiqueta(QStringLiteral("Nº de ciclo inicial :")));
    busqueda->addWidget(txtPasadas_);
    busqueda->addSpacing(12);
    busqueda->addWidget(Etiqueta(QStringLiteral("Semilla :")));
    busqueda->addWidget(txtSemilla_);
    busqueda->addSpacing(12);
    busqueda->addWidget(lblSectores_);
    busqueda->addWidget(txtSECTOR_);
    busqueda->addStretch(1);
    filas->addLayout(busqueda);

    // The panel is hidden from creation until "+" is pressed.
    panel->hide();
    ocupables_.push_back(panel);
    return panel;
}

// Builds the filters group. Each filter kind gets a switch and an editor button, placed two kinds
// to a row. The switch writes combinacion_.filtros.activado[k], and the button opens
// editarFiltro(k). Two images below clear all switches or show the report of removed bets.
QWidget* FrmPrincipal::crearFiltros() {
    auto* panel = new QGroupBox(QStringLiteral("Filtros"));
    panel->setObjectName(QStringLiteral("picFiltros"));
    auto* rejilla = new QGridLayout(panel);
    rejilla->setVerticalSpacing(4);
    // Per kind, its switch and the button of its editor, two kinds a row in the kinds' own
    // order, which is also the reading and Tab order.
    const struct {
        const char* boton;
        const char* texto;
        const char* ayuda;
    } editores[kTiposFiltro] = {
        {"cmdFiltroCBporRESULTADOS", "CBs Resul.", "FILTRO Columnas Base por RESULTADOS"},
        {"cmdFiltroGrupos", "Grupos Gen.", "FILTRO Grupos Generales"},
        {"cmdFiltroCBporGOLES", "CBs Goles", "FILTRO Columnas Base por GOLES"},
        {"cmdFiltroSumaGOLES", "Sum. Goles", "FILTRO Suma de GOLES por equipos"},
        {"cmdFiltroGruposResultados", "Grupos Res.", "FILTRO Grupos de Resultados"},
        {"cmdFiltroFigurasResultados", "Figuras", "FILTRO Figuras de Resultados"},
    };
    for (int k = 0; k < kTiposFiltro; ++k) {
        const QString texto = QString::fromUtf8(editores[k].texto);
        auto* caja = new QCheckBox;
        caja->setObjectName(NombreMatriz("chkFiltros", k));
        caja->setToolTip(QStringLiteral("Activa el filtro %1").arg(texto));
        // The check box has no text of its own, so its tooltip also serves as its accessible name.
        caja->setAccessibleName(caja->toolTip());
        connect(caja, &QCheckBox::toggled, this, [this, k](bool activo) {
            if (!refrescando_) combinacion_.filtros.activado[k] = activo;
        });
        chkFiltros_[k] = caja;
        auto* boton = new QPushButton(texto);
        boton->setObjectName(QLatin1String(editores[k].boton));
        boton->setToolTip(QString::fromUtf8(editores[k].ayuda));
        // Keeps the button from becoming a default button that Enter would press.
        boton->setAutoDefault(false);
        connect(boton, &QPushButton::clicked, this, [this, k] { editarFiltro(k); });
        // For kind k, the row is k/2 and the columns are 2*(k%2) and the next one. For example,
        // k=3 goes to row 1, columns 2 and 3. Six kinds fill rows 0 to 2, which leaves row 3 for
        // the images.
        rejilla->addWidget(caja, k / 2, 2 * (k % 2));
        rejilla->addWidget(boton, k / 2, 2 * (k % 2) + 1);
    }
    auto* desactivar = crearImagen(QStringLiteral("imgDesactivarFiltros"), Icono::DesactivarFiltros,
                                   QStringLiteral("Desactiva todos los filtros sin eliminarlos"));
    connect(desactivar, &QToolButton::clicked, this, [this] {
        DesactivarFiltros(combinacion_.filtros);
        // refrescar redraws the switches from the filters DesactivarFiltros has just changed.
        refrescar();
    });
    auto* informe =
        crearImagen(QStringLiteral("imgVerInformeEliminadas"), Icono::InformeEliminadas,
                    QStringLiteral("Ver informe de apuestas eliminadas en el Bloc de Notas"));
    connect(informe, &QToolButton::clicked, this, &FrmPrincipal::verInformeEliminadas);
    auto* imagenes = new QHBoxLayout;
    imagenes->addWidget(desactivar);
    imagenes->addWidget(informe);
    imagenes->addStretch(1);
    rejilla->addLayout(imagenes, 3, 0, 1, 4);
    // Row 4 and column 4 are empty stretches that keep the grid packed at the top left.
    rejilla->setRowStretch(4, 1);
    rejilla->setColumnStretch(4, 1);
    ocupables_.insert(ocupables_.end(), {panel, desactivar, informe});
    return panel;
}

// Builds the bet counters: a summary image and an "EUROS" heading in row 0, then four rows of
// caption, count and euros. Each row is kept as a FilaContador, so refrescarModo can hide a whole
// row. The initial-bets row shows only from zero, and the imported-bets row only from a file.
QWidget* FrmPrincipal::crearContadores() {
    auto* panel = new QGroupBox(QStringLiteral("Apuestas"));
    panel->setObjectName(QStringLiteral("picContadores"));
    auto* rejilla = new QGridLayout(panel);
    rejilla->setVerticalSpacing(4);
    auto* euros = Etiqueta(QStringLiteral("EUROS"));
    euros->setAlignment(Qt::AlignRight);
    rejilla->addWidget(euros, 0, 2);
    auto* cmdVerResumen = crearImagen(QStringLiteral("cmdVerResumen"), Icono::Resumen,
                                      QStringLiteral("Ver el resumen de la combinación"));
    connect(cmdVerResumen, &QToolButton::clicked, this, &FrmPrincipal::verResumen);
    rejilla->addWidget(cmdVerResumen, 0, 0, Qt::AlignLeft);
    ocupables_.push_back(cmdVerResumen);

    // Builds row n and names its three labels from nombre. For example, "ApuIniciales" gives
    // "lblEtiquetaApuIniciales", "lblApuIniciales" and "lblApuInicialesEURO".
    const auto fila = [rejilla](int n, const QString& titulo, const char* nombre) {
        auto* etiqueta =
            Etiqueta(titulo, QStringLiteral("lblEtiqueta%1").arg(QLatin1String(nombre)));
        auto* cuenta =
            Etiqueta(QStringLiteral("0"), QStringLiteral("lbl%1").arg(QLatin1String(nombre)));
        auto* eurosFila =
            Etiqueta(QStringLiteral("0"), QStringLiteral("lbl%1EURO").arg(QLatin1String(nombre)));
        // Count and euros are both sized for the sample "16.777.216", so the two columns line up.
        for (QLabel* l : {cuenta, eurosFila}) Visor(l, QStringLiteral("16.777.216"));
        rejilla->addWidget(etiqueta, n, 0);
        rejilla->addWidget(cuenta, n, 1);
        rejilla->addWidget(eurosFila, n, 2);
        return FilaContador{etiqueta, cuenta, eurosFila};
    };
    iniciales_ = fila(1, QStringLiteral("Ap. Iniciales : "), "ApuIniciales");
    importadas_ = fila(2, QStringLiteral("Ap. Importadas : "), "ApuImportadas");
    condicionadas_ = fila(3, QStringLiteral("Ap. Condiciona. : "), "ApuCondicionadas");
    reducidas_ = fila(4, QStringLiteral("Ap. Reducidas : "), "ApuestasReduccion");
    // Row 5 takes the extra height below the last counter.
    rejilla->setRowStretch(5, 1);
    return panel;
}

// Builds the bottom bar: the command images, the "Calcular" button, the progress frame and the
// stop image. Both imgCalcular and the flat "Calcular" button call calcular. The stop image only
// sets combinacion_.peticionDetener, so stopping depends on the running process reading that flag.
QWidget* FrmPrincipal::crearCalcular() {
    auto* barra = new QWidget;
    auto* fila = new QHBoxLayout(barra);
    fila->setContentsMargins(0, 0, 0, 0);

    auto* imgCalcular =
        crearImagen(QStringLiteral("imgCalcular"), Icono::Calcular, QStringLiteral("Calcular"));
    imgCalcular->setIconSize(QSize(28, 28));
    // A 28 pixel icon in a 34 pixel button leaves 3 pixels on each side.
    imgCalcular->setFixedSize(34, 34);
    connect(imgCalcular, &QToolButton::clicked, this, &FrmPrincipal::calcular);

    auto* picCalcular = new QFrame;
    picCalcular->setObjectName(QStringLiteral("picCalcular"));
    picCalcular->setFrameShape(QFrame::StyledPanel);
    auto* dentro = new QHBoxLayout(picCalcular);
    dentro->setContentsMargins(2, 2, 2, 2);
    auto* lblCalcular = new QPushButton(QStringLiteral("    Calcular"));
    lblCalcular->setObjectName(QStringLiteral("lblCalcular"));
    lblCalcular->setFlat(true);
    lblCalcular->setCursor(Qt::PointingHandCursor);
    QFont letra = lblCalcular->font();
    letra.setBold(true);
    // The font is scaled by 1.2, so 9 points becomes 10.8.
    letra.setPointSizeF(letra.pointSizeF() * 1.2);
    lblCalcular->setFont(letra);
    connect(lblCalcular, &QPushButton::clicked, this, &FrmPrincipal::calcular);
    dentro->addWidget(lblCalcular);

    picFondoProgressBar_ = new QFrame;
    picFondoProgressBar_->setObjectName(QStringLiteral("picFondoProgressBar"));
    picFondoProgressBar_->setFrameShape(QFrame::StyledPanel);
    picFondoProgressBar_->setFixedHeight(18);
    picFondoProgressBar_->setMinimumWidth(200);
    // The bar is a child of the frame but not in a layout. Its geometry is set by hand.
    lblProgressBar_ = new QLabel(picFondoProgressBar_);
    lblProgressBar_->setObjectName(QStringLiteral("lblProgressBar"));
    // Without autoFillBackground the label would not paint the Window colour set below.
    lblProgressBar_->setAutoFillBackground(true);
    QPalette paleta = lblProgressBar_->palette();
    paleta.setColor(QPalette::Window, QColor(70, 110, 200));
    lblProgressBar_->setPalette(paleta);
    // It starts with width 0, so no fill shows. Its height matches the frame's fixed 18 pixels.
    lblProgressBar_->setGeometry(0, 0, 0, 18);

    cmdDetener_ = crearImagen(QStringLiteral("cmdDetener"), Icono::Detener,
                              QStringLiteral("Detener el proceso"));
    cmdDetener_->setIconSize(QSize(24, 24));
    cmdDetener_->setFixedSize(30, 30);
    QSizePolicy politica = cmdDetener_->sizePolicy();
    // Hiding the stop image keeps its room, so the progress frame beside it does not stretch or
    // shrink.
    politica.setRetainSizeWhenHidden(true);
    cmdDetener_->setSizePolicy(politica);
    connect(cmdDetener_, &QToolButton::clicked, this,
            [this] { combinacion_.peticionDetener = true; });

    fila->addWidget(imgCalcular);
    ocupables_.insert(ocupables_.end(), {imgCalcular, picCalcular});
    // Enabled by refrescarMejorar, not with the other commands: it needs a reduction to improve.
    imgMejorar_ = crearImagen(QStringLiteral("imgMejorar"), Icono::Mejorar,
                              QStringLiteral("Mejorar reducción"));
    imgMejorar_->setIconSize(QSize(24, 24));
    imgMejorar_->setFixedSize(34, 34);
    connect(imgMejorar_, &QToolButton::clicked, this, &FrmPrincipal::mejorar);
    fila->addWidget(imgMejorar_);
    // The evaluation images of the toolbar, in its order, beside "Calcular".
    const struct {
        const char* nombre;
        Icono icono;
        const char* ayuda;
        Evaluacion evaluacion;
    } evaluaciones[] = {
        {"imgGarantias", Icono::Garantias, "Garantías", Evaluacion::Garantias},
        {"imgEscrutador", Icono::Escrutador, "Escrutador", Evaluacion::Escrutinio},
        {"imgAnalisis", Icono::Analisis, "Análisis", Evaluacion::Analisis},
    };
    for (const auto& e : evaluaciones) {
        auto* imagen = crearImagen(QLatin1String(e.nombre), e.icono, QString::fromUtf8(e.ayuda));
        imagen->setIconSize(QSize(24, 24));
        imagen->setFixedSize(34, 34);
        // The enum is copied into a local because e refers to an element of the local array. The
        // lambda outlives this function, so it must capture a value.
        const Evaluacion evaluacion = e.evaluacion;
        connect(imagen, &QToolButton::clicked, this, [this, evaluacion] { evaluar(evaluacion); });
        fila->addWidget(imagen);
        ocupables_.push_back(imagen);
    }
    auto* imgSellado =
        crearImagen(QStringLiteral("imgSellado"), Icono::Sellado, QStringLiteral("Sellar"));
    imgSellado->setIconSize(QSize(24, 24));
    imgSellado->setFixedSize(34, 34);
    connect(imgSellado, &QToolButton::clicked, this, &FrmPrincipal::sellar);
    fila->addWidget(imgSellado);
    ocupables_.push_back(imgSellado);
    auto* imgGuardarARN = crearImagen(QStringLiteral("imgGuardarARN"), Icono::GuardarARN,
                                      QStringLiteral("Guardar en formato .ARN"));
    imgGuardarARN->setIconSize(QSize(24, 24));
    imgGuardarARN->setFixedSize(34, 34);
    connect(imgGuardarARN, &QToolButton::clicked, this, &FrmPrincipal::guardarARN);
    fila->addWidget(imgGuardarARN);
    ocupables_.push_back(imgGuardarARN);
    auto* imgAyuda = crearImagen(QStringLiteral("imgAyuda"), Icono::Ayuda, QStringLiteral("Ayuda"));
    imgAyuda->setIconSize(QSize(24, 24));
    imgAyuda->setFixedSize(34, 34);
    connect(imgAyuda, &QToolButton::clicked, this, &FrmPrincipal::abrirAyuda);
    fila->addWidget(imgAyuda);
    ocupables_.push_back(imgAyuda);
    fila->addSpacing(6);
    fila->addWidget(picCalcular);
    // Stretch factor 1 gives the progress frame all extra width, and the other widgets keep their
    // fixed sizes.
    fila->addWidget(picFondoProgressBar_, 1);
    fila->addWidget(cmdDetener_);
    return barra;
}

// Writes every reduction control from combinacion_.ajustes. Each write can emit the control's
// change signal. The handlers above ignore those signals only while refrescando_ is set. The
// enabled and visible states are derived from the settings here too, so handlers that change a
// setting call refrescar rather than touching these controls themselves.
void FrmPrincipal::refrescarOpciones() {
    const AjustesReduccion& a = combinacion_.ajustes;
    cboReductor_->setCurrentIndex(a.reductor);
    cboTipoReduccion_->setCurrentIndex(a.tipo);
    cboModos_->setCurrentIndex(a.modo);
    chkActivarCiclos_->setChecked(a.ciclos);
    chkRandom_->setChecked(a.aleatoria);
    // Checking one option unchecks the other through auto-exclusivity, so this single call sets
    // both.
    optTipo_[a.porColumnas ? 0 : 1]->setChecked(true);
    Poner(txtNColumnas_, a.columnas);
    Poner(txtPorcentaje_, a.porcentaje);
    Poner(txtPasadas_, a.pasadas);
    Poner(txtSECTOR_, a.sectores);
    Poner(txtSemilla_, a.semilla);
    txtSemilla_->setToolTip(QString::fromStdString(a.tooltipSemilla));
    // Exactly one of the two target boxes is enabled, matching the checked option.
    txtNColumnas_->setEnabled(a.porColumnas);
    txtPorcentaje_->setEnabled(!a.porColumnas);
    txtPasadas_->setEnabled(a.pasadasHabilitadas());
    // The caption and its box are hidden together, so the row ends cleanly at the seed box.
    txtSECTOR_->setVisible(a.sectoresVisibles());
    lblSectores_->setVisible(a.sectoresVisibles());
}

// Which controls a Base source shows: files of a set-up and the editor from zero, or the bet
// import and its filter files from a file.
void FrmPrincipal::refrescarModo() {
    // Shows the controls of the Base source in use and hides the other source's, in both panels
    // and in the counters. The zero-source list also covers controls of the upper half. The two
    // option captions are dimmed or undimmed to match the source.
    const Combinacion& c = combinacion_;
    const bool desdeCero = c.modo() == ModoBase::DesdeCero;
    optQuinigolBase_[desdeCero ? 0 : 1]->setChecked(true);
    // Exactly one option is dimmed: the one not in use.
    Atenuar(optQuinigolBase_[0], !desdeCero);
    Atenuar(optQuinigolBase_[1], desdeCero);
    for (QWidget* w : std::initializer_list<QWidget*>{
             txtFicheroBASE_, cmdAbrirBASE_, cmdGuardarBASE_, picNumeroApuestas_, lblEtiquetaNApu_,
             cmdSWITCH_, iniciales_.etiqueta, iniciales_.cuenta, iniciales_.euros,
             imgINIPronostico_, imgALLPronostico_}) {
        w->setVisible(desdeCero);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{
             txtFicheroASCII_, cmdDesdeFichero_, cmdAbrirFiltrosSOLO_, cmdGuardarFiltrosSOLO_,
             importadas_.etiqueta, importadas_.cuenta, importadas_.euros}) {
        w->setVisible(!desdeCero);
    }
    // This needs both conditions. For example, the zero source with any view other than
    // PorResultados hides it.
    cmdAlAzar_->setVisible(desdeCero && c.vista() == VistaBase::PorResultados);
    // Poner leaves the box alone when the path is unchanged, so the tooltip below is the only
    // write on every refresh.
    Poner(txtFicheroBASE_, c.ficheroBase);
    txtFicheroBASE_->setToolTip(QString::fromStdString(c.tooltipFicheroBase));
    Poner(txtFicheroASCII_, c.ficheroAscii);
    txtFicheroASCII_->setToolTip(QString::fromStdString(c.tooltipFicheroAscii));
}

}  // namespace velmora
