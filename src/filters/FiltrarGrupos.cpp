#include "filters/Evaluadores.h"

namespace velmora {

namespace {

constexpr int kPesoVictoria = 1;
constexpr int kPesoEmpate = kPartidos + 1;  // above any count of home wins

bool AlgunoHasta(const std::array<bool, kPartidos + 1>& flags, int ultimo) {
    for (int i = 0; i <= ultimo; ++i) {
        if (flags[i]) return true;
    }
    return false;
}

}  // namespace

// A member match contributes 1 for a home win and 7 for a draw, so the sum holds both counts
// (wins = sum mod 7, draws = sum div 7) and the away wins are the members left over. A count
// kind takes part only if one of its flags up to the number of the last member match is set;
// flags above it may be left over from an earlier edit and do not make the kind take part.
RegistroCompilado CompilarGrupo(const Grupo& grupo) {
    RegistroCompilado registro;
    int ultimo = 0;  // 1-based number of the last member match
    int miembros = 0;
    for (int m = 0; m < kPartidos; ++m) {
        if (!grupo.partidosActivos[m]) continue;
        ultimo = m + 1;
        ++miembros;
        for (int r = 1; r <= kResultados; ++r) {
            const auto codigo = static_cast<Resultado>(r);
            const Signo local = SignoLocal(codigo), visitante = SignoVisitante(codigo);
            registro.aporte[m][r] = static_cast<std::uint8_t>(local > visitante    ? kPesoVictoria
                                                              : local == visitante ? kPesoEmpate
                                                                                   : 0);
        }
    }
    if (miembros == 0) return registro;
    registro.definido = true;
    const bool victorias = AlgunoHasta(grupo.victoriaslocales, ultimo);
    const bool empates = AlgunoHasta(grupo.empates, ultimo);
    const bool derrotas = AlgunoHasta(grupo.derrotaslocales, ultimo);
    for (int v = 0; v <= miembros; ++v) {
        for (int e = 0; v + e <= miembros; ++e) {
            const int d = miembros - v - e;
            registro.rechazo[v * kPesoVictoria + e * kPesoEmpate] =
                (victorias && !grupo.victoriaslocales[v]) || (empates && !grupo.empates[e]) ||
                (derrotas && !grupo.derrotaslocales[d]);
        }
    }
    return registro;
}

std::int32_t FiltrarGrupos(const Filtros& filtros, int grupo, const AlmacenApuestas& sistema,
                           MarcasEliminadas& marcas, Progreso& progreso) {
    return RecorrerSistema(CompilarGrupo(filtros.grupos[grupo - 1]), sistema, marcas, progreso);
}

}  // namespace velmora
