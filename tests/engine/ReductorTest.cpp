// The covering reducers through "Calcular", held against the plain step-by-step reducers of
// ReferenciaReduccion: same picks in the same order, same cycle numbers, counters, tooltip,
// lblCiclos and (for "Trebol") the same reordering of the conditioned bets.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Calcular.h"
#include "engine/ReductorCobertura.h"
#include "engine/ReferenciaReduccion.h"
#include "modelo/Aleatorio.h"

namespace velmora {
namespace {

namespace ref = referencia;
using Codigos = ref::Codigos;
using Codigo6 = std::array<std::vector<int>, kPartidos>;

// A Base from zero (allowed codes per match) or a Base from file (the imported bets).
struct Sistema {
    bool desdeFichero = false;
    Codigo6 codigos;
    std::vector<Codigos> apuestas;

    ref::Problema problema() const {
        return desdeFichero ? ref::DesdeApuestas(apuestas) : ref::DesdeCodigos(codigos);
    }
};

Sistema DesdeCero(const Codigo6& codigos) {
    return Sistema{false, codigos, {}};
}
Sistema DesdeFichero(std::vector<Codigos> apuestas) {
    return Sistema{true, {}, std::move(apuestas)};
}

// Stands in for the stop image: asks to stop at the vez-th yield of one kind seen once
// `finesAntes` cycles have ended (counted by their end-of-cycle yields), and from then on keeps
// asking, as the flag PeticionDetener does.
struct Parada final : Progreso {
    Parada() = default;
    Parada(PuntoCesion p, int fines, int n) : punto(p), finesAntes(fines), vez(n) {}

    PuntoCesion punto = PuntoCesion::FinCiclo;
    int finesAntes = 0;
    int vez = 0;  // 0: never stops

    int fines = 0;
    int vistas = 0;
    bool detenido = false;

