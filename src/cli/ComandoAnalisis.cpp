/*
 * Implements the analisis command. It reads the one bet file named as the argument, either ASCII
 * or .ARN with the receiver code option. It counts how often each result appears across the bets
 * and writes the analysis text to standard output, as counts or, with --porcentajes, as
 * percentages. A file that cannot be read ends with status 1 and the cause on stderr.
 */
#include "cli/Comando.h"
#include "cli/FicherosApuestas.h"
#include "files/InformeAnalisis.h"

namespace velmora::cli {

namespace {

const QCommandLineOption kPorcentajes(
    QStringLiteral("porcentajes"),
    QStringLiteral("Muestra los porcentajes en lugar del número de apuestas."));

class ComandoAnalisis final : public Comando {
  public:
    QString nombre() const override { return QStringLiteral("analisis"); }
    QString descripcion() const override {
        return QStringLiteral(
            "Escribe el análisis por resultados de las apuestas del fichero REDUCIDAS (ASCII o "
            ".ARN).");
    }
    QString sintaxis() const override {
        return QStringLiteral("REDUCIDAS [--porcentajes] [--codigo-receptor CODIGO]");
    }
    QList<QCommandLineOption> opciones() const override { return {kPorcentajes, kCodigoReceptor}; }

    int ejecutar(Contexto& ctx) override {
        AlmacenApuestas reducidas;
        const QString error = LeerFicheroApuestas(ctx, ctx.argumentos[0], reducidas);
        if (!error.isEmpty()) {
            ctx.errores << QStringLiteral("ERROR AL ABRIR EL FICHERO (") << error
                        << QStringLiteral(")") << Qt::endl;
            return kError;
        }
        // A file holds at most 16,777,216 bets, so R fits the window's 32-bit count.
        const auto apuestas = static_cast<std::int64_t>(reducidas.filas());
        // The frequencies are counted over every row, and the same row count is passed as the
        // number of bets the text reports against.
        ctx.salida << TextoAnalisis(ContarFrecuencias(reducidas, reducidas.filas()), apuestas,
                                    ctx.parser.isSet(kPorcentajes));
        ctx.salida.flush();
        return kExito;
    }
};

}  // namespace

std::unique_ptr<Comando> CrearComandoAnalisis() {
    return std::make_unique<ComandoAnalisis>();
}

}  // namespace velmora::cli
