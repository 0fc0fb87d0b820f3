/*
 * Wraps one QSettings INI store, either the platform's per-user file or a given path, behind one
 * getter per setting with its own fallback. Every getter reads through leer, which returns the
 * stored text or the default. Writes through fijar stay pending until guardar syncs them and turns
 * a failed status into Spanish text. fijarCodigoReceptor is the one setter that syncs on its own.
 */
#include "platform/Ajustes.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace velmora {

Ajustes::Ajustes()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            QStringLiteral("velmora"), QStringLiteral("velmora"))) {
}

Ajustes::Ajustes(const QString& ficheroIni)
    : settings_(std::make_unique<QSettings>(ficheroIni, QSettings::IniFormat)) {}

Ajustes::~Ajustes() = default;

QString Ajustes::leer(const char* clave, const QString& porDefecto) const {
    return settings_->value(QLatin1String(clave), porDefecto).toString();
}

QString Ajustes::codigoReceptor() const {
    return leer("CodigoReceptor", {});
}

void Ajustes::fijarCodigoReceptor(const QString& codigo) {
    settings_->setValue(QStringLiteral("CodigoReceptor"), codigo);
    // Unlike fijar, this write reaches the file at once instead of waiting for guardar.
    settings_->sync();
}

QString Ajustes::textoClaveARN() const {
    return leer("TextoClaveARN", QStringLiteral("VELMORAQ"));
}

QString Ajustes::webProducto() const {
    return leer("WebProducto", QStringLiteral("http://www.velmora.example"));
}

QString Ajustes::servicioJornadas() const {
    // The default follows webProducto, so changing WebProducto also moves this address unless
    // ServicioJornadas is stored.
    return leer("ServicioJornadas", webProducto());
}

QString Ajustes::carpetaPremios() const {
    // Also follows webProducto while CarpetaPremios is not stored.
    return leer("CarpetaPremios", webProducto() + QStringLiteral("/premios/"));
}

QString Ajustes::carpetaInformes() const {
    QString carpeta = leer("CarpetaInformes", {});
    if (carpeta.isEmpty()) {
        // Fallback order: the stored folder, then the platform's application data folder, then
        // .velmora under the home folder.
        carpeta = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (carpeta.isEmpty()) carpeta = QDir::homePath() + QStringLiteral("/.velmora");
    }
    return carpeta;
}

QString Ajustes::visorTexto() const {
    return leer("VisorTexto", {});
}

int Ajustes::limiteHttpSegundos() const {
    bool ok = false;
    const int segundos = leer("LimiteHttpSegundos", QStringLiteral("30")).toInt(&ok);
    // Non-numeric, zero or negative values, such as "abc" or "-5", all give 30 seconds.
    return ok && segundos > 0 ? segundos : 30;
}

QString Ajustes::valorGuardado(const char* clave) const {
    // No default is passed here, so a missing key reads as empty and callers can tell a stored
    // value from a default.
    return settings_->value(QLatin1String(clave)).toString();
}

void Ajustes::fijar(const char* clave, const QString& valor) {
    if (valor.isEmpty()) {
        settings_->remove(QLatin1String(clave));
    } else {
        settings_->setValue(QLatin1String(clave), valor);
    }
}

QString Ajustes::guardar() {
    settings_->sync();
    switch (settings_->status()) {
        case QSettings::NoError:
            return {};
        case QSettings::AccessError:
            return QStringLiteral("no se puede escribir en ") + settings_->fileName();
        case QSettings::FormatError:
            return QStringLiteral("el fichero de ajustes no tiene un formato válido");
    }
    // Any status not named in the switch counts as success.
    return {};
}

bool Ajustes::EsDireccionDeEjemplo(const QUrl& direccion) {
    const QString host = direccion.host().toLower();
    // The host is lower-cased first. "example", "EXAMPLE" and "api.example" match, but "myexample"
    // does not, since the suffix needs its dot.
    return host == QLatin1String("example") || host.endsWith(QLatin1String(".example"));
}

QString Ajustes::fichero() const {
    return settings_->fileName();
}

}  // namespace velmora
