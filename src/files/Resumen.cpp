/*
 * Renders the summary report of a Combinacion as text. It starts with a header holding the
 * program, the combination name, the bet count and a price that repeats that count with " Euros".
 * Then come the forecast of every team, the full path of the file when the Base comes from a file,
 * and one block per activated filter type. Each helper appends lines to one shared QStringList in
 * report order, and TextoResumen joins them with CR LF at the end. The filter blocks are picked
 * from a table indexed by filter type.
 */
#include "files/Resumen.h"

#include "files/NombreSinCarpeta.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <span>

#include "engine/Textos.h"
#include "platform/Formato.h"

namespace velmora {

namespace {

constexpr int kAnchoEquipo = 22;
constexpr int kAnchoEtiquetaCB = 10;
constexpr int kAnchoColumnaCB = 4;
constexpr int kAnchoNumeroGrupo = 4;
constexpr int kAnchoMiembros = 37;
const QString kSangria(11, QLatin1Char(' '));

QString Texto(const std::string& texto) {
    return QString::fromStdString(texto);
}

// The positions whose flag is on, counted from `primero`, as "0,2,5".
QString Lista(std::span<const bool> flags, int primero = 0) {
    QStringList numeros;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        // Example: flags {true, false, true} give "0,2" with primero 0 and "1,3" with primero 1.
        // An empty or all-off span gives an empty string.
        if (flags[i]) numeros << QString::number(primero + static_cast<int>(i));
    }
    return numeros.join(QLatin1Char(','));
}

bool Alguno(std::span<const bool> flags) {
    for (bool f : flags) {
        if (f) return true;
    }
    return false;
}

// Before any "Calcular" (nothing reduced, nothing imported) the report shows the size of the
// whole system; afterwards the reduced count, even when it is 0 after an import.
qint64 NumeroApuestas(const Combinacion& c) {
    // A reduced count of 1 or more, or any imported bets, means a reduction exists and its count
    // is reported; otherwise the size of the whole system is reported.
    if (c.contadores.reducidas >= 1 || c.importadas > 0) return c.contadores.reducidas;
    return static_cast<qint64>(c.tamanoSistema);
}

// The forecast of one team. por Resultados: the team's goal class in each selected Resultado of
// its match, each followed by a blank, so that the home and away lines together spell the
// Resultados column by column. por Pronóstico: four fixed places for 0, 1, 2 and M, last blank
// dropped.
QString PronosticoEquipo(const Combinacion& c, int equipo) {
    // Even positions are home teams and odd positions are away teams of match equipo / 2. For
    // example, equipo 7 is the away team of match 3 (counting from 0).
    const bool local = equipo % 2 == 0;
    QString texto;
    if (c.vista() == VistaBase::PorResultados) {
        const int partido = equipo / 2;
        for (int celda = 0; celda < kResultados; ++celda) {
            if (!c.resultado(partido, celda)) continue;
            // Cell celda stands for Resultado celda + 1, because Resultado values start at 1.
            const auto r = static_cast<Resultado>(celda + 1);
            texto += QLatin1Char(LetraSigno(local ? SignoLocal(r) : SignoVisitante(r)));
            texto += QLatin1Char(' ');
        }
    } else {
        for (int s = 0; s < kSignos; ++s) {
            const auto signo = static_cast<Signo>(s);
            // An unselected sign keeps its place as a blank, so the same sign sits in the same
            // column on every team's line.
            texto += c.signo(equipo, signo) ? QLatin1Char(LetraSigno(signo)) : QLatin1Char(' ');
            texto += QLatin1Char(' ');
        }
        texto.chop(1);
    }
    return texto;
}

void Pronostico(const Combinacion& c, QStringList& lineas) {
    for (int m = 0; m < kPartidos; ++m) {
        for (int equipo : {2 * m, 2 * m + 1}) {
            // The match number appears only on the home line. The away line starts with two
            // blanks, the width of a one-digit number and its space, so the names of both teams
            // line up.
            const QString inicio =
                equipo == 2 * m ? QString::number(m + 1) + QLatin1Char(' ') : QStringLiteral("  ");
            // leftJustified pads but never cuts a longer name.
            lineas << inicio + Texto(c.equipos[equipo]).leftJustified(kAnchoEquipo) +
                          QStringLiteral(" - ") + PronosticoEquipo(c, equipo);
        }
        // A blank line after each match separates one pair of teams from the next.
        lineas << QString();
    }
}

void Titulo(QStringList& lineas, const QString& titulo) {
    // The underline has one '-' for each character of the title.
    lineas << titulo << QString(titulo.size(), QLatin1Char('-'));
}

// A base column: a header of numbered columns, the slots under them, the accepted hit counts.
template <std::size_t N>
void ColumnaBase(QStringList& lineas, int numero, const std::array<std::string, N>& pronostico,
                 std::span<const bool> aciertos) {
    // The label "CBk" is padded to ten characters and each column number to four. Each forecast
    // slot is padded to three characters plus a blank, so every slot sits under its number; for
    // example "CB3       1   2   3".
    QString cabecera =
        (QStringLiteral("CB") + QString::number(numero)).leftJustified(kAnchoEtiquetaCB);
    QString casillas(kAnchoEtiquetaCB, QLatin1Char(' '));
    for (std::size_t i = 0; i < N; ++i) {
        cabecera += QString::number(static_cast<int>(i) + 1).leftJustified(kAnchoColumnaCB);
        casillas += Texto(pronostico[i]).leftJustified(3) + QLatin1Char(' ');
    }
    // Lista counts from 0 here, so the flag at position i of aciertos prints as the number i.
    lineas << cabecera << casillas << QStringLiteral("Aciertos: ") + Lista(aciertos) << QString();
}

template <std::size_t N>
bool TienePronostico(const std::array<std::string, N>& pronostico) {
    for (const auto& casilla : pronostico) {
        // A column counts as used when any slot differs from kSinPronostico. Columns whose slots
        // are all kSinPronostico are left out of the report.
        if (casilla != kSinPronostico) return true;
    }
    return false;
}

// "GRUPO k    Partidos del grupo: 1 3 4" with the members padded to a fixed width.
QString CabeceraGrupo(int numero, std::span<const bool> miembros) {
    QString lista;
    for (std::size_t i = 0; i < miembros.size(); ++i) {
        // Members are numbered from 1, unlike Lista, and each one follows a blank. For example,
        // flags on at 0, 2 and 3 give " 1 3 4".
        if (miembros[i]) lista += QLatin1Char(' ') + QString::number(static_cast<int>(i) + 1);
    }
    // Padding to kAnchoMiembros gives a short member list a fixed width; a longer list is written
    // whole.
    return QStringLiteral("GRUPO ") + QString::number(numero).leftJustified(kAnchoNumeroGrupo) +
           QStringLiteral(" Partidos del grupo:") + lista.leftJustified(kAnchoMiembros);
}

void FiltroCBResultados(const Filtros& f, QStringList& lineas) {
    Titulo(lineas, QStringLiteral("Filtro CB por RESULTADOS"));
    // Registers are numbered by their index plus 1, so a register without a forecast leaves a gap
    // in the numbers printed.
    for (int k = 0; k < kRegistrosFiltro; ++k) {
        const auto& cb = f.cbResultados[k];
        if (TienePronostico(cb.pronostico)) ColumnaBase(lineas, k + 1, cb.pronostico, cb.aciertos);
    }
}

void FiltroGrupos(const Filtros& f, QStringList& lineas) {
    Titulo(lineas, QStringLiteral("Filtro GRUPOS GENERALES"));
    for (int k = 0; k < kRegistrosFiltro; ++k) {
        const auto& g = f.grupos[k];
        // A group with no active match is skipped whole. Inside a printed group, each count line
        // appears only when at least one count in it is chosen.
        if (!Alguno(g.partidosActivos)) continue;
        lineas << CabeceraGrupo(k + 1, g.partidosActivos);
        if (Alguno(g.victoriaslocales)) {
            lineas << kSangria + QStringLiteral("Nº Victorias locales: ") +
                          Lista(g.victoriaslocales);
        }
        if (Alguno(g.empates))
            lineas << kSangria + QStringLiteral("Nº Empates: ") + Lista(g.empates);
        if (Alguno(g.derrotaslocales)) {
            lineas << kSangria + QStringLiteral("Nº Derrotas locales: ") + Lista(g.derrotaslocales);
        }
        lineas << QString();
    }
}

void FiltroCBGoles(const Filtros& f, QStringList& lineas) {
    Titulo(lineas, QStringLiteral("Filtro CB por GOLES"));
    for (int k = 0; k < kRegistrosFiltro; ++k) {
        const auto& cb = f.cbGoles[k];
        if (TienePronostico(cb.pronostico)) ColumnaBase(lineas, k + 1, cb.pronostico, cb.aciertos);
    }
}

void FiltroSumaGoles(const Filtros& f, QStringList& lineas) {
    Titulo(lineas, QStringLiteral("Filtro SUMA de GOLES"));
    for (int k = 0; k < kRegistrosFiltro; ++k) {
        const auto& g = f.sumaGoles[k];
        if (!Alguno(g.partidosActivos)) continue;
        lineas << CabeceraGrupo(k + 1, g.partidosActivos);
        if (Alguno(g.sumagoles))
            lineas << kSangria + QStringLiteral("Suma de goles: ") + Lista(g.sumagoles);
        lineas << QString();
    }
}

void FiltroGruposResultados(const Filtros& f, QStringList& lineas) {
    Titulo(lineas, QStringLiteral("Filtro GRUPOS DE RESULTADOS"));
    for (int k = 0; k < kRegistrosFiltro; ++k) {
        const auto& g = f.gruposResultados[k];
        // Here a register is printed only when some hit count is chosen. Then every match line is
        // written, even one with no Resultado selected, which ends right after the colon.
        if (!Alguno(g.aciertos)) continue;
        lineas << QStringLiteral("GRUPO ") + QString::number(k + 1);
        for (int m = 0; m < kPartidos; ++m) {
            QStringList resultados;
            for (int celda = 0; celda < kResultados; ++celda) {
                if (g.pronosticosPartido[m][celda]) {
                    resultados << Texto(TextoGuion(static_cast<Resultado>(celda + 1)));
                }
            }
            lineas << QStringLiteral("Resultados Partido ") + QString::number(m + 1) +
                          QStringLiteral(": ") + resultados.join(QLatin1Char(','));
        }
        lineas << QStringLiteral("Partidos acertados en el grupo: ") + Lista(g.aciertos)
               << QString();
    }
}

void FiltroFiguras(const Filtros& f, QStringList& lineas) {
    Titulo(lineas, QStringLiteral("Filtro FIGURAS DE RESULTADOS"));
    QStringList figuras;
    for (int i = 0; i < kFiguras; ++i) {
        // Flag i names figure i + 1, because NombreFigura counts figures from 1.
        if (f.figurasResultados[i]) figuras << QString::fromLatin1(NombreFigura(i + 1));
    }
    lineas << QStringLiteral("Figuras jugadas: ") + figuras.join(QLatin1Char(',')) << QString();
}

}  // namespace

