// The prize calculator frmCalculadoraPremios, opened from the scrutiny's "RESUMEN DE PREMIOS" and
// driven through its controls: the counts it starts from, the totals when a field is left, the
// download panel against the local server, the one-Jornada files and the report.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "engine/ui/Celda.h"
#include "evaluation/ui/FrmCalculadoraPremios.h"
#include "evaluation/ui/FrmEscrutar.h"
#include "gui/VentanaPrueba.h"
#include "support/ServidorHttpPrueba.h"

namespace velmora::pruebas {
namespace {

using Tipo = MensajesDoble::Tipo;

// Tests the prize calculator frmCalculadoraPremios through its controls, using a scratch folder, a
// local HTTP server and message, viewer, file-dialog and clock doubles. The fixture writes an ini
// that points the prize folder at the server, then builds the settings, the HTTP client and the
// evaluation services the dialog reads. kTemporada is the season file the server returns: one
// Jornada 5 with a winning column and, for each of the five prize categories, a winner count and a
// euro amount in comma-decimal form. Each test opens the dialog with abrir, types through escribir
// so that leaving a field triggers the totals, and reads the results back by control name.
const QByteArray kTemporada =
    "<XML><BASE><Jornadas><Jornada numero='5' Temporada='2018/2019'>"
    "<ColumnaGanadora valor='1M0021100233'/>"
    "<Premios_De6 numeroPremios='0' euros='0'/><Premios_De5 numeroPremios='3' euros='1.234,50'/>"
    "<Premios_De4 numeroPremios='120' euros='45,30'/><Premios_De3 numeroPremios='4567' euros='7'/>"
    "<Premios_De2 numeroPremios='89012' euros='1,5'/>"
    "</Jornada></Jornadas></BASE></XML>";

class FrmCalculadoraPremiosTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const QString ini = carpeta.filePath(QStringLiteral("velmora.ini"));
        {
            QSettings escritos(ini, QSettings::IniFormat);
            escritos.setValue(QStringLiteral("CarpetaInformes"),
                              carpeta.filePath(QStringLiteral("informes")));
            escritos.setValue(QStringLiteral("WebProducto"),
                              QStringLiteral("http://www.quinigol.example"));
            escritos.setValue(QStringLiteral("CarpetaPremios"),
                              servidor.direccion() + QStringLiteral("/premios/"));
            escritos.setValue(QStringLiteral("LimiteHttpSegundos"), 2);
        }
        ajustes = std::make_unique<Ajustes>(ini);
        http = std::make_unique<ClienteHttpQt>(*ajustes);
        // The services hold the doubles and the client by reference, so these members must outlive
        // every dialog; dialogo is declared last and is therefore destroyed first.
        servicios = std::make_unique<ServiciosEvaluacion>(
            ServiciosEvaluacion{mensajes, visor, *ajustes, dialogos, *http, reloj});
        // Only this season file exists on the server, so any other address or Jornada finds no
        // data.
        servidor.responder("/premios/2018-2019_QUINIGOL_premiostotales.xml",
                           {200, kTemporada, "text/xml", 0});
    }
    FrmCalculadoraPremios& abrir(std::int32_t apuestas, PremiosEscrutinio premios = {}) {
        // Each call replaces any earlier dialog, and its repaint callback only increments
        // repintados, so tests can count how often the dialog asks for a repaint.
        dialogo = std::make_unique<FrmCalculadoraPremios>(c, apuestas, premios, *servicios,
                                                          [this] { ++repintados; });
        dialogo->show();
        return *dialogo;
    }
    template <class T = QWidget>
    T* control(const QString& nombre) {
        // A missing control is a non-fatal failure that names the control, and the helper then
        // returns null.
        T* w = dialogo->findChild<T*>(nombre);
        if (w == nullptr) ADD_FAILURE() << "no control " << nombre.toStdString();
        return w;
    }
    QLineEdit* campo(const char* matriz, int i) {
        // Control arrays are named with an index in brackets, for example
        // "txtCalculadoraEuros(3)".
        return control<QLineEdit>(QStringLiteral("%1(%2)").arg(QLatin1String(matriz)).arg(i));
    }
    QString texto(const char* nombre) { return control<QLineEdit>(QLatin1String(nombre))->text(); }
    QColor colorPorcentaje() {
        // The dialog colours the percentage through the Text role of the active palette.
        return control<QLineEdit>(QStringLiteral("txtPorcentajeTOTAL"))
            ->palette()
            .color(QPalette::Active, QPalette::Text);
    }
    void clicEn(const char* nombre) { control<QAbstractButton>(QLatin1String(nombre))->click(); }
    // Types into a field and leaves it, as the user moves on.
    void escribir(QLineEdit* caja, const char* teclas) {
        caja->setFocus();
        // Selecting all and pressing Backspace clears the field through the keyboard, so the
        // characters that follow pass through the field's input mask just as typed text would.
        caja->selectAll();
        QTest::keyClick(caja, Qt::Key_Backspace);
        QTest::keyClicks(caja, QLatin1String(teclas));
        // Focus events only reach widgets in the active window, so the dialog is made active
        // before focus moves to the total and the field sees itself left.
        QApplication::setActiveWindow(dialogo.get());
        control<QLineEdit>(QStringLiteral("txtPremiosTOTAL"))->setFocus();
    }
    QStringList valores(const char* matriz) {
        QStringList lista;
        // Reads categories 0 to kCategoriasPremio-1 in order, matching the field indexes.
        for (int i = 0; i < kCategoriasPremio; ++i) lista << campo(matriz, i)->text();
        return lista;
    }

