/*
 * Implements the "sellar" command, which sends a bet file to the point of sale's portal for
 * stamping. It picks the receptor code, reads the bets (ASCII or .ARN) and runs Sellar with a
 * console report object. It then prints the collected status text to stdout and, on success, the
 * portal address, optionally opening it with xdg-open. InformeConsola stands in for the window:
 * message boxes go to stderr at once, the status box is buffered until Sellar returns, and --si
 * answers every question.
 */
#include <QProcess>

#include "cli/FicherosApuestas.h"
#include "platform/ClienteHttpQt.h"
#include "platform/ValoresAjustes.h"
#include "portal/Sellado.h"

namespace velmora::cli {

namespace {

const QCommandLineOption kSi(
    QStringLiteral("si"),
    QStringLiteral("Responde Sí a la pregunta de enviar más de 5.000 apuestas (si no, No)."));
const QCommandLineOption kAbrir(
    QStringLiteral("abrir"),
    QStringLiteral("Abre en el navegador la página del portal cuando el envío termina bien."));
// The same option as the other commands' (kCodigoReceptor, whose name it repeats: another file's
// constant may not exist yet while this one is built), told here for both of its uses.
const QCommandLineOption kCodigoReceptorSellado(
    QStringLiteral("codigo-receptor"),
    QStringLiteral("Código de receptor del punto de venta, que es también el de la clave de los "
                   "ficheros .ARN (si no, el de los ajustes)."),
    QStringLiteral("CODIGO"));

// The status box as lines on stdout once the submission ends; the message boxes on stderr as
// they come, as the window would show them over its status box.
class InformeConsola final : public InformeSellado {
  public:
    // si is fixed for the object's life, so every question in one run gets the same answer.
    InformeConsola(QTextStream& errores, bool si) : errores_(errores), si_(si) {}

    void estado(const QString& texto, bool reemplazar) override {
        // With reemplazar, the earlier status text is dropped; otherwise the new text is appended.
        // For example, estado("A", false) then estado("B", true) leaves "B".
        if (reemplazar) caja.clear();
        caja += texto;
    }
    void error(const QString& texto) override { errores_ << texto << Qt::endl; }
    void informacion(const QString& texto) override { errores_ << texto << Qt::endl; }
    bool pregunta(const QString& texto) override {
        errores_ << texto << Qt::endl;
        return si_;
    }
    // The address is only stored here. Printing and opening it are left to ejecutar and --abrir.
    void abrirPortal(const QUrl& direccion) override { portal = direccion; }

    QString caja;
    QUrl portal;

  private:
    QTextStream& errores_;
    bool si_;
};

class ComandoSellar final : public Comando {
  public:
    QString nombre() const override { return QStringLiteral("sellar"); }
    QString descripcion() const override {
        return QStringLiteral(
            "Envía a sellar al portal del punto de venta las apuestas de REDUCIDAS (fichero ASCII "
            "o .ARN) y escribe el estado como la ventana de sellado; si el envío termina bien, "
            "la última línea es la dirección de la página del portal (URL: ...).");
    }
    QString sintaxis() const override {
        return QStringLiteral("REDUCIDAS [--si] [--abrir] [--codigo-receptor CODIGO]");
    }
    QList<QCommandLineOption> opciones() const override {
        return {kSi, kAbrir, kCodigoReceptorSellado};
    }

    int ejecutar(Contexto& ctx) override {
        // This option has the same name as kCodigoReceptor, so a code given here also reaches
        // ClaveARN when LeerFicheroApuestas opens an .ARN file.
        const QString codigo = ctx.parser.isSet(kCodigoReceptorSellado)
                                   ? ctx.parser.value(kCodigoReceptorSellado)
                                   : ctx.ajustes.codigoReceptor();
        // The code is checked before the file is read, so a missing or malformed code fails
        // without touching the bets.
        if (!EsCodigoReceptor(codigo)) {
            ctx.errores << QStringLiteral(
                               "ERROR: El código de receptor debe tener seis cifras. Escríbalo en "
                               "los ajustes (CodigoReceptor) o con --codigo-receptor.")
                        << Qt::endl;
            return kError;
        }
        AlmacenApuestas apuestas;
        if (const QString error = LeerFicheroApuestas(ctx, ctx.argumentos[0], apuestas);
            !error.isEmpty()) {
            ctx.errores << QStringLiteral("ERROR AL ABRIR EL FICHERO (") << error
                        << QStringLiteral(")") << Qt::endl;
            return kError;
        }
        // An empty file reads without error but has nothing to send, so it is refused before any
        // network call.
        if (apuestas.vacio()) {
            ctx.errores << QStringLiteral("ERROR: No hay apuestas generadas.") << Qt::endl;
            return kError;
        }

        ClienteHttpQt http(ctx.ajustes);
        InformeConsola informe(ctx.errores, ctx.parser.isSet(kSi));
        // The row count is narrowed to std::int32_t for the request.
        const PeticionSellado peticion{codigo, ctx.ajustes.webProducto(), apuestas,
                                       static_cast<std::int32_t>(apuestas.filas())};
        const FinSellado fin = Sellar(peticion, http, informe);

        // The buffered status text is printed whatever the outcome. CRLF becomes LF, and a final
        // newline is added only to non-empty text, so an empty box prints nothing.
        QString lineas = informe.caja;
        lineas.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (!lineas.isEmpty() && !lineas.endsWith(QLatin1Char('\n'))) lineas += QLatin1Char('\n');
        ctx.salida << lineas;
        // On failure the status lines are the whole output, and no URL line follows.
        if (fin != FinSellado::Enviado) {
            ctx.salida.flush();
            return kError;
        }
        // toEncoded gives the percent-encoded form, so reading it as Latin-1 loses nothing.
        const QString url = QString::fromLatin1(informe.portal.toEncoded());
        ctx.salida << QStringLiteral("URL: ") << url << Qt::endl;
        // xdg-open hands the page to the desktop's browser; started without a shell, the
        // address is one argument whatever it holds.
        if (ctx.parser.isSet(kAbrir) &&
            !QProcess::startDetached(QStringLiteral("xdg-open"), {url})) {
            // A browser that cannot be started is only reported. The stamping already succeeded,
            // so the command still returns kExito.
            ctx.errores << QStringLiteral("No se pudo abrir el navegador (xdg-open).") << Qt::endl;
        }
        return kExito;
    }
};

}  // namespace

std::unique_ptr<Comando> CrearComandoSellar() {
    return std::make_unique<ComandoSellar>();
}

}  // namespace velmora::cli
