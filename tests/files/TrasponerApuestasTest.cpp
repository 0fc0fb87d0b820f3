/*
 * Checks TrasponerApuestas, which rewrites each bet so that every team position whose
 * OrigenEquipos entry names another position takes that position's goal class. An entry of
 * kNinguno leaves the position alone. Positions run 0..11: twice the match index for home and one
 * more for away, so 5 is the away team of match 3. It also covers the progress callback, and the
 * SinOrigenes and OrigenRepetido checks on a set of origins.
 */
#include <gtest/gtest.h>

#include <vector>

#include "files/TrasponerApuestas.h"

namespace velmora {
namespace {

// Marks a position that keeps its own class.
constexpr int kNinguno = -1;

OrigenEquipos SinCambios() {
    OrigenEquipos o;
    o.fill(kNinguno);
    return o;
}

// 1,001 distinct bets, so the progress step and every class occur.
AlmacenApuestas Variadas() {
    AlmacenApuestas a(1001);
    // A fixed linear congruential sequence seeded with 7, so every run sees the same bets; each
    // draw maps to a Resultado code from 1 to kResultados.
    std::uint32_t x = 7;
    for (std::size_t i = 0; i < a.filas(); ++i) {
        for (int m = 0; m < kPartidos; ++m) {
            x = x * 1103515245u + 12345u;
            a.fila(i)[m] = static_cast<std::uint8_t>(1 + (x >> 16) % kResultados);
        }
    }
    return a;
}

std::vector<std::uint8_t> Celdas(const AlmacenApuestas& a) {
    return {a.datos(), a.datos() + a.filas() * kPartidos};
}

TEST(TrasponerApuestas, ASwapAppliedTwiceGivesTheOriginalBack) {
    AlmacenApuestas a = Variadas();
    const auto original = Celdas(a);
    OrigenEquipos o = SinCambios();
    o[0] = 2;  // home of match 1 takes home of match 2 and the other way round
    o[2] = 0;
    o[5] = 11;  // away of match 3 with away of match 6
    o[11] = 5;
    std::size_t avisos = 0;
    // The callback receives the rows done and the total; with 1,001 rows it is called twice, each
    // time at a multiple of 500.
    TrasponerApuestas(a, o, [&](std::size_t hechas, std::size_t total) {
        EXPECT_EQ(total, 1001u);
        EXPECT_EQ(hechas % 500, 0u);
        ++avisos;
    });
    EXPECT_EQ(avisos, 2u);
    EXPECT_NE(Celdas(a), original);
    for (std::size_t i = 0; i < a.filas(); ++i) {
        const std::uint8_t* antes = original.data() + i * kPartidos;
        const std::uint8_t* ahora = a.fila(i);
        EXPECT_EQ(SignoLocal(ahora[0]), SignoLocal(antes[1]));
        EXPECT_EQ(SignoLocal(ahora[1]), SignoLocal(antes[0]));
        EXPECT_EQ(SignoVisitante(ahora[0]), SignoVisitante(antes[0]));
        EXPECT_EQ(SignoVisitante(ahora[2]), SignoVisitante(antes[5]));
        EXPECT_EQ(ahora[3], antes[3]);
    }
    // Every choice here belongs to a swap, so a second pass, this time without a callback, undoes
    // the first.
    TrasponerApuestas(a, o);
    EXPECT_EQ(Celdas(a), original);
}

// A single choice copies: the chosen row gets the origin's classes and the origin keeps its own.
TEST(TrasponerApuestas, ASingleChoiceCopiesTheOriginsClasses) {
    AlmacenApuestas a(1);
    const std::uint8_t fila[kPartidos] = {ResultadoDeSignos(0, 1), ResultadoDeSignos(3, 2),
                                          ResultadoDeSignos(1, 1), ResultadoDeSignos(2, 0),
                                          ResultadoDeSignos(0, 0), ResultadoDeSignos(3, 3)};
    std::copy(fila, fila + kPartidos, a.fila(0));
    OrigenEquipos o = SinCambios();
    o[0] = 2;
    TrasponerApuestas(a, o);
    // Only the home class of match 1 changes, taking that of match 2, which keeps its own: signs
    // 0-1 become 3-1.
    EXPECT_EQ(a.fila(0)[0], ResultadoDeSignos(3, 1));
    EXPECT_EQ(a.fila(0)[1], ResultadoDeSignos(3, 2));

    // ContarClases is indexed [position][class]: position 0 now holds class 3 once and class 0
    // never, and position 11 keeps its class 3.
    const ConteoClases conteo = ContarClases(a);
    EXPECT_EQ(conteo[0][3], 1u);
    EXPECT_EQ(conteo[0][0], 0u);
    EXPECT_EQ(conteo[1][1], 1u);
    EXPECT_EQ(conteo[11][3], 1u);
}

TEST(TrasponerApuestas, OriginsClashOnlyWhenTwoRowsChooseTheSamePosition) {
    OrigenEquipos o = SinCambios();
    EXPECT_TRUE(SinOrigenes(o));
    // OrigenRepetido(o, p) tells whether another position chose the same origin as p; a position
    // set to kNinguno never clashes.
    EXPECT_FALSE(OrigenRepetido(o, 3));  // rows left alone never clash
    o[0] = 4;
    EXPECT_FALSE(SinOrigenes(o));
    EXPECT_FALSE(OrigenRepetido(o, 0));
    o[7] = 4;
    EXPECT_TRUE(OrigenRepetido(o, 7));
    EXPECT_TRUE(OrigenRepetido(o, 0));
    // Once position 7 chooses itself, it no longer shares origin 4 with position 0.
    o[7] = 7;
    EXPECT_FALSE(OrigenRepetido(o, 7));
}

}  // namespace
}  // namespace velmora
