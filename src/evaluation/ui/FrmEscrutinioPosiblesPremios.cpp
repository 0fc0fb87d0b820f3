/*
 * Builds a modal, read-only view that computes, once in the constructor, what the reduced bets
 * could win for each result of the open match. The count uses the combination's reduced bets, its
 * winning column and the finished flags it is given. The team names only label the text. A
 * fixed-pitch box shows it, with a single default "&Volver" button.
 */
#include "evaluation/ui/FrmEscrutinioPosiblesPremios.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "evaluation/PosiblesPremios.h"
#include "platform/ui/QuitarCerrarMenuSistema.h"

namespace velmora {

FrmEscrutinioPosiblesPremios::FrmEscrutinioPosiblesPremios(
    const Combinacion& combinacion, std::int32_t apuestasActuales,
    const PartidosFinalizados& finalizados, const std::array<std::string, kEquipos>& equipos,
    QWidget* padre)
    : QDialog(padre) {
    setObjectName(QStringLiteral("frmEscrutinioPosiblesPremios"));
    setWindowTitle(QStringLiteral("Posibles Premios a falta de un partido"));
    setModal(true);

    txtDetallePremios_ = new QPlainTextEdit;
    txtDetallePremios_->setObjectName(QStringLiteral("txtDetallePremios"));
    txtDetallePremios_->setReadOnly(true);
    txtDetallePremios_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A fixed-pitch font keeps the text's columns aligned.
    txtDetallePremios_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Room for the heading with two names of 21 characters and the sixteen lines below it; a
    // longer prize text scrolls.
    const QFontMetrics medida(txtDetallePremios_->font());
    txtDetallePremios_->setFixedSize(medida.horizontalAdvance(QString(48, QLatin1Char('0'))) + 24,
                                     medida.lineSpacing() * 19 + 16);

    // A negative count becomes zero before the unsigned conversion.
    const std::size_t apuestas =
        static_cast<std::size_t>(std::max<std::int32_t>(apuestasActuales, 0));
    const std::string texto = TextoPosiblesPremios(
        CalcularPosiblesPremios(combinacion.apuestasReducidas, apuestas,
                                ResultadosDeGanadora(GanadoraDe(combinacion)), finalizados),
        finalizados, equipos);
    // The box keeps lines apart with its own breaks; the text's CR LF would show the CR.
    txtDetallePremios_->setPlainText(
        QString::fromStdString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    auto* volver = new QPushButton(QStringLiteral("&Volver"));
    volver->setObjectName(QStringLiteral("cmdVolver"));
    // As the default button, "&Volver" also answers Enter.
    volver->setDefault(true);
    connect(volver, &QPushButton::clicked, this, &QDialog::accept);

    auto* columna = new QVBoxLayout(this);
    columna->addWidget(txtDetallePremios_);
    columna->addWidget(volver, 0, Qt::AlignHCenter);
    columna->setSizeConstraint(QLayout::SetFixedSize);
    QuitarCerrarMenuSistema(this, true);
}

}  // namespace velmora
