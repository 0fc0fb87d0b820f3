// The shell around the engine: hover frames, menus, help and leaving the program.
#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QTimer>

#include "gui/VentanaPrueba.h"

namespace velmora::pruebas {
namespace {

class ShellTest : public VentanaPrueba {
  protected:
    static void enviar(QWidget* w, QEvent::Type tipo) {
        QEvent evento(tipo);
        QApplication::sendEvent(w, &evento);
    }
    QFrame* marco(const QString& nombre) { return control<QFrame>(nombre); }
};

TEST_F(ShellTest, AFrameShowsAroundTheCommandUnderThePointer) {
    const struct {
        const char* imagen;
        const char* marco;
    } casos[] = {{"imgCalcular", "ShapeBorde(0)"},   {"imgGarantias", "ShapeBorde(1)"},
                 {"imgEscrutador", "ShapeBorde(2)"}, {"imgAnalisis", "ShapeBorde(3)"},
                 {"imgGuardarARN", "ShapeBorde(5)"}, {"lblCalcular", "BordeCalcular"}};
    for (const auto& c : casos) {
        QWidget* imagen = control(QLatin1String(c.imagen));
        QFrame* m = marco(QLatin1String(c.marco));
        EXPECT_FALSE(m->isVisible()) << c.marco;
        enviar(imagen, QEvent::Enter);
        EXPECT_TRUE(m->isVisible()) << c.marco;
        EXPECT_TRUE(m->geometry().contains(imagen->geometry())) << c.marco;
        enviar(imagen, QEvent::Leave);
        EXPECT_FALSE(m->isVisible()) << c.marco;
    }
    // A command that cannot run now gets no frame.
    QWidget* garantias = control(QStringLiteral("imgGarantias"));
    garantias->setEnabled(false);
    enviar(garantias, QEvent::Enter);
    EXPECT_FALSE(marco(QStringLiteral("ShapeBorde(1)"))->isVisible());
}

// Alt + right click on "A" opens the author dialog; a plain right click does nothing and a left
// click is still the random Base.
TEST_F(ShellTest, AltRightClickOnTheRandomButtonOpensTheAuthor) {
    QWidget* alAzar = control(QStringLiteral("cmdAlAzar"));
    QString abierto;
    QTimer::singleShot(0, [&] {
        if (QWidget* d = QApplication::activeModalWidget()) {
            abierto = d->objectName();
            d->findChild<QAbstractButton*>(QStringLiteral("imgVolver"))->click();
        }
    });
    QTest::mouseClick(alAzar, Qt::RightButton, Qt::AltModifier);
    EXPECT_EQ(abierto, "frmAutor");

    abierto.clear();
    QTest::mouseClick(alAzar, Qt::RightButton);
    QApplication::processEvents();
    EXPECT_TRUE(abierto.isEmpty());
}

}  // namespace
}  // namespace velmora::pruebas