QString TextoResumen(const Combinacion& c, const QString& web, const QLocale& locale) {
    // A Base from file takes its name from the imported file, any other Base from the base file.
    // NombreSinCarpeta drops the folder part whether it uses '\\' or '/'.
    const bool desdeFichero = c.modo() == ModoBase::DesdeFichero;
    const QString nombre = NombreSinCarpeta(Texto(desdeFichero ? c.ficheroAscii : c.ficheroBase));
    const QString apuestas = Miles(NumeroApuestas(c), locale);

    QStringList lineas;
    lineas << QStringLiteral("RESUMEN: ")
           << QStringLiteral("Programa : ") + QString::fromLatin1(textos::kTitulo) +
                  QLatin1Char(' ') + QString::fromLatin1(textos::kVersion)
           << QStringLiteral("Web      : ") + web << QString()
           << QStringLiteral("Nombre combinación : ") + nombre
           << QStringLiteral("Nº de Apuestas     : ") + apuestas
           << QStringLiteral("Precio             : ") + apuestas + QStringLiteral(" Euros")
           << QString()
           << (c.vista() == VistaBase::PorResultados
                   ? QStringLiteral("PRONOSTICO (por Resultados): ")
                   : QStringLiteral("PRONOSTICO (por Pronóstico): "))
           << QString();

    Pronostico(c, lineas);

    // The full path kept in tooltipFicheroAscii is printed only for a Base from file.
    if (desdeFichero) {
        lineas << QStringLiteral("Base desde Fichero : ") + Texto(c.tooltipFicheroAscii)
               << QString();
    }

    using Bloque = void (*)(const Filtros&, QStringList&);
    // Entry i is called when activado[i] is set, so it must be the writer for filter type i.
    // Reordering this table without reordering the filter types would print blocks under the wrong
    // titles.
    static constexpr Bloque kBloques[kTiposFiltro] = {
        FiltroCBResultados, FiltroGrupos,           FiltroCBGoles,
        FiltroSumaGoles,    FiltroGruposResultados, FiltroFiguras,
    };
    for (int tipo = 0; tipo < kTiposFiltro; ++tipo) {
        if (c.filtros.activado[tipo]) kBloques[tipo](c.filtros, lineas);
    }

    const QString finLinea = QStringLiteral("\r\n");
    // join puts CR LF between lines, and the added CR LF ends the last line as well.
    return lineas.join(finLinea) + finLinea;
}

}  // namespace velmora
