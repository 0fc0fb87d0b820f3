// The analysis dialog on its own, and the window's evaluation commands going through the entry
// check to it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "engine/ui/Graficos.h"
#include "evaluation/ui/FrmAnalisis.h"
#include "files/InformeAnalisis.h"
#include "gui/VentanaPrueba.h"

namespace velmora::pruebas {
namespace {

using Tipo = MensajesDoble::Tipo;

// Builds the analysis dialog over its own Combinacion, with test doubles for messages, the text
// viewer, file dialogs and the clock, so what the dialog shows, writes and reports can be read
// back.
class FrmAnalisisTest : public ::testing::Test {
  protected:
    FrmAnalisisTest() {
        // Names the teams Equipo1 upwards, two per match, so match 6 carries the pair
        // Equipo11-Equipo12.
        for (int e = 0; e < kEquipos; ++e) c.equipos[e] = "Equipo" + std::to_string(e + 1);
    }
    // Settings whose reports folder is the test's own.
    static std::unique_ptr<Ajustes> AjustesEn(const QTemporaryDir& carpeta) {
        // The QSettings temporary is destroyed at the end of its statement, which writes
        // CarpetaInformes into the INI before Ajustes reads it, so reports land in the test
        // folder.
        const QString ini = carpeta.filePath(QStringLiteral("velmora.ini"));
        QSettings(ini, QSettings::IniFormat)
            .setValue(QStringLiteral("CarpetaInformes"), carpeta.path());
        return std::make_unique<Ajustes>(ini);
    }
    // `filas` bets equal to `primera` but the last, which is `ultima`.
    void reducidas(std::size_t filas, std::array<std::uint8_t, kPartidos> primera,
                   std::array<std::uint8_t, kPartidos> ultima) {
        // Row f takes ultima only when it is the last row; with filas 1 the single row is ultima.
        c.apuestasReducidas = AlmacenApuestas(filas);
        for (std::size_t f = 0; f < filas; ++f) {
            const auto& fila = f + 1 == filas ? ultima : primera;
            std::copy(fila.begin(), fila.end(), c.apuestasReducidas.fila(f));
        }
    }
    void abrir(std::int32_t apuestas) {
        // The number of bets is passed on its own, apart from the rows in c.
        dialogo = std::make_unique<FrmAnalisis>(c, apuestas, servicios);
        dialogo->show();
    }
    template <class T = QLabel>
    T* control(const QString& nombre) {
        T* w = dialogo->findChild<T*>(nombre);
        if (w == nullptr) ADD_FAILURE() << "no control " << nombre.toStdString();
        return w;
    }
    QString celda(int partido, int codigo) {
        // Codes start at 1 and cell indexes at 0, so code 16 of match 1 is the label lbl1(15).
        return control(QStringLiteral("lbl%1(%2)").arg(partido).arg(codigo - 1))->text();
    }
    QColor fondo(int partido, int codigo) {
        return control(QStringLiteral("lbl%1(%2)").arg(partido).arg(codigo - 1))
            ->palette()
            .color(QPalette::Window);
    }
    void pulsar(const char* nombre) { control<QAbstractButton>(QLatin1String(nombre))->click(); }
    QString informe() {
        // The report file is looked for in the folder that AjustesEn made the reports folder.
        QFile f(carpeta.filePath(QStringLiteral("VELMORA_ANALISIS.txt")));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll());
    }

