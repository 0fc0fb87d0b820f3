/*
 * Builds the about dialog, a fixed-size window whose paintEvent draws the star field on black,
 * with centred labels and a link label laid over it. A precise timer advances the field and
 * repaints on every tick, and it runs only while the dialog is shown. Activating the link label
 * calls AbrirWeb, which opens the product site taken from Ajustes.
 */
#include "shell/FrmAcercaDe.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QUrl>
#include <QVBoxLayout>

#include "engine/Textos.h"
#include "platform/Ajustes.h"
#include "platform/Navegador.h"

namespace velmora {

namespace {

constexpr int kAncho = 420;
constexpr int kAlto = 260;
// A frame every 4 ms: a star moves at most three quarters of a pixel a frame, so this pace is
// what lets the bigger ones cross the dialog in a few seconds; 151 circles a frame cost little.
constexpr int kMilisegundosPorFotograma = 4;

// Makes a centred label with white text on a transparent background, so the painted stars show
// through behind it; the point size and weight affect only the font.
QLabel* Etiqueta(const QString& nombre, const QString& texto, int puntos, bool negrita,
                 QWidget* padre) {
    auto* etiqueta = new QLabel(texto, padre);
    etiqueta->setObjectName(nombre);
    etiqueta->setAlignment(Qt::AlignCenter);
    etiqueta->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    QFont letra = etiqueta->font();
    letra.setPointSize(puntos);
    letra.setBold(negrita);
    etiqueta->setFont(letra);
    return etiqueta;
}

}  // namespace

void AbrirWeb(const Ajustes& ajustes, Navegador& navegador) {
    navegador.abrir(QUrl(ajustes.webProducto()));
}

FrmAcercaDe::FrmAcercaDe(const Ajustes& ajustes, Navegador& navegador, QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmAcercaDe"));
    setWindowTitle(QStringLiteral("Acerca de ..."));
    setFixedSize(kAncho, kAlto);
    // Together with the next line, this tells Qt that paintEvent covers the whole area, so no
    // background is filled first; paintEvent's black fill is what clears the previous frame.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);

    aleatorio_.sembrarDesdeReloj();
    campo_ = std::make_unique<CampoEstrellas>(kAncho, kAlto, aleatorio_);

    auto* icono = new QLabel(this);
    icono->setObjectName(QStringLiteral("imgIcono"));
    icono->setAlignment(Qt::AlignCenter);
    icono->setStyleSheet(QStringLiteral("background: transparent;"));
    icono->setPixmap(QApplication::windowIcon().pixmap(64, 64));

    // Only the host part of the configured web address is shown, both as the link text and in its
    // tooltip.
    const QString host = QUrl(ajustes.webProducto()).host();
    auto* enlace = Etiqueta(QStringLiteral("lblLinkPentaro"), host, 11, true, this);
    enlace->setCursor(Qt::PointingHandCursor);
    enlace->setToolTip(QStringLiteral("Ir a ") + host);
    enlace->setAccessibleName(host);
    enlace->setAccessibleDescription(QStringLiteral("Ir a ") + host);
    enlace->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    enlace->setFocusPolicy(Qt::StrongFocus);
    // A plain label has no click signal; a link of its own text gives one, keyboard included.
    enlace->setText(
        QStringLiteral("<a href=\"web\" style=\"color: white; text-decoration: none;\">") +
        host.toHtmlEscaped() + QStringLiteral("</a>"));
    // The lambda keeps references to ajustes and navegador, so both must outlive the dialog.
    connect(enlace, &QLabel::linkActivated, this,
            [&ajustes, &navegador] { AbrirWeb(ajustes, navegador); });

    auto* columna = new QVBoxLayout(this);
    columna->addStretch();
    columna->addWidget(icono);
    columna->addWidget(Etiqueta(QStringLiteral("lblPrograma"),
                                QString::fromUtf8(textos::kTituloVentana), 18, true, this));
    columna->addWidget(
        Etiqueta(QStringLiteral("lblFecha"), QStringLiteral("15/08/2011"), 10, false, this));
    columna->addSpacing(12);
    columna->addWidget(enlace);
    columna->addStretch();

    // A precise timer keeps ticks close to the 4 ms interval; a coarse one may let them drift and
    // slow the stars.
    reloj_.setTimerType(Qt::PreciseTimer);
    reloj_.setInterval(kMilisegundosPorFotograma);
    connect(&reloj_, &QTimer::timeout, this, [this] {
        campo_->avanzar();
        update();
    });
}

void FrmAcercaDe::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Started here rather than in the constructor, so no frames are computed or painted while the
    // dialog is hidden.
    reloj_.start();
}

void FrmAcercaDe::hideEvent(QHideEvent* evento) {
    reloj_.stop();
    QDialog::hideEvent(evento);
}

void FrmAcercaDe::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.fillRect(rect(), Qt::black);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(Qt::white);
    // Each star is a circle of radius tamano centred on its position; stars still left of the
    // field lie outside the widget and are not seen.
    for (const auto& e : campo_->estrellas()) {
        pintor.drawEllipse(QPointF(e.x, e.y), e.tamano, e.tamano);
    }
}

}  // namespace velmora
