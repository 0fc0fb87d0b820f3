// How the main window looks and is reached: its size, the place of every control at any window
// size, the busy look, the pictures and the keyboard.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>

#include "engine/ui/Celda.h"
#include "gui/VentanaPrueba.h"

namespace velmora::pruebas {
namespace {

// Builds on VentanaPrueba's window. These helpers measure its controls in one coordinate space and
// compare its icons as pixels.
class AspectoVentanaTest : public VentanaPrueba {
  protected:
    // A control's rectangle in window coordinates.
    QRect caja(const QString& nombre) {
        QWidget* w = control(nombre);
        return QRect(w->mapTo(ventana.get(), QPoint(0, 0)), w->size());
    }
    // Layout changes arrive as posted events, so both calls are needed before any size or position
    // is read. Without them the test would measure the previous layout.
    void asentar() {
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
    // Renders the button's icon at 24 pixels in the given mode, so two icons, or one icon's normal
    // and disabled looks, can be compared pixel by pixel.
    QImage imagen(const QString& nombre, QIcon::Mode modo = QIcon::Normal) {
        return control<QToolButton>(nombre)->icon().pixmap(24, modo).toImage();
    }
};

TEST_F(AspectoVentanaTest, TheWindowFitsA1024x768Screen) {
    // It opens at the size of what it shows, with no empty band.
    asentar();
    EXPECT_EQ(ventana->size(), ventana->sizeHint());
    // Room left for the window frame and a desktop panel; with the advanced options open, and
    // with either Base source.
    clic(QStringLiteral("cmdOpcionesAvanzadas"));
    // Each Base source changes which rows are shown, so the minimum size and the panel widths are
    // checked under both. The source name is attached to each failure.
    for (const char* fuente : {"optQuinigolBase(0)", "optQuinigolBase(1)"}) {
        clic(QLatin1String(fuente));
        asentar();
        const QSize minimo = ventana->minimumSizeHint();
        EXPECT_LE(minimo.width(), 1010) << fuente;
        EXPECT_LE(minimo.height(), 680) << fuente;
        // The lower panels fit the width the Base takes.
        EXPECT_LE(caja(QStringLiteral("picContadores")).right(),
                  caja(QStringLiteral("picBASE")).right())
            << fuente;
    }
}

// The window is made much larger than its hint, so any stretch would open gaps. The count label
// must stay within 40 pixels of cell 15, and the winning column within 40 pixels of imgINIPartido,
// both on the row's centre line.
TEST_F(AspectoVentanaTest, ARowKeepsItsCountImagesAndWinningColumnBesideItsCells) {
    ventana->resize(1600, 900);
    asentar();
    for (int m = 0; m < kPartidos; ++m) {
        const QRect ultima = caja(QStringLiteral("lblPartido%1(15)").arg(m + 1));
        const QRect cuenta = caja(QStringLiteral("lblApuestasPartido(%1)").arg(m));
        const QRect nada = caja(QStringLiteral("imgINIPartido(%1)").arg(m));
        // The winning-column cells are numbered by team, two per match, so 2 * m is the first team
        // of match m; for m = 3 that is lblResultado0(6).
        const QRect ganadora = caja(QStringLiteral("lblResultado0(%1)").arg(2 * m));
        EXPECT_LT(cuenta.left() - ultima.right(), 40) << m;
        EXPECT_LT(ganadora.left() - nada.right(), 40) << m;
        EXPECT_EQ(cuenta.center().y(), ultima.center().y()) << m;
        EXPECT_EQ(ganadora.center().y(), ultima.center().y()) << m;
    }
    // The counters keep the width of their largest number.
    EXPECT_LT(caja(QStringLiteral("lblApuIniciales")).width(), 150);
}

// hueco is the vertical gap from the bottom of the upper control to the top of the lower one.
// Under 10 pixels means no hidden control kept its space.
TEST_F(AspectoVentanaTest, HiddenControlsLeaveNoHoles) {
    const auto hueco = [&](const char* arriba, const char* abajo) {
        return caja(QLatin1String(abajo)).top() - caja(QLatin1String(arriba)).bottom();
    };
    ventana->resize(1024, 700);
    asentar();
    EXPECT_LT(hueco("lblApuIniciales", "lblApuCondicionadas"), 10);
    EXPECT_LT(hueco("optQuinigolBase(0)", "optQuinigolBase(1)"), 10);
    // With source 1, the imported count takes the place above the conditioned count.
    clic(QStringLiteral("optQuinigolBase(1)"));
    asentar();
    EXPECT_LT(hueco("lblApuImportadas", "lblApuCondicionadas"), 10);
    EXPECT_LT(hueco("optQuinigolBase(0)", "optQuinigolBase(1)"), 10);
    // Nothing that stays shown moves when the source changes, nor when the view does.
    const QRect equipo = caja(QStringLiteral("txtPartido(0)"));
    const QRect reducidas = caja(QStringLiteral("lblApuestasReduccion"));
    clic(QStringLiteral("optQuinigolBase(0)"));
    clic(QStringLiteral("cmdOpcionesAvanzadas"));
    clic(QStringLiteral("cmdSWITCH"));
    asentar();
    EXPECT_EQ(caja(QStringLiteral("txtPartido(0)")), equipo);
    EXPECT_EQ(caja(QStringLiteral("lblApuestasReduccion")), reducidas);
    // In the switched view, the per-match count follows lblSigno3(1) instead of the last cell.
    EXPECT_LT(caja(QStringLiteral("lblApuestasPartido(0)")).left() -
                  caja(QStringLiteral("lblSigno3(1)")).right(),
              40);
    clic(QStringLiteral("cmdSWITCH"));
    clic(QStringLiteral("optQuinigolBase(1)"));
    asentar();
    EXPECT_EQ(caja(QStringLiteral("txtPartido(0)")), equipo);

    // Without the per-match counts the winning column comes next to the cells.
    EXPECT_LT(caja(QStringLiteral("lblResultado0(0)")).left() -
                  caja(QStringLiteral("lblPartido1(15)")).right(),
              40);

    // "Sec" hides with "007R" and the seed box stays where it was.
    clic(QStringLiteral("cmdOpcionesAvanzadas"));
    asentar();
    // Index 0 of cboReductor hides the sector box, and the seed box must keep the same rectangle.
    const QRect semilla = caja(QStringLiteral("txtSemilla"));
    control<QComboBox>(QStringLiteral("cboReductor"))->setCurrentIndex(0);
    asentar();
    ASSERT_FALSE(control(QStringLiteral("txtSECTOR"))->isVisible());
    EXPECT_EQ(caja(QStringLiteral("txtSemilla")), semilla);
}

// The click lands 6 pixels from the right edge, on the caption rather than the box. It must reach
// both the check box and the model's ciclos setting.
TEST_F(AspectoVentanaTest, ClickingTheWordCiclosTogglesItsCheckBox) {
    auto* ciclos = control<QCheckBox>(QStringLiteral("chkActivarCiclos"));
    ASSERT_TRUE(ciclos->isChecked());
    EXPECT_EQ(ciclos->text(), "Ciclos :");
    QTest::mouseClick(ciclos, Qt::LeftButton, {},
                      QPoint(ciclos->width() - 6, ciclos->height() / 2));
    EXPECT_FALSE(ciclos->isChecked());
    EXPECT_FALSE(combinacion().ajustes.ciclos);
}

TEST_F(AspectoVentanaTest, BusyGreysWhatCannotBeUsedAndKeepsWhatTheUserWatches) {
    // One cell is selected first, so the grey look is checked on a selected cell as well as on
    // unselected ones.
    clic(QStringLiteral("lblPartido1(0)"));
    combinacion().indicadores.ocupado = true;
    combinacion().indicadores.ciclos = "12";
    // The window reads the busy flag and the cycle text from the model only when refrescar runs.
    ventana->refrescar();

    // The cells are disabled and take their grey look, selected or not.
    for (const char* nombre :
         {"lblPartido1(0)", "lblPartido1(1)", "lblResultado0(0)", "lblResultado1(0)"}) {
        auto* celda = control<Celda>(QLatin1String(nombre));
        EXPECT_FALSE(celda->isEnabled()) << nombre;
        const QPalette& p = celda->palette();
        for (QPalette::ColorRole papel : {QPalette::Window, QPalette::WindowText}) {
            const QColor gris = p.color(QPalette::Disabled, papel);
            EXPECT_NE(gris, p.color(QPalette::Active, papel)) << nombre;
            // Zero saturation means a pure grey, whatever the colour was when active.
            EXPECT_EQ(gris.saturation(), 0) << nombre;
        }
    }
    // Every caption of a disabled panel greys with it, the chosen Base source included.
    auto* desdeCero = control(QStringLiteral("optQuinigolBase(0)"));
    EXPECT_FALSE(desdeCero->isEnabled());
    // The option's disabled text colour must be the application's, not one left over from its
    // chosen look.
    EXPECT_EQ(desdeCero->palette().color(QPalette::Disabled, QPalette::WindowText),
              QApplication::palette().color(QPalette::Disabled, QPalette::WindowText));
    for (const char* cabecera : {"lblTituloEquipos", "lblEtiquetaNApu", "Label13"}) {
        EXPECT_FALSE(control(QLatin1String(cabecera))->isEnabled()) << cabecera;
    }
    // The panel's image must have a disabled look of its own, not the normal picture.
    EXPECT_NE(imagen(QStringLiteral("imgINIOpciones"), QIcon::Disabled),
              imagen(QStringLiteral("imgINIOpciones")));

    // The cycle, the counters and the stop image stay in full contrast.
    auto* ciclos = control<QLabel>(QStringLiteral("lblCiclos"));
    EXPECT_EQ(ciclos->text(), "12");
    // The cycle label keeps its active colour even in the disabled palette, so it stays readable
    // while busy.
    EXPECT_EQ(ciclos->palette().color(QPalette::Disabled, QPalette::WindowText),
              ciclos->palette().color(QPalette::Active, QPalette::WindowText));
    for (const char* activo :
         {"lblApuIniciales", "lblApuCondicionadas", "lblApuestasReduccion", "cmdDetener"}) {
        EXPECT_TRUE(control(QLatin1String(activo))->isEnabled()) << activo;
    }

    // Clearing the flag and refreshing must enable the cells and the Base options again.
    combinacion().indicadores.ocupado = false;
    ventana->refrescar();
    EXPECT_TRUE(control(QStringLiteral("lblPartido1(0)"))->isEnabled());
    EXPECT_TRUE(control(QStringLiteral("optQuinigolBase(0)"))->isEnabled());
}

// Each command that does something different shows a picture of its own, which renders (the
// SVG engine is found), and says what it does to a screen reader.
TEST_F(AspectoVentanaTest, EveryImageCommandHasItsOwnPicture) {
    const QStringList distintas = {
        QStringLiteral("imgCalcular"),
        QStringLiteral("imgGarantias"),
        QStringLiteral("imgEscrutador"),
        QStringLiteral("imgAnalisis"),
        QStringLiteral("imgSellado"),
        QStringLiteral("imgGuardarARN"),
        QStringLiteral("imgAyuda"),
        QStringLiteral("imgMejorar"),
        QStringLiteral("cmdDetener"),
        QStringLiteral("imgALLPronostico"),
        QStringLiteral("imgINIPronostico"),
        QStringLiteral("imgInicializarPartidos"),
        QStringLiteral("imgINICombinacion"),
        QStringLiteral("cmdAbrirBASE"),
        QStringLiteral("cmdGuardarBASE"),
        QStringLiteral("imgINIOpciones"),
        QStringLiteral("cmdVerResumen"),
        QStringLiteral("imgDesactivarFiltros"),
        QStringLiteral("imgVerInformeEliminadas"),
    };
    // Each picture is compared with every one before it, so any two commands that share a picture
    // fail, and the failure names both.
    std::vector<QImage> vistas;
    for (const QString& nombre : distintas) {
        const QImage dibujo = imagen(nombre);
        // A null image means the icon did not render. The test stops here, because the comparisons
        // below would mean nothing.
        ASSERT_FALSE(dibujo.isNull()) << nombre.toStdString();
        for (std::size_t i = 0; i < vistas.size(); ++i) {
            EXPECT_NE(dibujo, vistas[i])
                << nombre.toStdString() << " looks like " << distintas[int(i)].toStdString();
        }
        vistas.push_back(dibujo);
        auto* boton = control(nombre);
        EXPECT_EQ(boton->accessibleName(), boton->toolTip()) << nombre.toStdString();
    }
    // The same command on one match or on the whole Base keeps its picture.
    EXPECT_EQ(imagen(QStringLiteral("imgALLPartido(2)")),
              imagen(QStringLiteral("imgALLPronostico")));
    EXPECT_EQ(imagen(QStringLiteral("imgINIPartido(2)")),
              imagen(QStringLiteral("imgINIPronostico")));
}

TEST_F(AspectoVentanaTest, TabReachesTheCommandsInReadingOrder) {
    ventana->activateWindow();
    // Key presses reach the focus only in an active window, so the test waits for activation
    // before tabbing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    control(QStringLiteral("imgCalcular"))->setFocus(Qt::TabFocusReason);
    QStringList recorrido;
    // The walk ends when focus comes back to imgCalcular or is lost. The 400-step cap ends a cycle
    // that never returns to the start.
    for (int paso = 0; paso < 400; ++paso) {
        QWidget* foco = QApplication::focusWidget();
        if (foco == nullptr || (paso > 0 && foco->objectName() == "imgCalcular")) break;
        recorrido << foco->objectName();
        QTest::keyClick(foco, Qt::Key_Tab);
    }
    QStringList esperado = {"imgCalcular",      "imgGarantias",     "imgEscrutador",
                            "imgAnalisis",      "imgSellado",       "imgGuardarARN",
                            "imgAyuda",         "lblCalcular",      "imgInicializarPartidos",
                            "cmdCargarJornada", "cmdSWITCH",        "cmdAlAzar",
                            "imgALLPronostico", "imgINIPronostico", "imgINICombinacion"};
    // For each match: its two team boxes, its cells, its two match images, then the four result
    // cells of each of its two teams.
    for (int m = 0; m < kPartidos; ++m) {
        esperado << QStringLiteral("txtPartido(%1)").arg(2 * m)
                 << QStringLiteral("txtPartido(%1)").arg(2 * m + 1);
        for (int i = 0; i < kResultados; ++i)
            esperado << QStringLiteral("lblPartido%1(%2)").arg(m + 1).arg(i);
        esperado << QStringLiteral("imgALLPartido(%1)").arg(m)
                 << QStringLiteral("imgINIPartido(%1)").arg(m);
        for (int t : {2 * m, 2 * m + 1}) {
            for (const char* clase :
                 {"lblResultado0", "lblResultado1", "lblResultado2", "lblResultadoM"}) {
                esperado << QStringLiteral("%1(%2)").arg(QLatin1String(clase)).arg(t);
            }
        }
    }
    // Only the first Base source option is expected as a stop in the walk.
    esperado << "optQuinigolBase(0)"
             << "txtFicheroBASE"
             << "cmdAbrirBASE"
             << "cmdGuardarBASE"
             << "cboReductor"
             << "cmdOpcionesAvanzadas"
             << "imgINIOpciones"
             << "cboTipoReduccion"
             << "cboModos"
             << "chkActivarCiclos";
    // Each filter switch is followed by the button that edits that filter, in this order.
    const char* editores[kTiposFiltro] = {
        "cmdFiltroCBporRESULTADOS", "cmdFiltroGrupos",           "cmdFiltroCBporGOLES",
        "cmdFiltroSumaGOLES",       "cmdFiltroGruposResultados", "cmdFiltroFigurasResultados"};
    for (int k = 0; k < kTiposFiltro; ++k) {
        esperado << QStringLiteral("chkFiltros(%1)").arg(k) << QLatin1String(editores[k]);
    }
    esperado << "imgDesactivarFiltros"
             << "imgVerInformeEliminadas"
             << "cmdVerResumen";
    EXPECT_EQ(recorrido, esperado);
}

TEST_F(AspectoVentanaTest, SpaceTogglesTheFocusedCell) {
    ventana->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    // This tests a match cell and a winning-column cell, and Space selects each. lblPartido2(4) is
    // in match 2, whose count is lblApuestasPartido(1); lblResultado2(5) makes 2 the winning value
    // of team 5.
    for (const char* nombre : {"lblPartido2(4)", "lblResultado2(5)"}) {
        auto* celda = control<Celda>(QLatin1String(nombre));
        celda->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(celda->hasFocus()) << nombre;
        QTest::keyClick(celda, Qt::Key_Space);
        EXPECT_TRUE(celda->seleccionada()) << nombre;
    }
    EXPECT_EQ(texto(QStringLiteral("lblApuestasPartido(1)")), "1");
    EXPECT_EQ(combinacion().ganadora(5), 2);
    // A second Space on the same cell deselects it, and the count of match 2 goes back to 0.
    QTest::keyClick(control(QStringLiteral("lblPartido2(4)")), Qt::Key_Space);
    EXPECT_EQ(texto(QStringLiteral("lblApuestasPartido(1)")), "0");
}

}  // namespace
}  // namespace velmora::pruebas
