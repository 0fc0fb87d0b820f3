/*
 * Builds the analysis report text from a table of counts per match and Resultado. CeldaAnalisis
 * turns one count into a cell, going through Porcentaje when shares are asked for. TextoAnalisis
 * lays the cells out in blocks of kResultadosPorBloque columns, with a header row and one row per
 * match, and ends every line with CR LF.
 */
#include "files/InformeAnalisis.h"

#include "modelo/Resultado.h"
#include "platform/Formato.h"

namespace velmora {

namespace {

constexpr int kAnchoCelda = 9;
constexpr int kResultadosPorBloque = 8;
const QString kFinLinea = QStringLiteral("\r\n");

QString Porcentaje(std::uint32_t cuenta, std::int64_t apuestas, const QLocale& locale) {
    // A bet total of zero or less is passed on as 0, so the cast to unsigned never turns a
    // negative total into a huge divisor.
    const std::uint64_t centesimas =
        CentesimasPorcentaje(cuenta, apuestas > 0 ? static_cast<std::uint64_t>(apuestas) : 0);
    return TextoCentesimas(static_cast<qint64>(centesimas), locale) + QLatin1Char('%');
}

}  // namespace

QString CeldaAnalisis(std::uint32_t cuenta, std::int64_t apuestas, bool porcentajes,
                      const QLocale& locale) {
    // A zero count gives an empty cell in both modes, and TextoAnalisis writes "--" in its place.
    if (cuenta == 0) return {};
    return porcentajes ? Porcentaje(cuenta, apuestas, locale) : QString::number(cuenta);
}

QString TextoAnalisis(const FrecuenciaResultados& frecuencias, std::int64_t apuestas,
                      bool porcentajes, const QLocale& locale) {
    QString texto = QStringLiteral("VELMORA ANALISIS: ") + kFinLinea + kFinLinea;
    // Column index c stands for Resultado c + 1, because Resultado values start at 1. So each
    // block's header names the Resultados from primero + 1 through primero + 8.
    for (int primero = 0; primero < kResultados; primero += kResultadosPorBloque) {
        if (primero > 0) texto += kFinLinea;
        texto += QStringLiteral("   ");
        for (int c = primero; c < primero + kResultadosPorBloque; ++c) {
            texto += QString::fromStdString(TextoRejilla(static_cast<Resultado>(c + 1))) +
                     QStringLiteral("      ");
        }
        texto += kFinLinea;
        for (int m = 0; m < kPartidos; ++m) {
            texto += QStringLiteral("%1. ").arg(m + 1);
            for (int c = primero; c < primero + kResultadosPorBloque; ++c) {
                const QString celda =
                    CeldaAnalisis(frecuencias[m][c], apuestas, porcentajes, locale);
                // leftJustified pads to kAnchoCelda but never cuts, so a cell wider than nine
                // characters pushes the later cells of its row to the right.
                texto +=
                    (celda.isEmpty() ? QStringLiteral("--") : celda).leftJustified(kAnchoCelda);
            }
            texto += kFinLinea;
        }
    }
    return texto + kFinLinea + kFinLinea;
}

}  // namespace velmora
