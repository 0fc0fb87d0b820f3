/*
 * Compiles a sum-of-goals record into the shared per-match table, where each match adds the goals
 * of whichever of its two teams are members, and walks the system with it.
 */
#include "filters/Evaluadores.h"

namespace velmora {

// Each match contributes the goals of its member teams, M counting as 3.
RegistroCompilado CompilarSumaGoles(const SumaGoles& grupo) {
    RegistroCompilado registro;
    for (bool miembro : grupo.partidosActivos) registro.definido = registro.definido || miembro;
    // A record with no member team is not defined, even if sums are ticked.
    if (!registro.definido) return registro;
    for (int m = 0; m < kPartidos; ++m) {
        // Team 2m is read with SignoLocal and team 2m + 1 with SignoVisitante of match m.
        const bool local = grupo.partidosActivos[2 * m];
        const bool visitante = grupo.partidosActivos[2 * m + 1];
        for (int r = 1; r <= kResultados; ++r) {
            const auto codigo = static_cast<Resultado>(r);
            registro.aporte[m][r] = static_cast<std::uint8_t>(
                (local ? SignoLocal(codigo) : 0) + (visitante ? SignoVisitante(codigo) : 0));
        }
    }
    // Unticked sums are rejected, so members without any ticked sum eliminate every unmarked bet.
    // With both teams of match 1 as members, "2-M" adds 2 + 3 = 5.
    for (std::size_t suma = 0; suma < grupo.sumagoles.size(); ++suma) {
        registro.rechazo[suma] = !grupo.sumagoles[suma];
    }
    return registro;
}

std::int32_t FiltrarSumaGoles(const Filtros& filtros, int grupo, const AlmacenApuestas& sistema,
                              MarcasEliminadas& marcas, Progreso& progreso) {
    return RecorrerSistema(CompilarSumaGoles(filtros.sumaGoles[grupo - 1]), sistema, marcas,
                           progreso);
}

}  // namespace velmora
