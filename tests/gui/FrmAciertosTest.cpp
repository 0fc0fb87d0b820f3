// The hits picker frmAciertos every filter editor shares: which numbers it offers, how a
// number's look is its state, and what its buttons do to the exchange area.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "filters/ui/FrmAciertos.h"

namespace velmora {
namespace {

using Seleccion = FrmAciertos::Seleccion;

// Owns the selection array that each picker is built on; the picker writes through to it, so tests
// read seleccion directly to see what a click or button changed.
class FrmAciertosTest : public ::testing::Test {
  protected:
    // A picker as a caller sets it up, shown without waiting for it.
    FrmAciertos& abrir(int maximo, bool mostrar31 = false, bool mostrar32a36 = false) {
        // A second call replaces the picker and destroys the earlier one, which lets a test reopen
        // it with other limits over the same seleccion.
        picker = std::make_unique<FrmAciertos>(seleccion);
        picker->setTitulo(QStringLiteral("ACIERTOS EN CB5"));
        // The limits are set after construction and before show(); show() returns at once, unlike
        // exec(), so the test keeps control.
        picker->MaximoAcierto = maximo;
        picker->Mostrar31aciertos = mostrar31;
        picker->Mostrar32a36aciertos = mostrar32a36;
        picker->show();
        return *picker;
    }
    QLabel* numero(int v) {
        // Numbers are found by their array-style names lblAciertos(v); nullptr comes back for a
        // value with no label.
        return picker->findChild<QLabel*>(QStringLiteral("lblAciertos(%1)").arg(v));
    }
    QPushButton* boton(const char* nombre) {
        return picker->findChild<QPushButton*>(QLatin1String(nombre));
    }
    void pulsar(int v) { QTest::mouseClick(numero(v), Qt::LeftButton); }
    // What the user sees of number v, read from its colours alone.
    bool pareceSeleccionado(int v) {
        // Chosen is grey 128,128,128 with white letters and unchosen is white with black letters;
        // any other pair fails an expectation and counts as unchosen.
        const QPalette& paleta = numero(v)->palette();
        const QColor fondo = paleta.color(QPalette::Active, QPalette::Window);
        const QColor letra = paleta.color(QPalette::Active, QPalette::WindowText);
        if (fondo == QColor(128, 128, 128)) {
            EXPECT_EQ(letra, QColor(255, 255, 255)) << v;
            return true;
        }
        EXPECT_EQ(fondo, QColor(255, 255, 255)) << v;
        EXPECT_EQ(letra, QColor(0, 0, 0)) << v;
        return false;
    }

