#pragma once

#include <QByteArray>

#include "modelo/AlmacenApuestas.h"

namespace velmora {

// A store as an ASCII bet file: one bet per line, the six two-character Resultados joined by
// "," (00,1M,22,01,MM,11), CR LF after each line.
QByteArray TextoApuestasAscii(const AlmacenApuestas& apuestas);

}  // namespace velmora
