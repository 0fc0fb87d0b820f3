// The base-column editors frmFiltroCBRES and frmFiltroCBGOLES, driven through their windows:
// pages, what is saved when, the picker's limits, the switch rules and the check on leaving.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "filters/ui/FrmAciertos.h"
#include "filters/ui/FrmFiltroCB.h"
#include "gui/VentanaPrueba.h"

namespace velmora::pruebas {
namespace {

using Tipo = MensajesDoble::Tipo;

// What tells the two editors apart, as the tests see it.
struct Disenio {
    // Which filter kind this editor edits. It also indexes the per-kind arrays in Filtros.
    TipoFiltro tipo;
    const char* ventana;
    // Window title prefix, followed by the count of active base columns.
    const char* caption;
    // Number of list rows in each base column.
    int filas;
    // Number of entries in each list.
    int elementos;
    const char* elemento;  // an item of the lists
    // Differs from `elemento` for goals: the list shows "M" and the store keeps "M  ".
    const char* guardado;  // how the filter store keeps it
    // Whether MODIFICAR alone switches this filter kind on.
    bool modificarActiva;
};
const Disenio kPorResultados{TipoFiltro::CBResultados,
                             "frmFiltroCBRES",
                             "FILTRO Columnas Base por RESULTADOS",
                             6,
                             17,
                             "1-M",
                             "1-M",
                             true};
const Disenio kPorGoles{TipoFiltro::CBGoles,
                        "frmFiltroCBGOLES",
                        "FILTRO Columnas Base por GOLES",
                        12,
                        5,
                        "M",
                        "M  ",
                        false};

// Lets gtest print a parameter as its window name instead of raw bytes.
void PrintTo(const Disenio& d, std::ostream* os) {
    *os << d.ventana;
}

// Each TEST_P runs once for the results editor and once for the goals editor.
class FrmFiltroCBTest : public ::testing::TestWithParam<Disenio> {
  protected:
    void SetUp() override {
        for (int t = 0; t < kEquipos; ++t) equipos[t] = "Equipo número " + std::to_string(t + 1);
    }
    // Index of this editor's kind in `activado` and `bloqueActual`.
    int tipo() const { return static_cast<int>(GetParam().tipo); }
    std::span<std::string> pronostico(int cb) {
        // Base columns are numbered from 1 in the tests and from 0 in the store. The span writes
        // straight into `filtros`.
        return ParametrosCB(GetParam().tipo).pronostico(filtros, cb - 1);
    }
    std::span<bool> aciertos(int cb) {
        return ParametrosCB(GetParam().tipo).aciertos(filtros, cb - 1);
    }
    // Base column cb forecasts its first `filas` rows and allows the given hit counts.
    void definir(int cb, int filas, std::initializer_list<int> permitidos) {
        // With `filas` of 0, no row is written and only hit counts are set.
        for (int f = 0; f < filas; ++f) pronostico(cb)[f] = GetParam().guardado;
        for (int v : permitidos) aciertos(cb)[v] = true;
    }
    void abrir() {
        // The editor works directly on `filtros`, so what it saves is visible there at once.
        // show() does not block.
        editor = std::make_unique<FrmFiltroCB>(GetParam().tipo, filtros, equipos, mensajes);
        editor->show();
    }
    template <class T = QWidget>
    T* control(const QString& nombre) {
        T* w = editor->findChild<T*>(nombre);
        if (w == nullptr) ADD_FAILURE() << "no control " << nombre.toStdString();
        return w;
    }
    // Column 1 to 4 on the page shown, and row from 1 up to `filas`.
    QComboBox* lista(int columna, int fila) {
        return control<QComboBox>(QStringLiteral("cboCB_C%1(%2)").arg(columna).arg(fila));
    }
    QString aciertosDe(int columna) {
        return control<QLineEdit>(QStringLiteral("txtAciertos_C%1").arg(columna))->text();
    }
    void pulsar(const QString& nombre) { control<QPushButton>(nombre)->click(); }
    QPushButton* boton(const char* nombre) { return control<QPushButton>(QLatin1String(nombre)); }
    // The four title buttons give the base column numbers of the current page.
    QStringList titulos() {
        QStringList t;
        for (int c = 0; c < 4; ++c)
            t << control<QPushButton>(QStringLiteral("cmdTituloCB(%1)").arg(c))->text();
        return t;
    }
    // Answers the picker MODIFICAR opens: looks at it, then leaves it with "&VOLVER".
    void alElegir(std::function<void(FrmAciertos&)> hacer) {
        // Must be queued before `modificar`, whose picker blocks until VOLVER is clicked.
        QTimer::singleShot(0, [hacer] {
            auto* picker = qobject_cast<FrmAciertos*>(QApplication::activeModalWidget());
            if (picker == nullptr) {
                ADD_FAILURE() << "the picker did not open";
                return;
            }
            EXPECT_EQ(picker->objectName(), "frmAciertos");
            hacer(*picker);
            picker->findChild<QPushButton*>(QStringLiteral("cmdVolver"))->click();
        });
    }
    // Buttons count from 0: column 1 is cmdModificar(0).
    void modificar(int columna) { pulsar(QStringLiteral("cmdModificar(%1)").arg(columna - 1)); }

