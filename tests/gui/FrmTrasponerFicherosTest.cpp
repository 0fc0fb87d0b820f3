// The transposition dialog frmTrasponerFicheros, driven through its controls: loading ASCII and
// .ARN files, the class display, the reordering and its checks, the .ARN save and the way out.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <vector>

#include "engine/ui/Celda.h"
#include "files/FicheroARN.h"
#include "files/ui/FrmTrasponerFicheros.h"
#include "gui/VentanaPrueba.h"
#include "platform/Formato.h"

namespace velmora::pruebas {
namespace {

using Tipo = MensajesDoble::Tipo;

// Each test gets a freshly built and shown dialog. Its team names and services come from the test
// doubles that VentanaPrueba provides (messages, file dialogs, settings, HTTP, clock and a
// temporary folder).
class FrmTrasponerFicherosTest : public VentanaPrueba {
  protected:
    void SetUp() override {
        VentanaPrueba::SetUp();
        // This must follow VentanaPrueba::SetUp, because it dereferences ajustes and http, which
        // the base set-up prepares.
        servicios = std::make_unique<ServiciosTrasponer>(
            ServiciosTrasponer{mensajes, dialogos, *ajustes, *http, reloj});
        // Names run "Equipo 1" to "Equipo N", which is why the first team box is expected to read
        // "Equipo 1".
        for (int t = 0; t < kEquipos; ++t) equipos[t] = "Equipo " + std::to_string(t + 1);
        dialogo = std::make_unique<FrmTrasponerFicheros>(equipos, *servicios);
        dialogo->show();
    }

    // Looks a control up by object name. A miss records a non-fatal failure naming the control and
    // returns nullptr.
    template <class T = QWidget>
    T* en(const QString& nombre) {
        T* w = dialogo->findChild<T*>(nombre);
        if (w == nullptr) ADD_FAILURE() << "no control " << nombre.toStdString();
        return w;
    }
    void pulsar(const QString& nombre) { QTest::mouseClick(en(nombre), Qt::LeftButton); }
    // Combo rows count from 1 here (row 1 is home of match 1, row 12 is away of match 6). Option k
    // names source list k, and option 0 is "---". Setting the index triggers the dialog's own
    // checks, such as the duplicate refusal.
    void elegir(int fila, int origen) {
        en<QComboBox>(QStringLiteral("cboNumPartido(%1)").arg(fila))->setCurrentIndex(origen);
    }
    // Writes the file in the temporary folder. The open failure is EXPECT, not ASSERT, so the path
    // is still returned.
    QString crear(const QString& nombre, const QByteArray& contenido) {
        const QString ruta = carpeta.filePath(nombre);
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        return ruta;
    }
    // Queues one answer for the file-dialog double before pressing the button that asks for a
    // file.
    void cargar(const QString& ruta) {
        dialogos.respuestas = {{ruta, 0}};
        pulsar(QStringLiteral("cmdDesdeFichero"));
    }
    // Flat copy of every cell, one byte per match per bet (rows × kPartidos), so whole stores can
    // be compared before and after.
    std::vector<std::uint8_t> celdas() const {
        const AlmacenApuestas& a = dialogo->apuestas();
        return {a.datos(), a.datos() + a.filas() * kPartidos};
    }
    // Sign s of list fila. Rows here count from 0, unlike the combo rows.
    Celda* signo(int s, int fila) {
        return en<Celda>(QStringLiteral("lblSigno%1(%2)").arg(s).arg(fila));
    }

