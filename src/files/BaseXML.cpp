/*
 * Turns the whole combination set-up into XML text and reads it back. ComponerBaseXML drives the
 * Escritor wrapper through the teams, the base grid, the winning column, the ASCII source, the
 * reduction settings and the filters, then breaks the text after each tag. CargarBaseXML resets
 * the filters and the winning column, refuses over-deep or unparsable text, and sends each
 * section, matched by its upper-cased name, to a Leer* function. Each reader uses a Seccion that
 * checks attributes and keeps the last problem, which it appends to the shared error text as one
 * line. Teams, base type and ASCII source are read only when the combination is in DesdeCero mode.
 */
#include "files/BaseXML.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "engine/NombreEquipo.h"
#include "engine/Textos.h"
#include "files/NombreSinCarpeta.h"

namespace velmora {

namespace {

// Ends each line of the error text; each section adds at most one such line per anotarEn call.
const QString kFinLinea = QStringLiteral("\r\n");

// ---------------------------------------------------------------------------------------------
// Writing

template <std::size_t N>
QString Aceptados(const std::array<bool, N>& banderas, int primero = 0) {
    // Lists the indices of the set flags, shifted by primero; e.g. {false,true,true} with primero
    // 1 gives "2,3". No set flag gives an empty string.
    QStringList valores;
    for (std::size_t i = 0; i < N; ++i) {
        if (banderas[i]) valores << QString::number(static_cast<int>(i) + primero);
    }
    return valores.join(QLatin1Char(','));
}

// Decides whether a filter record is worth writing at all.
template <std::size_t N>
bool Alguno(const std::array<bool, N>& banderas) {
    for (bool b : banderas) {
        if (b) return true;
    }
    return false;
}

template <std::size_t N>
QString Textos(const std::array<std::string, N>& textos) {
    // Joins every slot, blank ones included, so the reader can match them back by position.
    QStringList valores;
    for (const auto& t : textos) valores << QString::fromStdString(t);
    return valores.join(QLatin1Char(','));
}

// Wraps QXmlStreamWriter writing into the caller's QByteArray. Attributes belong to the element
// last opened or emptied, so each atributo call must come right after its abrir or vacio, before
// the next element starts.
class Escritor {
  public:
    explicit Escritor(QByteArray* destino) : xml_(destino) {}

    void abrir(const char* nombre) { xml_.writeStartElement(QLatin1String(nombre)); }
    void cerrar() { xml_.writeEndElement(); }
    void vacio(const char* nombre) { xml_.writeEmptyElement(QLatin1String(nombre)); }
    void atributo(const char* nombre, const QString& valor) {
        xml_.writeAttribute(QLatin1String(nombre), valor);
    }
    void atributo(const char* nombre, int valor) { atributo(nombre, QString::number(valor)); }
    // A list or a single setting becomes an empty element that carries its data in one attribute.
    // The reader looks it up under the same attribute name ("valores" or "valor").
    void valores(const char* nombre, const QString& lista) {
        vacio(nombre);
        atributo("valores", lista);
    }
    void valor(const char* nombre, const QString& valor) {
        vacio(nombre);
        atributo("valor", valor);
    }
    // The writer leaves out a character XML cannot carry (most control characters) and says
    // so only here.
    bool completo() const { return !xml_.hasError(); }

