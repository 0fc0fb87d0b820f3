#include "filters/ui/ParametrosFiltroCB.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr const char* kResultadosLista[] = {"---", "0-0", "0-1", "0-2", "0-M", "1-0",
                                            "1-1", "1-2", "1-M", "2-0", "2-1", "2-2",
                                            "2-M", "M-0", "M-1", "M-2", "M-M"};
constexpr const char* kGolesLista[] = {"---", "0", "1", "2", "M"};

const ParametrosFiltroCB kPorResultados{
    "frmFiltroCBRES",
    "FILTRO Columnas Base por RESULTADOS",
    TipoFiltro::CBResultados,
    kPartidos,
    kResultadosLista,
    "CB RESULTADOS",
    true,
    [](Filtros& f, int cb) { return std::span<std::string>(f.cbResultados[cb].pronostico); },
    [](Filtros& f, int cb) { return std::span<bool>(f.cbResultados[cb].aciertos); },
};

// Here only giving the focus to a list switches the kind on: choosing hit counts alone does not.
const ParametrosFiltroCB kPorGoles{
    "frmFiltroCBGOLES",
    "FILTRO Columnas Base por GOLES",
    TipoFiltro::CBGoles,
    kEquipos,
    kGolesLista,
    "CB GOLES",
    false,
    [](Filtros& f, int cb) { return std::span<std::string>(f.cbGoles[cb].pronostico); },
    [](Filtros& f, int cb) { return std::span<bool>(f.cbGoles[cb].aciertos); },
};

std::string SinBlancos(const std::string& texto) {
    const auto inicio = texto.find_first_not_of(' ');
    if (inicio == std::string::npos) return {};
    return texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
}

}  // namespace

const ParametrosFiltroCB& ParametrosCB(TipoFiltro tipo) {
    return tipo == TipoFiltro::CBGoles ? kPorGoles : kPorResultados;
}

std::string ElementoCB(const ParametrosFiltroCB& p, const std::string& guardado) {
    const std::string elemento = SinBlancos(guardado);
    const bool esElemento = std::any_of(p.elementos.begin(), p.elementos.end(),
                                        [&](const char* e) { return elemento == e; });
    return esElemento ? elemento : kSinPronostico;
}

std::string GuardadoCB(const std::string& elemento) {
    std::string guardado = elemento;
    if (guardado.size() < 3) guardado.resize(3, ' ');
    return guardado;
}

// A text no list holds (only a hand-edited set-up file has one) forecasts nothing, as the filter
// itself reads it; counting it would ask for hit counts of a column that shows no forecast.
int FilasPuestasCB(const ParametrosFiltroCB& p, Filtros& filtros, int cb) {
    const std::span<std::string> textos = p.pronostico(filtros, cb);
    return static_cast<int>(std::count_if(textos.begin(), textos.end(), [&](const std::string& t) {
        return ElementoCB(p, t) != kSinPronostico;
    }));
}

}  // namespace velmora
