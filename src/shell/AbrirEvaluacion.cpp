/*
 * Runs the shared entry check before an evaluation dialog or the sealing submission. Each public
 * function only picks the question text and passes the rest to Comprobar. Comprobar refuses an
 * empty combination, sets the caller's count and may ask for confirmation. Only then does it run
 * the caller's abrir callback.
 */
#include "shell/AbrirEvaluacion.h"

#include <algorithm>

namespace velmora {

namespace {

QString Pregunta(Evaluacion evaluacion) {
    switch (evaluacion) {
        case Evaluacion::Garantias:
            return QStringLiteral("¿ DESEA VER LAS GARANTIAS DE TODAS FORMAS ?");
        case Evaluacion::Escrutinio:
            return QStringLiteral("¿ DESEA VER EL ESCRUTINIO DE TODAS FORMAS ?");
        case Evaluacion::Analisis:
            return QStringLiteral("¿ DESEA VER EL ANALISIS DE TODAS FORMAS ?");
    }
    return {};
}

bool Comprobar(const Combinacion& c, Mensajes& mensajes, const QString& pregunta,
               std::int32_t& apuestasActuales, const std::function<void()>& abrir) {
    if (c.tamanoSistema == 0 && c.importadas == 0) {
        mensajes.error(QStringLiteral("ERROR: Apuestas TOTALES igual a 0."));
        return false;
    }
    // The reduced count is 64-bit and is capped at INT32_MAX to fit the 32-bit out parameter: for
    // example, 3,000,000,000 becomes 2,147,483,647.
    const auto mostradas =
        static_cast<std::int32_t>(std::min<std::int64_t>(c.contadores.reducidas, INT32_MAX));
    if (c.importadas == 0 && mostradas == 0) {
        mensajes.error(QStringLiteral("ERROR: No hay apuestas generadas."));
        return false;
    }
    // Set before the question, so the caller's count is updated even when the user then declines
    // and false is returned.
    apuestasActuales = mostradas;
    if (c.cambiosDesdeGeneracion &&
        !mensajes.pregunta(QStringLiteral("Ha habido cambios desde la última generación,\n") +
                           pregunta)) {
        return false;
    }
    abrir();
    return true;
}

}  // namespace

bool AbrirEvaluacion(const Combinacion& c, Mensajes& mensajes, Evaluacion evaluacion,
                     std::int32_t& apuestasActuales, const std::function<void()>& abrir) {
    return Comprobar(c, mensajes, Pregunta(evaluacion), apuestasActuales, abrir);
}

bool AbrirSellado(const Combinacion& c, Mensajes& mensajes, std::int32_t& cuenta,
                  const std::function<void()>& abrir) {
    return Comprobar(c, mensajes,
                     QStringLiteral("¿ DESEA ENVIAR A SELLAR LAS APUESTAS DE TODAS FORMAS ?"),
                     cuenta, abrir);
}

}  // namespace velmora
