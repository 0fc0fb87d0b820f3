/*
 * Creates a named QPushButton with text, tooltip and parent, with auto-default turned off.
 */
#include "engine/ui/Boton.h"

#include <QPushButton>

namespace velmora {

QPushButton* CrearBoton(const QString& nombre, const QString& texto, const QString& ayuda,
                        QWidget* padre) {
    auto* boton = new QPushButton(texto, padre);
    boton->setObjectName(nombre);
    boton->setToolTip(ayuda);
    boton->setAutoDefault(false);
    return boton;
}

}  // namespace velmora
