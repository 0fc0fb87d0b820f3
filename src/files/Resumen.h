#pragma once

#include <QLocale>
#include <QString>

#include "engine/Combinacion.h"

namespace velmora {

// The summary report ("RESUMEN") of the current combination, exactly as it goes into
// VELMORA_RESUMEN.txt before encoding: lines joined by CR LF plus the one CR LF written after the
// text. `web` is the product's web address printed in the header; counts are grouped with
// `locale`. Reads the combination only; asking about changes and writing the file are the
// caller's business.
//
// Two choices of ours: a team name longer than 22 characters is written whole (the padding never
// cuts it, so that line's " - " moves right), and a base column with a forecast but no accepted
// hit count prints "Aciertos: " with nothing after the colon and blank.
QString TextoResumen(const Combinacion& combinacion, const QString& web,
                     const QLocale& locale = QLocale());

}  // namespace velmora
