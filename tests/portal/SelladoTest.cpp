// The portal submission against a local server that plays the directory and the portal.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <set>

#include "platform/Ajustes.h"
#include "platform/ClienteHttpQt.h"
#include "portal/AlfabetosPortal.h"
#include "portal/CheckSellado.h"
#include "portal/CodificarApuestas.h"
#include "portal/Sellado.h"
#include "support/AplicacionPrueba.h"
#include "support/ServidorHttpPrueba.h"

using namespace velmora;
using namespace velmora::pruebas;

namespace {

// A store of bets given as twelve goal classes each ("12M0012233 00").
AlmacenApuestas Apuestas(const std::vector<std::string>& clases) {
    // Each row takes one pair of letters per match: letter 2m is the home sign and letter 2m+1 the
    // away sign.
    AlmacenApuestas a(clases.size());
    for (std::size_t f = 0; f < clases.size(); ++f) {
        for (int m = 0; m < kPartidos; ++m) {
            a.fila(f)[m] =
                ResultadoDeSignos(static_cast<Signo>(SignoDeLetra(clases[f][2 * m])),
                                  static_cast<Signo>(SignoDeLetra(clases[f][2 * m + 1])));
        }
    }
    return a;
}

TEST(AlfabetosPortal, TenAlphabetsOf81DistinctCharactersAFormCanCarry) {
    for (const QByteArray& alfabeto : AlfabetosPortal()) {
        // The alphabet size is checked before the 81 distinct characters below.
        ASSERT_EQ(alfabeto.size(), kLetrasAlfabeto);
        std::set<char> vistas;
        for (const char c : alfabeto) {
            EXPECT_GE(c, 33);
            EXPECT_LE(c, 125);
            // Each character is printable, 33 to 125, and none is one of the bytes form encoding
            // gives meaning to: &, =, %, + or blank.
            EXPECT_EQ(QByteArray("&=%+ ").indexOf(c), -1) << c;
            vistas.insert(c);
        }
        EXPECT_EQ(vistas.size(), 81u) << alfabeto.constData();
    }
    // Triples count in base 4 over 0, 1, 2, M: entry 27 = 1*16 + 2*4 + 3 is "12M" and entry 63 is
    // "MMM".
    const auto& ternas = TernasGoles();
    EXPECT_EQ(ternas[0], "000");
    EXPECT_EQ(ternas[1], "001");
    EXPECT_EQ(ternas[4], "010");
    EXPECT_EQ(ternas[27], "12M");
    EXPECT_EQ(ternas[63], "MMM");
}

TEST(CodificarApuestas, FourCharactersABetWithADotBetween) {
    const QByteArray& k3 = AlfabetosPortal()[3];
    // 1-2 M-0 0-1 2-2 M-M 0-0: triples 12M, 001, 22M, M00 = entries 27, 1, 43, 48.
    const AlmacenApuestas apuestas = Apuestas({"000000000000", "MMMMMMMMMMMM", "12M00122MM00"});
    // The last argument picks alphabet 3; the first bet is four "000" triples, entry 0 four times.
    EXPECT_EQ(CodificarApuestas(apuestas, 1, 3), QByteArray(4, k3[0]));
    const QByteArray dos = CodificarApuestas(apuestas, 2, 3);
    // Bets are separated by the byte 0xB7.
    EXPECT_EQ(dos, QByteArray(4, k3[0]) + '\xB7' + QByteArray(4, k3[63]));
    const QByteArray tres = CodificarApuestas(apuestas, 3, 3);
    // Three bets of four characters plus two separators make 14, so the third bet starts at 10.
    ASSERT_EQ(tres.size(), 14);
    EXPECT_EQ(tres.mid(10), QByteArray() + k3[27] + k3[1] + k3[43] + k3[48]);
    // A count of zero encodes nothing.
    EXPECT_EQ(CodificarApuestas(apuestas, 0, 3), QByteArray());
}

TEST(CodificarApuestas, TellsEvery200thBetAndTheTotal) {
    const AlmacenApuestas apuestas = Apuestas(std::vector<std::string>(450, "0102030405M0"));
    std::vector<std::int32_t> avisos;
    const QByteArray texto =
        CodificarApuestas(apuestas, 450, 0, [&](std::int32_t i) { avisos.push_back(i); });
    // Four characters a bet plus a separator between bets: 450 * 5 - 1 = 2249.
    EXPECT_EQ(texto.size(), 5 * 450 - 1);
    // The callback is told every 200th bet and then the total once.
    EXPECT_EQ(avisos, (std::vector<std::int32_t>{200, 400, 450}));
}

TEST(CheckSellado, TenDigitsTheSixthNamingTheAlphabet) {
    std::set<int> alfabetos;
    for (std::uint64_t semilla = 0; semilla < 300; ++semilla) {
        Aleatorio generador;
        generador.sembrar(semilla);
        const CheckSellado check = GenerarCheck(generador);
        ASSERT_EQ(check.texto.size(), 10);
        for (int i = 0; i < 10; ++i) {
            if (i == 5) {
                // The sixth digit is the alphabet number, 0 to 9; every other digit runs 1 to 9.
                EXPECT_EQ(check.texto[i], '0' + check.alfabeto);
            } else {
                EXPECT_GE(check.texto[i], '1');
                EXPECT_LE(check.texto[i], '9');
            }
        }
        alfabetos.insert(check.alfabeto);
    }
    // 300 seeds must reach all ten alphabets.
    EXPECT_EQ(alfabetos.size(), 10u);
}

// Records what a submission tells, as the status box and the message boxes would show it.
class InformeDoble final : public InformeSellado {
  public:
    void estado(const QString& texto, bool reemplazar) override {
        // reemplazar clears the box before the text is added; otherwise the text is appended.
        if (reemplazar) caja.clear();
        caja += texto;
    }
    // The prefixes E:, I: and P: let a test check both the kind of box and its text in one string.
    void error(const QString& texto) override { mensajes.push_back(QStringLiteral("E:") + texto); }
    void informacion(const QString& texto) override {
        mensajes.push_back(QStringLiteral("I:") + texto);
    }
    bool pregunta(const QString& texto) override {
        mensajes.push_back(QStringLiteral("P:") + texto);
        // With no scripted answer left, every question is answered No.
        if (respuestas.empty()) return false;
        const bool r = respuestas.front();
        respuestas.pop_front();
        return r;
    }
    void abrirPortal(const QUrl& direccion) override { abiertos.push_back(direccion); }

