#pragma once

#include <QIcon>

namespace velmora {

// The pictures of the window's image commands. Each command that does something different has
// a picture of its own; a command repeated per match or per Base source shares it.
enum class Icono {
    Calcular,
    Detener,
    Todo,
    Nada,
    VaciarEquipos,
    InicializarCombinacion,
    Abrir,
    Guardar,
    InicializarOpciones,
    Resumen,
    DesactivarFiltros,
    InformeEliminadas,
};

// The desktop's own picture when its icon theme has one under the freedesktop name of the
// command, so that the window matches the other programs; otherwise the program's SVG picture.
QIcon CrearIcono(Icono icono);

}  // namespace velmora
