/*
 * Implements the "mejorar" command. It loads a set-up file, optionally importing it with the .ARN
 * key, and checks the reduced bets of a second file against the conditioned bets built from it. It
 * then runs the shared improvement search from Mejora and prints the reduced-bet count before and
 * after, optionally saving the improved bets. All option values are checked before any file is
 * read, so a bad --segundos, --semilla or --salida fails at once with kUso.
 */
#include "cli/Carga.h"
#include "cli/FicherosApuestas.h"
#include "cli/Mejora.h"
#include "engine/Calcular.h"
#include "files/EscrituraFichero.h"

namespace velmora::cli {

namespace {

const QCommandLineOption kSegundos(QStringLiteral("segundos"),
                                   QStringLiteral("Detiene la mejora a los S segundos (si no, "
                                                  "sigue hasta Ctrl+C)."),
                                   QStringLiteral("S"));
const QCommandLineOption kSemilla(
    QStringLiteral("semilla"),
    QStringLiteral("Semilla de la búsqueda: la misma semilla repite los mismos movimientos (si "
                   "no, la de la BASE, o una al azar que se muestra)."),
    QStringLiteral("N"));
const QCommandLineOption kSalida(QStringLiteral("salida"),
                                 QStringLiteral("Guarda las apuestas mejoradas en FICHERO."),
                                 QStringLiteral("FICHERO"));

class ComandoMejorar final : public Comando {
  public:
    QString nombre() const override { return QStringLiteral("mejorar"); }
    QString descripcion() const override {
        return QStringLiteral(
            "Carga la BASE como \"calcular\" y construye sus apuestas condicionadas (sin "
            "reducir); toma las apuestas de REDUCIDAS, que deben garantizar el tipo de reducción "
            "de la BASE, y busca menos apuestas con la misma garantía hasta que se acaba el "
            "tiempo o se pulsa Ctrl+C. Escribe las apuestas reducidas iniciales y las finales.");
    }
    QString sintaxis() const override {
        return QStringLiteral(
            "BASE.xml REDUCIDAS [--importar FICHERO] [--segundos S] [--semilla N] "
            "[--salida FICHERO] [--codigo-receptor CODIGO]");
    }
    QList<QCommandLineOption> opciones() const override {
        return {OpcionImportar(), kSegundos, kSemilla, kSalida, kCodigoReceptor};
    }
    int minimoArgumentos() const override { return 2; }
    int maximoArgumentos() const override { return 2; }

    int ejecutar(Contexto& ctx) override {
        std::optional<double> segundos;
        if (ctx.parser.isSet(kSegundos)) {
            bool ok = false;
            segundos = ctx.parser.value(kSegundos).toDouble(&ok);
            // A limit of 0 or below is refused, because the progress check stops the search as
            // soon as the elapsed milliseconds reach segundos × 1000, which with 0 is at the first
            // check.
            if (!ok || *segundos <= 0) {
                ctx.errores << QStringLiteral("--segundos necesita un número mayor que 0.")
                            << Qt::endl;
                return kUso;
            }
        }
        std::optional<std::uint64_t> semilla;
        if (ctx.parser.isSet(kSemilla)) {
            bool ok = false;
            // toULongLong refuses negative or non-numeric text. A seed of 0 is accepted and used
            // as given, ahead of the set-up's seed.
            semilla = ctx.parser.value(kSemilla).toULongLong(&ok);
            if (!ok) {
                ctx.errores << QStringLiteral("--semilla necesita un número entero.") << Qt::endl;
                return kUso;
            }
        }
        const QString base = ctx.argumentos[0];
        if (ctx.parser.isSet(kSalida)) {
            const DestinoEscritura salida = ResolverDestino(ctx.parser.value(kSalida));
            // Both paths go through ResolverDestino before being compared, so the improved bets
            // cannot be written over the BASE file. The check is skipped when salida.enSitio is
            // set or salida.error is not empty.
            if (!salida.enSitio && salida.error.isEmpty() &&
                salida.ruta == ResolverDestino(base).ruta) {
                ctx.errores
                    << QStringLiteral("--salida no puede ser el fichero de la BASE (%1).").arg(base)
                    << Qt::endl;
                return kUso;
            }
        }

        NotificadorConsola notificador(ctx.errores);
        Combinacion c;
        // With --importar, the set-up is read from FICHERO using the key from ClaveARN. Without
        // it, CargarBase fails the command only on Carga::SinAbrir, so other load results go on.
        if (ctx.parser.isSet(OpcionImportar())) {
            if (!CargarBaseDesdeFichero(base, ctx.parser.value(OpcionImportar()), ClaveARN(ctx), c,
                                        notificador)) {
                return kError;
            }
        } else if (CargarBase(base, c, notificador) == Carga::SinAbrir) {
            return kError;
        }
        // c.ajustes.tipo is used as the covering radius. 0 or below is "Al directo", which has
        // nothing to improve. For example, tipo 2 is "Al 4".
        const int radio = c.ajustes.tipo;
        if (radio < 1) {
            notificador.error(QStringLiteral(
                "ERROR: La BASE reduce \"Al directo\": no hay reducción que mejorar."));
            return kError;
        }
        if (!CondicionarConReducidas(ctx, ctx.argumentos[1], c, notificador)) return kError;
        // The starting count must be taken here, because MejorarApuestas may replace
        // c.apuestasReducidas with a smaller set.
        const std::size_t iniciales = c.apuestasReducidas.filas();
        if (!MejorarApuestas(c, radio, segundos, semilla, ctx.errores, notificador)) {
            return kError;
        }
        // The final count comes from c.contadores.reducidas, which MejorarApuestas resets from the
        // bets it kept. Both counts are printed even if the save below fails and returns kError.
        ctx.salida << "Ap. Reducidas iniciales: " << iniciales << '\n'
                   << "Ap. Reducidas: " << c.contadores.reducidas << '\n';
        ctx.salida.flush();
        if (ctx.parser.isSet(kSalida)) {
            const QString ruta = ctx.parser.value(kSalida);
            // GuardarFicheroApuestas picks the .ARN or ASCII format from the file name. It returns
            // the cause of a failure, or empty text on success.
            const QString fallo = GuardarFicheroApuestas(ctx, c.apuestasReducidas, ruta);
            if (!fallo.isEmpty()) {
                notificador.error(QStringLiteral("ERROR AL GUARDAR EL FICHERO (") + fallo +
                                  QStringLiteral(")"));
                return kError;
            }
        }
        return kExito;
    }
};

}  // namespace

std::unique_ptr<Comando> CrearComandoMejorar() {
    return std::make_unique<ComandoMejorar>();
}

}  // namespace velmora::cli