    std::array<std::string, kEquipos> equipos;
    std::unique_ptr<ServiciosTrasponer> servicios;
    std::unique_ptr<FrmTrasponerFicheros> dialogo;
};

// Packs a home sign and an away sign into one cell value, for comparing cells.
constexpr Resultado R(Signo local, Signo visitante) {
    return ResultadoDeSignos(local, visitante);
}

TEST_F(FrmTrasponerFicherosTest, LoadsReordersAndChecksTheChoices) {
    EXPECT_EQ(dialogo->windowTitle(), "TRASPONER FICHEROS");
    EXPECT_EQ(en<QLineEdit>(QStringLiteral("txtPartido(0)"))->text(), "Equipo 1");
    EXPECT_EQ(en<QLabel>(QStringLiteral("lblApuCargadas"))->text(), "0");

    // With nothing loaded neither command has anything to work on.
    pulsar(QStringLiteral("imgGenerar"));
    pulsar(QStringLiteral("imgGuardarARN"));
    // Both commands give the same error, and neither opens a file dialog (checked below).
    ASSERT_EQ(mensajes.registro.size(), 2u);
    for (const auto& m : mensajes.registro) {
        EXPECT_EQ(m.tipo, Tipo::Error);
        EXPECT_EQ(m.texto, "ERROR: Hay 0 apuestas cargadas");
    }
    EXPECT_TRUE(dialogos.peticiones.empty());
    mensajes.registro.clear();

    // The lenient reader: separators, a short line skipped, an unknown pair read as 0-0.
    const QString ruta = crear(QStringLiteral("apuestas.txt"),
                               "0-1,1-M,2-2,0-1,M-M,1-1\r\n12\r\n"
                               "M-0,1-M,2-2,0-1,M-M,1-X\n");
    // Three text lines: the "12" line is too short and skipped, so two bets load. "1-X" is an
    // unknown pair that becomes 0-0, which triggers the warning.
    cargar(ruta);
    ASSERT_EQ(dialogos.peticiones.size(), 1u);
    EXPECT_EQ(dialogos.peticiones[0].titulo, "Abrir Fichero");
    EXPECT_EQ(en<QLabel>(QStringLiteral("lblApuCargadas"))->text(), "2");
    EXPECT_EQ(en<QLineEdit>(QStringLiteral("txtFicheroASCII"))->text(), "apuestas.txt");
    EXPECT_EQ(en(QStringLiteral("txtFicheroASCII"))->toolTip(), ruta);
    ASSERT_EQ(mensajes.registro.size(), 1u);
    EXPECT_EQ(mensajes.registro[0].tipo, Tipo::Aviso);
    EXPECT_TRUE(mensajes.registro[0].texto.startsWith(QStringLiteral("AVISO : Se han detectado")));
    mensajes.registro.clear();

    // Row 1 (home of match 1) holds 0 and M, half of the bets each.
    EXPECT_TRUE(signo(0, 0)->seleccionada());
    // Bet 1 has home 0 and bet 2 has home M, so signs 0 and 3 (M) each hold 50%. Row 4 (home of
    // match 3) is "2" in both bets, giving 100%. Tooltips use the locale's number format with 'g',
    // 15.
    EXPECT_TRUE(signo(3, 0)->seleccionada());
    EXPECT_FALSE(signo(1, 0)->seleccionada());
    EXPECT_EQ(signo(1, 0)->toolTip(), "0%");
    EXPECT_EQ(signo(0, 0)->toolTip(), QLocale().toString(50.0, 'g', 15) + "%");
    EXPECT_EQ(signo(2, 4)->toolTip(), QLocale().toString(100.0, 'g', 15) + "%");

    // All lists at "---": a warning, nothing changes.
    const auto original = celdas();
    pulsar(QStringLiteral("imgGenerar"));
    ASSERT_EQ(mensajes.registro.size(), 1u);
    EXPECT_EQ(mensajes.registro[0].tipo, Tipo::Aviso);
    EXPECT_EQ(mensajes.registro[0].texto, "AVISO: No hay ningún partido asignado");
    EXPECT_EQ(celdas(), original);
    mensajes.registro.clear();

    // "5" chosen twice: the second list is refused and goes back to "---".
    elegir(2, 5);
    elegir(4, 5);
    ASSERT_EQ(mensajes.registro.size(), 1u);
    EXPECT_EQ(mensajes.registro[0].tipo, Tipo::Error);
    EXPECT_EQ(mensajes.registro[0].texto, "ERROR: Ese equipo ya esta seleccionado");
    EXPECT_EQ(en<QComboBox>(QStringLiteral("cboNumPartido(4)"))->currentIndex(), 0);
    EXPECT_EQ(en<QComboBox>(QStringLiteral("cboNumPartido(2)"))->currentIndex(), 5);
    mensajes.registro.clear();
    // The reset puts every list back to "---" without a message.
    pulsar(QStringLiteral("imgInicializarcboNumPartido"));
    EXPECT_EQ(en<QComboBox>(QStringLiteral("cboNumPartido(2)"))->currentIndex(), 0);
    EXPECT_TRUE(mensajes.registro.empty());

    // Home teams of matches 1 and 2 swap their classes; twice gives the file back.
    elegir(1, 3);
    elegir(3, 1);
    pulsar(QStringLiteral("imgGenerar"));
    ASSERT_EQ(mensajes.registro.size(), 1u);
    EXPECT_EQ(mensajes.registro[0].texto, "Sistema generado correctamente");
    const AlmacenApuestas& a = dialogo->apuestas();
    EXPECT_EQ(a.fila(0)[0], R(1, 1));
    EXPECT_EQ(a.fila(0)[1], R(0, 3));
    EXPECT_EQ(a.fila(1)[0], R(1, 0));
    EXPECT_EQ(a.fila(1)[1], R(3, 3));
    EXPECT_TRUE(signo(1, 0)->seleccionada());
    EXPECT_FALSE(signo(0, 0)->seleccionada());
    EXPECT_TRUE(en(QStringLiteral("imgGenerar"))->isEnabled());
    pulsar(QStringLiteral("imgGenerar"));
    EXPECT_EQ(celdas(), original);

    // A file that cannot be read is told and leaves no bets.
    mensajes.registro.clear();
    // A missing file reports an error, resets the count to 0 and re-enables the load button.
    cargar(carpeta.filePath(QStringLiteral("falta.txt")));
    ASSERT_EQ(mensajes.registro.size(), 1u);
    EXPECT_EQ(mensajes.registro[0].tipo, Tipo::Error);
    EXPECT_TRUE(mensajes.registro[0].texto.startsWith(
        QStringLiteral("ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO (")));
    EXPECT_EQ(en<QLabel>(QStringLiteral("lblApuCargadas"))->text(), "0");
    EXPECT_TRUE(en(QStringLiteral("cmdDesdeFichero"))->isEnabled());
}

// An .ARN file loads as the same bets, and the reordered list saves as an .ARN that reads back.
TEST_F(FrmTrasponerFicherosTest, ArnFilesLoadAndSaveTheSameBets) {
    // The .ARN key is built from the receptor code and the settings' key text, so both reading and
    // writing need the same code.
    ajustes->fijarCodigoReceptor(QStringLiteral("135790"));
    const QByteArray clave = ClaveBaseARN(ajustes->codigoReceptor(), ajustes->textoClaveARN());
    // Cell values are 1 + (i*7 + m*3) % kResultados, so they stay between 1 and kResultados and
    // vary per bet and match. For example, bet 0, match 0 gives 1.
    AlmacenApuestas escritas(1200);
    for (std::size_t i = 0; i < escritas.filas(); ++i) {
        for (int m = 0; m < kPartidos; ++m)
            escritas.fila(i)[m] = static_cast<std::uint8_t>(1 + (i * 7 + m * 3) % kResultados);
    }
    const QString entrada = carpeta.filePath(QStringLiteral("entrada.ARN"));
    ASSERT_TRUE(GuardarApuestasARN(clave, entrada, escritas, 4321).isEmpty());
    cargar(entrada);
    EXPECT_TRUE(mensajes.registro.empty());
    // Count shown through Miles, the thousands formatting.
    EXPECT_EQ(en<QLabel>(QStringLiteral("lblApuCargadas"))->text(), Miles(1200));
    // Uses 1200 * 6, so it relies on kPartidos being 6.
    ASSERT_EQ(celdas(), std::vector<std::uint8_t>(escritas.datos(), escritas.datos() + 1200 * 6));

    // Away of match 6 takes home of match 1, then the list is saved under a name made .ARN.
    elegir(12, 1);
    pulsar(QStringLiteral("imgGenerar"));
    mensajes.registro.clear();
    // The answer ends in .txt, but the file is expected at salida.ARN: the save changes the
    // extension. No name is proposed in the dialog.
    dialogos.respuestas = {{carpeta.filePath(QStringLiteral("salida.txt")), 0}};
    pulsar(QStringLiteral("imgGuardarARN"));
    EXPECT_TRUE(mensajes.registro.empty());
    const DialogosFicheroDoble::Peticion& p = dialogos.peticiones.back();
    EXPECT_TRUE(p.guardar);
    EXPECT_EQ(p.titulo, "Guardar Apuestas en formato Encriptado (.ARN)");
    EXPECT_TRUE(p.nombrePropuesto.isEmpty());
    AlmacenApuestas leidas;
    ASSERT_TRUE(
        LeerApuestasARN(clave, carpeta.filePath(QStringLiteral("salida.ARN")), leidas).isEmpty());
    ASSERT_EQ(leidas.filas(), 1200u);
    // Match 6 keeps its home sign and takes match 1's home sign as away. Matches 1 to 5 are
    // byte-for-byte unchanged.
    for (std::size_t i = 0; i < leidas.filas(); ++i) {
        ASSERT_EQ(leidas.fila(i)[5],
                  R(SignoLocal(escritas.fila(i)[5]), SignoLocal(escritas.fila(i)[0])));
        ASSERT_TRUE(std::equal(leidas.fila(i), leidas.fila(i) + 5, escritas.fila(i)));
    }
}

// Opened from the main window: its team names come in, the close box is refused, and "&Volver"
// hands the dialog's names back.
TEST_F(FrmTrasponerFicherosTest, OpensFromTheMenuAndClosesOnlyThroughVolver) {
    // Drops the fixture's dialog so that the only modal window is the one the menu opens.
    dialogo.reset();
    // The name is set both in the window's box and in the combination, so it is clear which one
    // the dialog reads.
    control<QLineEdit>(QStringLiteral("txtPartido(0)"))->setText(QStringLiteral("Local"));
    combinacion().equipos[0] = "Local";
    bool abierto = false;
    // A zero timer runs inside the modal loop that trigger() starts, so it can drive the dialog
    // while trigger() has not returned.
    QTimer::singleShot(0, [&] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->objectName(), "frmTrasponerFicheros");
        EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("txtPartido(0)"))->text(), "Local");
        // The close box is refused, so the dialog stays visible and abierto becomes true.
        d->close();
        abierto = d->isVisible();
        // Clears the dialog's team names. cmdVolver then closes the dialog and passes those empty
        // names back to the window.
        QTest::mouseClick(d->findChild<QWidget*>(QStringLiteral("imgInicializarPartidos")),
                          Qt::LeftButton);
        QTest::mouseClick(d->findChild<QWidget*>(QStringLiteral("cmdVolver")), Qt::LeftButton);
    });
    auto* accion = ventana->findChild<QAction*>(QStringLiteral("menuTrasponerFicheros"));
    ASSERT_NE(accion, nullptr);
    // Returns only after cmdVolver ends the modal dialog from the timer callback.
    accion->trigger();
    EXPECT_TRUE(abierto);
    EXPECT_EQ(combinacion().equipos[0], "");
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtPartido(0)"))->text(), "");
}

}  // namespace
}  // namespace velmora::pruebas
