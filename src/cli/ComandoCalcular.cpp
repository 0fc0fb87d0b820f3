/*
 * Implements the calcular command. It first checks the numeric options and that the output files
 * differ from each other and from the set-up. It then loads the set-up, from zero or with
 * --importar from a file, and applies any column count. Next it runs Calcular with both reducers
 * under a console progress that can stop it by cycles or seconds, and may run the improvement.
 * Finally it prints the counters and writes the reduced and conditioned bets. Bad options give
 * kUso, failures kError, and a clean run kExito.
 */
#include "cli/Carga.h"
#include "cli/FicherosApuestas.h"
#include "cli/Mejora.h"
#include "cli/ProgresoConsola.h"
#include "engine/Calcular.h"
#include "engine/ReductorCobertura.h"
#include "engine/Textos.h"
#include "files/EscrituraFichero.h"

namespace velmora::cli {

namespace {

// Each option's first name also appears in the error messages of leerNumero and leerSegundos, for
// example "--ciclos necesita un número entero mayor que 0."
const QCommandLineOption kSalida(QStringLiteral("salida"),
                                 QStringLiteral("Guarda las apuestas reducidas en FICHERO."),
                                 QStringLiteral("FICHERO"));
const QCommandLineOption kCondicionadas(
    QStringLiteral("condicionadas"),
    QStringLiteral("Guarda las apuestas condicionadas en FICHERO."), QStringLiteral("FICHERO"));

const QCommandLineOption kCiclos(
    QStringLiteral("ciclos"), QStringLiteral("Detiene la reducción al final del ciclo número N."),
    QStringLiteral("N"));
const QCommandLineOption kSegundos(QStringLiteral("segundos"),
                                   QStringLiteral("Detiene la reducción a los S segundos."),
                                   QStringLiteral("S"));
const QCommandLineOption kColumnas(
    QStringLiteral("columnas"),
    QStringLiteral("Reduce en modo \"Nº Columnas\" con K columnas (si no, \"Porcentaje\")."),
    QStringLiteral("K"));
const QCommandLineOption kMejorar(
    QStringLiteral("mejorar"),
    QStringLiteral("Tras la reducción, busca durante S segundos menos apuestas con la misma "
                   "garantía (\"mejorar\"); los contadores son entonces los de la mejora."),
    QStringLiteral("S"));

// A bet file: ".ARN" names (any case) are the encrypted format, every other name ASCII.
bool GuardarApuestas(Contexto& ctx, const AlmacenApuestas& apuestas, const QString& ruta,
                     NotificadorConsola& notificador) {
    // An empty error string means the write succeeded. Any other string is the cause, wrapped in
    // the same message form the other commands use.
    const QString error = GuardarFicheroApuestas(ctx, apuestas, ruta);
    if (error.isEmpty()) return true;
    notificador.error(QStringLiteral("ERROR AL GUARDAR EL FICHERO (") + error +
                      QStringLiteral(")"));
    return false;
}

// Whether two names end in the same file that the writer would replace. Devices and pipes are
// written in place, so two outputs to /dev/null do no harm.
bool MismoFichero(const QString& a, const QString& b) {
    // Only the first name is checked for being written in place or for failing to resolve. Such a
    // name never counts as the same file, so a later write reports its own error instead.
    const DestinoEscritura x = ResolverDestino(a);
    return !x.enSitio && x.error.isEmpty() && x.ruta == ResolverDestino(b).ruta;
}

QString CicloObtenido(const Contadores& contadores) {
    // The cycle is recovered from the reduced-bets tooltip text: when the text starts with the
    // kObtenidaEnCiclo prefix, the rest is the cycle. Any other tooltip leaves the "Obtenida en el
    // ciclo" line empty.
    const QString tooltip = QString::fromStdString(contadores.tooltipReducidas);
    const QString prefijo = QString::fromUtf8(textos::kObtenidaEnCiclo);
    return tooltip.startsWith(prefijo) ? tooltip.mid(prefijo.size()) : QString();
}

class ComandoCalcular final : public Comando {
  public:
    QString nombre() const override { return QStringLiteral("calcular"); }
    QString descripcion() const override {
        return QStringLiteral(
            "Carga la BASE como \"Abrir Base en XML\" (Base desde cero, o Base desde fichero con "
            "--importar), ejecuta \"Calcular\" con sus filtros y opciones y escribe los "
            "contadores.");
    }
    QString sintaxis() const override {
        return QStringLiteral(
            "BASE.xml [--importar FICHERO] [--salida FICHERO] [--condicionadas FICHERO] "
            "[--ciclos N] [--segundos S] [--columnas K] [--mejorar S] "
            "[--codigo-receptor CODIGO]");
    }
    QList<QCommandLineOption> opciones() const override {
        return {OpcionImportar(), kSalida,   kCondicionadas, kCiclos,
                kSegundos,        kColumnas, kMejorar,       kCodigoReceptor};
    }

