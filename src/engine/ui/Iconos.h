#pragma once

#include <QIcon>

class QToolButton;
class QWidget;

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
    Garantias,
    Escrutador,
    Analisis,
    GuardarARN,
    Sellado,
    // The prize calculator's commands.
    InicializarCalculadora,
    InformePremios,
    AbrirPremios,
    GuardarPremios,
    DescargarPremios,
    Ayuda,
    Mejorar,
};

// The desktop's own picture when its icon theme has one under the freedesktop name of the
// command, so that the window matches the other programs; otherwise the program's SVG picture.
QIcon CrearIcono(Icono icono);

// An image command: its picture in a small frame of the same size for every image command, so a
// row of them lines up with the cells beside it. A picture has no text of its own, so screen
// readers say what the tooltip says.
QToolButton* CrearImagen(const QString& nombre, Icono icono, const QString& tooltip,
                         QWidget* padre = nullptr);

}  // namespace velmora