    QTemporaryDir carpeta;
    ServidorHttpPrueba servidor;
    MensajesDoble mensajes;
    VisorTextoDoble visor;
    std::unique_ptr<Ajustes> ajustes;
    DialogosFicheroDoble dialogos;
    RelojDoble reloj;  // 15 July 2019: season 2018/2019
    std::unique_ptr<ClienteHttpQt> http;
    std::unique_ptr<ServiciosEvaluacion> servicios;
    Combinacion c;
    std::unique_ptr<FrmCalculadoraPremios> dialogo;
    int repintados = 0;
};

// Counts opened from a real scrutiny: bet 0 keeps value 1 in every match and gives "De 6 : 1";
// bets 1 and 2 each differ in one match, index 0 and index 5, and give "De 5 : 2".
TEST_F(FrmCalculadoraPremiosTest, TheScrutinyOpensItWithItsCounts) {
    // One bet with 6 hits and two with 5 against the column 0-0 in every match.
    c.apuestasReducidas = AlmacenApuestas(3);
    for (int r = 0; r < 3; ++r) std::fill_n(c.apuestasReducidas.fila(r), kPartidos, Resultado{1});
    c.apuestasReducidas.fila(1)[0] = 2;
    c.apuestasReducidas.fila(2)[5] = 2;
    const QString ruta = carpeta.filePath(QStringLiteral("j.xml"));
    QFile fichero(ruta);
    ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
    fichero.write(
        "<XML><BASE><Jornadas><Jornada numero='5' Temporada='2018/2019'>"
        "<ColumnaGanadora valor='222222222222'/></Jornada></Jornadas></BASE></XML>");
    fichero.close();
    FrmEscrutar escrutar(c, 3, *servicios);
    escrutar.show();
    const auto premiosEscrutinio = [&escrutar] {
        return escrutar.findChild<QPlainTextEdit*>(QStringLiteral("txtPremios"))->toPlainText();
    };
    auto* boton = escrutar.findChild<QPushButton*>(QStringLiteral("cmdCalculadoraPremios"));
    ASSERT_NE(boton, nullptr);
    EXPECT_TRUE(boton->isEnabled());
    EXPECT_EQ(boton->toolTip(), "Calcula el dinero TOTAL en premios que hemos obtenido");

    bool visto = false;
    // A zero-delay timer fires inside the modal loop that boton->click() enters below, so the open
    // dialog can be inspected and then closed with cmdVolver; visto proves that this ran before
    // click() returned.
    QTimer::singleShot(0, [&] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->objectName(), "frmCalculadoraPremios");
        EXPECT_EQ(d->windowTitle(), "Calculadora de Premios");
        const auto caja = [d](const QString& n) { return d->findChild<QLineEdit*>(n)->text(); };
        // Field 0 holds the 6-hit count and field 1 the 5-hit count, as the scrutiny handed them
        // over.
        EXPECT_EQ(caja(QStringLiteral("txtCalculadoraPremios(0)")), "1");
        EXPECT_EQ(caja(QStringLiteral("txtCalculadoraPremios(1)")), "2");
        EXPECT_EQ(caja(QStringLiteral("txtCalculadoraPremios(4)")), "0");
        EXPECT_EQ(caja(QStringLiteral("txtCalculadoraEuros(0)")), "0");
        EXPECT_EQ(caja(QStringLiteral("txtPremiosTOTAL")), "0,00");
        EXPECT_EQ(caja(QStringLiteral("txtPorcentajeTOTAL")), "0%");
        // A prize file sets the shared column, and the scrutiny's grid follows at once.
        dialogos.respuestas.push_back({ruta, 0});
        d->findChild<QToolButton*>(QStringLiteral("cmdCargarPremiosXML"))->click();
        // Loading the file registers exactly one message.
        EXPECT_EQ(mensajes.registro.size(), 1u);
        EXPECT_TRUE(
            escrutar.findChild<Celda*>(QStringLiteral("lblResultado2(11)"))->seleccionada());
        // Only "&Volver" closes it.
        EXPECT_FALSE(d->close());
        EXPECT_TRUE(d->isVisible());
        d->findChild<QPushButton*>(QStringLiteral("cmdVolver"))->click();
        visto = true;
    });
    const QString antes = premiosEscrutinio();
    boton->click();
    EXPECT_TRUE(visto);
    // Once the dialog has closed, the combination's winning column is the one from the file.
    EXPECT_EQ(ValorDeColumna(GanadoraDe(c)), "222222222222");
    for (int t = 0; t < kEquipos; ++t) {
        EXPECT_TRUE(
            escrutar.findChild<Celda*>(QStringLiteral("lblResultado2(%1)").arg(t))->seleccionada());
        EXPECT_FALSE(
            escrutar.findChild<Celda*>(QStringLiteral("lblResultado0(%1)").arg(t))->seleccionada());
    }
    // The counts stay those of the column the scrutiny counted, until a change made there.
    EXPECT_EQ(premiosEscrutinio(), antes);
    // The scrutiny text captured before the click still shows its original counts.
    EXPECT_TRUE(antes.contains(QStringLiteral("De 6 : 1\nDe 5 : 2\n")));
}

