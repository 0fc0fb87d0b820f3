// frmGarantiasTOTAL driven by objectName over a small Base: two Resultados (0-0, 0-1) in every
// match, 64 bets, and the reduced bets given by each test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "engine/Calcular.h"
#include "engine/ui/Graficos.h"
#include "evaluation/ReferenciaGarantias.h"
#include "evaluation/TextosGarantias.h"
#include "evaluation/ui/FrmGarantias.h"
#include "gui/VentanaPrueba.h"
#include "support/Dobles.h"

namespace velmora::pruebas {
namespace {

// Notifier handed to Calcular: any error or warning the engine raises becomes a test failure, so
// every Base built here must calculate without messages.
struct SinAvisos final : Notificador {
    void error(const std::string& texto) override { ADD_FAILURE() << texto; }
    void aviso(const std::string& texto) override { ADD_FAILURE() << texto; }
};

// Each test builds a Combinacion through the engine, may overwrite its reduced bets, then opens
// FrmGarantias over it and drives its controls by objectName. The doubles record messages, shown
// files and file dialogs so the tests can check them afterwards.
class FrmGarantiasTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The settings file sits in the temporary folder, so CarpetaInformes sends reports there.
        // The inner block destroys the QSettings, which writes the file before Ajustes reads it.
        const QString ini = carpeta.filePath(QStringLiteral("velmora.ini"));
        {
            QSettings escritos(ini, QSettings::IniFormat);
            escritos.setValue(QStringLiteral("CarpetaInformes"), carpeta.path());
        }
        ajustes = std::make_unique<Ajustes>(ini);
        // Order matters: http and servicios take references to ajustes and to the doubles, so
        // ajustes must exist before either is built.
        http = std::make_unique<ClienteHttpQt>(*ajustes);
        servicios = std::make_unique<ServiciosEvaluacion>(
            ServiciosEvaluacion{mensajes, visor, *ajustes, dialogos, *http, reloj});
        // Default Base: two Resultados in each of the six matches, giving 2^6 = 64 bets.
        calcularBase(2);
    }

    // The first `codigos` Resultados of every match, calculated without reduction.
    void calcularBase(int codigos, int partidos = kPartidos) {
        // A fresh Combinacion discards the Base, sets and counters left by any earlier call.
        c = Combinacion();
        for (int m = 0; m < partidos; ++m)
            for (int r = 0; r < codigos; ++r) c.clicResultado(m, r);
        // Matches after `partidos` keep a single Resultado and multiply the size by 1. For
        // calcularBase(4, 5) that gives 4^5 × 1 = 1,024 columns.
        for (int m = partidos; m < kPartidos; ++m) c.clicResultado(m, 0);
        c.ajustes.tipo = 0;
        SinProgreso sin;
        SinAvisos avisos;
        // Calcular fills the total and conditioned sets; SinAvisos turns any engine message into a
        // failure.
        Calcular(c, CatalogoReductores{}, sin, avisos);
    }
    void reducir(std::initializer_list<std::array<std::uint8_t, kPartidos>> filas) {
        // Replaces whatever reduced set Calcular produced with exactly the given rows. The counter
        // is kept in step because abrir reads the bet count from contadores.reducidas.
        c.apuestasReducidas = AlmacenApuestas(filas.size());
        std::size_t i = 0;
        for (const auto& f : filas) std::copy(f.begin(), f.end(), c.apuestasReducidas.fila(i++));
        c.contadores.reducidas = static_cast<std::int64_t>(filas.size());
    }
    void abrir() {
        // The dialog receives the reduced count narrowed to 32 bits; the counts used here are
        // small.
        dialogo = std::make_unique<FrmGarantias>(
            c, static_cast<std::int32_t>(c.contadores.reducidas), *servicios);
        dialogo->show();
    }
    template <class T = QLabel>
    T* control(const QString& nombre) {
        // findChild searches the dialog's children recursively by objectName. A missing name is
        // reported as a non-fatal failure and null is returned.
        T* w = dialogo->findChild<T*>(nombre);
        if (w == nullptr) ADD_FAILURE() << "no control " << nombre.toStdString();
        return w;
    }
    QString texto(const QString& nombre) { return control(nombre)->text(); }
    QString resumen() {
        return control<QPlainTextEdit>(QStringLiteral("txtResumen"))->toPlainText();
    }
    void pulsar(const QString& nombre) { control<QAbstractButton>(nombre)->click(); }
    // The summary box holds "\n" line ends, so engine text that uses "\r\n" is normalised before
    // comparison.
    static QString Lineas(const std::string& s) {
        return QString::fromStdString(s).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }

