#pragma once

#include <QByteArray>
#include <QString>

#include "modelo/AlmacenApuestas.h"

namespace velmora {

// A store as an ASCII bet file: one bet per line, the six two-character Resultados joined by
// "," (00,1M,22,01,MM,11), CR LF after each line.

// Writes the file through the one writer, a block of lines at a time: a full system is 318 MB
// of text, which is never built whole. Empty text, or the cause of the failure.
QString GuardarApuestasAscii(const AlmacenApuestas& apuestas, const QString& ruta);

// The same text in memory, for stores small enough to hold it twice.
QByteArray TextoApuestasAscii(const AlmacenApuestas& apuestas);

}  // namespace velmora
