// The result-group editor driven through its window by objectName: the labels as the working copy
// of the shown group, the pages, the switch, the picker and the validation on "&Volver".
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "engine/ui/Celda.h"
#include "filters/ui/FrmAciertos.h"
#include "filters/ui/FrmFiltroGruposResultados.h"
#include "support/Dobles.h"

namespace velmora::pruebas {
namespace {

constexpr int kTipo = static_cast<int>(TipoFiltro::GruposResultados);

class FrmFiltroGruposResultadosTest : public ::testing::Test {
  protected:
    // Each test starts from a freshly initialised store, and team t gets the name "Equipo t+1".
    // Test 223 relies on that naming to check that index 11 shows "Equipo 12".
    FrmFiltroGruposResultadosTest() {
        InicializarFiltros(filtros);
        for (int t = 0; t < kEquipos; ++t) equipos[t] = "Equipo " + std::to_string(t + 1);
    }

    // Assigning a new editor discards the previous one. A test can therefore reopen the window on
    // the same store several times, as the table-driven tests below do.
    void abrir() {
        editor = std::make_unique<FrmFiltroGruposResultados>(filtros, equipos, mensajes);
        editor->show();
    }
    template <class T = QWidget>
    T* control(const QString& nombre) {
        // A missing child is reported as a named test failure before the null pointer goes back to
        // the caller. A renamed objectName then shows up by name.
        T* w = editor->findChild<T*>(nombre);
        if (w == nullptr) ADD_FAILURE() << "no control " << nombre.toStdString();
        return w;
    }
    // Sends a real press and release at the widget's centre. Labels and Celda cells that react to
    // mouse events respond to it, not only buttons.
    void clic(const QString& nombre) { QTest::mouseClick(control(nombre), Qt::LeftButton); }
    // Result label i (0..15) of match m (1..6).
    static QString etiqueta(int m, int i) {
        // For example, etiqueta(3, 7) gives "lblPartido3(7)". The match number is 1-based here,
        // while pronosticosPartido is indexed from 0.
        return QStringLiteral("lblPartido%1(%2)").arg(m).arg(i);
    }
    // Reads the cell's own selection, which is the on-screen working copy. It can differ from the
    // store until the editor saves the shown group.
    bool seleccionada(int m, int i) { return control<Celda>(etiqueta(m, i))->seleccionada(); }
    QString texto(const char* nombre) {
        QWidget* w = control(QLatin1String(nombre));
        // "txtAciertos" is a line edit and the title is a push button, so the text is read from
        // whichever of the two the control turns out to be.
        if (auto* caja = qobject_cast<QLineEdit*>(w)) return caja->text();
        return qobject_cast<QPushButton*>(w)->text();
    }
    bool activo(const char* nombre) { return control(QLatin1String(nombre))->isEnabled(); }

    // Presses MODIFICAR and, inside the picker, runs `enPicker` before leaving it with its own
    // "&VOLVER".
    void modificar(const std::function<void(FrmAciertos&)>& enPicker) {
        bool visto = false;
        // The picker is modal, so clic below does not return until it closes. The zero-delay timer
        // fires inside the picker's event loop, which is how the test reaches the open window.
        QTimer::singleShot(0, editor.get(), [&] {
            auto* picker = qobject_cast<FrmAciertos*>(QApplication::activeModalWidget());
            // A different modal window, or none, leaves visto false. The expectation after the
            // click then reports that the picker never opened.
            if (picker == nullptr || picker->objectName() != "frmAciertos") return;
            visto = true;
            enPicker(*picker);
            QTest::mouseClick(picker->findChild<QPushButton*>(QStringLiteral("cmdVolver")),
                              Qt::LeftButton);
        });
        clic(QStringLiteral("cmdModificar"));
        EXPECT_TRUE(visto) << "the picker did not open";
    }

