#include "shell/ProgresoVentana.h"

#include <QCoreApplication>

namespace velmora {

namespace {

constexpr qint64 kIntervaloMs = 15;

}  // namespace

ProgresoVentana::ProgresoVentana(Combinacion& combinacion, std::function<void()> refrescar)
    : combinacion_(combinacion), refrescar_(std::move(refrescar)) {
    desdeUltimaVez_.start();
}

bool ProgresoVentana::ceder(PuntoCesion) {
    if (desdeUltimaVez_.elapsed() >= kIntervaloMs) {
        refrescar_();
        QCoreApplication::processEvents();
        desdeUltimaVez_.restart();
    }
    return combinacion_.peticionDetener;
}

}  // namespace velmora