    QTemporaryDir carpeta;
    MensajesDoble mensajes;
    VisorTextoDoble visor;
    std::unique_ptr<Ajustes> ajustes;
    DialogosFicheroDoble dialogos;
    RelojDoble reloj;
    std::unique_ptr<ClienteHttpQt> http;
    std::unique_ptr<ServiciosEvaluacion> servicios;
    Combinacion c;
    // Declared last, so it is destroyed first, before the services and the Combinacion it was
    // opened over.
    std::unique_ptr<FrmGarantias> dialogo;
};

TEST_F(FrmGarantiasTest, ShowsTheTableTheSummaryAndTheReportOfTheEngine) {
    // Two reduced bets over the 64-bet total; each equals exactly one column, so 2 of 64 columns
    // are hit at 6.
    reducir({{1, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2}});
    abrir();
    EXPECT_EQ(dialogo->windowTitle(), "Cálculo de Garantías y de Porcentajes");
    EXPECT_EQ(texto(QStringLiteral("lblTituloApuestas")), "Apuestas actuales : 2");
    EXPECT_EQ(texto(QStringLiteral("lbltitulo(0)")), "Garantías sobre el SISTEMA TOTAL (64 Apu.)");
    EXPECT_EQ(texto(QStringLiteral("lbltitulo(1)")), "Garantías sobre el SISTEMA IMPORTADO");
    EXPECT_EQ(texto(QStringLiteral("lbltitulo(2)")),
              "Garantías sobre el SISTEMA CONDICIONADO (64 Apu.)");
    // This Base has no imported bets, so the imported option is disabled and its title carries no
    // count; the total is preselected.
    EXPECT_FALSE(control<QRadioButton>(QStringLiteral("optTipoGarantias(1)"))->isEnabled());
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("optTipoGarantias(0)"))->isChecked());
    EXPECT_FALSE(control<QWidget>(QStringLiteral("picResultados"))->isEnabled());
    // A plain close request is refused; the dialog is left through cmdVolver at the end.
    EXPECT_FALSE(dialogo->close());

    // Before any result the report is refused.
    pulsar(QStringLiteral("cmdVerInformeTabulado"));
    ASSERT_EQ(mensajes.registro.size(), 1u);
    EXPECT_EQ(mensajes.registro[0].texto,
              "ERROR: NO SE HAN CALCULADO LAS GARANTIAS NI LOS PORCENTAJES");
    EXPECT_EQ(mensajes.registro[0].titulo, "VELMORA");

    pulsar(QStringLiteral("cmdCalcularGarantias"));
    // Expected values come from the evaluation functions over the same total and reduced rows, so
    // the check is that the dialog shows what they compute.
    const TablaGarantias tabla = GarantiasLiterales(c.sistemaTotal, c.apuestasReducidas);
    EXPECT_EQ(resumen(), Lineas(ResumenGarantias(tabla, ",")));
    EXPECT_TRUE(control<QWidget>(QStringLiteral("picResultados"))->isEnabled());
    EXPECT_FALSE(control<QWidget>(QStringLiteral("picVentanaGarantias"))->isVisible());
    EXPECT_EQ(texto(QStringLiteral("lblApu6")), "2");
    EXPECT_EQ(texto(QStringLiteral("lblApu0")), "0");
    // 2 / 64 = 0.03125, shown with three integer digits, three decimals and a decimal comma.
    EXPECT_EQ(texto(QStringLiteral("lblPor6")), "003,125% al 6");
    // Every column hits at least 0 matches, so the lowest category is 100 %.
    EXPECT_EQ(texto(QStringLiteral("lblPor0")), "100,000% al 0");
    EXPECT_EQ(texto(QStringLiteral("lblde6_6")), "1-1");
    EXPECT_EQ(control(QStringLiteral("lblde5_1"))->toolTip(), "1-1");
    EXPECT_EQ(texto(QStringLiteral("lblde1_1")), "");
    // The chart beside the summary: the share of columns in each best-hit category, 6 to 0.
    QWidget* grafico = control<QWidget>(QStringLiteral("grfGarantias"));
    QList<double> partes;
    // Runs from 6 down to 0 to match the chart's order. For b = 6: 100 × 2 / 64 = 3.125, described
    // with one decimal as "3,1 %".
    for (int b = kPartidos; b >= 0; --b)
        partes << 100.0 * double(tabla.cuenta[b]) / double(tabla.n);
    EXPECT_EQ(Grafico::Valores(grafico), QList<QList<double>>{partes});
    EXPECT_TRUE(grafico->accessibleDescription().startsWith(QStringLiteral("6: 3,1 %; 5: ")));

    pulsar(QStringLiteral("cmdVerInformeTabulado"));
    ASSERT_EQ(visor.mostrados.size(), 1u);
    // The report is written into the CarpetaInformes folder set in SetUp and passed to the viewer
    // double.
    EXPECT_EQ(visor.mostrados[0], carpeta.filePath(QStringLiteral("VELMORA_GARANTIAS.txt")));
    QFile informe(visor.mostrados[0]);
    ASSERT_TRUE(informe.open(QIODevice::ReadOnly));
    EXPECT_EQ(informe.readAll().toStdString(), InformeGarantias(tabla, ","));

    // Another set empties the results.
    pulsar(QStringLiteral("optTipoGarantias(2)"));
    EXPECT_EQ(resumen(), "");
    EXPECT_EQ(texto(QStringLiteral("lblApu6")), "");
    EXPECT_EQ(texto(QStringLiteral("lblde6_6")), "");
    EXPECT_TRUE(Grafico::Valores(grafico).isEmpty());
    EXPECT_FALSE(grafico->isVisible());
    pulsar(QStringLiteral("cmdVerInformeTabulado"));
    // With the results cleared the report is refused again, so a second message is logged.
    EXPECT_EQ(mensajes.registro.size(), 2u);

    pulsar(QStringLiteral("cmdVolver"));
    EXPECT_FALSE(dialogo->isVisible());
}

