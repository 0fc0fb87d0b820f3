#pragma once

#include <QIcon>

namespace velmora {

// The pictures of the window's image commands, drawn at run time so that no image file has to
// be shipped.
enum class Icono {
    Calcular,
    Detener,
    Todo,
    Nada,
    Inicializar,
    Cambiar,
    Abrir,
    Guardar,
    Opciones,
    Informe,
};

QIcon CrearIcono(Icono icono);

}  // namespace velmora