    int ejecutar(Contexto& ctx) override {
        std::optional<std::uint64_t> ciclos;
        std::optional<double> segundos;
        std::optional<std::uint64_t> columnas;
        // The checks short-circuit, so when several options are bad only the first one found is
        // told, and the command exits with kUso.
        if (!leerNumero(ctx, kCiclos, ciclos) || !leerNumero(ctx, kColumnas, columnas)) {
            return kUso;
        }
        std::optional<double> mejorar;
        if (!leerSegundos(ctx, kSegundos, segundos) || !leerSegundos(ctx, kMejorar, mejorar)) {
            return kUso;
        }

        // This runs before any loading, so nothing is computed when an output would overwrite the
        // set-up or the other output.
        if (!salidasDistintas(ctx)) return kUso;

        NotificadorConsola notificador(ctx.errores);
        Combinacion c;
        // With --importar, the set-up must open and the bet file must be read. Without it, a
        // set-up that opens but is Ilegible still goes on to Calcular.
        if (ctx.parser.isSet(OpcionImportar())) {
            if (!CargarBaseDesdeFichero(ctx.argumentos[0], ctx.parser.value(OpcionImportar()),
                                        ClaveARN(ctx), c, notificador)) {
                return kError;
            }
        } else if (CargarBase(ctx.argumentos[0], c, notificador) == Carga::SinAbrir) {
            return kError;
        }
        // --columnas switches the reduction to column mode and stores the count as text; for
        // example, --columnas 24 sets columnas to "24".
        if (columnas) {
            c.ajustes.porColumnas = true;
            c.ajustes.columnas = std::to_string(*columnas);
        }

        // The progress object receives the limits from --ciclos and --segundos. terminar is called
        // once Calcular has returned, whatever the outcome.
        ProgresoConsola progreso(c, ctx.errores, ciclos, segundos);
        Reductor007R r007;
        ReductorTrebol trebol;
        // The reducers are locals of this call, and the catalogue is given only their addresses
        // for the duration of Calcular.
        Calcular(c, CatalogoReductores{&r007, &trebol}, progreso, notificador);
        progreso.terminar();
        // A run the user stopped is not improved: the stop was meant for the whole command.
        int estado = kExito;
        // The improvement runs only when all of these hold: it was asked for, no error was told,
        // there are reduced bets, the reducer type is above 0, and the user did not stop the run.
        // A failed improvement sets status 1, but the counters are still printed.
        if (mejorar && !notificador.terminoEnError() && !c.apuestasReducidas.vacio() &&
            c.ajustes.tipo > 0 && !ProgresoConsola::interrumpido() &&
            !MejorarApuestas(c, c.ajustes.tipo, mejorar, std::nullopt, ctx.errores, notificador)) {
            estado = kError;
        }
        // The counters are printed even after an error, so the user sees how far the run got.
        escribirContadores(ctx.salida, c);
        // An error from the load or from Calcular ends here with status 1 and writes no file. An
        // error from the improvement is already held in estado, so the run goes on to the writes.
        if (notificador.terminoEnError() && estado == kExito) return kError;

        // A run stopped before its first cycle ended has conditioned bets but no reduction:
        // the --salida file keeps what it had.
        if (ctx.parser.isSet(kSalida)) {
            const QString ruta = ctx.parser.value(kSalida);
            // An empty reduction is told as an error but does not stop the command: estado becomes
            // 1 and the conditioned bets are still written below.
            if (c.apuestasReducidas.vacio()) {
                notificador.error(
                    QStringLiteral(
                        "ERROR: No hay apuestas reducidas (el cálculo se detuvo antes de "
                        "completar el primer ciclo); no se ha escrito ") +
                    ruta);
                estado = kError;
            } else if (!GuardarApuestas(ctx, c.apuestasReducidas, ruta, notificador)) {
                return kError;
            }
        }
        // A failed write of the conditioned bets returns 1 at once, even when estado is already 1.
        if (ctx.parser.isSet(kCondicionadas) &&
            !GuardarApuestas(ctx, c.apuestasCondicionadas, ctx.parser.value(kCondicionadas),
                             notificador)) {
            return kError;
        }
        return estado;
    }

