#pragma once

#include <QString>
#include <array>
#include <string>

#include "filters/Filtros.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace velmora {

using NombresEquipos = std::array<std::string, kEquipos>;

// What every filter editor shows of the teams: the heading "Equipos" (lblTituloEquipos), the
// twelve names copied from the main window into locked boxes txtPartido(0..11), and the match
// numbers "1".."6" (Label8(0..5)). Each editor lays them out beside its own rows.
struct ControlesEquipos {
    QLabel* titulo = nullptr;
    std::array<QLineEdit*, kEquipos> nombres{};
    std::array<QLabel*, kPartidos> numeros{};
};
ControlesEquipos CrearControlesEquipos(const NombresEquipos& equipos, QWidget* padre);

// An editor's caption at load: the design caption, then " (" + what is counted + " ", the
// ContarActivos text of the kind's title, and ")": "FILTRO Grupos Generales (GRUPOS activos 2 de
// 100)".
QString TituloEditor(const char* disenio, const char* contados, const Filtros& filtros,
                     const char* tituloContar);

// A set of allowed values as the editors show it: ascending, joined by "," without blanks
// ("0,3,5"); empty when none is allowed.
template <std::size_t N>
QString TextoValores(const std::array<bool, N>& permitidos) {
    QString texto;
    for (std::size_t v = 0; v < N; ++v) {
        if (!permitidos[v]) continue;
        if (!texto.isEmpty()) texto += QLatin1Char(',');
        texto += QString::number(v);
    }
    return texto;
}

}  // namespace velmora
