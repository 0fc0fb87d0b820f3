// The portal dialog against a local server, and the window's "Sellar" going through its entry
// checks to it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "gui/VentanaPrueba.h"
#include "portal/ui/FrmZUBRANConexionSellado.h"
#include "support/ServidorHttpPrueba.h"

namespace velmora::pruebas {
namespace {

using Tipo = MensajesDoble::Tipo;

// Unlike the window tests, this builds its own settings file, local HTTP server, client and
// doubles, and opens the portal dialog directly.
class FrmZUBRANConexionSelladoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Receptor code, product web pointed at the local server, and a 5-second HTTP limit.
        ajustes->fijar("CodigoReceptor", QStringLiteral("123456"));
        ajustes->fijar("WebProducto", servidor.direccion());
        ajustes->fijar("LimiteHttpSegundos", QStringLiteral("5"));
        // The directory lists receptor 123456 with its portal URL on this server and "quinigol"
        // enabled. The portal reply below returns OK and file name x1, which reappears as
        // nombre=x1 in the opened URL.
        servidor.responder(
            "/xml/registroszubran.xml",
            {200,
             "<R><L><RECEPTOR numero='123456' fecha='' url='" + servidor.direccion().toLatin1() +
                 "/portal' juegosactivados='quinigol'/></L></R>",
             "text/xml", 0});
        servidor.responder("/portal", {200,
                                       "<R><D><ESTADO codigo='OK' descripcion=''/>"
                                       "<FICHERO nombre='x1'/></D></R>",
                                       "text/xml", 0});
    }
    // Builds that many bets with every cell 6, and passes the count as the amount, so 12345 bets
    // show as 12345,00 Euros. The bets live in a fixture member.
    void abrir(std::int32_t apuestas) {
        reducidas = AlmacenApuestas(static_cast<std::size_t>(apuestas));
        std::fill_n(reducidas.datos(), reducidas.filas() * kPartidos, std::uint8_t{6});
        dialogo = std::make_unique<FrmZUBRANConexionSellado>(reducidas, apuestas,
                                                             static_cast<double>(apuestas),
                                                             QStringLiteral("quinigol"), servicios);
        dialogo->show();
    }
    template <class T = QLabel>
    T* control(const QString& nombre) {
        T* w = dialogo->findChild<T*>(nombre);
        if (w == nullptr) ADD_FAILURE() << "no control " << nombre.toStdString();
        return w;
    }
    QString estado() { return control<QPlainTextEdit>(QStringLiteral("txtEstado"))->toPlainText(); }
    void sellar() { control<QPushButton>(QStringLiteral("cmdSellar"))->click(); }

    QTemporaryDir carpeta;
    ServidorHttpPrueba servidor;
    // Members initialise in declaration order: carpeta must come before ajustes, which uses its
    // path, and ajustes before http and servicios.
    std::unique_ptr<Ajustes> ajustes =
        std::make_unique<Ajustes>(carpeta.filePath(QStringLiteral("velmora.ini")));
    ClienteHttpQt http{*ajustes};
    MensajesDoble mensajes;
    NavegadorDoble navegador;
    ServiciosSellado servicios{mensajes, navegador, *ajustes, http};
    AlmacenApuestas reducidas;
    std::unique_ptr<FrmZUBRANConexionSellado> dialogo;
};

TEST_F(FrmZUBRANConexionSelladoTest, ShowsWhatIsSentAndRefusesTheCloseBox) {
    abrir(12345);
    EXPECT_EQ(dialogo->windowTitle(), "Ventana de Estado 1.5");
    EXPECT_EQ(control(QStringLiteral("lblCodigoRegistro"))->text(), "Código Registro : 123456");
    EXPECT_EQ(control(QStringLiteral("lblTipoJuego"))->text(), "Tipo de Juego ..: quinigol");
    EXPECT_EQ(control(QStringLiteral("lblApuestas"))->text(), "Apuestas .......: 12.345");
    EXPECT_EQ(control(QStringLiteral("lblImporte"))->text(), "Importe ........: 12345,00 Euros");
    EXPECT_EQ(control(QStringLiteral("lblEstado"))->text(), "Estado");
    EXPECT_FALSE(control<QComboBox>(QStringLiteral("cboTipoJuego"))->isVisible());
    EXPECT_FALSE(control(QStringLiteral("lblContador"))->isVisible());
    EXPECT_TRUE(control<QPlainTextEdit>(QStringLiteral("txtEstado"))->isReadOnly());
    EXPECT_EQ(control<QPushButton>(QStringLiteral("cmdSalir"))->text(), "S&alir");
    EXPECT_EQ(control<QPushButton>(QStringLiteral("cmdSellar"))->text(), "&Sellar en el portal");

    // close() returns false for the close box. Only cmdSalir hides the dialog.
    EXPECT_FALSE(dialogo->close());
    EXPECT_TRUE(dialogo->isVisible());
    control<QPushButton>(QStringLiteral("cmdSalir"))->click();
    EXPECT_FALSE(dialogo->isVisible());
}

