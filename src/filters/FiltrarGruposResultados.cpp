#include "filters/Evaluadores.h"

namespace velmora {

// A match hits when the bet's Resultado is selected for it. Only the hit flags make the record
// defined: selections without any accepted count do nothing.
RegistroCompilado CompilarGrupoResultados(const GrupoResultados& grupo) {
    RegistroCompilado registro;
    for (bool acierto : grupo.aciertos) registro.definido = registro.definido || acierto;
    if (!registro.definido) return registro;
    for (int m = 0; m < kPartidos; ++m) {
        for (int r = 1; r <= kResultados; ++r) {
            registro.aporte[m][r] = grupo.pronosticosPartido[m][r - 1];
        }
    }
    for (int aciertos = 0; aciertos <= kPartidos; ++aciertos) {
        registro.rechazo[aciertos] = !grupo.aciertos[aciertos];
    }
    return registro;
}

std::int32_t FiltrarGruposResultados(const Filtros& filtros, int grupo,
                                     const AlmacenApuestas& sistema, MarcasEliminadas& marcas,
                                     Progreso& progreso) {
    return RecorrerSistema(CompilarGrupoResultados(filtros.gruposResultados[grupo - 1]), sistema,
                           marcas, progreso);
}

}  // namespace velmora
