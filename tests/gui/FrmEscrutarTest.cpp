// The scrutiny dialog frmEscrutar and the possible-prizes view it opens, driven through their
// controls: the recount on every change, the coverage bars, the random column, the report, the
// warnings and what goes back to the main window.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "engine/ui/Celda.h"
#include "evaluation/ui/FrmEscrutar.h"
#include "evaluation/ui/FrmEscrutinioPosiblesPremios.h"
#include "gui/VentanaPrueba.h"

namespace velmora::pruebas {
namespace {

using Tipo = MensajesDoble::Tipo;
using Fila = std::array<Resultado, kPartidos>;

// Silver marks the selected Signo's background and also the text colour of the unselected ones, as
// the colour checks in the first test show.
const QColor kPlata(192, 192, 192);

// Runs `hacer` on the modal dialog that opens next, once it shows.
void AlAbrirse(std::function<void(QWidget*)> hacer) {
    // A zero-delay timer fires only once control is back in an event loop, which is the loop the
    // modal dialog runs while it is open. The caller must therefore call this before the action
    // that opens the dialog, because that action does not return until the dialog closes.
    QTimer::singleShot(0, [hacer] {
        QWidget* dialogo = QApplication::activeModalWidget();
        // An ASSERT inside a void lambda only returns from the lambda. It records the failure and
        // skips `hacer`.
        ASSERT_NE(dialogo, nullptr);
        hacer(dialogo);
    });
}

// Builds frmEscrutar directly on a local Combinacion, with test doubles for messages, the viewer,
// file dialogs and the clock. It does not go through the main window.
class FrmEscrutarTest : public ::testing::Test {
  protected:
    // The ini is written inside its own block so that QSettings is destroyed, and so flushed to
    // the file, before Ajustes reads the same file. Reports then go to the temporary folder's
    // `informes`.
    void SetUp() override {
        const QString ini = carpeta.filePath(QStringLiteral("velmora.ini"));
        {
            QSettings escritos(ini, QSettings::IniFormat);
            escritos.setValue(QStringLiteral("CarpetaInformes"),
                              carpeta.filePath(QStringLiteral("informes")));
        }
        ajustes = std::make_unique<Ajustes>(ini);
        // Order matters: the HTTP client takes the settings, and the services bundle holds
        // references to both, so each must exist before the next is built.
        http = std::make_unique<ClienteHttpQt>(*ajustes);
        servicios = std::make_unique<ServiciosEvaluacion>(
            ServiciosEvaluacion{mensajes, visor, *ajustes, dialogos, *http, reloj});
        // Winning column 1-0 in every match.
        for (int t = 0; t < kEquipos; t += 2) c.clicGanadora(t, 1);
    }
    // The reduced bets, rows of Resultado codes.
    void reducidas(const std::vector<Fila>& filas) {
        // Replaces the whole store with one of exactly `filas.size()` rows. Each row's kPartidos
        // codes are copied through the row pointer `fila(r)`.
        c.apuestasReducidas = AlmacenApuestas(filas.size());
        for (std::size_t r = 0; r < filas.size(); ++r)
            std::copy(filas[r].begin(), filas[r].end(), c.apuestasReducidas.fila(r));
    }
    // show() returns at once, so the test can drive the controls while the dialog is up. Calling
    // it again destroys the previous dialog through the unique_ptr.
    FrmEscrutar& abrir(std::int32_t apuestas) {
        dialogo = std::make_unique<FrmEscrutar>(c, apuestas, *servicios);
        dialogo->show();
        return *dialogo;
    }
    template <class T = QWidget>
    T* control(const QString& nombre) {
        // A missing control is recorded as a failure with its name, and nullptr is returned.
        T* w = dialogo->findChild<T*>(nombre);
        if (w == nullptr) ADD_FAILURE() << "no control " << nombre.toStdString();
        return w;
    }
    void clicEn(const QString& nombre) { control<QAbstractButton>(nombre)->click(); }
    // Names are "matrix(team)": for example, ("lblResultado1", 10) finds "lblResultado1(10)", the
    // Signo for one goal of team 10.
    Celda* signo(const char* matriz, int equipo) {
        return control<Celda>(QStringLiteral("%1(%2)").arg(QLatin1String(matriz)).arg(equipo));
    }
    void pulsar(const char* matriz, int equipo) {
        // A real mouse click, so the Celda's own click handling runs rather than a direct setter.
        QTest::mouseClick(signo(matriz, equipo), Qt::LeftButton);
    }
    QString premios() {
        return control<QPlainTextEdit>(QStringLiteral("txtPremios"))->toPlainText();
    }
    QCheckBox* marcado(int m) {
        return control<QCheckBox>(QStringLiteral("chkMarcado(%1)").arg(m));
    }
    // The bar's colour is read from the Active group's Window role of its palette.
    QColor barra(int m) {
        return control<QLabel>(QStringLiteral("lblColores(%1)").arg(m))
            ->palette()
            .color(QPalette::Active, QPalette::Window);
    }

