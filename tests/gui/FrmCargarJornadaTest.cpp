// The matchday loader frmCargarJornada: its controls, loading from a team file and from a local
// matchday service, the way the names go back, and the three "J" buttons that open it.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "evaluation/ui/FrmEscrutar.h"
#include "files/ui/FrmCargarJornada.h"
#include "files/ui/FrmTrasponerFicheros.h"
#include "gui/VentanaPrueba.h"
#include "support/ServidorHttpPrueba.h"

namespace velmora::pruebas {
namespace {

using Tipo = MensajesDoble::Tipo;

// Tests the matchday loader frmCargarJornada: its lists and labels, loading from a team text file
// and from a matchday service on the local server, and the three "J" buttons that open it. The
// fixture extends VentanaPrueba, points ServicioJornadas at the local server and builds the
// ServiciosJornada the loader reads. The loader is opened over the fixture's nombres, which are
// expected to change only when the user leaves with cmdVolver. Hijo finds a child control by name,
// and porJornada drives a modal loader from a zero-delay timer that runs inside the loop the "J"
// click starts.
template <class T = QWidget>
T* Hijo(QWidget& padre, const QString& nombre) {
    T* w = padre.findChild<T*>(nombre);
    if (w == nullptr) ADD_FAILURE() << "no control " << nombre.toStdString();
    return w;
}

// Reads team box t, named txtPartido(t).
QString Caja(QWidget& padre, int t) {
    return Hijo<QLineEdit>(padre, QStringLiteral("txtPartido(%1)").arg(t))->text();
}

// Distinct names, "Previo 1" onward, make it visible which boxes a load replaced.
NombresJornada Previos() {
    NombresJornada n;
    for (int t = 0; t < kEquipos; ++t) n[t] = QStringLiteral("Previo %1").arg(t + 1);
    return n;
}

class FrmCargarJornadaTest : public VentanaPrueba {
  protected:
    void SetUp() override {
        VentanaPrueba::SetUp();
        // Set after the base SetUp so that the shared settings already exist.
        ajustes->fijar("ServicioJornadas", servidor.direccion());
        ajustes->fijar("LimiteHttpSegundos", QStringLiteral("5"));
        servicios = std::make_unique<ServiciosJornada>(
            ServiciosJornada{mensajes, dialogos, *http, *ajustes, reloj});
    }
    void abrir() {
        // The loader gets a reference to nombres, so the tests can see when, and whether, it
        // writes names back.
        dialogo = std::make_unique<FrmCargarJornada>(nombres, *servicios);
        dialogo->show();
    }
    template <class T = QWidget>
    T* en(const QString& nombre) {
        return Hijo<T>(*dialogo, nombre);
    }
    void pulsar(const QString& nombre) { QTest::mouseClick(en(nombre), Qt::LeftButton); }
    QString crear(const QByteArray& contenido) {
        const QString ruta = carpeta.filePath(QStringLiteral("partidos.TXT"));
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // QFile closes when f goes out of scope at return, so the content is on disk before the
        // caller uses the path.
        f.write(contenido);
        return ruta;
    }
    NombresJornada mostrados() {
        NombresJornada n;
        for (int t = 0; t < kEquipos; ++t) n[t] = Caja(*dialogo, t);
        return n;
    }

    // Clicks a "J" and, inside the loader it opens, puts `nombre` in the first box and leaves
    // with "&Volver".
    void porJornada(const std::function<void()>& pulsarJ, const QString& nombre) {
        bool abierto = false;
        QTimer::singleShot(0, [&] {
            // If the active modal widget is not the loader, the lambda returns without setting
            // abierto, and the expectation below fails.
            QWidget* cargador = QApplication::activeModalWidget();
            if (cargador == nullptr || cargador->objectName() != QLatin1String("frmCargarJornada"))
                return;
            abierto = true;
            Hijo<QLineEdit>(*cargador, QStringLiteral("txtPartido(0)"))->setText(nombre);
            Hijo<QPushButton>(*cargador, QStringLiteral("cmdVolver"))->click();
        });
        // The "J" click blocks in the loader's modal loop; the timer above fills the first box and
        // clicks cmdVolver, which lets this call return.
        pulsarJ();
        EXPECT_TRUE(abierto);
    }

