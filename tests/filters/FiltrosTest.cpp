/*
 * Checks two texts built from a Filtros store. The first is the "n de 100" count of active records
 * that ContarActivos gives for a kind's exact title. The second is the removed-bets report that
 * TextoInformeEliminadas builds from the per-kind counters and switches. Each case fills a fresh
 * Filtros by hand and compares whole strings.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "filters/Filtros.h"
#include "filters/InformeEliminadas.h"

namespace velmora {
namespace {

// A record counts as active once it allows some value; forecasts or members alone do not.
TEST(ContarActivos, CountsRecordsWithAnAllowedValueOfTheKindTheTitleNames) {
    Filtros f;
    // Each kind gets records that allow a value and records that set only forecasts, members or
    // selections. Only the first sort is counted: GRUPOS GENERALES counts records 3, 5 and 6 but
    // not 4.
    f.cbResultados[0].aciertos[6] = true;
    f.cbResultados[1].pronostico[0] = "1-1";  // no accepted hits
    f.cbResultados[99].aciertos[0] = true;
    f.grupos[3].derrotaslocales[0] = true;
    f.grupos[4].partidosActivos.fill(true);  // members only
    f.grupos[5].empates[6] = true;
    f.grupos[6].victoriaslocales[1] = true;
    f.cbGoles[10].aciertos[12] = true;
    f.sumaGoles[20].sumagoles[36] = true;
    f.sumaGoles[21].partidosActivos[0] = true;               // members only
    f.gruposResultados[30].pronosticosPartido[0][0] = true;  // selections only
    // All figure flags are on, yet that title still gives an empty string.
    f.figurasResultados.fill(true);

    const struct {
        const char* titulo;
        const char* esperado;
    } casos[] = {
        {"CB RESULTADOS", "2 de 100"},
        {"GRUPOS GENERALES", "3 de 100"},
        {"CB GOLES", "1 de 100"},
        {"SUMAS GOLES", "1 de 100"},
        {"GRUPOS RESULTADOS", "0 de 100"},
        {"FIGURAS RESULTADOS", ""},
        {"cb resultados", ""},
        {"", ""},
    };
    // Titles must match exactly. A lower-case or empty title gives an empty string.
    for (const auto& caso : casos) {
        EXPECT_EQ(ContarActivos(f, caso.titulo), caso.esperado) << caso.titulo;
    }
}

// Groups thousands with a dot, as a Spanish locale would.
std::string Miles(long long n) {
    std::string digitos = std::to_string(n);
    // Starting three digits from the end and stepping left keeps the earlier insert positions
    // valid. For example, 1234567 takes a dot at index 4 and then at index 1, giving 1.234.567.
    for (int i = static_cast<int>(digitos.size()) - 3; i > 0; i -= 3) digitos.insert(i, ".");
    return digitos;
}

TEST(InformeEliminadas, ListsTheTotalAndEachKindSwitchedOnNow) {
    const struct {
        const char* nombre;
        std::array<std::int32_t, kTiposFiltro> eliminadas;
        std::array<bool, kTiposFiltro> activado;
        const char* texto;
    } casos[] = {
        {"two kinds on",
         {640, 0, 0, 25, 0, 0},
         {true, false, false, true, false, false},
         "TOTAL Apuestas Eliminadas: 665\r\n\r\n"
         "FILTRO CBS POR RESULTADOS: 640\r\n"
         "FILTRO SUMA DE GOLES: 25\r\n\r\n"},
        {"a kind switched off since still counts in the total",
         {640, 0, 0, 25, 0, 0},
         {true, false, false, false, false, false},
         "TOTAL Apuestas Eliminadas: 665\r\n\r\n"
         "FILTRO CBS POR RESULTADOS: 640\r\n\r\n"},
        {"every kind on, counters grouped",
         {1234567, 0, 1000, 999, 15000000, 3},
         {true, true, true, true, true, true},
         "TOTAL Apuestas Eliminadas: 16.236.569\r\n\r\n"
         "FILTRO CBS POR RESULTADOS: 1.234.567\r\n"
         "FILTRO GRUPOS GENERALES: 0\r\n"
         "FILTRO CBS POR GOLES: 1.000\r\n"
         "FILTRO SUMA DE GOLES: 999\r\n"
         "FILTRO GRUPOS DE RESULTADOS: 15.000.000\r\n"
         "FILTRO FIGURAS DE RESULTADOS: 3\r\n\r\n"},
        {"nothing on", {}, {}, "TOTAL Apuestas Eliminadas: 0\r\n\r\n\r\n"},
    };
    // Counters of kinds that are switched off still add to the total: 640 + 25 = 665 in the second
    // case. With nothing on, the report is the total line followed only by line breaks.
    for (const auto& caso : casos) {
        Filtros f;
        f.eliminadasPorFiltro = caso.eliminadas;
        f.activado = caso.activado;
        // Miles is passed in as the number formatter, so the grouping in the expected texts comes
        // from it.
        EXPECT_EQ(TextoInformeEliminadas(f, Miles), caso.texto) << caso.nombre;
    }
}

}  // namespace
}  // namespace velmora