    // Holds the ini and the `informes` folder. It is removed when the fixture ends.
    QTemporaryDir carpeta;
    MensajesDoble mensajes;
    VisorTextoDoble visor;
    std::unique_ptr<Ajustes> ajustes;
    DialogosFicheroDoble dialogos;
    RelojDoble reloj;
    std::unique_ptr<ClienteHttpQt> http;
    std::unique_ptr<ServiciosEvaluacion> servicios;
    // The dialog writes the winning column and the team names back into this Combinacion, which is
    // where the tests read them.
    Combinacion c;
    // Declared last, so it is destroyed before the services, settings and Combinacion it refers
    // to.
    std::unique_ptr<FrmEscrutar> dialogo;
};

// With SetUp's winning column of 1-0 in every match, this row hits all six matches and kCero hits
// none (see the "De 6 : 1" check in the second test).
constexpr Fila kSeis = {5, 5, 5, 5, 5, 5};
constexpr Fila kCero = {1, 1, 1, 1, 1, 1};

TEST_F(FrmEscrutarTest, OpensOnTheSharedColumnAndCountsTheBets) {
    reducidas({kSeis,
               {5, 5, 5, 5, 5, 1},
               kCero,
               kCero,
               kCero,
               kCero,
               kCero,
               kCero,
               kCero,
               kCero,
               kCero,
               kCero,
               kCero,
               kCero});
    c.equipos[3] = "Cádiz";
    c.clicGanadora(11, 7);  // not a Signo: that row shows no selection, and counts as M
    // Only the first 13 of the 14 rows are counted. Team 11's 7 goals make match 6 an M, so kSeis
    // and the second row (code 1 there) both miss it: 2 bets with 5 hits and 11 kCero rows with 0
    // hits.
    abrir(13);
    EXPECT_EQ(dialogo->windowTitle(), "ESCRUTAR");
    EXPECT_EQ(dialogo->objectName(), "frmEscrutar");
    EXPECT_TRUE(dialogo->isModal());
    // 13 of the 14 bets count: 3 Boletos.
    EXPECT_EQ(premios(),
              "Boletos : 3\nApuestas : 13\n\nDe 6 : 0\nDe 5 : 2\nDe 4 : 0\nDe 3 : 0\nDe 2 : 0\n"
              "--------\nDe 1 : 0\nDe 0 : 11\n");
    // conHits is indexed by hit count, so [5] is the "De 5" line.
    EXPECT_EQ(dialogo->premios().conHits[5], 2);
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtPartido(3)"))->text(), "Cádiz");
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtPartido(3)"))->maxLength(), 21);
    // On opening, every match is checked as finished.
    for (int m = 0; m < kPartidos; ++m) {
        EXPECT_TRUE(marcado(m)->isChecked());
        EXPECT_EQ(marcado(m)->toolTip(), "Partido finalizado");
    }
    auto* tipo = control<QComboBox>(QStringLiteral("cboTipoPremioaMostrar"));
    EXPECT_EQ(tipo->currentText(), "Todos");
    EXPECT_EQ(tipo->count(), 6);
    EXPECT_EQ(tipo->itemText(5), "Sólo > 5");

    // The selected Signo is silver with black text, the others white with light grey text.
    const auto colores = [](Celda* celda) {
        const QPalette& p = celda->palette();
        return std::pair{p.color(QPalette::Active, QPalette::Window),
                         p.color(QPalette::Active, QPalette::WindowText)};
    };
    // Team 0 scored 1 in SetUp, so its "1" Signo is the selected one and its "0" Signo is not.
    EXPECT_EQ(colores(signo("lblResultado1", 0)), (std::pair{kPlata, QColor(Qt::black)}));
    EXPECT_EQ(colores(signo("lblResultado0", 0)), (std::pair{QColor(Qt::white), kPlata}));
    for (const char* m : {"lblResultado0", "lblResultado1", "lblResultado2", "lblResultadoM"})
        EXPECT_FALSE(signo(m, 11)->seleccionada()) << m;

    for (const char* nombre : {"cmdCargarJornada", "cmdCalculadoraPremios"}) {
        auto* boton = control<QPushButton>(QLatin1String(nombre));
        EXPECT_TRUE(boton->isEnabled()) << nombre;
        EXPECT_FALSE(boton->toolTip().contains(QStringLiteral("todavía no disponible"))) << nombre;
    }
    EXPECT_EQ(control<QPushButton>(QStringLiteral("cmdCalculadoraPremios"))->text(),
              "RESUMEN DE PREMIOS");
}

TEST_F(FrmEscrutarTest, ASignoClickWritesTheSharedColumnAndRecounts) {
    reducidas({kSeis, kCero});
    abrir(2);
    // Before any click, kSeis hits 6 and the kCero row hits 0.
    EXPECT_TRUE(premios().contains(QStringLiteral("De 6 : 1\n")));

    // A store changed behind the dialog shows whether a click recounted.
    c.apuestasReducidas.fila(1)[5] = 9;  // 0-0 becomes 2-0 in match 6
    pulsar("lblResultado1", 10);         // already selected: nothing happens
    EXPECT_TRUE(premios().contains(QStringLiteral("De 1 : 0\nDe 0 : 1\n")));
    pulsar("lblResultado2", 10);  // match 6 becomes 2-0
    EXPECT_EQ(c.ganadora(10), 2);
    EXPECT_TRUE(signo("lblResultado2", 10)->seleccionada());
    EXPECT_FALSE(signo("lblResultado1", 10)->seleccionada());
    // Trace: with 2-0 in match 6, kSeis's code 5 misses there (5 hits), while the row changed to 9
    // now hits it (1 hit). Both lines moving proves the click recounted.
    EXPECT_TRUE(premios().contains(QStringLiteral("De 6 : 0\nDe 5 : 1\n")));
    EXPECT_TRUE(premios().contains(QStringLiteral("De 1 : 1\nDe 0 : 0\n")));
}

TEST_F(FrmEscrutarTest, CoverageBarsFollowTheBaseOfTheMainWindow) {
    reducidas({kSeis});
    for (int m = 0; m < 3; ++m) c.clicResultado(m, 4);  // 1-0 allowed in matches 1 to 3
    abrir(1);
    // Matches 1 to 3 have their winning 1-0 inside the Base and show green. Matches 4 to 6 do not
    // and show red.
    for (int m = 0; m < kPartidos; ++m)
        EXPECT_EQ(barra(m), m < 3 ? QColor(0, 255, 0) : QColor(255, 0, 0)) << m;
    pulsar("lblResultado0", 0);  // match 1 becomes 0-0, outside the Base
    // The bar is recomputed on the click, not only when the dialog opens.
    EXPECT_EQ(barra(0), QColor(255, 0, 0));
}

TEST_F(FrmEscrutarTest, RandomColumnDrawsOnlyTheOpenMatches) {
    reducidas({kSeis});
    abrir(1);
    clicEn(QStringLiteral("cmdAlAzar"));
    // With every match checked, nothing is drawn and a single warning is given.
    ASSERT_EQ(mensajes.registro.size(), 1u);
    EXPECT_EQ(mensajes.registro[0].tipo, Tipo::Aviso);
    EXPECT_EQ(mensajes.registro[0].texto,
              "ESTAN TODOS LOS PARTIDOS MARCADOS, DESMARQUE ALGUNO O TODOS PARA PODER GENERAR UNA "
              "COLUMNA GANADORA AL AZAR");

    // Unchecking matches 1 and 2 opens teams 0 to 3 to the draw.
    marcado(0)->click();
    marcado(1)->click();
    control<QLineEdit>(QStringLiteral("txtPartido(0)"))->setText(QStringLiteral("Local"));
    // Seeding the shared generator makes the 20 draws repeat on every run.
    GeneradorCompartido().sembrar(5);
    bool cambio = false;
    for (int vez = 0; vez < 20; ++vez) {
        clicEn(QStringLiteral("cmdAlAzar"));
        // Teams 4 to 11, the checked matches 3 to 6, must keep their 1-0 after every draw.
        for (int t = 4; t < kEquipos; ++t) ASSERT_EQ(c.ganadora(t), t % 2 == 0 ? 1 : 0) << t;
        for (int t = 0; t < 4; ++t) {
            cambio = cambio || c.ganadora(t) != (t % 2 == 0 ? 1 : 0);
            // The selected "0" Signo follows whatever goals were drawn for each open team.
            ASSERT_TRUE(signo("lblResultado0", t)->seleccionada() == (c.ganadora(t) == 0));
        }
    }
    EXPECT_TRUE(cambio);
    // Drawing with open matches adds no message beyond the first warning.
    EXPECT_EQ(mensajes.registro.size(), 1u);
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtPartido(0)"))->text(), "Local");
    // Only when the draw lands back on 1-0 in both open matches does kSeis still hit all six.
    const bool acierta =
        c.ganadora(0) == 1 && c.ganadora(1) == 0 && c.ganadora(2) == 1 && c.ganadora(3) == 0;
    EXPECT_EQ(premios().contains(QStringLiteral("De 6 : 1\n")), acierta);
}

TEST_F(FrmEscrutarTest, WinningTicketsReportGoesToTheViewer) {
    // The rows are kSeis, six kCero and one row hitting only matches 1 and 2, eight bets in all.
    reducidas({kSeis, kCero, kCero, kCero, kCero, kCero, kCero, {5, 5, 1, 1, 1, 1}});
    abrir(8);
    // Index 1 of the combo gives the "MAYOR DE 1" listing. Bets are grouped six to a ticket, so
    // bet 8 is column 02 of ticket 2, with 2 hits, and ticket 2's line stops after it.
    control<QComboBox>(QStringLiteral("cboTipoPremioaMostrar"))->setCurrentIndex(1);
    control<QToolButton>(QStringLiteral("cmdVerBoletosPremiados"))->click();
    ASSERT_EQ(visor.mostrados.size(), 1u);
    // The report goes to the CarpetaInformes folder written to the ini in SetUp.
    const QString ruta = QDir(carpeta.filePath(QStringLiteral("informes")))
                             .filePath(QStringLiteral("VELMORA_PREMIOS.txt"));
    EXPECT_EQ(visor.mostrados[0], ruta);
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(),
              "LISTADO DE BOLETOS CON ALGUN PREMIO MAYOR DE 1\r\n*BOLETO* 01 02 03 04 05 06\r\n"
              "       1  6 -- -- -- -- -- \r\n       2 --  2 \r\n");
    EXPECT_TRUE(mensajes.registro.empty());