    bool ceder(PuntoCesion p) override {
        if (detenido) return true;
        if (vez > 0 && p == punto && fines >= finesAntes && ++vistas == vez) detenido = true;
        if (p == PuntoCesion::FinCiclo) ++fines;
        return detenido;
    }
};

Parada Nunca() {
    return Parada{};
}
Parada AlAcabarCiclo(int k) {
    return Parada(PuntoCesion::FinCiclo, 0, k);
}
Parada DuranteCiclo(int k, int eleccion = 1) {
    return Parada(PuntoCesion::Paso, k - 1, eleccion);
}
Parada EnLaTabla() {
    return Parada(PuntoCesion::Tabla, 0, 1);
}
Parada EnPasadaInicial() {
    return Parada(PuntoCesion::PasadaInicial, 0, 1);
}

struct NotificadorMudo final : Notificador {
    void error(const std::string&) override {}
    void aviso(const std::string&) override {}
};

// What a run leaves that the reducer decides.
struct Ejecucion {
    std::vector<Codigos> reducidas;
    std::int64_t contador = 0;
    std::string tooltip;
    std::string ciclos;
    std::vector<Codigos> condicionadas;
    std::string tooltipSemilla;
    // The next draw of the shared generator: tells which seed and how many draws the run left.
    double siguiente = 0;
};

void ExpectIguales(const Ejecucion& programa, const Ejecucion& literal) {
    EXPECT_EQ(programa.reducidas, literal.reducidas);
    EXPECT_EQ(programa.contador, literal.contador);
    EXPECT_EQ(programa.tooltip, literal.tooltip);
    EXPECT_EQ(programa.ciclos, literal.ciclos);
    EXPECT_EQ(programa.condicionadas, literal.condicionadas);
    EXPECT_EQ(programa.tooltipSemilla, literal.tooltipSemilla);
    EXPECT_EQ(programa.siguiente, literal.siguiente);
}

// The shared generator starts every run in the same state, so that a drawn seed is the same.
constexpr std::uint64_t kEstadoGenerador = 77;

std::vector<Codigos> Filas(const AlmacenApuestas& almacen) {
    std::vector<Codigos> filas(almacen.filas());
    for (std::size_t f = 0; f < almacen.filas(); ++f) {
        for (int m = 0; m < kPartidos; ++m) filas[f][m] = almacen.fila(f)[m];
    }
    return filas;
}

// "Calcular" with the engine's reducers on a fresh set-up.
Ejecucion Programa(const Sistema& s, const ref::Ajustes& a, Progreso& progreso) {
    Combinacion c;
    if (s.desdeFichero) {
        AlmacenApuestas importadas(s.apuestas.size());
        for (std::size_t f = 0; f < s.apuestas.size(); ++f) {
            for (int m = 0; m < kPartidos; ++m) {
                importadas.fila(f)[m] = static_cast<std::uint8_t>(s.apuestas[f][m]);
            }
        }
        c.cambiarModo(ModoBase::DesdeFichero);
        c.fijarImportadas(std::move(importadas));
    } else {
        for (int m = 0; m < kPartidos; ++m) {
            for (int r : s.codigos[m]) c.clicResultado(m, r - 1);
        }
    }
    AjustesReduccion& aj = c.ajustes;
    aj.reductor = static_cast<int>(a.trebol ? IndiceReductor::Trebol : IndiceReductor::R007);
    aj.tipo = a.radio;
    aj.porcentaje = std::to_string(a.porcentaje);
    aj.columnas = std::to_string(a.columnas);
    aj.porColumnas = a.porColumnas;
    aj.modo = a.masGoles ? 0 : 1;
    aj.ciclos = a.ciclos;
    aj.aleatoria = a.aleatoria;
    aj.semilla = std::to_string(a.semilla);
    aj.pasadas = std::to_string(a.pasadas);
    aj.sectores = std::to_string(a.sectores);

    GeneradorCompartido().sembrar(kEstadoGenerador);
    Reductor007R r007;
    ReductorTrebol trebol;
    NotificadorMudo notificador;
    Calcular(c, CatalogoReductores{&r007, &trebol}, progreso, notificador);

    Ejecucion e;
    e.siguiente = GeneradorCompartido().siguiente();
    e.reducidas = Filas(c.apuestasReducidas);
    e.contador = c.contadores.reducidas;
    e.tooltip = c.contadores.tooltipReducidas;
    e.ciclos = c.indicadores.ciclos;
    e.condicionadas = Filas(c.apuestasCondicionadas);
    e.tooltipSemilla = c.ajustes.tooltipSemilla;
    return e;
}

Ejecucion Literal(const ref::Problema& pr, const ref::Ajustes& a, Progreso& progreso,
                  ref::Resultado* detalle = nullptr) {
    GeneradorCompartido().sembrar(kEstadoGenerador);
    ref::Resultado r = ref::Reducir(pr, a, progreso);

    Ejecucion e;
    e.siguiente = GeneradorCompartido().siguiente();
    for (const ref::Punto& p : r.reducidas) e.reducidas.push_back(pr.ACodigos(p));
    e.contador = r.contador;
    e.tooltip = r.tooltip;
    e.ciclos = r.ciclos;
    for (const ref::Punto& p : r.condicionadas) e.condicionadas.push_back(pr.ACodigos(p));
    if (a.semilla == 0 && a.aleatoria)
        e.tooltipSemilla = "Ultima semilla: " + std::to_string(r.semilla);
    if (detalle != nullptr) *detalle = std::move(r);
    return e;
}

void Comparar(const Sistema& s, const ref::Ajustes& a, const Parada& parada) {
    Parada p1 = parada;
    Parada p2 = parada;
    const Ejecucion programa = Programa(s, a, p1);
    const Ejecucion literal = Literal(s.problema(), a, p2);
    ExpectIguales(programa, literal);
}

std::string Describir(const Sistema& s, const ref::Ajustes& a, const Parada& p) {
    std::ostringstream o;
    const ref::Problema pr = s.problema();
    o << (s.desdeFichero ? "fichero" : "cero") << " c=";
    for (int m = 0; m < kPartidos; ++m) o << pr.c(m) << (m < 5 ? "x" : "");
    o << " N=" << pr.condicionadas.size() << (a.trebol ? " Trebol" : " 007R") << " R=" << a.radio
      << " Pc=" << a.porcentaje << (a.porColumnas ? " K=" + std::to_string(a.columnas) : "")
      << (a.masGoles ? " +goles" : "") << (a.ciclos ? " ciclos" : " sin-ciclos")
      << (a.aleatoria ? " aleatoria semilla=" + std::to_string(a.semilla) : "")
      << " P=" << a.pasadas << " S=" << a.sectores << " parada=" << static_cast<int>(p.punto) << "/"
      << p.finesAntes << "/" << p.vez;
    return o.str();
}

// --- random systems ---

class Generador {
  public:
    explicit Generador(unsigned semilla) : motor_(semilla) {}

