/*
 * Builds the settings dialog as eight line edits, which caja later finds by object name, and fills
 * them from LeerValoresAjustes. Aceptar validates and saves through the ValoresAjustes functions
 * and closes only on success. While the user edits the web address, the two addresses derived from
 * it follow it as long as they still match. pedir is meant to be called before exec, to show a
 * reason and start in a given box.
 */
#include "platform/ui/FrmConfiguracion.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "platform/Ajustes.h"
#include "platform/Mensajes.h"

namespace velmora {

namespace {

// One row of the form: the object name that caja looks up, the label text and the tooltip.
struct Campo {
    const char* nombre;
    const char* etiqueta;
    const char* ayuda;
};

// In the order of the form.
const Campo kCampos[] = {
    {"txtCodigoReceptor",
     "Código de receptor :", "Las seis cifras que identifican a su administración de loterías"},
    {"txtWebProducto", "Web del producto :",
     "Dirección de la web del programa; en ella está el directorio del portal de sellado"},
    {"txtServicioJornadas",
     "Servicio de jornadas :", "Dirección del servicio que da los partidos de cada jornada"},
    {"txtCarpetaPremios", "Carpeta de premios :",
     "Dirección de la carpeta con los ficheros de premios de cada temporada"},
    {"txtCarpetaInformes",
     "Carpeta de informes :", "Carpeta del ordenador donde se escriben los informes"},
    {"txtVisorTexto", "Visor de informes :",
     "Orden que muestra un informe; vacía, el programa del sistema para ficheros de texto"},
    {"txtLimiteHttp", "Espera máxima (segundos) :",
     "Segundos que se espera a un servidor antes de dar la conexión por fallida"},
    {"txtTextoClaveARN", "Texto de la clave .ARN :",
     "Los ocho caracteres que siguen al código de receptor en la clave de los ficheros .ARN"},
};

}  // namespace

FrmConfiguracion::FrmConfiguracion(Ajustes& ajustes, Mensajes& mensajes, QWidget* padre)
    : QDialog(padre), ajustes_(ajustes), mensajes_(mensajes) {
    setObjectName(QStringLiteral("frmConfiguracion"));
    setWindowTitle(QStringLiteral("Configuración"));

    // Hidden until pedir gives it a non-empty reason.
    lblMotivo_ = new QLabel(this);
    lblMotivo_->setObjectName(QStringLiteral("lblMotivo"));
    lblMotivo_->setWordWrap(true);
    lblMotivo_->hide();

    auto* formulario = new QFormLayout;
    // Each box is a direct child of the dialog with its kCampos name, which is what lets caja find
    // it. The accessible name repeats the label.
    for (const Campo& c : kCampos) {
        auto* caja = new QLineEdit(this);
        caja->setObjectName(QLatin1String(c.nombre));
        caja->setToolTip(QString::fromUtf8(c.ayuda));
        caja->setMinimumWidth(420);
        auto* etiqueta = new QLabel(QString::fromUtf8(c.etiqueta), this);
        etiqueta->setBuddy(caja);
        caja->setAccessibleName(etiqueta->text());
        formulario->addRow(etiqueta, caja);
    }
    // caja returns null for a name missing from kCampos, so the names used here must match the
    // table exactly.
    caja("txtCodigoReceptor")->setMaxLength(6);
    // The validator accepts 0 to 6 digits so that a code can be typed bit by bit; exactly six are
    // only required at Aceptar.
    caja("txtCodigoReceptor")
        ->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,6}")), this));
    // Three digits fit the 1 to 600 range but also let "999" be typed, and that value is refused
    // only at Aceptar.
    caja("txtLimiteHttp")->setMaxLength(3);
    caja("txtLimiteHttp")
        ->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), this));
    // Only the length is limited while typing; the characters are checked at Aceptar.
    caja("txtTextoClaveARN")->setMaxLength(8);
    caja("txtVisorTexto")->setPlaceholderText(QStringLiteral("el programa del sistema"));

    auto* nota = new QLabel(
        QStringLiteral(
            "Las direcciones que terminan en «.example» son de ejemplo: escriba las de "
            "los servicios que use. Cambiar el código de receptor o el texto de la clave "
            "cambia la clave de los ficheros .ARN que se guarden a partir de ahora."),
        this);
    nota->setObjectName(QStringLiteral("lblNota"));
    nota->setWordWrap(true);

    auto* aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    aceptar->setObjectName(QStringLiteral("cmdAceptar"));
    // As the default button, it is pressed by Enter in any box.
    aceptar->setDefault(true);
    auto* cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("cmdCancelar"));
    connect(aceptar, &QPushButton::clicked, this, &FrmConfiguracion::aceptar);
    // Cancelar closes without storing anything.
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);

    auto* columna = new QVBoxLayout(this);
    columna->addWidget(lblMotivo_);
    columna->addLayout(formulario);
    columna->addWidget(nota);
    columna->addLayout(botones);

    // The boxes get the values the program uses, defaults included, not only the stored ones.
    const ValoresAjustes v = LeerValoresAjustes(ajustes_);
    caja("txtCodigoReceptor")->setText(v.codigoReceptor);
    caja("txtWebProducto")->setText(v.webProducto);
    caja("txtServicioJornadas")->setText(v.servicioJornadas);
    caja("txtCarpetaPremios")->setText(v.carpetaPremios);
    caja("txtCarpetaInformes")->setText(v.carpetaInformes);
    caja("txtVisorTexto")->setText(v.visorTexto);
    caja("txtLimiteHttp")->setText(v.limiteHttpSegundos);
    caja("txtTextoClaveARN")->setText(v.textoClaveARN);

    // The two addresses that default to the web site follow it while they still hold what it
    // gave them.
    connect(caja("txtWebProducto"), &QLineEdit::textEdited, this, [this](const QString& web) {
        // textEdited fires only for user edits and not for setText, so filling the boxes above
        // does not trigger this.
        QLineEdit* jornadas = caja("txtServicioJornadas");
        QLineEdit* premios = caja("txtCarpetaPremios");
        if (jornadas->text() == webAnterior_) jornadas->setText(web);
        if (premios->text() == webAnterior_ + QStringLiteral("/premios/"))
            premios->setText(web + QStringLiteral("/premios/"));
        webAnterior_ = web;
    });
    // The first edit compares against the loaded address.
    webAnterior_ = v.webProducto;
}

