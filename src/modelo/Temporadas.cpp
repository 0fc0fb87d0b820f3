/*
 * Builds the fixed matchday and season lists offered for selection and maps a date to its season.
 * A season starts in August.
 */
#include "modelo/Temporadas.h"

namespace velmora {

namespace {

std::string Temporada(int primerAnio) {
    return std::to_string(primerAnio) + "/" + std::to_string(primerAnio + 1);
}

}  // namespace

std::vector<std::string> ListaJornadas() {
    std::vector<std::string> lista;
    for (int j = 1; j <= 99; ++j) lista.push_back(std::to_string(j));
    return lista;
}

std::vector<std::string> ListaTemporadas() {
    std::vector<std::string> lista;
    for (int anio = 1990; anio <= 2050; ++anio) lista.push_back(Temporada(anio));
    return lista;
}

std::string TemporadaDe(int anio, int mes) {
    // Example: March 2024 gives "2023/2024", and August 2024 gives "2024/2025".
    return Temporada(mes >= 8 ? anio : anio - 1);
}

}  // namespace velmora
