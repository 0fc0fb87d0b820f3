#pragma once

#include <QElapsedTimer>
#include <functional>

#include "engine/Combinacion.h"
#include "modelo/Progreso.h"

namespace velmora {

// The window's side of a long calculation: at a yield it shows what the engine reports and lets
// the event loop run, so that the window repaints and the stop image can be clicked. Yields come
// far more often than a screen can show, so the events are processed at most every few
// milliseconds; a stop request is honoured at the first yield after the click.
class ProgresoVentana final : public Progreso {
  public:
    ProgresoVentana(Combinacion& combinacion, std::function<void()> refrescar,
                    std::function<void()> finCiclo = {});
    bool ceder(PuntoCesion punto) override;

  private:
    Combinacion& combinacion_;
    std::function<void()> refrescar_;
    std::function<void()> finCiclo_;  // at the end of every cycle, before any throttling
    QElapsedTimer desdeUltimaVez_;
};

}  // namespace velmora
