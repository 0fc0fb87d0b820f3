/*
 * Checks how the help manual is found and opened: RutaManual prefers a file beside the program
 * over the one in share/velmora, and AbrirAyuda opens it through the browser double or reports
 * exactly one error box. Each case builds a fresh installation tree in its own temporary folder,
 * so no case sees another's files.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Ayuda.h"
#include "support/Dobles.h"

using namespace velmora;
using velmora::pruebas::MensajesDoble;
using velmora::pruebas::NavegadorDoble;

namespace {

// Compared literally with the text the error box must show.
const QString kNoEncontrado =
    QStringLiteral("ERROR: FICHERO DE AYUDA(ayudaVELMORA.pdf) NO ENCONTRADO O ERRONEO");

// An installation tree: <raiz>/bin holds the program, <raiz>/share/velmora the shared files.
struct Instalacion {
    QTemporaryDir raiz;
    Instalacion() {
        QDir(raiz.path()).mkpath(QStringLiteral("bin"));
        QDir(raiz.path()).mkpath(QStringLiteral("share/velmora"));
    }
    QString bin() const { return raiz.filePath(QStringLiteral("bin")); }
    QString junto() const { return raiz.filePath(QStringLiteral("bin/ayudaVELMORA.pdf")); }
    QString compartido() const {
        return raiz.filePath(QStringLiteral("share/velmora/ayudaVELMORA.pdf"));
    }
    static void escribir(const QString& ruta, const QByteArray& contenido) {
        QFile fichero(ruta);
        // A failed ASSERT here returns from escribir only; the test goes on, and fails later on
        // the missing file.
        ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
        fichero.write(contenido);
    }
};

TEST(Ayuda, TheManualBesideTheProgramWinsOverTheInstalledOne) {
    Instalacion instalacion;
    // With neither file present the path is an empty QString.
    EXPECT_EQ(RutaManual(instalacion.bin()), QString());

    Instalacion::escribir(instalacion.compartido(), "%PDF-1.4");
    EXPECT_EQ(RutaManual(instalacion.bin()), instalacion.compartido());

    Instalacion::escribir(instalacion.junto(), "%PDF-1.4");
    EXPECT_EQ(RutaManual(instalacion.bin()), instalacion.junto());

    // A folder under the manual's name is no manual.
    QFile::remove(instalacion.junto());
    QDir(instalacion.bin()).mkdir(QStringLiteral("ayudaVELMORA.pdf"));
    // Only a regular file counts, so the search falls back to the installed manual.
    EXPECT_EQ(RutaManual(instalacion.bin()), instalacion.compartido());
}

TEST(Ayuda, OpensTheManualOrSaysWhyNot) {
    struct Caso {
        const char* nombre;
        QByteArray contenido;  // empty: no manual at all
        bool visorAbre;
        QString mensaje;  // empty: opened without a word
    };
    const Caso casos[] = {
        {"a PDF the viewer opens", "%PDF-1.7\n", true, QString()},
        {"no manual", QByteArray(), true, kNoEncontrado},
        {"the viewer fails", "%PDF-1.7\n", false, kNoEncontrado},
        {"not a PDF", "<html>", true, QStringLiteral("ERROR: FICHERO DE AYUDA ERRONEO")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Instalacion instalacion;
        // An empty content stands for no manual, so no file is written.
        if (!caso.contenido.isEmpty())
            Instalacion::escribir(instalacion.compartido(), caso.contenido);
        NavegadorDoble navegador;
        navegador.resultado = caso.visorAbre;
        MensajesDoble mensajes;

        AbrirAyuda(navegador, mensajes, instalacion.bin());

        if (caso.mensaje.isEmpty()) {
            EXPECT_TRUE(mensajes.registro.empty());
        } else {
            ASSERT_EQ(mensajes.registro.size(), 1u);
            EXPECT_EQ(mensajes.registro[0].tipo, MensajesDoble::Tipo::Error);
            EXPECT_EQ(mensajes.registro[0].texto, caso.mensaje);
            EXPECT_EQ(mensajes.registro[0].titulo, QStringLiteral("VELMORA"));
        }
        // The viewer is asked only for a file starting "%PDF-"; in the "viewer fails" case it is
        // asked once and the error follows.
        const bool debioAbrir = !caso.contenido.isEmpty() && caso.contenido.startsWith("%PDF-");
        ASSERT_EQ(navegador.abiertos.size(), debioAbrir ? 1u : 0u);
        if (debioAbrir) {
            // Only the installed copy exists in these cases, so that is the one opened, as a local
            // file URL.
            EXPECT_EQ(navegador.abiertos[0], QUrl::fromLocalFile(instalacion.compartido()));
        }
    }
}

}  // namespace
