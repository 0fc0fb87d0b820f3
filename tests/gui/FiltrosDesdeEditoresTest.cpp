/*
 * Builds a complete filter set-up over a 4^6 Base using only the six filter editors' own controls,
 * then checks it three ways. Every filter switch must end up on. Saving to a Base XML and loading
 * it back must keep each filter definition and the switches. The window's calculation must match
 * what velmora-cli prints and writes for the same saved file. Editors and hits pickers are
 * expected to be modal, so each helper queues its work on a zero-delay timer before the click that
 * opens the dialog; that timer fires inside the dialog's own event loop.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <initializer_list>

#include "engine/ui/NombreMatriz.h"
#include "files/BaseXML.h"
#include "files/FicheroApuestas.h"
#include "gui/VentanaPrueba.h"

namespace velmora::pruebas {
namespace {

// A whole filter set-up made only through the six editors, as a user would: saved, loaded back
// and calculated, in the window and by velmora-cli.
class FiltrosDesdeEditores : public VentanaPrueba {
  protected:
    // Opens the editor behind a main-window button, lets `editar` work on it and leaves it with
    // its "&Volver"; an editor that refuses to close is a failure (and is closed anyway).
    void enEditor(const char* boton, const std::function<void(QDialog&)>& editar) {
        // Only the queued lambda sets this, so after the click it tells whether any modal dialog
        // was active when the timer ran.
        bool abierto = false;
        // A zero-delay timer runs only once control reaches an event loop; the click below opens a
        // modal editor with its own loop, so this lambda runs while that editor is the active
        // modal widget.
        QTimer::singleShot(0, [&] {
            auto* editor = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // No modal dialog is active: the button opened nothing, abierto stays false and the
            // expectation after the click reports the button's name.
            if (editor == nullptr) return;
            abierto = true;
            editar(*editor);
            // Leaves through the editor's own Volver button rather than done(), so whatever that
            // button does on leaving is part of what is tested.
            hijo<QPushButton>(*editor, QStringLiteral("cmdVolver"))->click();
            // Still shown after Volver: record the failure and end the dialog with Rejected so its
            // modal loop returns and the test carries on.
            if (editor->isVisible()) {
                ADD_FAILURE() << boton << " no se cierra con Volver";
                editor->done(QDialog::Rejected);
            }
        });
        clic(QLatin1String(boton));
        EXPECT_TRUE(abierto) << boton;
    }

    // Chooses `valores` in the picker that the editor's button `modificar` opens.
    void elegir(QDialog& editor, const QString& modificar, std::initializer_list<int> valores) {
        // Queued before the modify button is clicked, so it runs inside the picker's modal loop
        // and not the editor's.
        QTimer::singleShot(0, [valores] {
            QWidget* picker = QApplication::activeModalWidget();
            // The picker is told apart from the editor that opened it by its objectName,
            // frmAciertos.
            if (picker == nullptr || picker->objectName() != QLatin1String("frmAciertos")) {
                ADD_FAILURE() << "no hits picker";
                return;
            }
            // Each click toggles a number, so the chosen set is the numbers listed an odd number
            // of times on top of what the picker already showed chosen.
            for (int v : valores) {
                QTest::mouseClick(hijo<QWidget>(*picker, NombreMatriz("lblAciertos", v)),
                                  Qt::LeftButton);
            }
            // Volver closes the picker and leaves the clicked numbers in the editor's selection.
            hijo<QPushButton>(*picker, QStringLiteral("cmdVolver"))->click();
        });
        hijo<QPushButton>(editor, modificar)->click();
    }

    // Looks up a named child of any widget type; a missing one is recorded as a non-fatal failure
    // that names the control, and nullptr is returned.
    template <class T>
    static T* hijo(QWidget& ventana, const QString& nombre) {
        T* w = ventana.findChild<T*>(nombre);
        if (w == nullptr) ADD_FAILURE() << "no control " << nombre.toStdString();
        return w;
    }
    static void marcar(QDialog& editor, const QString& nombre) {
        hijo<QCheckBox>(editor, nombre)->setChecked(true);
    }
    static void poner(QDialog& editor, const QString& lista, const char* texto) {
        auto* combo = hijo<QComboBox>(editor, lista);
        combo->setFocus();  // giving a list the focus is how a user starts editing it
        // findText gives -1 for a text the list lacks, and index -1 leaves the combo with no
        // current item.
        combo->setCurrentIndex(combo->findText(QLatin1String(texto)));
    }
};

TEST_F(FiltrosDesdeEditores, SaveLoadAndCalculateAgreeWithVelmoraCli) {
    // A Base of 4^6 bets: the first four Resultados of every match, reduced "Al directo".
    for (int m = 1; m <= kPartidos; ++m) {
        // Clicks cells 0 to 3 of every match, so with 4 Resultados in each of the six matches the
        // Base holds 4^6 = 4096 bets.
        for (int i = 0; i < 4; ++i) clic(QStringLiteral("lblPartido%1(%2)").arg(m).arg(i));
    }
    control<QComboBox>(QStringLiteral("cboTipoReduccion"))->setCurrentIndex(0);

    enEditor("cmdFiltroCBporRESULTADOS", [&](QDialog& e) {
        poner(e, QStringLiteral("cboCB_C1(1)"), "0-0");
        poner(e, QStringLiteral("cboCB_C1(2)"), "0-1");
        poner(e, QStringLiteral("cboCB_C1(3)"), "0-2");
        elegir(e, QStringLiteral("cmdModificar(0)"), {0, 1, 2});
    });
    enEditor("cmdFiltroGrupos", [&](QDialog& e) {
        for (int p = 1; p <= 3; ++p) marcar(e, QStringLiteral("chkGRU_C1(%1)").arg(p));
        elegir(e, QStringLiteral("cmdModificarV(0)"), {0, 1});
        elegir(e, QStringLiteral("cmdModificarE(0)"), {0, 1, 2, 3});
        elegir(e, QStringLiteral("cmdModificarD(0)"), {0, 1, 2});
    });
    enEditor("cmdFiltroCBporGOLES", [&](QDialog& e) {
        poner(e, QStringLiteral("cboCB_C2(1)"), "0");
        poner(e, QStringLiteral("cboCB_C2(2)"), "1");
        poner(e, QStringLiteral("cboCB_C2(12)"), "M");
        elegir(e, QStringLiteral("cmdModificar(1)"), {0, 1, 2});
    });
    enEditor("cmdFiltroSumaGOLES", [&](QDialog& e) {
        for (int t : {3, 4, 5}) marcar(e, QStringLiteral("chkGRU_C2(%1)").arg(t));
        elegir(e, QStringLiteral("cmdModificar(1)"), {1, 2, 3, 4, 5});
    });
    enEditor("cmdFiltroGruposResultados", [&](QDialog& e) {
        for (const char* celda : {"lblPartido4(0)", "lblPartido4(1)", "lblPartido5(2)"}) {
            QTest::mouseClick(hijo<QWidget>(e, QLatin1String(celda)), Qt::LeftButton);
        }
        elegir(e, QStringLiteral("cmdModificar"), {0, 1});
    });
    enEditor("cmdFiltroFigurasResultados", [&](QDialog& e) {
        for (int f = 3; f <= 11; ++f) marcar(e, QStringLiteral("chkFigura(%1)").arg(f));
    });
    // Working in an editor is expected to switch its filter on: after all six editors, each of the
    // kTiposFiltro switches must be checked.
    for (int k = 0; k < kTiposFiltro; ++k) {
        EXPECT_TRUE(control<QCheckBox>(NombreMatriz("chkFiltros", k))->isChecked()) << k;
    }

    const QString ruta = carpeta.filePath(QStringLiteral("editores.xml"));
    // Queues this path as the answer to the window's next file dialog, so the save writes into the
    // test folder.
    dialogos.respuestas = {{ruta, 0}};
    control<QAction>(QStringLiteral("menuGuardarBaseXML"))->trigger();
    Combinacion leida;
    // Reads the file into a fresh Combinacion, so what is compared below is what the file holds
    // and not the window's memory.
    const CargaBaseXML carga = CargarBaseXML(leida, ruta);
    EXPECT_TRUE(carga.errores.isEmpty()) << carga.mensajeErrores().toStdString();
    // The definitions and switches; the pages and the picker's exchange area are working state.
    const Filtros& hechos = combinacion().filtros;
    const Filtros& f = leida.filtros;
    EXPECT_TRUE(f.cbResultados == hechos.cbResultados);
    EXPECT_TRUE(f.grupos == hechos.grupos);
    EXPECT_TRUE(f.cbGoles == hechos.cbGoles);
    EXPECT_TRUE(f.sumaGoles == hechos.sumaGoles);
    EXPECT_TRUE(f.gruposResultados == hechos.gruposResultados);
    EXPECT_TRUE(f.figurasResultados == hechos.figurasResultados);
    EXPECT_TRUE(f.activado == hechos.activado);

    clic(QStringLiteral("imgCalcular"));
    const Combinacion& c = combinacion();
    // At least one bet must survive the filters and fewer than the whole Base: the set-up removes
    // something without removing everything.
    ASSERT_GT(c.apuestasCondicionadas.filas(), 0u);
    ASSERT_LT(c.apuestasCondicionadas.filas(), c.sistemaTotal.filas());

    const QString condicionadas = carpeta.filePath(QStringLiteral("condicionadas.txt"));
    // Runs the command-line tool on the same saved file and has it write its conditioned bets to a
    // second file in the test folder.
    QProcess cli;
    cli.start(QStringLiteral(VELMORA_CLI),
              {QStringLiteral("calcular"), ruta, QStringLiteral("--condicionadas"), condicionadas});
    // Waits at most 60000 ms, one minute; a timeout ends the test before any output is read.
    ASSERT_TRUE(cli.waitForFinished(60000));
    const QString salida = QString::fromUtf8(cli.readAllStandardOutput());
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    for (int k = 0; k < kTiposFiltro; ++k) {
        // For each filter type the CLI must print the line "Eliminadas <name>: <count>", with the
        // count that the window's own calculation removed with that filter.
        EXPECT_TRUE(salida.contains(QStringLiteral("Eliminadas %1: %2\n")
                                        .arg(QLatin1String(NombreTipoFiltro(k)))
                                        .arg(c.filtros.eliminadasPorFiltro[k])))
            << k << salida.toStdString();
    }
    QFile escritas(condicionadas);
    ASSERT_TRUE(escritas.open(QIODevice::ReadOnly));
    // The CLI's file must match, byte for byte, the ASCII text built from the window's conditioned
    // bets, so the two calculations agree bet for bet.
    EXPECT_TRUE(escritas.readAll() == TextoApuestasAscii(c.apuestasCondicionadas));
}

}  // namespace
}  // namespace velmora::pruebas
