/*
 * Reads and writes the XML prize files for the calculator. Both readers parse with Analizar, then
 * walk the JORNADA elements through PorCadaJornada and copy each one's winning column and prize
 * fields with LeerJornada into a CargaPremios. Its fields start from the caller's current values.
 * Every failure goes through Fallida, which resets the fields to CamposPremios::Iniciales().
 * Writing is split in two: ComponerPremiosJornada builds the text line by line, and
 * GuardarPremiosJornada parses it again before the file writer gets the document. File names take
 * the season with every '/' turned into '-'.
 */
#include "evaluation/premios/FicheroPremios.h"

#include <QDomDocument>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <optional>

#include "engine/Textos.h"
#include "files/CausasError.h"
#include "files/EscrituraFichero.h"
#include "modelo/Temporadas.h"

namespace velmora {

namespace {

// Ends every line that ComponerPremiosJornada writes, so the composed text is the same on every
// platform.
const QString kFinLinea = QStringLiteral("\r\n");

// The document, or why the parser refused it.
std::optional<QString> Analizar(QDomDocument& documento, const QByteArray& texto) {
    // setContent fills the reason, line and column only when it fails; on success these zeros are
    // never read.
    QString motivo;
    int linea = 0;
    int columna = 0;
    // The optional is empty on success, so callers treat a value as failure; the reason reads like
    // "<parser message> en la línea 3, columna 7".
    if (documento.setContent(texto, &motivo, &linea, &columna)) return std::nullopt;
    return QStringLiteral("%1 en la línea %2, columna %3").arg(motivo).arg(linea).arg(columna);
}

// Visits every direct child in document order, including text and comment nodes, so callers must
// filter by node type or name themselves.
template <class F>
void PorCadaHijo(const QDomNode& nodo, F&& hacer) {
    for (QDomNode hijo = nodo.firstChild(); !hijo.isNull(); hijo = hijo.nextSibling()) hacer(hijo);
}

// Every JORNADA element inside a JORNADAS element of the third level, in document order. The
// walk stops when `hacer` returns false.
template <class F>
void PorCadaJornada(const QDomDocument& documento, F&& hacer) {
    // One flag shared by all four levels: once `hacer` returns false no further JORNADA is handed
    // out anywhere, though the outer loops still step through the remaining nodes doing nothing.
    bool seguir = true;
    PorCadaHijo(documento, [&](const QDomNode& nivel1) {
        PorCadaHijo(nivel1, [&](const QDomNode& nivel2) {
            PorCadaHijo(nivel2, [&](const QDomNode& nivel3) {
                // With the layout ComponerPremiosJornada writes, the three levels are XML, BASE
                // and Jornadas; "Jornadas" matches once upper-cased, while text nodes ("#text")
                // never do.
                if (!seguir || nivel3.nodeName().toUpper() != QLatin1String("JORNADAS")) return;
                PorCadaHijo(nivel3, [&](const QDomNode& jornada) {
                    if (seguir && jornada.isElement() &&
                        jornada.nodeName().toUpper() == QLatin1String("JORNADA")) {
                        seguir = hacer(jornada.toElement());
                    }
                });
            });
        });
    });
}

// The winning column and the prizes a JORNADA element carries; what it leaves out stays.
void LeerJornada(const QDomElement& jornada, JornadaPremios& datos) {
    // Tags are upper-cased before comparing, so "Premios_De6" as written here matches the name
    // built for a category whose kAciertosCategoria entry is 6.
    PorCadaHijo(jornada, [&](const QDomNode& nodo) {
        if (!nodo.isElement()) return;
        const QDomElement e = nodo.toElement();
        const QString nombre = e.tagName().toUpper();
        if (nombre == QLatin1String("COLUMNAGANADORA")) {
            // A COLUMNAGANADORA with no valor attribute yields an empty string, which replaces any
            // column read from an earlier JORNADA.
            datos.columna = e.attribute(QStringLiteral("valor"));
            return;
        }
        for (int i = 0; i < kCategoriasPremio; ++i) {
            if (nombre == QStringLiteral("PREMIOS_DE%1").arg(kAciertosCategoria[i])) {
                // A missing attribute also gives an empty string and overwrites the field; only a
                // category element that is absent altogether keeps the earlier value.
                datos.campos.numeroPremios[i] = e.attribute(QStringLiteral("numeroPremios"));
                datos.campos.euros[i] = e.attribute(QStringLiteral("euros"));
            }
        }
    });
}

// Exact comparison after conversion to std::string: no trimming, so " 5" or "05" is not the item
// "5".
bool EnLista(const std::vector<std::string>& lista, const QString& valor) {
    return std::find(lista.begin(), lista.end(), valor.toStdString()) != lista.end();
}

// Numero, temporada and columna stay empty. The caller's current fields are dropped in favour of
// the initial ones, so the dialog's boxes are cleared on any failure.
CargaPremios Fallida(EstadoCarga estado, const QString& mensaje) {
    CargaPremios carga;
    carga.estado = estado;
    carga.mensaje = mensaje;
    carga.jornada.campos = CamposPremios::Iniciales();
    return carga;
}

QString ErrorXML(const QString& causa) {
    return QStringLiteral("ERROR AL ABRIR EL FICHERO EN XML (") + causa + QLatin1Char(')');
}

}  // namespace

// The folder is joined as it stands, so it must carry its own trailing separator; the season is
// copied before replace() so the caller's string is untouched.
QString UrlPremiosTemporada(const QString& carpeta, const QString& temporada) {
    return carpeta + QString(temporada).replace(QLatin1Char('/'), QLatin1Char('-')) +
           QStringLiteral("_QUINIGOL_premiostotales.xml");
}

// rightJustified pads to two: numero "5" gives "j05", while "12" and a longer "123" stay as they
// are, because it never truncates.
QString NombrePremiosJornada(const QString& temporada, const QString& numero) {
    return QString(temporada).replace(QLatin1Char('/'), QLatin1Char('-')) + QStringLiteral("_j") +
           numero.rightJustified(2, QLatin1Char('0')) + QStringLiteral("_QUINIGOL_premios.xml");
}

QString MensajeCargados(const QString& numero, const QString& temporada) {
    return QStringLiteral("SE HAN CARGADO LOS PREMIOS DE LA JORNADA: ") + numero +
           QStringLiteral(", TEMPORADA: ") + temporada;
}

CargaPremios LeerPremiosTemporada(const QByteArray& texto, const QString& numero,
                                  const QString& temporada, const QString& host,
                                  const CamposPremios& actuales) {
    QDomDocument documento;
    // A page that is not XML (an error page from the server, say) ends here; the partial document
    // is discarded.
    if (const auto motivo = Analizar(documento, texto)) {
        return Fallida(
            EstadoCarga::Error,
            QStringLiteral("ERROR AL ABRIR EL FICHERO DE PREMIOS (") + *motivo +
                QStringLiteral(")\nPUEDE QUE EL FICHERO NO ESTE DISPONIBLE, CONSULTE EN ") + host);
    }
    CargaPremios carga;
    carga.jornada.numero = numero;
    carga.jornada.temporada = temporada;
    // Starting from `actuales` lets a matched JORNADA that lacks some PREMIOS_DE element keep the
    // values the dialog already had.
    carga.jornada.campos = actuales;
    bool encontrada = false;
    PorCadaJornada(documento, [&](const QDomElement& jornada) {
        // Both attributes must equal the asked strings exactly: asking for "5" does not match a
        // file that writes numero="05".
        if (jornada.attribute(QStringLiteral("numero")) == numero &&
            jornada.attribute(QStringLiteral("Temporada")) == temporada) {
            LeerJornada(jornada, carga.jornada);
            encontrada = true;
        }
        return true;
    });
    // Whatever a non-matching file held is discarded, and so are `actuales`: Fallida resets the
    // fields.
    if (!encontrada) {
        return Fallida(
            EstadoCarga::SinDatos,
            QStringLiteral("NO HAY DATOS PARA LA JORNADA: ") + numero +
                QStringLiteral(", TEMPORADA: ") + temporada +
                QStringLiteral("\nPUEDE QUE EL FICHERO NO ESTE ACTUALIZADO, CONSULTE EN ") + host);
    }
    carga.estado = EstadoCarga::Cargada;
    carga.mensaje = MensajeCargados(numero, temporada);
    return carga;
}

CargaPremios AbrirPremiosJornada(const QString& ruta, const CamposPremios& actuales) {
    QFile fichero(ruta);
    // Cleared so that CausaLectura sees only what the failed open set, not a value left over from
    // an earlier call.
    errno = 0;
    if (!fichero.open(QIODevice::ReadOnly))
        return Fallida(EstadoCarga::Error, ErrorXML(CausaLectura(ruta, errno)));
    QDomDocument documento;
    if (const auto motivo = Analizar(documento, fichero.readAll()))
        return Fallida(EstadoCarga::Error, ErrorXML(*motivo));

    CargaPremios carga;
    carga.jornada.campos = actuales;
    bool encontrada = false;
    QString error;
    // JORNADA elements are read in order, each overwriting the previous one. Take a file whose
    // second JORNADA has numero "abc": the first is read, the second stops the walk, and the whole
    // load becomes an Error.
    PorCadaJornada(documento, [&](const QDomElement& jornada) {
        const QString numero = jornada.attribute(QStringLiteral("numero"));
        const QString temporada = jornada.attribute(QStringLiteral("Temporada"));
        if (!EnLista(ListaJornadas(), numero)) {
            error = QStringLiteral("la jornada \"%1\" no es un número de 1 a 99").arg(numero);
        } else if (!EnLista(ListaTemporadas(), temporada)) {
            error = QStringLiteral("la temporada \"%1\" no está entre 1990/1991 y 2050/2051")
                        .arg(temporada);
        }
        // `error` is only ever set inside this lambda, so a non-empty value always means the walk
        // was stopped right here.
        if (!error.isEmpty()) return false;
        carga.jornada.numero = numero;
        carga.jornada.temporada = temporada;
        LeerJornada(jornada, carga.jornada);
        encontrada = true;
        return true;
    });
    if (!error.isEmpty()) return Fallida(EstadoCarga::Error, ErrorXML(error));
    // Reached when the file parses but has no JORNADA at the third level.
    if (!encontrada)
        return Fallida(EstadoCarga::SinDatos, QStringLiteral("NO SE HA CARGADO NINGUNA JORNADA"));
    carga.estado = EstadoCarga::Cargada;
    // The message names the last JORNADA read, which is also the one whose attributes the dialog
    // will select.
    carga.mensaje = MensajeCargados(carga.jornada.numero, carga.jornada.temporada);
    return carga;
}

// Builds Jornadas/Jornada at the third level under XML and BASE, which is where PorCadaJornada
// looks, so a saved file reads back through AbrirPremiosJornada.
QString ComponerPremiosJornada(const QDateTime& momento, const QLocale& locale,
                               const QString& numero, const QString& temporada,
                               const ColumnaGanadora& ganadora, const CamposPremios& campos) {
    QString texto;
    const auto linea = [&texto](const QString& s) { texto += s + kFinLinea; };
    linea(QStringLiteral("<XML>"));
    linea(QStringLiteral("<BASE>"));
    // Date and time follow the locale's short formats, so the same moment writes different text on
    // different systems; neither reader looks at this element.
    linea(QStringLiteral("<DatosGeneracionFicheroXML fecha='") +
          locale.toString(momento.date(), QLocale::ShortFormat) + QStringLiteral("' hora='") +
          locale.toString(momento.time(), QLocale::ShortFormat) + QStringLiteral("'/>"));
    linea(QStringLiteral("<Programa nombre='VELMORA' version='") + QLatin1String(textos::kVersion) +
          QStringLiteral("' />"));
    linea(QStringLiteral("<Jornadas>"));
    linea(QStringLiteral("<Jornada numero='") + numero + QStringLiteral("' Temporada='") +
          temporada + QStringLiteral("'>"));
    linea(QStringLiteral("<ColumnaGanadora valor='") + ValorDeColumna(ganadora) +
          QStringLiteral("' />"));
    // One Premios_De line per category, in kAciertosCategoria order, carrying the fields exactly
    // as typed.
    for (int i = 0; i < kCategoriasPremio; ++i) {
        linea(QStringLiteral("<Premios_De%1 numeroPremios='").arg(kAciertosCategoria[i]) +
              campos.numeroPremios[i] + QStringLiteral("' euros='") + campos.euros[i] +
              QStringLiteral("' />"));
    }
    linea(QStringLiteral("</Jornada>"));
    linea(QStringLiteral("</Jornadas>"));
    linea(QStringLiteral("</BASE>"));
    linea(QStringLiteral("</XML>"));
    return texto;
}

QString GuardarPremiosJornada(const QString& ruta, const QString& texto) {
    QDomDocument documento;
    QString error;
    // Text the parser refuses never reaches the disk.
    if (const auto motivo = Analizar(documento, texto.toUtf8())) {
        error = *motivo;
    } else {
        // What is written is the library's serialisation of the parsed document, not `texto`, so
        // its layout is not the CR LF lines composed above.
        error = EscribirFichero(ruta, documento.toByteArray());
    }
    // An empty string means success in both branches; callers show anything else as an error.
    if (error.isEmpty()) return {};
    return QStringLiteral("ERROR AL GUARDAR EL FICHERO EN XML (") + error + QLatin1Char(')');
}

}  // namespace velmora
