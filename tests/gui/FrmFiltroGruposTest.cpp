// The group editors frmFiltroGRUPOS and frmFiltroSUMAGOLES, driven through their window by
// objectName. Most rules hold for both designs and run once per design.
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

#include "filters/ui/CajaValores.h"
#include "filters/ui/FrmAciertos.h"
#include "filters/ui/FrmFiltroGrupos.h"
#include "gui/VentanaPrueba.h"

namespace velmora::pruebas {
namespace {

// One editor over its own store, with what the tests need to drive it.
struct BancoGrupos {
    void abrir() {
        // The team names are "Club 1", "Club 2" and so on. They are set at every open, so a bench
        // whose tipo is changed before abrir gets them too.
        for (int t = 0; t < kEquipos; ++t) equipos[t] = "Club " + std::to_string(t + 1);
        editor = std::make_unique<FrmFiltroGrupos>(tipo, filtros, equipos, mensajes);
        editor->show();
    }
    // The design table for tipo supplies the window name, title, columns per page, member count,
    // value sets and box style that the helpers build names from.
    const DisenioGrupos& disenio() const { return DisenioDe(tipo); }
    bool activo() const { return filtros.activado[static_cast<int>(tipo)]; }
    // The page is 1-based. It is returned by reference so tests can set the starting page before
    // abrir.
    int& pagina() { return filtros.bloqueActual[static_cast<int>(tipo)]; }

    template <class T = QWidget>
    T* control(const QString& nombre) {
        T* w = editor->findChild<T*>(nombre);
        if (w == nullptr) ADD_FAILURE() << "no control " << nombre.toStdString();
        return w;
    }
    // A programmatic QAbstractButton::click, so only push buttons go through this helper.
    // Mouse-driven labels use QTest instead.
    void clic(const QString& nombre) { control<QPushButton>(nombre)->click(); }
    QCheckBox* miembro(int columna, int indice) {
        // The column is 0-based but the object name counts columns from 1. Members are 1-based, so
        // miembro(0, 1) is "chkGRU_C1(1)" and maps to miembros(g)[0].
        return control<QCheckBox>(QStringLiteral("chkGRU_C%1(%2)").arg(columna + 1).arg(indice));
    }
    QString titulo(int columna) {
        return control<QPushButton>(QStringLiteral("cmdTituloGRUPO(%1)").arg(columna))->text();
    }
    // The text of a column's value set, in a line box or the tall one.
    QString valores(int columna, int conjunto = 0) {
        // The box name is the set's prefix followed by the 1-based column number. Designs with
        // cajaMultilinea use CajaValores instead of a QLineEdit.
        const QString nombre =
            QLatin1String(disenio().conjuntos[conjunto].caja) + QString::number(columna + 1);
        if (disenio().cajaMultilinea) return control<CajaValores>(nombre)->text();
        return control<QLineEdit>(nombre)->text();
    }
    QString botonConjunto(int columna, int conjunto = 0) {
        // Gives the set's button prefix followed by the 0-based column in parentheses, as in
        // "cmdModificarE(0)".
        return QStringLiteral("%1(%2)")
            .arg(QLatin1String(disenio().conjuntos[conjunto].boton))
            .arg(columna);
    }
    // These are spans straight into the store for a group numbered from 0 across all pages. Writes
    // before abrir seed what the editor shows.
    std::span<bool> miembros(int grupo) { return disenio().partidosActivos(filtros, grupo); }
    std::span<bool> conjunto(int grupo, int indice = 0) {
        return disenio().conjunto(filtros, grupo, indice);
    }

