#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>

#include "files/EscrituraFichero.h"
#include "files/FicheroApuestas.h"
#include "files/Informes.h"
#include "support/Dobles.h"

namespace velmora {
namespace {

class EscrituraFicheroTest : public ::testing::Test {
  protected:
    QString ruta(const QString& nombre) const { return carpeta.filePath(nombre); }
    static QByteArray leer(const QString& ruta) {
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
        return f.readAll();
    }
    static void crear(const QString& ruta, const QByteArray& contenido) {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
    }
    // A device node of our own where the system lets us make one, so that a writer that wrongly
    // replaced it could never harm the system's /dev. Without that right the system's own node
    // is used: whoever cannot make a node cannot replace one in /dev either, unless root.
    QString dispositivo(const char* nombre, unsigned mayor, unsigned menor) const {
        const QString propio = ruta(QLatin1String(nombre));
        if (mknod(QFile::encodeName(propio).constData(), S_IFCHR | 0666, makedev(mayor, menor)) ==
            0) {
            return propio;
        }
        return geteuid() == 0 ? QString() : QStringLiteral("/dev/") + QLatin1String(nombre);
    }
    static struct stat estado(const QString& ruta) {
        struct stat e {};
        EXPECT_EQ(lstat(QFile::encodeName(ruta).constData(), &e), 0) << ruta.toStdString();
        return e;
    }

    QTemporaryDir carpeta;
};

// /dev/null takes the bytes, /dev/full refuses them for want of space; both stay devices.
TEST_F(EscrituraFicheroTest, DevicesAreWrittenInPlaceAndNeverReplaced) {
    struct Caso {
        const char* nombre;
        unsigned menor;
        const char* error;
    } casos[] = {{"null", 3, ""}, {"full", 7, "no queda espacio en el disco"}};
    for (const Caso& caso : casos) {
        const QString nodo = dispositivo(caso.nombre, 1, caso.menor);
        if (nodo.isEmpty()) GTEST_SKIP() << "root without the right to make device nodes";
        EXPECT_EQ(EscribirFichero(nodo, "00,00,00,00,00,00\r\n"), QString::fromUtf8(caso.error));
        const struct stat e = estado(nodo);
        EXPECT_TRUE(S_ISCHR(e.st_mode)) << caso.nombre;
        EXPECT_EQ(e.st_rdev, makedev(1, caso.menor)) << caso.nombre;
    }
}

// A reader waiting on a named pipe gets every block; the pipe is still there afterwards.
TEST_F(EscrituraFicheroTest, ANamedPipeReceivesTheBytesAsTheyAreWritten) {
    const QString tuberia = ruta(QStringLiteral("tuberia"));
    ASSERT_EQ(mkfifo(QFile::encodeName(tuberia).constData(), 0600), 0);
    QProcess lector;
    const QString recibido = ruta(QStringLiteral("recibido"));
    lector.setStandardOutputFile(recibido);
    lector.start(QStringLiteral("cat"), {tuberia});
    ASSERT_TRUE(lector.waitForStarted());

    QByteArray esperado;
    {
        EscrituraFichero fichero(tuberia);
        // Several times what a pipe holds, so the writer must wait for the reader.
        for (int i = 0; i < 64; ++i) {
            const QByteArray bloque(16384, static_cast<char>('a' + i % 26));
            EXPECT_TRUE(fichero.escribir(bloque));
            esperado += bloque;
        }
        EXPECT_EQ(fichero.terminar(), QString());
    }
    const bool termino = lector.waitForFinished(20000);
    if (!termino) lector.kill();
    ASSERT_TRUE(termino) << "the reader never saw the end of the pipe";
    EXPECT_EQ(leer(recibido), esperado);
    EXPECT_TRUE(S_ISFIFO(estado(tuberia).st_mode));
}

// The file a link names gets the bytes, whether it exists or not yet; the link stays a link.
TEST_F(EscrituraFicheroTest, ALinkIsFollowedAndStaysALink) {
    ASSERT_TRUE(QDir(carpeta.path()).mkdir(QStringLiteral("datos")));
    crear(ruta(QStringLiteral("datos/existe.txt")), "anterior");
    struct Caso {
        const char* enlace;
        const char* apunta;  // as written in the link
        const char* destino;
    } casos[] = {
        {"a-existe", "datos/existe.txt", "datos/existe.txt"},
        {"a-nuevo", "datos/nuevo.txt", "datos/nuevo.txt"},
        {"a-enlace", "a-existe", "datos/existe.txt"},  // a chain, relative to the link's folder
    };
    for (const Caso& caso : casos) {
        const QString enlace = ruta(QLatin1String(caso.enlace));
        ASSERT_EQ(symlink(caso.apunta, QFile::encodeName(enlace).constData()), 0);
        const QByteArray contenido = QByteArray("escrito por ") + caso.enlace;
        EXPECT_EQ(EscribirFichero(enlace, contenido), QString()) << caso.enlace;
        EXPECT_TRUE(S_ISLNK(estado(enlace).st_mode)) << caso.enlace;
        EXPECT_EQ(leer(ruta(QLatin1String(caso.destino))), contenido) << caso.enlace;
        EXPECT_EQ(ResolverDestino(enlace).ruta,
                  QFileInfo(ruta(QLatin1String(caso.destino))).canonicalFilePath());
    }
    EXPECT_EQ(QDir(ruta(QStringLiteral("datos"))).entryList(QDir::Files),
              (QStringList{"existe.txt", "nuevo.txt"}));
}

// Every failure is told by its cause, in Spanish, and the file that was there stays whole.
TEST_F(EscrituraFicheroTest, AFailureNamesItsCauseAndLeavesThePreviousFileWhole) {
    crear(ruta(QStringLiteral("fichero")), "no soy una carpeta");
    ASSERT_TRUE(QDir(carpeta.path()).mkdir(QStringLiteral("sub")));
    ASSERT_EQ(symlink("bucle", QFile::encodeName(ruta(QStringLiteral("bucle"))).constData()), 0);
    const struct {
        QString destino;
        QString error;
    } casos[] = {
        {ruta(QStringLiteral("falta/b.txt")),
         QStringLiteral("no existe la carpeta ") + ruta(QStringLiteral("falta"))},
        {ruta(QStringLiteral("fichero/b.txt")),
         ruta(QStringLiteral("fichero")) + QStringLiteral(" no es una carpeta")},
        {ruta(QStringLiteral("sub")),
         ruta(QStringLiteral("sub")) + QStringLiteral(" es una carpeta")},
        {ruta(QStringLiteral("bucle")),
         QStringLiteral("hay demasiados enlaces simbólicos en la ruta")},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(EscribirFichero(caso.destino, "x"), caso.error);
    }

    // Past the file size limit half way through a streamed file.
    const QString ruta = this->ruta(QStringLiteral("b.txt"));
    crear(ruta, "anterior");
    rlimit antes{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
    const auto senal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = antes;
    limite.rlim_cur = 100000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    QString error;
    {
        EscrituraFichero fichero(ruta);
        while (fichero.escribir(QByteArray(30000, 'x'))) {
        }
        error = fichero.terminar();
    }
    setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, senal);

    EXPECT_EQ(error, QStringLiteral("el fichero supera el tamaño máximo permitido"));
    EXPECT_EQ(leer(ruta), "anterior");
    EXPECT_EQ(QDir(carpeta.path()).entryList({QStringLiteral("b.txt*")}, QDir::Files),
              QStringList{"b.txt"});
}

// A file abandoned half way (an exception, an early return) is discarded.
TEST_F(EscrituraFicheroTest, AnUnfinishedFileIsDiscarded) {
    const QString ruta = this->ruta(QStringLiteral("b.txt"));
    crear(ruta, "anterior");
    {
        EscrituraFichero fichero(ruta);
        EXPECT_TRUE(fichero.escribir("a medias"));
    }
    EXPECT_EQ(leer(ruta), "anterior");
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files), QStringList{"b.txt"});
}

