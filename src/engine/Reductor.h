#pragma once

#include <cstddef>
#include <cstdint>

#include "modelo/Progreso.h"
#include "modelo/ResultadosUsados.h"

namespace velmora {

class Combinacion;

// The settings a reducer reads, already normalised and converted by "Calcular".
struct ParametrosReduccion {
    int radio = 0;  // RadioReduccion: 1 "Al 5" .. 4 "Al 2"
    std::uint64_t porcentaje = 100;
    std::uint64_t columnas = 1;
    bool porColumnas = false;
    bool masGoles = false;
    bool ciclos = true;
    bool aleatoria = false;
    std::uint64_t semilla = 0;  // only used with random search
    std::uint64_t pasadas = 0;  // initial cycle number
    std::uint64_t sectores = 50;
    std::int64_t desorden = 0;  // N div 8; "Trebol" sets its own
};

// A covering reducer. "Calcular" calls preparar before it replaces any store, so that a
// reducer whose tables do not fit leaves the previous results untouched; then reducir works on
// combinacion.apuestasCondicionadas (positions) and leaves the best result, still in positions,
// in combinacion.apuestasReducidas together with the counters and lblCiclos.
class Reductor {
  public:
    virtual ~Reductor() = default;
    // Obtains the working tables for a space, a number of conditioned bets and a radius
    // (todoEsObjetivo: every point of the space is a conditioned bet); throws std::bad_alloc
    // when they do not fit.
    virtual void preparar(const ResultadosUsados& usados, std::size_t condicionadas, int radio,
                          bool todoEsObjetivo) = 0;
    virtual void reducir(Combinacion& combinacion, const ParametrosReduccion& parametros,
                         Progreso& progreso) = 0;
    // Frees the working tables.
    virtual void liberar() = 0;
};

// The reducers the pipeline can call, by the index of cboReductor; an empty slot is a reducer
// this build does not have.
struct CatalogoReductores {
    Reductor* r007 = nullptr;
    Reductor* trebol = nullptr;

    Reductor* elegido(int indice) const { return indice == 0 ? r007 : trebol; }
};

}  // namespace velmora
