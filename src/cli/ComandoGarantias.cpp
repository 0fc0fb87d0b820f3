/*
 * Implements the garantias command. It loads the set-up as calcular does and conditions it with no
 * reduction. It takes the REDUCIDAS file as the reduced bets and measures their guarantees against
 * the total system, the conditioned bets or the imported bets. It writes either a summary or, with
 * --informe, a tabulated report. A set-up from zero whose reduced count equals the system size is
 * answered with the closed-form summary, without any counting.
 */
#include "cli/Carga.h"
#include "cli/FicherosApuestas.h"
#include "engine/Calcular.h"
#include "engine/Textos.h"
#include "evaluation/Garantias.h"
#include "evaluation/TextosGarantias.h"

#include <QLocale>

namespace velmora::cli {

namespace {

const QCommandLineOption kSobre(
    QStringLiteral("sobre"),
    QStringLiteral("Conjunto comparado: total (por omisión), condicionado o importado."),
    QStringLiteral("CONJUNTO"));
const QCommandLineOption kInforme(
    QStringLiteral("informe"), QStringLiteral("Escribe el informe tabulado en vez del resumen."));

class ComandoGarantias final : public Comando {
  public:
    QString nombre() const override { return QStringLiteral("garantias"); }
    QString descripcion() const override {
        return QStringLiteral(
            "Carga la BASE como \"calcular\", construye el sistema total y las apuestas "
            "condicionadas (sin reducir), toma las apuestas de REDUCIDAS como apuestas reducidas "
            "y escribe sus garantías y porcentajes sobre el conjunto elegido.");
    }
    QString sintaxis() const override {
        return QStringLiteral(
            "BASE.xml REDUCIDAS [--importar FICHERO] [--sobre total|condicionado|importado] "
            "[--informe] [--codigo-receptor CODIGO]");
    }
    QList<QCommandLineOption> opciones() const override {
        return {OpcionImportar(), kSobre, kInforme, kCodigoReceptor};
    }
    int minimoArgumentos() const override { return 2; }
    int maximoArgumentos() const override { return 2; }

    int ejecutar(Contexto& ctx) override {
        // total is the default. Any value other than the three words is bad usage, checked before
        // any file is read.
        const QString sobre =
            ctx.parser.isSet(kSobre) ? ctx.parser.value(kSobre) : QStringLiteral("total");
        if (sobre != QLatin1String("total") && sobre != QLatin1String("condicionado") &&
            sobre != QLatin1String("importado")) {
            ctx.errores << QStringLiteral("--sobre necesita total, condicionado o importado.")
                        << Qt::endl;
            return kUso;
        }
        NotificadorConsola notificador(ctx.errores);
        const bool desdeFichero = ctx.parser.isSet(OpcionImportar());
        // The imported set exists only with --importar, so asking for it without that option is
        // told as an error with status 1, not as bad usage.
        if (sobre == QLatin1String("importado") && !desdeFichero) {
            notificador.error(QStringLiteral(
                "ERROR: No hay sistema importado sobre el que calcular las garantías (use "
                "--importar FICHERO)."));
            return kError;
        }

        Combinacion c;
        if (desdeFichero) {
            if (!CargarBaseDesdeFichero(ctx.argumentos[0], ctx.parser.value(OpcionImportar()),
                                        ClaveARN(ctx), c, notificador)) {
                return kError;
            }
        } else if (CargarBase(ctx.argumentos[0], c, notificador) == Carga::SinAbrir) {
            return kError;
        }
        // After this call, c holds the conditioned bets and takes the file's bets as its reduced
        // ones; r is their count.
        if (!CondicionarConReducidas(ctx, ctx.argumentos[1], c, notificador)) return kError;
        const std::size_t r = c.apuestasReducidas.filas();

        // A system kept whole has guarantees that need no counting (the window knows it only
        // of a Base from zero).
        if (!desdeFichero && c.tamanoSistema == r) {
            // The tabulated report has no form for a system kept whole, so asking for it here is
            // an error.
            if (ctx.parser.isSet(kInforme)) {
                notificador.error(QString::fromUtf8(textos::kErrorSinGarantias));
                return kError;
            }
            // The closed form depends only on each match's number of options, read for each of the
            // kPartidos matches.
            std::array<int, kPartidos> opciones{};
            for (int m = 0; m < kPartidos; ++m) opciones[m] = c.opciones(m);
            return escribir(ctx, ResumenFormaCerrada(CalcularFormaCerrada(opciones)) + "\n");
        }

        // With a Base from file "Calcular" has expanded the whole product of the Resultados the
        // file uses: the total set the window compares.
        const bool total = sobre == QLatin1String("total");
        const bool importado = sobre == QLatin1String("importado");
        // The set and its size are picked together. The total set gives its own row count, while
        // the imported and conditioned sets take their counters; for example, sobre=condicionado
        // uses apuestasCondicionadas with contadores.condicionadas as n.
        const AlmacenApuestas& comparadas = total       ? c.sistemaTotal
                                            : importado ? c.apuestasImportadas
                                                        : c.apuestasCondicionadas;
        const std::size_t n = total       ? c.sistemaTotal.filas()
                              : importado ? static_cast<std::size_t>(c.importadas)
                                          : static_cast<std::size_t>(c.contadores.condicionadas);
        // When the chosen set is empty, for instance with no imported bets, there is nothing to
        // compare against, and the command ends with status 1.
        if (n == 0) {
            notificador.error(QString::fromUtf8(textos::kErrorConjuntoVacio));
            return kError;
        }
        SinProgresoGarantias sinAvance;
        const auto tabla = CalcularGarantias(comparadas, n, c.apuestasReducidas, r, sinAvance);
        // The percentages use the decimal point of the default QLocale.
        const std::string decimal = QLocale().decimalPoint().toStdString();
        // The summary gets a final line end; the report is written exactly as returned.
        return escribir(ctx, ctx.parser.isSet(kInforme) ? InformeGarantias(*tabla, decimal)
                                                        : ResumenGarantias(*tabla, decimal) + "\n");
    }

  private:
    // Always returns kExito, so callers can return its result directly.
    static int escribir(Contexto& ctx, const std::string& texto) {
        ctx.salida << QString::fromStdString(texto);
        ctx.salida.flush();
        return kExito;
    }
};

}  // namespace

std::unique_ptr<Comando> CrearComandoGarantias() {
    return std::make_unique<ComandoGarantias>();
}

}  // namespace velmora::cli
