// The settings dialog, from its menu entry and from a command that needs the receptor code.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "gui/VentanaPrueba.h"

namespace velmora::pruebas {
namespace {

using Tipo = MensajesDoble::Tipo;

class FrmConfiguracionTest : public VentanaPrueba {
  protected:
    // Runs `accion`, which should open the settings dialog, and `usar` on the dialog while it is
    // open. A dialog still open after `usar` is cancelled.
    bool enDialogo(const std::function<void()>& accion, const std::function<void(QDialog&)>& usar) {
        bool abierto = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (d == nullptr || d->objectName() != QLatin1String("frmConfiguracion")) return;
            abierto = true;
            usar(*d);
            if (d->isVisible()) d->reject();
        });
        accion();
        return abierto;
    }
    static QLineEdit* caja(QDialog& d, const char* nombre) {
        return d.findChild<QLineEdit*>(QLatin1String(nombre));
    }
    static void escribir(QDialog& d, const char* nombre, const QString& texto) {
        QLineEdit* c = caja(d, nombre);
        c->selectAll();
        QTest::keyClicks(c, texto);
    }
    static void aceptar(QDialog& d) {
        d.findChild<QPushButton*>(QStringLiteral("cmdAceptar"))->click();
    }
};

TEST_F(FrmConfiguracionTest, TheMenuEntryEditsTheSettingsAndRefusesWhatCannotBeUsed) {
    auto* entrada = ventana->findChild<QAction*>(QStringLiteral("menuConfiguracion"));
    ASSERT_NE(entrada, nullptr);
    EXPECT_EQ(entrada->text(), "Configuración ...");

    const bool abierto = enDialogo(
        [&] { entrada->trigger(); },
        [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Configuración");
            EXPECT_EQ(caja(d, "txtWebProducto")->text(), "http://www.velmora.example");
            EXPECT_EQ(caja(d, "txtLimiteHttp")->text(), "30");
            escribir(d, "txtCodigoReceptor", QStringLiteral("12345"));
            aceptar(d);
            ASSERT_EQ(mensajes.registro.size(), 1u);
            EXPECT_EQ(mensajes.registro[0].tipo, Tipo::Error);
            EXPECT_EQ(mensajes.registro[0].texto, "EL CÓDIGO DE RECEPTOR DEBE TENER SEIS CIFRAS");
            EXPECT_TRUE(d.isVisible());

            // Letters never reach the code box; the addresses left at their defaults follow the
            // site.
            escribir(d, "txtCodigoReceptor", QStringLiteral("24a6810"));
            EXPECT_EQ(caja(d, "txtCodigoReceptor")->text(), "246810");
            escribir(d, "txtWebProducto", QStringLiteral("https://quinigol.ejemplo.es"));
            EXPECT_EQ(caja(d, "txtServicioJornadas")->text(), "https://quinigol.ejemplo.es");
            EXPECT_EQ(caja(d, "txtCarpetaPremios")->text(), "https://quinigol.ejemplo.es/premios/");
            aceptar(d);
            EXPECT_FALSE(d.isVisible());
        });
    EXPECT_TRUE(abierto);
    EXPECT_EQ(ajustes->codigoReceptor(), "246810");
    EXPECT_EQ(ajustes->servicioJornadas(), "https://quinigol.ejemplo.es");
    EXPECT_EQ(mensajes.registro.size(), 1u);
}

// Saving an .ARN without a receptor code asks for it first: No stops before the file dialog,
// Yes opens the settings on the code and the save goes on once it is set.
TEST_F(FrmConfiguracionTest, AnArnSaveAsksForAMissingReceptorCode) {
    combinacion().ajustes.tipo = 0;
    combinacion().ajustes.porcentaje = "100";
    for (int m = 1; m <= kPartidos; ++m) clic(QStringLiteral("lblPartido%1(0)").arg(m));
    ventana->refrescar();
    clic(QStringLiteral("imgCalcular"));
    mensajes.registro.clear();

    clic(QStringLiteral("imgGuardarARN"));
    ASSERT_EQ(mensajes.registro.size(), 1u);
    EXPECT_EQ(mensajes.registro[0].tipo, Tipo::Pregunta);
    EXPECT_EQ(mensajes.registro[0].texto,
              "FALTA EL CÓDIGO DE RECEPTOR DE SU ADMINISTRACIÓN (SEIS CIFRAS), NECESARIO PARA "
              "GUARDAR FICHEROS .ARN.\r\n¿ DESEA ESCRIBIRLO AHORA ?");
    EXPECT_TRUE(dialogos.peticiones.empty());

    mensajes.respuestas = {true};
    const bool abierto =
        enDialogo([&] { clic(QStringLiteral("imgGuardarARN")); },
                  [&](QDialog& d) {
                      EXPECT_TRUE(d.findChild<QLabel*>(QStringLiteral("lblMotivo"))->isVisible());
                      EXPECT_EQ(d.focusWidget(), caja(d, "txtCodigoReceptor"));
                      escribir(d, "txtCodigoReceptor", QStringLiteral("135790"));
                      aceptar(d);
                  });
    EXPECT_TRUE(abierto);
    EXPECT_EQ(ajustes->codigoReceptor(), "135790");
    ASSERT_EQ(dialogos.peticiones.size(), 1u);
    EXPECT_EQ(dialogos.peticiones[0].titulo, "Guardar Apuestas en formato Encriptado (.ARN)");
}

}  // namespace
}  // namespace velmora::pruebas
