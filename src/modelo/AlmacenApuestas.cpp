/*
 * Allocates bet stores and elimination marks as single blocks; copia duplicates a store's rows
 * into a fresh block.
 */
#include "modelo/AlmacenApuestas.h"

#include <cstring>

namespace velmora {

AlmacenApuestas::AlmacenApuestas(std::size_t filas)
    : datos_(std::make_unique_for_overwrite<std::uint8_t[]>(filas * kCeldas)), filas_(filas) {}

AlmacenApuestas AlmacenApuestas::copia() const {
    AlmacenApuestas otra(filas_);
    // A default-built store has no block, so zero rows copy nothing.
    if (filas_ > 0) std::memcpy(otra.datos(), datos(), filas_ * kCeldas);
    return otra;
}

void AlmacenApuestas::recortar(std::size_t filas) {
    // A count at or above the current one changes nothing, so a store never grows here.
    if (filas < filas_) filas_ = filas;
}

void AlmacenApuestas::vaciar() {
    datos_.reset();
    filas_ = 0;
}

MarcasEliminadas::MarcasEliminadas(std::size_t filas, std::uint8_t valor)
    : datos_(std::make_unique_for_overwrite<std::uint8_t[]>(filas)), filas_(filas) {
    // Zero rows skip the fill.
    if (filas > 0) std::memset(datos_.get(), valor, filas);
}

void MarcasEliminadas::vaciar() {
    datos_.reset();
    filas_ = 0;
}

}  // namespace velmora
