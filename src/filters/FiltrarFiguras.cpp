/*
 * Compiles the allowed figures into a verdict per cube sum that FigurasCompilado::cubos computes,
 * then walks the system once with that table.
 */
#include "filters/Evaluadores.h"

namespace velmora {

int FiguraDeCubos(int cubos) {
    // Sum of the cubes of the parts of figures 1..11: "6-0", "5-1", "4-2", "4-1-1", "3-3",
    // "3-2-1", "3-1-1-1", "2-2-2", "2-2-1-1", "2-1-1-1-1", "1-1-1-1-1-1".
    static constexpr int kCubos[kFiguras] = {216, 126, 72, 66, 54, 36, 30, 24, 18, 12, 6};
    for (int f = 0; f < kFiguras; ++f) {
        if (kCubos[f] == cubos) return f + 1;
    }
    return 0;
}

FigurasCompilado CompilarFiguras(const std::array<bool, kFiguras>& figuras) {
    FigurasCompilado registro;
    // With no allowed figure the record is not defined, so the walk returns 0 at once instead of
    // eliminating every bet.
    for (bool permitida : figuras) registro.definido = registro.definido || permitida;
    if (!registro.definido) return registro;
    // Only the eleven sums a figure has get a verdict; the rest stay 0. For example, with only
    // "6-0" allowed, sum 126 ("5-1") gets 1.
    for (int cubos = 0; cubos <= kCubosMaximo; ++cubos) {
        const int figura = FiguraDeCubos(cubos);
        if (figura != 0) registro.rechazo[cubos] = !figuras[figura - 1];
    }
    return registro;
}

std::int32_t FiltrarFiguras(const Filtros& filtros, const AlmacenApuestas& sistema,
                            MarcasEliminadas& marcas, Progreso& progreso) {
    return RecorrerSistema(CompilarFiguras(filtros.figurasResultados), sistema, marcas, progreso);
}

}  // namespace velmora