    int entero(int desde, int hasta) {
        return std::uniform_int_distribution<int>(desde, hasta)(motor_);
    }
    bool moneda(double p) { return std::bernoulli_distribution(p)(motor_); }

    // Option counts per match: enough matches with a choice that one bet cannot cover
    // everything within the radius, and a product at or below `maximo`.
    std::array<int, kPartidos> opciones(int radio, int maximo) {
        std::array<int, kPartidos> c{1, 1, 1, 1, 1, 1};
        const int conEleccion = entero(std::min(kPartidos, radio + 2), kPartidos);
        for (int m = 0; m < conEleccion; ++m) c[m] = entero(2, 6);
        const auto producto = [&] {
            int t = 1;
            for (int x : c) t *= x;
            return t;
        };
        while (producto() > maximo) {
            int& mayor = *std::max_element(c.begin(), c.end());
            if (mayor <= 2) break;
            --mayor;
        }
        std::shuffle(c.begin(), c.end(), motor_);
        return c;
    }

    Codigo6 codigos(const std::array<int, kPartidos>& c) {
        Codigo6 r;
        for (int m = 0; m < kPartidos; ++m) {
            std::vector<int> todos(kResultados);
            for (int i = 0; i < kResultados; ++i) todos[i] = i + 1;
            std::shuffle(todos.begin(), todos.end(), motor_);
            r[m].assign(todos.begin(), todos.begin() + c[m]);
        }
        return r;
    }

    Sistema sistema(int radio) {
        const Codigo6 cods = codigos(opciones(radio, radio >= 3 ? 800 : 1500));
        if (moneda(0.5)) return DesdeCero(cods);
        int t = 1;
        for (const auto& l : cods) t *= static_cast<int>(l.size());
        const int m = std::max(1, static_cast<int>(t * (0.05 + 0.85 * entero(0, 100) / 100.0)));
        std::vector<Codigos> apuestas(m);
        for (Codigos& a : apuestas) {
            for (int p = 0; p < kPartidos; ++p)
                a[p] = cods[p][entero(0, static_cast<int>(cods[p].size()) - 1)];
        }
        return DesdeFichero(std::move(apuestas));
    }

    // 6^6 or 5^6 with random codes, every point a target or a random part of them imported.
    Sistema sistemaGrande(bool importado) {
        const int k = entero(5, 6);
        const Codigo6 cods = codigos({k, k, k, k, k, k});
        if (!importado) return DesdeCero(cods);
        std::vector<Codigos> apuestas(static_cast<std::size_t>(entero(12000, 20000)));
        for (Codigos& a : apuestas) {
            for (int p = 0; p < kPartidos; ++p) a[p] = cods[p][entero(0, k - 1)];
        }
        return DesdeFichero(std::move(apuestas));
    }

    ref::Ajustes ajustes() {
        ref::Ajustes a;
        a.trebol = moneda(0.5);
        a.radio = entero(0, 4);
        a.porColumnas = moneda(0.25);
        a.columnas = static_cast<std::uint64_t>(entero(1, 6));
        a.porcentaje =
            a.radio == 0 || moneda(0.3) ? static_cast<std::uint64_t>(entero(0, 99)) : 100;
        a.masGoles = moneda(0.5);
        a.ciclos = moneda(0.8);
        a.aleatoria = moneda(0.3);
        a.semilla = a.aleatoria && moneda(0.5) ? static_cast<std::uint64_t>(entero(1, 1000000)) : 0;
        a.pasadas = moneda(0.2) ? static_cast<std::uint64_t>(entero(1, 1300)) : 0;
        a.sectores = moneda(0.2) ? 50 : static_cast<std::uint64_t>(entero(0, 4));
        return a;
    }

