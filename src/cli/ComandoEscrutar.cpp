/*
 * Implements the escrutar command. It checks a winning column of twelve signs and the --boletos
 * and --posibles options, which cannot be combined. It may load a set-up, which supplies the team
 * names, then reads the bet file. It writes one of three texts: the prize count of the whole
 * scrutiny, the tickets with a prize above a threshold, or the possible prizes with one match
 * still open. Bad options exit with kUso before any file is read.
 */
#include <optional>

#include "cli/Carga.h"
#include "cli/FicherosApuestas.h"
#include "evaluation/BoletosPremiados.h"
#include "evaluation/Escrutinio.h"
#include "evaluation/PosiblesPremios.h"
#include "platform/Formato.h"

namespace velmora::cli {

namespace {

const QCommandLineOption kGanadora(
    QStringLiteral("ganadora"),
    QStringLiteral("Columna ganadora: doce signos 0, 1, 2 o M (también 3), uno por equipo."),
    QStringLiteral("DOCE"));
const QCommandLineOption kBase(QStringLiteral("base"),
                               QStringLiteral("Toma los nombres de los equipos de la BASE."),
                               QStringLiteral("BASE.xml"));
const QCommandLineOption kBoletos(
    QStringLiteral("boletos"),
    QStringLiteral("Escribe el listado de boletos con algún premio mayor de T aciertos (0..5)."),
    QStringLiteral("T"));
const QCommandLineOption kPosibles(
    QStringLiteral("posibles"),
    QStringLiteral("Escribe los posibles premios con el partido M (1..6) sin terminar."),
    QStringLiteral("M"));

// "1021M3..." as twelve Signos; false when the text is anything else.
bool LeerGanadora(const QString& texto, ColumnaGanadora& ganadora) {
    // Exactly kEquipos characters are required. The digits 0 to 3 keep their value, 'M' or 'm'
    // gives 3 like '3', and any other character rejects the whole column.
    if (texto.size() != kEquipos) return false;
    for (int t = 0; t < kEquipos; ++t) {
        const QChar c = texto[t].toUpper();
        if (c == QLatin1Char('M')) {
            ganadora[t] = 3;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('3')) {
            // c.unicode() - '0' gives a value from 0 to 3 here, the range just checked.
            ganadora[t] = static_cast<Signo>(c.unicode() - '0');
        } else {
            return false;
        }
    }
    return true;
}

// The whole value of an option as a number within [minimo, maximo], or nothing.
std::optional<int> LeerEntero(const QString& texto, int minimo, int maximo) {
    bool valido = false;
    // toInt must read the whole text, so "3x" or an empty value is refused. For example,
    // LeerEntero("7", 1, 6) gives nothing.
    const int n = texto.toInt(&valido);
    if (!valido || n < minimo || n > maximo) return std::nullopt;
    return n;
}

class ComandoEscrutar final : public Comando {
  public:
    QString nombre() const override { return QStringLiteral("escrutar"); }
    QString descripcion() const override {
        return QStringLiteral(
            "Escruta las apuestas de REDUCIDAS (fichero ASCII o .ARN) contra la columna ganadora y "
            "escribe los premios como el escrutador.");
    }
    QString sintaxis() const override {
        return QStringLiteral(
            "REDUCIDAS --ganadora DOCE [--base BASE.xml] [--boletos T] [--posibles M] "
            "[--codigo-receptor CODIGO]");
    }
    QList<QCommandLineOption> opciones() const override {
        return {kGanadora, kBase, kBoletos, kPosibles, kCodigoReceptor};
    }

    int ejecutar(Contexto& ctx) override {
        ColumnaGanadora ganadora{};
        // A missing --ganadora is told with the same bad-usage message as a malformed one.
        if (!ctx.parser.isSet(kGanadora) || !LeerGanadora(ctx.parser.value(kGanadora), ganadora)) {
            ctx.errores << QStringLiteral(
                               "--ganadora necesita doce signos 0, 1, 2 o M (o 3), uno por "
                               "equipo.")
                        << Qt::endl;
            return kUso;
        }
        std::optional<int> umbral;
        std::optional<int> abierto;
        if (ctx.parser.isSet(kBoletos)) {
            umbral = LeerEntero(ctx.parser.value(kBoletos), 0, 5);
            if (!umbral) {
                ctx.errores << QStringLiteral("--boletos necesita un número de 0 a 5.") << Qt::endl;
                return kUso;
            }
        }
        if (ctx.parser.isSet(kPosibles)) {
            // The match is numbered from 1 up to kPartidos and is turned into an index below.
            abierto = LeerEntero(ctx.parser.value(kPosibles), 1, kPartidos);
            if (!abierto) {
                ctx.errores << QStringLiteral("--posibles necesita un partido de 1 a 6.")
                            << Qt::endl;
                return kUso;
            }
        }
        // Each listing may be asked for alone; with neither option, the prize count is written.
        if (umbral && abierto) {
            ctx.errores << QStringLiteral("--boletos y --posibles no pueden ir juntas.")
                        << Qt::endl;
            return kUso;
        }

        NotificadorConsola notificador(ctx.errores);
        Combinacion combinacion;
        // When --base is given, the set-up must read as Leida. Its team names are used only by the
        // possible-prizes text. Without --base, the Combinacion stays as built by default.
        if (ctx.parser.isSet(kBase) &&
            CargarBase(ctx.parser.value(kBase), combinacion, notificador) != Carga::Leida) {
            return kError;
        }
        AlmacenApuestas reducidas;
        const QString error = LeerFicheroApuestas(ctx, ctx.argumentos[0], reducidas);
        if (!error.isEmpty()) {
            notificador.error(QStringLiteral("ERROR AL ABRIR EL FICHERO (") + error +
                              QStringLiteral(")"));
            return kError;
        }

        // The winning column is converted once into the results shared by all three evaluations.
        const ResultadosGanadores ganadores = ResultadosDeGanadora(ganadora);
        const std::size_t apuestas = reducidas.filas();
        if (umbral) {
            ctx.salida << QString::fromStdString(
                TextoBoletosPremiados(reducidas, apuestas, ganadores, *umbral));
        } else if (abierto) {
            PartidosFinalizados finalizados;
            // Every match is marked finished except the open one; for example, --posibles 3 leaves
            // index 2 unfinished.
            finalizados.fill(true);
            finalizados[*abierto - 1] = false;
            // The view's text has no line end after its last line; a terminal wants one.
            ctx.salida << QString::fromStdString(TextoPosiblesPremios(
                              CalcularPosiblesPremios(reducidas, apuestas, ganadores, finalizados),
                              finalizados, combinacion.equipos))
                       << QStringLiteral("\r\n");
        } else {
            // The default QLocale is passed to Miles for the prize counts, so their formatting
            // follows that locale.
            const QLocale locale;
            ctx.salida << QString::fromStdString(
                TextoPremios(Escrutar(reducidas, apuestas, ganadores), apuestas,
                             [&locale](long long n) { return Miles(n, locale).toStdString(); }));
        }
        ctx.salida.flush();
        return kExito;
    }
};

}  // namespace

std::unique_ptr<Comando> CrearComandoEscrutar() {
    return std::make_unique<ComandoEscrutar>();
}

}  // namespace velmora::cli
