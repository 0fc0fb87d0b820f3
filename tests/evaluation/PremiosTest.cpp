// The prize calculator's logic: the totals, the report, the winning column, and both prize files
// read from the local HTTP server and from disk.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "evaluation/premios/CalculadoraPremios.h"
#include "evaluation/premios/DescargaPremios.h"
#include "evaluation/premios/FicheroPremios.h"
#include "platform/Ajustes.h"
#include "platform/ClienteHttpQt.h"
#include "support/AplicacionPrueba.h"
#include "support/ServidorHttpPrueba.h"

// Opened inside Qt's namespace so gtest's argument-dependent lookup finds this PrintTo for QString
// and prints failing values as quoted UTF-8 text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& texto, std::ostream* os) {
    *os << '"' << texto.toStdString() << '"';
}
QT_END_NAMESPACE

using namespace velmora;
using namespace velmora::pruebas;

namespace {

// Spanish formatting: comma for decimals and dot for thousands, as in 1.234,50.
const QLocale kEspanol(QLocale::Spanish, QLocale::Spain);
// The site the messages send the user to when a prize file is not there or not up to date.
const QString kHost = QStringLiteral("www.quinigol.example");

// Index 0 is the 6-hit category and index 4 the 2-hit one, as the report shows; fields stay text,
// so the parsing under test sees exactly what was typed.
CamposPremios Campos(std::array<const char*, 5> premios, std::array<const char*, 5> euros) {
    CamposPremios c;
    for (int i = 0; i < kCategoriasPremio; ++i) {
        c.numeroPremios[i] = QString::fromUtf8(premios[i]);
        c.euros[i] = QString::fromUtf8(euros[i]);
    }
    return c;
}

TEST(CalculadoraPremios, TotalsAndPercentageInTheSpanishLocale) {
    struct Caso {
        CamposPremios campos;
        std::int64_t apuestas;
        const char* total;
        const char* porcentaje;
        bool recuperado;
    };
    // The total is the sum of prizes times euros read in the Spanish locale, with one euro per
    // bet: 3 × 1.234,50 = 3703,50, which over 1000 bets is 370,35%. Trailing zeros are dropped
    // (100%, 50,5%). Here recuperado holds when a non-zero stake is reached: 20,00 of 20 yes,
    // 19,99 no, nothing staked no.
    const Caso casos[] = {
        {Campos({"0", "0", "3", "0", "0"}, {"0", "0", "1.234,50", "0", "0"}), 1000, "3703,50",
         "370,35%", true},
        {Campos({"1", "2", "0", "0", "0"}, {"10", "5", "0", "0", "0"}), 20, "20,00", "100%", true},
        {Campos({"1", "1", "0", "0", "0"}, {"10", "9,99", "0", "0", "0"}), 20, "19,99", "99,95%",
         false},
        {Campos({"1", "0", "0", "0", "0"}, {"10,1", "0", "0", "0", "0"}), 20, "10,10", "50,5%",
         false},
        // A field that does not convert (empty, a stray letter) makes the whole total 0.
        {Campos({"", "1", "0", "0", "0"}, {"0", "100", "0", "0", "0"}), 20, "0,00", "0%", false},
        {Campos({"1", "1", "0", "0", "0"}, {"x", "100", "0", "0", "0"}), 20, "0,00", "0%", false},
        // Nothing staked: no percentage to divide out.
        {Campos({"1", "0", "0", "0", "0"}, {"50", "0", "0", "0", "0"}), 0, "50,00", "0%", false},
        // Large amounts are written without grouping.
        {Campos({"2", "0", "0", "0", "0"}, {"1.000.000", "0", "0", "0", "0"}), 1, "2000000,00",
         "200000000%", true},
    };
    for (const Caso& c : casos) {
        const TotalesPremios t = RecalcularTotales(c.campos, c.apuestas, kEspanol);
        EXPECT_EQ(t.total, QString::fromUtf8(c.total)) << c.total;
        EXPECT_EQ(t.porcentaje, QString::fromUtf8(c.porcentaje)) << c.total;
        EXPECT_EQ(t.recuperado, c.recuperado) << c.total;
    }
}

TEST(CalculadoraPremios, WinningColumnFromAndToText) {
    // "3" is M; any other character (an "M" included) is 0, as is a character missing.
    const ColumnaGanadora g = ColumnaDeValor(QStringLiteral("1M0021100233"));
    EXPECT_EQ(g, (ColumnaGanadora{1, 0, 0, 0, 2, 1, 1, 0, 0, 2, 3, 3}));
    // A dash separates the matches and 3 prints as M; ValorDeColumna gives the digits back, so the
    // M that was read as 0 returns as 0.
    EXPECT_EQ(TextoColumnaGanadora(g), QStringLiteral("10-00-21-10-02-MM"));
    EXPECT_EQ(ValorDeColumna(g), QStringLiteral("100021100233"));
    // An eleven-character value leaves the last signo missing, which reads as 0, so the last pair
    // is M0.
    EXPECT_EQ(TextoColumnaGanadora(ColumnaDeValor(QStringLiteral("13002110023"))),
              QStringLiteral("1M-00-21-10-02-M0"));
}

TEST(CalculadoraPremios, NamesOfThePrizeFiles) {
    // The Jornada is padded to two digits and the season's slash becomes a dash: 5 gives j05 and
    // 42 stays j42. The season URL is the base with the file name added.
    EXPECT_EQ(NombrePremiosJornada(QStringLiteral("2018/2019"), QStringLiteral("5")),
              QStringLiteral("2018-2019_j05_QUINIGOL_premios.xml"));
    EXPECT_EQ(NombrePremiosJornada(QStringLiteral("2018/2019"), QStringLiteral("42")),
              QStringLiteral("2018-2019_j42_QUINIGOL_premios.xml"));
    EXPECT_EQ(UrlPremiosTemporada(QStringLiteral("http://h/premios/"), QStringLiteral("2018/2019")),
              QStringLiteral("http://h/premios/2018-2019_QUINIGOL_premiostotales.xml"));
}

TEST(CalculadoraPremios, ReportText) {
    DatosInformePremios d;
    d.jornada = QStringLiteral("5");
    d.temporada = QStringLiteral("2018/2019");
    d.combinacion = QStringLiteral("mi base.xml");
    d.apuestas = 13;
    // Thirteen bets make 3 Boletos of six. The prizes are 1 × 1.234,50 + 12 × 7,5 + 345678 × 1 =
    // 347002,50, which over the 13,00 euros staked is 2669250%. The euros column repeats the typed
    // text.
    d.ganadora = ColumnaDeValor(QStringLiteral("130021100233"));
    d.campos = Campos({"0", "1", "12", "0", "345678"}, {"0", "1.234,50", "7,5", "0", "1"});
    d.totales = RecalcularTotales(d.campos, d.apuestas, kEspanol);
    EXPECT_EQ(TextoInformePremios(d, kEspanol),
              QStringLiteral("Jornada                  : 5\r\n"
                             "Temporada                : 2018/2019\r\n"
                             "Combinación Escrutada    : mi base.xml\r\n"
                             "Total Apuestas           : 13\r\n"
                             "Total Boletos(de 6 apu.) : 3\r\n"
                             "Combinación Ganadora     : 1M-00-21-10-02-MM\r\n"
                             "\r\n"
                             "Resultados\r\n"
                             "----------\r\n"
                             "Categoría NºPremios Euros\r\n"
                             "6         0         0\r\n"
                             "5         1         1.234,50\r\n"
                             "4         12        7,5\r\n"
                             "3         0         0\r\n"
                             "2         345678    1\r\n"
                             "\r\n"
                             "Invertido             : 13,00 Euros\r\n"
                             "Total Cobrado         : 347002,50 Euros\r\n"
                             "Porcentaje Recuperado : 2669250%\r\n"
                             "\r\n"));
}

// A season file with the Jornada asked for twice (the later one counts) and another Jornada.
const QByteArray kTemporada =
    "<?xml version='1.0' encoding='ISO-8859-1'?>\r\n"
    "<xml><base><jornadas>\r\n"
    "<jornada numero='5' Temporada='2018/2019'>\r\n"
    " <columnaganadora valor='111111111111'/>\r\n"
    " <premios_de6 numeroPremios='9' euros='9'/>\r\n"
    " <premios_de2 numeroPremios='9' euros='9'/>\r\n"
    "</jornada>\r\n"
    "<Jornada numero='6' Temporada='2018/2019'><ColumnaGanadora "
    "valor='222222222222'/></Jornada>\r\n"
    "<JORNADA numero='5' Temporada='2018/2019'>\r\n"
    " <COLUMNAGANADORA valor='1M0021100233'/>\r\n"
    " <PREMIOS_DE6 numeroPremios='0' euros='0'/>\r\n"
    " <PREMIOS_DE5 numeroPremios='3' euros='1.234,50'/>\r\n"
    " <PREMIOS_DE4 numeroPremios='120' euros='\xE9'/>\r\n"
    "</JORNADA>\r\n"
    "</jornadas></base></xml>\r\n";

// Serves the season file from a local test server and downloads it through ClienteHttpQt, with
// `antes` standing for the fields the calculator held.
class DescargaPremiosTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ajustes = std::make_unique<Ajustes>(carpeta.filePath(QStringLiteral("ajustes.ini")));
        // The one-second limit makes the delayed /lento reply below end in an error.
        ajustes->fijar("LimiteHttpSegundos", QStringLiteral("1"));
        http = std::make_unique<ClienteHttpQt>(*ajustes);
        servidor.responder("/premios/2018-2019_QUINIGOL_premiostotales.xml",
                           {200, kTemporada, "text/xml", 0});
    }
    CargaPremios descargar(const QString& url, const char* numero = "5",
                           const char* temporada = "2018/2019") {
        // Every download starts from `antes`, so a test can see which categories a matching
        // Jornada replaced and which it left.
        return DescargarPremiosTemporada(*http, url, QString::fromUtf8(numero),
                                         QString::fromUtf8(temporada), kHost, antes);
    }
    QString url(const char* ruta) const { return servidor.direccion() + QLatin1String(ruta); }

    // Declared first so the application exists before the server and the HTTP client are built,
    // and outlives them. http comes after ajustes, so it is destroyed before the settings it was
    // built from.
    pruebas::ConAplicacion aplicacion_;
    QTemporaryDir carpeta;
    ServidorHttpPrueba servidor;
    std::unique_ptr<Ajustes> ajustes;
    std::unique_ptr<ClienteHttpQt> http;
    CamposPremios antes = Campos({"1", "2", "3", "4", "5"}, {"6", "7", "8", "9", "10"});
};