// The whole submission as the user sees it: the buttons off and the counter running while it
// works, the seven steps in the status box, the boxes titled "SELLADO", the portal page opened.
TEST_F(FrmZUBRANConexionSelladoTest, ASubmissionWritesItsStepsAndOpensThePortal) {
    // A 0 ms timer samples the counter while sellar() runs, keeping each new visible text. value()
    // on an empty list gives an empty string, so the first visible text is always kept.
    abrir(450);
    auto* salir = control<QPushButton>(QStringLiteral("cmdSalir"));
    auto* boton = control<QPushButton>(QStringLiteral("cmdSellar"));
    auto* contador = control(QStringLiteral("lblContador"));
    QStringList contados;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (contador->isVisible() && contados.value(contados.size() - 1) != contador->text()) {
            contados << contador->text();
        }
    });
    vigia.start(0);
    // Captured when the message box appears: enabled states of Salir and Sellar as "0"/"1", then
    // the status text. The expected "0 0|" shows both buttons were off at that moment.
    mensajes.alMostrar = [&] {
        return QStringLiteral("%1 %2|").arg(salir->isEnabled()).arg(boton->isEnabled()) + estado();
    };
    sellar();
    vigia.stop();

    const QString pasos = QStringLiteral(
        "Conectando ...\nObteniendo datos ...\nDatos validados\nGenerando ...\nEnviando "
        "Combinación ...\nAbriendo portal ...\nEnvío finalizado correctamente");
    EXPECT_EQ(estado(), pasos);
    ASSERT_EQ(mensajes.registro.size(), 1u);
    EXPECT_EQ(mensajes.registro[0].tipo, Tipo::Informacion);
    EXPECT_EQ(mensajes.registro[0].titulo, "SELLADO");
    EXPECT_EQ(mensajes.registro[0].texto,
              "Envío finalizado correctamente.\nContinue el proceso de sellado en el portal de su "
              "navegador.");
    EXPECT_EQ(mensajes.registro[0].detras, QStringLiteral("0 0|") + pasos);
    ASSERT_EQ(navegador.abiertos.size(), 1u);
    EXPECT_EQ(
        navegador.abiertos[0].toEncoded(),
        servidor.direccion().toLatin1() + "/portal?juego=quinigol&origen=softpentaro&nombre=x1");
    EXPECT_TRUE(salir->isEnabled());
    EXPECT_TRUE(boton->isEnabled());
    EXPECT_FALSE(contador->isVisible());
    EXPECT_TRUE(contados.contains(QStringLiteral("200"))) << contados.join(',').toStdString();
    // The counter passes 200 on the way and ends at 450, the number of bets.
    EXPECT_EQ(contados.value(contados.size() - 1), "450");

    // A second press starts again from the directory: "Conectando ..." replaces the box.
    sellar();
    EXPECT_EQ(estado(), pasos);
    // Two requests per submission (directory and portal), so two presses make four.
    EXPECT_EQ(servidor.peticiones().size(), 4u);
}

TEST_F(FrmZUBRANConexionSelladoTest, MoreThan5000BetsAskFirstAndNoLeavesTheBoxAlone) {
    // 5001 is one over the limit. The question goes unanswered yes, so nothing is written and no
    // request is made.
    abrir(5001);
    sellar();
    ASSERT_EQ(mensajes.registro.size(), 1u);
    EXPECT_EQ(mensajes.registro[0].tipo, Tipo::Pregunta);
    EXPECT_EQ(mensajes.registro[0].titulo, "SELLADO");
    EXPECT_EQ(estado(), QString());
    EXPECT_TRUE(servidor.peticiones().empty());
}

TEST_F(FrmZUBRANConexionSelladoTest, AFailureIsToldInABoxTitledSellado) {
    // A lowercase 'ok' with description "No" is taken as a failure, and the description is shown
    // after "ERROR: ".
    servidor.responder(
        "/portal", {200, "<R><D><ESTADO codigo='ok' descripcion='No'/></D></R>", "text/xml", 0});
    abrir(1);
    sellar();
    EXPECT_TRUE(estado().endsWith(QStringLiteral("Abriendo portal ...\nERROR: No")));
    ASSERT_EQ(mensajes.registro.size(), 1u);
    EXPECT_EQ(mensajes.registro[0].tipo, Tipo::Error);
    EXPECT_EQ(mensajes.registro[0].texto, "ERROR: No");
    EXPECT_EQ(mensajes.registro[0].titulo, "SELLADO");
    EXPECT_TRUE(navegador.abiertos.empty());
    EXPECT_TRUE(control<QPushButton>(QStringLiteral("cmdSellar"))->isEnabled());
}

