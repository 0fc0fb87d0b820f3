/*
 * Builds the status dialog of a submission. It shows four fixed-width captions, a status box, a
 * counter and two buttons. "Sellar" disables both buttons and runs Sellar synchronously with an
 * Informe that writes into this dialog. The dialog's texts and counter are repainted during the
 * run by processing events, and the buttons are enabled again when the run returns. MostrarSellado
 * shows the dialog modally for Quinigol at one euro a bet.
 */
#include "portal/ui/FrmZUBRANConexionSellado.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "engine/ui/Boton.h"
#include "platform/Formato.h"
#include "platform/ui/QuitarCerrarMenuSistema.h"
#include "portal/Sellado.h"

namespace velmora {

namespace {

// The texts carry CR LF, as the portal's program wrote them; a Qt text box and message box
// break lines at LF alone.
QString SaltosQt(QString texto) {
    return texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// "0.00" has no thousands grouping: the locale gives only the decimal separator.
QString Euros(double importe) {
    // The locale is the default one, so 1234 bets show as "1234,00" under a Spanish locale and as
    // "1234.00" under an English one.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(importe, 'f', 2);
}

QLabel* Etiqueta(const char* nombre, const QString& texto) {
    // The label has no parent when created; the layout it is added to gives it one.
    auto* etiqueta = new QLabel(texto);
    etiqueta->setObjectName(QLatin1String(nombre));
    return etiqueta;
}

}  // namespace

// The submission's steps into the status box and the boxes titled "SELLADO".
class FrmZUBRANConexionSellado::Informe final : public InformeSellado {
  public:
    // Informe holds the dialog by reference and lives only inside sellar(), so it never outlives
    // the dialog.
    explicit Informe(FrmZUBRANConexionSellado& d) : d_(d) {}

    void estado(const QString& texto, bool reemplazar) override {
        // estado_ keeps the CR LF text. The whole box is re-set from it on each call, converted to
        // LF, rather than appended to.
        if (reemplazar) d_.estado_.clear();
        d_.estado_ += texto;
        d_.txtEstado_->setPlainText(SaltosQt(d_.estado_));
        // Scrolling to the bottom keeps the newest step in view.
        d_.txtEstado_->verticalScrollBar()->setValue(d_.txtEstado_->verticalScrollBar()->maximum());
        // The next step may wait for the network: the user sees this one meanwhile.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    void error(const QString& texto) override {
        d_.servicios_.mensajes.error(SaltosQt(texto), kTituloSellado);
    }
    void informacion(const QString& texto) override {
        d_.servicios_.mensajes.informacion(SaltosQt(texto), kTituloSellado);
    }
    bool pregunta(const QString& texto) override {
        return d_.servicios_.mensajes.pregunta(SaltosQt(texto), kTituloSellado);
    }
    void abrirPortal(const QUrl& direccion) override { d_.servicios_.navegador.abrir(direccion); }
    void mostrarContador(bool mostrar) override { d_.lblContador_->setVisible(mostrar); }
    void contador(std::int32_t apuestas) override {
        d_.lblContador_->setText(QString::number(apuestas));
        // Unlike estado, user input is processed here. The buttons are disabled during sellar(),
        // so a click cannot start a second submission.
        QCoreApplication::processEvents();
    }

