#include <QFileInfo>

#include "cli/Carga.h"
#include "cli/ProgresoConsola.h"
#include "engine/Calcular.h"
#include "engine/ReductorCobertura.h"
#include "engine/Textos.h"
#include "files/FicheroApuestas.h"
#include "files/Informes.h"

namespace velmora::cli {

namespace {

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

// A bet file: ".ARN" names (any case) are the encrypted format, every other name ASCII.
bool GuardarApuestas(const AlmacenApuestas& apuestas, const QString& ruta,
                     NotificadorConsola& notificador) {
    if (ruta.endsWith(QLatin1String(".ARN"), Qt::CaseInsensitive)) {
        notificador.error(QStringLiteral("ERROR: Esta versión aún no escribe ficheros .ARN (") +
                          ruta + QStringLiteral(")"));
        return false;
    }
    const QString error = EscribirFichero(ruta, TextoApuestasAscii(apuestas));
    if (error.isEmpty()) return true;
    notificador.error(QStringLiteral("ERROR AL GUARDAR EL FICHERO (") + error +
                      QStringLiteral(")"));
    return false;
}

QString CicloObtenido(const Contadores& contadores) {
    const QString tooltip = QString::fromStdString(contadores.tooltipReducidas);
    const QString prefijo = QString::fromUtf8(textos::kObtenidaEnCiclo);
    return tooltip.startsWith(prefijo) ? tooltip.mid(prefijo.size()) : QString();
}

class ComandoCalcular final : public Comando {
  public:
    QString nombre() const override { return QStringLiteral("calcular"); }
    QString descripcion() const override {
        return QStringLiteral(
            "Carga la BASE como \"Abrir Base en XML\" (Base desde cero), ejecuta \"Calcular\" con "
            "sus filtros y opciones y escribe los contadores.");
    }
    QString sintaxis() const override {
        return QStringLiteral(
            "BASE.xml [--salida FICHERO] [--condicionadas FICHERO] [--ciclos N] [--segundos S] "
            "[--columnas K]");
    }
    QList<QCommandLineOption> opciones() const override {
        return {kSalida, kCondicionadas, kCiclos, kSegundos, kColumnas};
    }

    int ejecutar(Contexto& ctx) override {
        std::optional<std::uint64_t> ciclos;
        std::optional<double> segundos;
        std::optional<std::uint64_t> columnas;
        if (!leerNumero(ctx, kCiclos, ciclos) || !leerNumero(ctx, kColumnas, columnas)) {
            return kUso;
        }
        if (ctx.parser.isSet(kSegundos)) {
            bool ok = false;
            segundos = ctx.parser.value(kSegundos).toDouble(&ok);
            if (!ok || *segundos <= 0) {
                ctx.errores << QStringLiteral("--segundos necesita un número mayor que 0.")
                            << Qt::endl;
                return kUso;
            }
        }

        NotificadorConsola notificador(ctx.errores);
        Combinacion c;
        if (!CargarBase(ctx.argumentos[0], c, notificador)) return kError;
        if (columnas) {
            c.ajustes.porColumnas = true;
            c.ajustes.columnas = std::to_string(*columnas);
        }

        ProgresoConsola progreso(c, ctx.errores, ciclos, segundos);
        Reductor007R r007;
        ReductorTrebol trebol;
        Calcular(c, CatalogoReductores{&r007, &trebol}, progreso, notificador);
        progreso.terminar();
        escribirContadores(ctx.salida, c);
        if (notificador.terminoEnError()) return kError;

        if (ctx.parser.isSet(kSalida) &&
            !GuardarApuestas(c.apuestasReducidas, ctx.parser.value(kSalida), notificador)) {
            return kError;
        }
        if (ctx.parser.isSet(kCondicionadas) &&
            !GuardarApuestas(c.apuestasCondicionadas, ctx.parser.value(kCondicionadas),
                             notificador)) {
            return kError;
        }
        return kExito;
    }

  private:
    // A whole number of at least 1 for an option, when given.
    static bool leerNumero(Contexto& ctx, const QCommandLineOption& opcion,
                           std::optional<std::uint64_t>& valor) {
        if (!ctx.parser.isSet(opcion)) return true;
        bool ok = false;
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
        s << "Ap. Iniciales: " << c.tamanoSistema << '\n'
          << "Ap. Importadas: " << c.importadas << '\n'
          << "Ap. Condiciona.: " << c.contadores.condicionadas << '\n'
          << "Ap. Reducidas: " << c.contadores.reducidas << '\n'
          << "Ciclos: " << QString::fromStdString(c.indicadores.ciclos) << '\n'
          << "Obtenida en el ciclo: " << CicloObtenido(c.contadores) << '\n'
          << "Repetidas: " << c.repetidas << '\n';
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
