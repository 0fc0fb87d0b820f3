/*
 * Runs the velmora-cli built alongside these tests as a child process and checks its exit code,
 * its stdout and stderr, and the files it writes, for the calcular, resumen, analisis, escrutar
 * and convertir commands and for version, help and bad usage. Each test gets a fresh temporary
 * folder that serves as HOME and XDG_CONFIG_HOME and holds a settings file, so the user's own
 * settings are never read. Several tests run the same work through the library in-process
 * (Calcular, RecorridoPorRegistros, TextoAnalisis, LeerApuestasARN) and require the command line's
 * output to match it byte for byte. The tests expect exit 0 on success, 1 for a run that fails and
 * 2 for bad usage. Other tests provoke hard conditions: signals, an address-space cap, a pipe
 * closed early, unwritable folders and a full disk.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <functional>

#include "engine/Calcular.h"
#include "engine/Expansion.h"
#include "engine/ReductorCobertura.h"
#include "files/BaseXML.h"
#include "files/FicheroARN.h"
#include "files/FicheroApuestas.h"
#include "files/InformeAnalisis.h"
#include "filters/RecorridoPorRegistros.h"
#include "support/FalloEscritura.h"
#include "support/SinMemoria.h"

namespace {

using velmora::pruebas::AplicarFallo;
using velmora::pruebas::CausaFallo;
using velmora::pruebas::FalloEscritura;
using velmora::pruebas::NombreFallo;
using velmora::pruebas::PrepararCarpeta;

// `salida` is the exit code; `out` and `err` are stdout and stderr decoded as UTF-8.
struct Resultado {
    int salida;
    QString out;
    QString err;
};

// Runs the real velmora-cli, with the settings file of the test unless the arguments name one.
class CliTest : public ::testing::Test {
  protected:
    // The settings file holds only WebProducto, which resumen prints on its "Web" line. Tests that
    // need a receptor code append CodigoReceptor to it. The file is closed when `f` leaves scope
    // at the end of SetUp.
    void SetUp() override {
        ini = carpeta.filePath(QStringLiteral("ajustes.ini"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[General]\nWebProducto=http://quinigol.example\n");
    }

    // `enHijo` runs in the child before the program starts (limits, another user).
    Resultado ejecutar(const QStringList& argumentos, const QString& lang = QStringLiteral("C"),
                       const std::function<void()>& enHijo = {}) {
        // EXPECT rather than ASSERT, so a run that times out or crashes is recorded and whatever
        // it printed is still returned for the test's own messages.
        QProcess proceso;
        preparar(proceso, lang);
        // The modifier runs in the child after the fork and before the program is executed, so
        // limits or faults it sets apply to the program only, never to the test process.
        if (enHijo) proceso.setChildProcessModifier(enHijo);
        proceso.start(QStringLiteral(VELMORA_CLI), argumentos);
        EXPECT_TRUE(proceso.waitForFinished(60000));
        EXPECT_EQ(proceso.exitStatus(), QProcess::NormalExit);
        return {proceso.exitCode(), QString::fromUtf8(proceso.readAllStandardOutput()),
                QString::fromUtf8(proceso.readAllStandardError())};
    }
    // Sets the soft and hard RLIMIT_AS to the same value, so the program cannot raise its own cap.
    // Example: 300u << 20 is 314,572,800 bytes.
    Resultado ejecutarConMemoria(const QStringList& argumentos, rlim_t bytes) {
        return ejecutar(argumentos, QStringLiteral("C"), [bytes] {
            const rlimit limite{bytes, bytes};
            setrlimit(RLIMIT_AS, &limite);
        });
    }

    // LC_ALL is removed because it would override LANG, and the locale under test must come from
    // LANG alone.
    void preparar(QProcess& proceso, const QString& lang = QStringLiteral("C")) {
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("LANG"), lang);
        entorno.remove(QStringLiteral("LC_ALL"));
        entorno.insert(QStringLiteral("HOME"), carpeta.path());
        entorno.insert(QStringLiteral("XDG_CONFIG_HOME"), carpeta.path());
        proceso.setProcessEnvironment(entorno);
    }

    // WriteOnly truncates any existing file. The file is closed when `f` leaves scope, before the
    // path is returned.
    QString crear(const QString& nombre, const QByteArray& contenido) {
        const QString ruta = carpeta.filePath(nombre);
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << ruta.toStdString();
        f.write(contenido);
        return ruta;
    }

    // A set-up whose Base allows the given Resultados ("0-0,1-1") in each match, reduced as
    // `reduccion` says.
    QString base(const QString& nombre, const QStringList& resultados, const char* reduccion) {
        // Matches are numbered from 1 in list order. Example: {"0-0", "1-1"} produces partido
        // numero='1' resultados='0-0' and partido numero='2' resultados='1-1'.
        QByteArray texto = "<XML><BASE><TipoBASE valor='1'>";
        for (int m = 0; m < resultados.size(); ++m) {
            texto += QStringLiteral("<partido numero='%1' resultados='%2'/>")
                         .arg(m + 1)
                         .arg(resultados[m])
                         .toUtf8();
        }
        return crear(nombre,
                     texto + "</TipoBASE><Reduccion>" + reduccion + "</Reduccion></BASE></XML>");
    }
    // All 16 results of a match, the four goal marks 0, 1, 2 and M on each side. Six such matches
    // expand to 16^6 = 16,777,216 bets; four of them with two fixed matches expand to 16^4 =
    // 65,536.
    static QString todos() {
        return QStringLiteral("0-0,0-1,0-2,0-M,1-0,1-1,1-2,1-M,2-0,2-1,2-2,2-M,M-0,M-1,M-2,M-M");
    }

    static QString dato(const char* nombre) {
        return QStringLiteral(VELMORA_DATOS "/") + QLatin1String(nombre);
    }

    // Decodes as UTF-8. The bet files compared here are plain ASCII, where that makes no
    // difference.
    QString leer(const QString& ruta) {
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
        return QString::fromUtf8(f.readAll());
    }

    QTemporaryDir carpeta;
    QString ini;
};

// The tests drive the velmora-cli of their own build: the sanitized one in the sanitized build
// (which lists its options when asked to), the plain one in the plain build (which ignores them).
TEST_F(CliTest, TheProgramRunIsTheOneOfThisBuild) {
    // ASAN_OPTIONS=help=1 makes an AddressSanitizer binary list its flags on stderr, while a plain
    // binary ignores the variable. Comparing against kConAddressSanitizer therefore catches a
    // binary taken from the other build.
    QProcess proceso;
    preparar(proceso);
    QProcessEnvironment entorno = proceso.processEnvironment();
    entorno.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("help=1"));
    proceso.setProcessEnvironment(entorno);
    proceso.start(QStringLiteral(VELMORA_CLI), {QStringLiteral("--version")});
    ASSERT_TRUE(proceso.waitForFinished(60000));
    EXPECT_EQ(proceso.exitCode(), 0);
    EXPECT_EQ(proceso.readAllStandardError().contains("Available flags for AddressSanitizer"),
              kConAddressSanitizer);
}

TEST_F(CliTest, VersionHelpAndBadUsage) {
    const Resultado version = ejecutar({QStringLiteral("--version")});
    EXPECT_EQ(version.salida, 0);
    EXPECT_EQ(version.out, "VELMORA 5.12G\n");

    const Resultado ayuda = ejecutar({QStringLiteral("calcular"), QStringLiteral("--help")});
    EXPECT_EQ(ayuda.salida, 0);
    EXPECT_TRUE(ayuda.out.contains(QStringLiteral("--condicionadas FICHERO")));

    // Each entry must fail as usage (exit 2) with a message on stderr and nothing on stdout: no
    // command, an unknown command, calcular without a file, with two files, with an unknown
    // option, and a settings file named by --ajustes that does not exist.
    const QList<QStringList> malos = {
        {},
        {QStringLiteral("inventada")},
        {QStringLiteral("calcular")},
        {QStringLiteral("calcular"), QStringLiteral("a.xml"), QStringLiteral("b.xml")},
        {QStringLiteral("calcular"), dato("directo12.xml"), QStringLiteral("--no-existe")},
        {QStringLiteral("resumen"), dato("directo12.xml"), QStringLiteral("--ajustes"),
         carpeta.filePath(QStringLiteral("falta.ini"))},
    };
    for (const QStringList& argumentos : malos) {
        const Resultado r = ejecutar(argumentos);
        EXPECT_EQ(r.salida, 2) << argumentos.join(' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty());
        EXPECT_TRUE(r.out.isEmpty());
    }
}

TEST_F(CliTest, CalcularPrintsTheCountersAndWritesTheBets) {
    const QString reducidas = carpeta.filePath(QStringLiteral("reducidas.txt"));
    const QString condicionadas = carpeta.filePath(QStringLiteral("condicionadas.asc"));
    // Options before and after the command's argument.
    const Resultado r = ejecutar({QStringLiteral("--ajustes"), ini, QStringLiteral("calcular"),
                                  QStringLiteral("--salida"), reducidas, dato("directo12.xml"),
                                  QStringLiteral("--condicionadas"), condicionadas});
    EXPECT_EQ(r.salida, 0) << r.err.toStdString();
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "Ap. Iniciales: 12\n"
              "Ap. Importadas: 0\n"
              "Ap. Condiciona.: 12\n"
              "Ap. Reducidas: 12\n"
              "Ciclos: 0\n"
              "Obtenida en el ciclo: \n"
              "Repetidas: 0\n"
              "Eliminadas CBRESULTADOS: 0\n"
              "Eliminadas GRUPOS: 0\n"
              "Eliminadas CBGOLES: 0\n"
              "Eliminadas SUMAGOLES: 0\n"
              "Eliminadas GRUPOSRESULTADOS: 0\n"
              "Eliminadas FIGURASRESULTADOS: 0\n");
    // Twelve CRLF lines of 19 bytes each: six two-character results, five commas and CR LF.
    // Nothing is removed at either stage (12 initial, 12 conditioned, 12 reduced), so both files
    // get the same lines.
    const QString esperadas =
        "00,00,10,10,10,01\r\n00,00,10,10,10,22\r\n00,MM,10,10,10,01\r\n00,MM,10,10,10,22\r\n"
        "11,00,10,10,10,01\r\n11,00,10,10,10,22\r\n11,MM,10,10,10,01\r\n11,MM,10,10,10,22\r\n"
        "20,00,10,10,10,01\r\n20,00,10,10,10,22\r\n20,MM,10,10,10,01\r\n20,MM,10,10,10,22\r\n";
    EXPECT_EQ(leer(reducidas), esperadas);
    EXPECT_EQ(leer(condicionadas), esperadas);
}

TEST_F(CliTest, CalcularEndsOnTheErrorMessageOfABrokenFile) {
    const QString roto = carpeta.filePath(QStringLiteral("roto.xml"));
    {
        QFile f(roto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A truncated document that the XML loader cannot parse.
        f.write("<XML><BASE>");
    }
    const Resultado r = ejecutar({QStringLiteral("calcular"), roto});
    EXPECT_EQ(r.salida, 1);
    // The loader's message keeps its CRLF line ends. The final line comes from the run itself,
    // because the loaded system totals zero bets. stdout still prints the counters, all starting
    // from 0.
    EXPECT_EQ(
        r.err,
        "ERRORES detectados al cargar la BASE:\r\n\r\nFICHERO : Error al abrir el fichero.\r\n"
        "Puede que el fichero no este en formato VELMORA.\r\n\n"
        "ERROR: Apuestas del sistema TOTAL igual a 0.\n");
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("Ap. Iniciales: 0\n")));

    // A path that does not exist fails earlier, with the open-file message instead of the
    // loader's.
    const Resultado falta =
        ejecutar({QStringLiteral("calcular"), carpeta.filePath(QStringLiteral("no.xml"))});
    EXPECT_EQ(falta.salida, 1);
    EXPECT_TRUE(falta.err.startsWith(QStringLiteral("ERROR AL ABRIR EL FICHERO (")));
}

TEST_F(CliTest, ResumenFollowsTheLocaleOfLang) {
    // es_ES.UTF-8 is passed as LANG, and the summary's header, counts and match rows use CRLF line
    // ends.
    const Resultado r = ejecutar(
        {QStringLiteral("resumen"), dato("directo12.xml"), QStringLiteral("--ajustes"), ini},
        QStringLiteral("es_ES.UTF-8"));
    EXPECT_EQ(r.salida, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(
        "RESUMEN: \r\nPrograma : VELMORA 5.12G\r\nWeb      : http://quinigol.example\r\n\r\n"
        "Nombre combinación : directo12.xml\r\nNº de Apuestas     : 12\r\n"
        "Precio             : 12 Euros\r\n"))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(
        "1 Betis                  - 0 1 2 \r\n  Sevilla                - 0 1 0 \r\n"));
}

// The same set-up, seed and cycle count give the same bets in the window's engine and in the
// command line.
TEST_F(CliTest, CalcularStopsAtACycleAndReproducesTheEngineRun) {
    const QString salida = carpeta.filePath(QStringLiteral("r.txt"));
    // --ciclos 25 stops the run at the end of cycle 25. stderr carries one improvement line per
    // cycle, starting with cycle 1.
    const Resultado r =
        ejecutar({QStringLiteral("calcular"), dato("trebol35.xml"), QStringLiteral("--ciclos"),
                  QStringLiteral("25"), QStringLiteral("--salida"), salida});
    ASSERT_EQ(r.salida, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("\nCiclos: 25\n")));
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("Ciclo 1  Mejor: ")));

    velmora::Combinacion c;
    ASSERT_TRUE(velmora::CargarBaseXML(c, dato("trebol35.xml")).errores.isEmpty());
    // Stops the in-process engine where --ciclos 25 stops the command: ceder returns true only at
    // the end of a cycle, once the cycle counter reads "25".
    struct HastaCiclo final : velmora::Progreso {
        const velmora::Combinacion* c;
        bool ceder(velmora::PuntoCesion punto) override {
            return punto == velmora::PuntoCesion::FinCiclo && c->indicadores.ciclos == "25";
        }
    } progreso;
    progreso.c = &c;
    // Discards the engine's errors and warnings, which this comparison does not use.
    struct Mudo final : velmora::Notificador {
        void error(const std::string&) override {}
        void aviso(const std::string&) override {}
    } mudo;
    velmora::Reductor007R r007;
    velmora::ReductorTrebol trebol;
    // Same set-up, same reducers, same stop point. The seed comes from the set-up file, so both
    // runs must produce identical bets.
    velmora::Calcular(c, {&r007, &trebol}, progreso, mudo);
    EXPECT_EQ(leer(salida), QString::fromLatin1(velmora::TextoApuestasAscii(c.apuestasReducidas)));
    EXPECT_TRUE(r.out.contains(QStringLiteral("Ap. Reducidas: %1\n").arg(c.contadores.reducidas)));
    // The command line prints the reduced count's tooltip without its first 22 characters after
    // "Obtenida en el ciclo: ".
    EXPECT_TRUE(r.out.contains(QString::fromStdString(
        "Obtenida en el ciclo: " + c.contadores.tooltipReducidas.substr(22) + "\n")));
}

TEST_F(CliTest, ColumnsModeAndBadStopRules) {
    // In "Nº Columnas" mode with four columns, the first cycle already reaches full coverage, so
    // the run ends after it.
    const Resultado r = ejecutar({QStringLiteral("calcular"), dato("trebol35.xml"),
                                  QStringLiteral("--columnas"), QStringLiteral("4")});
    EXPECT_EQ(r.salida, 0) << r.err.toStdString();
    // Cycles on in "Nº Columnas" mode: one cycle to full coverage.
    EXPECT_TRUE(r.out.contains(QStringLiteral("\nCiclos: 1\n")));
    // A cycle count of 0, a seconds value that is not a number and a negative column count are
    // each usage errors (exit 2).
    for (const QStringList& malos :
         {QStringList{QStringLiteral("--ciclos"), QStringLiteral("0")},
          QStringList{QStringLiteral("--segundos"), QStringLiteral("x")},
          QStringList{QStringLiteral("--columnas"), QStringLiteral("-3")}}) {
        EXPECT_EQ(
            ejecutar(QStringList{QStringLiteral("calcular"), dato("trebol35.xml")} + malos).salida,
            2)
            << malos.join(' ').toStdString();
    }
}

// Every filter kind alone and all together, through the command line, against the plain
// record-by-record walk over the same system.
TEST_F(CliTest, CalcularAppliesEveryFilterKindAloneAndCombined) {
    QFile plantilla(dato("filtros4096.xml"));
    ASSERT_TRUE(plantilla.open(QIODevice::ReadOnly));
    const QByteArray completa = plantilla.readAll();
    static const char* kNombres[] = {"CBRESULTADOS", "GRUPOS",           "CBGOLES",
                                     "SUMAGOLES",    "GRUPOSRESULTADOS", "FIGURASRESULTADOS"};
    // `solo` = -1 keeps every filter the template enables. `solo` = k disables all the others by
    // rewriting their activado="1" to "0". The replacement only matches that exact spelling of the
    // attributes.
    for (int solo = -1; solo < velmora::kTiposFiltro; ++solo) {
        QByteArray texto = completa;
        for (int k = 0; k < velmora::kTiposFiltro; ++k) {
            if (solo >= 0 && k != solo) {
                texto.replace(QByteArray("nombre=\"") + kNombres[k] + "\" activado=\"1\"",
                              QByteArray("nombre=\"") + kNombres[k] + "\" activado=\"0\"");
            }
        }
        const QString ruta = carpeta.filePath(QStringLiteral("f.xml"));
        {
            QFile f(ruta);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(texto);
        }
        const QString condicionadas = carpeta.filePath(QStringLiteral("c.txt"));
        const Resultado r = ejecutar(
            {QStringLiteral("calcular"), ruta, QStringLiteral("--condicionadas"), condicionadas});
        ASSERT_EQ(r.salida, 0) << r.err.toStdString();

        velmora::Combinacion c;
        ASSERT_TRUE(velmora::CargarBaseXML(c, ruta).errores.isEmpty());
        // Reference run: expand the full system of the used results, then walk the filters record
        // by record, marking each eliminated row. Rows left at mark 0 survive.
        const auto usados = velmora::ResultadosUsados::DesdeMascara(c.mascara());
        velmora::AlmacenApuestas sistema(usados.total());
        velmora::Expandir(usados, sistema);
        velmora::MarcasEliminadas marcas(sistema.filas(), 0);
        velmora::SinProgreso progreso;
        const std::int32_t eliminadas =
            velmora::RecorridoPorRegistros(c.filtros, sistema, marcas, progreso);
        ASSERT_GT(eliminadas, 0);
        // Example: with 1,000 rows eliminated, the line reads "Ap. Condiciona.: 3096", since the
        // system has 4,096 bets. The first line sits in the middle of the output, so it is checked
        // with contains. The per-filter lines close the output, so the rest is checked with
        // endsWith.
        QString esperado = QStringLiteral("Ap. Condiciona.: %1\n").arg(4096 - eliminadas);
        for (int k = 0; k < velmora::kTiposFiltro; ++k) {
            esperado += QStringLiteral("Eliminadas %1: %2\n")
                            .arg(QLatin1String(kNombres[k]))
                            .arg(c.filtros.eliminadasPorFiltro[k]);
            // With a single filter enabled, each disabled kind must report zero eliminations.
            if (solo >= 0 && k != solo) {
                EXPECT_EQ(c.filtros.eliminadasPorFiltro[k], 0);
            }
        }
        EXPECT_TRUE(r.out.contains(esperado.section(QLatin1Char('\n'), 0, 0)))
            << solo << "\n"
            << r.out.toStdString();
        EXPECT_TRUE(r.out.endsWith(esperado.section(QLatin1Char('\n'), 1))) << solo << "\n"
                                                                            << r.out.toStdString();

        // Copies surviving rows in system order, six cells per row, one per match. The conditioned
        // file must list them in that same order.
        velmora::AlmacenApuestas supervivientes(sistema.filas() - eliminadas);
        for (std::size_t f = 0, n = 0; f < sistema.filas(); ++f) {
            if (marcas[f] == 0) std::copy_n(sistema.fila(f), 6, supervivientes.fila(n++));
        }
        EXPECT_EQ(leer(condicionadas),
                  QString::fromLatin1(velmora::TextoApuestasAscii(supervivientes)));
    }
}

TEST_F(CliTest, ResumenOfAFileThatIsNotASetUpEndsInError) {
    // Unlike calcular, resumen prints nothing on stdout when the set-up fails to load.
    const Resultado r =
        ejecutar({QStringLiteral("resumen"), crear(QStringLiteral("roto.xml"), "esto no es XML")});
    EXPECT_EQ(r.salida, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(r.err.contains(QStringLiteral("FICHERO : Error al abrir el fichero.")));
}

// Writing one output would destroy the set-up or the other output: bad usage, refused before
// anything runs, whatever name the same file goes by.
TEST_F(CliTest, AnOutputThatIsTheSetUpOrTheOtherOutputIsRefused) {
    QFile plantilla(dato("directo12.xml"));
    ASSERT_TRUE(plantilla.open(QIODevice::ReadOnly));
    const QByteArray original = plantilla.readAll();
    const QString base = crear(QStringLiteral("base.xml"), original);
    const QString otro = crear(QStringLiteral("otro.txt"), "anterior");
    ASSERT_TRUE(QDir(carpeta.path()).mkdir(QStringLiteral("sub")));
    // The link target is the relative name base.xml, resolved in the link's own folder. `e.xml` is
    // thus the set-up under another name.
    ASSERT_TRUE(QFile::link(QStringLiteral("base.xml"), carpeta.filePath(QStringLiteral("e.xml"))));
    ASSERT_TRUE(QFile::link(otro, carpeta.filePath(QStringLiteral("e.txt"))));
    const auto en = [this](const char* nombre) { return carpeta.filePath(QLatin1String(nombre)); };
    // In order: the set-up by its own path, through `sub/..`, through a symlink and through `./`;
    // both outputs on one file; both on a file that does not exist yet, through `sub/..`; and a
    // symlink to the other output.
    const QList<QStringList> casos = {
        {QStringLiteral("--salida"), base},
        {QStringLiteral("--salida"), en("sub/../base.xml")},
        {QStringLiteral("--salida"), en("e.xml")},
        {QStringLiteral("--condicionadas"), en("./base.xml")},
        {QStringLiteral("--salida"), otro, QStringLiteral("--condicionadas"), otro},
        {QStringLiteral("--salida"), en("nuevo.txt"), QStringLiteral("--condicionadas"),
         en("sub/../nuevo.txt")},
        {QStringLiteral("--salida"), en("e.txt"), QStringLiteral("--condicionadas"), otro},
    };
    for (const QStringList& opciones : casos) {
        const Resultado r = ejecutar(QStringList{QStringLiteral("calcular"), base} + opciones);
        EXPECT_EQ(r.salida, 2) << opciones.join(' ').toStdString();
        EXPECT_EQ(r.out, "");
        // The message starts with the name of the offending option. The checks after the loop show
        // that nothing was written or created.
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("--"))) << r.err.toStdString();
    }
    EXPECT_EQ(leer(base).toUtf8(), original);
    EXPECT_EQ(leer(otro), "anterior");
    EXPECT_FALSE(QFile::exists(en("nuevo.txt")));
}

// A stop before the first cycle ends leaves no reduction: the --salida file keeps what it had;
// the conditioned bets, complete by then, are written.
TEST_F(CliTest, AStopBeforeTheFirstCycleWritesNoReduction) {
    // Four open matches and two fixed give 65,536 bets. A 1 ms limit stops the run before its
    // first cycle ends.
    const QString setup =
        base(QStringLiteral("grande.xml"), {todos(), todos(), todos(), todos(), "0-0", "0-0"},
             "<Algoritmo valor='1'/><Tipo valor='2'/><Porcentaje valor='100'/>"
             "<ActivarCiclos valor='1'/><Semilla valor='7'/>");
    const QString salida = crear(QStringLiteral("reducidas.txt"), "anterior");
    const QString condicionadas = carpeta.filePath(QStringLiteral("condicionadas.txt"));
    const Resultado r = ejecutar({QStringLiteral("calcular"), setup, QStringLiteral("--segundos"),
                                  QStringLiteral("0.001"), QStringLiteral("--salida"), salida,
                                  QStringLiteral("--condicionadas"), condicionadas});
    EXPECT_EQ(r.salida, 1);
    EXPECT_TRUE(r.out.contains(QStringLiteral("\nAp. Reducidas: 0\n")));
    EXPECT_TRUE(r.err.endsWith(
        QStringLiteral(
            "ERROR: No hay apuestas reducidas (el cálculo se detuvo antes de completar el primer "
            "ciclo); no se ha escrito ") +
        salida + QStringLiteral("\n")))
        << r.err.toStdString();
    EXPECT_EQ(leer(salida), "anterior");
    // The conditioned file is complete anyway: 65,536 lines of 19 bytes.
    EXPECT_EQ(leer(condicionadas).size(), 65536 * 19);
}

// SIGTERM and SIGHUP stop a run as Ctrl+C does: the best result found so far is written.
TEST_F(CliTest, TerminationSignalsStopTheRunAndKeepTheBestResult) {
    // Each signal gets its own output file, named by the signal number, so one run's result cannot
    // pass for another's.
    for (int senal : {SIGINT, SIGTERM, SIGHUP}) {
        const QString salida = carpeta.filePath(QStringLiteral("r%1.txt").arg(senal));
        QProcess proceso;
        preparar(proceso);
        proceso.start(
            QStringLiteral(VELMORA_CLI),
            {QStringLiteral("calcular"), dato("trebol35.xml"), QStringLiteral("--salida"), salida});
        // The first improvement line comes once a cycle is complete; cycles never end by
        // themselves.
        proceso.setReadChannel(QProcess::StandardError);
        QByteArray progreso;
        // Each wait lasts up to 20 s. The loop ends on the first "Mejor" line or on a wait with no
        // data, and the assertion tells the two apart.
        while (!progreso.contains("Mejor") && proceso.waitForReadyRead(20000)) {
            progreso += proceso.readAllStandardError();
        }
        ASSERT_TRUE(progreso.contains("Mejor"));
        ::kill(static_cast<pid_t>(proceso.processId()), senal);
        ASSERT_TRUE(proceso.waitForFinished(20000));
        EXPECT_EQ(proceso.exitStatus(), QProcess::NormalExit) << senal;
        EXPECT_EQ(proceso.exitCode(), 0) << senal;
        const QString out = QString::fromUtf8(proceso.readAllStandardOutput());
        // Reads the number after "Ap. Reducidas: " up to the end of its line. If the line is
        // missing, toInt gives 0 and the next check fails.
        const int reducidas = out.section(QStringLiteral("Ap. Reducidas: "), 1)
                                  .section(QLatin1Char('\n'), 0, 0)
                                  .toInt();
        EXPECT_GT(reducidas, 0) << senal;
        // One CRLF per bet, so the file holds exactly the reported count.
        EXPECT_EQ(leer(salida).count(QStringLiteral("\r\n")), reducidas) << senal;
    }
}

// Out of memory, wherever it happens, ends in the memory message and exit 1; the previous
// output stays. Here the set-up itself (100,000 filter records, about 9 MB) does not fit.
TEST_F(CliTest, RunningOutOfMemoryEndsInItsMessageAndKeepsTheOutput) {
    SALTAR_CON_ASAN();
    const QByteArray registro =
        "<cb numero=\"1\"><pronostico valores=\"1-1,---,M-M,0-2,---,2-M\"/>"
        "<aciertos valores=\"0,4\"/></cb>\r\n";
    const QString setup =
        crear(QStringLiteral("enorme.xml"),
              "<XML><BASE><Filtros><Filtro nombre=\"CBRESULTADOS\" activado=\"1\">\r\n" +
                  registro.repeated(100000) + "</Filtro></Filtros></BASE></XML>\r\n");
    const QString salida = crear(QStringLiteral("reducidas.txt"), "anterior");
    // 300u << 20 is 300 MiB of address space.
    const Resultado r = ejecutarConMemoria(
        {QStringLiteral("calcular"), setup, QStringLiteral("--salida"), salida}, 300u << 20);
    EXPECT_EQ(r.salida, 1);
    EXPECT_EQ(r.err, QStringLiteral("ERROR: No hay memoria suficiente para completar la orden. Los "
                                    "ficheros que no se llegaron a escribir conservan su "
                                    "contenido anterior.\n"));
    EXPECT_EQ(leer(salida), "anterior");
}

// The full system's 318 MB of bets are streamed: the run needs its stores and little more.
// Under AddressSanitizer the bound cannot be set, and the run is checked without it.
TEST_F(CliTest, AFullSystemIsWrittenWithoutHoldingItsTextInMemory) {
    // Six open matches: 16,777,216 bets at 19 bytes each is 318,767,104 bytes. A 500 MiB cap
    // cannot hold that text, so it must be streamed.
    const QString setup =
        base(QStringLiteral("todo.xml"), {todos(), todos(), todos(), todos(), todos(), todos()},
             "<Tipo valor='0'/><Porcentaje valor='100'/>");
    const QString salida = carpeta.filePath(QStringLiteral("reducidas.txt"));
    const QStringList argumentos = {QStringLiteral("calcular"), setup, QStringLiteral("--salida"),
                                    salida};
    const Resultado r =
        kConAddressSanitizer ? ejecutar(argumentos) : ejecutarConMemoria(argumentos, 500u << 20);
    EXPECT_EQ(r.salida, 0) << r.err.toStdString();
    QFile escrito(salida);
    EXPECT_EQ(escrito.size(), qint64{16777216} * 19);
    ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
    // The first two lines show the last match varying fastest; the last line is all MM.
    EXPECT_EQ(escrito.read(38), "00,00,00,00,00,00\r\n00,00,00,00,00,01\r\n");
    escrito.seek(escrito.size() - 19);
    EXPECT_EQ(escrito.readAll(), "MM,MM,MM,MM,MM,MM\r\n");
    escrito.close();
    // Removes the 318 MB file at once rather than leaving it until the folder is cleaned up.
    QFile::remove(salida);
}

// A reader that leaves the pipe early: the run tells why it could not write, instead of being
// killed without a word.
TEST_F(CliTest, AReaderThatLeavesThePipeEarlyIsTold) {
    const QString tuberia = carpeta.filePath(QStringLiteral("tuberia"));
    // Opening a FIFO for writing blocks until a reader opens it, so head is started first.
    ASSERT_EQ(mkfifo(QFile::encodeName(tuberia).constData(), 0600), 0);
    QProcess lector;
    // head reads one byte and exits, closing the read end while the program still has most of its
    // 1,245,184 bytes (65,536 × 19) to write.
    lector.start(QStringLiteral("head"), {QStringLiteral("-c"), QStringLiteral("1"), tuberia});
    ASSERT_TRUE(lector.waitForStarted());
    // 65,536 bets: far more than a pipe holds, so some write comes after the reader has gone.
    const QString setup =
        base(QStringLiteral("cuatro.xml"),
             {todos(), todos(), todos(), todos(), QStringLiteral("0-0"), QStringLiteral("0-0")},
             "<Tipo valor='0'/><Porcentaje valor='100'/>");
    const Resultado r =
        ejecutar({QStringLiteral("calcular"), setup, QStringLiteral("--salida"), tuberia});
    EXPECT_TRUE(lector.waitForFinished());
    // Exit 1 with a message. Death by SIGPIPE would also fail the NormalExit check in ejecutar.
    EXPECT_EQ(r.salida, 1);
    EXPECT_TRUE(r.err.endsWith(QStringLiteral(
        "ERROR AL GUARDAR EL FICHERO (el programa que leía la tubería la ha cerrado)\n")))
        << r.err.toStdString();
}

// File errors are told in Spanish by their cause.
TEST_F(CliTest, FileErrorsNameTheirCause) {
    const QString directo = dato("directo12.xml");
    const QString falta = carpeta.filePath(QStringLiteral("falta"));
    struct Caso {
        QStringList argumentos;
        QString error;
    };
    std::vector<Caso> casos = {
        {{QStringLiteral("calcular"), directo, QStringLiteral("--salida"), falta + "/r.txt"},
         QStringLiteral("ERROR AL GUARDAR EL FICHERO (no existe la carpeta %1)\n").arg(falta)},
        {{QStringLiteral("resumen"), falta + ".xml"},
         QStringLiteral("ERROR AL ABRIR EL FICHERO (no existe el fichero %1.xml)\n").arg(falta)},
        {{QStringLiteral("resumen"), carpeta.path()},
         QStringLiteral("ERROR AL ABRIR EL FICHERO (%1 es una carpeta)\n").arg(carpeta.path())},
    };
    // A full disk, on a node of our own where one can be made (see the writer's tests).
    const QString lleno = carpeta.filePath(QStringLiteral("full"));
    // makedev(1, 7) is the Linux full device, where every write fails with no space left. Making
    // the node usually needs privileges; when mknod fails, that case is left out.
    if (mknod(QFile::encodeName(lleno).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0) {
        casos.push_back({{QStringLiteral("calcular"), directo, QStringLiteral("--salida"), lleno},
                         QStringLiteral("ERROR AL GUARDAR EL FICHERO (no queda espacio en el "
                                        "disco)\n")});
    }
    for (const Caso& caso : casos) {
        const Resultado r = ejecutar(caso.argumentos);
        EXPECT_EQ(r.salida, 1) << caso.argumentos.join(' ').toStdString();
        EXPECT_TRUE(r.err.endsWith(caso.error)) << r.err.toStdString();
    }
}

// Every kind of file the tool writes, where the write fails: a folder the user may not write
// into, a disk that fills up. The file that was there stays whole and the cause is told.
TEST_F(CliTest, AFailedWriteKeepsThePreviousFileOfEveryKind) {
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::Append));
        // Appends a receptor code, which the .ARN outputs need.
        f.write("CodigoReceptor=123456\n");
    }
    const QString entrada = crear(QStringLiteral("entrada.txt"), "00,0M,12,21,M0,MM\r\n");
    const QString destino = carpeta.filePath(QStringLiteral("destino"));
    struct Caso {
        const char* tipo;
        QString fichero;
        QStringList argumentos;  // the output's path goes last
    };
    const QStringList calcular = {QStringLiteral("--ajustes"), ini, QStringLiteral("calcular"),
                                  dato("directo12.xml")};
    const QStringList convertir = {QStringLiteral("--ajustes"), ini, QStringLiteral("convertir"),
                                   entrada};
    // `argumentos` leaves the output path for last. For calcular it follows the option; for
    // convertir it is the second file.
    const Caso casos[] = {
        {"reducidas ASCII", QStringLiteral("r.txt"), calcular + QStringList{"--salida"}},
        {"reducidas .ARN", QStringLiteral("r.ARN"), calcular + QStringList{"--salida"}},
        {"condicionadas ASCII", QStringLiteral("c.txt"), calcular + QStringList{"--condicionadas"}},
        {"convertir a ASCII", QStringLiteral("v.txt"), convertir},
        {"convertir a .ARN", QStringLiteral("v.ARN"), convertir},
    };
    // Every output kind meets each fault. PrepararCarpeta returns the output's path, already
    // holding "anterior".
    for (const FalloEscritura fallo :
         {FalloEscritura::CarpetaSoloLectura, FalloEscritura::DiscoLleno}) {
        for (const Caso& caso : casos) {
            SCOPED_TRACE(std::string(caso.tipo) + ", " + NombreFallo(fallo));
            const QString salida =
                PrepararCarpeta(carpeta.path(), destino, caso.fichero, "anterior", fallo);
            const Resultado r =
                ejecutar(caso.argumentos + QStringList{salida}, QStringLiteral("C"), [fallo] {
                    // The fault is set in the child before the program starts. If it cannot be
                    // set, the child leaves with 99, a code the program never uses here. _exit
                    // skips the exit handlers a forked child must not run.
                    if (!AplicarFallo(fallo)) _exit(99);
                });
            // Gives back write access to the folder after the read-only case, so later cases and
            // the folder's cleanup can write and delete.
            chmod(QFile::encodeName(destino).constData(), 0755);
            ASSERT_NE(r.salida, 99) << "the fault could not be set up";
            EXPECT_EQ(r.salida, 1);
            EXPECT_TRUE(r.err.endsWith(QStringLiteral("ERROR AL GUARDAR EL FICHERO (") +
                                       CausaFallo(fallo, destino) + QStringLiteral(")\n")))
                << r.err.toStdString();
            EXPECT_EQ(leer(salida), "anterior");
            // Only the output file may remain in the folder, hidden files included: no temporary
            // file may be left behind.
            EXPECT_EQ(QDir(destino).entryList(QDir::Files | QDir::Hidden),
                      QStringList{caso.fichero})
                << "a temporary was left behind";
            QFile::remove(salida);
        }
    }
}

// The analysis prints the report the dialog writes, in the numbers of the user's locale.
TEST_F(CliTest, AnalisisPrintsTheReportOfTheDialog) {
    // Eight bets, in any case and with LF line ends: 1 of 8 is 12.5 %.
    const QString reducidas =
        crear(QStringLiteral("reducidas.txt"),
              "00,1m,22,01,MM,11\n00,1M,22,01,MM,11\n00,1M,22,01,MM,11\n00,1M,22,01,MM,11\n"
              "00,1M,22,01,MM,11\n00,1M,22,01,MM,11\n00,1M,22,01,MM,11\nM0,1M,22,01,MM,12\n");
    velmora::AlmacenApuestas apuestas;
    ASSERT_TRUE(velmora::LeerApuestasAscii(reducidas, apuestas).isEmpty());
    // The in-process count over the same eight bets is the reference text for both display modes.
    const velmora::FrecuenciaResultados frecuencias = velmora::ContarFrecuencias(apuestas, 8);
    const QLocale espana(QLocale::Spanish, QLocale::Spain);

    const QString espanol = QStringLiteral("es_ES.UTF-8");
    const Resultado cuentas = ejecutar({QStringLiteral("analisis"), reducidas}, espanol);
    EXPECT_EQ(cuentas.salida, 0) << cuentas.err.toStdString();
    EXPECT_EQ(cuentas.out, velmora::TextoAnalisis(frecuencias, 8, false, espana));
    // In match 1, seven of the eight bets are 00 and one is M0. The count is 7, or 87.5 %: with a
    // decimal comma in es_ES, a decimal point in the C locale.
    EXPECT_TRUE(cuentas.out.contains(QStringLiteral("1. 7        ")));

    const Resultado porcentajes =
        ejecutar({QStringLiteral("analisis"), QStringLiteral("--porcentajes"), reducidas}, espanol);
    EXPECT_EQ(porcentajes.salida, 0) << porcentajes.err.toStdString();
    EXPECT_EQ(porcentajes.out, velmora::TextoAnalisis(frecuencias, 8, true, espana));
    EXPECT_TRUE(porcentajes.out.contains(QStringLiteral("1. 87,5%    ")));

    // The option also works after the file.
    const Resultado c = ejecutar({QStringLiteral("analisis"), reducidas, "--porcentajes"});
    EXPECT_TRUE(c.out.contains(QStringLiteral("1. 87.5%    "))) << c.out.toStdString();

    const Resultado falta =
        ejecutar({QStringLiteral("analisis"), carpeta.filePath(QStringLiteral("no.txt"))});
    EXPECT_EQ(falta.salida, 1);
    EXPECT_EQ(falta.err, QStringLiteral("ERROR AL ABRIR EL FICHERO (no existe el fichero %1)\n")
                             .arg(carpeta.filePath(QStringLiteral("no.txt"))));
    EXPECT_TRUE(falta.out.isEmpty());
    // analisis without a file is a usage error.
    EXPECT_EQ(ejecutar({QStringLiteral("analisis")}).salida, 2);
}

// escrutar prints the scrutiny's texts: the prize counts with the bets grouped by the locale of
// LANG, the winning-tickets report and the possible prizes with the names of --base.
TEST_F(CliTest, EscrutarPrintsThePrizesTheTicketsAndThePossiblePrizes) {
    // Against 1-0 in every match: 6, 5, 0, 5 hits, then 1,496 bets of 1 hit.
    QByteArray texto =
        "10,10,10,10,10,10\r\n10,10,10,10,10,MM\nmm,00,00,00,00,00\r\n"
        "10,10,10,00,10,10\r\n";
    for (int i = 0; i < 1496; ++i) texto += "00,01,02,10,11,12\r\n";
    const QString reducidas = crear(QStringLiteral("reducidas.txt"), texto);
    const QString ganadora = QStringLiteral("--ganadora=101m10101010");
    const QString ganadoraDoce = QStringLiteral("101010101010");

    const Resultado premios = ejecutar(
        {QStringLiteral("escrutar"), reducidas, QStringLiteral("--ganadora"), ganadoraDoce},
        QStringLiteral("es_ES.UTF-8"));
    EXPECT_EQ(premios.salida, 0) << premios.err.toStdString();
    // Bets are grouped with the es_ES separator, 1.500. The C locale in the next check gives
    // 1,500.
    EXPECT_EQ(premios.out,
              "Boletos : 250\r\nApuestas : 1.500\r\n\r\nDe 6 : 1\r\nDe 5 : 2\r\nDe 4 : 0\r\n"
              "De 3 : 0\r\nDe 2 : 0\r\n--------\r\nDe 1 : 1496\r\nDe 0 : 1\r\n");
    EXPECT_TRUE(ejecutar({QStringLiteral("escrutar"), reducidas, QStringLiteral("--ganadora"),
                          ganadoraDoce})
                    .out.startsWith("Boletos : 250\r\nApuestas : 1,500\r\n"));

    const Resultado boletos =
        ejecutar({QStringLiteral("escrutar"), reducidas, QStringLiteral("--ganadora"), ganadoraDoce,
                  QStringLiteral("--boletos"), QStringLiteral("4")});
    EXPECT_EQ(boletos.salida, 0) << boletos.err.toStdString();
    // Six bets per ticket. Ticket 1 holds the first six bets, with hits 6, 5, -- (none), 5, 1 and
    // 1, and it is the only ticket with a prize above 4.
    EXPECT_EQ(boletos.out,
              "LISTADO DE BOLETOS CON ALGUN PREMIO MAYOR DE 4\r\n*BOLETO* 01 02 03 04 05 06\r\n"
              "       1  6  5 --  5  1  1 \r\n");

    // Match 2 open: the winning column "1-M" there is replaced by each candidate.
    const Resultado posibles =
        ejecutar({QStringLiteral("escrutar"), reducidas, ganadora, QStringLiteral("--posibles"),
                  QStringLiteral("2"), QStringLiteral("--base"), dato("directo12.xml")});
    EXPECT_EQ(posibles.salida, 0) << posibles.err.toStdString();
    // Candidate 01 lifts the 1,496 bets that have 01 in match 2 to 2 hits. Candidate 10 restores
    // the 6, 5, 5 of the full winning column. Match names come from --base.
    EXPECT_TRUE(posibles.out.startsWith(
        "2. Celta-Deportivo\r\n\r\n00 - 1 de 5, 2 de 4\r\n01 - 1 de 5, 2 de 4, 1496 de 2\r\n"
        "02 - 1 de 5, 2 de 4\r\n0M - 1 de 5, 2 de 4\r\n10 - 1 de 6, 2 de 5\r\n"))
        << posibles.out.toStdString();
    EXPECT_TRUE(posibles.out.endsWith("M2 - 1 de 5, 2 de 4\r\nMM - 1 de 5, 2 de 4\r\n"));
    // Without --base, match 6 is shown with generic team names.
    EXPECT_TRUE(
        ejecutar({QStringLiteral("escrutar"), reducidas, QStringLiteral("--ganadora=101310101010"),
                  QStringLiteral("--posibles"), QStringLiteral("6")})
            .out.startsWith("6. Equipo11-Equipo12\r\n\r\n"));
}

TEST_F(CliTest, EscrutarRefusesWhatItCannotScrutinise) {
    const QString reducidas = crear(QStringLiteral("r.txt"), "00,00,00,00,00,00\r\n");
    const QString doce = QStringLiteral("--ganadora=000000000000");
    // Each entry is a usage error (exit 2): no winning column; 11 or 13 characters; a character
    // outside the results; --boletos of 6 or -1; --posibles of 0 or 7; and --posibles combined
    // with --boletos.
    const QList<QStringList> malos = {
        {reducidas},
        {reducidas, QStringLiteral("--ganadora=00000000000")},
        {reducidas, QStringLiteral("--ganadora=0000000000004")},
        {reducidas, QStringLiteral("--ganadora=00000000000X")},
        {reducidas, doce, QStringLiteral("--boletos=6")},
        {reducidas, doce, QStringLiteral("--boletos=-1")},
        {reducidas, doce, QStringLiteral("--posibles=0")},
        {reducidas, doce, QStringLiteral("--posibles=7")},
        {reducidas, doce, QStringLiteral("--posibles=1"), QStringLiteral("--boletos=0")},
    };
    for (QStringList argumentos : malos) {
        argumentos.prepend(QStringLiteral("escrutar"));
        EXPECT_EQ(ejecutar(argumentos).salida, 2) << argumentos.join(' ').toStdString();
    }
    const Resultado falta =
        ejecutar({QStringLiteral("escrutar"), carpeta.filePath(QStringLiteral("no.txt")), doce});
    EXPECT_EQ(falta.salida, 1);
    EXPECT_TRUE(falta.err.startsWith(QStringLiteral("ERROR AL ABRIR EL FICHERO (")))
        << falta.err.toStdString();
    // Rows of three results instead of six make a file error (exit 1), not a usage error.
    const QString mala = crear(QStringLiteral("mala.txt"), "00,00,00\r\n");
    EXPECT_EQ(ejecutar({QStringLiteral("escrutar"), mala, doce}).salida, 1);
}

}  // namespace

// A reduction saved as .ARN holds the same bets in the same order, under the receptor code of
// the settings or of --codigo-receptor; convertir moves bets between the two formats.
TEST_F(CliTest, EncryptedBetFilesAndConvertir) {
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::Append));
        // Written into the settings, so .ARN files are written and read under 123456 unless
        // --codigo-receptor says otherwise.
        f.write("CodigoReceptor=123456\n");
    }
    const QString arn = carpeta.filePath(QStringLiteral("reducidas.ARN"));
    const QString condicionadas = carpeta.filePath(QStringLiteral("condicionadas.arn"));
    const Resultado r = ejecutar({QStringLiteral("--ajustes"), ini, QStringLiteral("calcular"),
                                  dato("directo12.xml"), QStringLiteral("--salida"), arn,
                                  QStringLiteral("--condicionadas"), condicionadas});
    ASSERT_EQ(r.salida, 0) << r.err.toStdString();
    const QByteArray esperadas =
        "00,00,10,10,10,01\r\n00,00,10,10,10,22\r\n00,MM,10,10,10,01\r\n00,MM,10,10,10,22\r\n"
        "11,00,10,10,10,01\r\n11,00,10,10,10,22\r\n11,MM,10,10,10,01\r\n11,MM,10,10,10,22\r\n"
        "20,00,10,10,10,01\r\n20,00,10,10,10,22\r\n20,MM,10,10,10,01\r\n20,MM,10,10,10,22\r\n";
    // The key is derived from the receptor code. Both outputs must decrypt under it to the same
    // twelve bets, in the same order as the ASCII run.
    const QByteArray clave =
        velmora::ClaveBaseARN(QStringLiteral("123456"), QStringLiteral("VELMORAQ"));
    for (const QString& ruta : {arn, condicionadas}) {
        velmora::AlmacenApuestas leidas;
        ASSERT_EQ(velmora::LeerApuestasARN(clave, ruta, leidas), QString());
        EXPECT_EQ(velmora::TextoApuestasAscii(leidas), esperadas);
    }

    // Readers of bet files take .ARN too, and the code on the command line wins.
    const Resultado otroCodigo =
        ejecutar({QStringLiteral("--ajustes"), ini, QStringLiteral("analisis"), arn,
                  QStringLiteral("--codigo-receptor"), QStringLiteral("654321")});
    EXPECT_EQ(otroCodigo.salida, 1);
    EXPECT_TRUE(otroCodigo.err.startsWith(QStringLiteral("ERROR AL ABRIR EL FICHERO (")) &&
                otroCodigo.err.contains(QStringLiteral("otro código de receptor")))
        << otroCodigo.err.toStdString();
    EXPECT_EQ(ejecutar({QStringLiteral("--ajustes"), ini, QStringLiteral("analisis"), arn}).salida,
              0);

    // A Base from an .ARN file: its twelve bets are imported and, "Al directo", all kept.
    const Resultado importada =
        ejecutar({QStringLiteral("--ajustes"), ini, QStringLiteral("calcular"),
                  dato("directo12.xml"), QStringLiteral("--importar"), arn});
    EXPECT_EQ(importada.salida, 0) << importada.err.toStdString();
    EXPECT_TRUE(importada.out.contains(QStringLiteral("Ap. Importadas: 12\n")))
        << importada.out.toStdString();
    EXPECT_TRUE(importada.out.contains(QStringLiteral("Ap. Reducidas: 12\n")));

    // .ARN to ASCII, ASCII to .ARN under another code, and back.
    const QString texto = carpeta.filePath(QStringLiteral("r.txt"));
    const QString otro = carpeta.filePath(QStringLiteral("otro.Arn"));
    const Resultado aTexto =
        ejecutar({QStringLiteral("--ajustes"), ini, QStringLiteral("convertir"), arn, texto});
    ASSERT_EQ(aTexto.salida, 0) << aTexto.err.toStdString();
    EXPECT_EQ(aTexto.out, "Apuestas: 12\n");
    EXPECT_EQ(leer(texto), esperadas);
    // No --ajustes here, so the code comes only from the option. The ".Arn" extension is taken as
    // .ARN whatever its case, and the file reads back under 999999.
    ASSERT_EQ(ejecutar({QStringLiteral("convertir"), texto, otro,
                        QStringLiteral("--codigo-receptor"), QStringLiteral("999999")})
                  .salida,
              0);
    velmora::AlmacenApuestas leidas;
    ASSERT_EQ(velmora::LeerApuestasARN(
                  velmora::ClaveBaseARN(QStringLiteral("999999"), QStringLiteral("VELMORAQ")), otro,
                  leidas),
              QString());
    EXPECT_EQ(velmora::TextoApuestasAscii(leidas), esperadas);

    const QString falta = carpeta.filePath(QStringLiteral("no.ARN"));
    const Resultado sinEntrada = ejecutar({QStringLiteral("convertir"), falta, texto});
    EXPECT_EQ(sinEntrada.salida, 1);
    EXPECT_EQ(sinEntrada.err,
              QStringLiteral("ERROR AL ABRIR EL FICHERO (no existe el fichero %1)\n").arg(falta));
    // A missing folder for the output fails the write with exit 1. convertir with one path only is
    // a usage error, exit 2.
    const Resultado sinCarpeta = ejecutar(
        {QStringLiteral("convertir"), texto, carpeta.filePath(QStringLiteral("no/x.ARN"))});
    EXPECT_EQ(sinCarpeta.salida, 1);
    EXPECT_TRUE(sinCarpeta.err.startsWith(QStringLiteral("ERROR AL GUARDAR EL FICHERO (")))
        << sinCarpeta.err.toStdString();
    EXPECT_EQ(ejecutar({QStringLiteral("convertir"), texto}).salida, 2);
}