    QTemporaryDir carpeta;
    MensajesDoble mensajes;
    VisorTextoDoble visor;
    // Members are initialised in declaration order, so carpeta comes before this and this before
    // http and servicios, which use it.
    std::unique_ptr<Ajustes> ajustes = AjustesEn(carpeta);
    DialogosFicheroDoble dialogos;
    RelojDoble reloj;
    ClienteHttpQt http{*ajustes};
    ServiciosEvaluacion servicios{mensajes, visor, *ajustes, dialogos, http, reloj};
    Combinacion c;
    std::unique_ptr<FrmAnalisis> dialogo;
};

TEST_F(FrmAnalisisTest, ShowsCountsThenPercentagesAndTheReportFollowsTheScreen) {
    // Eight bets: seven "0-0" in match 1 and one "M-M".
    reducidas(8, {1, 2, 3, 4, 5, 6}, {16, 2, 3, 4, 5, 7});
    // In match 1, seven bets hold code 1 and one holds code 16; in match 2, all eight hold code 2.
    abrir(8);
    EXPECT_EQ(dialogo->objectName(), "frmAnalisis");
    EXPECT_EQ(dialogo->windowTitle(), "ANALISIS");
    EXPECT_EQ(control(QStringLiteral("lblTitulo"))->text(), "Análisis por resultados");
    EXPECT_EQ(control(QStringLiteral("lblPartido1(0)"))->text(), "0 0");
    EXPECT_EQ(control(QStringLiteral("lblPartido1(15)"))->text(), "M M");
    EXPECT_EQ(control(QStringLiteral("lblNumero(0)"))->text(), "1.");
    EXPECT_EQ(control(QStringLiteral("lblNumero(5)"))->toolTip(), "Equipo11-Equipo12");
    EXPECT_EQ(control<QToolButton>(QStringLiteral("cmdVerAnalisis"))->toolTip(),
              "Muestra en el Bloc de Notas el análisis");
    EXPECT_EQ(control<QPushButton>(QStringLiteral("cmdVolver"))->text(), "&Volver");

    auto* cmdSwitch = control<QPushButton>(QStringLiteral("cmdSwitch"));
    // Counts come first, and the button's text names the mode it switches to.
    EXPECT_EQ(cmdSwitch->text(), "%");
    EXPECT_EQ(celda(1, 1), "7");
    EXPECT_EQ(celda(1, 16), "1");
    EXPECT_EQ(celda(2, 2), "8");
    EXPECT_EQ(celda(1, 2), "");
    // A cell holding bets has 255,255,128 behind it in both modes (code 1 here, code 16 after the
    // switch), and an empty cell is white.
    EXPECT_EQ(fondo(1, 1), QColor(255, 255, 128));
    EXPECT_EQ(fondo(1, 2), QColor(Qt::white));

    // The chart: one segment per Resultado some bet holds, in percent of each match's bets.
    const QList<QList<double>> barras =
        Grafico::Valores(dialogo->findChild<QWidget*>(QStringLiteral("grfAnalisis")));
    ASSERT_EQ(barras.size(), 8);  // 0-0, 0-1, 0-2, 0-M, 1-0, 1-1, 1-2 and M-M
    // Each segment holds one percentage per match: 7 of 8 is 87.5 and 1 of 8 is 12.5; segment 6
    // has match 6's 12.5 because only the last bet holds code 7 there.
    EXPECT_EQ(barras[0], (QList<double>{87.5, 0, 0, 0, 0, 0}));
    EXPECT_EQ(barras[1], (QList<double>{0, 100, 0, 0, 0, 0}));
    EXPECT_EQ(barras[6], (QList<double>{0, 0, 0, 0, 0, 12.5}));
    EXPECT_EQ(barras[7], (QList<double>{12.5, 0, 0, 0, 0, 0}));

    pulsar("cmdSwitch");
    EXPECT_EQ(cmdSwitch->text(), "Nº");
    // Percent mode uses a decimal comma and drops a zero fraction: 87,5% but 100%.
    EXPECT_EQ(celda(1, 1), "87,5%");
    EXPECT_EQ(celda(1, 16), "12,5%");
    EXPECT_EQ(celda(2, 2), "100%");
    EXPECT_EQ(celda(1, 2), "");
    EXPECT_EQ(fondo(1, 16), QColor(255, 255, 128));
    EXPECT_EQ(fondo(1, 2), QColor(Qt::white));

    // Counted from the same bets as the dialog; the last argument of TextoAnalisis follows the
    // mode on screen, true in percent and false in counts.
    const FrecuenciaResultados frecuencias = ContarFrecuencias(c.apuestasReducidas, 8);
    pulsar("cmdVerAnalisis");
    // The viewer double records one path for each time a report is shown.
    ASSERT_EQ(visor.mostrados.size(), 1u);
    EXPECT_EQ(visor.mostrados[0], carpeta.filePath(QStringLiteral("VELMORA_ANALISIS.txt")));
    EXPECT_EQ(informe(), TextoAnalisis(frecuencias, 8, true));

    pulsar("cmdSwitch");
    EXPECT_EQ(cmdSwitch->text(), "%");
    EXPECT_EQ(celda(1, 1), "7");
    pulsar("cmdVerAnalisis");
    EXPECT_EQ(informe(), TextoAnalisis(frecuencias, 8, false));
    // Neither mode's report raised any message.
    EXPECT_TRUE(mensajes.registro.empty());

    pulsar("cmdVolver");
    EXPECT_FALSE(dialogo->isVisible());
}

// Over imported bets the entry check lets the dialog open with no reduced bet at all.
TEST_F(FrmAnalisisTest, NoReducedBetsShowAnEmptyTableInBothModes) {
    abrir(0);
    // Percent mode too: a total of zero bets must still leave every cell empty and white.
    pulsar("cmdSwitch");
    for (int m = 1; m <= kPartidos; ++m) {
        for (int r = 1; r <= kResultados; ++r) {
            EXPECT_EQ(celda(m, r), "");
            EXPECT_EQ(fondo(m, r), QColor(Qt::white));
        }
    }
    pulsar("cmdVerAnalisis");
    // The report for zero bets is the writer's text for empty frequencies in percent mode.
    EXPECT_EQ(informe(), TextoAnalisis(FrecuenciaResultados{}, 0, true));
}

TEST_F(FrmAnalisisTest, AReportThatCannotBeShownIsTold) {
    reducidas(1, {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1});
    // The viewer double fails with this reason, which the error message must carry in parentheses.
    visor.fallo = QStringLiteral("no hay visor");
    abrir(1);
    pulsar("cmdVerAnalisis");
    ASSERT_EQ(mensajes.registro.size(), 1u);
    EXPECT_EQ(mensajes.registro[0].tipo, Tipo::Error);
    EXPECT_EQ(mensajes.registro[0].texto,
              "ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (no hay visor)");
    EXPECT_EQ(mensajes.registro[0].titulo, "VELMORA");
}

// Each evaluation command of the window, from the menu and from the toolbar.
class EvaluacionVentanaTest : public VentanaPrueba {
  protected:
    struct Orden {
        const char* menu;
        const char* imagen;
        const char* pregunta;
        const char* dialogo;  // the objectName of the dialog it opens
    };
    // The three evaluation commands, each with its menu action, toolbar image, question text and
    // the dialog it opens.
    static constexpr Orden kOrdenes[] = {
        {"menuAnalisis", "imgAnalisis", "¿ DESEA VER EL ANALISIS DE TODAS FORMAS ?", "frmAnalisis"},
        {"menuGarantiasYPremios", "imgGarantias", "¿ DESEA VER LAS GARANTIAS DE TODAS FORMAS ?",
         "frmGarantiasTOTAL"},
        {"menuEscrutador", "imgEscrutador", "¿ DESEA VER EL ESCRUTINIO DE TODAS FORMAS ?",
         "frmEscrutar"},
    };

