/*
 * Turns a failed file operation into a Spanish phrase for the user. DescripcionErrno maps an error
 * number to a phrase. CausaLectura and CausaCreacion look at the path again with stat() and access
 * checks to name a specific cause, such as a missing file or folder, a folder in the file's place,
 * no permission or a read-only file system; only when nothing fits do they fall back to the code
 * they were given. CrearCarpeta makes a folder and each missing parent above it, naming the first
 * one that cannot be made. The checks run after the failure, so they describe the path as it is at
 * that moment.
 */
#include "files/CausasError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace velmora {

namespace {

// QFile::encodeName gives the path in the local 8-bit encoding that the POSIX calls take.
QByteArray Nativa(const QString& ruta) {
    return QFile::encodeName(ruta);
}

// The error number of an access check with the effective ids (those the open used), or 0.
int SinAcceso(const QString& ruta, int modo) {
    return faccessat(AT_FDCWD, Nativa(ruta).constData(), modo, AT_EACCESS) == 0 ? 0 : errno;
}

// The error number of stat(), or 0.
int Estado(const QString& ruta, struct stat& estado) {
    return ::stat(Nativa(ruta).constData(), &estado) == 0 ? 0 : errno;
}

}  // namespace

// Several codes share one phrase. Zero still yields text, and any code not listed is shown by its
// number.
QString DescripcionErrno(int codigo) {
    switch (codigo) {
        case EACCES:
        case EPERM:
            return QStringLiteral("no hay permiso");
        case ENOENT:
            return QStringLiteral("no existe");
        case ENOTDIR:
            return QStringLiteral("una parte de la ruta no es una carpeta");
        case EISDIR:
            return QStringLiteral("es una carpeta");
        case ENOSPC:
        case EDQUOT:
            return QStringLiteral("no queda espacio en el disco");
        case EFBIG:
            return QStringLiteral("el fichero supera el tamaño máximo permitido");
        case EROFS:
            return QStringLiteral("el sistema de ficheros es de solo lectura");
        case ELOOP:
            return QStringLiteral("hay demasiados enlaces simbólicos en la ruta");
        case ENAMETOOLONG:
            return QStringLiteral("el nombre es demasiado largo");
        case EMFILE:
        case ENFILE:
            return QStringLiteral("hay demasiados ficheros abiertos");
        case ENOMEM:
            return QStringLiteral("no hay memoria suficiente");
        case EIO:
            return QStringLiteral("error de entrada/salida en el dispositivo");
        case ENXIO:
        case ENODEV:
            return QStringLiteral("el dispositivo no está disponible");
        case EPIPE:
            return QStringLiteral("el programa que leía la tubería la ha cerrado");
        case EBUSY:
        case ETXTBSY:
            return QStringLiteral("el fichero está en uso");
        case EINTR:
            return QStringLiteral("la operación fue interrumpida");
        case 0:
            return QStringLiteral("causa desconocida");
        default:
            return QStringLiteral("error del sistema número %1").arg(codigo);
    }
}

QString CausaLectura(const QString& ruta, int codigo) {
    struct stat estado {};
    // An error from stat() beats the caller's code: a missing file reads "no existe el fichero …"
    // whatever code the failed open reported.
    const int error = Estado(ruta, estado);
    if (error == ENOENT) return QStringLiteral("no existe el fichero %1").arg(ruta);
    if (error == 0 && S_ISDIR(estado.st_mode)) {
        return QStringLiteral("%1 es una carpeta").arg(ruta);
    }
    // Only a denied read check is reported as a permission problem; any other failed check falls
    // through to the error numbers.
    if (error == 0 && SinAcceso(ruta, R_OK) == EACCES) {
        return QStringLiteral("no hay permiso para leer %1").arg(ruta);
    }
    return DescripcionErrno(error != 0 ? error : codigo);
}

QString CausaCreacion(const QString& ruta, int codigo) {
    const QFileInfo info(ruta);
    const QString carpeta = info.absolutePath();
    struct stat estado {};
    // The folder is examined first, because if it cannot be reached no check on the file would
    // mean anything. Any other stat error defers to the caller's code, not to stat's own error.
    switch (Estado(carpeta, estado)) {
        case 0:
            break;
        case ENOENT:
            return QStringLiteral("no existe la carpeta %1").arg(carpeta);
        case ENOTDIR:
            return QStringLiteral("%1 no es una carpeta").arg(carpeta);
        case EACCES:
            return QStringLiteral("no hay permiso para entrar en la carpeta %1").arg(carpeta);
        default:
            return DescripcionErrno(codigo);
    }
    if (!S_ISDIR(estado.st_mode)) return QStringLiteral("%1 no es una carpeta").arg(carpeta);
    if (info.isDir()) return QStringLiteral("%1 es una carpeta").arg(ruta);
    // The file itself first: with a writable folder the file's own permission still decides.
    const int fichero = info.exists() ? SinAcceso(ruta, W_OK) : 0;
    // Creating an entry needs write and search (X_OK) permission on the folder. This is checked
    // only when the file itself passed, so a denial on the file is reported first.
    const int enCarpeta = fichero == 0 ? SinAcceso(carpeta, W_OK | X_OK) : 0;
    // A read-only file system is named before any permission problem, since no permission change
    // would help.
    if (fichero == EROFS || enCarpeta == EROFS) {
        return QStringLiteral("el sistema de ficheros de %1 es de solo lectura").arg(carpeta);
    }
    if (fichero != 0) return QStringLiteral("no hay permiso para escribir en %1").arg(ruta);
    if (enCarpeta != 0) {
        return QStringLiteral("no hay permiso para escribir en la carpeta %1").arg(carpeta);
    }
    return DescripcionErrno(codigo);
}

QString CrearCarpeta(const QString& carpeta) {
    const QString limpia = QDir::cleanPath(QFileInfo(carpeta).absoluteFilePath());
    // An existing folder returns empty text without any mkdir call.
    if (QFileInfo(limpia).isDir()) return {};
    // From the top down, so that the text names the first folder that could not be made.
    QString actual;
    // The path is absolute and cleaned, so for /a/b/c the loop tries /a, then /a/b, then /a/b/c.
    for (const QString& parte : limpia.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        actual += QLatin1Char('/') + parte;
        if (::mkdir(Nativa(actual).constData(), 0777) == 0) continue;
        const int error = errno;
        // EEXIST is expected for the upper levels that already exist; it is an error only when the
        // entry is not a folder.
        if (error == EEXIST && QFileInfo(actual).isDir()) continue;
        const QString causa = error == EEXIST ? QStringLiteral("%1 no es una carpeta").arg(actual)
                                              : DescripcionErrno(error);
        return QStringLiteral("no se puede crear la carpeta %1: %2").arg(actual, causa);
    }
    return {};
}

}  // namespace velmora
