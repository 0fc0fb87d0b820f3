#include "filters/Evaluadores.h"

namespace velmora {

namespace {

// "0  ", "1  ", "2  ", "M  " give the goal class plus one (1..4); "---" and any other text 0.
int ClaseDePronostico(const std::string& texto) {
    static constexpr const char* kTextos[kSignos] = {"0  ", "1  ", "2  ", "M  "};
    for (int s = 0; s < kSignos; ++s) {
        if (texto == kTextos[s]) return s + 1;
    }
    return 0;
}

}  // namespace

// Each match contributes the hits of its two teams, so a bet's sum is its hits out of twelve.
RegistroCompilado CompilarCBGoles(const CBGoles& cb) {
    RegistroCompilado registro;
    std::array<int, kEquipos> clase{};
    for (int t = 0; t < kEquipos; ++t) {
        clase[t] = ClaseDePronostico(cb.pronostico[t]);
        if (clase[t] != 0) registro.definido = true;
    }
    if (!registro.definido) return registro;
    for (int m = 0; m < kPartidos; ++m) {
        for (int r = 1; r <= kResultados; ++r) {
            const auto codigo = static_cast<Resultado>(r);
            registro.aporte[m][r] =
                static_cast<std::uint8_t>((clase[2 * m] == SignoLocal(codigo) + 1) +
                                          (clase[2 * m + 1] == SignoVisitante(codigo) + 1));
        }
    }
    for (int aciertos = 0; aciertos <= kEquipos; ++aciertos) {
        registro.rechazo[aciertos] = !cb.aciertos[aciertos];
    }
    return registro;
}

std::int32_t FiltrarCBGoles(const Filtros& filtros, int cb, const AlmacenApuestas& sistema,
                            MarcasEliminadas& marcas, Progreso& progreso) {
    return RecorrerSistema(CompilarCBGoles(filtros.cbGoles[cb - 1]), sistema, marcas, progreso);
}

}  // namespace velmora
