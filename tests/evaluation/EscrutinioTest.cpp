// The scrutiny of the reduced bets against a winning column, the winning-tickets report and the
// possible prizes with matches open, each checked against the plain bet-by-bet count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "evaluation/BoletosPremiados.h"
#include "evaluation/Escrutinio.h"
#include "evaluation/Evaluacion.h"
#include "evaluation/PosiblesPremios.h"

namespace velmora {
namespace {

using Fila = std::array<Resultado, kPartidos>;

// Builds a store of exactly filas.size() rows and copies each Fila into the row of the same index,
// so a test sets every bet's hit count by hand.
AlmacenApuestas Almacen(const std::vector<Fila>& filas) {
    AlmacenApuestas almacen(filas.size());
    for (std::size_t r = 0; r < filas.size(); ++r)
        std::copy(filas[r].begin(), filas[r].end(), almacen.fila(r));
    return almacen;
}

// Bets drawn over a few codes per match, so that every hit count occurs; `raros` adds codes a
// file may hold that are no Resultado at all (0 and 17..255).
AlmacenApuestas AlAzar(std::size_t filas, std::uint64_t semilla, bool raros = false) {
    Aleatorio aleatorio;
    aleatorio.sembrar(semilla);
    AlmacenApuestas almacen(filas);
    for (std::size_t r = 0; r < filas; ++r) {
        for (int m = 0; m < kPartidos; ++m) {
            // The draw is scaled by 4 and cut to an integer, so with draws below 1 each match gets
            // a code from 1 to 4. Six matches over four codes make every hit count from 0 to 6
            // likely among thousands of rows.
            auto codigo = static_cast<Resultado>(1 + aleatorio.siguiente() * 4);
            // About one code in ten is replaced, by 0 or by 200 with even odds, so the scrutiny
            // must treat both kinds exactly as Aciertos does.
            if (raros && aleatorio.siguiente() < 0.1)
                codigo = aleatorio.siguiente() < 0.5 ? 0 : 200;
            almacen.fila(r)[m] = codigo;
        }
    }
    return almacen;
}

// A bet with the hit count wanted against `ganadores`: its first h matches agree.
Fila ConHits(const ResultadosGanadores& ganadores, int h) {
    Fila fila{};
    // Every match past the first h gets ganadores[m] % 16 + 1, which differs from any code 1..16
    // (5 becomes 6, 16 wraps to 1), so it always misses and the bet has exactly h hits.
    for (int m = 0; m < kPartidos; ++m)
        fila[m] = m < h ? ganadores[m] : static_cast<Resultado>(ganadores[m] % 16 + 1);
    return fila;
}

// Groups digits in threes from the right with dots: for 1234567 the loop inserts at 4, giving
// 1234.567, then at 1, giving 1.234.567; three digits or fewer stay as they are.
std::string Miles(long long n) {
    std::string cifras = std::to_string(n);
    for (int i = static_cast<int>(cifras.size()) - 3; i > 0; i -= 3) cifras.insert(i, ".");
    return cifras;
}

// Twelve signos, taken as home and away pairs, one pair per match; a pair maps to the Resultado
// 4·home + away + 1, so (1,0) gives 5 and (3,1) gives 14.
constexpr ColumnaGanadora kGanadora = {1, 0, 2, 2, 3, 1, 0, 0, 1, 3, 2, 0};

TEST(Escrutinio, WinningColumnGivesOneResultadoPerMatchAndReadsHighSignosAsM) {
    EXPECT_EQ(ResultadosDeGanadora(kGanadora), (ResultadosGanadores{5, 11, 14, 1, 8, 9}));
    // Signos above 3 are read as 3: the pair (7,0) gives 13 and the pair (0,200) gives 4.
    const ColumnaGanadora fuera = {7, 0, 0, 200, 3, 3, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(ResultadosDeGanadora(fuera), (ResultadosGanadores{13, 4, 16, 1, 1, 1}));
}

TEST(Escrutinio, CountsEveryBetByItsHitsAsTheBetByBetWalk) {
    const ResultadosGanadores g = {1, 2, 3, 4, 1, 2};
    const AlmacenApuestas apuestas = AlAzar(5000, 7, true);
    // Probes an empty count, one row, one row short of the store, exactly the store and a count
    // past it; the expected walk stops at the 5000 rows held.
    for (std::size_t r : {std::size_t{0}, std::size_t{1}, std::size_t{4999}, std::size_t{5000},
                          std::size_t{9000}}) {
        PremiosEscrutinio esperado;
        for (std::size_t i = 0; i < std::min<std::size_t>(r, 5000); ++i)
            ++esperado.conHits[Aciertos(apuestas.fila(i), g.data())];
        EXPECT_EQ(Escrutar(apuestas, r, g).conHits, esperado.conHits) << r;
    }
}

TEST(Escrutinio, PrizeTextCountsBoletosBetsAndEachCategory) {
    const ResultadosGanadores g = ResultadosDeGanadora(kGanadora);
    std::vector<Fila> filas;
    // These hits give one bet of 6, two each of 5, 4, 2 and 0, three of 3 and one of 1: the counts
    // the text lists.
    for (int h : {6, 5, 5, 4, 3, 3, 3, 2, 1, 0, 0, 4, 2}) filas.push_back(ConHits(g, h));
    const AlmacenApuestas apuestas = Almacen(filas);
    // Thirteen bets fill three Boletos of six, the last holding one bet, and twelve fill exactly
    // two, so Boletos are bets divided by six rounded up; the dashes set 1 and 0 hits apart from 2
    // and more.
    EXPECT_EQ(TextoPremios(Escrutar(apuestas, 13, g), 13, Miles),
              "Boletos : 3\r\nApuestas : 13\r\n\r\n"
              "De 6 : 1\r\nDe 5 : 2\r\nDe 4 : 2\r\nDe 3 : 3\r\nDe 2 : 2\r\n--------\r\n"
              "De 1 : 1\r\nDe 0 : 2\r\n");
    EXPECT_EQ(TextoPremios(Escrutar(apuestas, 12, g), 12, Miles).substr(0, 13), "Boletos : 2\r\n");
    // The bet count is grouped, the Boletos and the categories are plain numbers.
    PremiosEscrutinio muchos;
    muchos.conHits[0] = 1234567;
    // 1234567 / 6 is 205761 with a remainder, hence 205762; the 40 characters cover the two header
    // lines exactly.
    EXPECT_EQ(TextoPremios(muchos, 1234567, Miles).substr(0, 40),
              "Boletos : 205762\r\nApuestas : 1.234.567\r\n");
    EXPECT_NE(TextoPremios(muchos, 1234567, Miles).find("De 0 : 1234567\r\n"), std::string::npos);
}

TEST(Escrutinio, BaseCoverageFollowsTheViewTheMainWindowShows) {
    Combinacion c;
    const ResultadosGanadores g = {1, 6, 16, 2, 1, 1};  // 0-0, 1-1, M-M, 0-1, 0-0, 0-0
    // clicResultado(m, r) covers code r + 1 of match m: 0 covers the 0-0 of match 1 and 5 covers
    // the 1-1 of match 2, while match 3 ends M-M, not 0-0.
    c.clicResultado(0, 0);
    c.clicResultado(1, 5);
    c.clicResultado(2, 0);
    EXPECT_EQ(CoberturaBase(c, g),
              (std::array<bool, kPartidos>{true, true, false, false, false, false}));

    // After the switch only the signo clicks decide: match 2, covered by its result click before,
    // no longer is.
    c.cambiarVista();
    ASSERT_EQ(c.vista(), VistaBase::PorPronostico);
    c.clicSigno(0, 0);  // match 1: home 0 and away 0 allowed
    c.clicSigno(1, 0);
    c.clicSigno(2, 1);  // match 2: home 1 only, the away team allows nothing
    c.clicSigno(4, 3);  // match 3: M-M
    c.clicSigno(5, 3);
    c.clicSigno(6, 0);  // match 4: 0-0 and 0-2, not 0-1
    c.clicSigno(7, 0);
    c.clicSigno(7, 2);
    EXPECT_EQ(CoberturaBase(c, g),
              (std::array<bool, kPartidos>{true, false, true, false, false, false}));
}

TEST(Escrutinio, RandomColumnDrawsOnlyTheOpenMatches) {
    Aleatorio aleatorio;
    aleatorio.sembrar(3);
    ColumnaGanadora ganadora = kGanadora;
    // With every match finished there is nothing to draw: the call returns false and leaves the
    // column as it was.
    EXPECT_FALSE(GenerarColumnaAlAzar(ganadora, {true, true, true, true, true, true}, aleatorio));
    EXPECT_EQ(ganadora, kGanadora);

    std::array<int, kSignos> vistos{};
    // Matches 1 and 2 are open, so only the first four signos change; 200 draws give 800 signos,
    // about 200 per value, and each value must pass 120.
    for (int vez = 0; vez < 200; ++vez) {
        ASSERT_TRUE(
            GenerarColumnaAlAzar(ganadora, {false, false, true, true, true, true}, aleatorio));
        for (int t = 4; t < kEquipos; ++t) ASSERT_EQ(ganadora[t], kGanadora[t]) << t;
        for (int t = 0; t < 4; ++t) {
            ASSERT_LE(ganadora[t], 3);
            ++vistos[ganadora[t]];
        }
    }
    for (int s = 0; s < kSignos; ++s) EXPECT_GT(vistos[s], 120) << "Signo " << s;
}

TEST(Escrutinio, WinningTicketsReportListsTheBoletosAboveTheThreshold) {
    const ResultadosGanadores g = ResultadosDeGanadora(kGanadora);
    std::vector<Fila> filas;
    // Boleto 1 holds bets with 2, 5, 0, 1, 0 and 3 hits, and Boleto 2 the last two, with 1 and 0;
    // a zero prints as --. Threshold 0 keeps both Boletos, 4 keeps Boleto 1 through its 5, and 5
    // keeps none.
    for (int h : {2, 5, 0, 1, 0, 3, 1, 0}) filas.push_back(ConHits(g, h));
    const AlmacenApuestas apuestas = Almacen(filas);
    const std::string cabecera = "*BOLETO* 01 02 03 04 05 06\r\n";
    EXPECT_EQ(TextoBoletosPremiados(apuestas, 8, g, 0),
              "LISTADO DE BOLETOS CON ALGUN PREMIO MAYOR DE 0\r\n" + cabecera +
                  "       1  2  5 --  1 --  3 \r\n"
                  "       2  1 -- \r\n");
    EXPECT_EQ(TextoBoletosPremiados(apuestas, 8, g, 4),
              "LISTADO DE BOLETOS CON ALGUN PREMIO MAYOR DE 4\r\n" + cabecera +
                  "       1  2  5 --  1 --  3 \r\n");
    EXPECT_EQ(TextoBoletosPremiados(apuestas, 8, g, 5),
              "LISTADO DE BOLETOS CON ALGUN PREMIO MAYOR DE 5\r\n" + cabecera);

    // With "Todos" a Boleto whose bets all miss everything is left out; only R bets count.
    filas.assign(13, ConHits(g, 0));
    // Boleto 3 holds only the thirteenth bet, with 6 hits, so it shows only when 13 bets are
    // asked.
    filas[12] = ConHits(g, 6);
    const AlmacenApuestas ceros = Almacen(filas);
    EXPECT_EQ(TextoBoletosPremiados(ceros, 13, g, 0),
              "LISTADO DE BOLETOS CON ALGUN PREMIO MAYOR DE 0\r\n" + cabecera + "       3  6 \r\n");
    EXPECT_EQ(TextoBoletosPremiados(ceros, 12, g, 0),
              "LISTADO DE BOLETOS CON ALGUN PREMIO MAYOR DE 0\r\n" + cabecera);
}

// The literal count: build each candidate column and compare it with every bet.
PosiblesPremios PosiblesUnoAUno(const AlmacenApuestas& apuestas, const ResultadosGanadores& g,
                                const PartidosFinalizados& finalizados) {
    PosiblesPremios posibles{};
    // Each open match takes the same candidate code c and the finished ones keep g; posibles[c -
    // 1] counts the bets at each hit count, over every row of the store.
    for (int c = 1; c <= kResultados; ++c) {
        ResultadosGanadores candidato = g;
        for (int m = 0; m < kPartidos; ++m)
            if (!finalizados[m]) candidato[m] = static_cast<Resultado>(c);
        for (std::size_t r = 0; r < apuestas.filas(); ++r)
            ++posibles[c - 1][Aciertos(apuestas.fila(r), candidato.data())];
    }
    return posibles;
}

TEST(PosiblesPremios, CountEachCandidateAsTheLiteralMethod) {
    const ResultadosGanadores g = {1, 2, 3, 4, 2, 1};
    const AlmacenApuestas apuestas = AlAzar(3000, 11, true);
    const std::vector<PartidosFinalizados> casos = {
        {true, true, false, true, true, true},
        {false, true, true, true, true, true},
        {true, true, true, true, true, false},
        {false, true, false, true, true, true},  // two open, codes may repeat across them
        {false, false, false, false, false, false},
    };
    for (const auto& finalizados : casos)
        EXPECT_EQ(CalcularPosiblesPremios(apuestas, 3000, g, finalizados),
                  PosiblesUnoAUno(apuestas, g, finalizados));
}

TEST(PosiblesPremios, ListingNamesTheOpenMatchAndEveryCandidate) {
    const ResultadosGanadores g = ResultadosDeGanadora(kGanadora);  // match 3 is M-1
    const PartidosFinalizados finalizados = {true, true, false, true, true, true};
    Fila exacta = g;
    // Six hits when match 3 ends 00 and five otherwise; this gives the 1 de 6 in the 00 entry and
    // one of the 5-hit bets in every other entry.
    exacta[2] = 1;  // equal to candidate "00"
    Fila otra = g;
    otra[2] = 11;  // 5 hits for every candidate but "22"
    Fila floja = ConHits(g, 1);
    floja[0] = 16;  // no hit on the finished matches
    std::vector<Fila> filas = {exacta, otra, otra};
    // The weak bets can hit only match 3, and only for M2, since ConHits wrote 14 % 16 + 1 = 15
    // there. One hit is no prize, so they never show, while ConHits(g, 2) rises from 2 to 3 hits
    // under M2.
    for (int i = 0; i < 3; ++i) filas.push_back(floja);
    filas.push_back(ConHits(g, 2));
    std::array<std::string, kEquipos> equipos;
    // Match 3 is played by the fifth and sixth teams, which the header names; the accented name
    // must pass through unchanged.
    for (int t = 0; t < kEquipos; ++t) equipos[t] = "Equipo" + std::to_string(t + 1);
    equipos[5] = "Cádiz";

    const AlmacenApuestas apuestas = Almacen(filas);
    const std::string texto = TextoPosiblesPremios(
        CalcularPosiblesPremios(apuestas, apuestas.filas(), g, finalizados), finalizados, equipos);
    EXPECT_EQ(texto,
              "3. Equipo5-Cádiz\r\n\r\n"
              "00 - 1 de 6, 2 de 5, 1 de 2\r\n"
              "01 - 3 de 5, 1 de 2\r\n02 - 3 de 5, 1 de 2\r\n0M - 3 de 5, 1 de 2\r\n"
              "10 - 3 de 5, 1 de 2\r\n11 - 3 de 5, 1 de 2\r\n12 - 3 de 5, 1 de 2\r\n"
              "1M - 3 de 5, 1 de 2\r\n20 - 3 de 5, 1 de 2\r\n21 - 3 de 5, 1 de 2\r\n"
              "22 - 2 de 6, 1 de 5, 1 de 2\r\n2M - 3 de 5, 1 de 2\r\n"
              "M0 - 3 de 5, 1 de 2\r\nM1 - 3 de 5, 1 de 2\r\nM2 - 3 de 5, 1 de 3\r\n"
              "MM - 3 de 5, 1 de 2");

    // Bets of one hit or none win nothing whatever the open match ends in.
    const AlmacenApuestas flojas = Almacen({floja, floja});
    const std::string sinPremios = TextoPosiblesPremios(
        CalcularPosiblesPremios(flojas, 2, g, finalizados), finalizados, equipos);
    EXPECT_NE(sinPremios.find("\r\n\r\n00 - Sin premios\r\n01 - Sin premios\r\n"),
              std::string::npos);
    EXPECT_NE(sinPremios.find("\r\nM2 - Sin premios\r\nMM - Sin premios"), std::string::npos);
}

}  // namespace
}  // namespace velmora