    Filtros filtros;
    NombresEquipos equipos;
    MensajesDoble mensajes;
    std::unique_ptr<FrmFiltroCB> editor;
};

TEST_P(FrmFiltroCBTest, OpensOnItsPageWithTheTeamsAndTheCountInItsCaption) {
    definir(3, 1, {1});
    definir(97, 2, {0, 2});
    aciertos(40)[0] = true;
    pronostico(2)[GetParam().filas - 1] = GetParam().guardado;
    pronostico(2)[0] = "X";  // only a hand-edited file leaves a text no list holds
    abrir();

    EXPECT_EQ(editor->objectName(), GetParam().ventana);
    EXPECT_EQ(editor->windowTitle(),
              QStringLiteral("%1 (CBs activas 3 de 100)").arg(GetParam().caption));
    // The editor has no close box. Only VOLVER leaves it (see the last test).
    EXPECT_FALSE(editor->windowFlags() & Qt::WindowCloseButtonHint);
    for (int t = 0; t < kEquipos; ++t) {
        auto* caja = control<QLineEdit>(QStringLiteral("txtPartido(%1)").arg(t));
        EXPECT_EQ(caja->text().toStdString(), equipos[t]);
        EXPECT_TRUE(caja->isReadOnly());
    }
    EXPECT_EQ(titulos(), (QStringList{"CB1", "CB2", "CB3", "CB4"}));
    // Page 1 is the first page, so only going forward is possible.
    EXPECT_FALSE(boton("cmdMENOSBloque")->isEnabled());
    EXPECT_TRUE(boton("cmdMASBloque")->isEnabled());
    // CB3 was given hit count 1, and CB1 none.
    EXPECT_EQ(aciertosDe(3), "1");
    EXPECT_EQ(aciertosDe(1), "");
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(editor->findChild<QComboBox*>(
                      QStringLiteral("cboCB_C%1(%2)").arg(c).arg(GetParam().filas + 1)),
                  nullptr);
        for (int f = 1; f <= GetParam().filas; ++f) {
            // CB2's first row holds "X", which no list has, so it shows "---". Its last row shows
            // the item.
            const bool puesto = (c == 3 && f == 1) || (c == 2 && f == GetParam().filas);
            EXPECT_EQ(lista(c, f)->currentText(),
                      puesto ? QLatin1String(GetParam().elemento) : QLatin1String("---"))
                << c << " " << f;
            EXPECT_EQ(lista(c, f)->count(), GetParam().elementos);
        }
    }
    // The focus starts on the first team, so opening switches nothing on.
    EXPECT_EQ(editor->focusWidget(), control(QStringLiteral("txtPartido(0)")));
    // bloqueActual is 1-based.
    EXPECT_FALSE(filtros.activado[tipo()]);
}

TEST_P(FrmFiltroCBTest, PagesKeepWhatWasChosenAndStopAtBothEnds) {
    abrir();
    lista(2, 1)->setCurrentText(QLatin1String(GetParam().elemento));
    // Moving to page 2 saves page 1's lists into the store and reloads the lists for CB5 to CB8.
    pulsar(QStringLiteral("cmdMASBloque"));
    EXPECT_EQ(filtros.bloqueActual[tipo()], 2);
    EXPECT_EQ(titulos(), (QStringList{"CB5", "CB6", "CB7", "CB8"}));
    EXPECT_EQ(pronostico(2)[0], GetParam().guardado);
    EXPECT_EQ(lista(2, 1)->currentText(), "---");
    EXPECT_TRUE(boton("cmdMENOSBloque")->isEnabled());
    EXPECT_TRUE(boton("cmdMASBloque")->isEnabled());

    // Column 4 on page 2 is CB8. Going back saves it.
    lista(4, GetParam().filas)->setCurrentText(QLatin1String(GetParam().elemento));
    pulsar(QStringLiteral("cmdMENOSBloque"));
    EXPECT_EQ(pronostico(8)[GetParam().filas - 1], GetParam().guardado);
    EXPECT_EQ(lista(2, 1)->currentText(), QLatin1String(GetParam().elemento));
    EXPECT_FALSE(boton("cmdMENOSBloque")->isEnabled());
    EXPECT_TRUE(boton("cmdMASBloque")->isEnabled());

    // From page 1, kPaginas minus 1 clicks reach the last page, 25, which shows CB97 to CB100.
    for (int p = 1; p < FrmFiltroCB::kPaginas; ++p) pulsar(QStringLiteral("cmdMASBloque"));
    EXPECT_EQ(titulos(), (QStringList{"CB97", "CB98", "CB99", "CB100"}));
    EXPECT_FALSE(boton("cmdMASBloque")->isEnabled());
    EXPECT_TRUE(boton("cmdMENOSBloque")->isEnabled());
    // Nothing but the changes above reached the store.
    EXPECT_EQ(pronostico(2)[1], "---");
    EXPECT_EQ(filtros.bloqueActual[tipo()], 25);
}

TEST_P(FrmFiltroCBTest, TheTitleButtonClearsTheForecastButKeepsTheHitCounts) {
    definir(2, GetParam().filas, {1, 2});
    abrir();
    // The title button of column index 1 on page 1 is CB2's.
    pulsar(QStringLiteral("cmdTituloCB(1)"));
    for (int f = 1; f <= GetParam().filas; ++f) {
        EXPECT_EQ(lista(2, f)->currentText(), "---");
        EXPECT_EQ(pronostico(2)[f - 1], "---");
    }
    EXPECT_EQ(aciertosDe(2), "1,2");
    EXPECT_TRUE(aciertos(2)[2]);
    // CB2 keeps hit counts with no rows, so VOLVER reports it and does not close.
    pulsar(QStringLiteral("cmdVolver"));
    ASSERT_EQ(mensajes.registro.size(), 1u);
    EXPECT_EQ(mensajes.registro[0].texto, "ERROR en CB2 : No ha rellenado ningún partido");
}

// The picker offers the counts up to the rows the column forecasts as MODIFICAR is pressed, and
// a count above them is cleared even when nothing is clicked.
TEST_P(FrmFiltroCBTest, ModificarOffersTheCountsUpToTheRowsSetNow) {
    // Starting on page 2 makes column 1 CB5.
    filtros.bloqueActual[tipo()] = 2;
    definir(5, GetParam().filas, {0, 5});
    filtros.aciertosSeleccionados[30] = true;  // left by another editor
    abrir();
    // Only rows 1 to 3 keep a forecast, so counts 0 to 3 are enabled. The stored count 5 is above
    // 3 and is dropped, leaving 0.
    for (int f = 4; f <= GetParam().filas; ++f) lista(1, f)->setCurrentIndex(0);
    QString titulo;
    std::vector<int> habilitados, elegidos, visibles;
    alElegir([&](FrmAciertos& picker) {
        titulo = picker.findChild<QLabel*>(QStringLiteral("lblTitulo"))->text();
        for (int v = 0; v < FrmAciertos::kValores; ++v) {
            auto* n = picker.findChild<QLabel*>(QStringLiteral("lblAciertos(%1)").arg(v));
            if (n->isVisible()) visibles.push_back(v);
            if (n->isEnabled()) habilitados.push_back(v);
            if (picker.seleccionado(v)) elegidos.push_back(v);
        }
    });
    modificar(1);
    EXPECT_EQ(titulo, "ACIERTOS EN CB5");
    EXPECT_EQ(habilitados, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(elegidos, (std::vector<int>{0}));
    // All 16 labels show, whichever are enabled.
    EXPECT_EQ(visibles.size(), 16u);
    EXPECT_EQ(aciertosDe(1), "0");
    EXPECT_FALSE(aciertos(5)[5]);
    EXPECT_EQ(pronostico(5)[3], "---");  // the page was saved first

    // A full column offers every count its rows allow; what is clicked is stored at once.
    pulsar(QStringLiteral("cmdMENOSBloque"));
    // Back on page 1, column 3 is CB3, and every row gets list entry 1.
    for (int f = 1; f <= GetParam().filas; ++f) lista(3, f)->setCurrentIndex(1);
    habilitados.clear();
    visibles.clear();
    alElegir([&](FrmAciertos& picker) {
        for (int v = 0; v < FrmAciertos::kValores; ++v) {
            auto* n = picker.findChild<QLabel*>(QStringLiteral("lblAciertos(%1)").arg(v));
            if (n->isVisible()) visibles.push_back(v);
            if (n->isEnabled()) habilitados.push_back(v);
        }
        QTest::mouseClick(picker.findChild<QLabel*>(QStringLiteral("lblAciertos(1)")),
                          Qt::LeftButton);
        QTest::mouseClick(
            picker.findChild<QLabel*>(QStringLiteral("lblAciertos(%1)").arg(GetParam().filas)),
            Qt::LeftButton);
    });
    modificar(3);
    // Counts 0 to filas are enabled: 7 for results, 13 for goals.
    EXPECT_EQ(habilitados.size(), GetParam().filas + 1u);
    EXPECT_EQ(visibles.size(), 16u);
    EXPECT_EQ(aciertosDe(3), QStringLiteral("1,%1").arg(GetParam().filas));
    EXPECT_TRUE(aciertos(3)[GetParam().filas]);
}

// MODIFICAR switches CB RESULTADOS on but not CB GOLES; giving the focus to a list switches
// either on. No other switch moves.
TEST_P(FrmFiltroCBTest, TheKindIsSwitchedOnAsItsRulesSay) {
    abrir();
    alElegir([](FrmAciertos&) {});
    modificar(2);
    EXPECT_EQ(filtros.activado[tipo()], GetParam().modificarActiva);

    // The switch is reset so the focus step below is seen alone.
    filtros.activado[tipo()] = false;
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    pulsar(QStringLiteral("cmdTituloCB(3)"));
    pulsar(QStringLiteral("cmdMASBloque"));
    EXPECT_FALSE(filtros.activado[tipo()]);
    // Only a list receiving focus switches the kind on. The title and page buttons before it did
    // not.
    lista(4, GetParam().filas)->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(filtros.activado[tipo()]);
    for (int k = 0; k < kTiposFiltro; ++k) {
        EXPECT_EQ(filtros.activado[k], k == tipo()) << k;
    }
}

// Leaving checks base columns 1..100 in order and tells only the first incomplete one; the
// editor then stays open where it was. It shows page 3 (CB9..CB12), whose lists are saved on
// leaving, so the columns written straight into the store lie on other pages.
TEST_P(FrmFiltroCBTest, VolverTellsTheFirstIncompleteBaseColumnOnly) {
    // Each case prepares the store or the lists, presses VOLVER, and expects either one error or
    // the editor closing.
    const struct {
        std::function<void()> preparar;
        const char* mensaje;  // none: the editor closes
    } casos[] = {
        {[this] {
             // CB30 has hit counts but no rows. CB14 has rows but no hit count. CB1 is complete.
             definir(30, 0, {2});
             definir(14, 2, {});
             definir(1, 1, {1});
         },
         "ERROR en CB14 : Debe rellenar al menos un acierto"},
        {[this] {
             definir(7, 0, {0});
             definir(40, 3, {});
         },
         "ERROR en CB7 : No ha rellenado ningún partido"},
        // What the lists show counts even before any page change saved it.
        {[this] { lista(4, 2)->setCurrentIndex(3); },
         "ERROR en CB12 : Debe rellenar al menos un acierto"},
        {[this] {
             definir(1, 1, {0, 1});
             // CB1 and CB100 are complete, and every other column is empty.
             definir(100, GetParam().filas, {GetParam().filas});
         },
         nullptr},
        // A text no list holds forecasts nothing, so it asks for no hit count.
        {[this] { pronostico(50)[0] = "9-9"; }, nullptr},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(n++);
        // Each case starts from a clean store on page 3. abrir() then replaces the previous
        // editor.
        filtros = Filtros();
        filtros.bloqueActual[tipo()] = 3;
        mensajes.registro.clear();
        abrir();
        c.preparar();
        pulsar(QStringLiteral("cmdVolver"));
        if (c.mensaje == nullptr) {
            EXPECT_TRUE(mensajes.registro.empty());
            EXPECT_FALSE(editor->isVisible());
            EXPECT_EQ(editor->result(), QDialog::Accepted);
            continue;
        }
        ASSERT_EQ(mensajes.registro.size(), 1u);
        EXPECT_EQ(mensajes.registro[0].tipo, Tipo::Error);
        EXPECT_EQ(mensajes.registro[0].titulo, "VELMORA");
        EXPECT_EQ(mensajes.registro[0].texto, QString::fromUtf8(c.mensaje));
        EXPECT_TRUE(editor->isVisible());
        // The editor is still on page 3 after the error.
        EXPECT_EQ(titulos()[0], "CB9");
    }
}

// With no rows forecast, only count 0 is offered. Clicking it is stored, and VOLVER then asks for
// a row.
TEST_P(FrmFiltroCBTest, AnEmptyColumnOffersOnlyZeroAndThenAsksForAForecast) {
    abrir();
    std::vector<int> habilitados;
    alElegir([&](FrmAciertos& picker) {
        for (int v = 0; v < FrmAciertos::kValores; ++v) {
            if (picker.findChild<QLabel*>(QStringLiteral("lblAciertos(%1)").arg(v))->isEnabled()) {
                habilitados.push_back(v);
            }
        }
        QTest::mouseClick(picker.findChild<QLabel*>(QStringLiteral("lblAciertos(0)")),
                          Qt::LeftButton);
    });
    modificar(1);
    EXPECT_EQ(habilitados, (std::vector<int>{0}));
    EXPECT_EQ(aciertosDe(1), "0");
    pulsar(QStringLiteral("cmdVolver"));
    ASSERT_EQ(mensajes.registro.size(), 1u);
    EXPECT_EQ(mensajes.registro[0].texto, "ERROR en CB1 : No ha rellenado ningún partido");
}

TEST_P(FrmFiltroCBTest, OnlyVolverLeaves) {
    abrir();
    // close() is refused and Escape is ignored.
    EXPECT_FALSE(editor->close());
    QTest::keyClick(editor.get(), Qt::Key_Escape);
    EXPECT_TRUE(editor->isVisible());
    pulsar(QStringLiteral("cmdVolver"));
    EXPECT_FALSE(editor->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Disenios, FrmFiltroCBTest, ::testing::Values(kPorResultados, kPorGoles), [](const auto& info) {
        // Test names end in PorGoles or PorResultados instead of an index.
        return std::string(info.param.tipo == TipoFiltro::CBGoles ? "PorGoles" : "PorResultados");
    });

// The main window's buttons open the editors on page 1 and show the switch the editor set.
class EntradaEditorCBTest : public VentanaPrueba {};

TEST_F(EntradaEditorCBTest, TheMainWindowOpensEachEditorOnItsFirstPage) {
    const struct {
        const char* boton;
        const char* ventana;
        int tipo;
    } casos[] = {{"cmdFiltroCBporRESULTADOS", "frmFiltroCBRES", 0},
                 {"cmdFiltroCBporGOLES", "frmFiltroCBGOLES", 2}};
    combinacion().equipos[4] = "Celta";
    for (const auto& c : casos) {
        // A stored page of 7 is ignored: the editor is expected to open on CB1.
        combinacion().filtros.bloqueActual[c.tipo] = 7;
        QString abierto, primero, equipo;
        QTimer::singleShot(0, ventana.get(), [&] {
            QWidget* editor = QApplication::activeModalWidget();
            ASSERT_NE(editor, nullptr);
            abierto = editor->objectName();
            primero = editor->findChild<QPushButton*>(QStringLiteral("cmdTituloCB(0)"))->text();
            equipo = editor->findChild<QLineEdit*>(QStringLiteral("txtPartido(4)"))->text();
            // What a user picking from a list does first: give it the focus.
            editor->activateWindow();
            // Giving a list the focus switches the kind on. The main window's checkbox must show
            // this after VOLVER.
            editor->findChild<QComboBox*>(QStringLiteral("cboCB_C1(1)"))->setFocus();
            editor->findChild<QPushButton*>(QStringLiteral("cmdVolver"))->click();
        });
        clic(QLatin1String(c.boton));
        EXPECT_EQ(abierto, QLatin1String(c.ventana));
        EXPECT_EQ(primero, "CB1");
        EXPECT_EQ(equipo, "Celta");
        EXPECT_TRUE(control<QCheckBox>(QStringLiteral("chkFiltros(%1)").arg(c.tipo))->isChecked())
            << c.boton;
    }
}

}  // namespace
}  // namespace velmora::pruebas
