#pragma once

#include <QString>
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

    QString fichero() const;

  private:
    QString leer(const char* clave, const QString& porDefecto) const;

    std::unique_ptr<QSettings> settings_;
};

}  // namespace velmora
