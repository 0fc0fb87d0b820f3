/*
 * Checks TextoResumen, the plain-text summary of a Combinacion. It opens with a header giving the
 * program, web address, combination name, and bet count with its price. The forecast in the
 * current view follows, then the base file when bets were imported, and one section per
 * switched-on filter kind. Resumen splits the text at CR LF, checking on the way that every line,
 * the last blank one included, ends that way and holds no stray CR or LF. Cabecera and
 * PronosticoVacio build the parts most tests share, so each test only states the lines its case
 * changes.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QString>

#include <string>
#include <vector>

#include "engine/Combinacion.h"
#include "files/Resumen.h"

namespace velmora {
namespace {

using Lineas = std::vector<std::string>;

const QString kWeb = QStringLiteral("https://velmora.example");
const QLocale kEspana(QLocale::Spanish, QLocale::Spain);

// The report cut into its lines, after checking the line ends: CR LF between lines and one more
// CR LF after the last one (a blank line, since every block ends with one).
Lineas Resumen(const Combinacion& c) {
    const std::string texto = TextoResumen(c, kWeb, kEspana).toStdString();
    // The report ends with a blank line followed by its own line end, so exactly two CR LF close
    // it; a third would mean an extra blank line.
    EXPECT_TRUE(texto.ends_with("\r\n\r\n")) << "the last blank line and the final line end";
    EXPECT_FALSE(texto.ends_with("\r\n\r\n\r\n"));
    Lineas lineas;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        const std::size_t fin = texto.find("\r\n", inicio);
        // Text with no CR LF after it is reported and then dropped, so a missing final line end
        // fails the test instead of losing a line silently.
        if (fin == std::string::npos) {
            ADD_FAILURE() << "text after the final CR LF: " << texto.substr(inicio);
            break;
        }
        lineas.push_back(texto.substr(inicio, fin - inicio));
        EXPECT_EQ(lineas.back().find_first_of("\r\n"), std::string::npos)
            << "a bare CR or LF in: " << lineas.back();
        // Skips the two characters of CR LF, so inicio lands on the first character of the next
        // line.
        inicio = fin + 2;
    }
    return lineas;
}

// Builds the ten header lines. The name is only the last path component, with either backslash or
// slash as separator: "C:\\Quinigol\\jornada 12.xml" gives "jornada 12.xml". The price repeats the
// bet count followed by " Euros".
Lineas Cabecera(const std::string& nombre, const std::string& apuestas, const char* vista) {
    return {"RESUMEN: ",
            "Programa : VELMORA 5.12G",
            "Web      : https://velmora.example",
            "",
            "Nombre combinación : " + nombre,
            "Nº de Apuestas     : " + apuestas,
            "Precio             : " + apuestas + " Euros",
            "",
            std::string("PRONOSTICO (") + vista + "): ",
            ""};
}

void Anadir(Lineas& a, const Lineas& b) {
    a.insert(a.end(), b.begin(), b.end());
}

// The forecast block of a combination whose teams keep the names Equipo1..Equipo12 and whose
// Base holds nothing.
Lineas PronosticoVacio(const std::string& relleno) {
    // Each of the six matches takes three lines. The home line starts with the match number and a
    // blank, and the away line with two blanks. Each name is padded to 22 characters before " - "
    // and the relleno, and a blank line closes the match: "Equipo10" has 8 characters, so 14
    // blanks follow it.
    Lineas lineas;
    for (int m = 1; m <= 6; ++m) {
        const std::string local = "Equipo" + std::to_string(2 * m - 1);
        const std::string visitante = "Equipo" + std::to_string(2 * m);
        lineas.push_back(std::to_string(m) + " " + local + std::string(22 - local.size(), ' ') +
                         " - " + relleno);
        lineas.push_back("  " + visitante + std::string(22 - visitante.size(), ' ') + " - " +
                         relleno);
        lineas.push_back("");
    }
    return lineas;
}

TEST(Resumen, PorResultadosSpellsEachSelectedResultadoDownTheTwoLinesOfItsMatch) {
    Combinacion c;
    c.ficheroBase = "C:\\Quinigol\\jornada 12.xml";
    c.equipos[0] = "Real Madrid";                // 11 characters
    c.equipos[1] = "Valladolid";                 // 10: twelve blanks follow
    c.equipos[2] = "Atlético";                   // padding counts characters, not bytes
    c.equipos[3] = "Real Sociedad de Fútbol B";  // 25: written whole
    c.equipos[4] = "Deportivo Alavés Fútbol";    // 23
    c.equipos[5] = "";
    for (int celda : {0, 4, 9}) c.clicResultado(0, celda);  // 0-0, 1-0, 2-1
    c.todoPartido(1);
    c.clicResultado(2, 15);  // M-M
    // Cells number the home score times four plus the away score, with M as 3, so 3 + m for m =
    // 3..5 selects 1-2, 1-M and 2-0.
    for (int m = 3; m < 6; ++m) c.clicResultado(m, 3 + m);
    // Match 1 has 3 Resultados, match 2 all 16 and each other match one, so the system has 3 × 16
    // = 48 bets.
    ASSERT_EQ(c.tamanoSistema, 48u);

    Lineas esperado = Cabecera("jornada 12.xml", "48", "por Resultados");
    // Each selected Resultado writes its home score on the home line and its away score on the
    // away line, each followed by a blank, in cell order. A name of 22 or more characters gets no
    // padding. The empty sixth name leaves 24 blanks: the two-blank indent plus 22 of padding.
    Anadir(esperado, {
                         "1 Real Madrid            - 0 1 2 ",
                         "  Valladolid             - 0 0 1 ",
                         "",
                         "2 Atlético               - 0 0 0 0 1 1 1 1 2 2 2 2 M M M M ",
                         "  Real Sociedad de Fútbol B - 0 1 2 M 0 1 2 M 0 1 2 M 0 1 2 M ",
                         "",
                         "3 Deportivo Alavés Fútbol - M ",
                         std::string(24, ' ') + " - M ",
                         "",
                         "4 Equipo7                - 1 ",
                         "  Equipo8                - 2 ",
                         "",
                         "5 Equipo9                - 1 ",
                         "  Equipo10               - M ",
                         "",
                         "6 Equipo11               - 2 ",
                         "  Equipo12               - 0 ",
                         "",
                     });
    EXPECT_EQ(Resumen(c), esperado);
}

TEST(Resumen, PorPronosticoKeepsFourPlacesPerTeamWithoutTheLastBlank) {
    Combinacion c;
    c.ficheroBase = "/home/ana/quinigol/base.xml";
    // cambiarVista switches to the forecast by sign. clicSigno takes a team index 0..11, even for
    // home and odd for away, and a sign 0..3, where sign 3 is shown as M.
    c.cambiarVista();
    c.clicSigno(0, 0);
    c.clicSigno(0, 2);
    c.clicSigno(1, 3);
    for (Signo s = 0; s < kSignos; ++s) c.clicSigno(2, s);

    Lineas esperado = Cabecera("base.xml", "0", "por Pronóstico");
    // Each team has four places, one per sign, two characters apart, and the blank after the
    // fourth is dropped. A team without signs therefore gets seven blanks, and sign 2 alone would
    // stand at offset 4.
    Lineas pronostico = PronosticoVacio("       ");
    pronostico[0] = "1 Equipo1                - 0   2  ";
    // Sign M alone, on the away team of match 1, sits after six blanks.
    pronostico[1] = "  Equipo2                - " + std::string(6, ' ') + "M";
    pronostico[3] = "2 Equipo3                - 0 1 2 M";
    Anadir(esperado, pronostico);
    EXPECT_EQ(Resumen(c), esperado);
}

TEST(Resumen, BetCountIsTheReducedCountOnceSomethingWasReducedOrImported) {
    // The bet count shown is tamanoSistema until either reducidas or importadas is non-zero. From
    // then on it is reducidas, even when that is 0. Spanish grouping puts a point every three
    // digits.
    const struct {
        const char* caso;
        std::uint64_t tamano;
        std::int64_t reducidas;
        std::uint64_t importadas;
        const char* apuestas;
    } casos[] = {
        {"before any calculation", 12288, 0, 0, "12.288"},
        {"after a calculation", 12288, 1234, 0, "1.234"},
        {"imported, all filtered away", 8, 0, 5, "0"},
        {"imported", 8, 5, 5, "5"},
        {"nothing at all", 0, 0, 0, "0"},
        {"the largest system", 16777216, 0, 0, "16.777.216"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        Combinacion c;
        c.tamanoSistema = caso.tamano;
        c.contadores.reducidas = caso.reducidas;
        c.importadas = caso.importadas;
        const Lineas lineas = Resumen(c);
        ASSERT_GT(lineas.size(), 6u);
        // Entries 5 and 6 of the split report, counting from 0, are the bet-count and price lines
        // built by Cabecera.
        EXPECT_EQ(lineas[5], std::string("Nº de Apuestas     : ") + caso.apuestas);
        EXPECT_EQ(lineas[6], std::string("Precio             : ") + caso.apuestas + " Euros");
    }
}

TEST(Resumen, BaseFromFileNamesTheImportedFileAndGivesItsPath) {
    Combinacion c;
    c.ficheroBase = "otra.xml";
    // With the base taken from a file, the name shown comes from ficheroAscii rather than
    // ficheroBase.
    c.cambiarModo(ModoBase::DesdeFichero);
    AlmacenApuestas importadas(3);
    // Codes run through the Resultados in cell order starting at 1: 1 is 0-0, 5 is 1-0 and 16 is
    // M-M, while 2, 3 and 6 are 0-1, 0-2 and 1-1. Rows 0 and 2 are equal.
    const std::uint8_t filas[3][6] = {
        {1, 5, 16, 2, 2, 2}, {6, 5, 16, 2, 2, 3}, {1, 5, 16, 2, 2, 2}};
    for (int i = 0; i < 3; ++i) std::copy(filas[i], filas[i] + 6, importadas.fila(i));
    c.fijarImportadas(std::move(importadas));
    c.contadores.reducidas = 3;
    c.ficheroAscii = "C:\\Apuestas\\jornada 7.txt";
    c.tooltipFicheroAscii = "C:\\Apuestas\\jornada 7.txt";

    Lineas esperado = Cabecera("jornada 7.txt", "3", "por Resultados");
    // The forecast lists each distinct Resultado of the imported bets once per match. Match 1
    // holds 0-0 and 1-1, so both its lines read "0 1 ", and the repeated row adds nothing. Match 6
    // holds 0-1 and 0-2, giving "0 0 " and "1 2 ". Entries 9, 12 and 15 are the home lines of
    // matches 4 to 6.
    Lineas pronostico = PronosticoVacio("");
    pronostico[0] += "0 1 ";
    pronostico[1] += "0 1 ";
    pronostico[3] += "1 ";
    pronostico[4] += "0 ";
    pronostico[6] += "M ";
    pronostico[7] += "M ";
    for (int linea : {9, 12}) pronostico[linea] += "0 ";
    pronostico[15] += "0 0 ";
    for (int linea : {10, 13}) pronostico[linea] += "1 ";
    pronostico[16] += "1 2 ";
    Anadir(esperado, pronostico);
    // After the forecast, one line gives the imported file's full path, followed by a blank.
    Anadir(esperado, {"Base desde Fichero : C:\\Apuestas\\jornada 7.txt", ""});
    EXPECT_EQ(Resumen(c), esperado);
}

// Two or three records of every kind, among them some the report must leave out.
void DefinirFiltros(Filtros& f) {
    // A CB record is printed as soon as any slot differs from "---", even with no accepted hit
    // count; hit flags alone do not get it printed.
    auto& cb1 = f.cbResultados[0];
    cb1.pronostico = {"0-0", "---", "2-1", "---", "---", "M-M"};
    cb1.aciertos[2] = cb1.aciertos[3] = true;
    f.cbResultados[4].aciertos[6] = true;  // every slot "---": left out
    auto& cb12 = f.cbResultados[11];
    cb12.pronostico[5] = "1-M";  // no accepted hit count

    auto& g1 = f.grupos[0];
    g1.partidosActivos[0] = g1.partidosActivos[1] = true;
    g1.empates[2] = true;
    f.grupos[49].empates[1] = true;  // no member match: left out
    auto& g100 = f.grupos[99];
    g100.partidosActivos.fill(true);
    g100.victoriaslocales[0] = g100.victoriaslocales[6] = true;
    g100.empates[3] = true;
    g100.derrotaslocales[1] = g100.derrotaslocales[2] = true;

    auto& cbg = f.cbGoles[1];
    cbg.pronostico[0] = "0  ";
    cbg.pronostico[11] = "M  ";
    cbg.aciertos[11] = cbg.aciertos[12] = true;
    f.cbGoles[2].aciertos[0] = true;  // left out

    auto& s1 = f.sumaGoles[0];
    s1.partidosActivos[0] = s1.partidosActivos[1] = true;
    s1.sumagoles[0] = s1.sumagoles[1] = s1.sumagoles[2] = true;
    auto& s3 = f.sumaGoles[2];
    s3.partidosActivos.fill(true);        // no accepted sum: header only
    f.sumaGoles[3].sumagoles[36] = true;  // no member team: left out

    // A Resultados group with selections is still left out when no hit count is accepted, unlike a
    // CB record.
    auto& gr = f.gruposResultados[0];
    gr.pronosticosPartido[0][0] = gr.pronosticosPartido[0][4] = gr.pronosticosPartido[0][15] = true;
    gr.pronosticosPartido[3][9] = true;
    gr.aciertos[1] = gr.aciertos[2] = true;
    f.gruposResultados[1].pronosticosPartido[0][0] = true;  // no accepted hit count: left out

    f.figurasResultados[0] = f.figurasResultados[5] = f.figurasResultados[10] = true;
}

TEST(Resumen, EverySwitchedOnFilterKindListsItsDefinedRecords) {
    Combinacion c;
    DefinirFiltros(c.filtros);
    c.filtros.activado.fill(true);

    // With no ficheroBase, the combination name is empty.
    Lineas esperado = Cabecera("", "0", "por Resultados");
    Anadir(esperado, PronosticoVacio(""));
    // Eleven blanks, the width of the "GRUPO n" label column, so the count lines start under
    // "Partidos".
    const std::string sangria(11, ' ');
    // Each section is its title, a dash line of the same length, then each printed record followed
    // by a blank, in switch order. Match, team and CB slot numbers are 1-based, while hit counts,
    // win and draw counts and goal sums print their own index. The member list after "Partidos del
    // grupo: " is padded to 36 characters, so "1 2" gets 33 blanks. A Resultados group names its
    // selected Resultados in cell order, cell 9 being 2-1.
    Anadir(esperado,
           {
               "Filtro CB por RESULTADOS",
               "------------------------",
               "CB1       1   2   3   4   5   6   ",
               "          0-0 --- 2-1 --- --- M-M ",
               "Aciertos: 2,3",
               "",
               "CB12      1   2   3   4   5   6   ",
               "          --- --- --- --- --- 1-M ",
               "Aciertos: ",
               "",
               "Filtro GRUPOS GENERALES",
               "-----------------------",
               "GRUPO 1    Partidos del grupo: 1 2" + std::string(33, ' '),
               sangria + "Nº Empates: 2",
               "",
               "GRUPO 100  Partidos del grupo: 1 2 3 4 5 6" + std::string(25, ' '),
               sangria + "Nº Victorias locales: 0,6",
               sangria + "Nº Empates: 3",
               sangria + "Nº Derrotas locales: 1,2",
               "",
               "Filtro CB por GOLES",
               "-------------------",
               "CB2       1   2   3   4   5   6   7   8   9   10  11  12  ",
               "          0   --- --- --- --- --- --- --- --- --- --- M   ",
               "Aciertos: 11,12",
               "",
               "Filtro SUMA de GOLES",
               "--------------------",
               "GRUPO 1    Partidos del grupo: 1 2" + std::string(33, ' '),
               sangria + "Suma de goles: 0,1,2",
               "",
               "GRUPO 3    Partidos del grupo: 1 2 3 4 5 6 7 8 9 10 11 12" + std::string(10, ' '),
               "",
               "Filtro GRUPOS DE RESULTADOS",
               "---------------------------",
               "GRUPO 1",
               "Resultados Partido 1: 0-0,1-0,M-M",
               "Resultados Partido 2: ",
               "Resultados Partido 3: ",
               "Resultados Partido 4: 2-1",
               "Resultados Partido 5: ",
               "Resultados Partido 6: ",
               "Partidos acertados en el grupo: 1,2",
               "",
               "Filtro FIGURAS DE RESULTADOS",
               "----------------------------",
               "Figuras jugadas: 6-0,3-2-1,1-1-1-1-1-1",
               "",
           });
    EXPECT_EQ(Resumen(c), esperado);
}

TEST(Resumen, SwitchedOffKindsPrintNothingEvenWhenDefined) {
    Combinacion sinFiltros;
    Combinacion apagados;
    DefinirFiltros(apagados.filtros);
    // Definitions alone change nothing: with every switch off, the report equals that of an empty
    // Combinacion.
    EXPECT_EQ(Resumen(apagados), Resumen(sinFiltros));

    const char* titulos[kTiposFiltro] = {
        "Filtro CB por RESULTADOS", "Filtro GRUPOS GENERALES",     "Filtro CB por GOLES",
        "Filtro SUMA de GOLES",     "Filtro GRUPOS DE RESULTADOS", "Filtro FIGURAS DE RESULTADOS",
    };
    // Each kind switched on alone must bring its own title and no other.
    for (int tipo = 0; tipo < kTiposFiltro; ++tipo) {
        SCOPED_TRACE(titulos[tipo]);
        Combinacion c;
        DefinirFiltros(c.filtros);
        c.filtros.activado[tipo] = true;
        const Lineas lineas = Resumen(c);
        for (int otro = 0; otro < kTiposFiltro; ++otro) {
            const bool presente =
                std::find(lineas.begin(), lineas.end(), titulos[otro]) != lineas.end();
            EXPECT_EQ(presente, otro == tipo) << titulos[otro];
        }
    }
}

TEST(Resumen, SwitchedOnKindWithoutRecordsPrintsItsTitleOnly) {
    Combinacion c;
    c.filtros.activado[0] = true;
    c.filtros.activado[5] = true;
    const Lineas lineas = Resumen(c);
    // Takes the last six lines. A switched-on kind with no records still prints its title and dash
    // line, and the figure kind prints its "Figuras jugadas: " line and a blank even with no
    // figure flagged.
    const Lineas cola(lineas.end() - 6, lineas.end());
    EXPECT_EQ(cola, (Lineas{"Filtro CB por RESULTADOS", "------------------------",
                            "Filtro FIGURAS DE RESULTADOS", "----------------------------",
                            "Figuras jugadas: ", ""}));
}

}  // namespace
}  // namespace velmora