TEST_F(FrmCalculadoraPremiosTest, ControlsAtOpeningAndTotalsWhenAFieldIsLeft) {
    PremiosEscrutinio premios;
    // conHits is indexed by hits: 6 hits fills category 0 and 2 hits fills category 4.
    premios.conHits[6] = 1;
    premios.conHits[2] = 7;
    abrir(20, premios);
    // 99 Jornadas and 61 seasons; the current season comes from the clock double.
    EXPECT_EQ(control<QComboBox>(QStringLiteral("cboNumeroJornada"))->count(), 99);
    EXPECT_EQ(control<QComboBox>(QStringLiteral("cboNumeroJornada"))->currentText(), "1");
    EXPECT_EQ(control<QComboBox>(QStringLiteral("cboTemporada"))->count(), 61);
    EXPECT_EQ(control<QComboBox>(QStringLiteral("cboTemporada"))->currentText(), "2018/2019");
    EXPECT_FALSE(control(QStringLiteral("picVentanaEspera"))->isVisible());
    EXPECT_EQ(control<QPlainTextEdit>(QStringLiteral("txtFicheroInternet"))->toPlainText(),
              servidor.direccion() + "/premios/2018-2019_QUINIGOL_premiostotales.xml");
    const int largos[] = {5, 5, 6, 6, 6};
    for (int i = 0; i < kCategoriasPremio; ++i) {
        EXPECT_EQ(campo("txtCalculadoraPremios", i)->maxLength(), largos[i]);
        EXPECT_EQ(campo("txtCalculadoraEuros", i)->maxLength(), 13);
    }
    for (const char* nombre :
         {"cmdIniCalculadoraPremios", "cmdVerInformePremios", "cmdCargarPremiosXML",
          "cmdGuardarPremiosXML", "cmdCargarPremiosINTERNET"}) {
        auto* imagen = control<QToolButton>(QLatin1String(nombre));
        EXPECT_FALSE(imagen->icon().isNull()) << nombre;
        // Each image button's accessible name equals its tooltip.
        EXPECT_EQ(imagen->accessibleName(), imagen->toolTip()) << nombre;
    }

    // Masks: a letter never gets in, a second comma neither.
    escribir(campo("txtCalculadoraEuros", 0), "1a9,9,9");
    // Keys 1 a 9 , 9 , 9: the letter is dropped, giving "19,9"; the second comma is dropped; the
    // last 9 gives "19,99".
    EXPECT_EQ(campo("txtCalculadoraEuros", 0)->text(), "19,99");
    EXPECT_EQ(texto("txtPremiosTOTAL"), "19,99");
    // Worked example: 1 winner × 19,99 = 19,99 out of 20 bets, which is 99,95%; below 100% it
    // shows in red.
    EXPECT_EQ(texto("txtPorcentajeTOTAL"), "99,95%");
    EXPECT_EQ(colorPorcentaje(), QColor(255, 0, 0));
    escribir(campo("txtCalculadoraEuros", 4), "0,01");
    // Category 4 adds 7 × 0,01 = 0,07, so 19,99 + 0,07 = 20,06, which is 100,3% of 20 and shows in
    // green.
    EXPECT_EQ(texto("txtPremiosTOTAL"), "20,06");
    EXPECT_EQ(texto("txtPorcentajeTOTAL"), "100,3%");
    EXPECT_EQ(colorPorcentaje(), QColor(0, 128, 0));
    escribir(campo("txtCalculadoraPremios", 4), "");
    // After the category 4 count is emptied, the total the test expects is 0,00, not the 19,99 of
    // the remaining category.
    EXPECT_EQ(texto("txtPremiosTOTAL"), "0,00");

    clicEn("cmdIniCalculadoraPremios");
    // cmdIniCalculadoraPremios sets every count to 0, and the percentage follows at 0%.
    EXPECT_EQ(valores("txtCalculadoraPremios"), QStringList(5, QStringLiteral("0")));
    EXPECT_EQ(texto("txtPorcentajeTOTAL"), "0%");
}

