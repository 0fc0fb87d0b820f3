/*
 * Checks the bet model: the text forms of a Resultado, the mapping between used codes and
 * positions in ResultadosUsados with its mixed-radix row index, the bet stores, the matchday and
 * season lists, and the seeded random generator. Helpers build a result mask from lists of codes
 * so each test states its system directly. Values written out by hand, such as the mixed-radix
 * index and SplitMix64 outputs, are the references the code is checked against.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "modelo/Aleatorio.h"
#include "modelo/AlmacenApuestas.h"
#include "modelo/Resultado.h"
#include "modelo/ResultadosUsados.h"
#include "modelo/Temporadas.h"

namespace velmora {
namespace {

// --- text forms of a Resultado ---

TEST(Resultado, TextFormsOfAllSixteenCodesFollowHomeMajorAwayMinor) {
    const char letras[] = "012M";
    for (int local = 0; local < 4; ++local) {
        for (int visitante = 0; visitante < 4; ++visitante) {
            const Resultado r = ResultadoDeSignos(local, visitante);
            SCOPED_TRACE(int(r));
            // Codes run from 1 to 16 with the home sign as the major digit: home 2, away 3 gives
            // 4*2+3+1 = 12, written "23".
            EXPECT_EQ(r, 4 * local + visitante + 1);
            EXPECT_EQ(SignoLocal(r), local);
            EXPECT_EQ(SignoVisitante(r), visitante);
            const std::string dos{letras[local], letras[visitante]};
            EXPECT_EQ(TextoResultado(r), dos);
            EXPECT_EQ(TextoGuion(r), (std::string{letras[local], '-', letras[visitante]}));
            EXPECT_EQ(TextoRejilla(r), (std::string{letras[local], ' ', letras[visitante]}));
            EXPECT_EQ(ResultadoDesdeTexto(dos), r);
        }
    }
}

TEST(Resultado, ReadingTwoCharactersIsCaseInsensitiveAndFallsBackToOne) {
    const struct {
        const char* texto;
        Resultado esperado;
    } casos[] = {
        {"MM", 16}, {"mm", 16}, {"m2", 15}, {"1M", 8}, {"0m", 4}, {"XY", 1},
        {"", 1},    {"0", 1},   {"000", 1}, {"3M", 1}, {"M-", 1}, {" 1", 1},
    };
    // The cases show that any text other than exactly two known signs, in either case, reads as
    // code 1: "3M", "M-", " 1", "000" and the empty text all give 1.
    for (const auto& caso : casos) {
        EXPECT_EQ(ResultadoDesdeTexto(caso.texto), caso.esperado) << '"' << caso.texto << '"';
    }
}

TEST(Resultado, OutOfRangeCodesWriteAsNoGoals) {
    for (int r : {0, 17, 255}) {
        // Codes 0 and above 16 are written as no goals.
        EXPECT_EQ(TextoGuion(static_cast<Resultado>(r)), "0-0") << r;
        EXPECT_EQ(TextoResultado(static_cast<Resultado>(r)), "00") << r;
    }
}

// --- ResultadosUsados and IndiceLineal ---

MascaraBase MascaraDe(const std::array<std::vector<int>, kPartidos>& codigos) {
    MascaraBase mascara{};
    for (int m = 0; m < kPartidos; ++m) {
        // Codes are 1-based, so code r sets slot r-1 of the match.
        for (int r : codigos[m]) mascara[m][r - 1] = 1;
    }
    return mascara;
}

MascaraBase MascaraCompleta() {
    MascaraBase mascara{};
    // Every match allows all 16 codes, which makes 16^6 = 16777216 rows.
    for (auto& partido : mascara) partido.fill(1);
    return mascara;
}

TEST(ResultadosUsados, PositionsAreTheAscendingPlacesOfTheUsedCodes) {
    const auto usados = ResultadosUsados::DesdeMascara(
        MascaraDe({{{16, 3, 9}, {1}, {2, 16}, {4}, {5, 6, 7, 8}, {12}}}));
    EXPECT_EQ(usados.opciones(0), 3);
    EXPECT_EQ(usados.codigo(0, 1), 3);
    EXPECT_EQ(usados.codigo(0, 2), 9);
    EXPECT_EQ(usados.codigo(0, 3), 16);
    EXPECT_EQ(usados.posicion(0, 16), 3);
    EXPECT_EQ(usados.posicion(0, 4), 0) << "a code the match does not use";
    // The total is the product of the option counts per match: 3*1*2*1*4*1 = 24.
    EXPECT_EQ(usados.total(), 3u * 1 * 2 * 1 * 4 * 1);
    EXPECT_EQ(usados.mascara(), MascaraDe({{{16, 3, 9}, {1}, {2, 16}, {4}, {5, 6, 7, 8}, {12}}}));

    std::uint8_t fila[kPartidos] = {16, 1, 2, 4, 7, 12};
    // APosiciones replaces each code of the row by its position in place: 16→3 in match 0 and 7→3
    // in match 4 (5, 6, 7, 8); ACodigos undoes it.
    usados.APosiciones(fila);
    EXPECT_EQ((std::vector<std::uint8_t>(fila, fila + kPartidos)),
              (std::vector<std::uint8_t>{3, 1, 1, 1, 3, 1}));
    usados.ACodigos(fila);
    EXPECT_EQ((std::vector<std::uint8_t>(fila, fila + kPartidos)),
              (std::vector<std::uint8_t>{16, 1, 2, 4, 7, 12}));
}

TEST(ResultadosUsados, AnEmptyMatchMakesTheSystemEmpty) {
    // The second match allows no code, so the product, and the total, is zero.
    auto codigos = std::array<std::vector<int>, kPartidos>{{{1, 2}, {}, {3}, {4}, {5}, {6}}};
    EXPECT_EQ(ResultadosUsados::DesdeMascara(MascaraDe(codigos)).total(), 0u);
}

TEST(ResultadosUsados, CountsGiveTheCodesThatOccur) {
    AlmacenApuestas apuestas(3);
    const std::uint8_t filas[3][kPartidos] = {
        {16, 1, 1, 1, 1, 2}, {1, 1, 1, 1, 1, 9}, {16, 1, 1, 1, 1, 2}};
    // The rows are copied as raw bytes, kPartidos per row, straight into the store's contiguous
    // data.
    std::memcpy(apuestas.datos(), filas, sizeof filas);

    const ConteoResultados conteo = ContarResultados(apuestas);
    // The count is indexed [match][code-1]: code 16 appears in two rows of match 0, hence slot 15
    // holds 2.
    EXPECT_EQ(conteo[0][15], 2u);
    EXPECT_EQ(conteo[0][0], 1u);
    EXPECT_EQ(conteo[1][0], 3u);
    EXPECT_EQ(conteo[5][1], 2u);
    EXPECT_EQ(conteo[5][8], 1u);
    EXPECT_EQ(conteo[5][0], 0u);

    const auto usados = ResultadosUsados::DesdeConteo(conteo);
    // Only the codes counted at least once become used.
    EXPECT_EQ(usados.mascara(), MascaraDe({{{1, 16}, {1}, {1}, {1}, {1}, {2, 9}}}));
}

// The inverse must walk the rows in the order of the expansion: match 6 fastest, match 1
// slowest, and agree with the mixed-radix formula written out by hand.
TEST(IndiceLineal, InverseEnumeratesEveryRowInMixedRadixOrder) {
    const auto usados = ResultadosUsados::DesdeMascara(
        MascaraDe({{{1, 2, 3}, {7}, {4, 5}, {16}, {9, 10, 11, 12}, {13, 14}}}));
    // c holds the option counts per match, the digit bases of the index.
    const std::array<int, kPartidos> c = {3, 1, 2, 1, 4, 2};
    ASSERT_EQ(usados.total(), 48u);

    std::uint8_t anterior[kPartidos] = {};
    for (std::uint32_t i = 0; i < usados.total(); ++i) {
        std::uint8_t p[kPartidos];
        usados.PosicionesDeIndice(i, p);
        std::uint32_t aMano = 0;
        for (int m = 0; m < kPartidos; ++m) {
            ASSERT_GE(p[m], 1);
            ASSERT_LE(p[m], c[m]);
            // Horner's form: each match's position minus one is a digit whose base is that match's
            // option count, so the last match varies fastest.
            aMano = aMano * c[m] + (p[m] - 1);
        }
        ASSERT_EQ(aMano, i);
        ASSERT_EQ(usados.IndiceLineal(p), i);
        if (i > 0) {
            // Because match 6 is the fastest digit, each row's positions compare greater byte by
            // byte than the row before.
            ASSERT_LT(std::memcmp(anterior, p, kPartidos), 0) << "row " << i;
        }
        std::memcpy(anterior, p, kPartidos);
    }
}

TEST(IndiceLineal, OneBetBaseHasIndexZero) {
    const auto usados =
        ResultadosUsados::DesdeMascara(MascaraDe({{{5}, {16}, {1}, {8}, {2}, {11}}}));
    EXPECT_EQ(usados.total(), 1u);
    const std::uint8_t unos[kPartidos] = {1, 1, 1, 1, 1, 1};
    // With one option per match every position is 1, and the only row is index 0.
    EXPECT_EQ(usados.IndiceLineal(unos), 0u);
}

TEST(IndiceLineal, FullSystemEndsWithAllMMAtTheLastIndex) {
    const auto usados = ResultadosUsados::DesdeMascara(MascaraCompleta());
    EXPECT_EQ(usados.total(), 16777216u);

    std::uint8_t fila[kPartidos];
    // The last index has position 16 in every match, which is code 16, "MM".
    usados.PosicionesDeIndice(16777215u, fila);
    usados.ACodigos(fila);
    for (std::uint8_t codigo : fila) EXPECT_EQ(TextoResultado(codigo), "MM");
    usados.APosiciones(fila);
    EXPECT_EQ(usados.IndiceLineal(fila), 16777215u);

    usados.PosicionesDeIndice(0, fila);
    usados.ACodigos(fila);
    for (std::uint8_t codigo : fila) EXPECT_EQ(codigo, 1);

    // 0x123456 spelled in base 16 is the positions 1..6 plus one.
    usados.PosicionesDeIndice(0x123456u, fila);
    EXPECT_EQ((std::vector<std::uint8_t>(fila, fila + kPartidos)),
              (std::vector<std::uint8_t>{2, 3, 4, 5, 6, 7}));
}

// --- stores ---

TEST(AlmacenApuestas, BoletosAreSixBetsRoundedUp) {
    const struct {
        std::size_t apuestas, boletos;
    } casos[] = {{0, 0}, {1, 1}, {6, 1}, {7, 2}, {12, 2}, {13, 3}, {16777216, 2796203}};
    for (const auto& caso : casos) EXPECT_EQ(NumeroBoletos(caso.apuestas), caso.boletos);
}

TEST(AlmacenApuestas, CopyIsIndependentAndTrimmingOnlyShrinks) {
    AlmacenApuestas original(2);
    // kCeldas bytes per row; both rows are filled with 7.
    std::memset(original.datos(), 7, 2 * AlmacenApuestas::kCeldas);
    AlmacenApuestas copia = original.copia();
    copia.fila(1)[5] = 9;
    EXPECT_EQ(original.fila(1)[5], 7);
    EXPECT_NE(copia.datos(), original.datos());

    // Trimming to more rows than held leaves the count at 2; only a smaller count shrinks it.
    copia.recortar(5);
    EXPECT_EQ(copia.filas(), 2u);
    copia.recortar(1);
    EXPECT_EQ(copia.filas(), 1u);
    copia.vaciar();
    EXPECT_TRUE(copia.vacio());
    EXPECT_EQ(copia.datos(), nullptr);

    MarcasEliminadas marcas(4, 1);
    // The second argument fills every mark of the four rows.
    for (std::size_t i = 0; i < marcas.filas(); ++i) EXPECT_EQ(marcas[i], 1);
}

// --- matchdays and seasons ---

TEST(Temporadas, ListsOfMatchdaysAndSeasons) {
    const auto jornadas = ListaJornadas();
    // Matchdays are the texts "1" to "99".
    ASSERT_EQ(jornadas.size(), 99u);
    EXPECT_EQ(jornadas.front(), "1");
    EXPECT_EQ(jornadas.back(), "99");

    const auto temporadas = ListaTemporadas();
    ASSERT_EQ(temporadas.size(), 61u);
    EXPECT_EQ(temporadas.front(), "1990/1991");
    // Index 29 counts 29 seasons on from 1990/1991, giving 2019/2020.
    EXPECT_EQ(temporadas[29], "2019/2020");
    EXPECT_EQ(temporadas.back(), "2050/2051");
}

TEST(Temporadas, SeasonTurnsInAugust) {
    const struct {
        int anio, mes;
        const char* temporada;
    } casos[] = {
        {2019, 1, "2018/2019"},
        {2019, 7, "2018/2019"},
        {2019, 8, "2019/2020"},
        {2019, 12, "2019/2020"},
    };
    for (const auto& caso : casos) {
        // A season starts in August: months 1 to 7 belong to the season that began the year
        // before.
        EXPECT_EQ(TemporadaDe(caso.anio, caso.mes), caso.temporada) << caso.anio << "-" << caso.mes;
    }
}

// --- the shared random generator ---

// SplitMix64 written out from its published description, to check the generator against.
std::uint64_t SplitMix64(std::uint64_t& estado) {
    // The addition wraps modulo 2^64, as SplitMix64 requires.
    std::uint64_t z = (estado += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double Uniforme(std::uint64_t z) {
    // The top 53 bits divided by 2^53 give a double in [0, 1) with no rounding, so exact equality
    // can be checked.
    return static_cast<double>(z >> 11) / 9007199254740992.0;
}

TEST(Aleatorio, SeedZeroGivesTheKnownSplitMix64Sequence) {
    // The first outputs of SplitMix64 from state 0, as published with the algorithm.
    const std::uint64_t conocidos[] = {0xE220A8397B1DCDAFULL, 0x6E789E6AA1B965F4ULL,
                                       0x06C45D188009454FULL};
    std::uint64_t estado = 0;
    Aleatorio g;
    g.sembrar(0);
    for (std::uint64_t z : conocidos) {
        ASSERT_EQ(SplitMix64(estado), z);
        // The generator must hand out exactly the uniform value of each SplitMix64 output, with no
        // output skipped or reordered.
        EXPECT_EQ(g.siguiente(), Uniforme(z));
    }
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(g.siguiente(), Uniforme(SplitMix64(estado)));
}

TEST(Aleatorio, ReseedingRepeatsTheRunAndValuesStayBelowOne) {
    Aleatorio a;
    Aleatorio b;
    a.sembrar(1234567);
    std::vector<double> primera;
    for (int i = 0; i < 100; ++i) primera.push_back(a.siguiente());
    b.sembrar(99);
    // Drawing from another seed first shows that sembrar replaces the whole state, leaving nothing
    // of the earlier run.
    b.siguiente();
    b.sembrar(1234567);
    for (double u : primera) {
        EXPECT_EQ(b.siguiente(), u);
        EXPECT_GE(u, 0.0);
        EXPECT_LT(u, 1.0);
    }
    a.sembrar(1234568);
    // A neighbouring seed must already change the first value.
    EXPECT_NE(a.siguiente(), primera[0]);
}

}  // namespace
}  // namespace velmora