  private:
    QXmlStreamWriter xml_;
};

void EscribirBase(Escritor& e, const Combinacion& c) {
    // The base is written in its current view: accepted results per match, or accepted signs per
    // team. The valor 1 or 2 tells LeerTipoBase which layout follows.
    const bool porResultados = c.vista() == VistaBase::PorResultados;
    e.abrir("TipoBASE");
    e.atributo("descripcion",
               porResultados ? QStringLiteral("PorResultados") : QStringLiteral("PorPronosticos"));
    e.atributo("valor", porResultados ? 1 : 2);
    for (int m = 0; m < kPartidos; ++m) {
        e.vacio("partido");
        e.atributo("numero", m + 1);
        if (porResultados) {
            QStringList resultados;
            for (int i = 0; i < kResultados; ++i) {
                if (c.resultado(m, i)) {
                    // Result indices are 0-based while the Resultado enum starts at 1, hence i +
                    // 1. LeerTipoBase subtracts the 1 again.
                    resultados << QString::fromStdString(TextoGuion(static_cast<Resultado>(i + 1)));
                }
            }
            e.atributo("resultados", resultados.join(QLatin1Char(',')));
        } else {
            for (int lado = 0; lado < 2; ++lado) {
                QStringList signos;
                for (int s = 0; s < kSignos; ++s) {
                    // Team 2*m is the equipo1 side of match m and 2*m+1 the equipo2 side, the same
                    // numbering LeerTipoBase uses.
                    if (c.signo(2 * m + lado, static_cast<Signo>(s))) {
                        signos << QString(QLatin1Char(LetraSigno(static_cast<Signo>(s))));
                    }
                }
                e.atributo(lado == 0 ? "equipo1" : "equipo2", signos.join(QLatin1Char(',')));
            }
        }
    }
    e.cerrar();
}

void EscribirReduccion(Escritor& e, const AjustesReduccion& a) {
    // The descriptions are only informative; the reader uses just the numeric valor. An
    // out-of-range index still writes its number, with an empty description.
    static const char* kReductores[] = {"007R", "Trebol"};
    static const char* kTipos[] = {"Al directo", "Al 5", "Al 4", "Al 3", "Al 2"};
    const auto texto = [](const std::string& s) { return QString::fromStdString(s); };
    const auto estado = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    e.abrir("Reduccion");
    e.vacio("Algoritmo");
    e.atributo("descripcion",
               QLatin1String(a.reductor >= 0 && a.reductor < 2 ? kReductores[a.reductor] : ""));
    e.atributo("valor", a.reductor);
    e.vacio("Tipo");
    e.atributo("descripcion", QLatin1String(a.tipo >= 0 && a.tipo < 5 ? kTipos[a.tipo] : ""));
    e.atributo("valor", a.tipo);
    e.valor("MasGoles", QString::number(a.modo));
    e.valor("Porcentaje", texto(a.porcentaje));
    e.valor("NColumnas", texto(a.columnas));
    e.valor("ActivarCiclos", estado(a.ciclos));
    e.valor("NumeroCiclo", texto(a.pasadas));
    e.valor("Aleatorio", estado(a.aleatoria));
    e.valor("Semilla", texto(a.semilla));
    e.valor("Sector", texto(a.sectores));
    e.cerrar();
}

void AbrirFiltro(Escritor& e, const Filtros& f, TipoFiltro tipo) {
    // Each filter element carries its type name, which LeerFiltro matches upper-cased against
    // NombreTipoFiltro, and its activation as 0 or 1. The caller must close the element after
    // writing the records.
    const int k = static_cast<int>(tipo);
    e.abrir("Filtro");
    e.atributo("nombre", QLatin1String(NombreTipoFiltro(k)));
    e.atributo("activado", f.activado[k] ? 1 : 0);
}

// An element for every record the file keeps (`incluido`), numbered 1..100, with the fields
// `escribir` adds.
template <class Registro, class Incluido, class Escribir>
void EscribirRegistros(Escritor& e, const char* elemento,
                       const std::array<Registro, kRegistrosFiltro>& registros, Incluido incluido,
                       Escribir escribir) {
    // Numbering by k + 1 keeps each record's place, so skipped records do not shift the records
    // after them.
    for (int k = 0; k < kRegistrosFiltro; ++k) {
        if (!incluido(registros[k])) continue;
        e.abrir(elemento);
        e.atributo("numero", k + 1);
        escribir(registros[k]);
        e.cerrar();
    }
}

void EscribirFiltros(Escritor& e, const Filtros& f) {
    // A base column is kept when it accepts some hit count, a group of matches or teams when it
    // has a member, a group of results when it accepts some hit count.
    const auto conAciertos = [](const auto& r) { return Alguno(r.aciertos); };
    const auto conMiembros = [](const auto& g) { return Alguno(g.partidosActivos); };
    // Both base-column filters share this field writer; only the record array differs.
    const auto cb = [&e](const auto& r) {
        e.valores("pronostico", Textos(r.pronostico));
        e.valores("aciertos", Aceptados(r.aciertos));
    };

    e.abrir("Filtros");
    AbrirFiltro(e, f, TipoFiltro::CBResultados);
    EscribirRegistros(e, "cb", f.cbResultados, conAciertos, cb);
    e.cerrar();

    AbrirFiltro(e, f, TipoFiltro::Grupos);
    EscribirRegistros(e, "grupo", f.grupos, conMiembros, [&e](const Grupo& g) {
        // Matches are written numbered from 1, hit counts from 0, matching the primero values
        // LeerFiltro passes to lista.
        e.valores("partidosActivos", Aceptados(g.partidosActivos, 1));
        e.valores("victoriaslocales", Aceptados(g.victoriaslocales));
        e.valores("empates", Aceptados(g.empates));
        e.valores("derrotaslocales", Aceptados(g.derrotaslocales));
    });
    e.cerrar();

    AbrirFiltro(e, f, TipoFiltro::CBGoles);
    EscribirRegistros(e, "cb", f.cbGoles, conAciertos, cb);
    e.cerrar();

    AbrirFiltro(e, f, TipoFiltro::SumaGoles);
    EscribirRegistros(e, "grupo", f.sumaGoles, conMiembros, [&e](const SumaGoles& g) {
        e.valores("partidosActivos", Aceptados(g.partidosActivos, 1));
        e.valores("sumagoles", Aceptados(g.sumagoles));
    });
    e.cerrar();

    AbrirFiltro(e, f, TipoFiltro::GruposResultados);
    // Each group writes one pronosticosPartido element per match, numbered 1..kPartidos, with that
    // match's accepted results counted from 1.
    EscribirRegistros(e, "grupo", f.gruposResultados, conAciertos, [&e](const GrupoResultados& g) {
        for (int m = 0; m < kPartidos; ++m) {
            e.vacio("pronosticosPartido");
            e.atributo("numero", m + 1);
            e.atributo("valores", Aceptados(g.pronosticosPartido[m], 1));
        }
        e.valores("aciertos", Aceptados(g.aciertos));
    });
    e.cerrar();

    AbrirFiltro(e, f, TipoFiltro::FigurasResultados);
    QStringList figuras;
    // Figures are written as a full 0/1 list, one entry per figure, not as accepted indices, so
    // the reader takes them by position.
    for (bool b : f.figurasResultados) figuras << (b ? QStringLiteral("1") : QStringLiteral("0"));
    e.valores("FigurasResultados", figuras.join(QLatin1Char(',')));
    e.cerrar();
    // The first cerrar ends the FigurasResultados filter, the second the Filtros element opened at
    // the top.
    e.cerrar();
}

// ---------------------------------------------------------------------------------------------
// Reading

bool MismoNombre(const QDomElement& elemento, const char* nombre) {
    // Element names are matched ignoring case, so "Aciertos" and "aciertos" are the same field.
    return elemento.tagName().compare(QLatin1String(nombre), Qt::CaseInsensitive) == 0;
}

template <class Accion>
void PorCadaHijo(const QDomElement& padre, Accion accion) {
    // Visits only element children; text and comment nodes are skipped.
    for (QDomElement hijo = padre.firstChildElement(); !hijo.isNull();
         hijo = hijo.nextSiblingElement()) {
        accion(hijo);
    }
}

// Reads the attributes of one section and keeps the description of its last problem.
class Seccion {
  public:
    // An attribute that must be there.
    bool texto(const QDomElement& e, const char* nombre, QString& valor) {
        // A missing attribute is recorded as the problem and leaves valor untouched, so the target
        // keeps its previous value.
        if (!e.hasAttribute(QLatin1String(nombre))) {
            problema_ = QStringLiteral("falta el atributo \"%1\" en <%2>")
                            .arg(QLatin1String(nombre), e.tagName());
            return false;
        }
        valor = e.attribute(QLatin1String(nombre));
        return true;
    }