TEST_F(FrmCalculadoraPremiosTest, DownloadSetsTheColumnAndThePrizes) {
    // The column is set here beforehand so that the download can be seen to overwrite it.
    c.clicGanadora(0, 2);
    abrir(20);
    control<QComboBox>(QStringLiteral("cboNumeroJornada"))->setCurrentText(QStringLiteral("5"));
    clicEn("cmdCargarPremiosINTERNET");
    // cmdCargarPremiosINTERNET only shows the waiting panel; cmdConectar performs the fetch.
    EXPECT_TRUE(control(QStringLiteral("picVentanaEspera"))->isVisible());
    clicEn("cmdConectar");
    ASSERT_EQ(mensajes.registro.size(), 1u);
    EXPECT_EQ(mensajes.registro[0].tipo, Tipo::Aviso);
    EXPECT_EQ(mensajes.registro[0].texto,
              "SE HAN CARGADO LOS PREMIOS DE LA JORNADA: 5, TEMPORADA: 2018/2019");
    EXPECT_EQ(mensajes.registro[0].titulo, "VELMORA");
    EXPECT_EQ(valores("txtCalculadoraPremios"), (QStringList{"0", "3", "120", "4567", "89012"}));
    EXPECT_EQ(valores("txtCalculadoraEuros"), (QStringList{"0", "1.234,50", "45,30", "7", "1,5"}));
    // Worked total: 3×1.234,50 + 120×45,30 + 4567×7 + 89012×1,5 = 3703,50 + 5436 + 31969 + 133518
    // = 174626,50, with the dot read as a thousands separator.
    EXPECT_EQ(texto("txtPremiosTOTAL"), "174626,50");
    EXPECT_EQ(ValorDeColumna(GanadoraDe(c)), "100021100233");
    // A successful download calls the repaint callback once; the later failed and empty fetches
    // leave it at 1, as checked at the end.
    EXPECT_EQ(repintados, 1);
    EXPECT_FALSE(control(QStringLiteral("picVentanaEspera"))->isVisible());

    // Another Jornada: nothing in the file, the user is sent to the web site, the fields reset.
    control<QComboBox>(QStringLiteral("cboNumeroJornada"))->setCurrentText(QStringLiteral("6"));
    clicEn("cmdCargarPremiosINTERNET");
    clicEn("cmdConectar");
    ASSERT_EQ(mensajes.registro.size(), 2u);
    EXPECT_EQ(mensajes.registro[1].tipo, Tipo::Aviso);
    EXPECT_EQ(mensajes.registro[1].texto,
              "NO HAY DATOS PARA LA JORNADA: 6, TEMPORADA: 2018/2019\nPUEDE QUE EL FICHERO NO "
              "ESTE ACTUALIZADO, CONSULTE EN www.quinigol.example");
    EXPECT_EQ(valores("txtCalculadoraEuros"), QStringList(5, QStringLiteral("0")));

    // The season chosen rewrites the address; an edited address is fetched as typed.
    control<QComboBox>(QStringLiteral("cboTemporada"))->setCurrentText(QStringLiteral("2017/2018"));
    auto* url = control<QPlainTextEdit>(QStringLiteral("txtFicheroInternet"));
    EXPECT_TRUE(url->toPlainText().endsWith("/premios/2017-2018_QUINIGOL_premiostotales.xml"));
    // The port has no server listening, so the typed address fails to connect and an Error message
    // is expected.
    url->setPlainText(
        QStringLiteral(" http://127.0.0.1:%1/x ").arg(ServidorHttpPrueba::PuertoSinServidor()));
    clicEn("cmdCargarPremiosINTERNET");
    clicEn("cmdConectar");
    ASSERT_EQ(mensajes.registro.size(), 3u);
    EXPECT_EQ(mensajes.registro[2].tipo, Tipo::Error);
    EXPECT_TRUE(mensajes.registro[2].texto.startsWith("ERROR AL ABRIR EL FICHERO DE PREMIOS ("));
    EXPECT_EQ(repintados, 1);
}

