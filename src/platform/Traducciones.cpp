#include "platform/Traducciones.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace velmora {

bool CargarTraduccionesQt(QCoreApplication& aplicacion) {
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
