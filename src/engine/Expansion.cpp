#include "engine/Expansion.h"

namespace velmora {

// Six nested loops write each row once; the innermost one only varies the last byte, so the
// pass costs little more than writing the bytes.
void Expandir(const ResultadosUsados& usados, AlmacenApuestas& sistema) {
    std::array<int, kPartidos> c{};
    std::array<std::array<Resultado, kResultados>, kPartidos> cod{};
    for (int m = 0; m < kPartidos; ++m) {
        c[m] = usados.opciones(m);
        for (int p = 0; p < c[m]; ++p) cod[m][p] = usados.codigo(m, p + 1);
    }
    std::uint8_t* destino = sistema.datos();
    for (int a = 0; a < c[0]; ++a) {
        for (int b = 0; b < c[1]; ++b) {
            for (int d = 0; d < c[2]; ++d) {
                for (int e = 0; e < c[3]; ++e) {
                    for (int f = 0; f < c[4]; ++f) {
                        const std::uint8_t prefijo[5] = {cod[0][a], cod[1][b], cod[2][d], cod[3][e],
                                                         cod[4][f]};
                        for (int g = 0; g < c[5]; ++g) {
                            destino[0] = prefijo[0];
                            destino[1] = prefijo[1];
                            destino[2] = prefijo[2];
                            destino[3] = prefijo[3];
                            destino[4] = prefijo[4];
                            destino[5] = cod[5][g];
                            destino += AlmacenApuestas::kCeldas;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace velmora