    // Presses a button that opens the picker; `responder` sees the picker while it is open, then
    // the picker is left with its "&VOLVER".
    void conPicker(const QString& boton, const std::function<void(FrmAciertos&)>& responder) {
        bool abierto = false;
        // The same zero-delay trick as the picker helper above. The timer runs inside the picker's
        // modal loop, which clic enters.
        QTimer::singleShot(0, editor.get(), [&] {
            auto* picker = qobject_cast<FrmAciertos*>(QApplication::activeModalWidget());
            if (picker == nullptr) return;
            abierto = true;
            responder(*picker);
            picker->findChild<QPushButton*>(QStringLiteral("cmdVolver"))->click();
        });
        clic(boton);
        EXPECT_TRUE(abierto) << "no picker from " << boton.toStdString();
    }
    static void pulsar(FrmAciertos& picker, int valor) {
        QTest::mouseClick(picker.findChild<QWidget*>(QStringLiteral("lblAciertos(%1)").arg(valor)),
                          Qt::LeftButton);
    }

    // Grupos is the default. AmbosEditores replaces it with the test parameter in SetUp, before
    // any test calls abrir.
    TipoFiltro tipo = TipoFiltro::Grupos;
    Filtros filtros;
    NombresEquipos equipos;
    MensajesDoble mensajes;
    std::unique_ptr<FrmFiltroGrupos> editor;
};

class AmbosEditores : public ::testing::TestWithParam<TipoFiltro>, public BancoGrupos {
  protected:
    void SetUp() override { tipo = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Disenios, AmbosEditores,
                         ::testing::Values(TipoFiltro::Grupos, TipoFiltro::SumaGoles),
                         [](const auto& info) {
                             // Gives readable suffixes to the parameterised test names instead of
                             // numeric indices.
                             return info.param == TipoFiltro::Grupos ? "GRUPOS" : "SUMAGOLES";
                         });

TEST_P(AmbosEditores, OpensOnItsPageFromTheStoreWithoutSwitchingTheKindOn) {
    miembros(0)[0] = miembros(0)[2] = true;
    conjunto(0)[1] = conjunto(0)[3] = true;
    // Group 2 holds value 0 with no members. It is shown as stored, and the title counts groups 1
    // and 2 as active.
    conjunto(1)[0] = true;  // left without members: shown as it is
    abrir();

    EXPECT_EQ(editor->objectName(), QLatin1String(disenio().nombre));
    EXPECT_EQ(editor->windowTitle(),
              QLatin1String(disenio().titulo) + QStringLiteral(" (GRUPOS activos 2 de 100)"));
    for (int t = 0; t < kEquipos; ++t) {
        EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtPartido(%1)").arg(t))->text(),
                  QString::fromStdString(equipos[t]));
    }
    for (int c = 0; c < disenio().gruposPorPagina; ++c) {
        EXPECT_EQ(titulo(c), QStringLiteral("GRUPO%1").arg(c + 1));
    }
    for (int i = 0; i < disenio().miembros; ++i) {
        // The checkbox index is shifted by one from the store index, so boxes 1 and 3 stand for
        // miembros(0)[0] and [2].
        EXPECT_EQ(miembro(0, i + 1)->isChecked(), i == 0 || i == 2) << i;
    }
    EXPECT_EQ(valores(0), "1,3");
    EXPECT_EQ(valores(1), "0");
    EXPECT_FALSE(control(QStringLiteral("cmdMENOSBloque"))->isEnabled());
    EXPECT_TRUE(control(QStringLiteral("cmdMASBloque"))->isEnabled());
    EXPECT_FALSE(activo());