TEST_F(DescargaPremiosTest, TheLastMatchingJornadaWinsAndMissingCategoriesStay) {
    // The spaces before the address and the newline after it are trimmed before the request.
    const CargaPremios carga = descargar(QStringLiteral("  ") + url("/premios/") +
                                         QStringLiteral("2018-2019_QUINIGOL_premiostotales.xml\n"));
    EXPECT_EQ(carga.estado, EstadoCarga::Cargada);
    EXPECT_EQ(carga.mensaje,
              QStringLiteral("SE HAN CARGADO LOS PREMIOS DE LA JORNADA: 5, TEMPORADA: 2018/2019"));
    // Tags match whatever their case. Each Jornada 5 of 2018/2019 overwrites only the categories
    // it names, in file order: the later one sets 6, 5 and 4, the earlier one left 2 at 9 and 9,
    // and 3 keeps the 4 and 9 of `antes`.
    EXPECT_EQ(carga.jornada.columna, QStringLiteral("1M0021100233"));
    // The 3 hits keep what the calculator had; the 2 hits what the first match wrote. The
    // file's own encoding declaration counts: the Latin-1 byte is an "é".
    const CamposPremios esperados =
        Campos({"0", "3", "120", "4", "9"}, {"0", "1.234,50", "é", "9", "9"});
    EXPECT_EQ(carga.jornada.campos.numeroPremios, esperados.numeroPremios);
    EXPECT_EQ(carga.jornada.campos.euros, esperados.euros);
}