  private:
    FrmZUBRANConexionSellado& d_;
};

// reducidas_ is kept by reference, so the bet store must outlive the dialog.
FrmZUBRANConexionSellado::FrmZUBRANConexionSellado(const AlmacenApuestas& reducidas,
                                                   std::int32_t apuestas, double importe,
                                                   const QString& tipoJuego,
                                                   ServiciosSellado& servicios, QWidget* padre)
    : QDialog(padre), reducidas_(reducidas), apuestas_(apuestas), servicios_(servicios) {
    setObjectName(QStringLiteral("frmZUBRANConexionSellado"));
    setWindowTitle(QStringLiteral("Ventana de Estado ") + kVersionSellado);

    // The captions line up their colons with dots, which only a fixed-width letter keeps.
    const QFont fija = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    QLabel* datos[] = {
        Etiqueta("lblCodigoRegistro",
                 QStringLiteral("Código Registro : ") + servicios.ajustes.codigoReceptor()),
        Etiqueta("lblTipoJuego", QStringLiteral("Tipo de Juego ..: ") + tipoJuego),
        Etiqueta("lblApuestas", QStringLiteral("Apuestas .......: ") + Miles(apuestas)),
        Etiqueta("lblImporte",
                 QStringLiteral("Importe ........: ") + Euros(importe) + QStringLiteral(" Euros")),
    };
    auto* columna = new QVBoxLayout(this);
    for (QLabel* etiqueta : datos) {
        etiqueta->setFont(fija);
        columna->addWidget(etiqueta);
    }

    // Only the game "primitiva" chooses a draw here; Quinigol never shows it.
    auto* cboTipoJuego = new QComboBox;
    cboTipoJuego->setObjectName(QStringLiteral("cboTipoJuego"));
    cboTipoJuego->addItems({QStringLiteral("primitiva"), QStringLiteral("bonoloto")});
    // The combo is shown only for the exact text "primitiva"; MostrarSellado always passes
    // "quinigol".
    cboTipoJuego->setVisible(tipoJuego == QLatin1String("primitiva"));
    columna->addWidget(cboTipoJuego);

    auto* lblEstado = Etiqueta("lblEstado", QStringLiteral("Estado"));
    txtEstado_ = new QPlainTextEdit;
    txtEstado_->setObjectName(QStringLiteral("txtEstado"));
    txtEstado_->setReadOnly(true);
    txtEstado_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtEstado_->setAccessibleName(lblEstado->text());
    lblEstado->setBuddy(txtEstado_);
    const QFontMetrics medida(txtEstado_->font());
    // The minimum size is 48 widths of "x" across and eight lines down, measured in the box's own
    // font.
    txtEstado_->setMinimumSize(medida.horizontalAdvance(QLatin1Char('x')) * 48,
                               medida.lineSpacing() * 8);
    columna->addWidget(lblEstado);
    columna->addWidget(txtEstado_);

    lblContador_ = Etiqueta("lblContador", QString());
    lblContador_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblContador_->setAccessibleName(QStringLiteral("Apuestas codificadas"));
    // The counter stays hidden until Informe::mostrarContador(true) is called.
    lblContador_->hide();

    cmdSalir_ = CrearBoton(QStringLiteral("cmdSalir"), QStringLiteral("S&alir"));
    cmdSellar_ = CrearBoton(QStringLiteral("cmdSellar"), QStringLiteral("&Sellar en el portal"));
    // "Salir" accepts the dialog, which is how exec() in MostrarSellado returns.
    connect(cmdSalir_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSellar_, &QPushButton::clicked, this, &FrmZUBRANConexionSellado::sellar);
    auto* botones = new QHBoxLayout;
    botones->addWidget(lblContador_);
    botones->addStretch();
    botones->addWidget(cmdSellar_);
    botones->addWidget(cmdSalir_);
    columna->addLayout(botones);

    // The dialog is left with "Salir" only: a close in the middle of a submission would pull
    // the window from under the request that is waiting.
    QuitarCerrarMenuSistema(this, true);
}

void FrmZUBRANConexionSellado::sellar() {
    // Both buttons are off for the whole run. They come back after any outcome, because Sellar
    // returns only when the submission has ended.
    cmdSalir_->setEnabled(false);
    cmdSellar_->setEnabled(false);
    Informe informe(*this);
    const PeticionSellado peticion{servicios_.ajustes.codigoReceptor(),
                                   servicios_.ajustes.webProducto(), reducidas_, apuestas_};
    // The FinSellado result is not used, because the status box and the message boxes have already
    // told it.
    Sellar(peticion, servicios_.http, informe);
    cmdSalir_->setEnabled(true);
    cmdSellar_->setEnabled(true);
}

void MostrarSellado(const AlmacenApuestas& reducidas, std::int32_t apuestas,
                    ServiciosSellado& servicios, QWidget* padre) {
    // The amount is the bet count as a double, that is one euro a bet. For example, 250 bets show
    // "250.00 Euros", with the locale's decimal separator.
    FrmZUBRANConexionSellado dialogo(reducidas, apuestas, static_cast<double>(apuestas),
                                     kJuegoQuinigol, servicios, padre);
    // The dialog lives on the stack, so it is destroyed as soon as exec() returns.
    dialogo.exec();
}

}  // namespace velmora