QLineEdit* FrmConfiguracion::caja(const char* nombre) const {
    // Searches the dialog's children by object name and returns null when there is no such box.
    return findChild<QLineEdit*>(QLatin1String(nombre));
}

void FrmConfiguracion::pedir(const QString& motivo, const char* nombreCaja) {
    lblMotivo_->setText(motivo);
    // An empty reason hides the line again.
    lblMotivo_->setVisible(!motivo.isEmpty());
    // For an unknown box name only the reason is shown.
    if (QLineEdit* c = caja(nombreCaja)) {
        c->setFocus();
        c->selectAll();
    }
}

// Aggregate initialisation, so the order must be that of the ValoresAjustes fields.
ValoresAjustes FrmConfiguracion::valores() const {
    return {caja("txtCodigoReceptor")->text(),   caja("txtWebProducto")->text(),
            caja("txtServicioJornadas")->text(), caja("txtCarpetaPremios")->text(),
            caja("txtCarpetaInformes")->text(),  caja("txtVisorTexto")->text(),
            caja("txtLimiteHttp")->text(),       caja("txtTextoClaveARN")->text()};
}

// After a validation or save error the dialog stays open with the user's text untouched; only a
// successful save reaches accept().
void FrmConfiguracion::aceptar() {
    const ValoresAjustes v = valores();
    const QString problema = ValidarValoresAjustes(v);
    if (!problema.isEmpty()) {
        mensajes_.error(problema);
        return;
    }
    const QString fallo = GuardarValoresAjustes(ajustes_, v);
    if (!fallo.isEmpty()) {
        mensajes_.error(QStringLiteral("ERROR AL GUARDAR LA CONFIGURACIÓN (") + fallo +
                        QStringLiteral(")"));
        return;
    }
    accept();
}

bool MostrarConfiguracion(Ajustes& ajustes, Mensajes& mensajes, QWidget* padre) {
    FrmConfiguracion dialogo(ajustes, mensajes, padre);
    // Accepted only comes from aceptar after a successful save.
    return dialogo.exec() == QDialog::Accepted;
}

bool PedirCodigoReceptor(Ajustes& ajustes, Mensajes& mensajes, QWidget* padre,
                         const QString& para) {
    // A valid stored code needs no question and no dialog.
    if (EsCodigoReceptor(ajustes.codigoReceptor())) return true;
    if (!mensajes.pregunta(QStringLiteral("FALTA EL CÓDIGO DE RECEPTOR DE SU ADMINISTRACIÓN (SEIS "
                                          "CIFRAS), NECESARIO PARA ") +
                           para.toUpper() + QStringLiteral(".\r\n¿ DESEA ESCRIBIRLO AHORA ?"))) {
        return false;
    }
    FrmConfiguracion dialogo(ajustes, mensajes, padre);
    dialogo.pedir(QStringLiteral("Escriba el código de receptor de su administración para ") +
                      para + QStringLiteral("."),
                  "txtCodigoReceptor");
    // The exec result is ignored and the outcome is read back from the settings. Cancelling
    // returns false, and so does accepting with the code box empty, because validation lets an
    // empty code through.
    dialogo.exec();
    return EsCodigoReceptor(ajustes.codigoReceptor());
}

}  // namespace velmora