    // Runs the command and returns the objectName of the modal dialog it opened (closing it), or
    // nothing when none opened.
    QString ejecutar(const char* nombre, bool menu) {
        QString abierto;
        // ventana is the timer's context, so the lambda is dropped if the window is destroyed
        // first; it runs inside whatever modal loop the command starts.
        QTimer::singleShot(0, ventana.get(), [&] {
            QWidget* dialogo = QApplication::activeModalWidget();
            if (dialogo == nullptr) return;
            abierto = dialogo->objectName();
            if (auto* analisis = qobject_cast<FrmAnalisis*>(dialogo)) {
                // The first cell, code 1 of match 1, is kept so the test can check the count after
                // the dialog has closed.
                texto1 = analisis->findChild<QLabel*>(QStringLiteral("lbl1(0)"))->text();
            }
            // Some dialogs refuse the close box: end it as its own "Volver" would.
            if (auto* modal = qobject_cast<QDialog*>(dialogo)) {
                modal->done(QDialog::Rejected);
            } else {
                dialogo->close();
            }
        });
        if (menu) {
            ventana->findChild<QAction*>(QLatin1String(nombre))->trigger();
        } else {
            clic(QLatin1String(nombre));
        }
        // A command that opened nothing leaves the timer behind: let it run now.
        QApplication::processEvents();
        return abierto;
    }

