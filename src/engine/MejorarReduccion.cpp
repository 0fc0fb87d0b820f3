#include "engine/MejorarReduccion.h"

#include "engine/AjustesReduccion.h"
#include "engine/BusquedaCobertura.h"
#include "modelo/Aleatorio.h"

namespace velmora {

namespace {

// A yield every 1,024 moves, or sooner once the moves have looked at 2^20 points (a few
// milliseconds), so that a large radius never holds the window.
constexpr std::uint64_t kMovimientosPorCesion = 1024;
constexpr std::uint64_t kTrabajoPorCesion = 1u << 20;

}  // namespace

// Fix K one below the best covering, search until no target is left uncovered, keep it (once
// the exact check agrees) and go on with K - 1. A stop in the middle of a K leaves the last
// covering found.
std::uint64_t SemillaMejora(const std::string& semillaAjustes, bool& sorteada) {
    const std::uint64_t propia = ValorNumerico(semillaAjustes);
    sorteada = propia == 0;
    if (!sorteada) return propia;
    return static_cast<std::uint64_t>(GeneradorCompartido().siguiente() * 9999999.0 + 1.0);
}

ResultadoMejora MejorarReduccion(const AlmacenApuestas& objetivos, int radio,
                                 const AlmacenApuestas& reduccion, std::uint64_t semilla,
                                 ProgresoMejora& progreso) {
    ResultadoMejora resultado;
    resultado.inicial = reduccion.filas();
    if (ObjetivosSinCubrir(objetivos, radio, reduccion) > 0) return resultado;
    resultado.estado = EstadoMejora::SinMejora;
    AlmacenApuestas mejor = reduccion.copia();

    // With radius 0 every target must be a bet: there is nothing to search.
    if (radio >= 1 && !objetivos.vacio() && reduccion.filas() > 1) {
        BusquedaCobertura busqueda(objetivos, radio, semilla);
        busqueda.colocar(reduccion);
        bool detenida = false;
        std::uint64_t desdeCesion = 0;
        std::uint64_t trabajoCesion = 0;
        while (!detenida && busqueda.apuestas() > 1) {
            busqueda.quitarApuesta();
            while (busqueda.sinCubrir() > 0) {
                busqueda.paso();
                ++resultado.movimientos;
                if (++desdeCesion < kMovimientosPorCesion &&
                    busqueda.trabajo() - trabajoCesion < kTrabajoPorCesion) {
                    continue;
                }
                desdeCesion = 0;
                trabajoCesion = busqueda.trabajo();
                if (progreso.ceder(PuntoCesion::Mejora)) {
                    detenida = true;
                    break;
                }
            }
            if (detenida) break;
            AlmacenApuestas nueva = busqueda.codigos();
            // The counts say every target is reached; only the exact check makes it a result.
            if (ObjetivosSinCubrir(objetivos, radio, nueva) > 0) break;
            mejor = std::move(nueva);
            resultado.estado = EstadoMejora::Mejorada;
            progreso.mejorada(mejor.filas());
            detenida = progreso.ceder(PuntoCesion::Mejora);
        }
    }
    resultado.reduccion = std::move(mejor);
    return resultado;
}

}  // namespace velmora