TEST_F(DescargaPremiosTest, EveryFailureIsToldAndResetsTheFields) {
    // /texto is not XML, /roto answers 500 with broken HTML, and /lento answers only after the
    // client's limit.
    servidor.responder("/texto", {200, "no es XML", "text/plain", 0});
    servidor.responder("/roto", {500, "<html><body>Error</html>", "text/html", 0});
    servidor.responder("/lento", {200, kTemporada, "text/xml", 3000});
    const QString sinServidor =
        QStringLiteral("http://127.0.0.1:%1/x").arg(ServidorHttpPrueba::PuertoSinServidor());
    struct Caso {
        QString url;
        const char* numero;
        const char* temporada;
        EstadoCarga estado;
        QString empieza;
        QString termina;
    };
    const QString noDisponible =
        QStringLiteral(")\nPUEDE QUE EL FICHERO NO ESTE DISPONIBLE, CONSULTE EN ") + kHost;
    // Jornada 7 is not in the file, so the message asks the user to check whether the file is up
    // to date.
    const Caso casos[] = {
        {url("/premios/2018-2019_QUINIGOL_premiostotales.xml"),
         "7",
         "2018/2019",
         EstadoCarga::SinDatos,
         QStringLiteral("NO HAY DATOS PARA LA JORNADA: 7, TEMPORADA: 2018/2019\nPUEDE QUE EL "
                        "FICHERO NO ESTE ACTUALIZADO, CONSULTE EN ") +
             kHost,
         {}},
        // Text compared exactly: "05" is no "5", and the season must match too.
        {url("/premios/2018-2019_QUINIGOL_premiostotales.xml"),
         "05",
         "2018/2019",
         EstadoCarga::SinDatos,
         QStringLiteral("NO HAY DATOS PARA LA JORNADA: 05"),
         {}},
        {url("/premios/2018-2019_QUINIGOL_premiostotales.xml"),
         "5",
         "2019/2020",
         EstadoCarga::SinDatos,
         QStringLiteral("NO HAY DATOS PARA LA JORNADA: 5, TEMPORADA: 2019/2020"),
         {}},
        {url("/texto"), "5", "2018/2019", EstadoCarga::Error,
         QStringLiteral("ERROR AL ABRIR EL FICHERO DE PREMIOS ("), noDisponible},
        {url("/roto"), "5", "2018/2019", EstadoCarga::Error,
         QStringLiteral("ERROR AL ABRIR EL FICHERO DE PREMIOS ("), noDisponible},
        {url("/no-existe.xml"), "5", "2018/2019", EstadoCarga::Error,
         QStringLiteral("ERROR AL ABRIR EL FICHERO DE PREMIOS ("), noDisponible},
        {sinServidor, "5", "2018/2019", EstadoCarga::Error,
         QStringLiteral("ERROR AL ABRIR EL FICHERO DE PREMIOS ("), QStringLiteral(")")},
        {url("/lento"), "5", "2018/2019", EstadoCarga::Error,
         QStringLiteral("ERROR AL ABRIR EL FICHERO DE PREMIOS ("), QStringLiteral(")")},
    };
    for (const Caso& c : casos) {
        const CargaPremios carga = descargar(c.url, c.numero, c.temporada);
        const std::string donde = c.url.toStdString() + " " + c.numero;
        EXPECT_EQ(carga.estado, c.estado) << donde;
        // Only the start and end are checked; the reason between the parentheses is left free.
        EXPECT_TRUE(carga.mensaje.startsWith(c.empieza)) << donde << carga.mensaje.toStdString();
        EXPECT_TRUE(carga.mensaje.endsWith(c.termina)) << donde << carga.mensaje.toStdString();
        // Only a failure to parse sends the user to the web site.
        EXPECT_EQ(carga.mensaje.contains(QStringLiteral("NO ESTE DISPONIBLE")),
                  c.termina == noDisponible)
            << donde;
        // Every failure, SinDatos as much as Error, gives back the initial fields rather than
        // `antes`.
        EXPECT_EQ(carga.jornada.campos.euros, CamposPremios::Iniciales().euros) << donde;
        EXPECT_EQ(carga.jornada.campos.numeroPremios, CamposPremios::Iniciales().numeroPremios)
            << donde;
    }
}

