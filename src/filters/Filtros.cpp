/*
 * Sets up, switches off and summarises the filter store the evaluators read. The constructor runs
 * InicializarFiltros, which leaves `activado` at its all-false start. ContarActivos counts the
 * records an editor shows as active, and the two name functions map kind and figure numbers to
 * their texts.
 */
#include "filters/Filtros.h"

#include <algorithm>
#include <string>

namespace velmora {

Filtros::Filtros() {
    InicializarFiltros(*this);
}

// True when any switch is ticked, whatever the records hold.
bool Filtros::algunoActivo() const {
    return std::any_of(activado.begin(), activado.end(), [](bool a) { return a; });
}

void InicializarFiltros(Filtros& f) {
    for (auto& cb : f.cbResultados) {
        cb.pronostico.fill(kSinPronostico);
        cb.aciertos.fill(false);
    }
    // The other records are replaced by value-initialised ones, whose flags are all false, while
    // forecast slots get "---" explicitly.
    f.grupos.fill(Grupo{});
    for (auto& cb : f.cbGoles) {
        cb.pronostico.fill(kSinPronostico);
        cb.aciertos.fill(false);
    }
    f.sumaGoles.fill(SumaGoles{});
    f.gruposResultados.fill(GrupoResultados{});
    f.figurasResultados.fill(false);
    f.bloqueActual.fill(1);
    f.eliminadasPorFiltro.fill(0);
}

void DesactivarFiltros(Filtros& filtros) {
    filtros.activado.fill(false);
}

namespace {

template <std::size_t N>
bool Alguno(const std::array<bool, N>& flags) {
    return std::any_of(flags.begin(), flags.end(), [](bool f) { return f; });
}

// How many records hold an allowed value: what the editors call an active record.
template <class Registro, class Predicado>
int Contar(const std::array<Registro, kRegistrosFiltro>& registros, Predicado tieneValor) {
    return static_cast<int>(std::count_if(registros.begin(), registros.end(), tieneValor));
}

}  // namespace

std::string ContarActivos(const Filtros& f, const std::string& titulo) {
    int activos = 0;
    // Titles must match exactly. A record counts when any accepted-count flag is set, so forecasts
    // or members alone do not count.
    if (titulo == "CB RESULTADOS") {
        activos = Contar(f.cbResultados, [](const CBResultados& r) { return Alguno(r.aciertos); });
    } else if (titulo == "GRUPOS GENERALES") {
        // A group counts even with no member match, or with flags only above its last member,
        // cases whose compiled record rejects nothing.
        activos = Contar(f.grupos, [](const Grupo& r) {
            return Alguno(r.victoriaslocales) || Alguno(r.empates) || Alguno(r.derrotaslocales);
        });
    } else if (titulo == "CB GOLES") {
        activos = Contar(f.cbGoles, [](const CBGoles& r) { return Alguno(r.aciertos); });
    } else if (titulo == "SUMAS GOLES") {
        activos = Contar(f.sumaGoles, [](const SumaGoles& r) { return Alguno(r.sumagoles); });
    } else if (titulo == "GRUPOS RESULTADOS") {
        activos =
            Contar(f.gruposResultados, [](const GrupoResultados& r) { return Alguno(r.aciertos); });
    } else {
        return {};
    }
    // For example, 3 counted records give "3 de 100".
    return std::to_string(activos) + " de " + std::to_string(kRegistrosFiltro);
}

const char* NombreTipoFiltro(int tipo) {
    static constexpr const char* kNombres[kTiposFiltro] = {
        "CBRESULTADOS", "GRUPOS", "CBGOLES", "SUMAGOLES", "GRUPOSRESULTADOS", "FIGURASRESULTADOS"};
    // A kind outside 0..5 gives an empty text rather than reading past the table.
    return tipo >= 0 && tipo < kTiposFiltro ? kNombres[tipo] : "";
}

const char* NombreFigura(int figura) {
    static constexpr const char* kNombres[kFiguras] = {
        "6-0",     "5-1",   "4-2",     "4-1-1",     "3-3",        "3-2-1",
        "3-1-1-1", "2-2-2", "2-2-1-1", "2-1-1-1-1", "1-1-1-1-1-1"};
    // Figure numbers are 1-based here, so figure 1 is index 0.
    return figura >= 1 && figura <= kFiguras ? kNombres[figura - 1] : "";
}

}  // namespace velmora