TEST_F(FrmCalculadoraPremiosTest, SavedJornadaFileOpensAgainAndSetsTheLists) {
    c.clicGanadora(1, 3);
    abrir(20);
    control<QComboBox>(QStringLiteral("cboNumeroJornada"))->setCurrentText(QStringLiteral("5"));
    escribir(campo("txtCalculadoraPremios", 1), "2");
    escribir(campo("txtCalculadoraEuros", 1), "1.000,5");
    const QString ruta = carpeta.filePath(QStringLiteral("j05.xml"));
    dialogos.respuestas.push_back({ruta, 0});
    clicEn("cmdGuardarPremiosXML");
    ASSERT_EQ(dialogos.peticiones.size(), 1u);
    EXPECT_TRUE(dialogos.peticiones[0].guardar);
    EXPECT_EQ(dialogos.peticiones[0].titulo, "Guardar Premios en formato XML");
    // Proposed file name: the season with a dash, then "j" and the Jornada padded to two digits,
    // then "_QUINIGOL_premios.xml".
    EXPECT_EQ(dialogos.peticiones[0].nombrePropuesto, "2018-2019_j05_QUINIGOL_premios.xml");
    EXPECT_EQ(dialogos.peticiones[0].filtros,
              DialogosFichero::FiltrosPlataforma(QStringLiteral(
                  "Ficheros de Premios (*.XML)|*.XML|Todos los archivos (*.*)|*.*|")));
    // A successful save shows no message.
    EXPECT_TRUE(mensajes.registro.empty());

    // Another Jornada and season and other figures; the file brings back the saved ones.
    control<QComboBox>(QStringLiteral("cboNumeroJornada"))->setCurrentText(QStringLiteral("9"));
    control<QComboBox>(QStringLiteral("cboTemporada"))->setCurrentText(QStringLiteral("2001/2002"));
    clicEn("cmdIniCalculadoraPremios");
    // The column is changed before loading, so restoring ganadora(1) to 3 shows that the saved
    // file carries the column.
    c.clicGanadora(1, 0);
    dialogos.respuestas.push_back({ruta, 0});
    clicEn("cmdCargarPremiosXML");
    EXPECT_EQ(dialogos.peticiones[1].titulo, "Abrir Premios en formato XML");
    ASSERT_EQ(mensajes.registro.size(), 1u);
    EXPECT_EQ(mensajes.registro[0].texto,
              "SE HAN CARGADO LOS PREMIOS DE LA JORNADA: 5, TEMPORADA: 2018/2019");
    EXPECT_EQ(control<QComboBox>(QStringLiteral("cboNumeroJornada"))->currentText(), "5");
    EXPECT_EQ(control<QComboBox>(QStringLiteral("cboTemporada"))->currentText(), "2018/2019");
    EXPECT_EQ(campo("txtCalculadoraPremios", 1)->text(), "2");
    EXPECT_EQ(campo("txtCalculadoraEuros", 1)->text(), "1.000,5");
    // Worked total: 2 × 1.000,5 = 2001,00, since the reset cleared every other category.
    EXPECT_EQ(texto("txtPremiosTOTAL"), "2001,00");
    EXPECT_EQ(c.ganadora(1), 3);

    // A file that is no document: error, and the fields back at 0.
    QFile roto(carpeta.filePath(QStringLiteral("roto.xml")));
    ASSERT_TRUE(roto.open(QIODevice::WriteOnly));
    roto.write("<XML><BASE>");
    roto.close();
    dialogos.respuestas.push_back({roto.fileName(), 0});
    clicEn("cmdCargarPremiosXML");
    ASSERT_EQ(mensajes.registro.size(), 2u);
    EXPECT_EQ(mensajes.registro[1].tipo, Tipo::Error);
    EXPECT_TRUE(mensajes.registro[1].texto.startsWith("ERROR AL ABRIR EL FICHERO EN XML ("));
    // After the parse error the fields return to 0, so the total is 0,00.
    EXPECT_EQ(texto("txtPremiosTOTAL"), "0,00");

    // Cancelled dialogs do nothing.
    clicEn("cmdCargarPremiosXML");
    clicEn("cmdGuardarPremiosXML");
    EXPECT_EQ(mensajes.registro.size(), 2u);
}

