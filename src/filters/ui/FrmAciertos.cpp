#include "filters/ui/FrmAciertos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

#include "engine/ui/Boton.h"
#include "engine/ui/Celda.h"
#include "engine/ui/NombreMatriz.h"
#include "platform/ui/QuitarCerrarMenuSistema.h"

namespace velmora {

namespace {

// The two looks of a number, colours 8 and 15 (and 0) of the classic 16-colour palette.
const QColor kGrisOscuro(128, 128, 128);
const QColor kBlanco(255, 255, 255);
const QColor kNegro(0, 0, 0);
// Value v sits at row v / 16, column v % 16; 20 lands at row 1, column 4.
constexpr int kPorFila = 16;

}  // namespace

// A number of the picker. Its background is its state: dark grey when selected. Like a button it
// takes the focus (Tab walks the numbers that can be chosen) and Space toggles it.
class EtiquetaAcierto final : public QLabel {
  public:
    EtiquetaAcierto(int valor, QWidget* padre) : QLabel(QString::number(valor), padre) {
        setObjectName(NombreMatriz("lblAciertos", valor));
        setAlignment(Qt::AlignCenter);
        setAutoFillBackground(true);
        setFrameShape(QFrame::Box);
        // The width of "000" plus 4 pixels fits every number from 0 to 36.
        setMinimumSize(fontMetrics().horizontalAdvance(QStringLiteral("000")) + 4,
                       fontMetrics().height() + 8);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        QFont letra = font();
        letra.setBold(true);
        setFont(letra);
        // Applies the unselected palette at once, so a new label starts white with black text.
        poner(false);
    }

    void poner(bool seleccionado) {
        seleccionado_ = seleccionado;
        QPalette paleta = palette();
        // Active and Inactive share one look, so the colours stay the same when the dialog loses
        // focus.
        for (QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive}) {
            paleta.setColor(grupo, QPalette::Window, seleccionado ? kGrisOscuro : kBlanco);
            paleta.setColor(grupo, QPalette::WindowText, seleccionado ? kBlanco : kNegro);
        }
        // A number above the maximum cannot be chosen and looks it.
        paleta.setColor(QPalette::Disabled, QPalette::Window, QColor(232, 232, 232));
        paleta.setColor(QPalette::Disabled, QPalette::WindowText, QColor(170, 170, 170));
        // palette() gave a copy; the new colours apply only once it is set back.
        setPalette(paleta);
    }
    bool seleccionado() const { return seleccionado_; }

    std::function<void()> alPulsar;

  protected:
    void mousePressEvent(QMouseEvent* evento) override {
        // Disabled labels ignore clicks, so a value above the maximum cannot be toggled with the
        // mouse.
        if (evento->button() == Qt::LeftButton && isEnabled() && alPulsar) alPulsar();
        QLabel::mousePressEvent(evento);
    }
    void keyPressEvent(QKeyEvent* evento) override {
        if (evento->key() == Qt::Key_Space && evento->modifiers() == Qt::NoModifier) {
            // Auto-repeat is ignored, so holding Space toggles once. The key is accepted either
            // way, so it does not go on to the dialog.
            if (!evento->isAutoRepeat() && alPulsar) alPulsar();
            evento->accept();
            return;
        }
        QLabel::keyPressEvent(evento);
    }
    void paintEvent(QPaintEvent* evento) override {
        QLabel::paintEvent(evento);
        // The focus mark is drawn after the label so it lies over the filled background.
        if (hasFocus()) DibujarMarcoFoco(*this);
    }

  private:
    bool seleccionado_ = false;
};

