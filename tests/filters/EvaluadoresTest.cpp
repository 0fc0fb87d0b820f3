/*
 * Checks the compiled filter records against the literal rules in ReglasFiltros.h. Random records
 * of each kind are compiled and judged on random bets, and the sum-of-cubes figure shortcut is
 * checked over every repetition pattern of six matches. Each Filtrar function must also return
 * zero without yielding when its record is undefined. Each comparison draws from its own seeded
 * Azar, so a failure repeats on every run, and the streamed record and bet indices locate it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "filters/Evaluadores.h"
#include "filters/ReglasFiltros.h"

namespace velmora {
namespace {

using prueba::Azar;
using prueba::Veredicto;

// Every compiled record must judge every bet as the kind's rule does, and must be undefined
// exactly when the rule says so.
template <class Generar, class Compilar, class Regla>
void CompararConRegla(Generar generar, Compilar compilar, Regla regla) {
    // A fixed seed makes each failing record and bet reproducible. Records and bets come from the
    // same engine, so the data depends on the order of the draws.
    Azar azar(20240611);
    std::uint8_t apuesta[kPartidos];
    for (int i = 0; i < 3000; ++i) {
        // Each of the 3000 records is compiled once and then judged on up to 50 bets, so one
        // compiled form answers for many rows.
        const auto registro = generar(azar);
        const auto compilado = compilar(registro);
        for (int j = 0; j < 50; ++j) {
            azar.apuesta(apuesta);
            const Veredicto esperado = regla(registro, apuesta);
            // Definedness depends only on the record but is checked on each bet. An undefined
            // record gives no verdict to compare, so the inner loop stops after its first bet.
            ASSERT_EQ(compilado.definido, esperado.has_value()) << "record " << i;
            if (!esperado) break;
            // The message prints all six match codes, so a mismatching bet can be rebuilt by hand.
            ASSERT_EQ(compilado.rechaza(apuesta), *esperado)
                << "record " << i << ", bet " << int(apuesta[0]) << ' ' << int(apuesta[1]) << ' '
                << int(apuesta[2]) << ' ' << int(apuesta[3]) << ' ' << int(apuesta[4]) << ' '
                << int(apuesta[5]);
        }
    }
}

TEST(RegistroCompilado, JudgesEveryKindLikeItsRule) {
    {
        // Each kind runs in its own block, so SCOPED_TRACE names that kind in any failure and the
        // trace ends with the block.
        SCOPED_TRACE("CBRESULTADOS");
        CompararConRegla([](Azar& a) { return a.cbResultados(); }, CompilarCBResultados,
                         prueba::ReglaCBResultados);
    }
    {
        SCOPED_TRACE("GRUPOS");
        CompararConRegla([](Azar& a) { return a.grupo(); }, CompilarGrupo, prueba::ReglaGrupo);
    }
    {
        SCOPED_TRACE("CBGOLES");
        CompararConRegla([](Azar& a) { return a.cbGoles(); }, CompilarCBGoles,
                         prueba::ReglaCBGoles);
    }
    {
        SCOPED_TRACE("SUMAGOLES");
        CompararConRegla([](Azar& a) { return a.sumaGoles(); }, CompilarSumaGoles,
                         prueba::ReglaSumaGoles);
    }
    {
        SCOPED_TRACE("GRUPOSRESULTADOS");
        CompararConRegla([](Azar& a) { return a.grupoResultados(); }, CompilarGrupoResultados,
                         prueba::ReglaGrupoResultados);
    }
    {
        SCOPED_TRACE("FIGURASRESULTADOS");
        CompararConRegla([](Azar& a) { return a.figuras(); }, CompilarFiguras,
                         prueba::ReglaFiguras);
    }
}

// The shortcut through the sum of cubes must agree with the classification by distinct
// Resultados for every way six matches can repeat; six codes are enough to make them all.
TEST(Figuras, SumOfCubesClassifiesLikeTheCountsOfEachResultado) {
    const struct {
        std::uint8_t apuesta[kPartidos];
        const char* figura;
    } ejemplos[] = {
        {{7, 7, 7, 7, 7, 7}, "6-0"},
        {{7, 7, 3, 7, 7, 7}, "5-1"},
        {{1, 16, 1, 16, 1, 1}, "4-2"},
        {{1, 2, 1, 3, 1, 1}, "4-1-1"},
        {{5, 9, 9, 5, 5, 9}, "3-3"},
        {{5, 9, 9, 5, 5, 1}, "3-2-1"},
        {{5, 9, 2, 5, 5, 1}, "3-1-1-1"},
        {{4, 4, 8, 8, 12, 12}, "2-2-2"},
        {{4, 8, 4, 8, 12, 16}, "2-2-1-1"},
        {{4, 1, 2, 3, 12, 4}, "2-1-1-1-1"},
        {{16, 15, 14, 13, 12, 11}, "1-1-1-1-1-1"},
    };
    // The hand-picked bets come first. Each must give its expected name through NombreFigura and
    // the same figure number through the cube shortcut.
    for (const auto& ejemplo : ejemplos) {
        const int figura = prueba::FiguraLiteral(ejemplo.apuesta);
        EXPECT_STREQ(NombreFigura(figura), ejemplo.figura);
        EXPECT_EQ(FiguraDeCubos(FigurasCompilado::cubos(ejemplo.apuesta)), figura)
            << ejemplo.figura;
    }

    std::uint8_t a[kPartidos];
    // Indexed by figure number 1..kFiguras, so slot 0 stays unused.
    int vistas[kFiguras + 1] = {};
    for (int i = 0; i < 46656; ++i) {  // 6^6
        // The base-6 digits of i pick one of six codes (1, 4, 7, 10, 13, 16) for each match. Six
        // matches hold at most six distinct values, so every pattern appears. For example, i = 7
        // has digits 1,1,0,0,0,0 and gives the bet 4 4 1 1 1 1, which is figure 4-2.
        for (int m = 0, resto = i; m < kPartidos; ++m, resto /= 6) a[m] = 1 + 3 * (resto % 6);
        const int figura = prueba::FiguraLiteral(a);
        ASSERT_EQ(FiguraDeCubos(FigurasCompilado::cubos(a)), figura) << i;
        ++vistas[figura];
    }
    // Every figure must occur at least once, which shows the exhaustive loop covered each class.
    for (int f = 1; f <= kFiguras; ++f) EXPECT_GT(vistas[f], 0) << NombreFigura(f);
}

class ProgresoContador final : public Progreso {
  public:
    // Counts yields and checks that each one comes from the filter point. The test below expects
    // none.
    bool ceder(PuntoCesion punto) override {
        EXPECT_EQ(punto, PuntoCesion::Filtros);
        ++cesiones;
        return true;  // a stop request, which the filters do not heed
    }
    int cesiones = 0;
};

// An undefined record is left before the walk: no row is looked at, so no yield either.
TEST(Evaluadores, UndefinedRecordsReturnAtOnce) {
    Filtros f;
    f.cbResultados[0].pronostico[2] = "m-m";  // not a valid form: still not set
    f.grupos[0].empates.fill(true);
    f.cbGoles[0].pronostico[0] = "M";
    f.sumaGoles[0].sumagoles.fill(true);
    f.gruposResultados[0].pronosticosPartido[0].fill(true);
    // A system of 1000 bets with every code set to 1 (6000 = 1000 rows × 6 matches) and nothing
    // marked, so any row a filter read would be a candidate.
    AlmacenApuestas sistema(1000);
    std::fill_n(sistema.datos(), 6000, std::uint8_t{1});
    MarcasEliminadas marcas(1000, 0);
    ProgresoContador progreso;

    // Record numbers start at 1, so 1 selects the entries filled at index 0 above.
    EXPECT_EQ(FiltrarCBResultados(f, 1, sistema, marcas, progreso), 0);
    EXPECT_EQ(FiltrarGrupos(f, 1, sistema, marcas, progreso), 0);
    EXPECT_EQ(FiltrarCBGoles(f, 1, sistema, marcas, progreso), 0);
    EXPECT_EQ(FiltrarSumaGoles(f, 1, sistema, marcas, progreso), 0);
    EXPECT_EQ(FiltrarGruposResultados(f, 1, sistema, marcas, progreso), 0);
    // FiltrarFiguras takes no record number. It reads the figure flags, which this test never
    // sets.
    EXPECT_EQ(FiltrarFiguras(f, sistema, marcas, progreso), 0);
    // No yields at all shows that each filter returned before walking any row.
    EXPECT_EQ(progreso.cesiones, 0);
}

}  // namespace
}  // namespace velmora
