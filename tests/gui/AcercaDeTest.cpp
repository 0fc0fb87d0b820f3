// The about and author dialogs and the star field.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "platform/Ajustes.h"
#include "shell/CampoEstrellas.h"
#include "shell/FrmAcercaDe.h"
#include "shell/FrmAutor.h"
#include "support/Dobles.h"

namespace velmora::pruebas {
namespace {

// Each frame follows this rule: a star left of -5 first jumps 10 to the right, then every star
// moves right by a quarter of its size. For example, x = -8 with size 2 goes to -8 + 10 + 0.5 =
// 2.5, and x = 399.5 with size 2.4 would reach 400.1 and so be born again.
TEST(CampoEstrellas, StarsCrossFromTheLeftAndAreBornAgainPastTheRightEdge) {
    Aleatorio aleatorio;
    aleatorio.sembrar(7);
    CampoEstrellas campo(400, 250, aleatorio);
    // Seed 7 makes the field the same on every run, so the star count and each starting range can
    // be checked exactly.
    ASSERT_EQ(campo.estrellas().size(), 151u);
    for (const auto& e : campo.estrellas()) {
        EXPECT_GT(e.x, -400.0);
        EXPECT_LE(e.x, 0.0);
        EXPECT_GE(e.y, 0.0);
        EXPECT_LT(e.y, 250.0);
        EXPECT_GE(e.tamano, 0.0);
        EXPECT_LT(e.tamano, 3.0);
    }

    int renacidas = 0;
    for (int fotograma = 0; fotograma < 2000; ++fotograma) {
        // This is a copy, because avanzar changes the stars in place and the previous frame is
        // needed to compute each expected position.
        const auto antes = campo.estrellas();
        campo.avanzar();
        for (std::size_t i = 0; i < antes.size(); ++i) {
            const auto& a = antes[i];
            const auto& d = campo.estrellas()[i];
            const double esperada = (a.x < -5 ? a.x + 10 : a.x) + a.tamano / 4;
            if (esperada > 400) {
                ++renacidas;
                // A reborn star may get a new height, so only its return to the left of the window
                // is checked.
                EXPECT_LE(d.x, 0.0);
            } else {
                EXPECT_DOUBLE_EQ(d.x, esperada);
                EXPECT_EQ(d.y, a.y);
            }
        }
    }
    // Two thousand frames must see at least one rebirth, or the branch above would never have been
    // tested.
    EXPECT_GT(renacidas, 0);
}

class AcercaDeTest : public ::testing::Test {
  protected:
    // The web address is written to the ini file before Ajustes is built from it. The temporary
    // QSettings writes to disk when it is destroyed at the end of that statement.
    void SetUp() override {
        const QString ini = carpeta.filePath(QStringLiteral("velmora.ini"));
        QSettings(ini, QSettings::IniFormat)
            .setValue(QStringLiteral("WebProducto"), QStringLiteral("https://quinigol.ejemplo.es"));
        ajustes = std::make_unique<Ajustes>(ini);
    }
    QTemporaryDir carpeta;
    std::unique_ptr<Ajustes> ajustes;
    NavegadorDoble navegador;
    MensajesDoble mensajes;
};

TEST_F(AcercaDeTest, TheAboutDialogMovesItsStarsWhileShownAndLinksToTheWebSite) {
    FrmAcercaDe dialogo(*ajustes, navegador);
    EXPECT_EQ(dialogo.windowTitle(), "Acerca de ...");
    EXPECT_EQ(dialogo.findChild<QLabel*>(QStringLiteral("lblPrograma"))->text(), "VELMORA 5.12G");
    EXPECT_EQ(dialogo.findChild<QLabel*>(QStringLiteral("lblFecha"))->text(), "15/08/2011");
    auto* enlace = dialogo.findChild<QLabel*>(QStringLiteral("lblLinkPentaro"));
    EXPECT_EQ(enlace->toolTip(), "Ir a quinigol.ejemplo.es");
    EXPECT_EQ(enlace->accessibleName(), "quinigol.ejemplo.es");

    // The stars move only while the dialog is shown: they change during 120 ms on screen and stay
    // still for 60 ms once it is hidden.
    const double antes = dialogo.campo().estrellas()[0].x;
    dialogo.show();
    QTest::qWait(120);
    EXPECT_NE(dialogo.campo().estrellas()[0].x, antes);
    dialogo.hide();
    const double parada = dialogo.campo().estrellas()[0].x;
    QTest::qWait(60);
    EXPECT_EQ(dialogo.campo().estrellas()[0].x, parada);

    // The link opens the address from the settings, through the browser double that records the
    // URLs it is asked to open.
    emit enlace->linkActivated(QStringLiteral("web"));
    ASSERT_EQ(navegador.abiertos.size(), 1u);
    EXPECT_EQ(navegador.abiertos[0], QUrl(QStringLiteral("https://quinigol.ejemplo.es")));
}

TEST_F(AcercaDeTest, TheAuthorsBackImageLightsUpAndCloses) {
    FrmAutor dialogo;
    dialogo.show();
    EXPECT_EQ(dialogo.windowTitle(), "AUTOR");
    auto* volver = dialogo.findChild<QToolButton*>(QStringLiteral("imgVolver"));
    EXPECT_EQ(volver->toolTip(), "Vuelve al Menú anterior");
    // The icon's cache key shows whether hovering swapped in a different picture. Moving the mouse
    // onto picVolver counts as leaving the button.
    const qint64 normal = volver->icon().cacheKey();
    QEvent entrar(QEvent::Enter);
    QApplication::sendEvent(volver, &entrar);
    EXPECT_NE(volver->icon().cacheKey(), normal);
    QTest::mouseMove(dialogo.findChild<QWidget*>(QStringLiteral("picVolver")), QPoint(2, 2));
    EXPECT_EQ(volver->icon().cacheKey(), normal);
    volver->click();
    EXPECT_FALSE(dialogo.isVisible());
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace velmora::pruebas
