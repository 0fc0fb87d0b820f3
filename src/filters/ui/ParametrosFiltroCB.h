#pragma once

#include <span>
#include <string>

#include "filters/Filtros.h"

namespace velmora {

// What tells the base-column editor by results (frmFiltroCBRES) from the one by goals
// (frmFiltroCBGOLES). Everything else is one design: a base column has one drop-down list per
// row, and its allowed hit counts run from 0 to the number of rows.
struct ParametrosFiltroCB {
    const char* ventana;                     // objectName of the dialog
    const char* disenio;                     // caption, before the count of active base columns
    TipoFiltro tipo;                         // the kind it edits and switches on
    int filas;                               // a row per match (6) or per team (12)
    std::span<const char* const> elementos;  // each list's items, "---" first
    const char* tituloContar;                // the title ContarActivos counts by
    bool modificarActiva;                    // whether MODIFICAR switches the kind on
    // The texts and the allowed hit counts (0..filas) of base column `cb` (0-based).
    std::span<std::string> (*pronostico)(Filtros& filtros, int cb);
    std::span<bool> (*aciertos)(Filtros& filtros, int cb);

    bool porEquipos() const { return filas == kEquipos; }
};

// The parameters of CBResultados or CBGoles.
const ParametrosFiltroCB& ParametrosCB(TipoFiltro tipo);

// A stored text as its list shows it: blanks around it removed ("0  " is "0"). A text that is no
// item of the list shows as "---".
std::string ElementoCB(const ParametrosFiltroCB& p, const std::string& guardado);
// How a list's item is stored: padded with blanks to three characters ("0" as "0  ").
std::string GuardadoCB(const std::string& elemento);

// How many rows of base column `cb` forecast something, which bounds its hit counts.
int FilasPuestasCB(const ParametrosFiltroCB& p, Filtros& filtros, int cb);

}  // namespace velmora