FrmAciertos::FrmAciertos(Seleccion& aciertosSeleccionados, QWidget* padre)
    : QDialog(padre), seleccion_(aciertosSeleccionados) {
    setObjectName(QStringLiteral("frmAciertos"));
    setWindowTitle(QStringLiteral("ACIERTOS"));
    setModal(true);

    lblTitulo_ = new QLabel(this);
    lblTitulo_->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo_->setAlignment(Qt::AlignCenter);
    QFont letra = lblTitulo_->font();
    letra.setBold(true);
    lblTitulo_->setFont(letra);

    auto* numeros = new QGridLayout;
    numeros->setSpacing(2);
    for (int v = 0; v < kValores; ++v) {
        auto* etiqueta = new EtiquetaAcierto(v, this);
        // Each callback captures its own v, so the click reaches pulsar with that label's index.
        etiqueta->alPulsar = [this, v] { pulsar(v); };
        lblAciertos_[v] = etiqueta;
        numeros->addWidget(etiqueta, v / kPorFila, v % kPorFila);
    }

    const auto boton = [this](const char* nombre, const QString& texto, const QString& ayuda) {
        return CrearBoton(QLatin1String(nombre), texto, ayuda, this);
    };
    QPushButton* ninguno =
        boton("cmdNinguno", QStringLiteral("&NINGUNO"), QStringLiteral("Borra TODOS los aciertos"));
    QPushButton* volver =
        boton("cmdVolver", QStringLiteral("&VOLVER"), QStringLiteral("Vuelve al Menú anterior"));
    QPushButton* todos = boton("cmdTodos", QStringLiteral("&TODOS"),
                               QStringLiteral("Selecciona TODOS los aciertos"));
    // Both buttons go through marcarHastaMaximo, so values above the maximum are never set.
    connect(ninguno, &QPushButton::clicked, this, [this] { marcarHastaMaximo(false); });
    connect(todos, &QPushButton::clicked, this, [this] { marcarHastaMaximo(true); });
    connect(volver, &QPushButton::clicked, this, &FrmAciertos::volver);
    auto* botones = new QHBoxLayout;
    botones->addWidget(ninguno);
    botones->addStretch(1);
    botones->addWidget(volver);
    botones->addStretch(1);
    botones->addWidget(todos);

    auto* columna = new QVBoxLayout(this);
    columna->addWidget(lblTitulo_);
    columna->addLayout(numeros);
    columna->addLayout(botones);
    // The dialog takes the layout's size hint and follows it, so it fits whichever rows are shown.
    columna->setSizeConstraint(QLayout::SetFixedSize);

    QuitarCerrarMenuSistema(this, true);
}

FrmAciertos::~FrmAciertos() = default;

void FrmAciertos::setTitulo(const QString& titulo) {
    lblTitulo_->setText(titulo);
}

bool FrmAciertos::seleccionado(int valor) const {
    // No range check: valor must be 0..36.
    return lblAciertos_[valor]->seleccionado();
}

void FrmAciertos::showEvent(QShowEvent* evento) {
    // activar runs on every show, after the caller has set the maximum and the show settings that
    // the constructor left at their defaults.
    activar();
    QDialog::showEvent(evento);
}

// Numbers 0..MaximoAcierto show the exchange area; the ones above cannot be chosen; the rows of
// 16..31 and 32..36 show only when asked for.
void FrmAciertos::activar() {
    for (int v = 0; v < kValores; ++v) {
        EtiquetaAcierto* etiqueta = lblAciertos_[v];
        // With MaximoAcierto 6, numbers 0..6 are enabled and 7..36 are disabled and drawn
        // unselected; their flags in seleccion_ are left as they are.
        const bool elegible = v <= MaximoAcierto;
        etiqueta->poner(elegible && seleccion_[v]);
        etiqueta->setEnabled(elegible);
        // The two ranges follow separate settings: Mostrar31aciertos true and Mostrar32a36aciertos
        // false shows 0..31.
        if (v >= 16 && v <= 31) etiqueta->setVisible(Mostrar31aciertos);
        if (v >= 32) etiqueta->setVisible(Mostrar32a36aciertos);
    }
}

void FrmAciertos::pulsar(int valor) {
    // The new state is read from the label's look, which activar has already matched to the flag.
    const bool ahora = !lblAciertos_[valor]->seleccionado();
    lblAciertos_[valor]->poner(ahora);
    seleccion_[valor] = ahora;
}

void FrmAciertos::marcarHastaMaximo(bool seleccionar) {
    // Stops at 36 even when the maximum is higher; a negative maximum changes nothing.
    for (int v = 0; v <= MaximoAcierto && v < kValores; ++v) {
        lblAciertos_[v]->poner(seleccionar);
        seleccion_[v] = seleccionar;
    }
}

void FrmAciertos::volver() {
    // Clears the show settings on exit, so a later show of the same object hides 16..36 unless
    // they are set again.
    Mostrar31aciertos = false;
    Mostrar32a36aciertos = false;
    accept();
}

void ElegirAciertos(FrmAciertos::Seleccion& seleccion, const QString& titulo, int maximo,
                    bool mostrar16a36, QWidget* padre) {
    // The picker lives only for this call; every click has already reached seleccion when exec
    // returns.
    FrmAciertos picker(seleccion, padre);
    picker.setTitulo(titulo);
    picker.MaximoAcierto = maximo;
    // One argument drives both show settings, so 16..36 show or hide together.
    picker.Mostrar31aciertos = mostrar16a36;
    picker.Mostrar32a36aciertos = mostrar16a36;
    picker.exec();
}

}  // namespace velmora
