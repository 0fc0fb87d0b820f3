#include "cli/ProgresoConsola.h"

#include <unistd.h>

#include <signal.h>
#include <atomic>

#include "engine/AjustesReduccion.h"

namespace velmora::cli {

namespace {

std::atomic<bool> gInterrumpido{false};

// Ctrl+C, a polite kill and the loss of the terminal are all the user's wish to stop.
constexpr int kSenales[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kNumeroSenales = 3;
bool gAtendidas[kNumeroSenales];

void PorDefecto() {
    struct sigaction porDefecto {};
    porDefecto.sa_handler = SIG_DFL;
    for (int i = 0; i < kNumeroSenales; ++i) {
        if (gAtendidas[i]) sigaction(kSenales[i], &porDefecto, nullptr);
    }
}

// The first of these signals asks the run to stop and keep its best result; a second one ends
// the program at once.
extern "C" void AlInterrumpir(int) {
    gInterrumpido = true;
    PorDefecto();
}

constexpr qint64 kIntervaloLineaMs = 200;

}  // namespace

ProgresoConsola::ProgresoConsola(const Combinacion& combinacion, QTextStream& errores,
                                 std::optional<std::uint64_t> ciclos,
                                 std::optional<double> segundos, bool mejora)
    : combinacion_(combinacion),
      errores_(errores),
      ciclos_(ciclos),
      segundos_(segundos),
      terminal_(isatty(STDERR_FILENO) != 0),
      mejora_(mejora) {
    gInterrumpido = false;
    struct sigaction atender {};
    atender.sa_handler = AlInterrumpir;
    sigemptyset(&atender.sa_mask);
    for (int i = 0; i < kNumeroSenales; ++i) {
        sigaction(kSenales[i], nullptr, &anteriores_[i]);
        // A hangup ignored by whoever started us (nohup) stays ignored. SIGINT is handled even
        // when inherited as ignored: a script starts its background commands that way and must
        // still be able to stop a run and keep its result.
        gAtendidas[i] = kSenales[i] != SIGHUP || anteriores_[i].sa_handler != SIG_IGN;
        if (gAtendidas[i]) sigaction(kSenales[i], &atender, nullptr);
    }
    reloj_.start();
}

ProgresoConsola::~ProgresoConsola() {
    for (int i = 0; i < kNumeroSenales; ++i) {
        if (gAtendidas[i]) sigaction(kSenales[i], &anteriores_[i], nullptr);
    }
}

bool ProgresoConsola::interrumpido() {
    return gInterrumpido;
}

bool ProgresoConsola::ceder(PuntoCesion punto) {
    mostrar(false);
    if (gInterrumpido) return true;
    if (segundos_ && double(reloj_.elapsed()) >= *segundos_ * 1000.0) return true;
    return punto == PuntoCesion::FinCiclo && ciclos_ &&
           ValorNumerico(combinacion_.indicadores.ciclos) >= *ciclos_;
}

void ProgresoConsola::mostrar(bool forzar) {
    const Contadores& c = combinacion_.contadores;
    const bool mejora =
        mejora_ ? c.reducidas != mejorMostrado_ : c.tooltipReducidas != tooltipMostrado_;
    if (mejora) {
        tooltipMostrado_ = c.tooltipReducidas;
        mejorMostrado_ = c.reducidas;
    }
    if (terminal_) {
        const qint64 ahora = reloj_.elapsed();
        if (!forzar && !mejora && ultimaLinea_ >= 0 && ahora - ultimaLinea_ < kIntervaloLineaMs) {
            return;
        }
        ultimaLinea_ = ahora;
        errores_ << '\r' << linea() << "\x1b[K";
        errores_.flush();
        lineaViva_ = true;
    } else if (mejora) {
        errores_ << linea() << Qt::endl;
    }
}

QString ProgresoConsola::linea() const {
    if (mejora_) return QStringLiteral("Mejorar  Mejor: %1").arg(mejorMostrado_);
    return QStringLiteral("Ciclo %1  Mejor: %2  %3")
        .arg(QString::fromStdString(combinacion_.indicadores.ciclos))
        .arg(mejorMostrado_)
        .arg(QString::fromStdString(tooltipMostrado_));
}

void ProgresoConsola::terminar() {
    if (terminal_ && lineaViva_) {
        mostrar(true);
        errores_ << Qt::endl;
    }
}

}  // namespace velmora::cli