TEST_F(EscrituraFicheroTest, BetFilesAreStreamedInBlocksWithTheSameText) {
    // More rows than one block holds, and a last block that is not full.
    AlmacenApuestas apuestas(10000);
    for (std::size_t f = 0; f < apuestas.filas(); ++f) {
        for (std::size_t m = 0; m < AlmacenApuestas::kCeldas; ++m) {
            apuestas.fila(f)[m] = static_cast<std::uint8_t>(1 + (f * 7 + m * 3) % 16);
        }
    }
    const QString ruta = this->ruta(QStringLiteral("apuestas.txt"));
    ASSERT_EQ(GuardarApuestasAscii(apuestas, ruta), QString());
    const QByteArray escrito = leer(ruta);
    EXPECT_EQ(escrito, TextoApuestasAscii(apuestas));
    EXPECT_EQ(escrito.size(), 10000 * 19);
    EXPECT_TRUE(escrito.startsWith("00,0M,12,21,M0,MM\r\n"));
}

// The reports folder is created when missing; when it cannot be, the user is told why.
TEST_F(EscrituraFicheroTest, TheReportsFolderIsCreatedOrItsFailureExplained) {
    pruebas::MensajesDoble mensajes;
    pruebas::VisorTextoDoble visor;
    const QString nueva = ruta(QStringLiteral("a/b/informes"));
    EXPECT_TRUE(MostrarInforme(nueva, QStringLiteral("R.txt"), "informe", visor, mensajes));
    EXPECT_EQ(leer(nueva + QStringLiteral("/R.txt")), "informe");

    crear(ruta(QStringLiteral("fichero")), "");
    EXPECT_FALSE(MostrarInforme(ruta(QStringLiteral("fichero/informes")), QStringLiteral("R.txt"),
                                "informe", visor, mensajes));
    ASSERT_EQ(mensajes.registro.size(), 1u);
    EXPECT_EQ(mensajes.registro[0].texto,
              QStringLiteral("ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (no se puede crear "
                             "la carpeta %1: %1 no es una carpeta)")
                  .arg(ruta(QStringLiteral("fichero"))));
    EXPECT_EQ(visor.mostrados.size(), 1u);
}

}  // namespace
}  // namespace velmora