// Writes each test's files into a temporary folder that disappears with the fixture.
class FicheroPremiosTest : public ::testing::Test {
  protected:
    QString crear(const QString& nombre, const QByteArray& contenido) {
        const QString ruta = carpeta.filePath(nombre);
        QFile f(ruta);
        // A failed open marks the test failed but still returns the path, so the case goes on and
        // fails where the file is read.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        return ruta;
    }
    QTemporaryDir carpeta;
};

TEST_F(FicheroPremiosTest, ASavedFileOpensAgainWithEveryField) {
    const ColumnaGanadora g = ColumnaDeValor(QStringLiteral("130021100233"));
    const CamposPremios campos =
        Campos({"0", "3", "120", "4567", "89012"}, {"0", "1.234,50", "45,3", "7", "1,5"});
    const QString texto =
        ComponerPremiosJornada(QDateTime(QDate(2019, 7, 15), QTime(12, 5)), kEspanol,
                               QStringLiteral("5"), QStringLiteral("2018/2019"), g, campos);
    // 15 July 2019 at 12:05 is written as 15/7/19 and 12:05. The categories run from Premios_De6
    // to Premios_De2, with the field text unchanged.
    EXPECT_TRUE(texto.startsWith(
        QStringLiteral("<XML>\r\n<BASE>\r\n<DatosGeneracionFicheroXML fecha='15/7/19' "
                       "hora='12:05'/>\r\n<Programa nombre='VELMORA' version='5.12G' />\r\n"
                       "<Jornadas>\r\n<Jornada numero='5' Temporada='2018/2019'>\r\n"
                       "<ColumnaGanadora valor='130021100233' />\r\n"
                       "<Premios_De6 numeroPremios='0' euros='0' />\r\n")))
        << texto.toStdString();
    EXPECT_TRUE(texto.endsWith(QStringLiteral(
        "<Premios_De2 numeroPremios='89012' euros='1,5' />\r\n</Jornada>\r\n</Jornadas>\r\n"
        "</BASE>\r\n</XML>\r\n")));

    const QString ruta =
        carpeta.filePath(NombrePremiosJornada(QStringLiteral("2018/2019"), QStringLiteral("5")));
    // An empty message means the save worked; the file is then read back with every field.
    EXPECT_EQ(GuardarPremiosJornada(ruta, texto), QString());
    const CargaPremios carga = AbrirPremiosJornada(ruta, CamposPremios::Iniciales());
    EXPECT_EQ(carga.estado, EstadoCarga::Cargada);
    EXPECT_EQ(carga.jornada.numero, QStringLiteral("5"));
    EXPECT_EQ(carga.jornada.temporada, QStringLiteral("2018/2019"));
    EXPECT_EQ(carga.jornada.columna, QStringLiteral("130021100233"));
    EXPECT_EQ(carga.jornada.campos.numeroPremios, campos.numeroPremios);
    EXPECT_EQ(carga.jornada.campos.euros, campos.euros);
}

