/*
 * Maps each Icono to a pair of names: a freedesktop theme name, which may be empty, and an SVG
 * file among the program's resources. CrearIcono turns that pair into a QIcon. It uses the theme's
 * picture when a name is given and the theme has it; otherwise it falls back to the program's SVG.
 * CrearImagen wraps that icon in a flat tool button of fixed size, with the tooltip also serving
 * as its accessible name.
 */
#include "engine/ui/Iconos.h"

#include <QToolButton>

namespace velmora {

namespace {

// Both fields point at string literals, so the pair can be returned by value without owning
// anything.
struct Imagen {
    const char* tema;     // freedesktop icon name; empty when no standard name fits
    const char* fichero;  // the program's own picture, under :/iconos
};

Imagen ImagenDe(Icono icono) {
    switch (icono) {
        case Icono::Calcular:
            return {"media-playback-start", "calcular.svg"};
        case Icono::Detener:
            return {"process-stop", "detener.svg"};
        case Icono::Todo:
            return {"edit-select-all", "todo.svg"};
        case Icono::Nada:
            return {"edit-clear", "nada.svg"};
        case Icono::VaciarEquipos:
            return {"edit-clear-all", "vaciar-equipos.svg"};
        case Icono::InicializarCombinacion:
            return {"document-new", "inicializar-combinacion.svg"};
        case Icono::Abrir:
            return {"document-open", "abrir.svg"};
        case Icono::Guardar:
            return {"document-save", "guardar.svg"};
        case Icono::InicializarOpciones:
            return {"document-revert", "inicializar-opciones.svg"};
        case Icono::Resumen:
            return {"text-x-generic", "resumen.svg"};
        case Icono::Escrutador:
            return {"edit-find", "escrutador.svg"};
        // No standard name tells these apart from the ones above.
        case Icono::Garantias:
            return {"", "garantias.svg"};
        case Icono::Analisis:
            return {"", "analisis.svg"};
        case Icono::GuardarARN:
            return {"", "guardar-arn.svg"};
        case Icono::Mejorar:
            return {"", "mejorar.svg"};
        case Icono::Ayuda:
            return {"help-contents", "ayuda.svg"};
        case Icono::Sellado:
            return {"", "sellado.svg"};
        case Icono::DesactivarFiltros:
            return {"", "desactivar-filtros.svg"};
        case Icono::InformeEliminadas:
            return {"", "informe-eliminadas.svg"};
        case Icono::InicializarCalculadora:
            return {"", "inicializar-calculadora.svg"};
        case Icono::InformePremios:
            return {"", "informe-premios.svg"};
        case Icono::AbrirPremios:
            return {"", "abrir-premios.svg"};
        case Icono::GuardarPremios:
            return {"", "guardar-premios.svg"};
        case Icono::DescargarPremios:
            return {"", "descargar-premios.svg"};
    }
    // The switch names every member of Icono, so only a value outside the enumeration reaches this
    // line, and it gets no theme name and no file.
    return {"", ""};
}

}  // namespace

QIcon CrearIcono(Icono icono) {
    const Imagen imagen = ImagenDe(icono);
    // The program's own SVG is always built from ":/iconos/" plus the file name, to serve either
    // as the icon itself or as the theme's fallback.
    const QIcon propia(QStringLiteral(":/iconos/") + QLatin1String(imagen.fichero));
    // A command with no theme name skips the theme lookup entirely and shows the program's
    // picture.
    if (*imagen.tema == '\0') return propia;
    // fromTheme returns the given fallback when the current icon theme has no icon under that
    // name.
    return QIcon::fromTheme(QLatin1String(imagen.tema), propia);
}

QToolButton* CrearImagen(const QString& nombre, Icono icono, const QString& tooltip,
                         QWidget* padre) {
    auto* imagen = new QToolButton(padre);
    imagen->setObjectName(nombre);
    imagen->setIcon(CrearIcono(icono));
    // A 16-pixel picture in a fixed 20 × 20 frame makes every image command take the same room,
    // whatever icon it shows.
    imagen->setIconSize(QSize(16, 16));
    imagen->setFixedSize(20, 20);
    // autoRaise keeps the button flat until the pointer is over it.
    imagen->setAutoRaise(true);
    imagen->setToolTip(tooltip);
    imagen->setAccessibleName(tooltip);
    imagen->setCursor(Qt::PointingHandCursor);
    return imagen;
}

}  // namespace velmora