    // This starting text shows whether the status box was ever written.
    QString caja = QStringLiteral("(sin tocar)");
    std::vector<QString> mensajes;
    std::deque<bool> respuestas;
    std::vector<QUrl> abiertos;
};

const QString kCodigo = QStringLiteral("123456");
// Status lines end in CR LF.
const QString kInicio = QStringLiteral("Conectando ...\r\nObteniendo datos ...\r\n");
const QString kEnvio = kInicio + QStringLiteral(
                                     "Datos validados\r\nGenerando ...\r\nEnviando Combinación "
                                     "...\r\n");
const QString kExito =
    kEnvio + QStringLiteral("Abriendo portal ...\r\nEnvío finalizado correctamente");
const QString kMensajeExito = QStringLiteral(
    "I:Envío finalizado correctamente.\r\nContinue el proceso de sellado en el portal de su "
    "navegador.");

// Public, so that the table of cases below can prepare the server through it.
class SelladoTest : public ::testing::Test {
  public:
    void SetUp() override {
        ajustes = std::make_unique<Ajustes>(carpeta.filePath(QStringLiteral("ajustes.ini")));
        ajustes->fijar("LimiteHttpSegundos", QStringLiteral("1"));
        cliente = std::make_unique<ClienteHttpQt>(*ajustes);
    }