    // A run that cycles until stopped needs a stop; the others get one now and then.
    Parada parada(const ref::Ajustes& a, std::uint64_t total) {
        const bool sinFin = a.ciclos && !a.porColumnas;
        const int tipo = entero(0, 9);
        if (tipo == 0 && total >= 500) return EnLaTabla();
        if (tipo == 1 && a.pasadas >= 600 && !a.aleatoria) return EnPasadaInicial();
        if (tipo <= 3) return DuranteCiclo(entero(1, 12), entero(1, 3));
        if (sinFin || moneda(0.5)) return AlAcabarCiclo(entero(1, 20));
        return Nunca();
    }

  private:
    std::mt19937 motor_;
};

TEST(Reductor, AgreesWithTheLiteralReducersOnRandomSystems) {
    Generador g(20240611);
    for (int caso = 0; caso < 400; ++caso) {
        ref::Ajustes a = g.ajustes();
        const Sistema s = g.sistema(a.radio);
        const Parada p = g.parada(a, s.problema().total());
        SCOPED_TRACE("caso " + std::to_string(caso) + ": " + Describir(s, a, p));
        Comparar(s, a, p);
        if (HasFailure()) break;
    }
}

// Past its first few thousand candidates a scan goes on in stretches worked out side by side,
// and passes over blocks of candidates whose bound is low: on systems that large the picks must
// still be those of the plain walk, forwards and backwards, with filtered-out points.
TEST(Reductor, AgreesWithTheLiteralReducersOnLargeSystems) {
    Generador g(20261213);
    for (int caso = 0; caso < 6; ++caso) {
        ref::Ajustes a = g.ajustes();
        a.radio = 1 + caso % 2;
        a.trebol = caso / 2 % 2 == 0;
        a.porColumnas = false;
        a.porcentaje = 100;
        a.masGoles = caso % 3 == 0;
        a.ciclos = true;
        a.pasadas = 0;
        const Sistema s = g.sistemaGrande(caso % 3 == 1);
        const Parada p = AlAcabarCiclo(2);
        SCOPED_TRACE("caso " + std::to_string(caso) + ": " + Describir(s, a, p));
        Comparar(s, a, p);
        if (HasFailure()) break;
    }
}

// --- the rules a player can check by hand ---

// Bets of a Base from zero with a single code in matches 2 to 6.
std::vector<Codigos> Primeros(std::initializer_list<int> codigosPartido1) {
    std::vector<Codigos> r;
    for (int c : codigosPartido1) r.push_back({c, 1, 1, 1, 1, 1});
    return r;
}

ref::Ajustes Con(bool trebol, int radio, bool masGoles = false) {
    ref::Ajustes a;
    a.trebol = trebol;
    a.radio = radio;
    a.masGoles = masGoles;
    return a;
}

// Every target lies within the radius of some chosen bet.
bool Cubre(const ref::Problema& pr, const std::vector<Codigos>& elegidas, int radio) {
    for (const ref::Punto& y : pr.condicionadas) {
        const Codigos cy = pr.ACodigos(y);
        const bool cubierto = std::any_of(elegidas.begin(), elegidas.end(), [&](const Codigos& e) {
            int difieren = 0;
            for (int m = 0; m < kPartidos; ++m) difieren += e[m] != cy[m];
            return difieren <= radio;
        });
        if (!cubierto) return false;
    }
    return true;
}

const Codigo6 kDiezEnElPrimero = {{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1}, {1}, {1}, {1}, {1}}};
const Codigo6 kTresEnElPrimero = {{{5, 6, 7}, {1}, {1}, {1}, {1}, {1}}};
const Codigo6 kTresALaQuinta = {{{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1}}};

// "Al directo" below 100 %: every candidate is worth 1, so a cycle takes the next candidates of
// the scan until the percentage is reached; later cycles reach as many and never replace it.
TEST(Reductor, RadiusZeroTakesTheCandidatesInScanOrder) {
    struct Caso {
        bool trebol;
        bool masGoles;
        std::vector<Codigos> esperadas;
    };
    const Caso casos[] = {
        {false, false, Primeros({1, 2, 3, 4, 5})},
        {false, true, Primeros({10, 9, 8, 7, 6})},
        {true, false, Primeros({1, 2, 3, 4, 5})},
        {true, true, Primeros({10, 9, 8, 7, 6})},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.trebol ? "Trebol" : "007R") +
                     (caso.masGoles ? " +goles" : ""));
        ref::Ajustes a = Con(caso.trebol, 0, caso.masGoles);
        a.porcentaje = 50;
        Parada parada = AlAcabarCiclo(3);
        const Ejecucion e = Programa(DesdeCero(kDiezEnElPrimero), a, parada);
        EXPECT_EQ(e.reducidas, caso.esperadas);
        EXPECT_EQ(e.contador, 5);
        EXPECT_EQ(e.tooltip, "Obtenida en el ciclo: 1");
        EXPECT_EQ(e.ciclos, "3");
    }
}

