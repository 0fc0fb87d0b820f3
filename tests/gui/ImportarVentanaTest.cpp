/*
 * Tests the ASCII import of a Base in the test window, with Reductor007R and ReductorTrebol
 * installed as the window's reducers. Each test writes its bet files into the fixture folder with
 * crear and imports them through importar, which queues one answer for the file dialog double and
 * clicks the import command. The tests check three things: a long import keeps the window busy and
 * refuses the close box; the counters, grid and messages follow a good, a cancelled or a missing
 * file; and a filtered, reduced import gives the same counts, warning and reduced file as
 * velmora-cli run on the same XML and bets.
 */
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include "engine/ReductorCobertura.h"
#include "engine/Textos.h"
#include "files/FicheroApuestas.h"
#include "gui/VentanaPrueba.h"

namespace velmora::pruebas {
namespace {

// The "Ascii" command of a Base from file, with the real reducers.
class ImportarVentana : public VentanaPrueba {
  protected:
    // The reducers are set before VentanaPrueba::SetUp because that call builds the window with
    // them; the Base option is chosen only once the window exists.
    void SetUp() override {
        reductores = {&r007, &trebol};
        VentanaPrueba::SetUp();
        clic(QStringLiteral("optQuinigolBase(1)"));
    }

    // A failed open is only an EXPECT, so the path is still returned and the test goes on, with
    // the import then failing on a missing or empty file.
    QString crear(const QString& nombre, const QByteArray& contenido) {
        const QString ruta = carpeta.filePath(nombre);
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        return ruta;
    }
    // Replaces any queued answers with exactly one, so the next file dialog the command opens gets
    // this path.
    void importar(const QString& ruta) {
        dialogos.respuestas = {{ruta, 0}};
        clic(QStringLiteral("cmdDesdeFichero"));
    }

