#pragma once

#include <vector>

#include "modelo/Aleatorio.h"

namespace velmora {

// The star field behind the about dialog: stars enter from the left, each at a speed that grows
// with its size, and are born again at random when they leave on the right.
class CampoEstrellas {
  public:
    struct Estrella {
        double x;
        double y;
        double tamano;  // radius, 0 to 3
    };
    static constexpr int kEstrellas = 151;

    // Every star starts somewhere up to one width to the left of the field.
    CampoEstrellas(double ancho, double alto, Aleatorio& aleatorio);

    // One frame: stars far to the left jump in by 10, every star moves a quarter of its size,
    // and one past the right edge is born again.
    void avanzar();

    const std::vector<Estrella>& estrellas() const { return estrellas_; }

  private:
    Estrella nacer();

    double ancho_;
    double alto_;
    Aleatorio& aleatorio_;
    std::vector<Estrella> estrellas_;
};

}  // namespace velmora
