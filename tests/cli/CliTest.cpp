#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "engine/Calcular.h"
#include "engine/Expansion.h"
#include "engine/ReductorCobertura.h"
#include "files/BaseXML.h"
#include "files/FicheroApuestas.h"
#include "filters/RecorridoPorRegistros.h"

namespace {

struct Resultado {
    int salida;
    QString out;
    QString err;
};

// Runs the real velmora-cli, with the settings file of the test unless the arguments name one.
class CliTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ini = carpeta.filePath(QStringLiteral("ajustes.ini"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[General]\nWebProducto=http://quinigol.example\n");
    }

    Resultado ejecutar(const QStringList& argumentos, const QString& lang = QStringLiteral("C")) {
        QProcess proceso;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("LANG"), lang);
        entorno.remove(QStringLiteral("LC_ALL"));
        entorno.insert(QStringLiteral("HOME"), carpeta.path());
        entorno.insert(QStringLiteral("XDG_CONFIG_HOME"), carpeta.path());
        proceso.setProcessEnvironment(entorno);
        proceso.start(QStringLiteral(VELMORA_CLI), argumentos);
        EXPECT_TRUE(proceso.waitForFinished(60000));
        return {proceso.exitCode(), QString::fromUtf8(proceso.readAllStandardOutput()),
                QString::fromUtf8(proceso.readAllStandardError())};
    }

    static QString dato(const char* nombre) {
        return QStringLiteral(VELMORA_DATOS "/") + QLatin1String(nombre);
    }

    QString leer(const QString& ruta) {
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
        return QString::fromUtf8(f.readAll());
    }

    QTemporaryDir carpeta;
    QString ini;
};

TEST_F(CliTest, VersionHelpAndBadUsage) {
    const Resultado version = ejecutar({QStringLiteral("--version")});
    EXPECT_EQ(version.salida, 0);
    EXPECT_EQ(version.out, "VELMORA 5.12G\n");

    const Resultado ayuda = ejecutar({QStringLiteral("calcular"), QStringLiteral("--help")});
    EXPECT_EQ(ayuda.salida, 0);
    EXPECT_TRUE(ayuda.out.contains(QStringLiteral("--condicionadas FICHERO")));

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
        f.write("<XML><BASE>");
    }
    const Resultado r = ejecutar({QStringLiteral("calcular"), roto});
    EXPECT_EQ(r.salida, 1);
    EXPECT_EQ(
        r.err,
        "ERRORES detectados al cargar la BASE:\r\n\r\nFICHERO : Error al abrir el fichero.\r\n"
        "Puede que el fichero no este en formato VELMORA.\r\n\n"
        "ERROR: Apuestas del sistema TOTAL igual a 0.\n");
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("Ap. Iniciales: 0\n")));

    const Resultado falta =
        ejecutar({QStringLiteral("calcular"), carpeta.filePath(QStringLiteral("no.xml"))});
    EXPECT_EQ(falta.salida, 1);
    EXPECT_TRUE(falta.err.startsWith(QStringLiteral("ERROR AL ABRIR EL FICHERO (")));
}

TEST_F(CliTest, ResumenFollowsTheLocaleOfLang) {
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
    const Resultado r =
        ejecutar({QStringLiteral("calcular"), dato("trebol35.xml"), QStringLiteral("--ciclos"),
                  QStringLiteral("25"), QStringLiteral("--salida"), salida});
    ASSERT_EQ(r.salida, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("\nCiclos: 25\n")));
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("Ciclo 1  Mejor: ")));

    velmora::Combinacion c;
    ASSERT_TRUE(velmora::CargarBaseXML(c, dato("trebol35.xml")).errores.isEmpty());
    struct HastaCiclo final : velmora::Progreso {
        const velmora::Combinacion* c;
        bool ceder(velmora::PuntoCesion punto) override {
            return punto == velmora::PuntoCesion::FinCiclo && c->indicadores.ciclos == "25";
        }
    } progreso;
    progreso.c = &c;
    struct Mudo final : velmora::Notificador {
        void error(const std::string&) override {}
        void aviso(const std::string&) override {}
    } mudo;
    velmora::Reductor007R r007;
    velmora::ReductorTrebol trebol;
    velmora::Calcular(c, {&r007, &trebol}, progreso, mudo);
    EXPECT_EQ(leer(salida), QString::fromLatin1(velmora::TextoApuestasAscii(c.apuestasReducidas)));
    EXPECT_TRUE(r.out.contains(QStringLiteral("Ap. Reducidas: %1\n").arg(c.contadores.reducidas)));
    EXPECT_TRUE(r.out.contains(QString::fromStdString(
        "Obtenida en el ciclo: " + c.contadores.tooltipReducidas.substr(22) + "\n")));
}

TEST_F(CliTest, ColumnsModeAndBadStopRules) {
    const Resultado r = ejecutar({QStringLiteral("calcular"), dato("trebol35.xml"),
                                  QStringLiteral("--columnas"), QStringLiteral("4")});
    EXPECT_EQ(r.salida, 0) << r.err.toStdString();
    // Cycles on in "Nº Columnas" mode: one cycle to full coverage.
    EXPECT_TRUE(r.out.contains(QStringLiteral("\nCiclos: 1\n")));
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
        const auto usados = velmora::ResultadosUsados::DesdeMascara(c.mascara());
        velmora::AlmacenApuestas sistema(usados.total());
        velmora::Expandir(usados, sistema);
        velmora::MarcasEliminadas marcas(sistema.filas(), 0);
        velmora::SinProgreso progreso;
        const std::int32_t eliminadas =
            velmora::RecorridoPorRegistros(c.filtros, sistema, marcas, progreso);
        ASSERT_GT(eliminadas, 0);
        QString esperado = QStringLiteral("Ap. Condiciona.: %1\n").arg(4096 - eliminadas);
        for (int k = 0; k < velmora::kTiposFiltro; ++k) {
            esperado += QStringLiteral("Eliminadas %1: %2\n")
                            .arg(QLatin1String(kNombres[k]))
                            .arg(c.filtros.eliminadasPorFiltro[k]);
            if (solo >= 0 && k != solo) {
                EXPECT_EQ(c.filtros.eliminadasPorFiltro[k], 0);
            }
        }
        EXPECT_TRUE(r.out.contains(esperado.section(QLatin1Char('\n'), 0, 0)))
            << solo << "\n"
            << r.out.toStdString();
        EXPECT_TRUE(r.out.endsWith(esperado.section(QLatin1Char('\n'), 1))) << solo << "\n"
                                                                            << r.out.toStdString();

        velmora::AlmacenApuestas supervivientes(sistema.filas() - eliminadas);
        for (std::size_t f = 0, n = 0; f < sistema.filas(); ++f) {
            if (marcas[f] == 0) std::copy_n(sistema.fila(f), 6, supervivientes.fila(n++));
        }
        EXPECT_EQ(leer(condicionadas),
                  QString::fromLatin1(velmora::TextoApuestasAscii(supervivientes)));
    }
}

}  // namespace
