#pragma once

// The two covering reducers written the plain way, step by step as the program's rules state
// them: the coverage table built by one neighbourhood walk per target, the update that decides
// "already covered" with the counter-0 test (radius 1) or by scanning the earlier picks of the
// cycle (radius 2 and more), the picks, the shuffles, the cycle loops of "007R" and "Trebol".
// Nothing here is fast; it is the yardstick the tests hold the reducers of the engine against,
// and the benchmarks measure the difference.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "modelo/Progreso.h"

namespace velmora::referencia {

constexpr int kPartidos = 6;

// A point of the product space: the 1-based position of its code in every match.
using Punto = std::array<int, kPartidos>;
// Six Resultado codes.
using Codigos = std::array<int, kPartidos>;

// What a reducer starts from: the codes each match uses, the conditioned bets in ascending
// IndiceLineal and which points are targets.
struct Problema {
    std::array<std::vector<int>, kPartidos> codigos;  // ascending, c_m = codigos[m].size()
    std::vector<Punto> condicionadas;
    bool todoEsObjetivo = true;
    std::vector<std::uint8_t> marcaEliminada;  // per point, 0 = target; empty with todoEsObjetivo

    int c(int m) const { return static_cast<int>(codigos[m].size()); }
    std::uint64_t total() const;
    std::uint64_t IndiceLineal(const Punto& p) const;
    Punto PuntoDeIndice(std::uint64_t i) const;
    Codigos ACodigos(const Punto& p) const;
};

// A Base from zero without filters: every combination of the allowed codes is a target.
Problema DesdeCodigos(const std::array<std::vector<int>, kPartidos>& codigos);
// A Base from file: the product of the codes that occur; the distinct bets are the targets.
Problema DesdeApuestas(const std::vector<Codigos>& apuestas);

// The settings as "Calcular" hands them over, already normalised.
struct Ajustes {
    bool trebol = false;
    int radio = 1;
    std::uint64_t porcentaje = 100;
    std::uint64_t columnas = 1;
    bool porColumnas = false;
    bool masGoles = false;
    bool ciclos = true;
    bool aleatoria = false;
    std::uint64_t semilla = 0;  // as typed; 0 draws one when random search is on
    std::uint64_t pasadas = 0;
    std::uint64_t sectores = 50;
};

// What one cycle did, for the tests that look inside a run.
struct Ciclo {
    std::uint64_t numero = 0;     // the cycle counter once the cycle ended
    std::vector<Punto> elegidas;  // every pick, also the one at which it was abandoned
    bool abandonado = false;
    std::int32_t umbral = 0;  // NRActual during the cycle ("Trebol")
};

struct Resultado {
    std::vector<Punto> reducidas;      // ApuestasReducidas, in choice order
    std::int64_t contador = 0;         // lblApuestasReduccion
    std::string tooltip;               // its tooltip
    std::string ciclos;                // lblCiclos
    std::vector<Punto> condicionadas;  // ApuestasCondicionadas in their final order
    std::uint64_t semilla = 0;         // the seed the run used
    std::vector<Ciclo> traza;
};

// The reduction part of "Calcular" (Desorden, seed, InitialPasses, the reducer, the "no cycle
// completed" rule). Draws from GeneradorCompartido() exactly as the program does and yields at
// the same points, stopping where the program checks for a stop.
Resultado Reducir(const Problema& problema, const Ajustes& ajustes, Progreso& progreso);

// The machinery, literally. Public so that the benchmarks can time its pieces.
class ReduccionLiteral {
  public:
    ReduccionLiteral(const Problema& problema, const Ajustes& ajustes, Progreso& progreso);

    // Returns false when interrupted.
    bool BuildTable();
    // A pick (backward in "+goles" mode), with NRActual as threshold when given.
    Punto Pick(std::optional<std::int32_t> umbral);
    void Update(const Punto& q);
    void Shuffle();
    void InitialPasses();
    void Reduce007R();
    void ReduceTrebol();
    // The picks of one cycle, up to its end or its abandonment; false when the user stopped it.
    bool Cycle(bool trebol);
    void SaveTable() { copia_ = tabla_; }

    std::string lblCiclos = "0";
    std::int64_t contador = 0;
    std::string tooltip;
    std::vector<Punto> reducidas;
    std::vector<Punto> condicionadas;
    std::int64_t desorden = 0;
    std::uint64_t semilla = 0;
    std::vector<Ciclo> traza;

  private:
    bool objetivo(const Punto& y) const;
    std::int32_t& contadorDe(const Punto& x) { return tabla_[problema_.IndiceLineal(x)]; }
    std::int32_t V(std::int64_t j) { return contadorDe(condicionadas[orden_[j - 1] - 1]); }
    bool otroPaso(std::int64_t progreso) const;
    void mejora();
    void reordenar();
    void identidad();
    void permutar();
    // Calls f(x, d) for every point x of N(y) at distance d = 0 .. R, in enumeration order.
    template <class F>
    void vecindad(const Punto& y, F&& f) const;
    template <class F>
    void distancia(const Punto& y, Punto& x, int desde, int faltan, int d, F& f) const;

    const Problema& problema_;
    const Ajustes ajustes_;
    Progreso& progreso_;
    const std::int64_t n_;
    const int r_;

    std::vector<std::int32_t> tabla_;
    std::vector<std::int32_t> copia_;
    std::vector<std::uint32_t> orden_;  // OrdenCandidatos, 1-based rows
    std::vector<Punto> elegidas_;

    std::int64_t covered_ = 0;
    std::int64_t count_ = 0;
    std::int64_t scan_ = 1;
    std::int32_t techo_ = 1;
    std::int32_t primerValor_ = 1;
    bool primeraElegida_ = true;
    std::int64_t bestCount_ = 0;
    std::uint64_t cycleCounter_ = 0;

    std::int32_t nrActual_ = 10000;
    std::int32_t nrMaximo_ = 10000;
    std::int32_t step_ = 1;
    std::uint64_t sector_ = 0;
};

}  // namespace velmora::referencia
