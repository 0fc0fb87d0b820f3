#pragma once

#include <array>
#include <cstdint>

#include "modelo/AlmacenApuestas.h"
#include "modelo/Resultado.h"

namespace velmora {

// Which Resultados a Base allows: mascara[m][r - 1] is 1 when code r is allowed in match m.
using MascaraBase = std::array<std::array<std::uint8_t, kResultados>, kPartidos>;

// ConteoResultados: how many bets of a source hold code r in match m (conteo[m][r - 1]).
using ConteoResultados = std::array<std::array<std::uint32_t, kResultados>, kPartidos>;

// Counts every code of every match in a store of codes.
ConteoResultados ContarResultados(const AlmacenApuestas& apuestas);

// The ascending list of codes a system uses in each match and the mixed-radix linear index
// over them (match 1 most significant). Positions are 1-based, as the reducers store them.
class ResultadosUsados {
  public:
    ResultadosUsados();
    static ResultadosUsados DesdeMascara(const MascaraBase& mascara);
    static ResultadosUsados DesdeConteo(const ConteoResultados& conteo);

    // c_m: how many codes match m uses (0 when the match allows none).
    int opciones(int partido) const { return opciones_[partido]; }
    // Code at 1-based position p of a match.
    Resultado codigo(int partido, int posicion) const { return codigos_[partido][posicion - 1]; }
    // 1-based position of a code in a match, 0 when the code is not used.
    int posicion(int partido, Resultado r) const { return posiciones_[partido][r]; }
    // T, the product of the six option counts.
    std::uint64_t total() const;
    MascaraBase mascara() const;

    // IndiceLineal of a row of positions.
    std::uint32_t IndiceLineal(const std::uint8_t* posiciones) const {
        std::uint32_t i = 0;
        for (int m = 0; m < kPartidos; ++m) i = i * opciones_[m] + (posiciones[m] - 1u);
        return i;
    }
    // The row of positions whose IndiceLineal is i.
    void PosicionesDeIndice(std::uint32_t i, std::uint8_t* posiciones) const;

    // Rewrite rows of codes as positions and back, in place.
    void ACodigos(std::uint8_t* fila) const;
    void APosiciones(std::uint8_t* fila) const;

  private:
    std::array<std::array<Resultado, kResultados>, kPartidos> codigos_{};
    std::array<std::array<std::uint8_t, kResultados + 1>, kPartidos> posiciones_{};
    std::array<int, kPartidos> opciones_{};
};

}  // namespace velmora
