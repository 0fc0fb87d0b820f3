/*
 * Drives the main window through its controls by objectName and checks the counters, visibility
 * and Combinacion state that each action leaves. It uses the window, Combinacion and message
 * double of the VentanaPrueba fixture; queued answers in mensajes.respuestas reply to the window's
 * questions. Reducer tests rebuild the window by resetting it, setting reductores and calling
 * SetUp again. Long runs and modal dialogs are driven from QTimer callbacks, which fire while the
 * calculation or the dialog processes events.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>

#include "engine/ReductorCobertura.h"
#include "engine/Textos.h"
#include "engine/ui/CajaNumerica.h"
#include "engine/ui/Celda.h"
#include "gui/VentanaPrueba.h"

namespace velmora::pruebas {
namespace {

using Tipo = MensajesDoble::Tipo;

// A reducer that keeps the first condicionada as its result once a cycle is over and then
// yields until the user stops it, like a reducer running cycles.
class ReductorDoble final : public Reductor {
  public:
    // Only records the call, so the test can see that liberar ran after the run.
    void preparar(const ResultadosUsados&, std::size_t, int, bool) override { preparado = true; }
    // When completarCiclo is set, stores the first conditioned row (six bytes) as the single
    // reduced bet. It then keeps yielding at FinCiclo until ceder reports a stop, so it never ends
    // on its own.
    void reducir(Combinacion& c, const ParametrosReduccion& p, Progreso& progreso) override {
        parametros = p;
        if (completarCiclo) {
            c.apuestasReducidas = AlmacenApuestas(1);
            std::copy_n(c.apuestasCondicionadas.fila(0), 6, c.apuestasReducidas.fila(0));
            c.contadores.reducidas = 1;
            c.contadores.tooltipReducidas = "Obtenida en el ciclo: 1";
            c.indicadores.ciclos = "1";
        }
        // Loops until ceder returns true; the empty body only keeps yielding.
        while (!progreso.ceder(PuntoCesion::FinCiclo)) {
        }
    }
    void liberar() override { preparado = false; }

    // Setting this to false simulates a stop that comes before any cycle completes.
    bool completarCiclo = true;
    bool preparado = false;
    // The parameters of the last call, checked after the run.
    ParametrosReduccion parametros;
};

class FrmPrincipalTest : public VentanaPrueba {
  protected:
    // Clears the box, then types key by key, so the box's input mask and change handlers act as
    // they would for a user.
    void escribir(const QString& nombre, const QString& valor) {
        auto* caja = control<QLineEdit>(nombre);
        caja->clear();
        QTest::keyClicks(caja, valor);
    }
    // setCurrentIndex emits the combo's change signal, so the window reacts as it would to a
    // user's choice.
    void elegir(const QString& nombre, int indice) {
        control<QComboBox>(nombre)->setCurrentIndex(indice);
    }
    // One Resultado in every match but two in the first: T = 2.
    void baseDeDos() {
        // Cells 0 and 5 in match 1, then cell 0 in matches 2 to 6: 2 × 1^5 = 2.
        clic(QStringLiteral("lblPartido1(0)"));
        clic(QStringLiteral("lblPartido1(5)"));
        for (int m = 2; m <= 6; ++m) clic(QStringLiteral("lblPartido%1(0)").arg(m));
    }
    Celda* celda(const QString& nombre) { return control<Celda>(nombre); }
};

TEST_F(FrmPrincipalTest, StartsWithTheEngineDefaults) {
    EXPECT_EQ(ventana->windowTitle(), QStringLiteral("VELMORA 5.12G"));
    EXPECT_EQ(control<QComboBox>(QStringLiteral("cboTipoReduccion"))->currentText(), "Al 5");
    EXPECT_EQ(control<QComboBox>(QStringLiteral("cboReductor"))->currentText(), "Trebol");
    EXPECT_EQ(control<QComboBox>(QStringLiteral("cboModos"))->currentText(), "--------");
    EXPECT_TRUE(control<QCheckBox>(QStringLiteral("chkActivarCiclos"))->isChecked());
    EXPECT_FALSE(control<QCheckBox>(QStringLiteral("chkRandom"))->isChecked());
    // Each settings box's default text and enabled state; txtNColumnas and txtPasadas start
    // disabled.
    const struct {
        const char* caja;
        const char* valor;
        bool habilitada;
    } cajas[] = {{"txtPorcentaje", "100", true},
                 {"txtNColumnas", "1", false},
                 {"txtSECTOR", "50", true},
                 {"txtSemilla", "0", true},
                 {"txtPasadas", "0", false}};
    for (const auto& c : cajas) {
        auto* caja = control<QLineEdit>(QLatin1String(c.caja));
        EXPECT_EQ(caja->text(), QLatin1String(c.valor)) << c.caja;
        EXPECT_EQ(caja->isEnabled(), c.habilitada) << c.caja;
    }
    EXPECT_FALSE(control(QStringLiteral("picOpcionesREDUCTORES"))->isVisible());
    EXPECT_FALSE(control(QStringLiteral("cmdDetener"))->isVisible());
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("optQuinigolBase(0)"))->isChecked());
    EXPECT_TRUE(control(QStringLiteral("picBASEporRESULTADOS"))->isVisible());
    EXPECT_FALSE(control(QStringLiteral("picBASEporPRONOSTICO"))->isVisible());
    for (const char* contador : {"lblApuIniciales", "lblApuInicialesEURO", "lblApuCondicionadas",
                                 "lblApuestasReduccion", "lblApuestasReduccionEURO"}) {
        EXPECT_EQ(texto(QLatin1String(contador)), "0") << contador;
    }
    EXPECT_FALSE(control(QStringLiteral("lblApuImportadas"))->isVisible());
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtPartido(11)"))->text(), "Equipo12");
    EXPECT_EQ(texto(QStringLiteral("lblPartido3(15)")), "M M");
    // The winning column starts with class 0 selected for every team.
    for (int t = 0; t < kEquipos; ++t) {
        EXPECT_TRUE(celda(QStringLiteral("lblResultado0(%1)").arg(t))->seleccionada());
    }
    // A fresh window counts as saved, and its stop request starts set.
    EXPECT_TRUE(combinacion().baseGuardada);
    EXPECT_TRUE(combinacion().peticionDetener);
}

TEST_F(FrmPrincipalTest, ResultadoCellsToggleAndRecomputeTheSize) {
    clic(QStringLiteral("lblPartido1(0)"));
    clic(QStringLiteral("lblPartido1(5)"));
    // Match 0 now has two Resultados, but the total stays 0 because the other matches have none.
    EXPECT_EQ(texto(QStringLiteral("lblApuestasPartido(0)")), "2");
    EXPECT_TRUE(celda(QStringLiteral("lblPartido1(5)"))->seleccionada());
    EXPECT_EQ(texto(QStringLiteral("lblApuIniciales")), "0");
    EXPECT_TRUE(combinacion().cambiosDesdeGeneracion);
    EXPECT_FALSE(combinacion().baseGuardada);

    // Every Resultado in matches 1 to 5: 2 × 16^5 = 2,097,152, shown with dots as thousands
    // separators.
    for (int m = 1; m < kPartidos; ++m) clic(QStringLiteral("imgALLPartido(%1)").arg(m));
    EXPECT_EQ(texto(QStringLiteral("lblApuIniciales")), "2.097.152");
    EXPECT_EQ(texto(QStringLiteral("lblApuInicialesEURO")), "2.097.152");

    // Deselecting one cell in match 0 gives 1 × 16^5 = 1,048,576.
    clic(QStringLiteral("lblPartido1(5)"));
    EXPECT_EQ(texto(QStringLiteral("lblApuestasPartido(0)")), "1");
    EXPECT_FALSE(celda(QStringLiteral("lblPartido1(5)"))->seleccionada());
    EXPECT_EQ(texto(QStringLiteral("lblApuIniciales")), "1.048.576");

    // Clearing match 0 makes it a zero factor, so the total is 0.
    clic(QStringLiteral("imgINIPartido(0)"));
    EXPECT_EQ(texto(QStringLiteral("lblApuIniciales")), "0");
}

TEST_F(FrmPrincipalTest, PronosticoViewMultipliesTheTeamCounts) {
    clic(QStringLiteral("cmdSWITCH"));
    // An empty Base switches view without asking.
    EXPECT_TRUE(mensajes.registro.empty());
    EXPECT_TRUE(control(QStringLiteral("picBASEporPRONOSTICO"))->isVisible());
    EXPECT_EQ(control<QPushButton>(QStringLiteral("cmdSWITCH"))->text(),
              "Cambiar a por Resultados");
    EXPECT_FALSE(control(QStringLiteral("cmdAlAzar"))->isVisible());

    // The counts of teams 0 and 1 multiply into match 0: 2 × 1 = 2.
    clic(QStringLiteral("lblSigno0(0)"));
    clic(QStringLiteral("lblSigno1(0)"));
    clic(QStringLiteral("lblSigno3(1)"));
    EXPECT_EQ(texto(QStringLiteral("lblApuestasPartido(0)")), "2");
    EXPECT_EQ(combinacion().contadorEquipo(0), 2);

    // Every match reaches 16, and 16^6 = 16,777,216.
    clic(QStringLiteral("imgALLPronostico"));
    for (int m = 0; m < kPartidos; ++m) {
        EXPECT_EQ(texto(QStringLiteral("lblApuestasPartido(%1)").arg(m)), "16");
    }
    EXPECT_EQ(texto(QStringLiteral("lblApuIniciales")), "16.777.216");
}

TEST_F(FrmPrincipalTest, SwitchingViewsAsksWhenTheBaseHasOptions) {
    clic(QStringLiteral("lblPartido2(3)"));
    // Each respuestas entry answers one question; false means No, which keeps the Resultados view
    // and its count.
    mensajes.respuestas = {false};
    clic(QStringLiteral("cmdSWITCH"));
    ASSERT_EQ(mensajes.registro.size(), 1u);
    EXPECT_EQ(mensajes.registro[0].tipo, Tipo::Pregunta);
    EXPECT_EQ(mensajes.registro[0].titulo, "VELMORA");
    EXPECT_EQ(mensajes.registro[0].texto, QString::fromUtf8(textos::kPreguntaCambioVista));
    EXPECT_TRUE(control(QStringLiteral("picBASEporRESULTADOS"))->isVisible());
    EXPECT_EQ(texto(QStringLiteral("lblApuestasPartido(1)")), "1");

    mensajes.respuestas = {true};
    clic(QStringLiteral("cmdSWITCH"));
    EXPECT_TRUE(control(QStringLiteral("picBASEporPRONOSTICO"))->isVisible());
    // Yes switches the view and clears the Base, so match 1 goes from 1 to 0.
    EXPECT_EQ(texto(QStringLiteral("lblApuestasPartido(1)")), "0");

    // Back to the Resultados view: it is shown reset.
    clic(QStringLiteral("lblSigno2(4)"));
    mensajes.respuestas = {true};
    clic(QStringLiteral("cmdSWITCH"));
    EXPECT_FALSE(celda(QStringLiteral("lblPartido2(3)"))->seleccionada());
    EXPECT_EQ(combinacion().tamanoSistema, 0u);
}

TEST_F(FrmPrincipalTest, CalcularCopiesTheSystemFromEachOfItsCommands) {
    // Three commands that must each run the same calculation.
    const std::function<void()> comandos[] = {
        [&] { clic(QStringLiteral("lblCalcular")); },
        [&] { clic(QStringLiteral("imgCalcular")); },
        [&] { control<QAction>(QStringLiteral("menuCalcularCombinacion"))->trigger(); },
    };
    baseDeDos();
    // Index 0 is "Al directo" (see the reset test): the system is copied, so the reduced count
    // equals the conditioned count, 2.
    elegir(QStringLiteral("cboTipoReduccion"), 0);
    for (const auto& comando : comandos) {
        // Counters are cleared and the window refreshed before each command, so each command must
        // itself bring them back to 2.
        combinacion().contadores.limpiar();
        ventana->refrescar();
        comando();
        EXPECT_EQ(texto(QStringLiteral("lblApuCondicionadas")), "2");
        EXPECT_EQ(texto(QStringLiteral("lblApuestasReduccion")), "2");
        EXPECT_EQ(texto(QStringLiteral("lblApuestasReduccionEURO")), "2");
        EXPECT_EQ(texto(QStringLiteral("lblCiclos")), "0");
        EXPECT_FALSE(control(QStringLiteral("cmdDetener"))->isVisible());
        EXPECT_TRUE(control(QStringLiteral("picCalcular"))->isEnabled());
        EXPECT_FALSE(combinacion().cambiosDesdeGeneracion);
    }
    ASSERT_EQ(combinacion().apuestasReducidas.filas(), 2u);
    EXPECT_EQ(combinacion().apuestasReducidas.fila(1)[0], 6);  // "1-1" in match 1
    EXPECT_TRUE(mensajes.registro.empty());
}

TEST_F(FrmPrincipalTest, CalcularReportsItsErrors) {
    // An empty Base: a total of 0 is rejected before any reducer runs.
    clic(QStringLiteral("lblCalcular"));
    ASSERT_EQ(mensajes.registro.size(), 1u);
    EXPECT_EQ(mensajes.registro[0].tipo, Tipo::Error);
    EXPECT_EQ(mensajes.registro[0].texto, "ERROR: Apuestas del sistema TOTAL igual a 0.");
    EXPECT_EQ(mensajes.registro[0].titulo, "VELMORA");
    EXPECT_TRUE(control(QStringLiteral("picCalcular"))->isEnabled());

    // "Al 5" needs a reducer, and this window was given none.
    baseDeDos();
    clic(QStringLiteral("lblCalcular"));
    ASSERT_EQ(mensajes.registro.size(), 2u);
    EXPECT_EQ(mensajes.registro[1].texto, QString::fromUtf8(textos::kErrorReductor));
    EXPECT_EQ(texto(QStringLiteral("lblApuestasReduccion")), "0");
    EXPECT_TRUE(control(QStringLiteral("picCalcular"))->isEnabled());
    EXPECT_FALSE(control(QStringLiteral("cmdDetener"))->isVisible());
}

// A message box of "Calcular" stands over counters that already show what it speaks of.
TEST_F(FrmPrincipalTest, CalcularMessagesStandOverTheCountersTheyTalkAbout) {
    // alMostrar runs when a message box is shown, and its string is stored as detras. It snapshots
    // both counters at that moment.
    mensajes.alMostrar = [&] {
        return texto(QStringLiteral("lblApuCondicionadas")) + QLatin1Char('/') +
               texto(QStringLiteral("lblApuestasReduccion"));
    };
    baseDeDos();
    elegir(QStringLiteral("cboTipoReduccion"), 0);
    clic(QStringLiteral("lblCalcular"));
    // The first run succeeds without a message, so the log is still empty.
    ASSERT_EQ(texto(QStringLiteral("lblApuCondicionadas")), "2");

    // Only "1-1-1-1-1-1" is accepted: both bets go.
    combinacion().filtros.figurasResultados[10] = true;
    // Ticking the box enables the filter whose figure was set above; recalculating leaves no
    // surviving bet.
    clic(QStringLiteral("chkFiltros(5)"));
    clic(QStringLiteral("lblCalcular"));
    ASSERT_EQ(mensajes.registro.size(), 1u);
    EXPECT_EQ(mensajes.registro[0].texto, QString::fromUtf8(textos::kErrorSinSupervivientes));
    EXPECT_EQ(mensajes.registro[0].detras.toStdString(), "0/0");

    // Three imported bets, one of them twice: the warning stands over the two that remain.
    clic(QStringLiteral("optQuinigolBase(1)"));
    AlmacenApuestas importadas(3);
    const std::uint8_t filas[3][6] = {{1, 1, 1, 1, 1, 1}, {6, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}};
    // 18 = 3 rows × 6 matches, copied as one block.
    std::copy_n(&filas[0][0], 18, importadas.datos());
    combinacion().fijarImportadas(std::move(importadas));
    ventana->refrescar();
    clic(QStringLiteral("lblCalcular"));
    ASSERT_EQ(mensajes.registro.size(), 2u);
    EXPECT_EQ(mensajes.registro[1].tipo, Tipo::Aviso);
    // The duplicate is already dropped when the warning shows: 2 conditioned and 2 reduced.
    EXPECT_EQ(mensajes.registro[1].detras.toStdString(), "2/2");
}

TEST_F(FrmPrincipalTest, CalcularNormalisesTheSettingsTexts) {
    baseDeDos();
    elegir(QStringLiteral("cboTipoReduccion"), 0);
    clic(QStringLiteral("cmdOpcionesAvanzadas"));
    escribir(QStringLiteral("txtPorcentaje"), QStringLiteral("250"));
    escribir(QStringLiteral("txtSECTOR"), {});
    escribir(QStringLiteral("txtSemilla"), {});
    // optTipo(0) enables txtNColumnas for editing; optTipo(1) switches back to percentage mode
    // before the calculation.
    clic(QStringLiteral("optTipo(0)"));
    escribir(QStringLiteral("txtNColumnas"), QStringLiteral("0"));
    clic(QStringLiteral("optTipo(1)"));
    clic(QStringLiteral("lblCalcular"));
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtPorcentaje"))->text(), "100");
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtSECTOR"))->text(), "50");
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtNColumnas"))->text(), "1");
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtSemilla"))->text(), "0");
    // 250 % became 100 %, so "Al directo" copied the system.
    EXPECT_EQ(texto(QStringLiteral("lblApuestasReduccion")), "2");
}

TEST_F(FrmPrincipalTest, AReductionKeepsTheWindowResponsiveAndStopsOnTheStopImage) {
    ReductorDoble reductor;
    // The window is destroyed and rebuilt by SetUp, so it is created with the double as its Trebol
    // reducer.
    ventana.reset();
    reductores.trebol = &reductor;
    SetUp();
    baseDeDos();

    bool ocupada = false, detenerVisible = false, cierreRechazado = false;
    // 40 ms into the run, while the double yields, this checks that everything is disabled and
    // that a close request is rejected, then presses the stop control.
    QTimer::singleShot(40, ventana.get(), [&] {
        ocupada = !control(QStringLiteral("picCalcular"))->isEnabled() &&
                  !control(QStringLiteral("picBASEporRESULTADOS"))->isEnabled() &&
                  !control(QStringLiteral("txtPartido(0)"))->isEnabled();
        // Every action of the menu bar must be disabled too.
        for (QAction* menu : ventana->menuBar()->actions()) ocupada = ocupada && !menu->isEnabled();
        for (const char* imagen : {"imgCalcular", "imgGarantias", "imgEscrutador", "imgAnalisis",
                                   "imgSellado", "imgGuardarARN", "imgAyuda", "lblCalcular"}) {
            ocupada = ocupada && !control(QLatin1String(imagen))->isEnabled();
        }
        detenerVisible = control(QStringLiteral("cmdDetener"))->isVisible();
        QCloseEvent cierre;
        QApplication::sendEvent(ventana.get(), &cierre);
        cierreRechazado = !cierre.isAccepted();
        clic(QStringLiteral("cmdDetener"));
    });
    clic(QStringLiteral("lblCalcular"));

    EXPECT_TRUE(ocupada);
    EXPECT_TRUE(detenerVisible);
    EXPECT_TRUE(cierreRechazado);
    EXPECT_TRUE(mensajes.registro.empty());
    EXPECT_EQ(reductor.parametros.radio, 1);
    EXPECT_EQ(reductor.parametros.desorden, 0);  // N div 8 with N = 2
    // liberar ran after the stop.
    EXPECT_FALSE(reductor.preparado);
    EXPECT_EQ(texto(QStringLiteral("lblApuestasReduccion")), "1");
    EXPECT_EQ(control(QStringLiteral("lblApuestasReduccion"))->toolTip(),
              "Obtenida en el ciclo: 1");
    EXPECT_EQ(texto(QStringLiteral("lblCiclos")), "1");
    EXPECT_EQ(combinacion().apuestasReducidas.fila(0)[0], 1);  // back to codes: "0-0"
    EXPECT_TRUE(control(QStringLiteral("picCalcular"))->isEnabled());
    EXPECT_FALSE(control(QStringLiteral("cmdDetener"))->isVisible());
    // The stop request is set again once the run has ended.
    EXPECT_TRUE(combinacion().peticionDetener);

    // Stopped before a cycle completed: no result is shown.
    reductor.completarCiclo = false;
    // A preset tooltip, so the check below shows that the run clears it when no cycle completes.
    combinacion().contadores.tooltipReducidas = "Obtenida en el ciclo: 1";
    QTimer::singleShot(20, ventana.get(), [&] { clic(QStringLiteral("cmdDetener")); });
    clic(QStringLiteral("lblCalcular"));
    EXPECT_EQ(texto(QStringLiteral("lblApuestasReduccion")), "0");
    // The conditioned count is still shown even though there is no reduced result.
    EXPECT_EQ(texto(QStringLiteral("lblApuCondicionadas")), "2");
    EXPECT_TRUE(control(QStringLiteral("lblApuestasReduccion"))->toolTip().isEmpty());
}

TEST_F(FrmPrincipalTest, AllOfAMatchClearsTheCountersAndNoneOfItDoesNot) {
    baseDeDos();
    elegir(QStringLiteral("cboTipoReduccion"), 0);
    clic(QStringLiteral("lblCalcular"));
    // Clearing one match sets the total to 0 but leaves the calculated counters.
    clic(QStringLiteral("imgINIPartido(3)"));
    EXPECT_EQ(texto(QStringLiteral("lblApuCondicionadas")), "2");
    EXPECT_EQ(texto(QStringLiteral("lblApuestasReduccion")), "2");
    EXPECT_EQ(texto(QStringLiteral("lblApuIniciales")), "0");
    // Selecting every Resultado in match 3 gives 2 × 16 = 32 and clears both calculated counters.
    clic(QStringLiteral("imgALLPartido(3)"));
    EXPECT_EQ(texto(QStringLiteral("lblApuCondicionadas")), "0");
    EXPECT_EQ(texto(QStringLiteral("lblApuestasReduccion")), "0");
    EXPECT_EQ(texto(QStringLiteral("lblApuIniciales")), "32");
}

TEST_F(FrmPrincipalTest, TheBaseSourceShowsItsOwnControls) {
    clic(QStringLiteral("optQuinigolBase(1)"));
    EXPECT_TRUE(mensajes.registro.empty());
    EXPECT_EQ(combinacion().modo(), ModoBase::DesdeFichero);
    for (const char* visible : {"txtFicheroASCII", "cmdDesdeFichero", "cmdAbrirFiltrosSOLO",
                                "cmdGuardarFiltrosSOLO", "lblApuImportadas"}) {
        EXPECT_TRUE(control(QLatin1String(visible))->isVisible()) << visible;
    }
    for (const char* oculto : {"txtFicheroBASE", "cmdAbrirBASE", "cmdGuardarBASE",
                               "picNumeroApuestas", "lblEtiquetaNApu", "cmdSWITCH", "cmdAlAzar",
                               "lblApuIniciales", "imgINIPronostico", "imgALLPronostico"}) {
        EXPECT_FALSE(control(QLatin1String(oculto))->isVisible()) << oculto;
    }
    EXPECT_TRUE(control(QStringLiteral("picBASEporRESULTADOS"))->isVisible());
    // In file mode the grid stays visible but is locked.
    EXPECT_FALSE(control(QStringLiteral("picBASEporRESULTADOS"))->isEnabled());

    clic(QStringLiteral("optQuinigolBase(0)"));
    // Back in DesdeCero, the Base file name shows the default "Sin guardar.xml".
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtFicheroBASE"))->text(), "Sin guardar.xml");
    EXPECT_TRUE(control(QStringLiteral("cmdAlAzar"))->isVisible());
    EXPECT_TRUE(control(QStringLiteral("picBASEporRESULTADOS"))->isEnabled());

    // With conditioned bets the change asks first, and No puts the option back.
    baseDeDos();
    elegir(QStringLiteral("cboTipoReduccion"), 0);
    // Conditioned bets now exist, so the mode change asks first.
    clic(QStringLiteral("lblCalcular"));
    mensajes.respuestas = {false};
    clic(QStringLiteral("optQuinigolBase(1)"));
    ASSERT_EQ(mensajes.registro.size(), 1u);
    EXPECT_EQ(mensajes.registro[0].texto, QString::fromUtf8(textos::kPreguntaCambioModo));
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("optQuinigolBase(0)"))->isChecked());
    EXPECT_EQ(combinacion().modo(), ModoBase::DesdeCero);
    EXPECT_EQ(texto(QStringLiteral("lblApuCondicionadas")), "2");

    mensajes.respuestas = {true};
    clic(QStringLiteral("optQuinigolBase(1)"));
    EXPECT_EQ(combinacion().modo(), ModoBase::DesdeFichero);
    EXPECT_EQ(texto(QStringLiteral("lblApuCondicionadas")), "0");
    EXPECT_TRUE(combinacion().baseGuardada);
}

TEST_F(FrmPrincipalTest, InitialisingTheCombinationAsksWhenUnsaved) {
    // Two clicks leave the combination unsaved.
    clic(QStringLiteral("lblPartido4(7)"));
    clic(QStringLiteral("lblResultadoM(2)"));
    mensajes.respuestas = {false};
    clic(QStringLiteral("imgINICombinacion"));
    ASSERT_EQ(mensajes.registro.size(), 1u);
    EXPECT_EQ(mensajes.registro[0].texto, QString::fromUtf8(textos::kPreguntaInicializar));
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtPartido(0)"))->text(), "Equipo1");
    EXPECT_TRUE(celda(QStringLiteral("lblPartido4(7)"))->seleccionada());

    mensajes.respuestas = {true};
    // The menu action asks and resets exactly as the image does.
    control<QAction>(QStringLiteral("menuNuevaBaseXML"))->trigger();
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtPartido(0)"))->text(), "");
    EXPECT_FALSE(celda(QStringLiteral("lblPartido4(7)"))->seleccionada());
    // The winning column is back to class 0 for the team.
    EXPECT_TRUE(celda(QStringLiteral("lblResultado0(2)"))->seleccionada());
    EXPECT_EQ(texto(QStringLiteral("lblApuestasPartido(3)")), "0");
    EXPECT_TRUE(combinacion().baseGuardada);

    // Nothing unsaved: no question.
    clic(QStringLiteral("imgINICombinacion"));
    EXPECT_EQ(mensajes.registro.size(), 2u);
}

TEST_F(FrmPrincipalTest, TheWinningColumnSelectsOneClassPerTeam) {
    clic(QStringLiteral("lblResultado2(3)"));
    EXPECT_EQ(combinacion().ganadora(3), 2);
    EXPECT_TRUE(celda(QStringLiteral("lblResultado2(3)"))->seleccionada());
    EXPECT_FALSE(celda(QStringLiteral("lblResultado0(3)"))->seleccionada());
    // Clicking the selected class again keeps it: each team has one class and there is no toggle
    // off.
    clic(QStringLiteral("lblResultado2(3)"));
    EXPECT_EQ(combinacion().ganadora(3), 2);
    // Changing the winning column marks neither a change since generation nor an unsaved Base.
    EXPECT_FALSE(combinacion().cambiosDesdeGeneracion);
    EXPECT_TRUE(combinacion().baseGuardada);
}

TEST_F(FrmPrincipalTest, NumericBoxesLetOnlyDigitsIn) {
    clic(QStringLiteral("cmdOpcionesAvanzadas"));
    auto* porcentaje = control<QLineEdit>(QStringLiteral("txtPorcentaje"));
    porcentaje->clear();
    // Only the digit gets through; Return leaves the text as it is.
    QTest::keyClicks(porcentaje, QStringLiteral("7a-,"));
    QTest::keyClick(porcentaje, Qt::Key_Return);
    EXPECT_EQ(porcentaje->text(), "7");
    QTest::keyClick(porcentaje, Qt::Key_Backspace);
    EXPECT_EQ(porcentaje->text(), "");

    QApplication::clipboard()->setText(QStringLiteral("1a2,5"));
    // Pasting is filtered the same way ("1a2,5" becomes "125"), and the value reaches
    // ajustes.porcentaje at once.
    porcentaje->paste();
    EXPECT_EQ(porcentaje->text(), "125");
    EXPECT_EQ(combinacion().ajustes.porcentaje, "125");
}

// Keys sent as X11 delivers them: editing keys carry a control character as their text, and
// they must still edit; only typed characters go through the mask.
TEST_F(FrmPrincipalTest, EditingKeysKeepTheirMeaningInTheNumericBoxes) {
    const struct {
        const char* nombre;
        int cursor;  // -1: everything selected
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        const char* texto;
        const char* despues;  // typed next, to show where the cursor went
        const char* queda;
    } casos[] = {
        {"Delete", 1, Qt::Key_Delete, Qt::NoModifier, "\x7f", "", "134"},
        {"Backspace", 1, Qt::Key_Backspace, Qt::NoModifier, "\b", "", "234"},
        {"Ctrl+V", 4, Qt::Key_V, Qt::ControlModifier, "\x16", "", "1234506"},
        {"Ctrl+X", -1, Qt::Key_X, Qt::ControlModifier, "\x18", "", ""},
        {"Left", 4, Qt::Key_Left, Qt::NoModifier, "", "9", "12394"},
        {"Home", 4, Qt::Key_Home, Qt::NoModifier, "", "9", "91234"},
        {"End", 0, Qt::Key_End, Qt::NoModifier, "", "9", "12349"},
        {"a", 4, Qt::Key_A, Qt::NoModifier, "a", "", "1234"},
        {"Enter", 4, Qt::Key_Return, Qt::NoModifier, "\r", "", "1234"},
    };
    const char* cajas[] = {"txtPorcentaje", "txtNColumnas", "txtSECTOR", "txtPasadas",
                           "txtSemilla"};
    // The five boxes are one widget, and some are disabled by the panel rules: the keys go to a
    // box of the same kind outside the window.
    for (const char* nombre : cajas) {
        // The window's five boxes must be CajaNumerica for the stand-alone box below to stand for
        // them.
        ASSERT_NE(ventana->findChild<CajaNumerica*>(QString::fromLatin1(nombre)), nullptr)
            << nombre;
    }
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // A fresh integer box for each case, starting at "1234".
        CajaNumerica caja(ModoMascara::Entero);
        caja.setText(QStringLiteral("1234"));
        if (caso.cursor < 0) {
            caja.selectAll();
        } else {
            caja.setCursorPosition(caso.cursor);
        }
        // On paste "5x06" is filtered to "506", so Ctrl+V at position 4 gives "1234506".
        QApplication::clipboard()->setText(QStringLiteral("5x06"));
        // The event carries control-character text as X11 sends it. The box must act on the key:
        // Delete at 1 removes '2' to give "134", and Backspace at 1 removes '1' to give "234".
        QKeyEvent evento(QEvent::KeyPress, caso.tecla, caso.modificadores,
                         QString::fromLatin1(caso.texto));
        QApplication::sendEvent(&caja, &evento);
        // Moving keys are checked by typing 9 afterwards: Left from 4 gives "12394".
        if (*caso.despues != '\0') QTest::keyClicks(&caja, QString::fromLatin1(caso.despues));
        EXPECT_EQ(caja.text().toStdString(), caso.queda);
    }
}

TEST_F(FrmPrincipalTest, EnterInATeamBoxMovesToTheNextOne) {
    // Focus checks need the window to be active, so the test waits for it.
    ventana->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    auto* ultima = control<QLineEdit>(QStringLiteral("txtPartido(11)"));
    ultima->setFocus();
    // Return in the last team box wraps round to the first box and selects its text.
    QTest::keyClick(ultima, Qt::Key_Return);
    auto* primera = control<QLineEdit>(QStringLiteral("txtPartido(0)"));
    EXPECT_TRUE(primera->hasFocus());
    EXPECT_EQ(primera->selectedText(), "Equipo1");
    QTest::keyClick(primera, Qt::Key_Enter);
    EXPECT_TRUE(control<QLineEdit>(QStringLiteral("txtPartido(1)"))->hasFocus());

    primera->setText(QStringLiteral("Real Sociedad de Fútbol SAD"));
    // The 27-character name is cut to 21 characters.
    EXPECT_EQ(primera->text().size(), 21);
}

TEST_F(FrmPrincipalTest, TheSettingsPanelFollowsTheReducerAndRandomSearch) {
    clic(QStringLiteral("cmdOpcionesAvanzadas"));
    // Reducer 0 enables Pasadas and hides the sector box and its label.
    elegir(QStringLiteral("cboReductor"), 0);
    auto* pasadas = control<QLineEdit>(QStringLiteral("txtPasadas"));
    EXPECT_TRUE(pasadas->isEnabled());
    EXPECT_FALSE(control(QStringLiteral("txtSECTOR"))->isVisible());
    EXPECT_FALSE(control(QStringLiteral("lblSectores"))->isVisible());
    escribir(QStringLiteral("txtPasadas"), QStringLiteral("12"));
    // Random search zeroes and locks Pasadas; unticking it unlocks the box but keeps "0".
    clic(QStringLiteral("chkRandom"));
    EXPECT_EQ(pasadas->text(), "0");
    EXPECT_FALSE(pasadas->isEnabled());
    clic(QStringLiteral("chkRandom"));
    EXPECT_TRUE(pasadas->isEnabled());
    escribir(QStringLiteral("txtPasadas"), QStringLiteral("7"));
    // Reducer 1 zeroes and locks Pasadas as well, and shows the sector box.
    elegir(QStringLiteral("cboReductor"), 1);
    EXPECT_EQ(pasadas->text(), "0");
    EXPECT_FALSE(pasadas->isEnabled());
    EXPECT_TRUE(control(QStringLiteral("txtSECTOR"))->isVisible());

    // Column-count mode enables txtNColumnas and disables the percentage box, so the typing below
    // has no effect on it.
    clic(QStringLiteral("optTipo(0)"));
    EXPECT_TRUE(control(QStringLiteral("txtNColumnas"))->isEnabled());
    EXPECT_FALSE(control(QStringLiteral("txtPorcentaje"))->isEnabled());
    escribir(QStringLiteral("txtPorcentaje"), QStringLiteral("40"));
    clic(QStringLiteral("optTipo(1)"));
    escribir(QStringLiteral("txtPorcentaje"), QStringLiteral("40"));
    // The percentage button resets the typed 40 to 100.
    clic(QStringLiteral("cmdPorcentaje"));
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtPorcentaje"))->text(), "100");

    auto* semilla = control<QLineEdit>(QStringLiteral("txtSemilla"));
    // A double click with no seed tooltip leaves 0; once the tooltip reads "Ultima semilla:
    // 1234567", the number is copied in.
    QTest::mouseDClick(semilla, Qt::LeftButton);
    EXPECT_EQ(semilla->text(), "0");
    combinacion().ajustes.tooltipSemilla = "Ultima semilla: 1234567";
    ventana->refrescar();
    QTest::mouseDClick(semilla, Qt::LeftButton);
    EXPECT_EQ(semilla->text(), "1234567");

    clic(QStringLiteral("cmdCerrarOpcionesREDUCTORES"));
    EXPECT_FALSE(control(QStringLiteral("picOpcionesREDUCTORES"))->isVisible());
}

TEST_F(FrmPrincipalTest, TheResetImageRestoresEveryReductionSetting) {
    elegir(QStringLiteral("cboReductor"), 0);
    elegir(QStringLiteral("cboModos"), 0);
    clic(QStringLiteral("chkActivarCiclos"));
    clic(QStringLiteral("cmdOpcionesAvanzadas"));
    clic(QStringLiteral("optTipo(0)"));
    escribir(QStringLiteral("txtNColumnas"), QStringLiteral("9"));
    escribir(QStringLiteral("txtPasadas"), QStringLiteral("3"));
    escribir(QStringLiteral("txtSemilla"), QStringLiteral("77"));
    combinacion().ajustes.tooltipSemilla = "Ultima semilla: 5";
    clic(QStringLiteral("chkRandom"));

    clic(QStringLiteral("imgINIOpciones"));
    EXPECT_EQ(control<QComboBox>(QStringLiteral("cboReductor"))->currentText(), "Trebol");
    // After the reset the reduction type is "Al directo", while a new window starts at "Al 5".
    EXPECT_EQ(control<QComboBox>(QStringLiteral("cboTipoReduccion"))->currentText(), "Al directo");
    EXPECT_EQ(control<QComboBox>(QStringLiteral("cboModos"))->currentText(), "--------");
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("optTipo(1)"))->isChecked());
    EXPECT_TRUE(control<QCheckBox>(QStringLiteral("chkActivarCiclos"))->isChecked());
    EXPECT_FALSE(control<QCheckBox>(QStringLiteral("chkRandom"))->isChecked());
    const std::pair<const char*, const char*> cajas[] = {{"txtPorcentaje", "100"},
                                                         {"txtNColumnas", "1"},
                                                         {"txtPasadas", "0"},
                                                         {"txtSemilla", "0"},
                                                         {"txtSECTOR", "50"}};
    for (const auto& [nombre, valor] : cajas) {
        EXPECT_EQ(control<QLineEdit>(QLatin1String(nombre))->text(), QLatin1String(valor));
    }
    EXPECT_TRUE(control(QStringLiteral("txtSemilla"))->toolTip().isEmpty());
}

TEST_F(FrmPrincipalTest, ClosingWithUnsavedChangesAsks) {
    // Sends the close event directly and reports whether the window accepted it.
    const auto cerrar = [&] {
        QCloseEvent cierre;
        QApplication::sendEvent(ventana.get(), &cierre);
        return cierre.isAccepted();
    };
    clic(QStringLiteral("lblPartido1(1)"));
    mensajes.respuestas = {false};
    EXPECT_FALSE(cerrar());
    ASSERT_EQ(mensajes.registro.size(), 1u);
    EXPECT_EQ(mensajes.registro[0].texto, QString::fromUtf8(textos::kPreguntaSalir));
    mensajes.respuestas = {true};
    EXPECT_TRUE(cerrar());

    // "Salir" with nothing unsaved closes at once.
    ventana->show();
    combinacion().baseGuardada = true;
    control<QAction>(QStringLiteral("menuSalir"))->trigger();
    EXPECT_FALSE(ventana->isVisible());
    EXPECT_EQ(mensajes.registro.size(), 2u);
}

TEST_F(FrmPrincipalTest, TheRandomBaseDialogFillsTheResultadosView) {
    // A non-zero conditioned count, to show that the new Base clears it.
    combinacion().contadores.condicionadas = 5;
    std::vector<std::array<int, kPartidos>> rellenos;
    bool listasEnUno = true, ordenMarcado = false;
    QTimer::singleShot(0, ventana.get(), [&] {
        QWidget* dialogo = QApplication::activeModalWidget();
        ASSERT_NE(dialogo, nullptr);
        EXPECT_EQ(dialogo->windowTitle(), "Generar Base Al azar");
        for (int m = 0; m < kPartidos; ++m) {
            auto* lista = dialogo->findChild<QComboBox*>(QStringLiteral("cboPartido(%1)").arg(m));
            // Each list starts at "1" and has 16 entries.
            listasEnUno = listasEnUno && lista->currentText() == "1" && lista->count() == 16;
            // Index m selects m + 1 Resultados for match m.
            lista->setCurrentIndex(m);
        }
        auto* orden = dialogo->findChild<QCheckBox*>(QStringLiteral("chkOrden"));
        ordenMarcado = orden->isChecked();
        auto* rellenar = dialogo->findChild<QPushButton*>(QStringLiteral("cmdRellenar"));
        // With order kept, the counts follow match order 1 to 6; without it they are shuffled, so
        // only the sorted values are compared.
        for (bool respetar : {true, false}) {
            orden->setChecked(respetar);
            QTest::mouseClick(rellenar, Qt::LeftButton);
            std::array<int, kPartidos> cuentas{};
            for (int m = 0; m < kPartidos; ++m) {
                cuentas[m] = texto(QStringLiteral("lblApuestasPartido(%1)").arg(m)).toInt();
            }
            rellenos.push_back(cuentas);
        }
        dialogo->close();
    });
    clic(QStringLiteral("cmdAlAzar"));
    EXPECT_TRUE(listasEnUno);
    EXPECT_TRUE(ordenMarcado);
    ASSERT_EQ(rellenos.size(), 2u);
    EXPECT_EQ(rellenos[0], (std::array<int, kPartidos>{1, 2, 3, 4, 5, 6}));
    std::array<int, kPartidos> mezclados = rellenos[1];
    std::sort(mezclados.begin(), mezclados.end());
    EXPECT_EQ(mezclados, (std::array<int, kPartidos>{1, 2, 3, 4, 5, 6}));
    // Once the dialog is closed the counters follow the new Base.
    EXPECT_EQ(texto(QStringLiteral("lblApuIniciales")), "720");
    EXPECT_EQ(texto(QStringLiteral("lblApuCondicionadas")), "0");
    EXPECT_FALSE(combinacion().baseGuardada);
}

TEST_F(FrmPrincipalTest, TheRealReducersRunFromTheWindow) {
    Reductor007R r007;
    ReductorTrebol trebol;
    ventana.reset();
    // Both real reducers are installed, and SetUp rebuilds the window with them.
    reductores = {&r007, &trebol};
    SetUp();
    // 3 x 3 x 3 x 3: a perfect "Al 5" covering has 9 bets.
    for (int m = 0; m < kPartidos; ++m) {
        for (int i = 0; i < (m < 4 ? 3 : 1); ++i)
            clic(QStringLiteral("lblPartido%1(%2)").arg(m + 1).arg(i));
    }
    for (int reductor : {0, 1}) {
        elegir(QStringLiteral("cboReductor"), reductor);
        clic(QStringLiteral("chkActivarCiclos"));  // one cycle
        clic(QStringLiteral("lblCalcular"));
        EXPECT_EQ(texto(QStringLiteral("lblApuCondicionadas")), "81");
        EXPECT_EQ(texto(QStringLiteral("lblApuestasReduccion")), "9") << reductor;
        EXPECT_EQ(texto(QStringLiteral("lblCiclos")), "1");
        EXPECT_EQ(control(QStringLiteral("lblApuestasReduccion"))->toolTip(),
                  "Obtenida en el ciclo: 1");
        EXPECT_EQ(combinacion().apuestasReducidas.filas(), 9u);
        // Ticks the box again so the next reducer also runs one cycle.
        clic(QStringLiteral("chkActivarCiclos"));
    }
    EXPECT_TRUE(mensajes.registro.empty());
}

}  // namespace
}  // namespace velmora::pruebas
