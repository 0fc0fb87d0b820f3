#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <numeric>

#include "evaluation/Analisis.h"

namespace velmora {
namespace {

AlmacenApuestas Apuestas(std::initializer_list<std::array<std::uint8_t, kPartidos>> filas) {
    AlmacenApuestas apuestas(filas.size());
    std::size_t f = 0;
    for (const auto& fila : filas) std::copy(fila.begin(), fila.end(), apuestas.fila(f++));
    return apuestas;
}

TEST(AnalisisTest, CountsEachResultadoPerMatchAndEveryRowSumsToR) {
    const AlmacenApuestas reducidas =
        Apuestas({{1, 16, 5, 5, 5, 5}, {1, 2, 5, 5, 6, 5}, {1, 16, 9, 5, 7, 5}});
    const FrecuenciaResultados f = ContarFrecuencias(reducidas, 3);
    EXPECT_EQ(f[0][0], 3u);
    EXPECT_EQ(f[1][15], 2u);
    EXPECT_EQ(f[1][1], 1u);
    EXPECT_EQ(f[2][4], 2u);
    EXPECT_EQ(f[2][8], 1u);
    EXPECT_EQ(f[4][4] + f[4][5] + f[4][6], 3u);
    for (const auto& partido : f)
        EXPECT_EQ(std::accumulate(partido.begin(), partido.end(), 0u), 3u);
}

// R is what the dialog divides by: rows past it are not counted, and a code no Base can hold (a
// hand-made bet file) is left out rather than read out of the table.
TEST(AnalisisTest, CountsOnlyTheFirstRRowsAndOnlyCodesOneToSixteen) {
    const AlmacenApuestas reducidas = Apuestas({{1, 0, 17, 255, 16, 1}, {2, 2, 2, 2, 2, 2}});
    const FrecuenciaResultados f = ContarFrecuencias(reducidas, 1);
    EXPECT_EQ(f[0][0], 1u);
    EXPECT_EQ(f[0][1], 0u) << "the second row is past R";
    EXPECT_EQ(f[4][15], 1u);
    for (int m : {1, 2, 3}) {
        EXPECT_EQ(std::accumulate(f[m].begin(), f[m].end(), 0u), 0u) << "match " << m + 1;
    }
    EXPECT_EQ(ContarFrecuencias(reducidas, 50)[0][1], 1u) << "R beyond the store reads the store";
    EXPECT_EQ(ContarFrecuencias(AlmacenApuestas(), 0)[0][0], 0u);
}

}  // namespace
}  // namespace velmora
