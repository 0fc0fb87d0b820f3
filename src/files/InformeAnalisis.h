#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>

#include "evaluation/Analisis.h"

namespace velmora {

// What a cell of the analysis shows: the count as a plain number, or with `porcentajes` its share
// of `apuestas` rounded to two decimals with the locale's decimal separator and no trailing zeros
// ("12,5%", "100%"). A Resultado that never occurs shows nothing.
QString CeldaAnalisis(std::uint32_t cuenta, std::int64_t apuestas, bool porcentajes,
                      const QLocale& locale = QLocale());

// The analysis report exactly as it goes into VELMORA_ANALISIS.txt: two blocks of eight
// Resultados, each cell as shown on screen in the mode given (or "--" when the Resultado never
// occurs) padded to nine characters, lines ended by CR LF. velmora-cli prints the same text.
QString TextoAnalisis(const FrecuenciaResultados& frecuencias, std::int64_t apuestas,
                      bool porcentajes, const QLocale& locale = QLocale());

}  // namespace velmora
