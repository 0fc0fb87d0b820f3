#pragma once

#include <signal.h>
#include <QElapsedTimer>
#include <QString>
#include <QTextStream>

#include <cstdint>
#include <optional>

#include "engine/Combinacion.h"
#include "modelo/Progreso.h"

namespace velmora::cli {

// The stop rules of velmora-cli, applied where the window would let the stop image act:
// a cycle limit (at the end-of-cycle yield of the cycle whose number reaches it), a time limit
// and Ctrl+C, SIGTERM or SIGHUP (the first one stops the run keeping its best result, a second
// one ends the program). The signals are handled while the object lives, so also while the
// result is written. Progress — cycle, best count and the cycle it came from — goes to stderr: one
// live line on a terminal, otherwise one line per improvement. For "Mejorar" (`mejora`) the line
// is the best count alone, and an improvement is a change of it.
class ProgresoConsola final : public Progreso {
  public:
    ProgresoConsola(const Combinacion& combinacion, QTextStream& errores,
                    std::optional<std::uint64_t> ciclos, std::optional<double> segundos,
                    bool mejora = false);
    ~ProgresoConsola() override;

    bool ceder(PuntoCesion punto) override;
    // Ends the live line, if one was shown.
    void terminar();
    // Whether a signal has asked the run to stop.
    static bool interrumpido();

  private:
    void mostrar(bool forzar);
    QString linea() const;

    const Combinacion& combinacion_;
    QTextStream& errores_;
    std::optional<std::uint64_t> ciclos_;
    std::optional<double> segundos_;
    QElapsedTimer reloj_;
    qint64 ultimaLinea_ = -1;
    bool terminal_ = false;
    bool lineaViva_ = false;
    bool mejora_ = false;
    // The handlers found on construction, put back on destruction: "calcular --mejorar" holds
    // one of these inside another.
    struct sigaction anteriores_[3];
    std::int64_t mejorMostrado_ = 0;
    std::string tooltipMostrado_;
};

}  // namespace velmora::cli
