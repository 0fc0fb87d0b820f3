/*
 * Runs the bet-reduction improvement for the command line. It first checks that the current
 * reduced bets cover every conditioned bet within the radius, then chooses a seed. It then drives
 * MejorarReduccion with a console progress object, which applies the stop rules and copies each
 * smaller covering into the Reducidas counter. The combination's reduced bets are replaced only
 * when the search reports an improvement.
 */
#include "cli/Mejora.h"

#include "cli/ProgresoConsola.h"
#include "engine/AjustesReduccion.h"
#include "engine/MejorarReduccion.h"
#include "engine/Textos.h"
#include "modelo/Aleatorio.h"

namespace velmora::cli {

namespace {

// The console's stop rules and live line; every smaller covering becomes the Reducidas counter
// the line shows.
class ProgresoMejoraConsola final : public ProgresoMejora {
  public:
    ProgresoMejoraConsola(Combinacion& c, QTextStream& errores, std::optional<double> segundos)
        : combinacion_(c), consola_(c, errores, std::nullopt, segundos, true) {}

    bool ceder(PuntoCesion punto) override { return consola_.ceder(punto); }
    void mejorada(std::size_t apuestas) override {
        // Changing this counter is what makes ProgresoConsola, in mejora mode, see an improvement
        // and show a new line.
        combinacion_.contadores.reducidas = static_cast<std::int64_t>(apuestas);
    }
    void terminar() { consola_.terminar(); }

  private:
    Combinacion& combinacion_;
    ProgresoConsola consola_;
};

std::uint64_t Semilla(Combinacion& c, std::optional<std::uint64_t> semilla, QTextStream& errores) {
    if (semilla) return *semilla;
    bool sorteada = false;
    // SemillaMejora works from the set-up's seed and sets sorteada when it draws one. Only a drawn
    // seed is printed, so --semilla 7 returns 7 with nothing on stderr.
    const std::uint64_t s = SemillaMejora(c.ajustes.semilla, sorteada);
    if (sorteada) errores << QString::fromUtf8(textos::kUltimaSemilla) << s << Qt::endl;
    return s;
}

}  // namespace

QString NombreTipoReduccion(int tipo) {
    if (tipo <= 0) return QStringLiteral("Al directo");
    // For example, tipo 1 gives "Al 5" and tipo 4 gives "Al 2".
    return QStringLiteral("Al %1").arg(6 - tipo);
}

bool MejorarApuestas(Combinacion& c, int radio, std::optional<double> segundos,
                     std::optional<std::uint64_t> semilla, QTextStream& errores,
                     NotificadorConsola& notificador) {
    const std::size_t sinCubrir =
        ObjetivosSinCubrir(c.apuestasCondicionadas, radio, c.apuestasReducidas);
    // Any uncovered conditioned bet stops the run here, before a seed is chosen or the progress
    // object installs its signal handlers.
    if (sinCubrir > 0) {
        notificador.error(
            QStringLiteral("ERROR: Las apuestas reducidas no garantizan el \"%1\": %2 apuestas "
                           "condicionadas quedan sin cubrir. No se puede mejorar una reducción "
                           "incompleta.")
                .arg(NombreTipoReduccion(radio))
                .arg(sinCubrir));
        return false;
    }
    const std::uint64_t s = Semilla(c, semilla, errores);
    // The counter is set before the progress object exists, so its first line starts from the
    // initial count.
    c.contadores.reducidas = static_cast<std::int64_t>(c.apuestasReducidas.filas());
    ProgresoMejoraConsola progreso(c, errores, segundos);
    ResultadoMejora r =
        MejorarReduccion(c.apuestasCondicionadas, radio, c.apuestasReducidas, s, progreso);
    // terminar closes the live terminal line before anything else is written.
    progreso.terminar();
    if (r.estado == EstadoMejora::Mejorada) c.apuestasReducidas = std::move(r.reduccion);
    // On any state other than Mejorada the initial bets stay. Either way the counter is recomputed
    // from the bets kept, overriding what mejorada last stored.
    c.contadores.reducidas = static_cast<std::int64_t>(c.apuestasReducidas.filas());
    return true;
}

}  // namespace velmora::cli