    // A directory whose entries are given as their attributes ("numero='1' url='...'").
    void directorio(const QStringList& receptores, int estado = 200) {
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<Registros><Lista>";
        for (const QString& r : receptores) xml += "<RECEPTOR " + r.toLatin1() + "/>";
        xml += "</Lista></Registros>";
        // The directory is served at this route, with the status the case chooses.
        servidor.responder("/xml/registroszubran.xml", {estado, xml, "text/xml", 0});
    }
    QString receptor(const QString& numero, const QString& ruta = QStringLiteral("/portal"),
                     const QString& juegos = QStringLiteral("quinigol")) {
        // The entry's url joins the local server address and the given path, so the portal it
        // names is the same test server.
        return QStringLiteral("numero='%1' fecha='01/01/2011' url='%2%3' juegosactivados='%4'")
            .arg(numero, servidor.direccion(), ruta, juegos);
    }
    void respuesta(const QByteArray& cuerpo, int estado = 200, int retrasoMs = 0) {
        servidor.responder("/portal", {estado, cuerpo, "text/xml", retrasoMs});
    }
    // Wraps an ESTADO element and an optional FICHERO element in the RESPUESTA/DATOS frame.
    static QByteArray Respuesta(const QByteArray& estado, const QByteArray& fichero = {}) {
        return "<?xml version=\"1.0\"?><RESPUESTA><DATOS>" + estado + fichero +
               "</DATOS></RESPUESTA>";
    }

    FinSellado sellar(std::int32_t cuenta, const QString& web = {}) {
        // An empty web uses the local server's address.
        const PeticionSellado peticion{kCodigo, web.isEmpty() ? servidor.direccion() : web,
                                       apuestas, cuenta};
        return Sellar(peticion, *cliente, informe);
    }
    std::vector<PeticionRecibida> posts() const {
        std::vector<PeticionRecibida> p;
        for (const auto& r : servidor.peticiones()) {
            // Only POSTs count as submissions; the directory is fetched by GET.
            if (r.metodo == "POST") p.push_back(r);
        }
        return p;
    }

