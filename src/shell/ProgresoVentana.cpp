/*
 * Connects a long calculation to the window: at each yield it may run a per-cycle callback,
 * refreshes and processes events at most every kIntervaloMs, and returns the combination's stop
 * request.
 */
#include "shell/ProgresoVentana.h"

#include <QCoreApplication>

namespace velmora {

namespace {

// At most about 66 refreshes a second, whatever the yield rate.
constexpr qint64 kIntervaloMs = 15;

}  // namespace

ProgresoVentana::ProgresoVentana(Combinacion& combinacion, std::function<void()> refrescar,
                                 std::function<void()> finCiclo)
    : combinacion_(combinacion), refrescar_(std::move(refrescar)), finCiclo_(std::move(finCiclo)) {
    // Started here, so the first refresh comes 15 ms after construction.
    desdeUltimaVez_.start();
}

bool ProgresoVentana::ceder(PuntoCesion punto) {
    // Runs at every cycle end regardless of the timer. The default empty function is skipped.
    if (punto == PuntoCesion::FinCiclo && finCiclo_) finCiclo_();
    if (desdeUltimaVez_.elapsed() >= kIntervaloMs) {
        refrescar_();
        QCoreApplication::processEvents();
        // Restarting after processEvents means time spent handling events does not count: if
        // processing takes 40 ms, the next refresh still waits another 15 ms.
        desdeUltimaVez_.restart();
    }
    // Read after processEvents, so a stop click handled during this yield is already reported by
    // it.
    return combinacion_.peticionDetener;
}

}  // namespace velmora
