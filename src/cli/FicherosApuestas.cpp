/*
 * Defines the shared --codigo-receptor option and routes bet-file reads and writes by file name to
 * the .ARN or ASCII functions. The .ARN key is built from the chosen receptor code and the
 * settings' key text.
 */
#include "cli/FicherosApuestas.h"

#include "files/FicheroARN.h"
#include "files/FicheroApuestas.h"

namespace velmora::cli {

const QCommandLineOption kCodigoReceptor(
    QStringLiteral("codigo-receptor"),
    QStringLiteral("Código de receptor de la clave de los ficheros .ARN (si no, el de los "
                   "ajustes)."),
    QStringLiteral("CODIGO"));

// Reads the parsed command line each time it is called, so it must run after the arguments have
// been processed.
QByteArray ClaveARN(Contexto& ctx) {
    const QString codigo = ctx.parser.isSet(kCodigoReceptor) ? ctx.parser.value(kCodigoReceptor)
                                                             : ctx.ajustes.codigoReceptor();
    return ClaveBaseARN(codigo, ctx.ajustes.textoClaveARN());
}

QString LeerFicheroApuestas(Contexto& ctx, const QString& ruta, AlmacenApuestas& apuestas) {
    return EsNombreARN(ruta) ? LeerApuestasARN(ClaveARN(ctx), ruta, apuestas)
                             : LeerApuestasAscii(ruta, apuestas);
}

QString GuardarFicheroApuestas(Contexto& ctx, const AlmacenApuestas& apuestas,
                               const QString& ruta) {
    // Each .ARN save gets a fresh number from NuevoNumeroARN.
    return EsNombreARN(ruta) ? GuardarApuestasARN(ClaveARN(ctx), ruta, apuestas, NuevoNumeroARN())
                             : GuardarApuestasAscii(apuestas, ruta);
}

}  // namespace velmora::cli