    ServidorHttpPrueba servidor;
    std::unique_ptr<ServiciosJornada> servicios;
    NombresJornada nombres = Previos();
    std::unique_ptr<FrmCargarJornada> dialogo;
};

TEST_F(FrmCargarJornadaTest, ShowsTheNamesTheListsAndTheCurrentSeason) {
    const struct {
        QDate dia;
        const char* temporada;
    } casos[] = {{QDate(2012, 3, 10), "2011/2012"},
                 {QDate(2012, 9, 1), "2012/2013"},
                 {QDate(2012, 7, 31), "2011/2012"},
                 {QDate(2012, 8, 1), "2012/2013"}};
    for (const auto& c : casos) {
        reloj.momento = QDateTime(c.dia, QTime(12, 0));
        // Each pass replaces the dialog, so the season is read fresh from the clock.
        abrir();
        EXPECT_EQ(en<QComboBox>(QStringLiteral("cboTemporada"))->currentText(), c.temporada);
    }
    EXPECT_EQ(dialogo->windowTitle(), "Cargar Jornada");
    auto* jornadas = en<QComboBox>(QStringLiteral("cboNumeroJornada"));
    EXPECT_EQ(jornadas->count(), 99);
    EXPECT_EQ(jornadas->currentText(), "1");
    EXPECT_EQ(jornadas->itemText(98), "99");
    auto* temporadas = en<QComboBox>(QStringLiteral("cboTemporada"));
    EXPECT_EQ(temporadas->count(), 61);
    EXPECT_EQ(temporadas->itemText(0), "1990/1991");
    EXPECT_EQ(temporadas->itemText(60), "2050/2051");
    EXPECT_EQ(mostrados(), Previos());
    EXPECT_FALSE(en(QStringLiteral("lblDescargando"))->isVisible());

    const struct {
        const char* nombre;
        const char* texto;
        const char* ayuda;
    } botones[] = {
        {"cmdCargarJornada", "Carga desde Fichero",
         "Cargar desde fichero de texto (un equipo por línea) una jornada"},
        {"cmdConectar", "Carga desde Internet", "Cargar desde internet una jornada"},
        {"cmdVolver", "&Volver", "Vuelve al menú anterior"},
    };
    for (const auto& b : botones) {
        auto* boton = en<QPushButton>(QLatin1String(b.nombre));
        EXPECT_EQ(boton->text(), b.texto);
        EXPECT_EQ(boton->toolTip(), b.ayuda);
    }
    EXPECT_EQ(en(QStringLiteral("imgInicializarPartidos"))->toolTip(),
              "Inicializa el nombre de los partidos");
    QStringList etiquetas;
    for (auto* l : dialogo->findChildren<QLabel*>()) etiquetas << l->text();
    for (const char* t : {"Seleccione la jornada y la temporada que desea cargar:", "Jornada :",
                          "Temporada :", "Descargando por favor espere ...", "1", "6"})
        EXPECT_TRUE(etiquetas.contains(QLatin1String(t))) << t;

    // Only "&Volver" ends it.
    EXPECT_FALSE(dialogo->close());
    EXPECT_TRUE(dialogo->isVisible());
}

TEST_F(FrmCargarJornadaTest, LoadsFromTheServiceAndHandsTheNamesBackOnlyOnVolver) {
    // The service path carries the Jornada and the season with a dash, and the test checks it
    // exactly as requested.
    servidor.responder("/xml/quinigol.asp?jornada=12&temporada=2011-2012",
                       {200,
                        "<Q><PARTIDO num='1' equipo1='Real Sociedad de Futbol' equipo2='Osasuna'/>"
                        "<PARTIDO num='2' equipo1='Sevilla' equipo2='Getafe'/></Q>",
                        "text/xml", 300});
    abrir();
    en<QComboBox>(QStringLiteral("cboNumeroJornada"))->setCurrentText(QStringLiteral("12"));
    en<QComboBox>(QStringLiteral("cboTemporada"))->setCurrentText(QStringLiteral("2011/2012"));
    bool descargandoVisible = false;
    // The check runs 100 ms into the request, while cmdConectar is still waiting, to see the
    // downloading label; afterwards the label must be hidden again.
    QTimer::singleShot(
        100, [&] { descargandoVisible = en(QStringLiteral("lblDescargando"))->isVisible(); });
    pulsar(QStringLiteral("cmdConectar"));

    EXPECT_TRUE(descargandoVisible);
    EXPECT_FALSE(en(QStringLiteral("lblDescargando"))->isVisible());
    EXPECT_TRUE(mensajes.registro.empty());
    ASSERT_EQ(servidor.peticiones().size(), 1u);
    EXPECT_EQ(servidor.peticiones()[0].ruta, "/xml/quinigol.asp?jornada=12&temporada=2011-2012");
    NombresJornada esperados = Previos();
    esperados[0] = QStringLiteral("Real Sociedad de Futb");  // the 21 characters of a team name
    esperados[1] = QStringLiteral("Osasuna");
    esperados[2] = QStringLiteral("Sevilla");
    esperados[3] = QStringLiteral("Getafe");
    EXPECT_EQ(mostrados(), esperados);
    // Loaded names appear in the boxes, but nombres stays untouched until cmdVolver.
    EXPECT_EQ(nombres, Previos());

    pulsar(QStringLiteral("cmdVolver"));
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_EQ(nombres, esperados);
}

TEST_F(FrmCargarJornadaTest, AFailedRequestIsToldAndKeepsTheNames) {
    servidor.responder("/xml/quinigol.asp?jornada=1&temporada=2018-2019",
                       {500, "<html><body>Error<br></body></html>", "text/html", 0});
    abrir();
    // The hook records whether lblDescargando is still visible when the message is shown; the
    // empty detras checked below expects it hidden by then.
    mensajes.alMostrar = [&] {
        return en(QStringLiteral("lblDescargando"))->isVisible() ? QStringLiteral("visible")
                                                                 : QString();
    };
    pulsar(QStringLiteral("cmdConectar"));
    ASSERT_EQ(mensajes.registro.size(), 1u);
    EXPECT_EQ(mensajes.registro[0].tipo, Tipo::Error);
    EXPECT_EQ(mensajes.registro[0].titulo, "VELMORA");
    EXPECT_EQ(
        mensajes.registro[0].texto,
        "ERROR AL ABRIR EL FICHERO DE JORNADA (3)\r\nPUEDE QUE EL FICHERO NO ESTE DISPONIBLE");
    EXPECT_EQ(mensajes.registro[0].detras, "");
    // A failed request leaves every box with its previous name.
    EXPECT_EQ(mostrados(), Previos());
}

TEST_F(FrmCargarJornadaTest, LoadsATeamFileAndEmptiesTheNames) {
    abrir();
    dialogos.respuestas = {{crear("Uno\r\nDos\r\n   Deportivo Alaves SAD  \r\nCuatro\r\n"), 0}};
    pulsar(QStringLiteral("cmdCargarJornada"));
    ASSERT_EQ(dialogos.peticiones.size(), 1u);
    EXPECT_EQ(dialogos.peticiones[0].titulo, "Cargar partidos");
    EXPECT_EQ(dialogos.peticiones[0].filtros,
              (QStringList{QStringLiteral("Fichero de partidos (*.TXT)"),
                           QStringLiteral("Fichero de partidos (*.ASC)"),
                           QStringLiteral("Todos los archivos (*.*)")}));
    // Four lines are not a matchday: what they gave stays, and the user is told.
    ASSERT_EQ(mensajes.registro.size(), 1u);
    EXPECT_EQ(mensajes.registro[0].tipo, Tipo::Error);
    EXPECT_EQ(mensajes.registro[0].texto, "ERROR AL CARGAR LOS PARTIDOS");
    NombresJornada esperados = Previos();
    esperados[0] = QStringLiteral("Uno");
    esperados[1] = QStringLiteral("Dos");
    // Trimmed and cut to 12 characters: "Deportivo Alaves SAD" becomes "Deportivo Al". A service
    // name keeps 21 characters, as seen above.
    esperados[2] = QStringLiteral("Deportivo Al");
    esperados[3] = QStringLiteral("Cuatro");
    EXPECT_EQ(mostrados(), esperados);

    // Cancelling the file dialog does nothing.
    pulsar(QStringLiteral("cmdCargarJornada"));
    EXPECT_EQ(mostrados(), esperados);
    EXPECT_EQ(mensajes.registro.size(), 1u);

    pulsar(QStringLiteral("imgInicializarPartidos"));
    // The reset empties every box but leaves nombres as it was.
    EXPECT_EQ(mostrados(), NombresJornada{});
    EXPECT_EQ(nombres, Previos());
}

TEST_F(FrmCargarJornadaTest, VolverWithoutLoadingGivesTheNamesBackUnchanged) {
    // An accented name must survive the round trip unchanged.
    nombres[5] = QStringLiteral("Atlético de Madrid B");
    const NombresJornada antes = nombres;
    abrir();
    pulsar(QStringLiteral("cmdVolver"));
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_EQ(nombres, antes);
}

// Each of the three windows opens the loader over its own names and takes back what it hands.
TEST_F(FrmCargarJornadaTest, TheThreeJButtonsOpenTheLoaderAndTakeTheNamesBack) {
    const auto comprobarBoton = [](QWidget& ventana) {
        auto* j = Hijo<QPushButton>(ventana, QStringLiteral("cmdCargarJornada"));
        EXPECT_TRUE(j->isEnabled());
        EXPECT_EQ(j->text(), "J");
        EXPECT_EQ(j->toolTip(), "Cargar los partidos de la jornada");
        return j;
    };

    // The main window: the combination's names, no flag touched, the boxes repainted.
    combinacion().equipos[1] = "Visitante";
    combinacion().baseGuardada = true;
    combinacion().cambiosDesdeGeneracion = false;
    QPushButton* j = comprobarBoton(*ventana);
    porJornada([&] { QTest::mouseClick(j, Qt::LeftButton); }, QStringLiteral("Local"));
    EXPECT_EQ(combinacion().equipos[0], "Local");
    EXPECT_EQ(combinacion().equipos[1], "Visitante");
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtPartido(0)"))->text(), "Local");
    // Taking names back leaves baseGuardada and cambiosDesdeGeneracion as they were.
    EXPECT_TRUE(combinacion().baseGuardada);
    EXPECT_FALSE(combinacion().cambiosDesdeGeneracion);
    // A calculation holds it as it holds the name boxes.
    combinacion().indicadores.ocupado = true;
    // The J button follows the busy flag only after refrescar; the flag is cleared and refreshed
    // again so later steps start from an enabled window.
    ventana->refrescar();
    EXPECT_FALSE(j->isEnabled());
    combinacion().indicadores.ocupado = false;
    ventana->refrescar();

    // The scrutiny: into its own boxes, which reach the combination when it closes.
    ServiciosEvaluacion evaluacion{mensajes, visor, *ajustes, dialogos, *http, reloj};
    FrmEscrutar escrutar(combinacion(), 0, evaluacion);
    escrutar.show();
    porJornada([&] { QTest::mouseClick(comprobarBoton(escrutar), Qt::LeftButton); },
               QStringLiteral("Escrutinio"));
    EXPECT_EQ(Caja(escrutar, 0), "Escrutinio");
    EXPECT_EQ(Caja(escrutar, 1), "Visitante");
    // The scrutiny's boxes change, but the combination keeps "Local" while the scrutiny stays
    // open.
    EXPECT_EQ(combinacion().equipos[0], "Local");

    // The transposition: into its read-only boxes, handed back through its "&Volver".
    std::array<std::string, kEquipos> equipos{"Uno", "Dos"};
    ServiciosTrasponer trasponer{mensajes, dialogos, *ajustes, *http, reloj};
    FrmTrasponerFicheros traspuesta(equipos, trasponer);
    traspuesta.show();
    porJornada([&] { QTest::mouseClick(comprobarBoton(traspuesta), Qt::LeftButton); },
               QStringLiteral("Traspuesto"));
    EXPECT_EQ(Caja(traspuesta, 0), "Traspuesto");
    EXPECT_EQ(Caja(traspuesta, 1), "Dos");
    // None of the three round trips showed a message.
    EXPECT_TRUE(mensajes.registro.empty());
}

}  // namespace
}  // namespace velmora::pruebas
