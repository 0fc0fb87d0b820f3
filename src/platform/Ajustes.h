#pragma once

#include <QString>
#include <QUrl>
#include <memory>

class QSettings;

namespace velmora {

// The installation settings (INI file, group [General]). Missing keys read as their defaults.
class Ajustes {
  public:
    // The user's settings file of the platform.
    Ajustes();
    // Another INI file, as `velmora-cli --ajustes FILE` and the tests use.
    explicit Ajustes(const QString& ficheroIni);
    ~Ajustes();

    QString codigoReceptor() const;
    void fijarCodigoReceptor(const QString& codigo);
    QString textoClaveARN() const;
    QString webProducto() const;
    QString servicioJornadas() const;
    QString carpetaPremios() const;
    // Where reports are written. Whoever writes a report creates it when missing, and can tell
    // the user why when it cannot.
    QString carpetaInformes() const;
    QString visorTexto() const;
    int limiteHttpSegundos() const;

    // The value stored under a key, empty when the key is missing (the default then applies).
    QString valorGuardado(const char* clave) const;
    // Stores a value; an empty one removes the key, so that the default applies again.
    void fijar(const char* clave, const QString& valor);
    // Writes pending changes to the file. Returns an empty text or the cause of the failure.
    QString guardar();

    QString fichero() const;

    // The defaults of the addresses are placeholders under the reserved ".example" domain: a
    // request to one of them is refused and the user is told to set the real address.
    static bool EsDireccionDeEjemplo(const QUrl& direccion);

  private:
    QString leer(const char* clave, const QString& porDefecto) const;

    std::unique_ptr<QSettings> settings_;
};

}  // namespace velmora
