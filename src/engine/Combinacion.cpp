/*
 * Keeps the Base editor's state in two views, per-match Resultado cells or per-team sign choices,
 * and derives from either the option counts, the permitted-cell mask and the system size T. Each
 * cell edit recomputes T together with its "Ap. Iniciales" counter. View and mode switches, and
 * initialisation, also reset counters, indicators, filters and file names.
 */
#include "engine/Combinacion.h"

#include "engine/Textos.h"

namespace velmora {

namespace {

std::array<std::string, kEquipos> EquiposPorDefecto() {
    std::array<std::string, kEquipos> nombres;
    // inicializarCombinacion later clears these names to empty strings instead of restoring them.
    for (int t = 0; t < kEquipos; ++t) nombres[t] = "Equipo" + std::to_string(t + 1);
    return nombres;
}

}  // namespace

Combinacion::Combinacion() : equipos(EquiposPorDefecto()) {}

int Combinacion::opciones(int partido) const {
    if (vista_ == VistaBase::PorPronostico) {
        // Each option is a pair of one selected home sign and one selected away sign: 2 and 3
        // selected signs give 6 options.
        return contadorEquipo_[2 * partido] * contadorEquipo_[2 * partido + 1];
    }
    int n = 0;
    for (bool marcada : resultados_[partido]) n += marcada ? 1 : 0;
    return n;
}

MascaraBase Combinacion::mascara() const {
    MascaraBase mascara{};
    for (int m = 0; m < kPartidos; ++m) {
        for (int r = 0; r < kResultados; ++r) {
            // Cell r stands for code r + 1. In the pronóstico view a code is allowed only when the
            // home team's local sign and the away team's visiting sign are both selected.
            const bool permitido =
                vista_ == VistaBase::PorResultados
                    ? resultados_[m][r]
                    : signos_[2 * m][SignoLocal(static_cast<Resultado>(r + 1))] &&
                          signos_[2 * m + 1][SignoVisitante(static_cast<Resultado>(r + 1))];
            mascara[m][r] = permitido ? 1 : 0;
        }
    }
    return mascara;
}

void Combinacion::recalcularTamano() {
    std::uint64_t t = 1;
    // Any match with no options makes T zero; option counts of 3, 2, 1, 1, 4 and 2 give 48.
    for (int m = 0; m < kPartidos; ++m) t *= static_cast<std::uint64_t>(opciones(m));
    tamanoSistema = t;
    contadores.iniciales = static_cast<std::int64_t>(t);
}

void Combinacion::editado() {
    cambiosDesdeGeneracion = true;
    baseGuardada = false;
}

void Combinacion::clicResultado(int partido, int celda) {
    resultados_[partido][celda] = !resultados_[partido][celda];
    recalcularTamano();
    editado();
}

void Combinacion::clicSigno(int equipo, Signo s) {
    signos_[equipo][s] = !signos_[equipo][s];
    // The counter follows the flag just toggled, keeping it equal to the team's selected signs,
    // which opciones multiplies.
    contadorEquipo_[equipo] += signos_[equipo][s] ? 1 : -1;
    recalcularTamano();
    editado();
}

void Combinacion::todoPartido(int partido) {
    limpiarContadores();
    if (vista_ == VistaBase::PorResultados) {
        // Unlike a click, this only marks the set-up unsaved and leaves cambiosDesdeGeneracion as
        // it was.
        resultados_[partido].fill(true);
    } else {
        for (int t : {2 * partido, 2 * partido + 1}) {
            signos_[t].fill(true);
            contadorEquipo_[t] = kSignos;
        }
    }
    recalcularTamano();
    baseGuardada = false;
}

void Combinacion::nadaPartido(int partido) {
    if (vista_ == VistaBase::PorResultados) {
        resultados_[partido].fill(false);
    } else {
        for (int t : {2 * partido, 2 * partido + 1}) {
            signos_[t].fill(false);
            contadorEquipo_[t] = 0;
        }
    }
    recalcularTamano();
    baseGuardada = false;
}

void Combinacion::todaLaBase() {
    limpiarContadores();
    for (int m = 0; m < kPartidos; ++m) {
        if (vista_ == VistaBase::PorResultados) resultados_[m].fill(true);
    }
    if (vista_ == VistaBase::PorPronostico) {
        for (int t = 0; t < kEquipos; ++t) {
            signos_[t].fill(true);
            contadorEquipo_[t] = kSignos;
        }
    }
    recalcularTamano();
    baseGuardada = false;
}

void Combinacion::nadaBase() {
    // Only the active view is cleared; T and M are set to zero directly, which is also the product
    // for six empty matches.
    reiniciarVista(vista_);
    limpiarContadores();
    indicadores.ciclosACero();
    tamanoSistema = 0;
    importadas = 0;
    baseGuardada = false;
}

bool Combinacion::cambioVistaPidePregunta() const {
    for (int m = 0; m < kPartidos; ++m) {
        if (opciones(m) > 0) return true;
    }
    return false;
}

void Combinacion::cambiarVista() {
    // The view is flipped first, so it is the newly shown view that gets cleared.
    vista_ =
        vista_ == VistaBase::PorResultados ? VistaBase::PorPronostico : VistaBase::PorResultados;
    reiniciarVista(vista_);
    limpiarContadores();
    indicadores.ciclosACero();
    tamanoSistema = 0;
    importadas = 0;
}

bool Combinacion::cambioModoPidePregunta() const {
    return contadores.condicionadas > 0;
}

void Combinacion::cambiarModo(ModoBase modo) {
    modo_ = modo;
    limpiarContadores();
    baseGuardada = true;
    importadas = 0;
    apuestasImportadas.vaciar();
    conteoResultados = {};
    ficheroAscii.clear();
    tooltipFicheroAscii.clear();
    ficheroBase = textos::kSinGuardar;
    tooltipFicheroBase.clear();
    indicadores.ciclosACero();
    // Counters were cleared first and both views are empty, so the final recalcularTamano writes
    // zero to both T and Ap. Iniciales.
    vista_ = VistaBase::PorResultados;
    DesactivarFiltros(filtros);
    InicializarFiltros(filtros);
    inicializarGanadora();
    reiniciarVistas();
    recalcularTamano();
}

void Combinacion::inicializarCombinacion() {
    for (auto& nombre : equipos) nombre.clear();
    tooltipEquipos.clear();
    limpiarContadores();
    DesactivarFiltros(filtros);
    InicializarFiltros(filtros);
    inicializarGanadora();
    reiniciarVistas();
    recalcularTamano();
    ficheroBase.clear();
    tooltipFicheroBase.clear();
    ficheroAscii.clear();
    tooltipFicheroAscii.clear();
    indicadores.ciclosACero();
    tamanoSistema = 0;
    importadas = 0;
    baseGuardada = true;
}

void Combinacion::fijarResultados(
    const std::array<std::array<bool, kResultados>, kPartidos>& celdas) {
    // Only the cells change here; trasBaseAlAzar must follow for T and the counters to match them.
    resultados_ = celdas;
}

void Combinacion::trasBaseAlAzar() {
    limpiarContadores();
    recalcularTamano();
    baseGuardada = false;
}

void Combinacion::vaciarEquipos() {
    for (auto& nombre : equipos) nombre.clear();
}

void Combinacion::seleccionarSigno(int equipo, Signo s) {
    // An already selected sign returns early, so the team's counter is not raised twice.
    if (signos_[equipo][s]) return;
    signos_[equipo][s] = true;
    ++contadorEquipo_[equipo];
}

void Combinacion::clicGanadora(int equipo, Signo s) {
    ganadora_[equipo] = s;
}

void Combinacion::inicializarGanadora() {
    ganadora_.fill(0);
}

void Combinacion::fijarImportadas(AlmacenApuestas nuevas) {
    apuestasImportadas = std::move(nuevas);
    importadas = apuestasImportadas.filas();
    conteoResultados = ContarResultados(apuestasImportadas);
    // The Resultados view is forced, and a cell is marked exactly when its code occurs in some
    // imported bet; T is not recomputed here.
    vista_ = VistaBase::PorResultados;
    for (int m = 0; m < kPartidos; ++m) {
        for (int r = 0; r < kResultados; ++r) resultados_[m][r] = conteoResultados[m][r] > 0;
    }
}

void Combinacion::reiniciarVista(VistaBase vista) {
    if (vista == VistaBase::PorResultados) {
        for (auto& partido : resultados_) partido.fill(false);
    } else {
        for (auto& equipo : signos_) equipo.fill(false);
        contadorEquipo_.fill(0);
    }
}

void Combinacion::reiniciarVistas() {
    reiniciarVista(VistaBase::PorResultados);
    reiniciarVista(VistaBase::PorPronostico);
}

}  // namespace velmora