TEST_F(FicheroPremiosTest, TheLastJornadaOfTheFileWinsWhateverItsAttributes) {
    const QString ruta = crear(
        QStringLiteral("dos.xml"),
        "<XML><BASE><Jornadas>"
        "<Jornada numero='5' Temporada='2018/2019'><ColumnaGanadora valor='111111111111'/>"
        "<Premios_De6 numeroPremios='1' euros='100'/><Premios_De5 numeroPremios='2' euros='50'/>"
        "</Jornada>"
        "<Jornada numero='12' Temporada='1990/1991'><ColumnaGanadora valor='222222222222'/>"
        "<Premios_De6 numeroPremios='0' euros='0'/></Jornada>"
        "</Jornadas></BASE></XML>");
    // The fields start at their initial values and each Jornada fills its categories in file
    // order, so the second Jornada's 6-hit values replace the first's.
    const CargaPremios carga = AbrirPremiosJornada(ruta, CamposPremios::Iniciales());
    EXPECT_EQ(carga.estado, EstadoCarga::Cargada);
    EXPECT_EQ(carga.mensaje,
              QStringLiteral("SE HAN CARGADO LOS PREMIOS DE LA JORNADA: 12, TEMPORADA: 1990/1991"));
    EXPECT_EQ(carga.jornada.numero, QStringLiteral("12"));
    EXPECT_EQ(carga.jornada.temporada, QStringLiteral("1990/1991"));
    EXPECT_EQ(carga.jornada.columna, QStringLiteral("222222222222"));
    // The second Jornada leaves out the 5 hits: what the first one wrote stays.
    EXPECT_EQ(carga.jornada.campos.numeroPremios[0], QStringLiteral("0"));
    EXPECT_EQ(carga.jornada.campos.numeroPremios[1], QStringLiteral("2"));
}