// Reduced bets that are the whole system: the closed form, whatever the option, and no report.
TEST_F(FrmGarantiasTest, UnreducedSystemShowsTheClosedForm) {
    // The reduced set is the whole conditioned set, 64 of 64 bets.
    c.apuestasReducidas = c.apuestasCondicionadas.copia();
    c.contadores.reducidas = 64;
    abrir();
    pulsar(QStringLiteral("optTipoGarantias(2)"));
    pulsar(QStringLiteral("cmdCalcularGarantias"));
    // With every column present, the counts are the binomial numbers C(6,k): 1, 6, 15 and 20 for 6
    // down to 3 hits, given directly without a table.
    EXPECT_EQ(resumen(), "Combinación 100% al 6\n\n1 de 6, 6 de 5, 15 de 4, 20 de 3");
    // The closed form fills no count labels and leaves nothing for the tabulated report.
    EXPECT_EQ(texto(QStringLiteral("lblApu6")), "");
    pulsar(QStringLiteral("cmdVerInformeTabulado"));
    ASSERT_EQ(mensajes.registro.size(), 1u);
    EXPECT_EQ(mensajes.registro[0].texto,
              "ERROR: NO SE HAN CALCULADO LAS GARANTIAS NI LOS PORCENTAJES");
}

// After a Base edit the title shows the new size and says the last calculated system is the one
// compared; the calculation reads only its rows.
TEST_F(FrmGarantiasTest, EditedBaseComparesTheStoredSystem) {
    reducir({{1, 1, 1, 1, 1, 1}});
    // A third Resultado in match 0 after Calcular: the Base now has 3 × 2^5 = 96 bets, while the
    // stored total still holds 64.
    c.clicResultado(0, 2);
    abrir();
    EXPECT_EQ(texto(QStringLiteral("lbltitulo(0)")),
              "Garantías sobre el SISTEMA TOTAL (96 Apu.) - se compara el último calculado "
              "(64 Apu.)");
    pulsar(QStringLiteral("cmdCalcularGarantias"));
    // The expectation is built from c.sistemaTotal, which still holds the 64 rows of the last
    // calculation.
    EXPECT_EQ(resumen(), Lineas(ResumenGarantias(
                             GarantiasLiterales(c.sistemaTotal, c.apuestasReducidas), ",")));
}