    // Value-initialised, so every flag starts false until a test sets one before opening.
    Seleccion seleccion{};
    std::unique_ptr<FrmAciertos> picker;
};

TEST_F(FrmAciertosTest, IsTheSmallPickerWithItsTitleAndButtons) {
    abrir(6);
    EXPECT_EQ(picker->objectName(), "frmAciertos");
    EXPECT_EQ(picker->windowTitle(), "ACIERTOS");
    EXPECT_TRUE(picker->isModal());
    // No close box in the title bar, so the buttons are the user's way out.
    EXPECT_FALSE(picker->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(picker->findChild<QLabel*>(QStringLiteral("lblTitulo"))->text(), "ACIERTOS EN CB5");
    // Name, caption and tooltip expected for each of the three buttons.
    const struct {
        const char* nombre;
        const char* texto;
        const char* ayuda;
    } botones[] = {{"cmdNinguno", "&NINGUNO", "Borra TODOS los aciertos"},
                   {"cmdVolver", "&VOLVER", "Vuelve al Menú anterior"},
                   {"cmdTodos", "&TODOS", "Selecciona TODOS los aciertos"}};
    for (const auto& b : botones) {
        ASSERT_NE(boton(b.nombre), nullptr) << b.nombre;
        EXPECT_EQ(boton(b.nombre)->text(), QString::fromUtf8(b.texto));
        EXPECT_EQ(boton(b.nombre)->toolTip(), QString::fromUtf8(b.ayuda));
    }
    // Numbers "0".."36" in rows of sixteen.
    for (int v = 0; v < FrmAciertos::kValores; ++v) {
        ASSERT_NE(numero(v), nullptr) << v;
        EXPECT_EQ(numero(v)->text(), QString::number(v));
    }
    // Reopens with all rows shown, so every one of the numbers is placed and their positions can
    // be compared.
    abrir(36, true, true);
    for (int v : {1, 15, 17, 33}) {
        // Within a row each number shares the height of the one before it; 16 and 32 open new,
        // lower rows, and 16 lines up under 0.
        EXPECT_EQ(numero(v)->y(), numero(v - 1)->y()) << v;
    }
    for (int v : {16, 32}) EXPECT_GT(numero(v)->y(), numero(v - 1)->y()) << v;
    EXPECT_EQ(numero(16)->x(), numero(0)->x());
}

// Which numbers are shown, which can be chosen and which look chosen, for each way the editors
// open it.
TEST_F(FrmAciertosTest, OffersTheNumbersUpToTheMaximumAndShowsOnlyTheRowsAskedFor) {
    const struct {
        int maximo;
        bool mostrar31, mostrar32a36;
    } casos[] = {
        {12, false, false},                    // twelve goal rows: the first row only
        {0, false, false},                     // a base column with nothing set
        {24, true, false},                     // the middle row without the last one
        {36, true, true},   {6, false, true},  // the last row alone
    };
    for (const auto& c : casos) {
        seleccion = {};
        // Flags the first number and the maximum, so each case checks both ends; with maximo 0
        // both are the same flag.
        seleccion[0] = seleccion[c.maximo] = true;
        abrir(c.maximo, c.mostrar31, c.mostrar32a36);
        for (int v = 0; v < FrmAciertos::kValores; ++v) {
            // 0 to 15 are always shown, 16 to 31 only with mostrar31 and 32 to 36 only with
            // mostrar32a36; for {6, false, true}, 20 is hidden while 33 is shown but disabled.
            const bool visible = v < 16 || (v < 32 ? c.mostrar31 : c.mostrar32a36);
            EXPECT_EQ(numero(v)->isVisible(), visible) << c.maximo << " " << v;
            // Only numbers up to the maximum can be clicked, whether shown or not.
            EXPECT_EQ(numero(v)->isEnabled(), v <= c.maximo) << c.maximo << " " << v;
            const bool elegido = v == 0 || v == c.maximo;
            EXPECT_EQ(pareceSeleccionado(v), elegido) << c.maximo << " " << v;
            // The picker's own query must agree with both the flags and the look.
            EXPECT_EQ(picker->seleccionado(v), elegido) << c.maximo << " " << v;
        }
    }
}

TEST_F(FrmAciertosTest, AFlagAboveTheMaximumIsNeitherShownChosenNorChanged) {
    seleccion[9] = true;
    abrir(6);
    // 9 is above the maximum of 6, so its flag is set but not shown as chosen.
    EXPECT_FALSE(pareceSeleccionado(9));
    EXPECT_FALSE(numero(9)->isEnabled());
    pulsar(9);  // a disabled number takes no click
    // Ninguno clears only numbers up to the maximum, so the flag on 9 survives although it never
    // looked chosen.
    QTest::mouseClick(boton("cmdNinguno"), Qt::LeftButton);
    EXPECT_TRUE(seleccion[9]);
    EXPECT_FALSE(pareceSeleccionado(9));
}

TEST_F(FrmAciertosTest, AClickTogglesTheNumberAndItsFlagAtOnce) {
    seleccion[2] = true;
    abrir(6);
    // Unchoosing 2 and choosing 4 each write straight into seleccion, without waiting for Volver.
    pulsar(2);
    pulsar(4);
    EXPECT_FALSE(seleccion[2]);
    EXPECT_TRUE(seleccion[4]);
    EXPECT_FALSE(pareceSeleccionado(2));
    EXPECT_TRUE(pareceSeleccionado(4));
    pulsar(4);
    EXPECT_FALSE(seleccion[4]);
    EXPECT_FALSE(pareceSeleccionado(4));
}

TEST_F(FrmAciertosTest, NingunoAndTodosSetEveryNumberUpToTheMaximum) {
    seleccion[3] = true;
    abrir(5);
    QTest::mouseClick(boton("cmdTodos"), Qt::LeftButton);
    for (int v = 0; v < FrmAciertos::kValores; ++v) {
        EXPECT_EQ(seleccion[v], v <= 5) << v;
        EXPECT_EQ(pareceSeleccionado(v), v <= 5) << v;
    }
    // Ninguno then clears every one of them, the flag on 3 included.
    QTest::mouseClick(boton("cmdNinguno"), Qt::LeftButton);
    for (int v = 0; v < FrmAciertos::kValores; ++v) {
        EXPECT_FALSE(seleccion[v]) << v;
        EXPECT_FALSE(pareceSeleccionado(v)) << v;
    }
}

// Tab walks the numbers that can be chosen, then the buttons; Space toggles as a click does.
TEST_F(FrmAciertosTest, TheNumbersAreReachedWithTabAndToggledWithSpace) {
    // A maximum of 2 leaves only 0, 1 and 2 enabled: two Tabs from 0 reach 2, and a third skips
    // the disabled 3 to 36 and lands on Ninguno.
    abrir(2);
    picker->activateWindow();
    // Focus and key events only behave as they would for a user once the window is active; the
    // assertion stops the test if it never becomes active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(picker.get()));
    EXPECT_EQ(QApplication::focusWidget(), numero(0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), numero(2));
    QTest::keyClick(numero(2), Qt::Key_Space);
    EXPECT_TRUE(seleccion[2]);
    EXPECT_TRUE(pareceSeleccionado(2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), boton("cmdNinguno"));
}

// "&VOLVER" is the only way out, and the picker forgets its show settings.
TEST_F(FrmAciertosTest, OnlyVolverClosesItAndItForgetsWhatItShowed) {
    abrir(36, true, true);
    // close() is refused: it returns false and the picker stays open.
    EXPECT_FALSE(picker->close());
    // Escape, which would reject an ordinary QDialog, leaves it shown as well.
    QTest::keyClick(picker.get(), Qt::Key_Escape);
    EXPECT_TRUE(picker->isVisible());
    QTest::mouseClick(boton("cmdVolver"), Qt::LeftButton);
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(picker->result(), QDialog::Accepted);
    // The show flags are reset on leaving, so a later opening has to set them again.
    EXPECT_FALSE(picker->Mostrar31aciertos);
    EXPECT_FALSE(picker->Mostrar32a36aciertos);
}

TEST_F(FrmAciertosTest, ElegirAciertosWaitsForThePickerAndLeavesTheClicksInTheSelection) {
    seleccion[1] = true;
    bool visto = false;
    // Queued before the blocking call, so it runs while the picker that ElegirAciertos opens is
    // the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* abierto = qobject_cast<FrmAciertos*>(QApplication::activeModalWidget());
        ASSERT_NE(abierto, nullptr);
        visto = true;
        auto* lblTitulo = abierto->findChild<QLabel*>(QStringLiteral("lblTitulo"));
        EXPECT_EQ(lblTitulo->text(), "SUMA DE GOLES");
        EXPECT_TRUE(abierto->seleccionado(1));
        auto* n20 = abierto->findChild<QLabel*>(QStringLiteral("lblAciertos(20)"));
        auto* n36 = abierto->findChild<QLabel*>(QStringLiteral("lblAciertos(36)"));
        // With a maximum of 30 and the upper rows shown, 20 can be chosen while 36 is visible but
        // disabled.
        EXPECT_TRUE(n20->isVisible() && n20->isEnabled());
        EXPECT_TRUE(n36->isVisible());
        EXPECT_FALSE(n36->isEnabled());
        QTest::mouseClick(n20, Qt::LeftButton);
        abierto->findChild<QPushButton*>(QStringLiteral("cmdVolver"))->click();
    });
    ElegirAciertos(seleccion, QStringLiteral("SUMA DE GOLES"), 30, true, nullptr);
    EXPECT_TRUE(visto);
    // Once the call returns, both the earlier flag on 1 and the clicked 20 are still set.
    EXPECT_TRUE(seleccion[1]);
    EXPECT_TRUE(seleccion[20]);
}

}  // namespace
}  // namespace velmora