    // Every command, by menu and by image, gives this one message (or none) and opens its
    // dialog only where `abre` says so.
    void comprobar(const std::function<void(const Orden&)>& antes, Tipo tipo, const char* texto,
                   bool abre) {
        // Each of the three commands runs twice, by menu and by image: six runs per call.
        for (const Orden& orden : kOrdenes) {
            for (bool menu : {true, false}) {
                const char* nombre = menu ? orden.menu : orden.imagen;
                SCOPED_TRACE(nombre);
                // Cleared before each run, so each check sees only that run's messages.
                mensajes.registro.clear();
                // antes can queue answers for the message double before the command runs.
                if (antes) antes(orden);
                const QString abierto = ejecutar(nombre, menu);
                // %PREGUNTA% is replaced by the command's own question, so for menuAnalisis the
                // text ends with "¿ DESEA VER EL ANALISIS DE TODAS FORMAS ?".
                const QString esperado = texto == nullptr ? QString()
                                                          : QString::fromUtf8(texto).replace(
                                                                QStringLiteral("%PREGUNTA%"),
                                                                QString::fromUtf8(orden.pregunta));
                // A null text means no message at all is expected, and tipo is then not checked.
                if (esperado.isEmpty()) {
                    EXPECT_TRUE(mensajes.registro.empty());
                } else {
                    ASSERT_EQ(mensajes.registro.size(), 1u);
                    EXPECT_EQ(mensajes.registro[0].tipo, tipo);
                    EXPECT_EQ(mensajes.registro[0].texto, esperado);
                    EXPECT_EQ(mensajes.registro[0].titulo, "VELMORA");
                }
                EXPECT_EQ(abierto, abre ? QString::fromUtf8(orden.dialogo) : QString());
            }
        }
    }

    QString texto1;
};

TEST_F(EvaluacionVentanaTest, TheCommandsGoThroughTheEntryCheck) {
    // An empty Base: every command shows the zero-total error and opens nothing.
    comprobar({}, Tipo::Error, "ERROR: Apuestas TOTALES igual a 0.", false);

    // A Base of two bets, not calculated yet.
    clic(QStringLiteral("lblPartido1(0)"));
    // Match 1 gets two cells and matches 2 to 6 one each: 2×1×1×1×1×1 = 2 bets.
    clic(QStringLiteral("lblPartido1(5)"));
    for (int m = 2; m <= 6; ++m) clic(QStringLiteral("lblPartido%1(0)").arg(m));
    comprobar({}, Tipo::Error, "ERROR: No hay apuestas generadas.", false);
    EXPECT_EQ(combinacion().apuestasReducidas.filas(), 0u);

    control<QComboBox>(QStringLiteral("cboTipoReduccion"))->setCurrentIndex(0);
    clic(QStringLiteral("lblCalcular"));
    ASSERT_EQ(combinacion().apuestasReducidas.filas(), 2u);
    comprobar({}, Tipo::Error, nullptr, true);
    EXPECT_EQ(texto1, "1") << "match 1 holds 0-0 in one bet of two";

    // An edit after the calculation: the question, whose No opens nothing.
    clic(QStringLiteral("lblPartido1(10)"));
    // Builds an antes that queues one yes or no for the question before each run.
    const auto responder = [this](bool si) {
        return [this, si](const Orden&) { mensajes.respuestas = {si}; };
    };
    const char* pregunta = "Ha habido cambios desde la última generación,\n%PREGUNTA%";
    // After the edit, every run asks the same question: No opens nothing, Yes opens the dialog.
    comprobar(responder(false), Tipo::Pregunta, pregunta, false);
    comprobar(responder(true), Tipo::Pregunta, pregunta, true);
}

}  // namespace
}  // namespace velmora::pruebas
