/*
 * Sizes the point space and obtains every table a covering reduction needs, then drives one run
 * and hands back its best result. preparar must come before reducir: it fixes the mixed-radix
 * strides, T, N and the radius, and sizes every buffer from them. reducir then computes the point
 * of each conditioned row, sets the identity candidate order, and runs the initial passes and the
 * cycles. guardarMejor keeps each improving cycle, and entregarResultado moves the kept rows into
 * the Combinacion.
 */
#include "engine/ReductorCobertura.h"

#include <cstring>

#include "engine/Textos.h"
#include "modelo/Paralelo.h"

namespace velmora {

namespace {

// Asks for at least one element, so N or T of zero still yields a usable pointer; the contents are
// left uninitialized and must be written before being read.
template <class T>
std::unique_ptr<T[]> Tabla(std::size_t n) {
    return std::make_unique_for_overwrite<T[]>(std::max<std::size_t>(n, 1));
}

}  // namespace

void ReductorCobertura::preparar(const ResultadosUsados& usados, std::size_t condicionadas,
                                 int radio, bool todoEsObjetivo) {
    // Frees the previous run's tables before new ones are obtained, so both sets are never held at
    // once.
    liberar();
    std::uint32_t paso = 1;
    // Mixed-radix numbering with the last match fastest: with two matches of 3 and 2 options,
    // paso_ is {2, 1} and T is 6.
    for (int m = kPartidos - 1; m >= 0; --m) {
        c_[m] = usados.opciones(m);
        paso_[m] = paso;
        paso *= static_cast<std::uint32_t>(c_[m]);
    }
    total_ = paso;
    n_ = condicionadas;
    radio_ = radio;
    tabla_ = Tabla<std::int32_t>(total_);
    copia_ = Tabla<std::int32_t>(total_);
    // The line-sum planes are only needed when some points are not targets.
    if (!todoEsObjetivo) trabajo_ = Tabla<std::int32_t>(static_cast<std::size_t>(total_) * radio);
    cubierto_ = Tabla<std::uint8_t>(total_);
    // Must follow the setting of c_, total_ and radio_, and come before sumas_ is sized, because
    // it sets tamanoSumas_.
    prepararSumas();
    sumas_ = Tabla<std::int32_t>(tamanoSumas_);
    sumasIniciales_ = Tabla<std::int32_t>(tamanoSumas_);
    orden_ = Tabla<std::uint32_t>(n_);
    // Rounds up: 130 candidates make 3 blocks of 64.
    cotaBloque_ = Tabla<std::int32_t>((n_ + kCandidatosBloque - 1) / kCandidatosBloque);
    indice_ = Tabla<std::uint32_t>(n_);
    elegidas_ = Tabla<std::uint32_t>(n_);
    mejor_ = AlmacenApuestas(n_);
    if (trebol_) copiaCondicionadas_ = AlmacenApuestas(n_);
}

void ReductorCobertura::liberar() {
    tabla_.reset();
    copia_.reset();
    trabajo_.reset();
    cubierto_.reset();
    sumas_.reset();
    sumasIniciales_.reset();
    orden_.reset();
    cotaBloque_.reset();
    indice_.reset();
    elegidas_.reset();
    mejor_.vaciar();
    copiaCondicionadas_.vaciar();
}

// Reverses the stride numbering: with c_ = {3, 2}, point 5 gives pos[1] = 1, then 2 remains and
// pos[0] = 2.
void ReductorCobertura::posiciones(std::uint32_t punto, std::array<int, kPartidos>& pos) const {
    for (int m = kPartidos - 1; m >= 0; --m) {
        pos[m] = static_cast<int>(punto % static_cast<std::uint32_t>(c_[m]));
        punto /= static_cast<std::uint32_t>(c_[m]);
    }
}

void ReductorCobertura::reducir(Combinacion& c, const ParametrosReduccion& p, Progreso& progreso) {
    marcas_ = c.todoEsObjetivo ? nullptr : c.marcaEliminada.datos();
    progreso_ = &progreso;
    // One more than any possible count, marking that no cycle has finished yet.
    mejorCuenta_ = n_ + 1;
    masGoles_ = p.masGoles;
    desorden_ = p.desorden;
    // The order matters: the passes and cycles read indice_ and orden_.
    calcularIndices(c);
    ordenIdentidad();
    pasadasIniciales(c, p, progreso);
    ciclos(c, p, progreso);
    entregarResultado(c);
}

// IndiceLineal of every conditioned row, on every core: each row writes its own entry.
void ReductorCobertura::calcularIndices(const Combinacion& c) {
    std::uint32_t* indice = indice_.get();
    ParaCadaTramo(n_, std::size_t{1} << 14, [&](std::size_t inicio, std::size_t fin) {
        for (std::size_t i = inicio; i < fin; ++i) {
            indice[i] = c.usados.IndiceLineal(c.apuestasCondicionadas.fila(i));
        }
    });
}

// OrdenCandidatos 1, 2, ... N: the conditioned bets in their order.
void ReductorCobertura::ordenIdentidad() {
    for (std::size_t i = 0; i < n_; ++i) orden_[i] = static_cast<std::uint32_t>(i);
}

// The best result so far becomes ApuestasReducidas, still in positions.
void ReductorCobertura::entregarResultado(Combinacion& c) {
    // No cycle ever recorded a result, so the output is left empty.
    if (mejorCuenta_ > n_) {
        c.apuestasReducidas.vaciar();
        return;
    }
    // Drops the rows past the last pick, leaving mejorCuenta_ rows.
    mejor_.recortar(mejorCuenta_);
    c.apuestasReducidas = std::move(mejor_);
}

// Keeps the cycle's picks as the best result and shows it.
void ReductorCobertura::guardarMejor(Combinacion& c) {
    mejorCuenta_ = cuenta_;
    for (std::size_t i = 0; i < cuenta_; ++i) {
        std::array<int, kPartidos> pos{};
        posiciones(elegidas_[i], pos);
        std::uint8_t* fila = mejor_.fila(i);
        // Positions are stored 1-based.
        for (int m = 0; m < kPartidos; ++m) fila[m] = static_cast<std::uint8_t>(pos[m] + 1);
    }
    c.contadores.reducidas = static_cast<std::int64_t>(cuenta_);
    c.contadores.tooltipReducidas = textos::kObtenidaEnCiclo + std::to_string(ciclo_);
}

}  // namespace velmora
