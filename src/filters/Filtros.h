#pragma once

#include <array>
#include <cstdint>

namespace velmora {

// The six filter kinds, in the fixed order of the check boxes chkFiltros(0..5).
enum class TipoFiltro {
    CBResultados = 0,
    Grupos = 1,
    CBGoles = 2,
    SumaGoles = 3,
    GruposResultados = 4,
    FigurasResultados = 5,
};
inline constexpr int kTiposFiltro = 6;

// The filter store the main window owns. The switches and the check boxes are one state.
struct Filtros {
    std::array<bool, kTiposFiltro> activado{};
    std::array<std::int32_t, kTiposFiltro> eliminadasPorFiltro{};

    bool algunoActivo() const;
};

// Resets every definition; the switches are left to DesactivarFiltros.
void InicializarFiltros(Filtros& filtros);
// Unticks the six switches; the definitions stay.
void DesactivarFiltros(Filtros& filtros);

}  // namespace velmora
