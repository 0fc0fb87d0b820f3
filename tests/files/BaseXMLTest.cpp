/*
 * Checks the set-up file round trip. ComponerBaseXML turns a Combinacion into CRLF-separated XML
 * bytes, the fixture writes those bytes into a temporary folder, and CargarBaseXML reads them back
 * into a Combinacion, returning a CargaBaseXML whose errores holds lines tagged by section.
 * SetupCompleto builds a set-up that touches every section, and EsperarIgualSetup compares two
 * set-ups field by field. The cases cover the exact output lines, case rules when reading,
 * order-dependent settings, unreadable or deeply nested files, per-item failures, file mode,
 * team-name limits and set-ups that cannot be composed.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "files/BaseXML.h"
#include "files/EscrituraFichero.h"

namespace velmora {
namespace {

// A set-up that touches every section of the file.
Combinacion SetupCompleto(VistaBase vista) {
    Combinacion c;
    // The names include an apostrophe, an ampersand, angle brackets, quotes, non-ASCII letters and
    // an empty string, so both escaping and UTF-8 travel through the file.
    c.equipos[0] = "O'Donnell & Hijos";
    c.equipos[1] = "<Atlético> \"B\"";
    c.equipos[11] = "Peña Ñandú";
    c.equipos[5] = "";
    // The forecast view is chosen before any click, so the sign clicks below are made in that
    // view.
    if (vista == VistaBase::PorPronostico) c.cambiarVista();
    for (int m = 0; m < kPartidos; ++m) {
        if (vista == VistaBase::PorResultados) {
            // Stepping by m + 2 from m gives match 0 the results 0, 2, 4, … and match 1 the
            // results 1, 4, 7, …, so the matches carry different patterns.
            for (int i = m; i < kResultados; i += m + 2) c.clicResultado(m, i);
        } else {
            // Team 2m gets sign m % 4 and team 2m + 1 gets sign 3; team 5 also gets sign 0, so one
            // team holds two signs.
            c.clicSigno(2 * m, static_cast<Signo>(m % 4));
            c.clicSigno(2 * m + 1, 3);
            if (m == 2) c.clicSigno(2 * m + 1, 0);
        }
    }
    // Match 4's loop visits 4, 10, …, so result 0 adds one more choice there.
    if (vista == VistaBase::PorResultados) c.clicResultado(4, 0);
    // These set winning-column digits for teams 0 and 7; every other digit stays 0.
    c.clicGanadora(0, 3);
    c.clicGanadora(7, 2);
    // The load hands this path back as baseAscii.
    c.tooltipFicheroAscii = "/datos/apuestas.txt";
    AjustesReduccion& a = c.ajustes;
    // Each reduction field gets its own value, so a field that is lost or swapped on the way fails
    // the comparison.
    a.elegirReductor(0);
    a.tipo = 3;
    a.modo = 0;
    a.porColumnas = false;
    a.porcentaje = "87";
    a.columnas = "12";
    a.ciclos = false;
    a.pasadas = "41";
    a.semilla = "123456";
    a.sectores = "7";

    Filtros& f = c.filtros;
    // There is one flag per filter kind; the reading tests show index 0 as CBRESULTADOS, 1 as
    // GRUPOS and 5 as FIGURASRESULTADOS.
    f.activado = {true, false, true, true, false, true};
    // "---" is the unset forecast, as a cleared set-up shows.
    f.cbResultados[0].pronostico = {"1-1", "---", "M-M", "0-2", "---", "2-M"};
    f.cbResultados[0].aciertos[0] = f.cbResultados[0].aciertos[4] = true;
    // Record 99 is set as well as record 0, so records far from the start are also written and
    // read.
    f.cbResultados[99].pronostico[5] = "0-0";
    f.cbResultados[99].aciertos[6] = true;
    f.grupos[3].partidosActivos[1] = f.grupos[3].partidosActivos[5] = true;
    f.grupos[3].empates[2] = true;
    f.grupos[3].victoriaslocales[0] = f.grupos[3].derrotaslocales[6] = true;
    f.grupos[4].partidosActivos[0] = true;  // a member and no accepted count: still written
    // Goal forecasts are three characters wide, padded with spaces.
    f.cbGoles[10].pronostico = {"0  ", "1  ", "---", "M  ", "2  ", "---",
                                "---", "---", "---", "---", "---", "M  "};
    f.cbGoles[10].aciertos[12] = f.cbGoles[10].aciertos[3] = true;
    f.sumaGoles[0].partidosActivos[0] = f.sumaGoles[0].partidosActivos[11] = true;
    f.sumaGoles[0].sumagoles[0] = f.sumaGoles[0].sumagoles[36] = true;
    f.gruposResultados[50].pronosticosPartido[2][15] = true;
    f.gruposResultados[50].pronosticosPartido[0][0] = true;
    f.gruposResultados[50].aciertos[1] = true;
    f.figurasResultados[0] = f.figurasResultados[10] = true;
    return c;
}

// The per-record checks stream the record index, so a failure names the record.
void EsperarIgualSetup(const Combinacion& a, const Combinacion& b) {
    EXPECT_EQ(a.equipos, b.equipos);
    EXPECT_EQ(a.vista(), b.vista());
    // Only the view on show is part of the set-up.
    const bool porResultados = a.vista() == VistaBase::PorResultados;
    for (int m = 0; m < kPartidos; ++m) {
        // Results are compared only in the results view and signs only in the forecast view;
        // options and winning digits are compared in both.
        for (int i = 0; i < kResultados && porResultados; ++i) {
            EXPECT_EQ(a.resultado(m, i), b.resultado(m, i));
        }
        EXPECT_EQ(a.opciones(m), b.opciones(m));
    }
    for (int t = 0; t < kEquipos; ++t) {
        for (Signo s = 0; s < kSignos && !porResultados; ++s)
            EXPECT_EQ(a.signo(t, s), b.signo(t, s));
        EXPECT_EQ(a.ganadora(t), b.ganadora(t));
    }
    EXPECT_EQ(a.tamanoSistema, b.tamanoSistema);
    const AjustesReduccion& x = a.ajustes;
    const AjustesReduccion& y = b.ajustes;
    EXPECT_EQ(x.reductor, y.reductor);
    EXPECT_EQ(x.tipo, y.tipo);
    EXPECT_EQ(x.modo, y.modo);
    EXPECT_EQ(x.porcentaje, y.porcentaje);
    EXPECT_EQ(x.columnas, y.columnas);
    EXPECT_EQ(x.ciclos, y.ciclos);
    EXPECT_EQ(x.pasadas, y.pasadas);
    EXPECT_EQ(x.aleatoria, y.aleatoria);
    EXPECT_EQ(x.semilla, y.semilla);
    EXPECT_EQ(x.sectores, y.sectores);
    const Filtros& f = a.filtros;
    const Filtros& g = b.filtros;
    EXPECT_EQ(f.activado, g.activado);
    for (int k = 0; k < kRegistrosFiltro; ++k) {
        EXPECT_EQ(f.cbResultados[k].pronostico, g.cbResultados[k].pronostico) << k;
        EXPECT_EQ(f.cbResultados[k].aciertos, g.cbResultados[k].aciertos) << k;
        EXPECT_EQ(f.grupos[k].partidosActivos, g.grupos[k].partidosActivos) << k;
        EXPECT_EQ(f.grupos[k].victoriaslocales, g.grupos[k].victoriaslocales) << k;
        EXPECT_EQ(f.grupos[k].empates, g.grupos[k].empates) << k;
        EXPECT_EQ(f.grupos[k].derrotaslocales, g.grupos[k].derrotaslocales) << k;
        EXPECT_EQ(f.cbGoles[k].pronostico, g.cbGoles[k].pronostico) << k;
        EXPECT_EQ(f.cbGoles[k].aciertos, g.cbGoles[k].aciertos) << k;
        EXPECT_EQ(f.sumaGoles[k].partidosActivos, g.sumaGoles[k].partidosActivos) << k;
        EXPECT_EQ(f.sumaGoles[k].sumagoles, g.sumaGoles[k].sumagoles) << k;
        EXPECT_EQ(f.gruposResultados[k].pronosticosPartido,
                  g.gruposResultados[k].pronosticosPartido)
            << k;
        EXPECT_EQ(f.gruposResultados[k].aciertos, g.gruposResultados[k].aciertos) << k;
    }
    EXPECT_EQ(f.figurasResultados, g.figurasResultados);
}

class BaseXMLTest : public ::testing::Test {
  protected:
    // Fails the test if EscribirFichero returns an error text; returns the full path of the
    // written file.
    QString escribir(const QByteArray& contenido, const QString& nombre = QStringLiteral("b.xml")) {
        const QString ruta = carpeta.filePath(nombre);
        EXPECT_TRUE(EscribirFichero(ruta, contenido).isEmpty());
        return ruta;
    }
    // A file around the given sections, as the program writes it.
    QString conSecciones(const QByteArray& secciones) {
        return escribir("<XML><BASE>" + secciones + "</BASE></XML>");
    }
    // A fixed moment keeps the composed date independent of when the test runs.
    const QDateTime momento{QDate(2026, 12, 13), QTime(10, 30)};
    // The folder is removed with the fixture, along with every file written in it.
    QTemporaryDir carpeta;
};

TEST_F(BaseXMLTest, EverySetUpTheEditorCanBuildComesBackIdentically) {
    for (VistaBase vista : {VistaBase::PorResultados, VistaBase::PorPronostico}) {
        const Combinacion original = SetupCompleto(vista);
        const QString ruta = escribir(ComponerBaseXML(original, momento));
        Combinacion leida;
        // Both flags start opposite to what a load must leave, so the checks below show that the
        // load sets them.
        leida.baseGuardada = false;
        leida.cambiosDesdeGeneracion = true;
        const CargaBaseXML carga = CargarBaseXML(leida, ruta);
        EXPECT_EQ(carga.errores, QString()) << carga.errores.toStdString();
        EsperarIgualSetup(original, leida);
        // The ASCII path saved in the file is handed back so the caller can warn about it.
        EXPECT_EQ(carga.baseAscii, "/datos/apuestas.txt");
        // ficheroBase keeps the file name only, while the tooltip keeps the whole path.
        EXPECT_EQ(leida.ficheroBase, "b.xml");
        EXPECT_EQ(leida.tooltipFicheroBase, ruta.toStdString());
        EXPECT_TRUE(leida.baseGuardada);
        EXPECT_FALSE(leida.cambiosDesdeGeneracion);
    }
}

TEST_F(BaseXMLTest, TheDocumentIsWrittenTagByTagWithItsAttributesEscaped) {
    Combinacion c;
    c.equipos[0] = "A&B 'C' <D>";
    c.clicResultado(0, 0);
    c.clicResultado(0, 15);
    c.filtros.figurasResultados[10] = true;
    // The C locale keeps the generation text independent of the machine's locale.
    const QString texto = QString::fromUtf8(ComponerBaseXML(c, momento, QLocale::c()));
    // Lines end in CRLF and the document has no XML declaration.
    EXPECT_TRUE(
        texto.startsWith(QStringLiteral("<XML>\r\n<BASE>\r\n<DatosGeneracionFicheroXML fecha=")));
    EXPECT_TRUE(texto.endsWith(QStringLiteral("</Filtros>\r\n</BASE>\r\n</XML>\r\n")));
    EXPECT_FALSE(texto.contains(QStringLiteral("<?xml")));
    // Splitting on CRLF leaves an empty last item after the final line break, so that item is
    // skipped.
    const QStringList lineas = texto.split(QStringLiteral("\r\n"));
    for (const QString& linea : lineas.mid(0, lineas.size() - 1)) {
        EXPECT_TRUE(linea.startsWith(QLatin1Char('<')) && linea.endsWith(QLatin1Char('>')))
            << linea.toStdString();
    }
    // Inside attributes, apostrophes are kept while &, < and > are escaped; an unset team writes
    // its default name; result 15 shows as M-M; a match with no clicks writes an empty list.
    const QString esperadas[] = {
        QStringLiteral("<Programa nombre=\"VELMORA\" version=\"5.12G\"/>"),
        QStringLiteral(
            "<partido numero=\"1\" equipo1=\"A&amp;B 'C' &lt;D&gt;\" equipo2=\"Equipo2\"/>"),
        QStringLiteral("<TipoBASE descripcion=\"PorResultados\" valor=\"1\">"),
        QStringLiteral("<partido numero=\"1\" resultados=\"0-0,M-M\"/>"),
        QStringLiteral("<partido numero=\"2\" resultados=\"\"/>"),
        QStringLiteral("<ColumnaGanadora valor=\"000000000000\"/>"),
        QStringLiteral("<BaseASCII valor=\"\"/>"),
        QStringLiteral("<Algoritmo descripcion=\"Trebol\" valor=\"1\"/>"),
        QStringLiteral("<Tipo descripcion=\"Al 5\" valor=\"1\"/>"),
        QStringLiteral("<MasGoles valor=\"1\"/>"),
        QStringLiteral("<ActivarCiclos valor=\"1\"/>"),
        QStringLiteral("<Filtro nombre=\"CBRESULTADOS\" activado=\"0\"/>"),
        QStringLiteral("<FigurasResultados valores=\"0,0,0,0,0,0,0,0,0,0,1\"/>"),
    };
    for (const QString& linea : esperadas)
        EXPECT_TRUE(lineas.contains(linea)) << linea.toStdString();
}

TEST_F(BaseXMLTest, ElementNamesAreReadInAnyCaseButAttributeNamesExactly) {
    Combinacion c;
    const CargaBaseXML carga = CargarBaseXML(
        c, conSecciones(
               "<tipobase valor='2'><PARTIDO numero='1' equipo1='0,m,x' equipo2='2'/></tipobase>"
               "<columnaganadora VALOR='0123'/>"
               "<filtros><FILTRO nombre='figurasresultados' activado='1'>"
               "<figurasresultados valores='1,1,0,0,0,0,0,0,0,0,0'/></FILTRO></filtros>"));
    // valor 2 in tipobase selects the forecast view.
    EXPECT_EQ(c.vista(), VistaBase::PorPronostico);
    // equipo1 lists 0, m and x, yet team 0 ends with two signs, 0 and 3.
    EXPECT_TRUE(c.signo(0, 0));
    EXPECT_TRUE(c.signo(0, 3));
    EXPECT_EQ(c.contadorEquipo(0), 2);
    EXPECT_TRUE(c.signo(1, 2));
    EXPECT_EQ(c.opciones(0), 2);
    EXPECT_TRUE(c.filtros.activado[5]);
    EXPECT_TRUE(c.filtros.figurasResultados[1]);
    EXPECT_EQ(c.ganadora(1), 0);  // "VALOR" is not "valor"
    // Only the winning column fails, so errores holds exactly one CRLF-terminated line.
    EXPECT_TRUE(carga.errores.startsWith(QStringLiteral("COLUMNA GANADORA : ")));
    EXPECT_TRUE(carga.errores.endsWith(QStringLiteral("\r\n")));
    EXPECT_EQ(carga.errores.count(QStringLiteral("\r\n")), 1);
}

TEST_F(BaseXMLTest, SettingsFollowThePanelRulesInFileOrder) {
    struct Caso {
        const char* reduccion;
        const char* pasadas;
        bool aleatoria;
    } casos[] = {
        {"<Algoritmo valor='1'/><NumeroCiclo valor='9'/>", "0", false},
        {"<Algoritmo valor='0'/><NumeroCiclo valor='9'/>", "9", false},
        {"<NumeroCiclo valor='9'/><Algoritmo valor='0'/>", "0", false},  // still Trebol when read
        {"<Algoritmo valor='0'/><NumeroCiclo valor='9'/><Aleatorio valor='1'/>", "0", true},
    };
    // Algoritmo 1 (Trebol) leaves pasadas at 0. Algoritmo 0 lets NumeroCiclo set 9, but only when
    // it is read first, because a NumeroCiclo read under the starting Trebol is dropped. Aleatorio
    // 1 read afterwards turns pasadas back to 0.
    for (const Caso& caso : casos) {
        Combinacion c;
        const QString ruta =
            conSecciones(QByteArray("<Reduccion>") + caso.reduccion + "</Reduccion>");
        EXPECT_TRUE(CargarBaseXML(c, ruta).errores.isEmpty());
        EXPECT_EQ(c.ajustes.pasadas, caso.pasadas) << caso.reduccion;
        EXPECT_EQ(c.ajustes.aleatoria, caso.aleatoria) << caso.reduccion;
    }
}

TEST_F(BaseXMLTest, AFileThatIsNotXmlLeavesTheClearedSetUpAndTheFicheroLine) {
    for (const QByteArray& contenido :
         {QByteArray("esto no es XML"), QByteArray("<XML><BASE><Partidos><partido numero='1'"),
          QByteArray()}) {
        // A full set-up with a counter set, so the checks show what a failed load clears.
        Combinacion c = SetupCompleto(VistaBase::PorResultados);
        c.contadores.condicionadas = 9;
        const CargaBaseXML carga =
            CargarBaseXML(c, escribir(contenido, QStringLiteral("roto.xml")));
        // All three contents give the same FICHERO error: plain text, a cut-off document and an
        // empty file.
        EXPECT_EQ(carga.errores,
                  "FICHERO : Error al abrir el fichero.\r\nPuede que el fichero no este en formato "
                  "VELMORA.\r\n");
        // mensajeErrores puts a heading and a blank line before the errors.
        EXPECT_EQ(carga.mensajeErrores(),
                  "ERRORES detectados al cargar la BASE:\r\n\r\n" + carga.errores);
        // The file name is set even though nothing was read; the set-up is cleared except for the
        // team names, and baseGuardada still ends true.
        EXPECT_EQ(c.ficheroBase, "roto.xml");
        EXPECT_EQ(c.opciones(0), 0);
        EXPECT_EQ(c.tamanoSistema, 0u);
        EXPECT_EQ(c.contadores.condicionadas, 0);
        EXPECT_FALSE(c.filtros.algunoActivo());
        EXPECT_EQ(c.filtros.cbResultados[0].pronostico[0], "---");
        EXPECT_EQ(c.ganadora(0), 0);
        EXPECT_EQ(c.equipos[0], "O'Donnell & Hijos");  // names are only replaced by the file
        EXPECT_TRUE(c.baseGuardada);
    }
}

// Deep nesting is refused as a file that is not a set-up, however it is built: a set-up needs
// six levels, and the document reader would take hours over 100,000.
TEST_F(BaseXMLTest, DeeplyNestedFilesAreRefusedAsNotASetUp) {
    // Wraps dentro in the given number of <a> levels.
    const auto anidado = [](int niveles, const QByteArray& dentro) {
        return QByteArray("<a>").repeated(niveles) + dentro + QByteArray("</a>").repeated(niveles);
    };
    const QByteArray ganadora = "<ColumnaGanadora valor='3'/>";
    // Inside XML and BASE, 15 extra levels make 17 in all and are refused, as are 100,000 levels
    // and an unclosed run. The winning column placed before the nesting is not applied either.
    for (const QByteArray& contenido :
         {"<XML><BASE>" + ganadora + anidado(100000, "") + "</BASE></XML>",
          "<XML><BASE>" + ganadora + anidado(15, "") + "</BASE></XML>",
          anidado(100000, "<b>")}) {  // and never closed
        Combinacion c;
        const CargaBaseXML carga = CargarBaseXML(c, escribir(contenido));
        EXPECT_FALSE(carga.legible);
        EXPECT_TRUE(carga.errores.startsWith(QStringLiteral("FICHERO : "))) << contenido.size();
        EXPECT_EQ(c.ganadora(0), 0);
    }
    // Sixteen levels, more than a set-up uses, are still read.
    Combinacion c;
    // XML, BASE and 14 levels make 16, which are read.
    const CargaBaseXML carga =
        CargarBaseXML(c, escribir("<XML><BASE>" + ganadora + anidado(14, "") + "</BASE></XML>"));
    EXPECT_TRUE(carga.legible);
    EXPECT_EQ(carga.errores, QString());
    EXPECT_EQ(c.ganadora(0), 3);
}

TEST_F(BaseXMLTest, BadValuesFailOnlyTheirItemAndAreReportedBySection) {
    Combinacion c;
    const CargaBaseXML carga = CargarBaseXML(
        c, conSecciones("<Partidos><partido numero='7' equipo1='X' equipo2='Y'/>"
                        "<partido numero='2' equipo1='Local'/></Partidos>"
                        "<TipoBASE valor='1'><partido numero='1' resultados='1-1,zz,2-0'/>"
                        "<partido numero='99999999999999999999' resultados='0-0'/></TipoBASE>"
                        "<BaseASCII/>"
                        "<Reduccion><Tipo valor='9'/><Porcentaje valor='5a'/><Sector valor='20'/>"
                        "<Semilla/></Reduccion>"
                        "<Filtros>"
                        "<Filtro nombre='CBRESULTADOS' activado='1'><cb numero='3'>"
                        "<pronostico valores='1-1,0-0'/><aciertos valores='0,7,2'/></cb></Filtro>"
                        "<Filtro nombre='GRUPOS' activado='2'><grupo numero='101'/></Filtro>"
                        "<Filtro nombre='SUMAGOLES' activado='1'><grupo numero='1'>"
                        "<partidosActivos valores='1,13'/><sumagoles valores=' '/></grupo></Filtro>"
                        "<Filtro nombre='OTRO' activado='1'/>"
                        "</Filtros><Desconocido a='1'/>"));
    // Expected: one line each for PARTIDOS, TIPOBASE and BASE ASCII; three for REDUCCION (Tipo 9,
    // Porcentaje 5a and the empty Semilla, while Sector 20 is accepted); and one for each bad
    // filter. The OTRO filter and the unknown element add no line.
    const QStringList lineas = carga.errores.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QStringList secciones;
    for (const QString& linea : lineas) secciones << linea.section(QStringLiteral(" : "), 0, 0);
    EXPECT_EQ(secciones,
              (QStringList{"PARTIDOS", "TIPOBASE", "BASE ASCII", "REDUCCION", "REDUCCION",
                           "REDUCCION", "CBRESULTADOS", "GRUPOS GENERALES", "SUMAGOLES"}))
        << carga.errores.toStdString();
    // What could be read stays.
    EXPECT_EQ(c.equipos[2], "Local");
    // Match 2 has no equipo2, so team 4 keeps its default name.
    EXPECT_EQ(c.equipos[3], "Equipo4");
    // In match 1, 1-1 is index 5 and 2-0 is index 8; with the 0-0 from zz that gives three
    // options.
    EXPECT_TRUE(c.resultado(0, 5));
    EXPECT_TRUE(c.resultado(0, 0));  // "zz" names no Resultado and marks "0-0"
    EXPECT_TRUE(c.resultado(0, 8));
    EXPECT_EQ(c.opciones(0), 3);
    // Rejected values leave the earlier ones in place: tipo 1 and porcentaje 100.
    EXPECT_EQ(c.ajustes.tipo, 1);
    EXPECT_EQ(c.ajustes.porcentaje, "100");
    EXPECT_EQ(c.ajustes.sectores, "20");
    EXPECT_TRUE(c.filtros.activado[0]);
    // The forecast list fills from slot 0, so slot 2 keeps its unset value.
    EXPECT_EQ(c.filtros.cbResultados[2].pronostico[1], "0-0");
    EXPECT_EQ(c.filtros.cbResultados[2].pronostico[2], "---");
    // Hit counts 0 and 2 are taken, while 7 is not.
    EXPECT_TRUE(c.filtros.cbResultados[2].aciertos[0]);
    EXPECT_TRUE(c.filtros.cbResultados[2].aciertos[2]);
    // activado='2' does not switch GRUPOS on.
    EXPECT_FALSE(c.filtros.activado[1]);
    // partidosActivos lists match numbers from 1, so 1 marks index 0.
    EXPECT_TRUE(c.filtros.sumaGoles[0].partidosActivos[0]);
    EXPECT_TRUE(c.baseGuardada);
}

TEST_F(BaseXMLTest, OpeningInFileModeKeepsNamesBaseAndFileName) {
    Combinacion origen = SetupCompleto(VistaBase::PorPronostico);
    const QString ruta = escribir(ComponerBaseXML(origen, momento));

    Combinacion c;
    c.cambiarModo(ModoBase::DesdeFichero);
    AlmacenApuestas importadas(1);
    const std::uint8_t fila[6] = {1, 2, 3, 4, 5, 6};
    std::copy_n(fila, 6, importadas.fila(0));
    c.fijarImportadas(std::move(importadas));
    c.ficheroAscii = "imp.txt";
    const CargaBaseXML carga = CargarBaseXML(c, ruta);
    EXPECT_TRUE(carga.errores.isEmpty());
    // In file mode the stored ASCII path is not reported.
    EXPECT_TRUE(carga.baseAscii.isEmpty());
    // Names, view, results and file name stay as the file-mode set-up had them, while the winning
    // column, settings and filters come from the file.
    EXPECT_EQ(c.equipos[0], "Equipo1");
    EXPECT_EQ(c.vista(), VistaBase::PorResultados);
    EXPECT_TRUE(c.resultado(5, 5));
    EXPECT_EQ(c.ficheroBase, "Sin guardar.xml");
    EXPECT_EQ(c.ganadora(0), 3);
    EXPECT_EQ(c.ajustes.tipo, 3);
    EXPECT_TRUE(c.filtros.activado[0]);
    EXPECT_EQ(c.filtros.cbGoles[10].pronostico[11], "M  ");
}

// A name from the file follows the rule of every team name: the combination, the window, the
// saved file and the summary report never see more than 21 characters or a control character,
// and the load says what it changed.
TEST_F(BaseXMLTest, TeamNamesAreCutToTwentyOneCharactersAndLoseControlCharacters) {
    Combinacion c;
    const CargaBaseXML carga = CargarBaseXML(
        c, conSecciones("<Partidos>"
                        "<partido numero='1' equipo1='Real Sociedad de Fútbol B' "
                        "equipo2='Deportivo Alavés Fútb'/>"
                        "<partido numero='2' equipo1='Betis&#9;B&#127;' equipo2='Ca&#133;diz'/>"
                        "</Partidos>"));
    // ú counts as one character, so the cut keeps "Fútb".
    EXPECT_EQ(c.equipos[0], "Real Sociedad de Fútb");
    EXPECT_EQ(c.equipos[1], "Deportivo Alavés Fútb");  // 21 characters: whole
    // Character references to tab, 127 and 133 are removed from the names.
    EXPECT_EQ(c.equipos[2], "BetisB");
    EXPECT_EQ(c.equipos[3], "Cadiz");
    // The section keeps its last problem.
    EXPECT_EQ(carga.errores.toStdString(),
              "PARTIDOS : el nombre del equipo 4 tenía caracteres de control, que se han "
              "quitado\r\n");

    // Match n holds teams 2n - 1 and 2n, so match 6's equipo2 is team 12, at index 11.
    const CargaBaseXML largo =
        CargarBaseXML(c, conSecciones("<Partidos><partido numero='6' equipo1='A' "
                                      "equipo2='Club Atlético Osasuna Promesas'/></Partidos>"));
    EXPECT_EQ(c.equipos[11], "Club Atlético Osasuna");
    EXPECT_EQ(largo.errores.toStdString(),
              "PARTIDOS : el nombre del equipo 12 tiene más de 21 caracteres y se ha cortado a "
              "\"Club Atlético Osasuna\"\r\n");
}

// The file never holds something other than what the set-up holds: a value XML cannot carry is
// not left out silently, and a team name with a control character is not written at all.
TEST_F(BaseXMLTest, ASetUpTheFileCannotHoldComposesNothing) {
    // Each case spoils one text with a control character: \x01 or a tab in a team name, or \x02 in
    // the ASCII path.
    const std::function<void(Combinacion&)> casos[] = {
        [](Combinacion& c) { c.equipos[3] = "Be\x01tis"; },
        [](Combinacion& c) { c.equipos[3] = "Betis\tB"; },  // XML could carry it; a name may not
        [](Combinacion& c) { c.tooltipFicheroAscii = "/datos/a\x02.txt"; },
    };
    for (const auto& estropear : casos) {
        Combinacion c;
        estropear(c);
        EXPECT_TRUE(ComponerBaseXML(c, momento).isEmpty());
    }
    // A default set-up still composes, so the empty results come from the spoiled texts.
    EXPECT_FALSE(ComponerBaseXML(Combinacion(), momento).isEmpty());
}

TEST_F(BaseXMLTest, AFileWithoutFiltersLeavesEveryKindEmptyAndOff) {
    Combinacion c = SetupCompleto(VistaBase::PorResultados);
    // A file with only a winning column clears every filter kind the full set-up had switched on.
    EXPECT_TRUE(CargarBaseXML(c, conSecciones("<ColumnaGanadora valor='3'/>")).errores.isEmpty());
    EXPECT_FALSE(c.filtros.algunoActivo());
    EXPECT_FALSE(c.filtros.figurasResultados[0]);
    EXPECT_FALSE(c.filtros.cbResultados[0].aciertos[0]);
    // valor '3' gives team 0 the digit 3 and leaves every other digit at 0.
    EXPECT_EQ(c.ganadora(0), 3);
    EXPECT_EQ(c.ganadora(7), 0);
}

TEST(CargaBaseXML, TheImportedFileWarningNamesThePath) {
    CargaBaseXML carga;
    // The warning quotes baseAscii as given; with no path there is no warning, and with no errors
    // there is no message.
    carga.baseAscii = QStringLiteral("C:\\apuestas\\j12.txt");
    EXPECT_EQ(
        carga.avisoBaseAscii(),
        QStringLiteral("AVISO : La Base fue importada desde el fichero en ASCII: "
                       "(C:\\apuestas\\j12.txt)\r\nDebe importarlo de nuevo con la opción "
                       "'Desde Fichero' si quiere que su Combinación parta de dicho fichero."));
    EXPECT_TRUE(CargaBaseXML{}.avisoBaseAscii().isEmpty());
    EXPECT_TRUE(CargaBaseXML{}.mensajeErrores().isEmpty());
}

}  // namespace
}  // namespace velmora