TEST_F(FrmCalculadoraPremiosTest, ReportGoesToTheReportsFolder) {
    c.ficheroBase = "mi base.xml";
    c.clicGanadora(1, 3);
    abrir(13);
    escribir(campo("txtCalculadoraPremios", 2), "2");
    escribir(campo("txtCalculadoraEuros", 2), "7,5");
    clicEn("cmdVerInformePremios");
    ASSERT_EQ(visor.mostrados.size(), 1u);
    // The report is written under CarpetaInformes from the ini and handed to the viewer double.
    EXPECT_EQ(visor.mostrados[0], carpeta.filePath(QStringLiteral("informes/VELMORA_TEMP.txt")));
    QFile f(visor.mostrados[0]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString informe = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(
        informe.startsWith("Jornada                  : 1\r\nTemporada                : "
                           "2018/2019\r\nCombinación Escrutada    : mi base.xml\r\n"));
    EXPECT_TRUE(informe.contains("Combinación Ganadora     : 0M-00-00-00-00-00\r\n"));
    // Row for the 4-hit category: 2 winners at 7,5 each.
    EXPECT_TRUE(informe.contains("\r\n4         2         7,5\r\n"));
    EXPECT_TRUE(
        informe.endsWith("Total Cobrado         : 15,00 Euros\r\n"
                         "Porcentaje Recuperado : 115,38%\r\n\r\n"));
}

}  // namespace
}  // namespace velmora::pruebas
