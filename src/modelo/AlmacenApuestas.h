#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "modelo/Resultado.h"

namespace velmora {

// A bet store: rows of six one-byte cells, one contiguous block sized once. The cells hold
// Resultado codes, or positions while a reducer works on them. Rows are 0-based here; the
// program's texts number them from 1.
class AlmacenApuestas {
  public:
    static constexpr std::size_t kCeldas = kPartidos;

    AlmacenApuestas() = default;
    // Throws std::bad_alloc when the block cannot be obtained; the cells are not initialised.
    explicit AlmacenApuestas(std::size_t filas);

    AlmacenApuestas(AlmacenApuestas&&) noexcept = default;
    AlmacenApuestas& operator=(AlmacenApuestas&&) noexcept = default;
    AlmacenApuestas(const AlmacenApuestas&) = delete;
    AlmacenApuestas& operator=(const AlmacenApuestas&) = delete;

    std::size_t filas() const { return filas_; }
    bool vacio() const { return filas_ == 0; }
    std::uint8_t* fila(std::size_t i) { return datos_.get() + i * kCeldas; }
    const std::uint8_t* fila(std::size_t i) const { return datos_.get() + i * kCeldas; }
    std::uint8_t* datos() { return datos_.get(); }
    const std::uint8_t* datos() const { return datos_.get(); }

    // Throws std::bad_alloc like the constructor.
    AlmacenApuestas copia() const;
    // Keeps the first `filas` rows; the block itself is not reallocated.
    void recortar(std::size_t filas);
    void vaciar();

  private:
    std::unique_ptr<std::uint8_t[]> datos_;
    std::size_t filas_ = 0;
};

// Number of Boletos (tickets of six bets) a store of n bets fills.
constexpr std::size_t NumeroBoletos(std::size_t apuestas) {
    return (apuestas + 5) / 6;
}

// One elimination mark per SistemaTotal row: 0 = member that survived, 1 = eliminated or absent.
class MarcasEliminadas {
  public:
    MarcasEliminadas() = default;
    // Throws std::bad_alloc; every mark starts with `valor`.
    MarcasEliminadas(std::size_t filas, std::uint8_t valor);

    MarcasEliminadas(MarcasEliminadas&&) noexcept = default;
    MarcasEliminadas& operator=(MarcasEliminadas&&) noexcept = default;

    std::size_t filas() const { return filas_; }
    std::uint8_t& operator[](std::size_t i) { return datos_[i]; }
    std::uint8_t operator[](std::size_t i) const { return datos_[i]; }
    std::uint8_t* datos() { return datos_.get(); }
    const std::uint8_t* datos() const { return datos_.get(); }
    void vaciar();

  private:
    std::unique_ptr<std::uint8_t[]> datos_;
    std::size_t filas_ = 0;
};

}  // namespace velmora
