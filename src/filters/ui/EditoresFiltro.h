#pragma once

#include "filters/ui/ComunEditores.h"

class QWidget;

namespace velmora {

class Mensajes;

// The editor of each filter kind, opened modally over the filter store; each returns when the
// user leaves it with "&Volver" (the only way out). An editor holds no filter data of its own:
// what the user edits is in the store when it returns, and the editor switches its own kind on
// (filtros.activado) when the user edits it, as its rules say. The page shown is the kind's
// bloqueActual, which the caller sets.
void EditarFiltro(TipoFiltro tipo, Filtros& filtros, const NombresEquipos& equipos,
                  Mensajes& mensajes, QWidget* padre);

// One function per design, each with its two parameter sets where it has two.
void EditarFiltroCB(TipoFiltro tipo, Filtros& filtros, const NombresEquipos& equipos,
                    Mensajes& mensajes, QWidget* padre);  // CBResultados, CBGoles
void EditarFiltroGrupos(TipoFiltro tipo, Filtros& filtros, const NombresEquipos& equipos,
                        Mensajes& mensajes, QWidget* padre);  // Grupos, SumaGoles
void EditarFiltroGruposResultados(Filtros& filtros, const NombresEquipos& equipos,
                                  Mensajes& mensajes, QWidget* padre);
void EditarFiltroFiguras(Filtros& filtros, QWidget* padre);

}  // namespace velmora
