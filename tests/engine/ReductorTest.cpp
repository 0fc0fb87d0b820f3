// The covering reducers through "Calcular", held against the plain step-by-step reducers of
// ReferenciaReduccion: same picks in the same order, same cycle numbers, counters, tooltip,
// lblCiclos and (for "Trebol") the same reordering of the conditioned bets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Calcular.h"
#include "engine/ReductorCobertura.h"
#include "engine/ReferenciaReduccion.h"
#include "engine/modelo/Aleatorio.h"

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

Sistema DesdeCero(const Codigo6& codigos) { return Sistema{false, codigos, {}}; }
Sistema DesdeFichero(std::vector<Codigos> apuestas) { return Sistema{true, {}, std::move(apuestas)}; }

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

Parada Nunca() { return Parada{}; }
Parada AlAcabarCiclo(int k) { return Parada(PuntoCesion::FinCiclo, 0, k); }
Parada DuranteCiclo(int k, int eleccion = 1) {
    return Parada(PuntoCesion::Paso, k - 1, eleccion);
}
Parada EnLaTabla() { return Parada(PuntoCesion::Tabla, 0, 1); }
Parada EnPasadaInicial() { return Parada(PuntoCesion::PasadaInicial, 0, 1); }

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
    double siguiente = 0;  // next draw of the shared generator: which seeds and draws it went through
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
    if (a.semilla == 0 && a.aleatoria) e.tooltipSemilla = "Ultima semilla: " + std::to_string(r.semilla);
    if (detalle != nullptr) *detalle = std::move(r);
    return e;
}

void Comparar(const Sistema& s, const ref::Ajustes& a, const Parada& parada) {
    Parada p1 = parada;
    Parada p2 = parada;
    const Ejecucion programa = Programa(s, a, p1);
    const Ejecucion literal = Literal(s.problema(), a, p2);
    ExpectIguales(programa, literal);
    fprintf(stderr, "STAT N=%zu red=%zu ciclos=%s tt=%s\n", s.problema().condicionadas.size(), programa.reducidas.size(), programa.ciclos.c_str(), programa.tooltip.c_str());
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
      << " P=" << a.pasadas << " S=" << a.sectores << " parada=" << static_cast<int>(p.punto)
      << "/" << p.finesAntes << "/" << p.vez;
    return o.str();
}

// --- random systems ---

class Generador {
public:
    explicit Generador(unsigned semilla) : motor_(semilla) {}

    int entero(int desde, int hasta) { return std::uniform_int_distribution<int>(desde, hasta)(motor_); }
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
            for (int p = 0; p < kPartidos; ++p) a[p] = cods[p][entero(0, cods[p].size() - 1)];
        }
        return DesdeFichero(std::move(apuestas));
    }

    ref::Ajustes ajustes() {
        ref::Ajustes a;
        a.trebol = moneda(0.5);
        a.radio = entero(0, 4);
        a.porColumnas = moneda(0.25);
        a.columnas = static_cast<std::uint64_t>(entero(1, 6));
        a.porcentaje = a.radio == 0 || moneda(0.3) ? static_cast<std::uint64_t>(entero(0, 99)) : 100;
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
        if (tipo == 1 && a.pasadas >= 600) return EnPasadaInicial();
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

}  // namespace
}  // namespace velmora
