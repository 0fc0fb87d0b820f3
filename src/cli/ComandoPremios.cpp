/*
 * Implements the "premios" command. It checks a matchday number and season against the model's
 * lists, then loads that matchday's prize data. The data comes either from the season's prize file
 * on the server, or from a local one-matchday file given with --fichero. It prints the winning
 * column and, for each prize category, the number of prizes and the euros. The load's message
 * always goes to stderr. Only a result in the Cargada state goes on to stdout.
 */
#include <QUrl>
#include <algorithm>

#include "cli/Comando.h"
#include "evaluation/premios/DescargaPremios.h"
#include "evaluation/premios/FicheroPremios.h"
#include "modelo/Temporadas.h"
#include "platform/ClienteHttpQt.h"

namespace velmora::cli {

namespace {

const QCommandLineOption kFichero(
    QStringLiteral("fichero"),
    QStringLiteral("Lee un fichero de premios de una jornada en lugar del fichero de la "
                   "temporada; manda la última jornada del fichero, como en la calculadora."),
    QStringLiteral("FICHERO"));

// Whole strings only: a value is accepted only when it is spelled exactly as one of the list's
// entries.
bool EnLista(const std::vector<std::string>& lista, const QString& valor) {
    return std::find(lista.begin(), lista.end(), valor.toStdString()) != lista.end();
}

// What "Conectar" and "Abrir fichero premios de una jornada" of the prize calculator read: the
// winning column and the prizes of one Jornada, printed as the file gives them.
class ComandoPremios final : public Comando {
  public:
    QString nombre() const override { return QStringLiteral("premios"); }
    QString descripcion() const override {
        return QStringLiteral(
            "Lee los premios de la jornada NUMERO de la TEMPORADA (por ejemplo 5 2018/2019) del "
            "fichero de premios de la temporada en el servidor de premios (CarpetaPremios de los "
            "ajustes) y escribe la columna ganadora y, de 6 a 2 aciertos, el número de premios y "
            "los euros de cada premio.");
    }
    QString sintaxis() const override {
        return QStringLiteral("NUMERO TEMPORADA [--fichero FICHERO]");
    }
    QList<QCommandLineOption> opciones() const override { return {kFichero}; }
    int minimoArgumentos() const override { return 2; }
    int maximoArgumentos() const override { return 2; }

    int ejecutar(Contexto& ctx) override {
        const QString numero = ctx.argumentos[0];
        const QString temporada = ctx.argumentos[1];
        // NUMERO stays text and is passed on as text to the download, so it is checked as a string
        // against ListaJornadas rather than parsed.
        if (!EnLista(ListaJornadas(), numero)) {
            ctx.errores << QStringLiteral("NUMERO debe ser una jornada de 1 a 99.") << Qt::endl;
            return kUso;
        }
        if (!EnLista(ListaTemporadas(), temporada)) {
            ctx.errores << QStringLiteral(
                               "TEMPORADA debe ser una temporada de 1990/1991 a 2050/2051.")
                        << Qt::endl;
            return kUso;
        }

        CargaPremios carga;
        if (ctx.parser.isSet(kFichero)) {
            // With --fichero, the NUMERO and TEMPORADA already checked are not passed to the read.
            carga = AbrirPremiosJornada(ctx.parser.value(kFichero), CamposPremios::Iniciales());
        } else {
            ClienteHttpQt http(ctx.ajustes);
            // The server address is built from the CarpetaPremios setting and the season. The host
            // part of the product website and the initial prize fields are passed along too.
            carga = DescargarPremiosTemporada(
                http, UrlPremiosTemporada(ctx.ajustes.carpetaPremios(), temporada), numero,
                temporada, QUrl(ctx.ajustes.webProducto()).host(), CamposPremios::Iniciales());
        }
        // The message is written before the state is tested, so both the success and the failure
        // text reach stderr.
        ctx.errores << carga.mensaje << Qt::endl;
        if (carga.estado != EstadoCarga::Cargada) return kError;

        const CamposPremios& campos = carga.jornada.campos;
        ctx.salida << QStringLiteral("ColumnaGanadora: ")
                   << ValorDeColumna(ColumnaDeValor(carga.jornada.columna)) << Qt::endl;
        // Index i pairs kAciertosCategoria[i] with numeroPremios[i] and euros[i]. Each category
        // prints as "De " plus its hit count, then the prize count and the euros separated by a
        // space.
        for (int i = 0; i < kCategoriasPremio; ++i) {
            ctx.salida << QStringLiteral("De %1: ").arg(kAciertosCategoria[i])
                       << campos.numeroPremios[i] << QLatin1Char(' ') << campos.euros[i]
                       << Qt::endl;
        }
        return kExito;
    }
};

}  // namespace

std::unique_ptr<Comando> CrearComandoPremios() {
    return std::make_unique<ComandoPremios>();
}

}  // namespace velmora::cli