    // The viewer double now fails, and its text is expected inside the error message in
    // parentheses.
    visor.fallo = QStringLiteral("no hay visor");
    control<QToolButton>(QStringLiteral("cmdVerBoletosPremiados"))->click();
    ASSERT_EQ(mensajes.registro.size(), 1u);
    EXPECT_EQ(mensajes.registro[0].tipo, Tipo::Error);
    EXPECT_EQ(mensajes.registro[0].texto,
              "ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (no hay visor)");
}

TEST_F(FrmEscrutarTest, PossiblePrizesNeedExactlyOneOpenMatch) {
    reducidas({kSeis, {5, 5, 1, 5, 5, 5}});
    abrir(2);
    // All matches are checked, which gives the first warning. Two unchecked matches then give the
    // second.
    clicEn(QStringLiteral("cmdPosiblesPremios"));
    marcado(0)->click();
    marcado(1)->click();
    clicEn(QStringLiteral("cmdPosiblesPremios"));
    ASSERT_EQ(mensajes.registro.size(), 2u);
    EXPECT_EQ(
        mensajes.registro[0].texto,
        "ESTAN TODOS LOS PARTIDOS MARCADOS, DESMARQUE UNO PARA CALCULAR LOS POSIBLES PREMIOS");
    EXPECT_EQ(mensajes.registro[1].texto, "SOLO DEBE HABER UN PARTIDO SIN MARCAR");
    for (const auto& m : mensajes.registro) EXPECT_EQ(m.tipo, Tipo::Aviso);

    // Match 3 open; the heading takes the names as edited here.
    marcado(0)->click();
    marcado(1)->click();
    marcado(2)->click();
    // The heading is expected to read team 4's default name and this edited name for team 5.
    control<QLineEdit>(QStringLiteral("txtPartido(5)"))->setText(QStringLiteral("Cádiz"));
    QString texto;
    bool sinCierre = false;
    // This must be queued before the click below, because that click does not return until the
    // view is closed.
    AlAbrirse([&](QWidget* vista) {
        EXPECT_EQ(vista->objectName(), "frmEscrutinioPosiblesPremios");
        EXPECT_EQ(vista->windowTitle(), "Posibles Premios a falta de un partido");
        sinCierre = !vista->windowFlags().testFlag(Qt::WindowCloseButtonHint);
        auto* detalle = vista->findChild<QPlainTextEdit*>(QStringLiteral("txtDetallePremios"));
        EXPECT_TRUE(detalle->isReadOnly());
        EXPECT_TRUE(QFontInfo(detalle->font()).fixedPitch());
        texto = detalle->toPlainText();
        vista->findChild<QPushButton*>(QStringLiteral("cmdVolver"))->click();
    });
    clicEn(QStringLiteral("cmdPosiblesPremios"));
    EXPECT_TRUE(sinCierre);
    // Each line is one possible result of match 3. At 00, the second row (code 1 there) hits 6 and
    // kSeis hits 5. At 10, it is the other way round.
    EXPECT_TRUE(texto.startsWith(
        "3. Equipo5-Cádiz\n\n00 - 1 de 6, 1 de 5\n01 - 2 de 5\n02 - 2 de 5\n0M - 2 de 5\n"
        "10 - 1 de 6, 1 de 5\n"))
        << texto.toStdString();
    EXPECT_TRUE(texto.endsWith("MM - 2 de 5"));
    // Opening the view adds no warning.
    EXPECT_EQ(mensajes.registro.size(), 2u);
}

TEST_F(FrmEscrutarTest, VolverAndTheCloseBoxHandTheNamesBack) {
    reducidas({kSeis});
    // Runs once leaving through cmdVolver and once through close(). Either way, the name and the M
    // result must reach the Combinacion.
    for (bool cierre : {false, true}) {
        // Each round builds a new dialog, which destroys the previous one.
        abrir(1);
        auto* caja = control<QLineEdit>(QStringLiteral("txtPartido(7)"));
        caja->setText(cierre ? QStringLiteral("Cerrado") : QStringLiteral("Vuelto"));
        pulsar("lblResultadoM", 7);
        if (cierre) {
            dialogo->close();
        } else {
            clicEn(QStringLiteral("cmdVolver"));
        }
        EXPECT_FALSE(dialogo->isVisible());
        EXPECT_EQ(c.equipos[7], cierre ? "Cerrado" : "Vuelto");
        // Clicking M on team 7 stores 3.
        EXPECT_EQ(c.ganadora(7), 3);
        // Team 7 goes back to 0, so the next round's M click is a real change.
        c.clicGanadora(7, 0);
    }
}

TEST_F(FrmEscrutarTest, EnterInANameMovesToTheNextOne) {
    reducidas({kSeis});
    abrir(1);
    dialogo->activateWindow();
    // Key and focus events only land once the dialog is the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialogo.get()));
    auto* ultima = control<QLineEdit>(QStringLiteral("txtPartido(11)"));
    ultima->setFocus();
    // Return on the last name wraps to the first and selects its text, and does not close the
    // dialog.
    QTest::keyClick(ultima, Qt::Key_Return);
    auto* primera = control<QLineEdit>(QStringLiteral("txtPartido(0)"));
    EXPECT_TRUE(primera->hasFocus());
    EXPECT_EQ(primera->selectedText(), "Equipo1");
    EXPECT_TRUE(dialogo->isVisible());
}

// From the main window: the menu opens the dialog on the window's bets, and closing it shows the
// column and the names it changed.
class EscrutinioVentanaTest : public VentanaPrueba {};

TEST_F(EscrutinioVentanaTest, TheMenuOpensTheScrutinyAndTheWindowShowsWhatChanged) {
    Combinacion& cw = combinacion();
    cw.tamanoSistema = 1;
    cw.contadores.reducidas = 1;
    cw.apuestasReducidas = AlmacenApuestas(1);
    std::fill_n(cw.apuestasReducidas.fila(0), kPartidos, Resultado{1});
    QString premiosVistos;
    // Queued before the menu action, since trigger() does not return until the dialog is closed.
    AlAbrirse([&](QWidget* d) {
        premiosVistos = d->findChild<QPlainTextEdit*>(QStringLiteral("txtPremios"))->toPlainText();
        d->findChild<QLineEdit*>(QStringLiteral("txtPartido(2)"))
            ->setText(QStringLiteral("Osasuna"));
        // Team 2 takes 2 goals. The main window's Signo for team 2 must then show 2 after the
        // dialog closes.
        QTest::mouseClick(d->findChild<Celda*>(QStringLiteral("lblResultado2(2)")), Qt::LeftButton);
        d->findChild<QPushButton*>(QStringLiteral("cmdVolver"))->click();
    });
    ventana->findChild<QAction*>(QStringLiteral("menuEscrutador"))->trigger();
    EXPECT_TRUE(premiosVistos.startsWith("Boletos : 1\nApuestas : 1\n\nDe 6 : 1\n"));
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtPartido(2)"))->text(), "Osasuna");
    EXPECT_TRUE(control<Celda>(QStringLiteral("lblResultado2(2)"))->seleccionada());
    EXPECT_FALSE(control<Celda>(QStringLiteral("lblResultado0(2)"))->seleccionada());
}

}  // namespace
}  // namespace velmora::pruebas
