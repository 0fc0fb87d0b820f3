#include "files/CargaJornada.h"

#include <QDomDocument>
#include <QFile>
#include <QStringDecoder>

#include "engine/NombreEquipo.h"
#include "platform/DocumentoXml.h"

namespace velmora {

namespace {

constexpr int kLongitudNombreFichero = 12;

// A line keeps at most this many bytes after its leading blanks: a team's name lies well
// within them, and a file that is no team list at all (a big binary chosen by mistake) costs
// no more memory than one that is.
constexpr qsizetype kBytesLinea = 1024;

const QString kErrorJornada = QStringLiteral("ERROR AL ABRIR EL FICHERO DE JORNADA (");

// Whatever reaches a team box keeps the rule of every team name: no control character, at
// most 21 characters.
QString NombreValido(const QString& nombre) {
    return QString::fromStdString(AjustarNombreEquipo(nombre.toStdString()).nombre);
}

// Team files come from other programs and from hand: UTF-8 when the line is valid UTF-8,
// otherwise the 8-bit Latin-1 of older files.
QString DecodificarLinea(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texto = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : texto;
}

QString NombreDeLinea(const QByteArray& bytes) {
    QString nombre = NombreValido(DecodificarLinea(bytes).trimmed());
    qsizetype corte = std::min<qsizetype>(nombre.size(), kLongitudNombreFichero);
    // Never half a character: a pair of UTF-16 units goes whole or not at all.
    if (corte < nombre.size() && nombre.at(corte - 1).isHighSurrogate()) --corte;
    return nombre.left(corte);
}

// Reads lines until `nombres` has twelve, accepting CR LF, CR or LF as line ends. A last line
// without its end counts when it holds anything.
int LeerLineas(QFile& fichero, NombresJornada& nombres) {
    int leidas = 0;
    QByteArray linea;
    bool empezada = false;  // the current line has at least one byte
    bool trasCR = false;    // an LF right after a CR ends nothing new
    auto cerrar = [&] {
        nombres[leidas++] = NombreDeLinea(linea);
        linea.clear();
        empezada = false;
    };
    while (leidas < kEquipos) {
        const QByteArray bloque = fichero.read(64 * 1024);
        if (bloque.isEmpty()) break;
        for (const char c : bloque) {
            if (leidas == kEquipos) break;
            if (c == '\n' && trasCR) {
                trasCR = false;
                continue;
            }
            trasCR = c == '\r';
            if (c == '\n' || c == '\r') {
                cerrar();
                continue;
            }
            empezada = true;
            if (linea.isEmpty() && (c == ' ' || c == '\t')) continue;
            if (linea.size() < kBytesLinea) linea.append(c);
        }
    }
    if (leidas < kEquipos && empezada && fichero.error() == QFileDevice::NoError) cerrar();
    return leidas;
}

}  // namespace

bool LeerFicheroPartidos(const QString& ruta, NombresJornada& nombres) {
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly)) return false;
    return LeerLineas(fichero, nombres) == kEquipos;
}

QUrl DireccionJornada(const QString& servicio, int jornada, const QString& temporada) {
    QString base = servicio.trimmed();
    // "http://host/" and "http://host" name the same service.
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    QString consulta = temporada;
    consulta.replace(QLatin1Char('/'), QLatin1Char('-'));
    return QUrl(
        base +
        QStringLiteral("/xml/quinigol.asp?jornada=%1&temporada=%2").arg(jornada).arg(consulta));
}

QString AplicarRespuestaJornada(const QByteArray& cuerpo, NombresJornada& nombres) {
    QDomDocument documento;
    if (const int codigo = LeerDocumentoXml(cuerpo, documento); codigo != 0) {
        return kErrorJornada + QString::number(codigo) +
               QStringLiteral(")\r\nPUEDE QUE EL FICHERO NO ESTE DISPONIBLE");
    }
    for (QDomNode hijo = documento.firstChild(); !hijo.isNull(); hijo = hijo.nextSibling()) {
        if (!hijo.hasChildNodes()) continue;
        for (QDomElement partido = hijo.firstChildElement(); !partido.isNull();
             partido = partido.nextSiblingElement()) {
            if (partido.tagName().compare(QLatin1String("PARTIDO"), Qt::CaseInsensitive) != 0) {
                continue;
            }
            const QString num = partido.attribute(QStringLiteral("num"));
            bool numero = false;
            const int n = num.toInt(&numero);
            if (!numero || n < 1 || n > kPartidos) {
                return kErrorJornada +
                       QStringLiteral("un PARTIDO tiene num=\"%1\"; los partidos van del 1 al 6)")
                           .arg(num);
            }
            nombres[2 * n - 2] = NombreValido(partido.attribute(QStringLiteral("equipo1")));
            nombres[2 * n - 1] = NombreValido(partido.attribute(QStringLiteral("equipo2")));
        }
    }
    return {};
}

QString DescargarJornada(ClienteHttp& http, const QString& servicio, int jornada,
                         const QString& temporada, NombresJornada& nombres) {
    const RespuestaHttp respuesta = http.get(DireccionJornada(servicio, jornada, temporada));
    if (!respuesta.correcta) return kErrorJornada + respuesta.descripcionError + QLatin1Char(')');
    return AplicarRespuestaJornada(respuesta.cuerpo, nombres);
}

}  // namespace velmora
