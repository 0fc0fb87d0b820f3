/*
 * Tests the main window's file commands through doubles. The dialog double answers each request
 * from dialogos.respuestas with a path and a filter index, and records it in peticiones. The
 * message double records each message in registro and answers questions from respuestas, and the
 * viewer double records the paths it shows. Each test clicks or triggers a command, then checks
 * the requests, messages, written files and model. Steps within a test depend on the model and
 * file name left by earlier ones.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>

#include "files/FicheroARN.h"
#include "files/FicheroApuestas.h"
#include "gui/VentanaPrueba.h"

namespace velmora::pruebas {
namespace {

using Tipo = MensajesDoble::Tipo;

class FicherosVentanaTest : public VentanaPrueba {
  protected:
    // Reads a whole file. A failed open is reported, but the test goes on with empty contents.
    QByteArray leer(const QString& ruta) {
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
        return f.readAll();
    }
    // The report path the window is expected to write to and show.
    QString informe() const {
        return carpeta.filePath(QStringLiteral("informes/VELMORA_RESUMEN.txt"));
    }
};

TEST_F(FicherosVentanaTest, SavingAndOpeningTheSetUpGoThroughTheFileDialogs) {
    control<QLineEdit>(QStringLiteral("txtPartido(0)"))->setText(QStringLiteral("Betis"));
    clic(QStringLiteral("lblPartido2(4)"));
    clic(QStringLiteral("chkFiltros(3)"));
    const QString ruta = carpeta.filePath(QStringLiteral("mi base.xml"));
    // Filter index 1 is answered here, and the next open request starts on it.
    dialogos.respuestas = {{ruta, 1}};
    control<QAction>(QStringLiteral("menuGuardarBaseXML"))->trigger();
    ASSERT_EQ(dialogos.peticiones.size(), 1u);
    EXPECT_TRUE(dialogos.peticiones[0].guardar);
    EXPECT_EQ(dialogos.peticiones[0].titulo, "Guardar una BASE de quinigol en XML");
    // No Base file has been chosen yet, so the proposed name is the default one.
    EXPECT_EQ(dialogos.peticiones[0].nombrePropuesto, "Sin guardar.xml");
    EXPECT_EQ(dialogos.peticiones[0].filtros,
              (QStringList{"Fichero BASE (*.XML)", "Todos los archivos (*.*)"}));
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtFicheroBASE"))->text(), "mi base.xml");
    EXPECT_TRUE(combinacion().baseGuardada);
    EXPECT_TRUE(leer(ruta).contains("equipo1=\"Betis\""));

    // Change everything, then open the file again: nothing unsaved, so no question.
    combinacion().inicializarCombinacion();
    ventana->refrescar();
    dialogos.respuestas = {{ruta, 1}};
    clic(QStringLiteral("cmdAbrirBASE"));
    EXPECT_TRUE(mensajes.registro.empty());
    EXPECT_EQ(dialogos.peticiones[1].indiceInicial, 1);  // the remembered filter entry
    EXPECT_EQ(dialogos.peticiones[1].titulo, "Abrir una BASE de quinigol en XML");
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtPartido(0)"))->text(), "Betis");
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtFicheroBASE"))->text(), "mi base.xml");
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtFicheroBASE"))->toolTip(), ruta);
    // The cell clicked before the save comes back: match 2 has one selected cell.
    EXPECT_EQ(texto(QStringLiteral("lblApuestasPartido(1)")), "1");
    EXPECT_TRUE(control<QCheckBox>(QStringLiteral("chkFiltros(3)"))->isChecked());

    // With unsaved changes the open asks first; No leaves everything as it was.
    clic(QStringLiteral("lblPartido3(1)"));
    // The queued No answer stops the open before any file dialog, so the request count stays at 2.
    mensajes.respuestas = {false};
    control<QAction>(QStringLiteral("menuAbrirBaseXML"))->trigger();
    ASSERT_EQ(mensajes.registro.size(), 1u);
    EXPECT_EQ(mensajes.registro[0].texto,
              "NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA CONTINUAR DE TODAS FORMAS ?");
    EXPECT_EQ(dialogos.peticiones.size(), 2u);
}

TEST_F(FicherosVentanaTest, LoadProblemsAndAFailedSaveAreTold) {
    const QString roto = carpeta.filePath(QStringLiteral("roto.xml"));
    {
        QFile f(roto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // An empty winning column and an ASCII import attribute give an error and then a warning,
        // in that order.
        f.write("<XML><BASE><ColumnaGanadora/><BaseASCII valor='C:\\a.txt'/></BASE></XML>");
    }
    dialogos.respuestas = {{roto, 0}};
    control<QAction>(QStringLiteral("menuAbrirBaseXML"))->trigger();
    ASSERT_EQ(mensajes.registro.size(), 2u);
    EXPECT_EQ(mensajes.registro[0].tipo, Tipo::Error);
    EXPECT_TRUE(mensajes.registro[0].texto.startsWith(
        "ERRORES detectados al cargar la BASE:\r\n\r\nCOLUMNA GANADORA : "));
    EXPECT_EQ(mensajes.registro[1].tipo, Tipo::Aviso);
    EXPECT_TRUE(mensajes.registro[1].texto.startsWith(
        "AVISO : La Base fue importada desde el fichero en ASCII: (C:\\a.txt)"));

    dialogos.respuestas = {{carpeta.filePath(QStringLiteral("no/existe/b.xml")), 0}};
    clic(QStringLiteral("cmdGuardarBASE"));
    ASSERT_EQ(mensajes.registro.size(), 3u);
    EXPECT_EQ(mensajes.registro[2].texto, "ERROR AL GUARDAR EL FICHERO, FICHERO NO GUARDADO");
    // The failed save keeps the name of the Base that was loaded, even though the load had errors.
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtFicheroBASE"))->text(), "roto.xml");
}

// One rule for team names wherever they come from: a box keeps no control character (a
// pasted one beeps and goes), a long name read from a file is cut in the model and the window
// alike and the load says so, and a name that still holds a control character is not saved.
TEST_F(FicherosVentanaTest, TeamNamesFollowOneRuleInTheBoxesTheLoadAndTheSave) {
    auto* caja = control<QLineEdit>(QStringLiteral("txtPartido(2)"));
    caja->clear();
    // The tab and the control character are dropped on paste, and the box writes straight through
    // to equipos[2].
    QApplication::clipboard()->setText(QStringLiteral("Betis\tB\x01"));
    caja->paste();
    EXPECT_EQ(caja->text().toStdString(), "BetisB");
    EXPECT_EQ(combinacion().equipos[2], "BetisB");

    const QString largo = carpeta.filePath(QStringLiteral("largo.xml"));
    {
        QFile f(largo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            "<XML><BASE><Partidos><partido numero='1' equipo1='Real Sociedad de F\xC3\xBAtbol "
            "B' equipo2='Eibar'/></Partidos></BASE></XML>");
    }
    dialogos.respuestas = {{largo, 0}};
    control<QAction>(QStringLiteral("menuAbrirBaseXML"))->trigger();
    // The long first name comes back as its first 21 characters, the same in the model and in the
    // box.
    EXPECT_EQ(combinacion().equipos[0], "Real Sociedad de Fútb");
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtPartido(0)"))->text(),
              QString::fromStdString(combinacion().equipos[0]));
    ASSERT_EQ(mensajes.registro.size(), 1u);
    // The load reports the cut under the PARTIDOS heading.
    EXPECT_TRUE(mensajes.registro[0].texto.contains(QStringLiteral("\r\nPARTIDOS : ")));

    combinacion().equipos[1] = "Eibar\n";  // not through a box or a file
    combinacion().baseGuardada = false;
    const QString ruta = carpeta.filePath(QStringLiteral("nueva.xml"));
    dialogos.respuestas = {{ruta, 0}};
    // The save is refused: no file is created, the Base stays unsaved and the file name box keeps
    // the loaded name.
    control<QAction>(QStringLiteral("menuGuardarBaseXML"))->trigger();
    ASSERT_EQ(mensajes.registro.size(), 2u);
    EXPECT_EQ(mensajes.registro[1].tipo, Tipo::Error);
    EXPECT_EQ(mensajes.registro[1].texto, "ERROR AL GUARDAR EL FICHERO, FICHERO NO GUARDADO");
    EXPECT_FALSE(QFile::exists(ruta));
    EXPECT_FALSE(combinacion().baseGuardada);
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtFicheroBASE"))->text(), "largo.xml");
}

// The reduced bets saved as .ARN under the receptor code of the settings read back as they are,
// in their order; the name chosen gets the extension .ARN.
TEST_F(FicherosVentanaTest, TheReductionIsSavedAsAnEncryptedFile) {
    // Nothing is selected, so the system total is 0 and the save stops before any dialog.
    clic(QStringLiteral("imgGuardarARN"));
    ASSERT_EQ(mensajes.registro.size(), 1u);
    EXPECT_EQ(mensajes.registro[0].tipo, Tipo::Error);
    EXPECT_EQ(mensajes.registro[0].texto, "ERROR: Apuestas del sistema TOTAL igual a 0.");

    // A Base but nothing calculated yet: no empty file.
    for (int m = 1; m <= kPartidos; ++m) clic(QStringLiteral("lblPartido%1(0)").arg(m));
    clic(QStringLiteral("lblPartido1(5)"));
    // A non-zero size with no calculated bets gives a different error, and still no dialog.
    combinacion().tamanoSistema = 2;
    clic(QStringLiteral("imgGuardarARN"));
    ASSERT_EQ(mensajes.registro.size(), 2u);
    EXPECT_EQ(mensajes.registro[1].texto, "ERROR: No hay apuestas generadas.");
    EXPECT_TRUE(dialogos.peticiones.empty());

    ajustes->fijarCodigoReceptor(QStringLiteral("246810"));
    combinacion().ajustes.tipo = 0;  // "Al directo": the conditioned bets, in their order
    combinacion().ajustes.porcentaje = "100";
    ventana->refrescar();
    clic(QStringLiteral("imgCalcular"));
    mensajes.registro.clear();
    const AlmacenApuestas& reducidas = combinacion().apuestasReducidas;
    ASSERT_EQ(reducidas.filas(), 2u);
    // The name is answered with .txt, and the file appears as jornada12.ARN.
    dialogos.respuestas = {{carpeta.filePath(QStringLiteral("jornada12.txt")), 0}};
    clic(QStringLiteral("imgGuardarARN"));
    EXPECT_TRUE(mensajes.registro.empty());
    ASSERT_EQ(dialogos.peticiones.size(), 1u);
    EXPECT_TRUE(dialogos.peticiones[0].guardar);
    EXPECT_EQ(dialogos.peticiones[0].titulo, "Guardar Apuestas en formato Encriptado (.ARN)");
    EXPECT_EQ(dialogos.peticiones[0].nombrePropuesto, "Sin guardar.ARN");
    EXPECT_EQ(dialogos.peticiones[0].filtros,
              (QStringList{"Ficheros de Apuestas (*.ARN)", "Todos los archivos (*.*)"}));
    // After the save the window is no longer busy, and the command can be used again.
    EXPECT_FALSE(combinacion().indicadores.ocupado);
    EXPECT_TRUE(control(QStringLiteral("imgGuardarARN"))->isEnabled());

    AlmacenApuestas leidas;
    // The key comes from the receptor code set above. Comparing the ASCII text of both stores
    // checks every bet and its order.
    ASSERT_EQ(LeerApuestasARN(ClaveBaseARN(QStringLiteral("246810"), QStringLiteral("VELMORAQ")),
                              carpeta.filePath(QStringLiteral("jornada12.ARN")), leidas),
              QString());
    EXPECT_EQ(TextoApuestasAscii(leidas), TextoApuestasAscii(reducidas));

    // A folder that is not there: the save is refused with its cause.
    dialogos.respuestas = {{carpeta.filePath(QStringLiteral("falta/x")), 0}};
    clic(QStringLiteral("imgGuardarARN"));
    ASSERT_EQ(mensajes.registro.size(), 1u);
    EXPECT_EQ(mensajes.registro[0].tipo, Tipo::Error);
    EXPECT_TRUE(mensajes.registro[0].texto.startsWith("ERROR AL GUARDAR EL FICHERO ("));
}

TEST_F(FicherosVentanaTest, FilterSwitchesAreTheFilterStore) {
    // Each switch writes straight to filtros.activado. Turning them all off leaves the filters'
    // own settings, such as figurasResultados, as they were.
    clic(QStringLiteral("chkFiltros(0)"));
    clic(QStringLiteral("chkFiltros(5)"));
    EXPECT_TRUE(combinacion().filtros.activado[0]);
    EXPECT_TRUE(combinacion().filtros.activado[5]);
    combinacion().filtros.figurasResultados[10] = true;
    clic(QStringLiteral("imgDesactivarFiltros"));
    for (int k = 0; k < kTiposFiltro; ++k) {
        EXPECT_FALSE(control<QCheckBox>(QStringLiteral("chkFiltros(%1)").arg(k))->isChecked());
    }
    EXPECT_FALSE(combinacion().filtros.algunoActivo());
    EXPECT_TRUE(combinacion().filtros.figurasResultados[10]);
}

TEST_F(FicherosVentanaTest, ReportsAreWrittenToTheReportsFolderAndShown) {
    clic(QStringLiteral("lblPartido1(0)"));
    // A cell changed since the last report, so the window asks first, and without a yes answer
    // nothing is shown.
    clic(QStringLiteral("cmdVerResumen"));
    ASSERT_EQ(mensajes.registro.size(), 1u);
    EXPECT_EQ(mensajes.registro[0].texto,
              "Ha habido cambios desde la última generación,\r\n¿ DESEA VER EL INFORME DE TODAS "
              "FORMAS ?");
    EXPECT_TRUE(visor.mostrados.empty());

    // A yes answer shows the report written to the reports folder.
    mensajes.respuestas = {true};
    clic(QStringLiteral("cmdVerResumen"));
    ASSERT_EQ(visor.mostrados.size(), 1u);
    EXPECT_EQ(visor.mostrados[0], informe());
    EXPECT_TRUE(leer(informe()).startsWith("RESUMEN: \r\nPrograma : VELMORA 5.12G\r\n"));

    combinacion().filtros.activado[3] = true;
    // The total is 640 + 25 = 665, but only filter 3, the one switched on, gets its own line.
    combinacion().filtros.eliminadasPorFiltro = {640, 0, 0, 25, 0, 0};
    ventana->refrescar();
    clic(QStringLiteral("imgVerInformeEliminadas"));
    ASSERT_EQ(visor.mostrados.size(), 2u);
    EXPECT_EQ(leer(informe()),
              "TOTAL Apuestas Eliminadas: 665\r\n\r\nFILTRO SUMA DE GOLES: 25\r\n\r\n");

    // A viewer failure is reported as an error that carries the viewer's own text.
    visor.fallo = QStringLiteral("no hay visor");
    clic(QStringLiteral("imgVerInformeEliminadas"));
    EXPECT_EQ(mensajes.registro.back().tipo, Tipo::Error);
    EXPECT_EQ(mensajes.registro.back().texto,
              "ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (no hay visor)");
}

}  // namespace
}  // namespace velmora::pruebas