TEST_F(FrmGarantiasTest, EmptyComparedSetIsRefused) {
    reducir({{1, 1, 1, 1, 1, 1}});
    // Only the counter is zeroed; both the title and the refusal follow it.
    c.contadores.condicionadas = 0;
    abrir();
    EXPECT_EQ(texto(QStringLiteral("lbltitulo(2)")),
              "Garantías sobre el SISTEMA CONDICIONADO (0 Apu.)");
    pulsar(QStringLiteral("optTipoGarantias(2)"));
    pulsar(QStringLiteral("cmdCalcularGarantias"));
    ASSERT_EQ(mensajes.registro.size(), 1u);
    EXPECT_EQ(mensajes.registro[0].texto, QString::fromUtf8(textos::kErrorConjuntoVacio));
    EXPECT_EQ(resumen(), "");
    // After the refusal the dialog can still be left.
    EXPECT_TRUE(control<QPushButton>(QStringLiteral("cmdVolver"))->isEnabled());
}

// The stop button is read at the first yield, after 300 columns: the run ends without result.
TEST_F(FrmGarantiasTest, StopButtonEndsARunningCalculation) {
    calcularBase(4, 5);  // 1,024 columns
    // Two reduced bets, so a run that finishes shows lblApu6 as "2".
    reducir({{1, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 1}});
    abrir();
    bool volverDuranteElCalculo = true;
    bool panelDuranteElCalculo = false;
    // A zero-delay timer runs only when the calculation processes events, so it sees the dialog
    // mid-run, records its state and presses cmdStop.
    QTimer::singleShot(0, dialogo.get(), [&] {
        volverDuranteElCalculo = control<QPushButton>(QStringLiteral("cmdVolver"))->isEnabled();
        panelDuranteElCalculo =
            control<QWidget>(QStringLiteral("picVentanaGarantias"))->isVisible();
        pulsar(QStringLiteral("cmdStop"));
    });
    pulsar(QStringLiteral("cmdCalcularGarantias"));
    EXPECT_FALSE(volverDuranteElCalculo);
    EXPECT_TRUE(panelDuranteElCalculo);
    EXPECT_EQ(resumen(), "Proceso de cálculo de porcentajes/garantías detenido");
    EXPECT_EQ(texto(QStringLiteral("lblApu6")), "");
    EXPECT_TRUE(control<QPushButton>(QStringLiteral("cmdVolver"))->isEnabled());
    EXPECT_FALSE(control<QWidget>(QStringLiteral("picVentanaGarantias"))->isVisible());

    // The next run starts with the flag cleared.
    pulsar(QStringLiteral("cmdCalcularGarantias"));
    EXPECT_EQ(texto(QStringLiteral("lblApu6")), "2");
}

