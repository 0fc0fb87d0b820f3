/*
 * Gives the fuzz targets a scratch folder for their input files and an HTTP client with canned
 * answers. The first call to FicheroFuzz creates the folder; each later call truncates and
 * rewrites the named file inside it. The client's GET and POST hand back the stored byte arrays as
 * successful 200 responses.
 */
#include "ComunFuzz.h"

#include <QDir>
#include <QFile>
#include <QtGlobal>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace velmora::fuzz {

namespace {

QString CarpetaFuzz() {
    const QString base =
        QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    const QString carpeta =
        base + QStringLiteral("/velmora-fuzz-%1").arg(QString::number(qint64(getpid())));
    QDir().mkpath(carpeta);
    // The folder goes with the process; a crash leaves it, with the input that caused it.
    static const std::string borrar = carpeta.toStdString();
    std::atexit([] { QDir(QString::fromStdString(borrar)).removeRecursively(); });
    return carpeta;
}

RespuestaHttp Respuesta(const QByteArray& cuerpo) {
    RespuestaHttp r;
    r.correcta = true;
    r.estadoHttp = 200;
    r.cuerpo = cuerpo;
    return r;
}

}  // namespace

QString FicheroFuzz(const std::uint8_t* datos, std::size_t tamano, const QString& nombre) {
    // The static runs CarpetaFuzz once per process, so the folder is made and its removal
    // registered a single time.
    static const QString carpeta = CarpetaFuzz();
    const QString ruta = carpeta + QLatin1Char('/') + nombre;
    QFile fichero(ruta);
    // Truncate keeps a shorter input from inheriting the tail of the previous one.
    if (!fichero.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("no fuzz file");
    fichero.write(reinterpret_cast<const char*>(datos), static_cast<qint64>(tamano));
    return ruta;
}

RespuestaHttp ClienteHttpFuzz::get(const QUrl&, const QList<CabeceraHttp>&) {
    return Respuesta(directorio);
}

RespuestaHttp ClienteHttpFuzz::post(const QUrl&, const QByteArray&, const QList<CabeceraHttp>&) {
    return Respuesta(respuesta);
}

}  // namespace velmora::fuzz