  private:
    // The set-up file and the two outputs must be different files, or one write would destroy
    // the set-up or the other output. Told as bad usage before anything runs.
    static bool salidasDistintas(Contexto& ctx) {
        const QString base = ctx.argumentos[0];
        const QString salida = ctx.parser.value(kSalida);
        const QString condicionadas = ctx.parser.value(kCondicionadas);
        QString problema;
        // Three checks run in order: the reduced output against the set-up, the conditioned output
        // against the set-up, then the two outputs against each other. Only the first clash found
        // is told.
        if (ctx.parser.isSet(kSalida) && MismoFichero(salida, base)) {
            problema =
                QStringLiteral("--salida no puede ser el fichero de la BASE (%1).").arg(base);
        } else if (ctx.parser.isSet(kCondicionadas) && MismoFichero(condicionadas, base)) {
            problema = QStringLiteral("--condicionadas no puede ser el fichero de la BASE (%1).")
                           .arg(base);
        } else if (ctx.parser.isSet(kSalida) && ctx.parser.isSet(kCondicionadas) &&
                   MismoFichero(salida, condicionadas)) {
            problema = QStringLiteral(
                           "--salida y --condicionadas no pueden ser el mismo fichero "
                           "(%1).")
                           .arg(salida);
        }
        if (problema.isEmpty()) return true;
        ctx.errores << problema << Qt::endl;
        return false;
    }

    // A number of seconds above 0 for an option, when given.
    static bool leerSegundos(Contexto& ctx, const QCommandLineOption& opcion,
                             std::optional<double>& valor) {
        if (!ctx.parser.isSet(opcion)) return true;
        bool ok = false;
        // Fractions are accepted: "1.5" gives 1.5 seconds, while "0", "-2" or "abc" are refused.
        valor = ctx.parser.value(opcion).toDouble(&ok);
        if (ok && *valor > 0) return true;
        ctx.errores << QStringLiteral("--%1 necesita un número mayor que 0.")
                           .arg(opcion.names().constFirst())
                    << Qt::endl;
        return false;
    }

    // A whole number of at least 1 for an option, when given.
    static bool leerNumero(Contexto& ctx, const QCommandLineOption& opcion,
                           std::optional<std::uint64_t>& valor) {
        if (!ctx.parser.isSet(opcion)) return true;
        bool ok = false;
        // "3" gives 3, while "0" converts but is below 1, and "abc" does not convert; both are
        // refused.
        const qulonglong n = ctx.parser.value(opcion).toULongLong(&ok);
        if (!ok || n < 1) {
            ctx.errores << QStringLiteral("--%1 necesita un número entero mayor que 0.")
                               .arg(opcion.names().constFirst())
                        << Qt::endl;
            return false;
        }
        valor = n;
        return true;
    }

    static void escribirContadores(QTextStream& s, const Combinacion& c) {
        // The figures are read from the Combinacion after Calcular and any improvement, so with
        // --mejorar they are the improvement's figures.
        s << "Ap. Iniciales: " << c.tamanoSistema << '\n'
          << "Ap. Importadas: " << c.importadas << '\n'
          << "Ap. Condiciona.: " << c.contadores.condicionadas << '\n'
          << "Ap. Reducidas: " << c.contadores.reducidas << '\n'
          << "Ciclos: " << QString::fromStdString(c.indicadores.ciclos) << '\n'
          << "Obtenida en el ciclo: " << CicloObtenido(c.contadores) << '\n'
          << "Repetidas: " << c.repetidas << '\n';
        // One line is written per filter type, from 0 to kTiposFiltro - 1, with the number of bets
        // that type eliminated.
        for (int k = 0; k < kTiposFiltro; ++k) {
            s << "Eliminadas " << NombreTipoFiltro(k) << ": " << c.filtros.eliminadasPorFiltro[k]
              << '\n';
        }
        s.flush();
    }
};

}  // namespace

std::unique_ptr<Comando> CrearComandoCalcular() {
    return std::make_unique<ComandoCalcular>();
}

}  // namespace velmora::cli