// Runs that end with a single bet: by the rule "count 1 ends the run" (no stop needed), by a
// 0 % target, or by "Nº Columnas" once everything is covered.
TEST(Reductor, ASingleBetEndsTheRun) {
    struct Caso {
        const char* nombre;
        Codigo6 base;
        ref::Ajustes ajustes;
        Codigos esperada;
    };
    std::vector<Caso> casos;
    for (bool trebol : {false, true}) {
        casos.push_back(
            {"three options, Al 5", kTresEnElPrimero, Con(trebol, 1), {5, 1, 1, 1, 1, 1}});
        casos.push_back({"three options, Al 5, +goles",
                         kTresEnElPrimero,
                         Con(trebol, 1, true),
                         {7, 1, 1, 1, 1, 1}});
        ref::Ajustes columnas = Con(trebol, 1);
        columnas.porColumnas = true;
        columnas.columnas = 2;
        columnas.ciclos = false;
        casos.push_back(
            {"Nº Columnas 2, cycles off", kTresEnElPrimero, columnas, {5, 1, 1, 1, 1, 1}});
        ref::Ajustes cero = Con(trebol, 1);
        cero.porcentaje = 0;
        casos.push_back({"0 %", kTresALaQuinta, cero, {1, 1, 1, 1, 1, 1}});
    }
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.nombre) + (caso.ajustes.trebol ? ", Trebol" : ", 007R"));
        Parada nunca = Nunca();
        const Ejecucion e = Programa(DesdeCero(caso.base), caso.ajustes, nunca);
        EXPECT_EQ(e.reducidas, std::vector<Codigos>{caso.esperada});
        EXPECT_EQ(e.contador, 1);
        EXPECT_EQ(e.tooltip, "Obtenida en el ciclo: 1");
        EXPECT_EQ(e.ciclos, "1");
    }
}

// The first pick starts with Techo 1, so a first candidate worth 1 is taken at once although
// the three bets of the cluster behind it are worth 3 each.
TEST(Reductor, FirstCandidateWorthOneIsTakenAtOnce) {
    const Codigos aislada{1, 1, 1, 1, 1, 1};
    const Codigos grupo1{16, 16, 16, 16, 16, 1}, grupo2{16, 16, 16, 16, 16, 2},
        grupo3{16, 16, 16, 16, 16, 3};
    const Sistema s = DesdeFichero({grupo3, aislada, grupo2, grupo1});
    for (bool trebol : {false, true}) {
        for (bool porColumnas : {false, true}) {
            SCOPED_TRACE(std::string(trebol ? "Trebol" : "007R") + (porColumnas ? " K=1" : ""));
            ref::Ajustes a = Con(trebol, 1);
            a.ciclos = false;
            a.porColumnas = porColumnas;
            Parada nunca = Nunca();
            const Ejecucion e = Programa(s, a, nunca);
            const std::vector<Codigos> esperadas =
                porColumnas ? std::vector<Codigos>{aislada} : std::vector<Codigos>{aislada, grupo1};
            EXPECT_EQ(e.reducidas, esperadas);
        }
    }
}

