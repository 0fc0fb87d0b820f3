#pragma once

#include <QDateTime>

namespace velmora {

class Reloj {
  public:
    virtual ~Reloj() = default;
    virtual QDateTime ahora() const = 0;
};

class RelojSistema final : public Reloj {
  public:
    QDateTime ahora() const override;
};

// The current season text ("2026/2027") of a clock.
QString TemporadaActual(const Reloj& reloj);

}  // namespace velmora
