#pragma once

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <csignal>
#include <exception>
#include <functional>

namespace velmora::pruebas {

// Running part of a test in a child process, and the two ways a save fails that the user meets
// most: a folder he may not write into, and a disk that fills up half way. Both are made for
// one child process only, so the test process itself keeps its rights and its limits.
enum class FalloEscritura { CarpetaSoloLectura, DiscoLleno };

inline const char* NombreFallo(FalloEscritura fallo) {
    return fallo == FalloEscritura::CarpetaSoloLectura ? "carpeta de solo lectura" : "disco lleno";
}

// Bytes a file may grow to under DiscoLleno: less than any file the program writes.
constexpr rlim_t kTamanoMaximoFallo = 16;

// Puts the fault on the calling process. Root writes anywhere, so the read-only folder is
// tried as user nobody. The file size limit stands for a full disk: with SIGXFSZ ignored the
// write that passes it fails with EFBIG instead of killing the process. False if the fault
// cannot be set up.
inline bool AplicarFallo(FalloEscritura fallo) {
    if (fallo == FalloEscritura::CarpetaSoloLectura) {
        return geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0);
    }
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limite{kTamanoMaximoFallo, kTamanoMaximoFallo};
    return setrlimit(RLIMIT_FSIZE, &limite) == 0;
}

// The expected cause, in the words the writer gives it, of a failure in `carpeta`.
inline QString CausaFallo(FalloEscritura fallo, const QString& carpeta) {
    return fallo == FalloEscritura::CarpetaSoloLectura
               ? QStringLiteral("no hay permiso para escribir en la carpeta ") + carpeta
               : QStringLiteral("el fichero supera el tamaño máximo permitido");
}

// Makes `carpeta` (under `raiz`) hold `nombre` with `anterior` and, for CarpetaSoloLectura,
// readable and not writable by another user: the folders above it are opened to everyone.
// Returns the file's path.
inline QString PrepararCarpeta(const QString& raiz, const QString& carpeta, const QString& nombre,
                               const QByteArray& anterior, FalloEscritura fallo) {
    QDir().mkpath(carpeta);
    const QString ruta = QDir(carpeta).filePath(nombre);
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly)) f.write(anterior);
    f.close();
    chmod(QFile::encodeName(raiz).constData(), 0755);
    chmod(QFile::encodeName(ruta).constData(), 0666);
    chmod(QFile::encodeName(carpeta).constData(),
          fallo == FalloEscritura::CarpetaSoloLectura ? 0555 : 0755);
    return ruta;
}

// Runs `accion` in a forked child and hands back the text it returns. Window commands run
// there as in the test process: the child has its own copy of the window and its services. A
// child that hangs is ended by an alarm, so the test fails instead of waiting.
inline QString EnHijo(const std::function<QString()>& accion) {
    int tubo[2];
    if (pipe(tubo) != 0) return QStringLiteral("<sin tubería>");
    const pid_t hijo = fork();
    if (hijo == 0) {
        close(tubo[0]);
        alarm(60);
        QByteArray texto;
        // Nothing may leave the child: the test framework would go on running tests in it.
        try {
            texto = accion().toUtf8();
        } catch (const std::exception& e) {
            texto = QByteArray("<excepción en el proceso hijo: ") + e.what() + '>';
        } catch (...) {
            texto = "<excepción en el proceso hijo>";
        }
        for (qsizetype hecho = 0; hecho < texto.size();) {
            const ssize_t n = write(tubo[1], texto.constData() + hecho,
                                    static_cast<std::size_t>(texto.size() - hecho));
            if (n <= 0) break;
            hecho += n;
        }
        _exit(0);
    }
    close(tubo[1]);
    QByteArray leido;
    char bloque[4096];
    for (ssize_t n; (n = read(tubo[0], bloque, sizeof bloque)) > 0;) leido.append(bloque, n);
    close(tubo[0]);
    int estado = 0;
    waitpid(hijo, &estado, 0);
    if (!WIFEXITED(estado)) return QStringLiteral("<el proceso hijo terminó por una señal>");
    return QString::fromUtf8(leido);
}

// EnHijo under `fallo`.
inline QString EnHijoConFallo(FalloEscritura fallo, const std::function<QString()>& accion) {
    return EnHijo([&] {
        return AplicarFallo(fallo) ? accion() : QStringLiteral("<no se pudo preparar el fallo>");
    });
}

}  // namespace velmora::pruebas