TEST_F(FicheroPremiosTest, FilesThatCannotBeLoaded) {
    struct Caso {
        const char* nombre;
        QByteArray contenido;  // empty: the file does not exist
        EstadoCarga estado;
        const char* mensaje;
    };
    // A file's own numero and season are validated: '05' and 2051/2052 each give an error that
    // names the value.
    const Caso casos[] = {
        {"sin-jornada.xml", "<XML><BASE><Jornadas></Jornadas></BASE></XML>", EstadoCarga::SinDatos,
         "NO SE HA CARGADO NINGUNA JORNADA"},
        // A JORNADA deeper or shallower than the third level is not looked at.
        {"hondo.xml",
         "<XML><BASE><X><Jornadas><Jornada numero='5' Temporada='2018/2019'/>"
         "</Jornadas></X></BASE></XML>",
         EstadoCarga::SinDatos, "NO SE HA CARGADO NINGUNA JORNADA"},
        {"roto.xml", "<XML><BASE>", EstadoCarga::Error, "ERROR AL ABRIR EL FICHERO EN XML ("},
        {"numero.xml",
         "<XML><BASE><Jornadas><Jornada numero='05' Temporada='2018/2019'/>"
         "</Jornadas></BASE></XML>",
         EstadoCarga::Error, "ERROR AL ABRIR EL FICHERO EN XML (la jornada \"05\""},
        {"temporada.xml",
         "<XML><BASE><Jornadas><Jornada numero='5' Temporada='2051/2052'/>"
         "</Jornadas></BASE></XML>",
         EstadoCarga::Error, "ERROR AL ABRIR EL FICHERO EN XML (la temporada \"2051/2052\""},
        {"no-existe.xml", {}, EstadoCarga::Error, "ERROR AL ABRIR EL FICHERO EN XML ("},
    };
    for (const Caso& c : casos) {
        const QString nombre = QString::fromUtf8(c.nombre);
        // An empty content leaves the file unwritten, so no-existe.xml is opened without existing.
        const QString ruta =
            c.contenido.isEmpty() ? carpeta.filePath(nombre) : crear(nombre, c.contenido);
        const CargaPremios carga =
            AbrirPremiosJornada(ruta, Campos({"1", "1", "1", "1", "1"}, {"1", "1", "1", "1", "1"}));
        EXPECT_EQ(carga.estado, c.estado) << c.nombre;
        EXPECT_TRUE(carga.mensaje.startsWith(QString::fromUtf8(c.mensaje)))
            << c.nombre << ": " << carga.mensaje.toStdString();
        EXPECT_EQ(carga.jornada.campos.numeroPremios, CamposPremios::Iniciales().numeroPremios);
    }
}

// Runs `prueba` where a read-only folder means something: as root, in a child that has become
// nobody.
bool SinPrivilegios(const std::function<bool()>& prueba) {
    // When not running as root, folder permissions already apply, so the test runs in place.
    if (geteuid() != 0) return prueba();
    const pid_t hijo = fork();
    if (hijo == 0) {
        // The group is dropped before the user, since once no longer root the process could not
        // change its group. Exit code 99 reports a failed drop, which the parent reads as a
        // failure.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(99);
        // _exit ends the child without exit handlers or static destructors, so gtest's state and
        // the fixture's folder are not torn down twice.
        _exit(prueba() ? 0 : 1);
    }
    int estado = 0;
    waitpid(hijo, &estado, 0);
    // Only a child that ended normally with code 0 counts as passed.
    return WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}

TEST_F(FicheroPremiosTest, AFailedSaveLeavesTheOldFileWhole) {
    const QString solo = carpeta.filePath(QStringLiteral("solo"));
    ASSERT_TRUE(QDir().mkpath(solo));
    const QString ruta = QDir(solo).filePath(QStringLiteral("premios.xml"));
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("antiguo");
    }
    // The temporary folder is opened to others so the unprivileged child can reach the file
    // inside, and solo becomes read-only so no entry in it can be created, renamed or removed.
    ASSERT_EQ(chmod(QFile::encodeName(carpeta.path()).constData(), 0755), 0);
    ASSERT_EQ(chmod(QFile::encodeName(solo).constData(), 0555), 0);
    const QString texto = ComponerPremiosJornada(
        QDateTime(QDate(2019, 7, 15), QTime(12, 5)), kEspanol, QStringLiteral("5"),
        QStringLiteral("2018/2019"), {}, CamposPremios::Iniciales());
    EXPECT_TRUE(SinPrivilegios([&] {
        const QString mensaje = GuardarPremiosJornada(ruta, texto);
        QFile f(ruta);
        // The fixed start and the closing parenthesis make 37 characters, so more than 40 means a
        // reason is given; the old file must still read "antiguo" in full.
        return mensaje.startsWith(QStringLiteral("ERROR AL GUARDAR EL FICHERO EN XML (")) &&
               mensaje.endsWith(QLatin1Char(')')) && mensaje.size() > 40 &&
               f.open(QIODevice::ReadOnly) && f.readAll() == "antiguo";
    }));
    // Write permission is given back so the temporary folder can be removed when the fixture ends.
    chmod(QFile::encodeName(solo).constData(), 0755);
}

}  // namespace
