// The chart of a reduction's best size cycle after cycle.
#include <string>

#include "engine/ui/Graficos.h"
#include "shell/FrmPrincipal.h"

namespace velmora {

namespace {

// Cycles can end hundreds of times a second on a small system: the chart is redrawn at most this
// often while they run, and once more at the end.
constexpr qint64 kRedibujoMs = 250;

}  // namespace

// A point where the best size changes, and the end of the level it holds: while the best stays
// the same, the level's last point moves on with the cycles instead of adding one per cycle.
void FrmPrincipal::anotarCiclo() {
    const std::string& texto = combinacion_.indicadores.ciclos;
    const double ciclo = texto.empty() ? 0.0 : std::stod(texto);
    const double mejor = static_cast<double>(combinacion_.contadores.reducidas);
    const qsizetype n = evolucion_.size();
    if (n >= 2 && evolucion_[n - 1].y() == mejor && evolucion_[n - 2].y() == mejor) {
        evolucion_[n - 1].setX(ciclo);
    } else {
        evolucion_.append(QPointF(ciclo, mejor));
    }
    if (!ultimoGrafico_.isValid() || ultimoGrafico_.elapsed() >= kRedibujoMs) mostrarEvolucion();
}

void FrmPrincipal::mostrarEvolucion() {
    ultimoGrafico_.start();
    if (evolucion_.size() < 2) {
        grfReduccion_->hide();
        Grafico::Vaciar(grfReduccion_);
        return;
    }
    Grafico::Linea(grfReduccion_, evolucion_, ejeEvolucion_, QStringLiteral("Apuestas"));
    grfReduccion_->show();
}

}  // namespace velmora
