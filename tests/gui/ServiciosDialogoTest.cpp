/*
 * Tests AbrirEvaluacion and QuitarCerrarMenuSistema without a main window. AbrirEvaluacion gets a
 * hand-filled Combinacion and a message double. A parameterized table covers when it refuses with
 * an error and when it opens, passing on the reduced count. A second test covers the confirmation
 * question asked after a change since the last generation. The last test checks that a dialog
 * marked by QuitarCerrarMenuSistema ignores the close box and Escape until the mark is removed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QTest>

#include "shell/AbrirEvaluacion.h"
#include "platform/ui/QuitarCerrarMenuSistema.h"
#include "support/Dobles.h"

namespace velmora::pruebas {
namespace {

using Tipo = MensajesDoble::Tipo;

struct CasoEntrada {
    const char* nombre;
    // The T and M comments name the system size and the imported count.
    std::uint64_t tamano;      // T
    std::uint64_t importadas;  // M
    std::int64_t reducidas;    // what lblApuestasReduccion shows
    const char* error;         // expected refusal, or nullptr when the dialog opens
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const CasoEntrada& caso, std::ostream* os) {
    *os << caso.nombre;
}

class EntradaEvaluacion : public ::testing::TestWithParam<CasoEntrada> {};

TEST_P(EntradaEvaluacion, RefusesOrOpensAndHandsOverTheReducedCount) {
    const CasoEntrada& caso = GetParam();
    Combinacion c;
    c.tamanoSistema = caso.tamano;
    c.importadas = caso.importadas;
    c.contadores.reducidas = caso.reducidas;
    MensajesDoble mensajes;
    // -1 is a sentinel: on refusal the output must stay untouched, and on opening it must hold the
    // reduced count.
    std::int32_t actuales = -1;
    int abiertos = 0;
    const bool abierto =
        AbrirEvaluacion(c, mensajes, Evaluacion::Garantias, actuales, [&] { ++abiertos; });
    if (caso.error != nullptr) {
        EXPECT_FALSE(abierto);
        ASSERT_EQ(mensajes.registro.size(), 1u);
        EXPECT_EQ(mensajes.registro[0].tipo, Tipo::Error);
        EXPECT_EQ(mensajes.registro[0].texto, QString::fromUtf8(caso.error));
        EXPECT_EQ(mensajes.registro[0].titulo, "VELMORA");
        EXPECT_EQ(actuales, -1);
    } else {
        EXPECT_TRUE(abierto);
        EXPECT_TRUE(mensajes.registro.empty());
        EXPECT_EQ(actuales, caso.reducidas);
    }
    // The open callback runs exactly once when AbrirEvaluacion returns true, and never otherwise.
    EXPECT_EQ(abiertos, abierto ? 1 : 0);
}

// The cases show that a system size of 0 is refused first, even with 5 reduced bets. Size 10 with
// nothing imported needs reduced bets to open. Any imported bets open the dialog, even with 0
// reduced.
INSTANTIATE_TEST_SUITE_P(
    Casos, EntradaEvaluacion,
    ::testing::Values(
        CasoEntrada{"NadaGenerado", 0, 0, 0, "ERROR: Apuestas TOTALES igual a 0."},
        CasoEntrada{"VacioGanaAlSinReducidas", 0, 0, 5, "ERROR: Apuestas TOTALES igual a 0."},
        CasoEntrada{"DesdeCeroSinReducidas", 10, 0, 0, "ERROR: No hay apuestas generadas."},
        CasoEntrada{"DesdeCeroConReducidas", 10, 0, 4, nullptr},
        CasoEntrada{"ImportadasConCeroReducidas", 0, 3, 0, nullptr},
        CasoEntrada{"ImportadasConReducidas", 6, 3, 3, nullptr}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(EntradaEvaluacion, AsksWithTheDialogsQuestionAfterABaseEdit) {
    Combinacion c;
    c.tamanoSistema = 4;
    c.contadores.reducidas = 4;
    // This flag alone triggers the question; the counts would let the dialog open without it.
    c.cambiosDesdeGeneracion = true;
    const std::pair<Evaluacion, const char*> casos[] = {
        {Evaluacion::Garantias, "¿ DESEA VER LAS GARANTIAS DE TODAS FORMAS ?"},
        {Evaluacion::Escrutinio, "¿ DESEA VER EL ESCRUTINIO DE TODAS FORMAS ?"},
        {Evaluacion::Analisis, "¿ DESEA VER EL ANALISIS DE TODAS FORMAS ?"},
    };
    for (const auto& [evaluacion, pregunta] : casos) {
        for (bool si : {false, true}) {
            MensajesDoble mensajes;
            // One queued answer per loop: false plays No, true plays Yes, and the return value
            // must follow it.
            mensajes.respuestas = {si};
            std::int32_t actuales = 0;
            int abiertos = 0;
            EXPECT_EQ(AbrirEvaluacion(c, mensajes, evaluacion, actuales, [&] { ++abiertos; }), si);
            ASSERT_EQ(mensajes.registro.size(), 1u);
            EXPECT_EQ(mensajes.registro[0].tipo, Tipo::Pregunta);
            EXPECT_EQ(mensajes.registro[0].texto,
                      QStringLiteral("Ha habido cambios desde la última generación,\n") +
                          QString::fromUtf8(pregunta));
            EXPECT_EQ(abiertos, si ? 1 : 0);
            EXPECT_EQ(actuales, 4);  // set before the question, kept on No
        }
    }
}

TEST(QuitarCerrarMenuSistema, TheDialogRefusesTheCloseBoxAndEscapeButNotItsOwnButtons) {
    QDialog dialogo;
    // The flag is set before show, so the dialog first appears without the close hint.
    QuitarCerrarMenuSistema(&dialogo, true);
    dialogo.show();
    EXPECT_FALSE(dialogo.windowFlags().testFlag(Qt::WindowCloseButtonHint));

    QCloseEvent cierre;
    QApplication::sendEvent(&dialogo, &cierre);
    EXPECT_FALSE(cierre.isAccepted());
    // Escape would normally reject a QDialog; staying visible shows the key is refused too.
    QTest::keyClick(&dialogo, Qt::Key_Escape);
    EXPECT_TRUE(dialogo.isVisible());

    dialogo.accept();
    EXPECT_FALSE(dialogo.isVisible());

    // Clearing the mark restores the hint on the next show, and Escape then closes the dialog.
    QuitarCerrarMenuSistema(&dialogo, false);
    dialogo.show();
    EXPECT_TRUE(dialogo.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QTest::keyClick(&dialogo, Qt::Key_Escape);
    EXPECT_FALSE(dialogo.isVisible());
}

}  // namespace
}  // namespace velmora::pruebas
