// The shell around the engine: hover frames, menus, help and leaving the program.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "engine/MejorarReduccion.h"
#include "engine/ReductorCobertura.h"
#include "engine/ui/Graficos.h"
#include "gui/VentanaPrueba.h"
#include "platform/Formato.h"

namespace velmora::pruebas {
namespace {

class ShellTest : public VentanaPrueba {
  protected:
    static void enviar(QWidget* w, QEvent::Type tipo) {
        QEvent evento(tipo);
        QApplication::sendEvent(w, &evento);
    }
    QFrame* marco(const QString& nombre) { return control<QFrame>(nombre); }
    // The window again, with a real "Trebol" reducer behind it.
    void conTrebol(ReductorTrebol& trebol) {
        ventana.reset();
        reductores.trebol = &trebol;
        SetUp();
    }
    // The first three Resultados of every match: 729 bets.
    void tresResultadosPorPartido() {
        for (int m = 1; m <= kPartidos; ++m)
            for (int r = 0; r < 3; ++r) clic(QStringLiteral("lblPartido%1(%2)").arg(m).arg(r));
    }
};

TEST_F(ShellTest, AFrameShowsAroundTheCommandUnderThePointer) {
    const struct {
        const char* imagen;
        const char* marco;
    } casos[] = {{"imgCalcular", "ShapeBorde(0)"},   {"imgGarantias", "ShapeBorde(1)"},
                 {"imgEscrutador", "ShapeBorde(2)"}, {"imgAnalisis", "ShapeBorde(3)"},
                 {"imgSellado", "ShapeBorde(4)"},    {"imgGuardarARN", "ShapeBorde(5)"},
                 {"imgAyuda", "ShapeBorde(6)"},      {"lblCalcular", "BordeCalcular"}};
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

TEST_F(ShellTest, TheMenuBarHoldsEveryCommandInItsPlace) {
    const struct {
        const char* menu;
        std::vector<std::pair<const char*, const char*>> entradas;  // objectName, caption
    } menus[] = {
        {"&Archivo",
         {{"menuNuevaBaseXML", "Nueva Base en XML"},
          {"menuAbrirBaseXML", "Abrir Base en XML"},
          {"menuGuardarBaseXML", "Guardar Base en XML"},
          {"", ""},
          {"menuSalir", "Salir"}}},
        {"&Desarrollos",
         {{"menuCalcularCombinacion", "Calcular Combinación"},
          {"menuMejorarReduccion", "Mejorar reducción ..."},
          {"", ""},
          {"menuAnalisis", "Análisis"},
          {"menuGarantiasYPremios", "Garantías y Premios"}}},
        {"&Utilidades",
         {{"menuEscrutador", "Escrutador"},
          {"menuTrasponerFicheros", "Trasponer Ficheros"},
          {"", ""},
          {"menuConfiguracion", "Configuración ..."}}},
        {"A&yuda",
         {{"menuManual", "Manual"},
          {"menuWeb", "Web: www.velmora.example"},
          {"", ""},
          {"menuAcercade", "Acerca de ..."}}},
    };
    const QList<QAction*> barra = ventana->menuBar()->actions();
    ASSERT_EQ(barra.size(), static_cast<qsizetype>(std::size(menus)));
    for (qsizetype i = 0; i < barra.size(); ++i) {
        EXPECT_EQ(barra[i]->text(), QString::fromUtf8(menus[i].menu));
        const QList<QAction*> entradas = barra[i]->menu()->actions();
        ASSERT_EQ(entradas.size(), static_cast<qsizetype>(menus[i].entradas.size()));
        for (qsizetype k = 0; k < entradas.size(); ++k) {
            const auto& [nombre, texto] = menus[i].entradas[k];
            EXPECT_EQ(entradas[k]->isSeparator(), *nombre == '\0') << texto;
            EXPECT_EQ(entradas[k]->objectName(), QLatin1String(nombre));
            EXPECT_EQ(entradas[k]->text(), QString::fromUtf8(texto));
        }
    }
}

// The help commands: no manual beside the tests, so both say so; the web item names the site of
// the settings at the moment its menu opens and opens it.
TEST_F(ShellTest, HelpWebAndAboutCommands) {
    control<QAction>(QStringLiteral("menuManual"))->trigger();
    clic(QStringLiteral("imgAyuda"));
    ASSERT_EQ(mensajes.registro.size(), 2u);
    for (const auto& m : mensajes.registro) {
        EXPECT_EQ(m.tipo, MensajesDoble::Tipo::Error);
        EXPECT_EQ(m.texto, "ERROR: FICHERO DE AYUDA(ayudaVELMORA.pdf) NO ENCONTRADO O ERRONEO");
    }

    ajustes->fijar("WebProducto", QStringLiteral("https://quinigol.ejemplo.es"));
    QMenu* ayuda = ventana->menuBar()->actions().last()->menu();
    emit ayuda->aboutToShow();
    auto* web = control<QAction>(QStringLiteral("menuWeb"));
    EXPECT_EQ(web->text(), "Web: quinigol.ejemplo.es");
    web->trigger();
    ASSERT_EQ(navegador.abiertos.size(), 1u);
    EXPECT_EQ(navegador.abiertos[0], QUrl(QStringLiteral("https://quinigol.ejemplo.es")));

    QString abierto;
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            abierto = d->windowTitle();
            d->reject();
        }
    });
    control<QAction>(QStringLiteral("menuAcercade"))->trigger();
    EXPECT_EQ(abierto, "Acerca de ...");
}

