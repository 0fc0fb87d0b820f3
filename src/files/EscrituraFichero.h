#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class QSaveFile;

namespace velmora {

// Where a write to a name ends up: the name with its symbolic links followed to the file they
// finally name (which may not exist yet), and whether that file is written in place.
struct DestinoEscritura {
    QString ruta;          // absolute, and canonical as far as it exists
    bool enSitio = false;  // a device, a named pipe, a terminal, a socket: written, never replaced
    QString error;         // why nothing can be written there, or empty
};

DestinoEscritura ResolverDestino(const QString& ruta);

// The one way the program writes a file.
//
// A regular file, or a new one, is replaced atomically: the bytes go to a temporary beside it
// that takes its place only once all of them are written, so a failed write leaves the previous
// file whole. Anything else is opened and written in place — replacing /dev/null or a named
// pipe with a plain file would break the system or leave its reader waiting. A symbolic link is
// followed: the file it names gets these rules and the link stays a link.
//
// Blocks are written as they come, so a large file is never held whole in memory. The first
// failure ends the writing; terminar() gives its cause in the user's words.
class EscrituraFichero {
  public:
    explicit EscrituraFichero(const QString& ruta);
    // A file not finished with terminar() is discarded: the previous one stays.
    ~EscrituraFichero();
    EscrituraFichero(const EscrituraFichero&) = delete;
    EscrituraFichero& operator=(const EscrituraFichero&) = delete;

    // False once something failed; nothing more is written then.
    bool escribir(const char* datos, qint64 bytes);
    bool escribir(const QByteArray& bloque) { return escribir(bloque.constData(), bloque.size()); }

    // Completes the file. Empty text on success, otherwise why the file could not be written,
    // naming the cause (no permission, full disk, missing folder, ...).
    QString terminar();

  private:
    bool fallar(const QString& causa);

    DestinoEscritura destino_;
    std::unique_ptr<QSaveFile> reemplazo_;
    int descriptor_ = -1;
    QString error_;
};

// The whole-buffer form: writes `contenido` to `ruta`. Empty text or the cause of the failure.
QString EscribirFichero(const QString& ruta, const QByteArray& contenido);

}  // namespace velmora