    Filtros filtros;
    NombresEquipos equipos;
    MensajesDoble mensajes;
    std::unique_ptr<FrmFiltroGruposResultados> editor;
};

TEST_F(FrmFiltroGruposResultadosTest, OpensOnTheStoredGroupWithNamesCaptionAndNoWayOutButVolver) {
    // bloqueActual counts pages from 1, and page 1 shows GRUPO1, which is gruposResultados[0].
    filtros.bloqueActual[kTipo] = 1;
    filtros.gruposResultados[0].pronosticosPartido[1][5] = true;  // "1 1" in match 2
    filtros.gruposResultados[0].aciertos[1] = true;
    filtros.gruposResultados[0].aciertos[3] = true;
    // Group 7 holds only a count. The title still counts it, so groups 1 and 7 give "GRUPOS
    // activos 2 de 100".
    filtros.gruposResultados[6].aciertos[0] = true;
    abrir();

    EXPECT_EQ(editor->windowTitle(), "Filtro Grupos de RESULTADOS (GRUPOS activos 2 de 100)");
    for (int m = 1; m <= kPartidos; ++m) {
        for (int i = 0; i < kResultados; ++i) {
            // Only match 2, label 5 is selected. This matches pronosticosPartido[1][5], with the
            // match shifted by one.
            EXPECT_EQ(seleccionada(m, i), m == 2 && i == 5) << m << ' ' << i;
        }
    }
    EXPECT_EQ(control<Celda>(etiqueta(6, 15))->text(), "M M");
    // The stored counts 1 and 3 are joined with commas in ascending order.
    EXPECT_EQ(texto("txtAciertos"), "1,3");
    EXPECT_EQ(texto("cmdTituloGRUPO"), "GRUPO1");
    // On the first page the previous-page button is disabled and the next-page button is enabled.
    EXPECT_FALSE(activo("cmdMENOSBloque"));
    EXPECT_TRUE(activo("cmdMASBloque"));
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtPartido(11)"))->text(), "Equipo 12");
    // Opening alone changes nothing, and neither the close box nor Escape ends the editor.
    EXPECT_FALSE(filtros.activado[kTipo]);
    // close() returning false means the close request was refused.
    EXPECT_FALSE(editor->close());
    QTest::keyClick(editor.get(), Qt::Key_Escape);
    EXPECT_TRUE(editor->isVisible());
    // Room left for the window frame and a desktop panel on a 1024x768 screen.
    EXPECT_LE(editor->width(), 1010);
    EXPECT_LE(editor->height(), 680);
}

// Which actions switch the kind on: every change of the labels, but not the title button.
TEST_F(FrmFiltroGruposResultadosTest, LabelChangesSwitchTheKindOnAndTheTitleButtonDoesNot) {
    const struct {
        const char* control;
        bool enciende;
    } casos[] = {
        {"lblPartido3(7)", true},
        {"imgALLPartido(2)", true},
        {"imgINIPartido(4)", true},
        {"cmdTituloGRUPO", false},
    };
    for (const auto& caso : casos) {
        // The switch is reset and the store reseeded before each case. Each click is then judged
        // on its own, and the title button has a result to clear in its case.
        filtros.activado[kTipo] = false;
        filtros.gruposResultados[0].pronosticosPartido[0][0] = true;
        abrir();
        clic(QLatin1String(caso.control));
        EXPECT_EQ(filtros.activado[kTipo], caso.enciende) << caso.control;
    }
}

TEST_F(FrmFiltroGruposResultadosTest, LabelsReachTheStoreOnPageChangesAndComeBackAsTyped) {
    filtros.bloqueActual[kTipo] = 1;
    abrir();
    // Three edits are made: label 7 of match 3, all of match 1 then INI on match 1, and all of
    // match 6.
    clic(etiqueta(3, 7));
    clic(QStringLiteral("imgALLPartido(0)"));
    clic(QStringLiteral("imgINIPartido(0)"));
    clic(QStringLiteral("imgALLPartido(5)"));
    // Nothing is stored while the group is shown.
    EXPECT_FALSE(filtros.gruposResultados[0].pronosticosPartido[2][7]);

    // Changing the page writes the shown labels into group 1 before group 2 is shown.
    clic(QStringLiteral("cmdMASBloque"));
    EXPECT_EQ(filtros.bloqueActual[kTipo], 2);
    EXPECT_EQ(texto("cmdTituloGRUPO"), "GRUPO2");
    const GrupoResultados& primero = filtros.gruposResultados[0];
    EXPECT_TRUE(primero.pronosticosPartido[2][7]);
    // ALL followed by INI on the same match leaves match 1 with nothing selected.
    EXPECT_EQ(std::count(primero.pronosticosPartido[0].begin(), primero.pronosticosPartido[0].end(),
                         true),
              0);
    EXPECT_EQ(std::count(primero.pronosticosPartido[5].begin(), primero.pronosticosPartido[5].end(),
                         true),
              kResultados);
    // Group 2 shows its own (empty) results; group 1 comes back as it was left.
    EXPECT_FALSE(seleccionada(3, 7));
    EXPECT_FALSE(seleccionada(6, 0));
    // An unsaved pick on group 2 is written into gruposResultados[1] when going back a page (test
    // 280).
    clic(etiqueta(1, 0));
    clic(QStringLiteral("cmdMENOSBloque"));
    EXPECT_TRUE(filtros.gruposResultados[1].pronosticosPartido[0][0]);
    EXPECT_TRUE(seleccionada(3, 7));
    EXPECT_TRUE(seleccionada(6, 15));
    // Group 1 comes back from the store, so group 2's pick at label (1,0) is not shown.
    EXPECT_FALSE(seleccionada(1, 0));
    EXPECT_FALSE(activo("cmdMENOSBloque"));
    EXPECT_TRUE(activo("cmdMASBloque"));
}

TEST_F(FrmFiltroGruposResultadosTest, PageButtonsStopAtTheFirstAndLastGroup) {
    // Page 98 has room for two steps forward. The second step reaches GRUPO100, where the next
    // button turns off.
    filtros.bloqueActual[kTipo] = 98;
    abrir();
    EXPECT_TRUE(activo("cmdMENOSBloque"));
    clic(QStringLiteral("cmdMASBloque"));
    EXPECT_TRUE(activo("cmdMASBloque"));
    clic(QStringLiteral("cmdMASBloque"));
    EXPECT_EQ(texto("cmdTituloGRUPO"), "GRUPO100");
    EXPECT_FALSE(activo("cmdMASBloque"));
    EXPECT_TRUE(activo("cmdMENOSBloque"));
    clic(QStringLiteral("cmdMENOSBloque"));
    EXPECT_EQ(filtros.bloqueActual[kTipo], 99);
    EXPECT_TRUE(activo("cmdMASBloque"));

    // The store still holds page 99 from above, so the test sets page 2 before reopening.
    filtros.bloqueActual[kTipo] = 2;
    abrir();
    clic(QStringLiteral("cmdMENOSBloque"));
    EXPECT_EQ(texto("cmdTituloGRUPO"), "GRUPO1");
    EXPECT_FALSE(activo("cmdMENOSBloque"));
    EXPECT_TRUE(activo("cmdMASBloque"));
}

TEST_F(FrmFiltroGruposResultadosTest, TheTitleButtonClearsTheGroupAtOnceAndKeepsItsCounts) {
    filtros.bloqueActual[kTipo] = 4;
    GrupoResultados& g = filtros.gruposResultados[3];
    g.pronosticosPartido[0][3] = g.pronosticosPartido[5][15] = true;
    g.aciertos[2] = true;
    abrir();
    // An unsaved label and two stored results are both cleared by the title button. The counts in
    // aciertos[2] and the box showing "2" survive.
    clic(etiqueta(2, 2));
    clic(QStringLiteral("cmdTituloGRUPO"));
    EXPECT_FALSE(seleccionada(2, 2));
    EXPECT_FALSE(seleccionada(1, 3));
    EXPECT_FALSE(g.pronosticosPartido[0][3]);
    EXPECT_FALSE(g.pronosticosPartido[5][15]);
    EXPECT_TRUE(g.aciertos[2]);
    EXPECT_EQ(texto("txtAciertos"), "2");
}

TEST_F(FrmFiltroGruposResultadosTest, ModificarOffersCountsUpToSixAndStoresThePick) {
    filtros.bloqueActual[kTipo] = 3;
    filtros.gruposResultados[3].aciertos[5] = true;  // group 4
    // A leftover from another editor. The probed values show that the picker starts from the
    // group's own counts, with only 5 ticked.
    filtros.aciertosSeleccionados[20] = true;        // left by another editor
    abrir();
    // Page 3 becomes page 4, which shows gruposResultados[3].
    clic(QStringLiteral("cmdMASBloque"));
    clic(etiqueta(1, 0));  // a selection the picker does not save
    // The switch is cleared after the label click, so test 358 shows that the picker alone
    // switches the kind on.
    filtros.activado[kTipo] = false;

    QString titulo;
    std::vector<bool> elegibles, visibles, marcados;
    modificar([&](FrmAciertos& picker) {
        titulo = picker.findChild<QLabel*>(QStringLiteral("lblTitulo"))->text();
        // 0 and 5 are inside the allowed range, 6 is its top, 7 and 15 are shown but disabled, and
        // 16 is hidden.
        for (int v : {0, 5, 6, 7, 15, 16}) {
            auto* numero = picker.findChild<QLabel*>(QStringLiteral("lblAciertos(%1)").arg(v));
            elegibles.push_back(numero->isEnabled());
            visibles.push_back(numero->isVisible());
            marcados.push_back(picker.seleccionado(v));
        }
        // Picking 0 and 6 adds to the existing 5, giving "0,5,6".
        QTest::mouseClick(picker.findChild<QLabel*>(QStringLiteral("lblAciertos(0)")),
                          Qt::LeftButton);
        QTest::mouseClick(picker.findChild<QLabel*>(QStringLiteral("lblAciertos(6)")),
                          Qt::LeftButton);
    });
    EXPECT_EQ(titulo, "ACIERTOS EN GRUPO4");
    EXPECT_EQ(elegibles, (std::vector<bool>{true, true, true, false, false, false}));
    EXPECT_EQ(visibles, (std::vector<bool>{true, true, true, true, true, false}));
    EXPECT_EQ(marcados, (std::vector<bool>{false, true, false, false, false, false}));

    const GrupoResultados& g = filtros.gruposResultados[3];
    EXPECT_EQ(TextoValores(g.aciertos), "0,5,6");
    EXPECT_EQ(texto("txtAciertos"), "0,5,6");
    EXPECT_TRUE(filtros.activado[kTipo]);
    // The label clicked at 332 is not written by the picker's round trip.
    EXPECT_FALSE(g.pronosticosPartido[0][0]);
}

// Only the first failing group is told, and the editor stays open; the shown group is saved
// before the check.
TEST_F(FrmFiltroGruposResultadosTest, VolverReportsTheFirstFailingGroupOnly) {
    const QString sinAciertos = QStringLiteral(" : Debe rellenar al menos un acierto en el grupo");
    const QString sinResultados =
        QStringLiteral(" : No ha rellenado ningún resultado en ningún partido");
    // Groups are checked in ascending order. The lowest failing group is reported whichever of the
    // two errors it has, and later failures stay silent.
    const struct {
        const char* caso;
        std::function<void(Filtros&)> preparar;
        std::function<void()> editar;
        QString mensaje;  // empty: the editor closes
    } casos[] = {
        {"nothing defined", [](Filtros&) {}, [] {}, {}},
        {"counts without results before results without counts",
         [](Filtros& f) {
             // Group 3 has a count but no result, while group 7 has a result but no count. Group 3
             // comes first, so the missing-results message names it.
             f.gruposResultados[2].aciertos[1] = true;
             f.gruposResultados[6].pronosticosPartido[3][3] = true;
         },
         [] {}, QStringLiteral("ERROR en GRUPO3") + sinResultados},
        {"results without counts before counts without results",
         [](Filtros& f) {
             // Group 12 fails for missing counts before group 100, which fails for missing
             // results.
             f.gruposResultados[11].pronosticosPartido[0][0] = true;
             f.gruposResultados[99].aciertos[6] = true;
         },
         [] {}, QStringLiteral("ERROR en GRUPO12") + sinAciertos},
        {"the shown group's unsaved labels count",
         [](Filtros& f) { f.gruposResultados[0].aciertos[1] = true; },
         [this] { clic(QStringLiteral("imgALLPartido(1)")); },
         {}},
        {"unsaved labels without counts",
         [](Filtros& f) { f.gruposResultados[4].aciertos[1] = true; },
         [this] { clic(etiqueta(6, 9)); }, QStringLiteral("ERROR en GRUPO1") + sinAciertos},
        {"a group complete",
         [](Filtros& f) {
             f.gruposResultados[50].pronosticosPartido[2][4] = true;
             f.gruposResultados[50].aciertos[0] = true;
         },
         [] {},
         {}},
    };
    for (const auto& caso : casos) {
        // Each case starts from a clean store on page 1 with an empty message log.
        InicializarFiltros(filtros);
        filtros.bloqueActual[kTipo] = 1;
        caso.preparar(filtros);
        mensajes.registro.clear();
        abrir();
        caso.editar();
        clic(QStringLiteral("cmdVolver"));
        if (caso.mensaje.isEmpty()) {
            EXPECT_TRUE(mensajes.registro.empty()) << caso.caso;
            EXPECT_FALSE(editor->isVisible()) << caso.caso;
            // A passing check closes the editor with Accepted.
            EXPECT_EQ(editor->result(), QDialog::Accepted) << caso.caso;
            continue;
        }
        // Exactly one message appears even when several groups fail.
        ASSERT_EQ(mensajes.registro.size(), 1u) << caso.caso;
        EXPECT_EQ(mensajes.registro[0].tipo, MensajesDoble::Tipo::Error) << caso.caso;
        EXPECT_EQ(mensajes.registro[0].titulo, "VELMORA") << caso.caso;
        EXPECT_EQ(mensajes.registro[0].texto, caso.mensaje) << caso.caso;
        EXPECT_TRUE(editor->isVisible()) << caso.caso;
    }
}

// "imgALLPartido" followed directly by MODIFICAR and "&Volver" stores the match's results through
// the save the check makes.
TEST_F(FrmFiltroGruposResultadosTest, AllResultsThenModificarAndVolverAreStored) {
    filtros.bloqueActual[kTipo] = 1;
    abrir();
    // Neither the picker nor leaving it saves the labels. All 16 results of match 4 reach the
    // store only through the save Volver makes before its check.
    clic(QStringLiteral("imgALLPartido(3)"));
    modificar([](FrmAciertos& picker) {
        QTest::mouseClick(picker.findChild<QLabel*>(QStringLiteral("lblAciertos(1)")),
                          Qt::LeftButton);
    });
    clic(QStringLiteral("cmdVolver"));
    EXPECT_TRUE(mensajes.registro.empty());
    EXPECT_FALSE(editor->isVisible());
    const auto& partido = filtros.gruposResultados[0].pronosticosPartido[3];
    EXPECT_EQ(std::count(partido.begin(), partido.end(), true), kResultados);
    EXPECT_TRUE(filtros.gruposResultados[0].aciertos[1]);
}

}  // namespace
}  // namespace velmora::pruebas
