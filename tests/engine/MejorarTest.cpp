#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>
#include <set>
#include <vector>

#include "engine/MejorarReduccion.h"

namespace velmora {
namespace {

using Fila = std::array<std::uint8_t, kPartidos>;

// A system: the codes each match allows; `fraccion` of its bets survive the filters (a fixed
// random choice), the rest are no targets.
struct Sistema {
    std::array<std::vector<std::uint8_t>, kPartidos> codigos;
    double fraccion = 1;
    int radio = 1;
};

std::vector<Fila> Objetivos(const Sistema& s) {
    std::vector<Fila> filas{Fila{}};
    for (int m = 0; m < kPartidos; ++m) {
        std::vector<Fila> siguientes;
        for (const Fila& f : filas) {
            for (std::uint8_t r : s.codigos[m]) {
                Fila g = f;
                g[m] = r;
                siguientes.push_back(g);
            }
        }
        filas = std::move(siguientes);
    }
    if (s.fraccion >= 1) return filas;
    std::mt19937 motor(7);
    std::bernoulli_distribution queda(s.fraccion);
    std::vector<Fila> quedan;
    for (const Fila& f : filas) {
        if (queda(motor)) quedan.push_back(f);
    }
    return quedan;
}

AlmacenApuestas Almacen(const std::vector<Fila>& filas) {
    AlmacenApuestas a(filas.size());
    for (std::size_t i = 0; i < filas.size(); ++i) std::memcpy(a.fila(i), filas[i].data(), 6);
    return a;
}

std::vector<Fila> Filas(const AlmacenApuestas& a) {
    std::vector<Fila> filas(a.filas());
    for (std::size_t i = 0; i < a.filas(); ++i) std::memcpy(filas[i].data(), a.fila(i), 6);
    return filas;
}

// The check written the plain way: every target against every bet, code by code.
std::size_t SinCubrir(const std::vector<Fila>& objetivos, const std::vector<Fila>& apuestas,
                      int radio) {
    std::size_t n = 0;
    for (const Fila& y : objetivos) {
        bool cubierto = false;
        for (const Fila& a : apuestas) {
            int d = 0;
            for (int m = 0; m < kPartidos; ++m) d += a[m] != y[m];
            if (d <= radio) {
                cubierto = true;
                break;
            }
        }
        n += !cubierto;
    }
    return n;
}

// Stops after `cesiones` yields, or at the first yield once `mejoras` improvements came.
struct Parada final : ProgresoMejora {
    int cesiones = 0;
    int limite = 40;
    std::size_t tras = 0;  // 0: never by improvements
    std::vector<std::size_t> mejoras;
    bool ceder(PuntoCesion) override {
        ++cesiones;
        return cesiones >= limite || (tras > 0 && mejoras.size() >= tras);
    }
    void mejorada(std::size_t apuestas) override { mejoras.push_back(apuestas); }
};

std::vector<std::uint8_t> Codigos(std::initializer_list<int> c) {
    return {c.begin(), c.end()};
}

const Sistema kSistemas[] = {
    // 81 bets "Al 5": the perfect covering has 9.
    {{Codigos({1, 6, 11}), Codigos({1, 6, 11}), Codigos({1, 6, 11}), Codigos({1, 6, 11}),
      Codigos({1}), Codigos({16})},
     1,
     1},
    // Filtered systems, every radius, matches of 1 to 5 Resultados.
    {{Codigos({1, 2, 5}), Codigos({1, 6, 11, 16}), Codigos({3, 4}), Codigos({1, 2, 3}),
      Codigos({7}), Codigos({2, 9})},
     0.6,
     1},
    {{Codigos({1, 2, 3, 4}), Codigos({1, 2, 3, 4}), Codigos({5, 6}), Codigos({1, 6, 11}),
      Codigos({1, 16}), Codigos({4})},
     0.5,
     2},
    {{Codigos({1, 2, 3}), Codigos({1, 2, 3}), Codigos({1, 2, 3}), Codigos({1, 2, 3}),
      Codigos({1, 2, 3}), Codigos({1, 2, 3})},
     0.7,
     3},
    {{Codigos({1, 2, 3, 4, 5}), Codigos({1, 2, 3}), Codigos({1, 2}), Codigos({6, 7, 8}),
      Codigos({1, 2, 3}), Codigos({1, 2})},
     0.4,
     4},
    {{Codigos({1, 2}), Codigos({1, 2}), Codigos({1, 2}), Codigos({1, 2}), Codigos({1, 2}),
      Codigos({1, 2})},
     1,
     2},
};

// The 81 bets "Al 5" of kSistemas[0] brought down to 9, the perfect covering (every bet
// reached exactly once), when the search finds it within 3,000 yields.
AlmacenApuestas Perfecta() {
    const AlmacenApuestas todos = Almacen(Objetivos(kSistemas[0]));
    Parada parada;
    parada.limite = 3000;
    parada.tras = 81 - 9;
    return MejorarReduccion(todos, 1, todos, 3, parada).reduccion;
}

// From the whole set of targets (which covers itself), every result is smaller, passes the
// plain check and consists of targets only.
TEST(MejorarReduccion, SmallerCoveringsPassTheExhaustiveCheck) {
    for (std::size_t i = 0; i < std::size(kSistemas); ++i) {
        const Sistema& s = kSistemas[i];
        SCOPED_TRACE("sistema " + std::to_string(i));
        const std::vector<Fila> objetivos = Objetivos(s);
        const AlmacenApuestas almacen = Almacen(objetivos);
        Parada parada;
        const ResultadoMejora r = MejorarReduccion(almacen, s.radio, almacen, 3, parada);
        ASSERT_EQ(r.estado, EstadoMejora::Mejorada);
        EXPECT_EQ(r.inicial, objetivos.size());
        const std::vector<Fila> apuestas = Filas(r.reduccion);
        EXPECT_LT(apuestas.size(), objetivos.size());
        EXPECT_EQ(apuestas.size(), parada.mejoras.back());
        EXPECT_EQ(SinCubrir(objetivos, apuestas, s.radio), 0u);
        const std::set<Fila> esObjetivo(objetivos.begin(), objetivos.end());
        for (const Fila& a : apuestas) EXPECT_TRUE(esObjetivo.count(a));
    }
    EXPECT_EQ(Perfecta().filas(), 9u);
}

// The exact check against the plain one, with bets that use Resultados no target uses.
TEST(MejorarReduccion, ExactCheckCountsTheUncoveredTargets) {
    const std::vector<Fila> objetivos = Objetivos(kSistemas[1]);
    std::mt19937 motor(11);
    std::uniform_int_distribution<int> codigo(1, 16);
    for (int radio = 0; radio <= 4; ++radio) {
        for (int n : {0, 1, 3, 8}) {
            std::vector<Fila> apuestas(n);
            for (Fila& a : apuestas) {
                for (auto& r : a) r = static_cast<std::uint8_t>(codigo(motor));
                // Half of them are a target with one Resultado changed (often to one no target
                // uses), so that some targets are reached.
                if (motor() % 2) {
                    a = objetivos[motor() % objetivos.size()];
                    a[motor() % 6] = 16;
                }
            }
            EXPECT_EQ(ObjetivosSinCubrir(Almacen(objetivos), radio, Almacen(apuestas)),
                      SinCubrir(objetivos, apuestas, radio))
                << "radio " << radio << ", " << n << " apuestas";
        }
    }
}

// A reduction that leaves a target uncovered is refused: nothing is searched or handed back.
TEST(MejorarReduccion, RefusesAReductionThatDoesNotCover) {
    const std::vector<Fila> objetivos = Objetivos(kSistemas[0]);
    std::vector<Fila> casi = objetivos;
    casi.pop_back();
    Parada parada;
    const ResultadoMejora r = MejorarReduccion(Almacen(objetivos), 0, Almacen(casi), 1, parada);
    EXPECT_EQ(r.estado, EstadoMejora::NoCubre);
    EXPECT_TRUE(r.reduccion.vacio());
    EXPECT_EQ(parada.cesiones, 0);
}

// A stop keeps the smallest covering found until then; a stop before any keeps the input.
TEST(MejorarReduccion, StopKeepsTheBestFound) {
    const Sistema& s = kSistemas[3];
    const std::vector<Fila> objetivos = Objetivos(s);
    const AlmacenApuestas almacen = Almacen(objetivos);
    Parada parada;
    parada.tras = 3;
    parada.limite = 1000000;
    const ResultadoMejora r = MejorarReduccion(almacen, s.radio, almacen, 5, parada);
    ASSERT_EQ(parada.mejoras.size(), 3u);
    EXPECT_EQ(r.reduccion.filas(), parada.mejoras.back());
    EXPECT_EQ(r.reduccion.filas(), objetivos.size() - 3);
    EXPECT_EQ(SinCubrir(objetivos, Filas(r.reduccion), s.radio), 0u);

    // From a perfect covering nothing smaller exists: the stop comes first and the covering
    // handed in comes back.
    const AlmacenApuestas perfecta = Perfecta();
    Parada otra;
    const ResultadoMejora igual =
        MejorarReduccion(Almacen(Objetivos(kSistemas[0])), 1, perfecta, 3, otra);
    EXPECT_EQ(igual.estado, EstadoMejora::SinMejora);
    EXPECT_EQ(Filas(igual.reduccion), Filas(perfecta));
}

// The same seed makes the same moves: the same bets in the same order.
TEST(MejorarReduccion, SameSeedSameResult) {
    const Sistema& s = kSistemas[2];
    const AlmacenApuestas almacen = Almacen(Objetivos(s));
    std::vector<std::vector<Fila>> resultados;
    for (int i = 0; i < 2; ++i) {
        Parada parada;
        parada.limite = 200;
        resultados.push_back(
            Filas(MejorarReduccion(almacen, s.radio, almacen, 99, parada).reduccion));
    }
    EXPECT_EQ(resultados[0], resultados[1]);
}

}  // namespace
}  // namespace velmora