// With a Base from file the total is the expansion of the Base grid, and the imported bets can
// be compared; the conditioned set is offered only when it has bets.
TEST_F(FrmGarantiasTest, BaseFromFileOffersTheGridAndTheImportedBets) {
    // A fresh combination in file mode: the imported rows, not the match cells, form the Base.
    c = Combinacion();
    c.cambiarModo(ModoBase::DesdeFichero);
    AlmacenApuestas importadas(3);
    const std::uint8_t filas[3][kPartidos] = {
        {1, 1, 1, 1, 1, 1}, {2, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 3}};
    for (int f = 0; f < 3; ++f) std::copy(filas[f], filas[f] + kPartidos, importadas.fila(f));
    c.fijarImportadas(std::move(importadas));
    c.ajustes.tipo = 0;
    SinProgreso sin;
    SinAvisos avisos;
    Calcular(c, CatalogoReductores{}, sin, avisos);
    reducir({{1, 1, 1, 1, 1, 1}});
    abrir();
    EXPECT_EQ(texto(QStringLiteral("lbltitulo(0)")), "Garantías sobre el SISTEMA TOTAL (4 Apu.)");
    EXPECT_EQ(texto(QStringLiteral("lbltitulo(1)")),
              "Garantías sobre el SISTEMA IMPORTADO (3 Apu.)");
    EXPECT_EQ(texto(QStringLiteral("lbltitulo(2)")),
              "Garantías sobre el SISTEMA CONDICIONADO (3 Apu.)");

    pulsar(QStringLiteral("cmdCalcularGarantias"));
    // The grid takes the values each match has among the imports: 2 × 1 × 1 × 1 × 1 × 2 = 4 rows.
    AlmacenApuestas rejilla(4);
    const std::uint8_t todas[4][kPartidos] = {
        {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 3}, {2, 1, 1, 1, 1, 1}, {2, 1, 1, 1, 1, 3}};
    for (int f = 0; f < 4; ++f) std::copy(todas[f], todas[f] + kPartidos, rejilla.fila(f));
    EXPECT_EQ(resumen(),
              Lineas(ResumenGarantias(GarantiasLiterales(rejilla, c.apuestasReducidas), ",")));
    pulsar(QStringLiteral("optTipoGarantias(1)"));
    pulsar(QStringLiteral("cmdCalcularGarantias"));
    // The reduced bet equals the first import (6 hits) and differs from each of the other two in
    // one match (5 hits).
    EXPECT_EQ(texto(QStringLiteral("lblApu6")), "1");
    EXPECT_EQ(texto(QStringLiteral("lblApu5")), "2");

    c.contadores.condicionadas = 0;
    // The old dialog is destroyed before a new one is built, so the new one reads the zeroed
    // counter.
    dialogo.reset();
    abrir();
    EXPECT_FALSE(control<QRadioButton>(QStringLiteral("optTipoGarantias(2)"))->isEnabled());
    EXPECT_EQ(texto(QStringLiteral("lbltitulo(2)")), "Garantías sobre el SISTEMA CONDICIONADO");
}

// The window's image opens this dialog over its own set-up, after the entry check.
class GarantiasVentanaTest : public VentanaPrueba {};

TEST_F(GarantiasVentanaTest, TheImageOpensTheDialog) {
    // Uses the window fixture's own Combinacion. Match 0 has two Resultados and the rest have one,
    // so T = 2, and the unreduced result holds 2 bets.
    Combinacion& c = combinacion();
    for (int m = 0; m < kPartidos; ++m) c.clicResultado(m, 0);
    c.clicResultado(0, 1);
    c.ajustes.tipo = 0;
    SinProgreso sin;
    SinAvisos avisos;
    Calcular(c, CatalogoReductores{}, sin, avisos);
    QString abierto;
    QString apuestas;
    // The dialog is modal, so the clic below blocks until it closes. The zero-delay timer runs
    // inside the dialog's event loop, reads it and presses cmdVolver.
    QTimer::singleShot(0, ventana.get(), [&] {
        QWidget* dialogo = QApplication::activeModalWidget();
        // If no modal widget is active, both strings stay empty and the expectations below fail.
        if (dialogo == nullptr) return;
        abierto = dialogo->objectName();
        apuestas = dialogo->findChild<QLabel*>(QStringLiteral("lblTituloApuestas"))->text();
        dialogo->findChild<QPushButton*>(QStringLiteral("cmdVolver"))->click();
    });
    clic(QStringLiteral("imgGarantias"));
    EXPECT_EQ(abierto, "frmGarantiasTOTAL");
    EXPECT_EQ(apuestas, "Apuestas actuales : 2");
}

}  // namespace
}  // namespace velmora::pruebas