// The window's image: the entry checks, the receptor code, then the dialog.
class SelladoVentanaTest : public VentanaPrueba {
  protected:
    // Clicks "Sellar"; returns the lblApuestas text of the dialog it opened, or nothing.
    QString sellar() {
        // If a check fails, a message replaces the dialog, no modal window exists, and the
        // callback returns leaving apuestas empty.
        QString apuestas;
        mensajes.registro.clear();
        QTimer::singleShot(0, ventana.get(), [&] {
            auto* dialogo =
                qobject_cast<FrmZUBRANConexionSellado*>(QApplication::activeModalWidget());
            if (dialogo == nullptr) return;
            apuestas = dialogo->findChild<QLabel*>(QStringLiteral("lblApuestas"))->text();
            dialogo->done(QDialog::Accepted);
        });
        clic(QStringLiteral("imgSellado"));
        // When no modal loop ran, this lets the pending zero timer fire now rather than during a
        // later call.
        QApplication::processEvents();
        return apuestas;
    }
    // Expects exactly one message, titled "VELMORA".
    void esperarMensaje(Tipo tipo, const QString& texto) {
        ASSERT_EQ(mensajes.registro.size(), 1u);
        EXPECT_EQ(mensajes.registro[0].tipo, tipo);
        EXPECT_EQ(mensajes.registro[0].texto, texto);
        EXPECT_EQ(mensajes.registro[0].titulo, "VELMORA");
    }
};

TEST_F(SelladoVentanaTest, TheImageChecksBeforeOpeningTheDialog) {
    auto* imagen = control<QToolButton>(QStringLiteral("imgSellado"));
    EXPECT_EQ(imagen->toolTip(), "Sellar");
    EXPECT_EQ(imagen->accessibleName(), "Sellar");

    EXPECT_EQ(sellar(), QString());
    esperarMensaje(Tipo::Error, QStringLiteral("ERROR: Apuestas TOTALES igual a 0."));

    // Busy: the image is off like every command but the stop image.
    combinacion().indicadores.ocupado = true;
    ventana->refrescar();
    EXPECT_FALSE(imagen->isEnabled());
    combinacion().indicadores.ocupado = false;
    ventana->refrescar();
    EXPECT_TRUE(imagen->isEnabled());

    // A Base of two bets, not calculated yet.
    clic(QStringLiteral("lblPartido1(0)"));
    clic(QStringLiteral("lblPartido1(5)"));
    for (int m = 2; m <= 6; ++m) clic(QStringLiteral("lblPartido%1(0)").arg(m));
    EXPECT_EQ(sellar(), QString());
    esperarMensaje(Tipo::Error, QStringLiteral("ERROR: No hay apuestas generadas."));

    // Reduction type 0, then calculate, gives the 2 generated bets the dialog will show.
    control<QComboBox>(QStringLiteral("cboTipoReduccion"))->setCurrentIndex(0);
    clic(QStringLiteral("lblCalcular"));
    ASSERT_EQ(combinacion().apuestasReducidas.filas(), 2u);
    // No receptor code yet: the user is asked for it instead of being sent to the portal (No).
    EXPECT_EQ(sellar(), QString());
    // The question about the missing code is answered No, so no dialog opens.
    ASSERT_EQ(mensajes.registro.size(), 1u);
    EXPECT_EQ(mensajes.registro[0].tipo, Tipo::Pregunta);
    EXPECT_TRUE(mensajes.registro[0].texto.startsWith(
        QStringLiteral("FALTA EL CÓDIGO DE RECEPTOR DE SU ADMINISTRACIÓN (SEIS CIFRAS), NECESARIO "
                       "PARA SELLAR EN EL PORTAL.")));

    ajustes->fijar("CodigoReceptor", QStringLiteral("123456"));
    EXPECT_EQ(sellar(), "Apuestas .......: 2");
    EXPECT_TRUE(mensajes.registro.empty());

    // An edit after the calculation: the question, whose No opens nothing.
    clic(QStringLiteral("lblPartido1(10)"));
    const QString pregunta = QStringLiteral(
        "Ha habido cambios desde la última generación,\n¿ DESEA ENVIAR A SELLAR LAS APUESTAS DE "
        "TODAS FORMAS ?");
    mensajes.respuestas = {false};
    EXPECT_EQ(sellar(), QString());
    esperarMensaje(Tipo::Pregunta, pregunta);
    mensajes.respuestas = {true};
    EXPECT_EQ(sellar(), "Apuestas .......: 2");
    esperarMensaje(Tipo::Pregunta, pregunta);
}

}  // namespace
}  // namespace velmora::pruebas
