/*
 * Moves the settings dialog's values between Ajustes and the ValoresAjustes record.
 * LeerValoresAjustes reads each effective value. ValidarValoresAjustes checks the values in form
 * order and returns the first message. GuardarValoresAjustes writes them, leaving a value unstored
 * when it equals what the key gives without it. Saving does no checks, so validation has to come
 * first.
 */
#include "platform/ValoresAjustes.h"

#include <QUrl>

#include "platform/Ajustes.h"

namespace velmora {

namespace {

bool EsDireccionWeb(const QString& texto) {
    const QUrl url(texto.trimmed(), QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (esquema == QLatin1String("http") || esquema == QLatin1String("https"));
}

// The .ARN key is made of the receptor code and this text, one byte per character.
bool EsTextoClave(const QString& texto) {
    // Exactly eight characters with codes 33 to 126, so spaces, accented letters and control
    // characters all fail.
    if (texto.size() != 8) return false;
    for (const QChar c : texto) {
        if (c.unicode() <= 32 || c.unicode() >= 127) return false;
    }
    return true;
}

// Stores a value unless it is what the key gives without it.
template <class Leer>
void FijarSiDistinto(Ajustes& ajustes, const char* clave, const QString& valor, Leer porDefecto) {
    // The key is cleared first so that porDefecto reads the default and not the value stored
    // before. Comparing with the old value would keep storing a value equal to the default.
    ajustes.fijar(clave, {});
    ajustes.fijar(clave, valor == porDefecto() ? QString() : valor);
}

}  // namespace

bool EsCodigoReceptor(const QString& codigo) {
    // Only ASCII digits pass: "012345" is a code, while "12345" and "12345a" are not.
    if (codigo.size() != 6) return false;
    for (const QChar c : codigo) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    }
    return true;
}

ValoresAjustes LeerValoresAjustes(const Ajustes& ajustes) {
    // The limit becomes text so the dialog edits it like the other values.
    return {ajustes.codigoReceptor(),
            ajustes.webProducto(),
            ajustes.servicioJornadas(),
            ajustes.carpetaPremios(),
            ajustes.carpetaInformes(),
            ajustes.visorTexto(),
            QString::number(ajustes.limiteHttpSegundos()),
            ajustes.textoClaveARN()};
}

QString ValidarValoresAjustes(const ValoresAjustes& v) {
    // An empty code passes here; only a code that has been filled in must be six digits.
    if (!v.codigoReceptor.isEmpty() && !EsCodigoReceptor(v.codigoReceptor))
        return QStringLiteral("EL CÓDIGO DE RECEPTOR DEBE TENER SEIS CIFRAS");
    const struct {
        const QString& valor;
        const char* nombre;
    } direcciones[] = {{v.webProducto, "LA WEB DEL PRODUCTO"},
                       {v.servicioJornadas, "EL SERVICIO DE JORNADAS"},
                       {v.carpetaPremios, "LA CARPETA DE PREMIOS"}};
    for (const auto& d : direcciones) {
        if (!EsDireccionWeb(d.valor)) {
            return QStringLiteral("%1 DEBE SER UNA DIRECCIÓN http:// O https:// COMPLETA")
                .arg(QString::fromUtf8(d.nombre));
        }
    }
    if (v.carpetaInformes.trimmed().isEmpty())
        return QStringLiteral("FALTA LA CARPETA DE LOS INFORMES");
    bool esNumero = false;
    // toInt clears esNumero for "" or "abc"; "0" and "601" are numbers but fail the range.
    const int segundos = v.limiteHttpSegundos.toInt(&esNumero);
    if (!esNumero || segundos < 1 || segundos > 600)
        return QStringLiteral("EL LÍMITE DE ESPERA DEBE ESTAR ENTRE 1 Y 600 SEGUNDOS");
    if (!EsTextoClave(v.textoClaveARN)) {
        return QStringLiteral(
            "EL TEXTO DE LA CLAVE .ARN DEBE TENER 8 CARACTERES, SIN ESPACIOS NI ACENTOS");
    }
    return {};
}

QString GuardarValoresAjustes(Ajustes& a, const ValoresAjustes& v) {
    // The receptor code and the viewer command are stored as given, with no comparison against a
    // default.
    a.fijar("CodigoReceptor", v.codigoReceptor);
    // The web site first: the two addresses below default to it.
    FijarSiDistinto(a, "WebProducto", v.webProducto.trimmed(), [&] { return a.webProducto(); });
    FijarSiDistinto(a, "ServicioJornadas", v.servicioJornadas.trimmed(),
                    [&] { return a.servicioJornadas(); });
    FijarSiDistinto(a, "CarpetaPremios", v.carpetaPremios.trimmed(),
                    [&] { return a.carpetaPremios(); });
    FijarSiDistinto(a, "CarpetaInformes", v.carpetaInformes.trimmed(),
                    [&] { return a.carpetaInformes(); });
    a.fijar("VisorTexto", v.visorTexto.trimmed());
    // The comparison is between texts: "060" differs from "60", so it is stored even though it
    // means the default of 60.
    FijarSiDistinto(a, "LimiteHttpSegundos", v.limiteHttpSegundos,
                    [&] { return QString::number(a.limiteHttpSegundos()); });
    FijarSiDistinto(a, "TextoClaveARN", v.textoClaveARN, [&] { return a.textoClaveARN(); });
    return a.guardar();
}

}  // namespace velmora
