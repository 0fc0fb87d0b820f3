#pragma once

#include <string>
#include <vector>

namespace velmora {

// A matchday list: "1" .. "99" (the first entry is the one selected).
std::vector<std::string> ListaJornadas();

// The 61 seasons "1990/1991" .. "2050/2051".
std::vector<std::string> ListaTemporadas();

// The season of a date: January to July of year Y belong to "Y-1/Y", August to December to
// "Y/Y+1".
std::string TemporadaDe(int anio, int mes);

}  // namespace velmora
