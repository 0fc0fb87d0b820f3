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

// Reads a file in that format back into `apuestas` (Resultado codes 1..16, file order, repeated
// bets kept): each line six Resultados "00".."MM" (any case) joined by ","; lines end in CR LF,
// LF or CR, and blank lines are skipped. The file is read twice, a block at a time, so the store
// is sized once and the text is never held whole. Empty text, or the cause of the failure in
// Spanish (no such file, a line that is not a bet, more than 16,777,216 bets); on failure
// `apuestas` is left as it was.
QString LeerApuestasAscii(const QString& ruta, AlmacenApuestas& apuestas);

}  // namespace velmora
