/*
 * Keeps a fixed set of stars that drift right each frame, drawing new positions and sizes from the
 * Aleatorio the caller lends.
 */
#include "shell/CampoEstrellas.h"

namespace velmora {

CampoEstrellas::CampoEstrellas(double ancho, double alto, Aleatorio& aleatorio)
    : ancho_(ancho), alto_(alto), aleatorio_(aleatorio) {
    estrellas_.reserve(kEstrellas);
    for (int i = 0; i < kEstrellas; ++i) estrellas_.push_back(nacer());
}

CampoEstrellas::Estrella CampoEstrellas::nacer() {
    const double r1 = aleatorio_.siguiente();
    const double r2 = aleatorio_.siguiente();
    const double r3 = aleatorio_.siguiente();
    // x is a negative multiple of the width, so a new star starts at or to the left of the field's
    // left edge.
    return {-r1 * ancho_, r2 * alto_, r3 * 3};
}

void CampoEstrellas::avanzar() {
    for (Estrella& e : estrellas_) {
        if (e.x < -5) e.x += 10;
        e.x += e.tamano / 4;
        if (e.x > ancho_) e = nacer();
    }
}

}  // namespace velmora
