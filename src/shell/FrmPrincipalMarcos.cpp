// The hover frames of the toolbar images and of the "Calcular" caption.
#include <QFrame>
#include <QPushButton>
#include <QToolButton>

#include "engine/ui/NombreMatriz.h"
#include "shell/FrmPrincipal.h"
#include "shell/MarcoAlPasar.h"

namespace velmora {

void FrmPrincipal::ponerMarcos() {
    // In toolbar order: image i gets the frame ShapeBorde(i).
    static const char* const kImagenes[] = {"imgCalcular", "imgGarantias", "imgEscrutador",
                                            "imgAnalisis", "imgSellado",   "imgGuardarARN",
                                            "imgAyuda"};
    for (int i = 0; i < static_cast<int>(std::size(kImagenes)); ++i) {
        if (auto* imagen = findChild<QWidget*>(QLatin1String(kImagenes[i])))
            PonerMarcoAlPasar(imagen, NombreMatriz("ShapeBorde", i));
    }
    // "Mejorar" came after that numbering: its frame takes the next number.
    PonerMarcoAlPasar(imgMejorar_,
                      NombreMatriz("ShapeBorde", static_cast<int>(std::size(kImagenes))));
    // Over the caption the frame shows; over the rest of its panel it goes.
    if (auto* lblCalcular = findChild<QPushButton*>(QStringLiteral("lblCalcular")))
        PonerMarcoAlPasar(lblCalcular, QStringLiteral("BordeCalcular"));
}

}  // namespace velmora