// A reduction with cycles draws its best size per cycle once it has two cycles to show; the
// chart ends at the size the counter shows and never goes up.
TEST_F(ShellTest, AReductionWithCyclesChartsItsBestSizePerCycle) {
    ReductorTrebol trebol;
    conTrebol(trebol);
    QWidget* grafico = control(QStringLiteral("grfReduccion"));
    EXPECT_FALSE(grafico->isVisible());
    tresResultadosPorPartido();
    combinacion().ajustes.porcentaje = "100";
    ventana->refrescar();
    QTimer::singleShot(1500, ventana.get(), [&] { clic(QStringLiteral("cmdDetener")); });
    clic(QStringLiteral("imgCalcular"));

    ASSERT_TRUE(grafico->isVisible());
    const QList<QList<double>> serie = Grafico::Valores(grafico);
    ASSERT_EQ(serie.size(), 1);
    ASSERT_GE(serie[0].size(), 2);
    for (qsizetype i = 1; i < serie[0].size(); ++i) EXPECT_LE(serie[0][i], serie[0][i - 1]);
    EXPECT_EQ(serie[0].last(), double(combinacion().contadores.reducidas));

    // A run without cycles has nothing to chart.
    clic(QStringLiteral("chkActivarCiclos"));
    clic(QStringLiteral("imgCalcular"));
    EXPECT_FALSE(grafico->isVisible());
}

// "Mejorar" works on a reduction to 100 % of some guarantee: busy as "Calcular", stopped by the
// stop image, it leaves a smaller or equal set that still covers every conditioned bet, with its
// counters, and no flag of the set-up changes.
TEST_F(ShellTest, MejorarShrinksAReductionAndKeepsItsGuarantee) {
    ReductorTrebol trebol;
    conTrebol(trebol);
    QWidget* imagen = control(QStringLiteral("imgMejorar"));
    auto* menu = control<QAction>(QStringLiteral("menuMejorarReduccion"));
    EXPECT_FALSE(imagen->isEnabled());
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_EQ(imagen->toolTip(), "Mejorar reducción");

    tresResultadosPorPartido();
    clic(QStringLiteral("chkActivarCiclos"));  // one cycle of "Al 5"
    clic(QStringLiteral("imgCalcular"));
    const std::size_t antes = combinacion().apuestasReducidas.filas();
    ASSERT_GT(antes, 0u);
    EXPECT_TRUE(imagen->isEnabled());
    EXPECT_TRUE(menu->isEnabled());
    const bool guardada = combinacion().baseGuardada;
    const QString ciclos = texto(QStringLiteral("lblCiclos"));

    bool ocupada = false;
    QString mostrado;
    QTimer::singleShot(1500, ventana.get(), [&] {
        ocupada = !control(QStringLiteral("imgCalcular"))->isEnabled() && !imagen->isEnabled();
        mostrado = texto(QStringLiteral("lblCiclos"));
        clic(QStringLiteral("cmdDetener"));
    });
    clic(QStringLiteral("imgMejorar"));

    EXPECT_TRUE(ocupada);
    EXPECT_LE(mostrado.toULongLong(), antes);
    const AlmacenApuestas& reducidas = combinacion().apuestasReducidas;
    EXPECT_LE(reducidas.filas(), antes);
    EXPECT_EQ(ObjetivosSinCubrir(combinacion().apuestasCondicionadas, 1, reducidas), 0u);
    EXPECT_EQ(texto(QStringLiteral("lblApuestasReduccion")), Miles(qint64(reducidas.filas())));
    EXPECT_EQ(texto(QStringLiteral("lblCiclos")), ciclos);
    EXPECT_FALSE(combinacion().cambiosDesdeGeneracion);
    EXPECT_EQ(combinacion().baseGuardada, guardada);
    EXPECT_TRUE(imagen->isEnabled());
    EXPECT_TRUE(mensajes.registro.empty());

    // "Al directo" copies: there is no reduction to improve.
    control<QComboBox>(QStringLiteral("cboTipoReduccion"))->setCurrentIndex(0);
    clic(QStringLiteral("imgCalcular"));
    EXPECT_FALSE(imagen->isEnabled());
}

}  // namespace
}  // namespace velmora::pruebas
