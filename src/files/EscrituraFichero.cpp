#include "files/EscrituraFichero.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

#include "files/CausasError.h"

namespace velmora {

namespace {

// As many links as the system itself follows before it gives up with ELOOP.
constexpr int kMaximoEnlaces = 40;

// The absolute, canonical form of a name that may not exist yet: its folder made canonical.
QString Canonica(const QString& ruta) {
    const QFileInfo info(ruta);
    if (info.exists()) return info.canonicalFilePath();
    const QString carpeta = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (carpeta.isEmpty()) return QDir::cleanPath(info.absoluteFilePath());
    return QDir(carpeta).filePath(info.fileName());
}

}  // namespace

DestinoEscritura ResolverDestino(const QString& ruta) {
    DestinoEscritura destino;
    if (ruta.isEmpty()) {
        destino.error = QStringLiteral("falta el nombre del fichero");
        return destino;
    }
    // Followed link by link, so that a link to a file not created yet names that file.
    QString actual = QFileInfo(ruta).absoluteFilePath();
    for (int enlaces = 0; QFileInfo(actual).isSymLink(); ++enlaces) {
        if (enlaces == kMaximoEnlaces) {
            destino.ruta = actual;
            destino.error = DescripcionErrno(ELOOP);
            return destino;
        }
        actual = QFileInfo(actual).symLinkTarget();
    }
    destino.ruta = Canonica(actual);
    struct stat estado {};
    if (::stat(QFile::encodeName(destino.ruta).constData(), &estado) != 0) return destino;
    if (S_ISDIR(estado.st_mode)) {
        destino.error = QStringLiteral("%1 es una carpeta").arg(destino.ruta);
    } else {
        destino.enSitio = !S_ISREG(estado.st_mode);
    }
    return destino;
}

EscrituraFichero::EscrituraFichero(const QString& ruta) : destino_(ResolverDestino(ruta)) {
    if (!destino_.error.isEmpty()) {
        fallar(destino_.error);
        return;
    }
    if (destino_.enSitio) {
        // No O_TRUNC: there is nothing to cut in a device or a pipe. A pipe's open waits for
        // its reader, as a shell redirection does.
        descriptor_ =
            ::open(QFile::encodeName(destino_.ruta).constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (descriptor_ < 0) {
            const int error = errno;
            fallar(error == EACCES || error == EPERM
                       ? QStringLiteral("no hay permiso para escribir en %1").arg(destino_.ruta)
                       : DescripcionErrno(error));
        }
        return;
    }
    reemplazo_ = std::make_unique<QSaveFile>(destino_.ruta);
    // Unbuffered: every failing write is the system call itself, and errno still tells why.
    errno = 0;
    if (!reemplazo_->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int error = errno;
        fallar(CausaCreacion(destino_.ruta, error));
    }
}

EscrituraFichero::~EscrituraFichero() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

bool EscrituraFichero::fallar(const QString& causa) {
    if (error_.isEmpty()) error_ = causa;
    reemplazo_.reset();  // removes the temporary; the previous file was never touched
    return false;
}

bool EscrituraFichero::escribir(const char* datos, qint64 bytes) {
    if (!error_.isEmpty()) return false;
    if (reemplazo_) {
        errno = 0;
        if (reemplazo_->write(datos, bytes) == bytes) return true;
        return fallar(DescripcionErrno(errno));
    }
    while (bytes > 0) {
        const ssize_t escritos = ::write(descriptor_, datos, static_cast<std::size_t>(bytes));
        if (escritos < 0) {
            if (errno == EINTR) continue;
            return fallar(DescripcionErrno(errno));
        }
        datos += escritos;
        bytes -= escritos;
    }
    return true;
}

QString EscrituraFichero::terminar() {
    if (!error_.isEmpty()) return error_;
    if (reemplazo_) {
        errno = 0;
        if (!reemplazo_->commit()) fallar(DescripcionErrno(errno));
        reemplazo_.reset();
    } else if (descriptor_ >= 0) {
        const int cerrado = ::close(descriptor_);
        descriptor_ = -1;
        if (cerrado != 0 && errno != EINTR) fallar(DescripcionErrno(errno));
    }
    return error_;
}

QString EscribirFichero(const QString& ruta, const QByteArray& contenido) {
    EscrituraFichero fichero(ruta);
    fichero.escribir(contenido);
    return fichero.terminar();
}

}  // namespace velmora
