#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "modelo/Resultado.h"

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
inline constexpr int kRegistrosFiltro = 100;  // records of each paged kind, numbered 1..100
inline constexpr int kFiguras = 11;

// Forecast slot texts are three characters: "---" (not set), "0-0" .. "M-M" for a Resultado,
// "0  ", "1  ", "2  ", "M  " for a goal class.
inline constexpr const char* kSinPronostico = "---";

// A base column by results: six forecast slots and the accepted hit counts 0..6.
struct CBResultados {
    std::array<std::string, kPartidos> pronostico;
    std::array<bool, kPartidos + 1> aciertos{};
    bool operator==(const CBResultados&) const = default;
};

// A general group: member matches and the accepted counts of home wins, draws and away wins.
struct Grupo {
    std::array<bool, kPartidos> partidosActivos{};
    std::array<bool, kPartidos + 1> victoriaslocales{};
    std::array<bool, kPartidos + 1> empates{};
    std::array<bool, kPartidos + 1> derrotaslocales{};
    bool operator==(const Grupo&) const = default;
};

// A base column by goals: twelve goal slots and the accepted hit counts 0..12.
struct CBGoles {
    std::array<std::string, kEquipos> pronostico;
    std::array<bool, kEquipos + 1> aciertos{};
    bool operator==(const CBGoles&) const = default;
};

// A sum of goals: member teams and the accepted sums 0..36.
struct SumaGoles {
    std::array<bool, kEquipos> partidosActivos{};
    std::array<bool, 37> sumagoles{};
    bool operator==(const SumaGoles&) const = default;
};

// A group of results: the Resultados selected per match and the accepted hit counts 0..6.
struct GrupoResultados {
    std::array<std::array<bool, kResultados>, kPartidos> pronosticosPartido{};
    std::array<bool, kPartidos + 1> aciertos{};
    bool operator==(const GrupoResultados&) const = default;
};

// The filter store the main window owns. `activado` and the check boxes chkFiltros(0..5) are one
// state. Records are 0-based here (record k of the program's texts is index k - 1).
struct Filtros {
    Filtros();

    std::array<CBResultados, kRegistrosFiltro> cbResultados;
    std::array<Grupo, kRegistrosFiltro> grupos;
    std::array<CBGoles, kRegistrosFiltro> cbGoles;
    std::array<SumaGoles, kRegistrosFiltro> sumaGoles;
    std::array<GrupoResultados, kRegistrosFiltro> gruposResultados;
    std::array<bool, kFiguras> figurasResultados{};  // figure i + 1 of "6-0" .. "1-1-1-1-1-1"

    std::array<bool, kTiposFiltro> activado{};
    std::array<int, 5> bloqueActual{};             // page each paged kind's editor shows, from 1
    std::array<bool, 37> aciertosSeleccionados{};  // exchange area of the hits picker
    std::array<std::int32_t, kTiposFiltro> eliminadasPorFiltro{};

    bool algunoActivo() const;
};

// Resets every definition, the pages and the counters; the switches are left to
// DesactivarFiltros.
void InicializarFiltros(Filtros& filtros);
// Unticks the six switches; the definitions stay.
void DesactivarFiltros(Filtros& filtros);

// "n de 100": how many records of the kind an editor title names have an allowed value; any
// other title gives an empty text.
std::string ContarActivos(const Filtros& filtros, const std::string& titulo);

// The name a kind has in the set-up file and in velmora-cli's counters: "CBRESULTADOS" ..
// "FIGURASRESULTADOS".
const char* NombreTipoFiltro(int tipo);  // 0..5

// The names of the eleven figures, "6-0" .. "1-1-1-1-1-1".
const char* NombreFigura(int figura);  // 1..11

}  // namespace velmora
