#include "filters/Evaluadores.h"

namespace velmora {

namespace {

// "0-0" .. "M-M" give the codes 1..16; "---" and any other text give 0 (not set).
Resultado CodigoDePronostico(const std::string& texto) {
    for (int r = 1; r <= kResultados; ++r) {
        if (texto == TextoGuion(static_cast<Resultado>(r))) return static_cast<Resultado>(r);
    }
    return 0;
}

}  // namespace

// A set match contributes one hit for its own code; unset matches never hit.
RegistroCompilado CompilarCBResultados(const CBResultados& cb) {
    RegistroCompilado registro;
    for (int m = 0; m < kPartidos; ++m) {
        const Resultado codigo = CodigoDePronostico(cb.pronostico[m]);
        if (codigo == 0) continue;
        registro.definido = true;
        registro.aporte[m][codigo] = 1;
    }
    if (!registro.definido) return registro;
    for (int aciertos = 0; aciertos <= kPartidos; ++aciertos) {
        registro.rechazo[aciertos] = !cb.aciertos[aciertos];
    }
    return registro;
}

std::int32_t FiltrarCBResultados(const Filtros& filtros, int cb, const AlmacenApuestas& sistema,
                                 MarcasEliminadas& marcas, Progreso& progreso) {
    return RecorrerSistema(CompilarCBResultados(filtros.cbResultados[cb - 1]), sistema, marcas,
                           progreso);
}

}  // namespace velmora
