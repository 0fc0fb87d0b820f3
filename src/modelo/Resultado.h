#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A Quinigol column has six matches and twelve teams; team 2m-1 plays at home and team 2m away
// in match m. Code below numbers matches 0..5 and teams 0..11 unless a name says otherwise.
namespace velmora {

inline constexpr int kPartidos = 6;
inline constexpr int kEquipos = 12;
inline constexpr int kSignos = 4;       // goal classes 0, 1, 2, M
inline constexpr int kResultados = 16;  // exact-score classes per match

using Signo = std::uint8_t;      // 0..3, 3 standing for "M"
using Resultado = std::uint8_t;  // 1..16 = 4 * home + away + 1

constexpr Resultado ResultadoDeSignos(Signo local, Signo visitante) {
    return static_cast<Resultado>(4 * local + visitante + 1);
}
constexpr Signo SignoLocal(Resultado r) {
    return static_cast<Signo>((r - 1) / 4);
}
constexpr Signo SignoVisitante(Resultado r) {
    return static_cast<Signo>((r - 1) % 4);
}

// "0", "1", "2" or "M".
char LetraSigno(Signo s);
// The goal class of "0", "1", "2" or "M" (any case), or -1 for any other character.
int SignoDeLetra(char c);

// "00" .. "MM"; case-insensitive; any other text gives 1.
Resultado ResultadoDesdeTexto(std::string_view texto);
// "00" .. "MM"; out-of-range codes give "00".
std::string TextoResultado(Resultado r);
// "0-0" .. "M-M"; out-of-range codes give "0-0".
std::string TextoGuion(Resultado r);
// Caption of a Base cell: "0 0" .. "M M".
std::string TextoRejilla(Resultado r);

}  // namespace velmora