    Reductor007R r007;
    ReductorTrebol trebol;
};

// While the bets come in the window is busy: the close box waits for the import.
TEST_F(ImportarVentana, TheCloseBoxWaitsForTheImport) {
    // Each line is 19 bytes (six two-character codes, five commas, CR LF), so 6000 lines make the
    // import last long enough for the zero-delay timer to fire during it.
    QByteArray texto;
    for (int i = 0; i < 6000; ++i) texto += "00,1M,22,01,MM,11\r\n";
    bool cerrado = true;
    bool ocupado = false;
    // The single shot fires only when the event loop runs, which here happens inside the import,
    // so it sees the busy flag and sends a close event while the import is still going.
    QTimer::singleShot(0, ventana.get(), [&] {
        ocupado = combinacion().indicadores.ocupado;
        QCloseEvent cierre;
        QApplication::sendEvent(ventana.get(), &cierre);
        cerrado = cierre.isAccepted();
    });
    importar(crear(QStringLiteral("muchas.txt"), texto));
    EXPECT_TRUE(ocupado);  // the timer ran inside the import
    EXPECT_FALSE(cerrado);
    // The refused close did not cut the import short: all 6000 lines still came in.
    EXPECT_EQ(combinacion().importadas, 6000u);
    EXPECT_TRUE(combinacion().peticionDetener);  // and closing is possible again
}

TEST_F(ImportarVentana, AsciiImportsTheFileAndShowsWhatItUses) {
    EXPECT_TRUE(control(QStringLiteral("cmdDesdeFichero"))->isEnabled());
    EXPECT_EQ(control(QStringLiteral("cmdDesdeFichero"))->toolTip(),
              "Abrir un fichero en formato ASCII");
    // Three bets written two ways: dash pairs separated by commas, and bare two-character codes
    // separated by spaces. The first and third bets differ in matches 1 and 6, which is why those
    // two matches end up with two options each.
    const QString ruta = crear(QStringLiteral("apuestas.txt"),
                               "0-0,1-M,2-2,0-1,M-M,1-1\r\n00 1M 22 01 MM 11\r\n"
                               "1-1,1-M,2-2,0-1,M-M,1-0\r\n");
    importar(ruta);
    ASSERT_EQ(dialogos.peticiones.size(), 1u);
    EXPECT_EQ(dialogos.peticiones[0].titulo, "Abrir Fichero");
    EXPECT_EQ(dialogos.peticiones[0].filtros.size(), 4);
    EXPECT_TRUE(mensajes.registro.empty());
    // The box shows only the file name, while its tooltip carries the full path.
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtFicheroASCII"))->text(), "apuestas.txt");
    EXPECT_EQ(control(QStringLiteral("txtFicheroASCII"))->toolTip(), ruta);
    // With no conditions or reduction set, every imported bet passes through, so all three
    // counters read 3.
    for (const char* contador :
         {"lblApuImportadas", "lblApuCondicionadas", "lblApuestasReduccion"}) {
        EXPECT_EQ(texto(QLatin1String(contador)), "3") << contador;
    }
    EXPECT_EQ(combinacion().apuestasReducidas.filas(), 3u);
    // The grid marks 0-0 and 1-1 in match 1 and one Resultado elsewhere but in match 6.
    EXPECT_TRUE(combinacion().resultado(0, 0));
    EXPECT_TRUE(combinacion().resultado(0, 5));
    EXPECT_EQ(combinacion().opciones(0), 2);
    EXPECT_EQ(combinacion().opciones(5), 2);
    EXPECT_FALSE(control(QStringLiteral("picBASEporRESULTADOS"))->isEnabled());
    EXPECT_TRUE(control(QStringLiteral("cmdDesdeFichero"))->isEnabled());

    // A cancelled dialog changes nothing; a missing file is told and leaves nothing imported.
    dialogos.respuestas.clear();
    // With no queued answer the dialog double acts as cancelled, so the import from before stays
    // as it was.
    clic(QStringLiteral("cmdDesdeFichero"));
    EXPECT_EQ(texto(QStringLiteral("lblApuImportadas")), "3");
    // The failed import clears what came before: the counter drops to 0 and the store is empty.
    importar(carpeta.filePath(QStringLiteral("falta.txt")));
    ASSERT_EQ(mensajes.registro.size(), 1u);
    EXPECT_EQ(mensajes.registro[0].tipo, MensajesDoble::Tipo::Error);
    EXPECT_TRUE(mensajes.registro[0].texto.startsWith(
        QStringLiteral("ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO (")));
    EXPECT_EQ(texto(QStringLiteral("lblApuImportadas")), "0");
    EXPECT_TRUE(combinacion().apuestasImportadas.vacio());
    EXPECT_TRUE(control(QStringLiteral("cmdDesdeFichero"))->isEnabled());
}

// An import with repeated bets, filtered and reduced in the window, gives what velmora-cli gives
// for the same set-up and file.
TEST_F(ImportarVentana, FilteredAndReducedImportAgreesWithVelmoraCli) {
    // The filters of a Base of 0-0, 1-1, 2-0, M-M in every match; "Al 5" by 007R, one cycle.
    QFile plantilla(QStringLiteral(VELMORA_DATOS "/filtros4096.xml"));
    ASSERT_TRUE(plantilla.open(QIODevice::ReadOnly));
    QByteArray xml = plantilla.readAll();
    // The new block is spliced into the XML in place of the old Reduccion settings.
    const qsizetype desde = xml.indexOf("<Reduccion>");
    const qsizetype hasta = xml.indexOf("</Reduccion>");
    ASSERT_TRUE(desde > 0 && hasta > desde);
    // Only the bytes from the opening tag up to just before the closing tag are replaced. The new
    // text starts with its own opening tag, so the closing tag of the template still ends the
    // block. The check that desde is greater than 0 rules out a missing tag, since indexOf returns
    // -1.
    xml.replace(desde, hasta - desde,
                "<Reduccion><Algoritmo valor=\"0\"/><Tipo valor=\"1\"/><MasGoles valor=\"1\"/>"
                "<Porcentaje valor=\"100\"/><ActivarCiclos valor=\"0\"/>"
                "<Aleatorio valor=\"0\"/><Semilla valor=\"4242\"/>");
    const QString base = crear(QStringLiteral("filtros.xml"), xml);

    // 700 bets over those Resultados, a tenth of them repeated.
    const char* const codigos[] = {"00", "11", "20", "MM"};
    QByteArray texto;
    // A fixed seed makes the bet file the same on every run, so the GUI and the CLI always see the
    // same input.
    std::uint32_t x = 12345;
    for (int i = 0; i < 700; ++i) {
        if (i % 10 == 9) {
            texto += texto.mid((i / 2) * 19, 19);  // an earlier line again
            continue;
        }
        for (int m = 0; m < kPartidos; ++m) {
            // Each match's code comes from bits 16 and up of the next generator state, taken
            // modulo 4 to pick one of the four Resultados.
            x = x * 1103515245u + 12345u;
            texto += codigos[(x >> 16) % 4];
            texto += m + 1 < kPartidos ? "," : "\r\n";
        }
    }
    const QString apuestas = crear(QStringLiteral("apuestas.txt"), texto);

    // The first queued answer is used by the filter-opening command. importar then replaces the
    // queue for the bet file.
    dialogos.respuestas = {{base, 0}};
    clic(QStringLiteral("cmdAbrirFiltrosSOLO"));
    importar(apuestas);
    clic(QStringLiteral("imgCalcular"));
    const Combinacion& c = combinacion();
    // These preconditions make the comparison meaningful: there are repeats, the filters removed
    // bets, and the reduction really shrank the conditioned set.
    ASSERT_GT(c.repetidas, 0u);
    ASSERT_GT(c.filtros.eliminadasPorFiltro[0] + c.filtros.eliminadasPorFiltro[1], 0);
    ASSERT_GT(c.apuestasReducidas.filas(), 0u);
    ASSERT_LT(c.apuestasReducidas.filas(), c.apuestasCondicionadas.filas());
    ASSERT_FALSE(mensajes.registro.empty());
    // The repeat warning is built from the same two texts plus the count, so the last message of
    // the window and the CLI's standard error can both be matched against it.
    const QString aviso = QString::fromUtf8(textos::kAvisoRepetidas) + QStringLiteral("\n") +
                          QString::fromUtf8(textos::kTotalRepetidas) + QString::number(c.repetidas);
    EXPECT_EQ(mensajes.registro.back().texto, aviso);

    const QString reducidas = carpeta.filePath(QStringLiteral("reducidas.txt"));
    QProcess cli;
    cli.start(QStringLiteral(VELMORA_CLI),
              {QStringLiteral("calcular"), base, QStringLiteral("--importar"), apuestas,
               QStringLiteral("--salida"), reducidas});
    // The CLI gets up to 60 seconds to finish; a timeout fails the test before any output is read.
    ASSERT_TRUE(cli.waitForFinished(60000));
    const QString salida = QString::fromUtf8(cli.readAllStandardOutput());
    const QString errores = QString::fromUtf8(cli.readAllStandardError());
    EXPECT_EQ(cli.exitCode(), 0) << errores.toStdString();
    EXPECT_TRUE(errores.contains(aviso)) << errores.toStdString();
    EXPECT_TRUE(salida.contains(QStringLiteral("Ap. Importadas: 700\n"))) << salida.toStdString();
    EXPECT_TRUE(salida.contains(QStringLiteral("Repetidas: %1\n").arg(c.repetidas)));
    EXPECT_TRUE(salida.contains(
        QStringLiteral("Ap. Condiciona.: %1\n").arg(c.apuestasCondicionadas.filas())));
    QFile escritas(reducidas);
    ASSERT_TRUE(escritas.open(QIODevice::ReadOnly));
    // Byte equality: the file the CLI wrote must equal the ASCII rendering of the window's reduced
    // bets.
    EXPECT_TRUE(escritas.readAll() == TextoApuestasAscii(c.apuestasReducidas));
}

}  // namespace
}  // namespace velmora::pruebas
