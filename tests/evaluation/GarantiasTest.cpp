/*
 * Checks the guarantee tables that set columns against reduced bets. Each column is filed under
 * the most hits any one bet gives it, and each level keeps the least and most bets that reach each
 * hit count; the levels then become cumulative percentages. GarantiasDirectas,
 * GarantiasPorDistancias and CalcularGarantias are each held against GarantiasLiterales, the plain
 * count, on hand-built and random sets, and the closed form is held against it on a full system.
 * Further tests cover the text helpers cell by cell, reading only the rows asked, stopping through
 * ProgresoGarantias, and equal results on one and four TBB threads.
 */
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <vector>

#include <tbb/global_control.h>
#include <tbb/task_arena.h>

#include "engine/Expansion.h"
#include "evaluation/Garantias.h"
#include "evaluation/ReferenciaGarantias.h"
#include "evaluation/TextosGarantias.h"

namespace velmora {
namespace {

using Fila = std::array<std::uint8_t, kPartidos>;

// One store row per given Fila, in the order given.
AlmacenApuestas Almacen(const std::vector<Fila>& filas) {
    AlmacenApuestas a(filas.size());
    for (std::size_t i = 0; i < filas.size(); ++i)
        std::copy(filas[i].begin(), filas[i].end(), a.fila(i));
    return a;
}

// Extremes are compared only at levels some column reached and only for hit counts up to that
// level; other cells go unchecked. Percentages are doubles and are compared within a few ULPs.
void ExpectMismaTabla(const TablaGarantias& a, const TablaGarantias& b) {
    EXPECT_EQ(a.n, b.n);
    EXPECT_EQ(a.cuenta, b.cuenta);
    for (int b6 = 1; b6 <= kPartidos; ++b6) {
        if (a.cuenta[b6] == 0) continue;
        for (int h = 1; h <= b6; ++h) {
            EXPECT_EQ(a.minimo[b6][h], b.minimo[b6][h]) << b6 << " " << h;
            EXPECT_EQ(a.maximo[b6][h], b.maximo[b6][h]) << b6 << " " << h;
        }
    }
    for (int k = 1; k <= kPartidos; ++k) EXPECT_DOUBLE_EQ(a.porcentaje[k], b.porcentaje[k]);
}

// Two reduced bets and three columns: one equal to a bet, one a match away, one three away.
struct Ejemplo {
    AlmacenApuestas reducidas = Almacen({{1, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2}});
    // Against 111111 and 222222 these columns score 6 and 0, 5 and 1, and 3 and 3, so they fall at
    // levels 6, 5 and 3.
    AlmacenApuestas comparadas =
        Almacen({{1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 2}, {1, 1, 1, 2, 2, 2}});
};

TEST(GarantiasTest, WorkedExampleSummaryByEveryMethod) {
    Ejemplo e;
    SinProgresoGarantias sin;
    // Percentages build up from the top: 1 of 3 columns reaches 6, 2 of 3 reach 5 (and still 2 of
    // 3 at 4), and all 3 reach 3. A level no column reached prints its percentage alone, and ","
    // is the decimal separator.
    const std::string esperado =
        "033,333% al 6  1-1 de 6, 0-0 de 5, 0-0 de 4, 0-0 de 3, 0-0 de 2, 0-0 de 1\r\n"
        "066,667% al 5  1-1 de 5, 0-0 de 4, 0-0 de 3, 0-0 de 2, 1-1 de 1\r\n"
        "066,667% al 4\r\n"
        "100,000% al 3  2-2 de 3, 0-0 de 2, 0-0 de 1\r\n"
        "100,000% al 2\r\n"
        "100,000% al 1\r\n"
        "100,000% al 0";
    for (const auto& tabla : {GarantiasDirectas(e.comparadas, 3, e.reducidas, 2, sin),
                              GarantiasPorDistancias(e.comparadas, 3, e.reducidas, 2, sin),
                              CalcularGarantias(e.comparadas, 3, e.reducidas, 2, sin)}) {
        ASSERT_TRUE(tabla);
        EXPECT_EQ(ResumenGarantias(*tabla, ","), esperado);
        // Every column hits one bet at least, so row 0 stays empty.
        EXPECT_EQ(tabla->cuenta[0], 0);
    }
    EXPECT_EQ(ResumenGarantias(GarantiasLiterales(e.comparadas, e.reducidas), ","), esperado);
}

TEST(GarantiasTest, WorkedExampleReportLinesUpTheCells) {
    Ejemplo e;
    SinProgresoGarantias sin;
    const auto tabla = GarantiasPorDistancias(e.comparadas, 3, e.reducidas, 2, sin);
    ASSERT_TRUE(tabla);
    const std::string celda11 = "     1-1     ";
    const std::string celda00 = "     0-0     ";
    const auto espacios = [](int n) { return std::string(static_cast<std::size_t>(n), ' '); };
    // A row is the column count padded to 10 characters, the percentage and three spaces. Then
    // come 13 blanks per level above it and one centred 13-wide min-max cell per hit count, so the
    // cell for h hits lines up on every row; empty rows stop after their blanks.
    const std::string esperado =
        "1         033,333% al 6   " + celda11 + celda00 + celda00 + celda00 + celda00 + celda00 +
        "\r\n" + "1         066,667% al 5   " + espacios(13) + celda11 + celda00 + celda00 +
        celda00 + celda11 + "\r\n" + "0         066,667% al 4   " + espacios(26) + "\r\n" +
        "1         100,000% al 3   " + espacios(39) + "     2-2     " + celda00 + celda00 + "\r\n" +
        "0         100,000% al 2   " + espacios(52) + "\r\n" + "0         100,000% al 1   " +
        espacios(65) + "\r\n" + "0         100,000% al 0   \r\n";
    EXPECT_EQ(InformeGarantias(*tabla, ","), esperado);
}

// Small product spaces with every kind of input: repeated columns and bets, columns outside the
// reduced set's codes, reduced bets whose codes the compared set never uses (even codes no
// Base has), a match with one value only.
TEST(GarantiasTest, FastMethodsMatchTheLiteralOneOnRandomSets) {
    std::mt19937 azar(20261213);
    for (int caso = 0; caso < 60; ++caso) {
        std::array<int, kPartidos> valores{};
        // valores[m] codes are in use on match m, 1 to 5, so a match may hold one value only and
        // repeats are frequent among up to 700 columns.
        for (auto& v : valores) v = 1 + static_cast<int>(azar() % 5);
        const auto columna = [&](bool extrana) {
            Fila f{};
            for (int m = 0; m < kPartidos; ++m) {
                f[m] = static_cast<std::uint8_t>(1 + azar() % valores[m]);
                // Strange rows swap about a quarter of their codes for 16 or 0; odd cases use them
                // for the reduced bets only.
                if (extrana && azar() % 4 == 0) f[m] = azar() % 2 ? 16 : 0;
            }
            return f;
        };
        std::vector<Fila> comparadas(1 + azar() % 700);
        for (auto& f : comparadas) f = columna(false);
        std::vector<Fila> reducidas(1 + azar() % 60);
        for (auto& f : reducidas) f = columna(caso % 2 == 1);
        const AlmacenApuestas c = Almacen(comparadas);
        const AlmacenApuestas r = Almacen(reducidas);
        SinProgresoGarantias sin;
        const TablaGarantias referencia = GarantiasLiterales(c, r);
        SCOPED_TRACE(caso);
        // Every row is passed, so the fast methods count the same sets as GarantiasLiterales,
        // which is given just the stores.
        const auto rapida = GarantiasPorDistancias(c, c.filas(), r, r.filas(), sin);
        const auto directa = GarantiasDirectas(c, c.filas(), r, r.filas(), sin);
        ASSERT_TRUE(rapida && directa);
        ExpectMismaTabla(*rapida, referencia);
        ExpectMismaTabla(*directa, referencia);
    }
}

// Only the first n columns and r bets count, however many rows the stores hold.
TEST(GarantiasTest, ReadsOnlyTheRowsAsked) {
    Ejemplo e;
    SinProgresoGarantias sin;
    // Only 111111 and 111112 are set against 111111; maximo[5][1] is 0 because 222222, which gave
    // the second column its single hit, is past the one bet asked.
    const auto tabla = CalcularGarantias(e.comparadas, 2, e.reducidas, 1, sin);
    ASSERT_TRUE(tabla);
    EXPECT_EQ(tabla->n, 2);
    EXPECT_EQ(tabla->cuenta[6], 1);
    EXPECT_EQ(tabla->cuenta[5], 1);
    EXPECT_EQ(tabla->maximo[5][1], 0);
    // Counts beyond a store's size are cut to it, so n reports 3.
    const auto todo = CalcularGarantias(e.comparadas, 99, e.reducidas, 99, sin);
    ASSERT_TRUE(todo);
    EXPECT_EQ(todo->n, 3);
}

// A column no bet hits counts only in row 0, and the last percentage leaves it out.
TEST(GarantiasTest, ColumnWithoutHitsCountsInRowZero) {
    const AlmacenApuestas reducidas = Almacen({{1, 1, 1, 1, 1, 1}});
    const AlmacenApuestas comparadas = Almacen({{1, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2}});
    SinProgresoGarantias sin;
    // 222222 shares nothing with 111111, so its column lands in row 0 and the percentage at 1 is 1
    // column of 2; TextoApuestas prints a row's column count.
    const auto tabla = GarantiasPorDistancias(comparadas, 2, reducidas, 1, sin);
    ASSERT_TRUE(tabla);
    EXPECT_EQ(tabla->cuenta[6], 1);
    EXPECT_EQ(tabla->cuenta[0], 1);
    EXPECT_EQ(TextoPorcentajeFila(*tabla, 1, ","), "050,000% al 1");
    EXPECT_EQ(TextoApuestas(*tabla, 0), "1");
}

// More than 99,999 bets at one level: the extremes are the true counts, not a start value.
TEST(GarantiasTest, ExtremesAboveNinetyNineThousand) {
    Fila fila{1, 0, 0, 0, 0, 0};
    // 15^5 = 759375 bets, each with code 1 on match 1 and a code from 2 to 16 elsewhere; against
    // 111111 every bet has exactly 1 hit, so the cell must read 759375 both ways.
    AlmacenApuestas reducidas(std::size_t{15} * 15 * 15 * 15 * 15);
    std::size_t i = 0;
    for (int a = 2; a <= 16; ++a)
        for (int b = 2; b <= 16; ++b)
            for (int c = 2; c <= 16; ++c)
                for (int d = 2; d <= 16; ++d)
                    for (int e = 2; e <= 16; ++e) {
                        fila = {1,
                                std::uint8_t(a),
                                std::uint8_t(b),
                                std::uint8_t(c),
                                std::uint8_t(d),
                                std::uint8_t(e)};
                        std::copy(fila.begin(), fila.end(), reducidas.fila(i++));
                    }
    const AlmacenApuestas comparadas = Almacen({{1, 1, 1, 1, 1, 1}});
    SinProgresoGarantias sin;
    const auto tabla = CalcularGarantias(comparadas, 1, reducidas, reducidas.filas(), sin);
    ASSERT_TRUE(tabla);
    EXPECT_EQ(TextoCelda(*tabla, 1, 1), "759375-759375");
}

// An unreduced system: the closed form gives what counting its bets against one column gives.
TEST(GarantiasTest, ClosedFormCountsTheSystemAgainstAnyColumn) {
    // Options 2, 3, 1, 4, 2 and 5 give a full system of 240 bets. Row 77 has 1+2+0+3+1+4 = 11 bets
    // one match away, the de5 of the closed form.
    const std::array<int, kPartidos> opciones{2, 3, 1, 4, 2, 5};
    MascaraBase mascara{};
    for (int m = 0; m < kPartidos; ++m)
        for (int r = 0; r < opciones[m]; ++r) mascara[m][r] = 1;
    const ResultadosUsados usados = ResultadosUsados::DesdeMascara(mascara);
    AlmacenApuestas sistema(usados.total());
    Expandir(usados, sistema);
    AlmacenApuestas columna(1);
    std::copy(sistema.fila(77), sistema.fila(78), columna.fila(0));
    const TablaGarantias t = GarantiasLiterales(columna, sistema);
    const FormaCerrada forma = CalcularFormaCerrada(opciones);
    EXPECT_EQ(forma.de5, t.maximo[6][5]);
    EXPECT_EQ(forma.de4, t.maximo[6][4]);
    EXPECT_EQ(forma.de3, t.maximo[6][3]);
    // With one option per match there is only the bet itself. With 16 everywhere, 6·15 = 90 bets
    // miss one match, 15·15² = 3375 miss two and 20·15³ = 67500 miss three.
    EXPECT_EQ(ResumenFormaCerrada(CalcularFormaCerrada({1, 1, 1, 1, 1, 1})),
              "Combinación 100% al 6\r\n\r\n1 de 6, 0 de 5, 0 de 4, 0 de 3");
    EXPECT_EQ(ResumenFormaCerrada(CalcularFormaCerrada({16, 16, 16, 16, 16, 16})),
              "Combinación 100% al 6\r\n\r\n1 de 6, 90 de 5, 3375 de 4, 67500 de 3");
}

TEST(GarantiasTest, StopEndsTheRunWithoutResult) {
    struct Detener final : ProgresoGarantias {
        int llamadas = 0;
        // Returns true on its first call, so the run stops at the first yield.
        bool ceder(double) override { return ++llamadas > 0; }
    };
    std::vector<Fila> filas;
    // 16³ = 4096 columns, enough for both methods to yield.
    for (std::uint8_t a = 1; a <= 16; ++a)
        for (std::uint8_t b = 1; b <= 16; ++b)
            for (std::uint8_t c = 1; c <= 16; ++c) filas.push_back({a, b, c, 1, 1, 1});
    const AlmacenApuestas comparadas = Almacen(filas);
    const AlmacenApuestas reducidas = Almacen({{1, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2}});
    Detener directa, rapida;
    EXPECT_FALSE(GarantiasDirectas(comparadas, filas.size(), reducidas, 2, directa));
    EXPECT_FALSE(GarantiasPorDistancias(comparadas, filas.size(), reducidas, 2, rapida));
    // Once told to stop, the direct method must not call ceder again.
    EXPECT_EQ(directa.llamadas, 1);

    // Fewer than 300 columns give the window no chance to stop them.
    Detener corta;
    EXPECT_TRUE(GarantiasDirectas(comparadas, 299, reducidas, 2, corta));
    EXPECT_EQ(corta.llamadas, 0);
}

// Both methods count columns on every core and the distances method adds up its table in bundles
// of lines on every core; on four threads they give what they give on one, and yield as often,
// telling the same shares of the work done; and a stop still ends the run at its yield.
TEST(GarantiasTest, FourThreadsGiveTheTableAndYieldsOfOneAndStillStop) {
    ResultadosUsados usados = ResultadosUsados::DesdeConteo([] {
        ConteoResultados conteo{};
        // The first ten results of each match are counted once, so Expandir fills usados.total()
        // rows with every combination.
        for (auto& partido : conteo) std::fill_n(partido.begin(), 10, 1u);
        return conteo;
    }());
    AlmacenApuestas comparadas(usados.total());  // 10^6 columns over codes 1..10
    Expandir(usados, comparadas);
    std::mt19937 motor(2024);
    std::vector<Fila> filas(4000);  // codes 1..12: some of them no column uses
    for (Fila& f : filas) {
        for (auto& codigo : f) codigo = static_cast<std::uint8_t>(motor() % 12 + 1);
    }
    const AlmacenApuestas reducidas = Almacen(filas);

    // Records every progress value and never stops, so the runs can be compared yield by yield.
    struct Avances final : ProgresoGarantias {
        std::vector<double> vistos;
        bool ceder(double avance) override {
            vistos.push_back(avance);
            return false;
        }
    };
    struct Ejecucion {
        std::optional<TablaGarantias> tabla;
        std::vector<double> avances;
    };
    using Metodo =
        std::optional<TablaGarantias> (*)(const AlmacenApuestas&, std::size_t,
                                          const AlmacenApuestas&, std::size_t, ProgresoGarantias&);
    const struct {
        const char* nombre;
        Metodo metodo;
        std::size_t columnas;
    } casos[] = {{"distances", GarantiasPorDistancias, comparadas.filas()},
                 {"direct", GarantiasDirectas, 12000}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const auto ejecutar = [&](int hilos) {
            // global_control caps TBB at `hilos` threads while permiso lives, and the arena is
            // sized to match, so the run inside execute uses at most that many.
            tbb::global_control permiso(tbb::global_control::max_allowed_parallelism,
                                        static_cast<std::size_t>(hilos));
            tbb::task_arena arena(hilos);
            return arena.execute([&] {
                Avances avances;
                Ejecucion e;
                e.tabla = caso.metodo(comparadas, caso.columnas, reducidas, filas.size(), avances);
                e.avances = avances.vistos;
                return e;
            });
        };
        const Ejecucion uno = ejecutar(1);
        const Ejecucion cuatro = ejecutar(4);
        ASSERT_TRUE(uno.tabla && cuatro.tabla);
        EXPECT_GT(uno.tabla->cuenta[4], 0) << "the fixture shows several categories";
        EXPECT_GT(uno.tabla->cuenta[3], 0);
        EXPECT_EQ(uno.tabla->cuenta, cuatro.tabla->cuenta);
        EXPECT_EQ(uno.tabla->minimo, cuatro.tabla->minimo);
        EXPECT_EQ(uno.tabla->maximo, cuatro.tabla->maximo);
        EXPECT_EQ(uno.tabla->porcentaje, cuatro.tabla->porcentaje);
        // The progress values must agree one by one, so splitting the work over threads must
        // change neither when nor what ceder is told.
        EXPECT_EQ(uno.avances, cuatro.avances);
    }

    // The yields of a round come after its work; a stop at any of them still ends the run there,
    // in a pass over the table or among the columns.
    struct Detener final : ProgresoGarantias {
        explicit Detener(int v) : vez(v) {}
        int vez;
        int llamadas = 0;
        bool ceder(double) override { return ++llamadas >= vez; }
    };
    // Stopping at the 2nd, 9th or 1000th yield must end the run with no table and no further call
    // to ceder.
    for (int vez : {2, 9, 1000}) {
        SCOPED_TRACE(vez);
        Detener detener(vez);
        tbb::task_arena arena(4);
        const auto tabla = arena.execute([&] {
            return GarantiasPorDistancias(comparadas, comparadas.filas(), reducidas, filas.size(),
                                          detener);
        });
        EXPECT_FALSE(tabla);
        EXPECT_EQ(detener.llamadas, vez);
    }
}

TEST(GarantiasTest, FieldsAndPercentages) {
    struct Caso {
        const char* texto;
        int ancho;
        char lado;
        const char* esperado;
    };
    // 'D' and 'd' put the text first and pad on the right, while 'I' and 'i' pad on the left. Text
    // longer than the width comes out as blanks only, and text of exactly the width comes out
    // unchanged.
    for (const Caso& c :
         {Caso{"12", 10, 'D', "12        "}, Caso{"1", 6, 'I', "     1"}, Caso{"7", 3, 'd', "7  "},
          Caso{"7", 3, 'i', "  7"}, Caso{"", 4, 'D', "    "}, Caso{"1234567", 6, 'I', "      "},
          Caso{"123456", 6, 'D', "123456"}}) {
        EXPECT_EQ(RellenarCampo(c.texto, c.ancho, c.lado), c.esperado) << c.texto;
    }
    EXPECT_EQ(TextoPorcentaje(50, 6, ","), "050,000% al 6");
    EXPECT_EQ(TextoPorcentaje(100, 0, "."), "100.000% al 0");
    // The value is already a percentage: 2/3 prints as 0.667%, with three integer digits
    // zero-padded and three decimals.
    EXPECT_EQ(TextoPorcentaje(2.0 / 3.0, 2, ","), "000,667% al 2");
}

}  // namespace
}  // namespace velmora
