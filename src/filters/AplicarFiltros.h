#pragma once

#include <cstdint>

#include "filters/Filtros.h"
#include "modelo/AlmacenApuestas.h"
#include "modelo/Progreso.h"

namespace velmora {

// The filter step of "Calcular": evaluates the active kinds over the SistemaTotal rows whose
// mark is 0, marks every eliminated row with 1, fills eliminadasPorFiltro and returns the total
// number of rows eliminated. The marks and counters are those of running every record of every
// active kind over the whole system in turn, but the rows are read once. The cells must hold
// Resultado codes 1..16. Yields once for every 1000 rows, in rounds after each block of about a
// million rows judged on every core; a stop request does not cut the step short.
std::int32_t AplicarFiltros(Filtros& filtros, const AlmacenApuestas& sistema,
                            MarcasEliminadas& marcas, Progreso& progreso);

}  // namespace velmora
