#include "platform/Traducciones.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstring>

namespace velmora {

namespace {

// Texts of Qt 6 that its Spanish catalogue does not carry yet: the file dialog's "Tipo" column
// names folders and drives through a context newer than the catalogue. Installed before the
// catalogue, so it is asked only when the catalogue has no answer.
class TextosQtQueFaltan final : public QTranslator {
  public:
    using QTranslator::QTranslator;

    QString translate(const char* contexto, const char* texto, const char* /*desambiguacion*/,
                      int /*n*/) const override {
        if (contexto == nullptr || texto == nullptr ||
            std::strcmp(contexto, "QAbstractFileIconProvider") != 0) {
            return {};
        }
        static const struct {
            const char* ingles;
            const char* espanol;
        } kTextos[] = {
            {"Folder", "Carpeta"},          {"Drive", "Unidad"},
            {"Unknown", "Desconocido"},     {"Alias", "Alias"},
            {"Shortcut", "Acceso directo"},
        };
        for (const auto& t : kTextos) {
            if (std::strcmp(texto, t.ingles) == 0) return QString::fromUtf8(t.espanol);
        }
        return {};
    }

    bool isEmpty() const override { return false; }
};

}  // namespace

bool CargarTraduccionesQt(QCoreApplication& aplicacion) {
    QCoreApplication::installTranslator(new TextosQtQueFaltan(&aplicacion));
    auto* traductor = new QTranslator(&aplicacion);
    const QLocale espanol(QLocale::Spanish, QLocale::Spain);
    if (!traductor->load(espanol, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traductor;
        return false;
    }
    QCoreApplication::installTranslator(traductor);
    return true;
}

}  // namespace velmora
