#pragma once

#include <QString>

#include <algorithm>

namespace velmora {

// The text after the last folder separator; names may carry Windows paths as well as this
// platform's.
inline QString NombreSinCarpeta(const QString& ruta) {
    const qsizetype corte =
        std::max(ruta.lastIndexOf(QLatin1Char('\\')), ruta.lastIndexOf(QLatin1Char('/')));
    return ruta.mid(corte + 1);
}

}  // namespace velmora