    bool entero(const QDomElement& e, const char* nombre, int minimo, int maximo, int& valor) {
        QString texto;
        if (!this->texto(e, nombre, texto)) return false;
        return numero(texto,
                      QStringLiteral("\"%1\" de <%2>").arg(QLatin1String(nombre), e.tagName()),
                      minimo, maximo, valor);
    }

    bool numero(const QString& texto, const QString& donde, int minimo, int maximo, int& valor) {
        bool ok = false;
        // Surrounding blanks are accepted. Parsing as 64-bit lets a huge value such as 99999999999
        // be reported as out of range instead of wrapping in int.
        const qlonglong leido = texto.trimmed().toLongLong(&ok);
        if (!ok) {
            problema_ = QStringLiteral("el valor \"%1\" de %2 no es un número").arg(texto, donde);
            return false;
        }
        // A value outside the range is refused and valor is left as it was; e.g. "0" for a match
        // number with minimo 1.
        if (leido < minimo || leido > maximo) {
            problema_ = QStringLiteral("el valor %1 de %2 está fuera del rango %3..%4")
                            .arg(texto.trimmed(), donde)
                            .arg(minimo)
                            .arg(maximo);
            return false;
        }
        valor = static_cast<int>(leido);
        return true;
    }

    // Marks every number of a comma-separated list; a blank list marks nothing.
    template <std::size_t N>
    void lista(const QDomElement& e, std::array<bool, N>& banderas, int primero) {
        QString valores;
        // A missing attribute is still recorded by texto; a present but blank one is accepted and
        // marks nothing.
        if (!texto(e, "valores", valores) || valores.trimmed().isEmpty()) return;
        const QString donde = QStringLiteral("\"valores\" de <%1>").arg(e.tagName());
        for (const QString& parte : valores.split(QLatin1Char(','))) {
            int n = 0;
            // A bad part is recorded and skipped while the good parts are still marked. E.g.
            // "1,x,3" with primero 1 and N at least 3 marks flags 0 and 2 and reports "x".
            if (numero(parte, donde, primero, primero + static_cast<int>(N) - 1, n)) {
                banderas[n - primero] = true;
            }
        }
    }

