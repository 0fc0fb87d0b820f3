#include "engine/Expansion.h"

#include "modelo/Paralelo.h"

namespace velmora {

namespace {

// Prefixes (matches 1..5) a range of the parallel pass takes at least: c6 rows each.
constexpr std::size_t kPrefijosPorTramo = 4096;

}  // namespace

// Six nested loops write each row once; the innermost one only varies the last byte, so the
// pass costs little more than writing the bytes. The loops over matches 1..5 are one counter
// over the prefixes of five Resultados, split into ranges among the cores: prefix p owns rows
// p · c6 .. p · c6 + c6 − 1, so every range writes rows of its own.
void Expandir(const ResultadosUsados& usados, AlmacenApuestas& sistema) {
    std::array<int, kPartidos> c{};
    std::array<std::array<Resultado, kResultados>, kPartidos> cod{};
    for (int m = 0; m < kPartidos; ++m) {
        c[m] = usados.opciones(m);
        for (int p = 0; p < c[m]; ++p) cod[m][p] = usados.codigo(m, p + 1);
    }
    std::size_t prefijos = 1;
    for (int m = 0; m < kPartidos - 1; ++m) prefijos *= static_cast<std::size_t>(c[m]);
    const auto ultimo = static_cast<std::size_t>(c[kPartidos - 1]);
    std::uint8_t* const datos = sistema.datos();

    ParaCadaTramo(prefijos, kPrefijosPorTramo, [&](std::size_t inicio, std::size_t fin) {
        // The positions of the range's first prefix, match 5 fastest.
        std::array<int, kPartidos - 1> pos{};
        for (std::size_t resto = inicio, m = kPartidos - 1; m-- > 0;) {
            pos[m] = static_cast<int>(resto % static_cast<std::size_t>(c[m]));
            resto /= static_cast<std::size_t>(c[m]);
        }
        std::uint8_t* destino = datos + inicio * ultimo * AlmacenApuestas::kCeldas;
        for (std::size_t p = inicio; p < fin; ++p) {
            const std::uint8_t prefijo[5] = {cod[0][pos[0]], cod[1][pos[1]], cod[2][pos[2]],
                                             cod[3][pos[3]], cod[4][pos[4]]};
            for (std::size_t g = 0; g < ultimo; ++g) {
                destino[0] = prefijo[0];
                destino[1] = prefijo[1];
                destino[2] = prefijo[2];
                destino[3] = prefijo[3];
                destino[4] = prefijo[4];
                destino[5] = cod[5][g];
                destino += AlmacenApuestas::kCeldas;
            }
            for (int m = kPartidos - 2; m >= 0 && ++pos[m] == c[m]; --m) pos[m] = 0;
        }
    });
}

}  // namespace velmora