    // The application comes first, since the server's thread runs an event loop.
    pruebas::ConAplicacion aplicacion_;
    QTemporaryDir carpeta;
    ServidorHttpPrueba servidor;
    std::unique_ptr<Ajustes> ajustes;
    std::unique_ptr<ClienteHttpQt> cliente;
    // Three bets: all zeros, a mixed row and all M.
    AlmacenApuestas apuestas = Apuestas({"000000000000", "12M001222MMM", "MMMMMMMMMMMM"});
    InformeDoble informe;
};

// What the portal reads: the fields in their order, the check, the bets decoded with the
// alphabet the check names, every byte counted.
TEST_F(SelladoTest, SendsTheFormThePortalDecodesAndOpensThePortalPage) {
    // The first entry has another code and is passed over; the second has ours.
    directorio({receptor(QStringLiteral("654321"), QStringLiteral("/otro")), receptor(kCodigo)});
    respuesta(
        Respuesta("<ESTADO codigo='OK' descripcion=''/>", "<FICHERO nombre='lote 7&amp;b=ñ'/>"));

    EXPECT_EQ(sellar(3), FinSellado::Enviado);
    EXPECT_EQ(informe.caja, kExito);
    EXPECT_EQ(informe.mensajes, std::vector<QString>{kMensajeExito});
    ASSERT_EQ(informe.abiertos.size(), 1u);
    // The FICHERO name, with &amp; read as &, is percent-encoded as UTF-8 in the page query: blank
    // %20, & %26, = %3D, ñ %C3%B1.
    EXPECT_EQ(informe.abiertos[0].toEncoded(),
              servidor.direccion().toLatin1() +
                  "/portal?juego=quinigol&origen=softpentaro&nombre=lote%207%26b%3D%C3%B1");

    const auto peticiones = servidor.peticiones();
    // One GET for the directory, then one POST to the portal route the entry named.
    ASSERT_EQ(peticiones.size(), 2u);
    const PeticionRecibida& get = peticiones[0];
    EXPECT_EQ(get.metodo, "GET");
    EXPECT_EQ(get.ruta, "/xml/registroszubran.xml");
    EXPECT_EQ(get.cabecera("Content-Type"), "text/xml");
    EXPECT_EQ(get.cabecera("Pragma"), "no-cache");
    EXPECT_EQ(get.cabecera("Cache-Control"), "no-cache, no-store, must-revalidate");
    EXPECT_EQ(get.cabecera("Expires"), "-1");

    const PeticionRecibida& post = peticiones[1];
    EXPECT_EQ(post.metodo, "POST");
    EXPECT_EQ(post.ruta, "/portal");
    EXPECT_EQ(post.cabecera("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(post.cabecera("Content-Length"), QByteArray::number(post.cuerpo.size()));
    EXPECT_EQ(post.cabecera("Connection"), "close");

    const QList<QByteArray> campos = post.cuerpo.split('&');
    ASSERT_EQ(campos.size(), 6) << post.cuerpo.constData();
    EXPECT_EQ(campos[0], "juego=quinigol");
    EXPECT_EQ(campos[1], "origen=softpentaro");
    // mid(6) skips "check=".
    const QByteArray check = campos[2].mid(6);
    ASSERT_TRUE(campos[2].startsWith("check=") && check.size() == 10) << campos[2].constData();
    for (int i = 0; i < 10; ++i) {
        if (i != 5) {
            EXPECT_TRUE(check[i] >= '1' && check[i] <= '9') << check.constData();
        }
    }
    ASSERT_TRUE(check[5] >= '0' && check[5] <= '9');
    // check2 carries the bet count given to Sellar.
    EXPECT_EQ(campos[3], "check2=3");
    EXPECT_EQ(campos[4], "version=1.5");
    ASSERT_TRUE(campos[5].startsWith("apuestas="));

    // The portal's side: each character back to its triple of goal classes.
    const QByteArray& alfabeto = AlfabetosPortal()[check[5] - '0'];
    const QList<QByteArray> codigos = campos[5].mid(9).split('\xB7');
    QStringList leidas;
    for (const QByteArray& codigo : codigos) {
        QByteArray clases;
        for (const char c : codigo) {
            const qsizetype p = alfabeto.indexOf(c);
            // Only the first 64 characters of the 81 code a triple.
            ASSERT_TRUE(p >= 0 && p < 64);
            clases += TernasGoles()[p];
        }
        leidas << QString::fromLatin1(clases);
    }
    EXPECT_EQ(leidas, QStringList({QStringLiteral("000000000000"), QStringLiteral("12M001222MMM"),
                                   QStringLiteral("MMMMMMMMMMMM")}));
    // "apuestas=" is 9 characters, and three bets take 3 * 5 - 1 = 14 more.
    EXPECT_EQ(campos[5].size(), 9 + 5 * 3 - 1);
}

// Every way a submission ends short of success: what the status box and the boxes say, and
// whether the bets were posted.
TEST_F(SelladoTest, EachFailureTellsWhereItStopped) {
    // A port where nothing listens, for the case that never reaches a server.
    const int sinServidor = ServidorHttpPrueba::PuertoSinServidor();
    struct Caso {
        const char* nombre;
        std::function<void(SelladoTest&)> preparar;
        QString caja;
        // Checked as a prefix because error texts can go on with details.
        QString mensaje;  // a prefix of the one message, or empty for none
        bool posteado;
        // Only the "no server" case points the submission at another address.
        QString web = {};
    };
    // Builds a preparer that serves a directory holding our code and the given portal answer,
    // status and delay.
    const auto portal = [](const QByteArray& cuerpo, int estado = 200, int retraso = 0) {
        return [=](SelladoTest& t) {
            t.directorio({t.receptor(kCodigo)});
            t.respuesta(cuerpo, estado, retraso);
        };
    };
    // The cases through "no server" stop before the bets are posted; from "slow portal" on, the
    // POST reaches the portal and the failure comes from its answer.
    const std::vector<Caso> casos = {
        {"directory not XML",
         [](SelladoTest& t) {
             t.servidor.responder("/xml/registroszubran.xml",
                                  {404, "<html><body>No encontrado", "text/html", 0});
         },
         QStringLiteral("Conectando ...\r\nFin conexión ... error en la conexión a Internet"),
         {},
         false},
        {"outlet missing",
         [](SelladoTest& t) { t.directorio({t.receptor("999999")}); },
         kInicio + QStringLiteral("Fin conexión ... Portal no activado"),
         {},
         false},
        {"game after a blank",
         [](SelladoTest& t) {
             // The blank after the comma keeps QUINIGOL from matching; the test below shows that
             // without the blank a match in another letter case succeeds.
             t.directorio({t.receptor(kCodigo, "/portal", QStringLiteral("quiniela, QUINIGOL"))});
         },
         kInicio + QStringLiteral("Fin conexión ... El Juego no esta activado en el portal"),
         {},
         false},
        {"an earlier entry without fecha",
         [](SelladoTest& t) {
             // An earlier entry without fecha fails the whole directory with error 1101, although
             // a later entry matches.
             t.directorio({QStringLiteral("numero='1' url='http://x' juegosactivados='quinigol'"),
                           t.receptor(kCodigo)});
         },
         kInicio + QStringLiteral("Fin conexión ... el directorio del portal tiene un RECEPTOR "
                                  "sin el atributo «fecha»"),
         QStringLiteral("E:ERROR 1101: el directorio del portal tiene un RECEPTOR sin el "
                        "atributo «fecha»"),
         false},
        {"url not http",
         [](SelladoTest& t) {
             // A file URL is refused with error 1102 before anything is posted.
             t.directorio({QStringLiteral("numero='%1' fecha='' url='file:///etc/passwd' "
                                          "juegosactivados='quinigol'")
                               .arg(kCodigo)});
         },
         kInicio + QStringLiteral("Fin conexión ... la dirección del portal «file:///etc/passwd» "
                                  "no es una dirección http ni https válida"),
         QStringLiteral("E:ERROR 1102: "), false},
        {"no server",
         [](SelladoTest&) {},
         {},
         QStringLiteral("E:ERROR 1: "),
         false,
         QStringLiteral("http://127.0.0.1:%1").arg(sinServidor)},
        {"slow portal", portal(Respuesta("<ESTADO codigo='OK'/>"), 200, 2500),
         kEnvio + QStringLiteral("ERROR: URL desconocida"), QStringLiteral("E:ERROR 4: "), true},
        {"answer not XML", portal("Internal Server Error", 500),
         kEnvio + QStringLiteral("ERROR: 3\r\n"),
         QStringLiteral("E:ERROR DE RESPUESTA DEL PORTAL (3)"), true},
        {"empty answer", portal(""), kEnvio + QStringLiteral("ERROR: 4\r\n"),
         QStringLiteral("E:ERROR DE RESPUESTA DEL PORTAL (4)"), true},
        {"error page that is XML", portal("<html><body><h1>Error</h1></body></html>", 500),
         kEnvio + QStringLiteral("Abriendo portal ...\r\nERROR: URL desconocida"),
         QStringLiteral("E:ERROR: URL desconocida"), true},
        {"ok in lower case", portal(Respuesta("<ESTADO codigo='ok' descripcion='Rechazado'/>")),
         kEnvio + QStringLiteral("Abriendo portal ...\r\nERROR: Rechazado"),
         QStringLiteral("E:ERROR: Rechazado"), true},
        {"blank description", portal(Respuesta("<ESTADO codigo='KO' descripcion='   '/>")),
         kEnvio + QStringLiteral("Abriendo portal ...\r\nERROR: URL desconocida"),
         QStringLiteral("E:ERROR: URL desconocida"), true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        SelladoTest& t = *this;
        // Each case sets every route it reaches; the informe starts afresh.
        t.informe = InformeDoble();
        // The server keeps its routes from earlier cases, so each case sets every route it
        // reaches.
        caso.preparar(t);
        // The server records requests across all cases, so only POSTs added by this case are
        // counted.
        const auto antes = t.posts().size();
        EXPECT_EQ(t.sellar(3, caso.web), FinSellado::Fallido);
        if (caso.web.isEmpty()) {
            EXPECT_EQ(t.informe.caja, caso.caja);
        } else {
            EXPECT_TRUE(
                t.informe.caja.startsWith(QStringLiteral("Conectando ...\r\nFin conexión ... ")))
                << t.informe.caja.toStdString();
        }
        if (caso.mensaje.isEmpty()) {
            EXPECT_TRUE(t.informe.mensajes.empty());
        } else {
            ASSERT_EQ(t.informe.mensajes.size(), 1u);
            EXPECT_TRUE(t.informe.mensajes[0].startsWith(caso.mensaje))
                << t.informe.mensajes[0].toStdString();
        }
        EXPECT_EQ(t.posts().size() > antes, caso.posteado);
        // No failing case opens the portal page.
        EXPECT_TRUE(t.informe.abiertos.empty());
    }
}

TEST_F(SelladoTest, TheFirstEntryOfTheCodeAndAGameListWithoutBlanksWin) {
    directorio({receptor(kCodigo, QStringLiteral("/portal"), QStringLiteral("quiniela,QUINIGOL")),
                receptor(kCodigo, QStringLiteral("/segundo"))});
    respuesta(Respuesta("<ESTADO codigo='OK' descripcion='x'/>"));
    EXPECT_EQ(sellar(1), FinSellado::Enviado);
    ASSERT_EQ(posts().size(), 1u);
    EXPECT_EQ(posts()[0].ruta, "/portal");
    // No FICHERO: the page is asked with an empty name.
    ASSERT_EQ(informe.abiertos.size(), 1u);
    EXPECT_TRUE(informe.abiertos[0].toEncoded().endsWith("&nombre="));
}

TEST_F(SelladoTest, MoreThan5000BetsAreSentOnlyAfterYes) {
    apuestas = AlmacenApuestas(5001);
    // All 5001 rows are filled with code 1.
    std::fill_n(apuestas.datos(), 5001 * kPartidos, std::uint8_t{1});
    directorio({receptor(kCodigo)});
    respuesta(Respuesta("<ESTADO codigo='OK'/>"));

    // No scripted answer means No: the submission is cancelled and nothing is requested.
    EXPECT_EQ(sellar(5001), FinSellado::Cancelado);
    // The question comes before connecting, so the status box is never written.
    EXPECT_EQ(informe.caja, QStringLiteral("(sin tocar)"));
    EXPECT_EQ(informe.mensajes,
              std::vector<QString>{QStringLiteral(
                  "P:Se van a enviar a sellar al portal más de 5.000 apuestas, ¿ desea continuar "
                  "de todas formas ?")});
    EXPECT_TRUE(servidor.peticiones().empty());

    informe = InformeDoble();
    // 5000 is not more than 5000, so no question is asked.
    EXPECT_EQ(sellar(5000), FinSellado::Enviado);
    EXPECT_EQ(informe.mensajes, std::vector<QString>{kMensajeExito});
    EXPECT_TRUE(posts().at(0).cuerpo.contains("&check2=5000&"));

    informe = InformeDoble();
    // A Yes lets the 5001 bets go through to the end.
    informe.respuestas = {true};
    EXPECT_EQ(sellar(5001), FinSellado::Enviado);
    EXPECT_EQ(informe.caja, kExito);
}

}  // namespace