    // Overwrites any earlier problem; only the latest one reaches anotarEn.
    void anotar(const QString& descripcion) { problema_ = descripcion; }
    bool hayProblema() const { return !problema_.isEmpty(); }

    // AnotarErrorCarga: the section's last problem, if any, as one line.
    void anotarEn(QString& errores, const char* nombre) {
        if (problema_.isEmpty()) return;
        errores += QLatin1String(nombre) + QStringLiteral(" : ") + problema_ + kFinLinea;
        // After clearing, a second call adds nothing until a new problem is recorded.
        problema_.clear();
    }

  private:
    QString problema_;
};

// A name from the file as the combination may hold it; what had to be changed is a problem of
// the section.
std::string NombreLeido(Seccion& s, const QString& leido, int equipo) {
    // AjustarNombreEquipo removes control characters and cuts the name to kLongitudNombreEquipo
    // characters. If both happen, the cut message replaces the control-character one, because
    // Seccion keeps only the last problem.
    const NombreEquipo ajustado = AjustarNombreEquipo(leido.toStdString());
    if (ajustado.conControl) {
        s.anotar(QStringLiteral("el nombre del equipo %1 tenía caracteres de control, que se han "
                                "quitado")
                     .arg(equipo + 1));
    }
    if (ajustado.cortado) {
        s.anotar(QStringLiteral("el nombre del equipo %1 tiene más de %2 caracteres y se ha "
                                "cortado a \"%3\"")
                     .arg(equipo + 1)
                     .arg(kLongitudNombreEquipo)
                     .arg(QString::fromStdString(ajustado.nombre)));
    }
    return ajustado.nombre;
}

void LeerPartidos(const QDomElement& seccion, Combinacion& c, QString& errores) {
    Seccion s;
    // The team tooltips are emptied before any match is read, even when the section lists none.
    c.tooltipEquipos.clear();
    PorCadaHijo(seccion, [&](const QDomElement& partido) {
        int n = 0;
        // A match whose number is missing or out of range is skipped whole, and its teams keep
        // whatever the combination held.
        if (!s.entero(partido, "numero", 1, kPartidos, n)) return;
        for (int lado = 0; lado < 2; ++lado) {
            // Match n maps to teams 2(n-1) and 2(n-1)+1; e.g. match 3 gives teams 4 and 5.
            const int equipo = 2 * (n - 1) + lado;
            QString nombre;
            if (s.texto(partido, lado == 0 ? "equipo1" : "equipo2", nombre)) {
                c.equipos[equipo] = NombreLeido(s, nombre, equipo);
            }
        }
    });
    s.anotarEn(errores, "PARTIDOS");
}

void LeerTipoBase(const QDomElement& seccion, Combinacion& c, QString& errores) {
    Seccion s;
    // Cycle indicators, system size and imported count are reset before the grid is filled.
    // recalcularTamano at the end then derives the size from what was selected.
    c.indicadores.ciclosACero();
    c.tamanoSistema = 0;
    c.importadas = 0;
    QString valor;
    // Only a present but unknown value is reported here, since texto has already recorded a
    // missing one. Either way the base is read by results, because the forecast view needs exactly
    // "2".
    if (s.texto(seccion, "valor", valor) && valor.trimmed() != QLatin1String("1") &&
        valor.trimmed() != QLatin1String("2")) {
        s.anotar(QStringLiteral("el valor \"%1\" de \"valor\" de <%2> no es 1 ni 2; se lee por "
                                "Resultados")
                     .arg(valor, seccion.tagName()));
    }
    const bool porPronostico = valor.trimmed() == QLatin1String("2");
    c.fijarVista(porPronostico ? VistaBase::PorPronostico : VistaBase::PorResultados);
    PorCadaHijo(seccion, [&](const QDomElement& partido) {
        int n = 0;
        if (!s.entero(partido, "numero", 1, kPartidos, n)) return;
        const int m = n - 1;
        if (porPronostico) {
            for (int lado = 0; lado < 2; ++lado) {
                QString lista;
                if (!s.texto(partido, lado == 0 ? "equipo1" : "equipo2", lista)) continue;
                // Letters are compared upper-cased, so lower-case signs select too; a part that
                // matches no sign letter is ignored without a problem.
                for (const QString& parte : lista.split(QLatin1Char(','))) {
                    const QString signo = parte.toUpper();
                    for (int g = 0; g < kSignos; ++g) {
                        if (signo == QLatin1Char(LetraSigno(static_cast<Signo>(g)))) {
                            c.seleccionarSigno(2 * m + lado, static_cast<Signo>(g));
                        }
                    }
                }
            }
        } else {
            QString lista;
            if (!s.texto(partido, "resultados", lista) || lista.isEmpty()) return;
            for (const QString& parte : lista.split(QLatin1Char(','))) {
                // A result keeps its first and third characters and drops the middle one; e.g. a
                // part "x-y" becomes "xy" before it is looked up.
                const QString dos = parte.mid(0, 1) + parte.mid(2, 1);
                const Resultado r = ResultadoDesdeTexto(dos.toUpper().toStdString());
                c.seleccionarResultado(m, r - 1);
            }
        }
    });
    c.recalcularTamano();
    s.anotarEn(errores, "TIPOBASE");
}

void LeerColumnaGanadora(const QDomElement& seccion, Combinacion& c, QString& errores) {
    Seccion s;
    QString valor;
    if (s.texto(seccion, "valor", valor)) {
        for (int t = 0; t < kEquipos; ++t) {
            // Each character is one team's class. A missing character, or one outside '0'..'3',
            // counts as 0, so a short or garbled value still sets all kEquipos teams.
            const QChar ch = t < valor.size() ? valor[t] : QChar();
            const int clase =
                ch >= QLatin1Char('0') && ch <= QLatin1Char('3') ? ch.digitValue() : 0;
            c.clicGanadora(t, static_cast<Signo>(clase));
        }
    }
    s.anotarEn(errores, "COLUMNA GANADORA");
}

// A set-up file nests six levels (XML, BASE, Filtros, Filtro, a record, its field). The document
// reader takes time that grows much faster than the nesting, so that a small hostile file of
// deeply nested elements would hold the program for hours; the text is first walked with the
// stream reader, which stops as soon as it goes deeper than this.
constexpr int kProfundidadMaxima = 16;

bool ProfundidadAceptable(const QByteArray& texto) {
    QXmlStreamReader lector(texto);
    int profundidad = 0;
    while (!lector.atEnd()) {
        const QXmlStreamReader::TokenType token = lector.readNext();
        // Depth counts open elements; with the limit of 16, the 17th nested start element stops
        // the walk at once.
        if (token == QXmlStreamReader::StartElement && ++profundidad > kProfundidadMaxima) {
            return false;
        }
        if (token == QXmlStreamReader::EndElement) --profundidad;
    }
    // A malformed text is left to the document reader, which refuses it the same way.
    return true;
}

// Only ASCII digits pass, because isDigit alone also accepts digits of other scripts. An empty
// text passes too.
bool SoloCifras(const QString& texto) {
    for (QChar ch : texto) {
        if (!ch.isDigit() || ch.unicode() > 127) return false;
    }
    return true;
}

void LeerReduccion(const QDomElement& seccion, Combinacion& c, QString& errores) {
    AjustesReduccion& a = c.ajustes;
    // Each setting element gets its own Seccion, so problems in several settings each get a
    // REDUCCION line. Unknown element names are ignored.
    PorCadaHijo(seccion, [&](const QDomElement& ajuste) {
        Seccion s;
        const QString nombre = ajuste.tagName().toUpper();
        // Numeric choices are checked against 0..maximo and applied only when valid.
        const auto indice = [&](int maximo, auto aplicar) {
            int v = 0;
            if (s.entero(ajuste, "valor", 0, maximo, v)) aplicar(v);
        };
        // Text boxes keep the digits as text. A value with anything else is reported, and the box
        // keeps its earlier value.
        const auto caja = [&](std::string& destino) {
            QString v;
            if (!s.texto(ajuste, "valor", v)) return false;
            if (!SoloCifras(v)) {
                s.anotar(QStringLiteral("el valor \"%1\" de <%2> no es un número")
                             .arg(v, ajuste.tagName()));
                return false;
            }
            destino = v.toStdString();
            return true;
        };
        if (nombre == QLatin1String("ALGORITMO")) {
            indice(1, [&](int v) { a.elegirReductor(v); });
        } else if (nombre == QLatin1String("TIPO")) {
            indice(4, [&](int v) { a.tipo = v; });
        } else if (nombre == QLatin1String("MASGOLES")) {
            indice(1, [&](int v) { a.modo = v; });
        } else if (nombre == QLatin1String("PORCENTAJE")) {
            caja(a.porcentaje);
        } else if (nombre == QLatin1String("NCOLUMNAS")) {
            caja(a.columnas);
        } else if (nombre == QLatin1String("SEMILLA")) {
            caja(a.semilla);
        } else if (nombre == QLatin1String("SECTOR")) {
            caja(a.sectores);
        } else if (nombre == QLatin1String("ACTIVARCICLOS")) {
            indice(1, [&](int v) { a.ciclos = v == 1; });
        } else if (nombre == QLatin1String("ALEATORIO")) {
            indice(1, [&](int v) { a.cambiarAleatoria(v == 1); });
        } else if (nombre == QLatin1String("NUMEROCICLO")) {
            std::string pasadas;
            // The cycle count is stored only when pasadasHabilitadas() holds at this point of the
            // reading; otherwise the field becomes "0".
            if (caja(pasadas)) a.pasadas = a.pasadasHabilitadas() ? pasadas : "0";
        }
        s.anotarEn(errores, "REDUCCION");
    });
}

// Cuts or pads a forecast slot to its three characters.
std::string Ranura(const QString& texto) {
    // E.g. "1" becomes "1  " and "ABCD" becomes "ABC".
    return texto.left(3).leftJustified(3, QLatin1Char(' ')).toStdString();
}

template <std::size_t N>
void LeerPronostico(Seccion& s, const QDomElement& e, std::array<std::string, N>& ranuras) {
    QString valores;
    if (!s.texto(e, "valores", valores)) return;
    const QStringList partes = valores.split(QLatin1Char(','));
    // Slots beyond the last part keep their earlier values, while extra parts beyond N are ignored
    // without a problem.
    for (std::size_t i = 0; i < N && i < static_cast<std::size_t>(partes.size()); ++i) {
        ranuras[i] = Ranura(partes[static_cast<int>(i)]);
    }
    if (static_cast<std::size_t>(partes.size()) < N) {
        s.anotar(QStringLiteral("<%1> tiene %2 pronósticos de %3")
                     .arg(e.tagName())
                     .arg(partes.size())
                     .arg(N));
    }
}

// Every record element of a filter: its number 1..100 and the record to fill.
template <class Registro, class Leer>
void LeerRegistros(Seccion& s, const QDomElement& filtro, const char* elemento,
                   std::array<Registro, kRegistrosFiltro>& registros, Leer leer) {
    PorCadaHijo(filtro, [&](const QDomElement& e) {
        // Elements with other names inside a filter are skipped.
        if (!MismoNombre(e, elemento)) return;
        int k = 0;
        // k is 1-based in the file and checked against kRegistrosFiltro before registros[k - 1] is
        // indexed.
        if (!s.entero(e, "numero", 1, kRegistrosFiltro, k)) return;
        // Every field element goes to the callback, which acts only on the names it knows.
        PorCadaHijo(e, [&](const QDomElement& campo) { leer(campo, registros[k - 1]); });
    });
}

void LeerFiltro(const QDomElement& filtro, Filtros& f, QString& errores) {
    Seccion s;
    QString nombre;
    if (!s.texto(filtro, "nombre", nombre)) return;
    nombre = nombre.toUpper();
    static const char* kSecciones[kTiposFiltro] = {"CBRESULTADOS",     "GRUPOS GENERALES",
                                                   "CBGOLES",          "SUMAGOLES",
                                                   "GRUPOSRESULTADOS", "FIGURASRESULTADOS"};
    // Looks for the type whose NombreTipoFiltro equals the upper-cased name; an unknown name
    // leaves the filter unread and unreported.
    int tipo = 0;
    while (tipo < kTiposFiltro && nombre != QLatin1String(NombreTipoFiltro(tipo))) ++tipo;
    if (tipo == kTiposFiltro) return;
    int activado = 0;
    // Activation is taken only when it is exactly 0 or 1; otherwise the flag keeps the value that
    // CargarBaseXML's reset gave it.
    if (s.entero(filtro, "activado", 0, 1, activado)) f.activado[tipo] = activado == 1;

    // Both kinds of base column: forecast slots and accepted hit counts.
    const auto leerCB = [&s](const QDomElement& e, auto& cb) {
        if (MismoNombre(e, "pronostico")) LeerPronostico(s, e, cb.pronostico);
        if (MismoNombre(e, "aciertos")) s.lista(e, cb.aciertos, 0);
    };
    switch (static_cast<TipoFiltro>(tipo)) {
        case TipoFiltro::CBResultados:
            LeerRegistros(s, filtro, "cb", f.cbResultados, leerCB);
            break;
        case TipoFiltro::Grupos:
            LeerRegistros(s, filtro, "grupo", f.grupos, [&](const QDomElement& e, Grupo& g) {
                if (MismoNombre(e, "partidosActivos")) s.lista(e, g.partidosActivos, 1);
                if (MismoNombre(e, "victoriaslocales")) s.lista(e, g.victoriaslocales, 0);
                if (MismoNombre(e, "empates")) s.lista(e, g.empates, 0);
                if (MismoNombre(e, "derrotaslocales")) s.lista(e, g.derrotaslocales, 0);
            });
            break;
        case TipoFiltro::CBGoles:
            LeerRegistros(s, filtro, "cb", f.cbGoles, leerCB);
            break;
        case TipoFiltro::SumaGoles:
            LeerRegistros(s, filtro, "grupo", f.sumaGoles, [&](const QDomElement& e, SumaGoles& g) {
                if (MismoNombre(e, "partidosActivos")) s.lista(e, g.partidosActivos, 1);
                if (MismoNombre(e, "sumagoles")) s.lista(e, g.sumagoles, 0);
            });
            break;
        case TipoFiltro::GruposResultados:
            LeerRegistros(s, filtro, "grupo", f.gruposResultados,
                          [&](const QDomElement& e, GrupoResultados& g) {
                              if (MismoNombre(e, "pronosticosPartido")) {
                                  int m = 0;
                                  if (s.entero(e, "numero", 1, kPartidos, m)) {
                                      // Results per match are counted from 1, the same as
                                      // Aceptados(..., 1) in the writer.
                                      s.lista(e, g.pronosticosPartido[m - 1], 1);
                                  }
                              }
                              if (MismoNombre(e, "aciertos")) s.lista(e, g.aciertos, 0);
                          });
            break;
        case TipoFiltro::FigurasResultados:
            PorCadaHijo(filtro, [&](const QDomElement& e) {
                if (!MismoNombre(e, "FigurasResultados")) return;
                QString valores;
                if (!s.texto(e, "valores", valores)) return;
                const QStringList partes = valores.split(QLatin1Char(','));
                const QString donde = QStringLiteral("\"valores\" de <%1>").arg(e.tagName());
                // Reads up to kFiguras parts by position; a bad part is reported and leaves that
                // figure unchanged.
                for (int i = 0; i < kFiguras && i < partes.size(); ++i) {
                    int v = 0;
                    if (s.numero(partes[i], donde, 0, 1, v)) f.figurasResultados[i] = v == 1;
                }
                if (partes.size() < kFiguras) {
                    s.anotar(QStringLiteral("<%1> tiene %2 figuras de %3")
                                 .arg(e.tagName())
                                 .arg(partes.size())
                                 .arg(kFiguras));
                }
            });
            break;
    }
    // The filter's problem line is labelled with the section name from kSecciones for its type.
    s.anotarEn(errores, kSecciones[tipo]);
}

}  // namespace

// A team name with control characters makes the result empty, the only failure signal, which
// GuardarBaseXML reports as not saved.
QByteArray ComponerBaseXML(const Combinacion& c, const QDateTime& momento, const QLocale& locale) {
    for (const std::string& nombre : c.equipos) {
        if (TieneCaracteresDeControl(nombre)) return {};
    }
    QByteArray texto;
    {
        // The writer is scoped so that all its writing into texto is finished before the line
        // breaks are inserted below.
        Escritor e(&texto);
        e.abrir("XML");
        e.abrir("BASE");
        e.vacio("DatosGeneracionFicheroXML");
        // Date and time follow the given locale's short format; the loader never reads this
        // element back.
        e.atributo("fecha", locale.toString(momento.date(), QLocale::ShortFormat));
        e.atributo("hora", locale.toString(momento.time(), QLocale::ShortFormat));
        e.vacio("Programa");
        e.atributo("nombre", QLatin1String(textos::kTitulo));
        e.atributo("version", QLatin1String(textos::kVersion));
        e.abrir("Partidos");
        for (int m = 0; m < kPartidos; ++m) {
            e.vacio("partido");
            e.atributo("numero", m + 1);
            e.atributo("equipo1", QString::fromStdString(c.equipos[2 * m]));
            e.atributo("equipo2", QString::fromStdString(c.equipos[2 * m + 1]));
        }
        e.cerrar();
        EscribirBase(e, c);
        QString ganadora;
        // One digit per team, which LeerColumnaGanadora reads back character by character.
        for (int t = 0; t < kEquipos; ++t) ganadora += QString::number(c.ganadora(t));
        e.valor("ColumnaGanadora", ganadora);
        e.valor("BaseASCII", QString::fromStdString(c.tooltipFicheroAscii));
        EscribirReduccion(e, c.ajustes);
        EscribirFiltros(e, c.filtros);
        e.cerrar();
        e.cerrar();
        // A writer error also gives an empty result rather than a partial text.
        if (!e.completo()) return {};
    }
    // The writer escapes ">" inside values, so every ">" left closes a tag.
    texto.replace('>', QByteArrayLiteral(">\r\n"));
    return texto;
}

QString CargaBaseXML::mensajeErrores() const {
    if (errores.isEmpty()) return {};
    return QStringLiteral("ERRORES detectados al cargar la BASE:\r\n\r\n") + errores;
}

QString CargaBaseXML::avisoBaseAscii() const {
    if (baseAscii.isEmpty()) return {};
    return QStringLiteral("AVISO : La Base fue importada desde el fichero en ASCII: (") +
           baseAscii +
           QStringLiteral(
               ")\r\nDebe importarlo de nuevo con la opción 'Desde Fichero' si quiere que "
               "su Combinación parta de dicho fichero.");
}

CargaBaseXML CargarBaseXML(Combinacion& c, const QString& ruta) {
    // Teams, base and the ASCII source are loaded only from scratch. In the other mode the current
    // base stays, and only the winning column, the reduction and the filters come from the file.
    const bool desdeCero = c.modo() == ModoBase::DesdeCero;
    if (desdeCero) {
        c.ficheroBase = NombreSinCarpeta(ruta).toStdString();
        c.tooltipFicheroBase = ruta.toStdString();
        c.limpiarContadores();
        c.limpiarBase();
        c.recalcularTamano();
    }
    CargaBaseXML carga;
    // Filters and the winning column are reset before the file is opened, so an unreadable file
    // leaves them at their defaults.
    DesactivarFiltros(c.filtros);
    InicializarFiltros(c.filtros);
    c.inicializarGanadora();

    QDomDocument documento;
    QFile fichero(ruta);
    carga.legible = fichero.open(QIODevice::ReadOnly);
    if (carga.legible) {
        const QByteArray texto = fichero.readAll();
        // The depth check runs first, so the document parser never sees over-nested text; both
        // failures give the same message.
        carga.legible = ProfundidadAceptable(texto) && documento.setContent(texto);
    }
    if (!carga.legible) {
        carga.errores += QStringLiteral(
                             "FICHERO : Error al abrir el fichero.\r\nPuede que el fichero no este "
                             "en formato VELMORA.") +
                         kFinLinea;
    } else {
        // Sections are looked for two levels below the root, inside each container, and are
        // applied in the order the file lists them.
        PorCadaHijo(documento.documentElement(), [&](const QDomElement& contenedor) {
            PorCadaHijo(contenedor, [&](const QDomElement& seccion) {
                const QString nombre = seccion.tagName().toUpper();
                if (nombre == QLatin1String("PARTIDOS")) {
                    if (desdeCero) LeerPartidos(seccion, c, carga.errores);
                } else if (nombre == QLatin1String("TIPOBASE")) {
                    if (desdeCero) LeerTipoBase(seccion, c, carga.errores);
                } else if (nombre == QLatin1String("COLUMNAGANADORA")) {
                    LeerColumnaGanadora(seccion, c, carga.errores);
                } else if (nombre == QLatin1String("BASEASCII")) {
                    // Outside DesdeCero the ASCII source is skipped, so no warning follows.
                    if (!desdeCero) return;
                    Seccion s;
                    s.texto(seccion, "valor", carga.baseAscii);
                    s.anotarEn(carga.errores, "BASE ASCII");
                } else if (nombre == QLatin1String("REDUCCION")) {
                    LeerReduccion(seccion, c, carga.errores);
                } else if (nombre == QLatin1String("FILTROS")) {
                    PorCadaHijo(seccion, [&](const QDomElement& filtro) {
                        LeerFiltro(filtro, c.filtros, carga.errores);
                    });
                }
            });
        });
    }
    // The change flag is cleared only after an error-free load, but baseGuardada is set even after
    // errors or an unreadable file.
    if (carga.errores.isEmpty()) c.cambiosDesdeGeneracion = false;
    c.baseGuardada = true;
    return carga;
}

}  // namespace velmora
