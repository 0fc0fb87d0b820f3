/*
 * Holds the loading steps that the console commands share. One step opens a set-up file and reads
 * it through CargarBaseXML. Another builds a Base from file: it switches the mode, reads the
 * set-up, then imports a bet file. A third conditions a loaded set-up with no reduction and takes
 * a file of bets as its reduced ones. Each step reports through the NotificadorConsola, and
 * callers check its error flag afterwards.
 */
#include "cli/Carga.h"

#include <QFile>
#include <cerrno>

#include "cli/FicherosApuestas.h"
#include "engine/Calcular.h"
#include "files/BaseXML.h"
#include "files/CausasError.h"
#include "files/ImportarApuestas.h"

namespace velmora::cli {

Carga CargarBase(const QString& ruta, Combinacion& combinacion, NotificadorConsola& notificador) {
    QFile fichero(ruta);
    // errno is cleared before the open, so the value read after a failure belongs to this attempt
    // and CausaLectura can turn it into a cause.
    errno = 0;
    if (!fichero.open(QIODevice::ReadOnly)) {
        const int error = errno;
        notificador.error(QStringLiteral("ERROR AL ABRIR EL FICHERO (") +
                          CausaLectura(ruta, error) + QStringLiteral(")"));
        return Carga::SinAbrir;
    }
    // The open only checks that the file can be read and gets the cause when it cannot.
    // CargarBaseXML takes the path and reads the file again.
    fichero.close();
    const CargaBaseXML carga = CargarBaseXML(combinacion, ruta);
    // Problems in the file are told, but what could be read is used, as in the window.
    if (!carga.errores.isEmpty()) notificador.aviso(carga.mensajeErrores());
    if (!carga.baseAscii.isEmpty()) notificador.aviso(carga.avisoBaseAscii());
    // A file with problems still counts as Leida. Each caller decides what stops it: calcular and
    // garantias stop only on SinAbrir, while escrutar stops on anything but Leida.
    return carga.legible ? Carga::Leida : Carga::Ilegible;
}

const QCommandLineOption& OpcionImportar() {
    static const QCommandLineOption opcion(
        QStringLiteral("importar"),
        QStringLiteral("Trabaja con Base desde fichero: importa las apuestas de FICHERO (ASCII, o "
                       ".ARN por su extensión) tras leer los filtros y opciones de la BASE."),
        QStringLiteral("FICHERO"));
    return opcion;
}

bool CargarBaseDesdeFichero(const QString& base, const QString& fichero, const QByteArray& claveARN,
                            Combinacion& combinacion, NotificadorConsola& notificador) {
    // The mode is switched before reading, so the set-up is taken for its filters and settings
    // only.
    combinacion.cambiarModo(ModoBase::DesdeFichero);
    // An Ilegible set-up does not stop the import; only a file that could not be opened does.
    if (CargarBase(base, combinacion, notificador) == Carga::SinAbrir) return false;
    return AplicarImportacion(combinacion, ImportarFicheroApuestas(fichero, claveARN), fichero,
                              notificador);
}

bool CondicionarConReducidas(Contexto& ctx, const QString& ruta, Combinacion& c,
                             NotificadorConsola& notificador) {
    AlmacenApuestas reducidas;
    const QString error = LeerFicheroApuestas(ctx, ruta, reducidas);
    if (!error.isEmpty()) {
        notificador.error(QStringLiteral("ERROR AL ABRIR EL FICHERO (") + error +
                          QStringLiteral(")"));
        return false;
    }
    if (reducidas.vacio()) {
        notificador.error(QStringLiteral("ERROR: No hay apuestas generadas."));
        return false;
    }
    // "Al directo" at 100 % keeps every conditioned bet: no reducer runs.
    c.ajustes.tipo = 0;
    c.ajustes.porcentaje = "100";
    SinProgreso sinProgreso;
    // The catalogue is empty because tipo 0 needs no reducer. Calcular still conditions the bets
    // and may tell errors, which are checked next.
    Calcular(c, CatalogoReductores{}, sinProgreso, notificador);
    if (notificador.terminoEnError()) return false;
    // The file's bets are assigned only after Calcular has run, so they replace whatever Calcular
    // left as reduced bets.
    c.apuestasReducidas = std::move(reducidas);
    return true;
}

}  // namespace velmora::cli
