/*
 * Runs the cover reducers' cycles. Each cycle greedily chooses bets until the cover target is met
 * or the best count is reached, keeps a strictly better result, restores the table from its saved
 * copy and reshuffles the candidates before the next cycle. For "Trebol" a threshold passed to
 * each choice starts at the first pick's value and steps down sector by sector. After each
 * improvement the conditioned bets are reordered around the best result.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/ReductorCobertura.h"
#include "modelo/PasadasParalelas.h"

namespace velmora {

namespace {

// What a first pick's value makes the threshold's step ("Trebol").
std::int32_t PasoUmbral(std::int32_t valor) {
    // Each test is strict, so a first pick worth 600 gives a step of 50 and one worth exactly 50
    // gives a step of 1.
    if (valor > 1000) return 100;
    if (valor > 500) return 50;
    if (valor > 200) return 20;
    if (valor > 50) return 10;
    return 1;
}

}  // namespace

// The cycle loop of both reducers. "Trebol" adds the threshold, the restart of the order after
// an improvement and at every sector end, the reordering of the conditioned bets and the
// adaptive reshuffle span.
void ReductorCobertura::ciclos(Combinacion& c, const ParametrosReduccion& p, Progreso& progreso) {
    if (trebol_) {
        desorden_ = static_cast<std::int64_t>(n_ / 10) - 1;
        umbral_ = Umbral{};
    }
    if (!construirTabla(c, progreso)) return;
    c.indicadores.barra = 0;
    // copia_ keeps the table as built; because choosing changes tabla_, each cycle that goes on
    // restores tabla_ from this copy.
    CopiarEnParalelo(copia_.get(), tabla_.get(), std::size_t(total_) * sizeof(std::int32_t));
    construirSumas();
    // These are set once per run, so only the first choice of the first cycle fixes primerValor_,
    // the ceiling every later cycle starts from.
    primerValor_ = 1;
    primerElegido_ = true;
    const double n = static_cast<double>(n_);

    for (;;) {
        cubiertos_ = 0;
        cuenta_ = 0;
        techo_ = primerValor_;
        exploracion_ = masGoles_ ? n_ : 1;
        LlenarEnParalelo(cubierto_.get(), total_, std::uint8_t{0});
        // There is one bound per block of kCandidatosBloque candidates, rounded up so a partial
        // last block gets one; max means no bound is known yet.
        std::fill_n(cotaBloque_.get(), (n_ + kCandidatosBloque - 1) / kCandidatosBloque,
                    std::numeric_limits<std::int32_t>::max());
        CopiarEnParalelo(sumas_.get(), sumasIniciales_.get(), tamanoSumas_ * sizeof(std::int32_t));

        for (;;) {
            const std::int32_t umbral = trebol_ ? umbral_.actual : 0;
            const std::int32_t valor = masGoles_ ? elegirAtras(umbral) : elegir(umbral);
            if (primerElegido_) {
                primerElegido_ = false;
                primerValor_ = static_cast<std::int32_t>(cubiertos_);
                if (trebol_) {
                    umbral_.maximo = umbral_.actual = valor;
                    umbral_.paso = PasoUmbral(valor);
                }
            }
            actualizar(elegido_, progreso);
            ++cuenta_;
            // Reaching the best count means this cycle can at most tie, so it stops before storing
            // the pick; elegidas_ is only written below index mejorCuenta_ - 1.
            if (cuenta_ == mejorCuenta_) break;  // cannot beat the best: abandoned
            elegidas_[cuenta_ - 1] = elegido_;
            // The percent covered is floored: 2499 of 5000 gives 49, so 100 means every target is
            // covered.
            const double avance = std::floor(double(cubiertos_) / n * 100.0);
            c.indicadores.barra = static_cast<int>(avance);
            // A true answer ends the run mid-cycle, without saving this cycle.
            if (progreso.ceder(PuntoCesion::Paso)) return;
            // By columns, picking goes on until every target is covered or, in a single-cycle run,
            // until p.columnas bets are chosen; otherwise it stops at p.porcentaje.
            const bool otro = p.porColumnas
                                  ? avance < 100.0 && !(!p.ciclos && cuenta_ == p.columnas)
                                  : avance < double(p.porcentaje);
            if (!otro) break;
        }

        ++ciclo_;
        c.indicadores.ciclos = std::to_string(ciclo_);
        // Only a strictly smaller count replaces the best; an abandoned cycle has cuenta_ equal to
        // mejorCuenta_.
        if (cuenta_ < mejorCuenta_) {
            guardarMejor(c);
            if (trebol_) {
                ordenIdentidad();
                reordenarCondicionadas(c, progreso);
            }
            if (cuenta_ == 1 || p.porColumnas) return;
        }

        CopiarEnParalelo(tabla_.get(), copia_.get(), std::size_t(total_) * sizeof(std::int32_t));
        if (progreso.ceder(PuntoCesion::FinCiclo)) return;

        if (trebol_) {
            desorden_ = umbral_.actual + 1 <= umbral_.maximo
                            ? static_cast<std::int64_t>(mejorCuenta_) - 1
                            : static_cast<std::int64_t>(n_ / 10) - 1;
            // After p.sectores cycles the order resets and the threshold drops one step: with
            // maximum 600 and step 50 it runs 600, 550 … 50, then 0 falls below 1 and wraps to
            // 600.
            if (++umbral_.sector > p.sectores) {
                ordenIdentidad();
                umbral_.sector = 1;
                if (umbral_.actual > 1) {
                    umbral_.actual -= umbral_.paso;
                    if (umbral_.actual < 1) umbral_.actual = umbral_.maximo;
                } else {
                    umbral_.actual = umbral_.maximo;
                }
            }
        }
        // Without a random choice the seed is the cycle number alone, so the same set-up
        // reshuffles the same way on every run.
        const std::uint64_t semilla = p.aleatoria ? p.semilla + ciclo_ : ciclo_;
        barajar(semilla, desorden_);
        if (!p.ciclos) return;
    }
}

// After an improvement ("Trebol"): the best result moves to the front of the conditioned bets,
// in choice order, and the others follow in their previous order, so that the next cycle scans
// the members of the best result first.
void ReductorCobertura::reordenarCondicionadas(Combinacion& c, Progreso& progreso) {
    AlmacenApuestas& condicionadas = c.apuestasCondicionadas;
    CopiarEnParalelo(copiaCondicionadas_.datos(), condicionadas.datos(),
                     n_ * AlmacenApuestas::kCeldas);
    // cubierto_ is borrowed for the marks; each cycle clears it again before use.
    std::uint8_t* marca = cubierto_.get();
    LlenarEnParalelo(marca, total_, std::uint8_t{0});
    for (std::size_t i = 0; i < mejorCuenta_; ++i) {
        std::memcpy(condicionadas.fila(i), mejor_.fila(i), AlmacenApuestas::kCeldas);
        marca[c.usados.IndiceLineal(mejor_.fila(i))] = 1;
    }
    std::size_t siguiente = mejorCuenta_;
    for (std::size_t f = 0; f < n_; ++f) {
        const std::uint8_t* fila = copiaCondicionadas_.fila(f);
        if (marca[c.usados.IndiceLineal(fila)] == 0) {
            std::memcpy(condicionadas.fila(siguiente++), fila, AlmacenApuestas::kCeldas);
        }
        // A stop request is not acted on here, so the reordering always runs to the end.
        if ((f + 1) % 5000 == 0) progreso.ceder(PuntoCesion::Reordenacion);
    }
    calcularIndices(c);
}

}  // namespace velmora
