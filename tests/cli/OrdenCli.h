#pragma once

#include <gtest/gtest.h>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace velmora::pruebas {

struct SalidaOrden {
    int estado;
    QString out;
    QString err;
};

// Runs velmora-cli as a user would, with `casa` as its home (so no settings of the machine are
// read) and the locale `lang`. The test's HTTP server answers from its own thread meanwhile.
inline SalidaOrden EjecutarCli(const QStringList& argumentos, const QString& casa,
                               const QString& lang = QStringLiteral("C")) {
    QProcess proceso;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("LANG"), lang);
    entorno.remove(QStringLiteral("LC_ALL"));
    entorno.insert(QStringLiteral("HOME"), casa);
    entorno.insert(QStringLiteral("XDG_CONFIG_HOME"), casa);
    proceso.setProcessEnvironment(entorno);
    proceso.start(QStringLiteral(VELMORA_CLI), argumentos);
    EXPECT_TRUE(proceso.waitForFinished(60000));
    return {proceso.exitCode(), QString::fromUtf8(proceso.readAllStandardOutput()),
            QString::fromUtf8(proceso.readAllStandardError())};
}

// A file of `contenido` in `carpeta`; its path.
inline QString EscribirFicheroPrueba(const QString& carpeta, const char* nombre,
                                     const QByteArray& contenido) {
    const QString ruta = carpeta + QLatin1Char('/') + QLatin1String(nombre);
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
    return ruta;
}

}  // namespace velmora::pruebas