// "Nº Columnas" always ends after the first cycle: with cycles off at K bets, with cycles on
// at full coverage.
TEST(Reductor, NumberOfColumnsEndsAfterTheFirstCycle) {
    const Sistema s = DesdeCero(kTresALaQuinta);
    for (bool trebol : {false, true}) {
        for (bool ciclos : {false, true}) {
            SCOPED_TRACE(std::string(trebol ? "Trebol" : "007R") + (ciclos ? " ciclos" : ""));
            ref::Ajustes a = Con(trebol, 1);
            a.porColumnas = true;
            a.columnas = 2;
            a.ciclos = ciclos;
            Parada nunca = Nunca();
            const Ejecucion e = Programa(s, a, nunca);
            EXPECT_EQ(e.ciclos, "1");
            if (ciclos) {
                EXPECT_GE(e.reducidas.size(), 27u) << "a covering of 3^5 at radius 1 has 27 bets";
                EXPECT_TRUE(Cubre(s.problema(), e.reducidas, 1));
            } else {
                EXPECT_EQ(e.reducidas.size(), 2u);
            }
            Parada otra = Nunca();
            ExpectIguales(e, Literal(s.problema(), a, otra));
        }
    }
}

// 3^5 "Al 5" with 007R in "+goles" mode: cycle 1 reaches 31 bets, cycle 2 reaches 27.
TEST(Reductor, StopKeepsTheBestCompletedCycle) {
    const Sistema s = DesdeCero(kTresALaQuinta);
    const ref::Ajustes a = Con(false, 1, true);
    struct Caso {
        const char* nombre;
        Parada parada;
        std::size_t bets;
        const char* tooltip;
        const char* ciclos;
    };
    const Caso casos[] = {
        {"during cycle 1", DuranteCiclo(1, 5), 0, "", "0"},
        {"at the end of cycle 1", AlAcabarCiclo(1), 31, "Obtenida en el ciclo: 1", "1"},
        {"during cycle 3", DuranteCiclo(3, 4), 27, "Obtenida en el ciclo: 2", "2"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Parada parada = caso.parada;
        const Ejecucion e = Programa(s, a, parada);
        EXPECT_EQ(e.reducidas.size(), caso.bets);
        EXPECT_EQ(e.contador, static_cast<std::int64_t>(caso.bets));
        EXPECT_EQ(e.tooltip, caso.tooltip);
        EXPECT_EQ(e.ciclos, caso.ciclos);
        if (caso.bets > 0) {
            EXPECT_TRUE(Cubre(s.problema(), e.reducidas, 1));
        }
    }
}

// The build yields every 500 points; a stop there leaves no reduction and lblCiclos "0".
TEST(Reductor, StopDuringTheTableLeavesNoReduction) {
    const Sistema completo =
        DesdeCero({{{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}, {1}}});
    Generador g(7);
    std::vector<Codigos> apuestas(400);
    for (Codigos& ap : apuestas) {
        for (int m = 0; m < kPartidos; ++m) ap[m] = g.entero(1, 5);
    }
    const Sistema fichero = DesdeFichero(apuestas);
    for (const Sistema* s : {&completo, &fichero}) {
        for (bool trebol : {false, true}) {
            SCOPED_TRACE(std::string(s->desdeFichero ? "fichero" : "cero") +
                         (trebol ? " Trebol" : " 007R"));
            Parada parada = EnLaTabla();
            const Ejecucion e = Programa(*s, Con(trebol, 2), parada);
            EXPECT_TRUE(e.reducidas.empty());
            EXPECT_EQ(e.contador, 0);
            EXPECT_EQ(e.tooltip, "");
            EXPECT_EQ(e.ciclos, "0");
            Parada otra = EnLaTabla();
            ExpectIguales(e, Literal(s->problema(), Con(trebol, 2), otra));
        }
    }
}

// Cycle k scans the order the shuffles seeded 1 .. k - 1 left, so starting at P = 4 runs the
// cycle 5 of a run from 0 first, and names it cycle 5. (In 3^5 "Al 5" that cycle reaches 27.)
TEST(Reductor, InitialPassesRunTheLaterCycleFirst) {
    const Sistema s = DesdeCero(kTresALaQuinta);
    Parada cinco = AlAcabarCiclo(5);
    const Ejecucion desdeCero = Programa(s, Con(false, 1), cinco);
    ASSERT_EQ(desdeCero.tooltip, "Obtenida en el ciclo: 5");

    ref::Ajustes a = Con(false, 1);
    a.pasadas = 4;
    a.ciclos = false;
    Parada nunca = Nunca();
    const Ejecucion desdeCuatro = Programa(s, a, nunca);
    EXPECT_EQ(desdeCuatro.reducidas, desdeCero.reducidas);
    EXPECT_EQ(desdeCuatro.tooltip, "Obtenida en el ciclo: 5");
    EXPECT_EQ(desdeCuatro.ciclos, "5");
}

// "Trebol": the threshold is the first pick's value, lowered by its step at every sector end
// (after S cycles; S = 0 ends a sector every cycle), and back to that value once it would fall
// below 1. Checked on the literal run, which the engine must then match cycle for cycle.
TEST(Trebol, ThresholdFallsByItsStepEverySectorAndSpringsBack) {
    // (c_m - 1) = 1, 1, 2, 6 gives 40 points within distance 2; 1, 3, 4, 5, 7 gives 1500
    // within distance 4.
    const Codigo6 cuarenta = {{{1, 2}, {1, 2}, {1, 2, 3}, {1, 2, 3, 4, 5, 6, 7}, {1}, {1}}};
    const Codigo6 milQuinientos = {
        {{1, 2}, {1, 2, 3, 4}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6, 7, 8}, {1}}};
    struct Caso {
        Codigo6 base;
        int radio;
        std::uint64_t sectores;
        int ciclos;
        std::vector<std::pair<int, std::int32_t>> umbrales;  // (cycle, NRActual during it)
    };
    const Caso casos[] = {
        {cuarenta, 2, 0, 43, {{1, 40}, {2, 39}, {3, 38}, {39, 2}, {40, 1}, {41, 40}, {42, 39}}},
        {cuarenta, 2, 50, 103, {{1, 40}, {51, 40}, {52, 39}, {101, 39}, {102, 38}}},
        {milQuinientos,
         4,
         0,
         17,
         {{1, 1500}, {2, 1400}, {14, 200}, {15, 100}, {16, 1500}, {17, 1400}}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE("R=" + std::to_string(caso.radio) + " S=" + std::to_string(caso.sectores));
        ref::Ajustes a = Con(true, caso.radio);
        a.sectores = caso.sectores;
        const Sistema s = DesdeCero(caso.base);
        ref::Resultado detalle;
        Parada p1 = AlAcabarCiclo(caso.ciclos);
        const Ejecucion literal = Literal(s.problema(), a, p1, &detalle);
        ASSERT_EQ(detalle.traza.size(), static_cast<std::size_t>(caso.ciclos));
        for (const auto& [ciclo, umbral] : caso.umbrales) {
            EXPECT_EQ(detalle.traza[ciclo - 1].umbral, umbral) << "cycle " << ciclo;
        }
        Parada p2 = AlAcabarCiclo(caso.ciclos);
        ExpectIguales(Programa(s, a, p2), literal);
    }
}

// After an improvement the best result heads the conditioned bets, in choice order, and the
// others follow; with cycles off "Trebol" (inert threshold, identity order) chooses what
// "007R" chooses in its first cycle.
TEST(Trebol, BestResultHeadsTheConditionedBets) {
    Generador g(11);
    for (int caso = 0; caso < 6; ++caso) {
        const Sistema s = g.sistema(caso % 3 + 1);
        SCOPED_TRACE(Describir(s, Con(true, caso % 3 + 1), AlAcabarCiclo(8)));
        ref::Ajustes a = Con(true, caso % 3 + 1, caso % 2 == 1);
        Parada parada = AlAcabarCiclo(8);
        const Ejecucion e = Programa(s, a, parada);
        ASSERT_FALSE(e.reducidas.empty());
        const std::vector<Codigos> cabeza(e.condicionadas.begin(),
                                          e.condicionadas.begin() + e.reducidas.size());
        EXPECT_EQ(cabeza, e.reducidas);
        const ref::Problema pr = s.problema();
        std::vector<Codigos> todas = e.condicionadas, sistema;
        for (const ref::Punto& p : pr.condicionadas) sistema.push_back(pr.ACodigos(p));
        std::sort(todas.begin(), todas.end());
        std::sort(sistema.begin(), sistema.end());
        EXPECT_EQ(todas, sistema);

        a.ciclos = false;
        Parada n1 = Nunca(), n2 = Nunca();
        const Ejecucion trebol = Programa(s, a, n1);
        a.trebol = false;
        EXPECT_EQ(trebol.reducidas, Programa(s, a, n2).reducidas);
    }
}

}  // namespace
}  // namespace velmora
