#pragma once

#include <QString>

namespace velmora {

// The objectName of element i of a control array: "chkFiltros(3)".
inline QString NombreMatriz(const char* matriz, int indice) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(matriz)).arg(indice);
}

}  // namespace velmora