    // "&Volver" is the only way out: the close box and Escape are refused.
    EXPECT_FALSE(editor->close());
    QTest::keyClick(editor.get(), Qt::Key_Escape);
    EXPECT_TRUE(editor->isVisible());
}

TEST_P(AmbosEditores, PagesKeepWhatWasTickedAndStopAtTheEnds) {
    const int porPagina = disenio().gruposPorPagina;
    const int ultimo = disenio().miembros;
    abrir();
    // The tick is written to the store when the page changes (583). Page 2 starts with group
    // porPagina+1 and no tick.
    miembro(0, 1)->click();
    clic(QStringLiteral("cmdMASBloque"));
    EXPECT_EQ(pagina(), 2);
    EXPECT_EQ(titulo(0), QStringLiteral("GRUPO%1").arg(porPagina + 1));
    EXPECT_FALSE(miembro(0, 1)->isChecked());
    EXPECT_TRUE(miembros(0)[0]);
    EXPECT_TRUE(control(QStringLiteral("cmdMENOSBloque"))->isEnabled());

    // The last member of page 2's last column belongs to group 2*porPagina, which is index
    // 2*porPagina-1. It is saved when going back.
    miembro(porPagina - 1, ultimo)->click();
    clic(QStringLiteral("cmdMENOSBloque"));
    EXPECT_TRUE(miembros(2 * porPagina - 1)[ultimo - 1]);
    EXPECT_TRUE(miembro(0, 1)->isChecked());
    EXPECT_FALSE(miembro(porPagina - 1, ultimo)->isChecked());
    EXPECT_FALSE(control(QStringLiteral("cmdMENOSBloque"))->isEnabled());
    EXPECT_TRUE(control(QStringLiteral("cmdMASBloque"))->isEnabled());

    int pasos = 0;
    // The 100-step bound stops the loop even if the next button were never disabled.
    while (control(QStringLiteral("cmdMASBloque"))->isEnabled() && pasos < 100) {
        clic(QStringLiteral("cmdMASBloque"));
        ++pasos;
    }
    EXPECT_EQ(pasos, disenio().paginas() - 1);
    EXPECT_EQ(pagina(), disenio().paginas());
    // The last page is full. With four columns per page it would run from GRUPO97 to GRUPO100.
    EXPECT_EQ(titulo(0), QStringLiteral("GRUPO%1").arg(101 - porPagina));
    EXPECT_EQ(titulo(porPagina - 1), "GRUPO100");
    EXPECT_TRUE(control(QStringLiteral("cmdMENOSBloque"))->isEnabled());
}

// Which action is a user edit: ticking a member, the title button when it unticks something,
// and every use of the picker; showing a page is none.
TEST_P(AmbosEditores, OnlyUserEditsSwitchTheKindOn) {
    const struct {
        const char* caso;
        bool conMiembros;
        std::function<void(BancoGrupos&)> accion;
        bool activa;
    } casos[] = {
        {"page change", true, [](BancoGrupos& e) { e.clic(QStringLiteral("cmdMASBloque")); },
         false},
        {"ticking a member", false, [](BancoGrupos& e) { e.miembro(0, 2)->click(); }, true},
        {"title of an empty group", false,
         [](BancoGrupos& e) { e.clic(QStringLiteral("cmdTituloGRUPO(0)")); }, false},
        {"title of a group with members", true,
         [](BancoGrupos& e) { e.clic(QStringLiteral("cmdTituloGRUPO(0)")); }, true},
        {"picker left untouched", false,
         [](BancoGrupos& e) { e.conPicker(e.botonConjunto(1), [](FrmAciertos&) {}); }, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A fresh bench for each case keeps one case's switch and store from carrying into the
        // next.
        BancoGrupos e;
        e.tipo = tipo;
        // conMiembros seeds group 1 with members 1 and 2 and value 1, or leaves them false.
        e.miembros(0)[0] = e.miembros(0)[1] = c.conMiembros;
        e.conjunto(0)[1] = c.conMiembros;
        e.abrir();
        c.accion(e);
        EXPECT_EQ(e.activo(), c.activa);
    }
}

TEST_P(AmbosEditores, TheTitleButtonClearsTheMembersAtOnceAndKeepsTheValues) {
    miembros(1)[0] = miembros(1)[3] = true;
    conjunto(1)[2] = true;
    abrir();
    // Column 1 is group 2. Its members clear on screen and in the store at once, while its value 2
    // is kept.
    clic(QStringLiteral("cmdTituloGRUPO(1)"));
    EXPECT_FALSE(miembro(1, 1)->isChecked());
    EXPECT_FALSE(miembro(1, 4)->isChecked());
    EXPECT_FALSE(std::ranges::any_of(miembros(1), [](bool m) { return m; }));
    EXPECT_TRUE(conjunto(1)[2]);
    EXPECT_EQ(valores(1), "2");
}

// The picker offers the values a group of that size can reach, and what is picked is in the
// store and the box as soon as it closes.
TEST(EditorGruposPicker, OffersWhatTheGroupCanReach) {
    // The first column on page 2 is group 5 in GRUPOS and group 3 in SUMAGOLES, so those designs
    // show four and two groups per page. In GRUPOS the top value equals the member count. In
    // SUMAGOLES it is three per member: one member gives 3 and twelve give 36.
    const struct {
        TipoFiltro tipo;
        int miembros;
        int conjunto;
        const char* titulo;  // of column 0 on page 2
        int maximo;
        bool muestra16a36;
    } casos[] = {
        {TipoFiltro::Grupos, 3, 1, "NUMERO EMPATES EN GRUPO 5", 3, false},
        {TipoFiltro::Grupos, 6, 0, "NUMERO VICTORIAS EN GRUPO 5", 6, false},
        {TipoFiltro::Grupos, 0, 2, "NUMERO DERROTAS EN GRUPO 5", 0, false},
        {TipoFiltro::SumaGoles, 1, 0, "NUMERO GOLES EN GRUPO 3", 3, true},
        {TipoFiltro::SumaGoles, 12, 0, "NUMERO GOLES EN GRUPO 3", 36, true},
    };
    for (const auto& c : casos) {
        BancoGrupos e;
        e.tipo = c.tipo;
        SCOPED_TRACE(std::string(e.disenio().nombre) + " " + c.titulo);
        e.abrir();
        e.clic(QStringLiteral("cmdMASBloque"));
        // The members are ticked but not saved. The maximum is still computed from the ticked
        // boxes.
        for (int i = 1; i <= c.miembros; ++i) e.miembro(0, i)->click();
        const int grupo = e.disenio().gruposPorPagina;
        EXPECT_EQ(e.editor->CalcularMaximoPartidosGrupo(0), c.maximo);

        e.conPicker(e.botonConjunto(0, c.conjunto), [&](FrmAciertos& picker) {
            EXPECT_EQ(picker.findChild<QLabel*>(QStringLiteral("lblTitulo"))->text(),
                      QLatin1String(c.titulo));
            for (int v = 0; v < FrmAciertos::kValores; ++v) {
                auto* etiqueta =
                    picker.findChild<QWidget*>(QStringLiteral("lblAciertos(%1)").arg(v));
                // Values 16 to 36 are visible only in SUMAGOLES, and only values up to the maximum
                // are enabled.
                EXPECT_EQ(etiqueta->isVisible(), v < 16 || c.muestra16a36) << v;
                EXPECT_EQ(etiqueta->isEnabled(), v <= c.maximo) << v;
            }
            BancoGrupos::pulsar(picker, c.maximo);
            // The value one above the maximum is disabled, so only the maximum ends up picked.
            // Nothing is above 36, so that case skips the extra click.
            if (c.maximo < 36) BancoGrupos::pulsar(picker, c.maximo + 1);  // refused
        });
        const std::span<bool> valores = e.conjunto(grupo, c.conjunto);
        for (int v = 0; v < e.disenio().valores; ++v) EXPECT_EQ(valores[v], v == c.maximo) << v;
        EXPECT_EQ(e.valores(0, c.conjunto), QString::number(c.maximo));
        // The member boxes were saved for the count, and stay on the page.
        EXPECT_EQ(std::ranges::count(e.miembros(grupo), true), c.miembros);
        EXPECT_EQ(e.miembro(0, 1)->isChecked(), c.miembros > 0);
    }
}

// Leftovers above a group's size stay until that set is edited again; the other sets keep theirs.
TEST(EditorGruposPicker, ValuesAboveTheSizeAreClearedOnlyWhenTheSetIsEdited) {
    BancoGrupos e;
    Grupo& grupo = e.filtros.grupos[0];
    // Group 1 starts with three members, draws 2 and 3, and value 3 in victoriaslocales.
    grupo.partidosActivos = {true, true, true, false, false, false};
    grupo.empates[2] = grupo.empates[3] = true;
    grupo.victoriaslocales[3] = true;
    e.abrir();
    // Member 3 is unticked, and paging away and back saves the group with two members. Draw 3
    // stays stored even though it is above the new size.
    e.miembro(0, 3)->click();
    e.clic(QStringLiteral("cmdMASBloque"));
    e.clic(QStringLiteral("cmdMENOSBloque"));
    EXPECT_FALSE(grupo.partidosActivos[2]);
    EXPECT_TRUE(grupo.empates[3]);

    // The draws picker preselects 2 but not 3, because 3 is above the size. Leaving it writes the
    // set back without 3, while victoriaslocales keeps its 3.
    e.conPicker(QStringLiteral("cmdModificarE(0)"), [](FrmAciertos& picker) {
        EXPECT_TRUE(picker.seleccionado(2));
        EXPECT_FALSE(picker.seleccionado(3));
    });
    EXPECT_TRUE(grupo.empates[2]);
    EXPECT_FALSE(grupo.empates[3]);
    EXPECT_EQ(e.valores(0, 1), "2");
    EXPECT_TRUE(grupo.victoriaslocales[3]);
    EXPECT_EQ(e.valores(0, 0), "3");
}

TEST_P(AmbosEditores, VolverReportsTheFirstFailingGroupOnly) {
    const int porPagina = disenio().gruposPorPagina;
    // Group 3 has values and no members. Group 1's member ticked at 726 is unsaved and has no
    // values, and group 1 is reported first.
    conjunto(2)[0] = true;  // group 3: values and no members
    abrir();
    miembro(0, 2)->click();  // group 1: a member not saved yet, and no values

    clic(QStringLiteral("cmdVolver"));
    ASSERT_EQ(mensajes.registro.size(), 1u);
    EXPECT_EQ(mensajes.registro[0].tipo, MensajesDoble::Tipo::Error);
    EXPECT_EQ(mensajes.registro[0].titulo, "VELMORA");
    EXPECT_EQ(mensajes.registro[0].texto, "ERROR en GRUPO1 : Debe rellenar al menos un acierto");
    EXPECT_TRUE(editor->isVisible());
    // The failed check still saved the shown page's member into the store.
    EXPECT_TRUE(miembros(0)[1]);

    conPicker(botonConjunto(0), [](FrmAciertos& picker) { BancoGrupos::pulsar(picker, 1); });
    clic(QStringLiteral("cmdVolver"));
    ASSERT_EQ(mensajes.registro.size(), 2u);
    EXPECT_EQ(mensajes.registro[1].texto,
              "ERROR en GRUPO3 : No ha marcado ningún partido y hay aciertos seleccionados");
    EXPECT_TRUE(editor->isVisible());
    // A failure does not move the page to the failing group.
    EXPECT_EQ(pagina(), 1);

    // Group 3 given a member on its page: everything is sound and the editor closes.
    const int pagina3 = 2 / porPagina + 1;
    for (int p = 1; p < pagina3; ++p) clic(QStringLiteral("cmdMASBloque"));
    miembro(2 % porPagina, 1)->click();
    clic(QStringLiteral("cmdVolver"));
    EXPECT_EQ(mensajes.registro.size(), 2u);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_TRUE(miembros(2)[0]);
}

// At its smallest the editor fits a 1024x768 screen and every value box still shows a full set.
TEST_P(AmbosEditores, FitsASmallScreenAndShowsAFullSetAtItsSmallestSize) {
    for (int g = 0; g < disenio().gruposPorPagina; ++g) {
        const std::span<bool> todos = conjunto(g);
        // Every value of set 0 is selected, so each box on page 1 has to display the longest
        // possible text.
        std::fill(todos.begin(), todos.end(), true);
    }
    abrir();
    const QSize minimo = editor->minimumSizeHint();
    EXPECT_LE(minimo.width(), 1010);
    EXPECT_LE(minimo.height(), 680);
    // processEvents lets the resize and relayout finish before the boxes are measured.
    editor->resize(minimo);
    QApplication::processEvents();
    for (int c = 0; c < disenio().gruposPorPagina; ++c) {
        const QString nombre = QLatin1String(disenio().conjuntos[0].caja) + QString::number(c + 1);
        if (disenio().cajaMultilinea) {
            // A full set shows whole in the box's lines, none ending inside a number.
            auto* caja = control<CajaValores>(nombre);
            const QStringList lineas = caja->lineasMostradas();
            // The displayed lines must fit the box height. Joined, they must equal the whole text,
            // so nothing is cut off.
            EXPECT_LE(lineas.size() * caja->fontMetrics().lineSpacing(),
                      caja->contentsRect().height())
                << c;
            EXPECT_EQ(lineas.join(QString()), caja->text()) << c;
            for (int i = 0; i + 1 < lineas.size(); ++i) {
                // Every line but the last breaks right after a comma, so no number is split across
                // lines.
                EXPECT_TRUE(lineas[i].endsWith(QLatin1Char(','))) << lineas[i].toStdString();
            }
        } else {
            auto* caja = control<QLineEdit>(nombre);
            // The box must be as wide as the text plus an 8-pixel allowance.
            EXPECT_GE(caja->width(), caja->fontMetrics().horizontalAdvance(caja->text()) + 8) << c;
        }
    }
}

// The main window's buttons open each editor on its first page over the window's own store and
// team names, and show the switch the editor turned on.
class EditorGruposDesdeVentana : public VentanaPrueba,
                                 public ::testing::WithParamInterface<TipoFiltro> {};

INSTANTIATE_TEST_SUITE_P(Disenios, EditorGruposDesdeVentana,
                         ::testing::Values(TipoFiltro::Grupos, TipoFiltro::SumaGoles),
                         [](const auto& info) {
                             return info.param == TipoFiltro::Grupos ? "GRUPOS" : "SUMAGOLES";
                         });

TEST_P(EditorGruposDesdeVentana, OpensOnPageOneAndTheSwitchShowsTheEdit) {
    const int tipo = static_cast<int>(GetParam());
    const DisenioGrupos& disenio = DisenioDe(GetParam());
    auto* equipo = control<QLineEdit>(QStringLiteral("txtPartido(4)"));
    equipo->clear();
    // The name typed in the main window must reach the editor, since the editor is built over the
    // window's own team names.
    QTest::keyClicks(equipo, QStringLiteral("Numancia"));
    // The store says page 7, yet the editor is expected to show GRUPO1 in its first column.
    combinacion().filtros.bloqueActual[tipo] = 7;

    bool abierto = false;
    QTimer::singleShot(0, ventana.get(), [&] {
        auto* editor = qobject_cast<FrmFiltroGrupos*>(QApplication::activeModalWidget());
        if (editor == nullptr) return;
        abierto = true;
        EXPECT_EQ(editor->objectName(), QLatin1String(disenio.nombre));
        EXPECT_EQ(editor->findChild<QLineEdit*>(QStringLiteral("txtPartido(4)"))->text(),
                  "Numancia");
        EXPECT_EQ(editor->findChild<QPushButton*>(QStringLiteral("cmdTituloGRUPO(0)"))->text(),
                  "GRUPO1");
        auto* caja = editor->findChild<QCheckBox*>(QStringLiteral("chkGRU_C1(1)"));
        // Ticking and unticking leaves the group unchanged. Each tick still counts as a user edit,
        // so the main window's switch ends up checked.
        caja->click();
        caja->click();
        editor->findChild<QPushButton*>(QStringLiteral("cmdVolver"))->click();
    });
    // A kind value of 1 selects the groups button. Any other value selects the goal-sum button.
    clic(tipo == 1 ? QStringLiteral("cmdFiltroGrupos") : QStringLiteral("cmdFiltroSumaGOLES"));
    EXPECT_TRUE(abierto);
    EXPECT_TRUE(mensajes.registro.empty());
    EXPECT_TRUE(control<QCheckBox>(QStringLiteral("chkFiltros(%1)").arg(tipo))->isChecked());
}

}  // namespace
}  // namespace velmora::pruebas
