// Every kind of file the window writes, saved where the save fails: the file that was there
// stays whole and the user is told the cause in the message of the command.

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <functional>

#include "evaluation/ui/FrmCalculadoraPremios.h"
#include "files/ui/FrmTrasponerFicheros.h"
#include "gui/VentanaPrueba.h"
#include "support/FalloEscritura.h"

namespace velmora::pruebas {
namespace {

// Prepares the things to save: a calculated Base, plus a prize calculator and a transposer dialog
// holding bets loaded from a text file. All of them share the fixture's doubles.
class FicherosNoSePierdenTest : public VentanaPrueba {
  protected:
    void SetUp() override {
        VentanaPrueba::SetUp();
        // A receptor code is set before any .ARN save.
        ajustes->fijarCodigoReceptor(QStringLiteral("246810"));
        // Two bets calculated "Al directo", for the .ARN save of the window.
        for (int m = 1; m <= kPartidos; ++m) clic(QStringLiteral("lblPartido%1(0)").arg(m));
        clic(QStringLiteral("lblPartido1(5)"));
        combinacion().ajustes.tipo = 0;
        combinacion().ajustes.porcentaje = "100";
        ventana->refrescar();
        clic(QStringLiteral("imgCalcular"));
        EXPECT_EQ(combinacion().apuestasReducidas.filas(), 2u);

        // The calculator and the transposer take the same message, dialog and settings doubles, so
        // their failures land in mensajes.registro.
        evaluacion = std::make_unique<ServiciosEvaluacion>(
            ServiciosEvaluacion{mensajes, visor, *ajustes, dialogos, *http, reloj});
        calculadora = std::make_unique<FrmCalculadoraPremios>(combinacion(), 2, PremiosEscrutinio{},
                                                              *evaluacion, [] {});
        trasponer = std::make_unique<ServiciosTrasponer>(
            ServiciosTrasponer{mensajes, dialogos, *ajustes, *http, reloj});
        for (int t = 0; t < kEquipos; ++t) equipos[t] = "Equipo " + std::to_string(t + 1);
        traspuestas = std::make_unique<FrmTrasponerFicheros>(equipos, *trasponer);
        const QString ascii = carpeta.filePath(QStringLiteral("apuestas.txt"));
        QFile f(ascii);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("00,0M,12,21,M0,MM\r\n11,11,11,11,11,11\r\n");
        f.close();
        // The transposer's file button asks the dialog double, which answers with this two-line
        // text file.
        dialogos.respuestas = {{ascii, 0}};
        traspuestas->findChild<QAbstractButton*>(QStringLiteral("cmdDesdeFichero"))->click();
        EXPECT_EQ(traspuestas->apuestas().filas(), 2u);
        // Messages from the set-up are dropped, so each case sees only its own.
        mensajes.registro.clear();
    }
    // A read-only case may leave the folder without write permission. Restoring it lets the
    // temporary directory be removed.
    void TearDown() override { chmod(QFile::encodeName(destino()).constData(), 0755); }

    QString destino() const { return carpeta.filePath(QStringLiteral("destino")); }

    std::unique_ptr<ServiciosEvaluacion> evaluacion;
    std::unique_ptr<FrmCalculadoraPremios> calculadora;
    std::unique_ptr<ServiciosTrasponer> trasponer;
    std::array<std::string, kEquipos> equipos;
    std::unique_ptr<FrmTrasponerFicheros> traspuestas;
};

TEST_F(FicherosNoSePierdenTest, AFailedSaveKeepsThePreviousFileAndTellsItsCause) {
    struct Caso {
        const char* tipo;
        QString fichero;
        std::function<void()> guardar;
        // The message of the command around the cause; no %1 when it names none.
        QString mensaje;
    };
    const auto pulsar = [](QWidget* dialogo, const char* nombre) {
        dialogo->findChild<QAbstractButton*>(QLatin1String(nombre))->click();
    };
    // Each case names the file it writes into the failing folder, the action that saves it and the
    // message expected.
    const std::vector<Caso> casos = {
        {"BASE en XML", QStringLiteral("base.xml"),
         [&] { control<QAction>(QStringLiteral("menuGuardarBaseXML"))->trigger(); },
         QStringLiteral("ERROR AL GUARDAR EL FICHERO, FICHERO NO GUARDADO")},
        {"apuestas .ARN", QStringLiteral("reducidas.ARN"),
         [&] { clic(QStringLiteral("imgGuardarARN")); },
         QStringLiteral("ERROR AL GUARDAR EL FICHERO (%1)")},
        {"informe", QStringLiteral("VELMORA_RESUMEN.txt"),
         [&] {
             // The report goes to the reports folder, which is pointed here at the failing folder.
             ajustes->fijar("CarpetaInformes", destino());
             mensajes.respuestas = {true};  // see the report even if the Base changed
             clic(QStringLiteral("cmdVerResumen"));
         },
         QStringLiteral("ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (%1)")},
        {"premios de una jornada", QStringLiteral("jornada.xml"),
         [&] { pulsar(calculadora.get(), "cmdGuardarPremiosXML"); },
         QStringLiteral("ERROR AL GUARDAR EL FICHERO EN XML (%1)")},
        {"traspuestas .ARN", QStringLiteral("traspuestas.ARN"),
         [&] { pulsar(traspuestas.get(), "imgGuardarARN"); },
         QStringLiteral("ERROR AL GUARDAR EL FICHERO (%1)")},
    };
    // Two failure modes times five cases gives ten saves.
    for (const FalloEscritura fallo :
         {FalloEscritura::CarpetaSoloLectura, FalloEscritura::DiscoLleno}) {
        for (const Caso& caso : casos) {
            SCOPED_TRACE(std::string(caso.tipo) + ", " + NombreFallo(fallo));
            // The target already holds the text anterior, and the folder is set to fail in the
            // given way.
            const QString ruta =
                PrepararCarpeta(carpeta.path(), destino(), caso.fichero, "anterior", fallo);
            dialogos.respuestas = {{ruta, 0}};
            // The save runs under the failure and hands back the last message shown, or an empty
            // string if there was none.
            const QString mostrado = EnHijoConFallo(fallo, [&] {
                caso.guardar();
                return mensajes.registro.empty() ? QString() : mensajes.registro.back().texto;
            });
            // Permissions are restored before the checks, so the file can be read and removed.
            chmod(QFile::encodeName(destino()).constData(), 0755);

            const QString esperado = caso.mensaje.contains(QLatin1String("%1"))
                                         ? caso.mensaje.arg(CausaFallo(fallo, destino()))
                                         : caso.mensaje;
            EXPECT_EQ(mostrado.toStdString(), esperado.toStdString());
            QFile f(ruta);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), "anterior");
            // Only the previous file may be in the folder, hidden files included.
            EXPECT_EQ(QDir(destino()).entryList(QDir::Files | QDir::Hidden),
                      QStringList{caso.fichero})
                << "a temporary was left behind";
            // Removed so the next case starts with an empty folder and the entry check above
            // holds.
            QFile::remove(ruta);
        }
    }
}

}  // namespace
}  // namespace velmora::pruebas
