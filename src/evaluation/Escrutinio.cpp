/*
 * Converts the winning column into one Resultado per match and scores bets against it. GanadoraDe
 * reads the column from the Combinacion, ResultadosDeGanadora folds each pair of team Signos into
 * one Resultado, Escrutar counts bets by hits, and TextoPremios writes those counts. CoberturaBase
 * checks each winning Resultado against the Base in whichever view is shown. GenerarColumnaAlAzar
 * redraws only the unfinished matches.
 */
#include "evaluation/Escrutinio.h"

#include <algorithm>

namespace velmora {

ColumnaGanadora GanadoraDe(const Combinacion& c) {
    ColumnaGanadora ganadora{};
    for (int t = 0; t < kEquipos; ++t) ganadora[t] = c.ganadora(t);
    return ganadora;
}

ResultadosGanadores ResultadosDeGanadora(const ColumnaGanadora& ganadora) {
    ResultadosGanadores ganadores{};
    for (int m = 0; m < kPartidos; ++m) {
        // Index 2m is the home team and 2m + 1 the away team of match m (0-based). Clamping at 3
        // turns any larger Signo into the top one.
        const auto local = std::min<Signo>(ganadora[2 * m], 3);
        const auto visitante = std::min<Signo>(ganadora[2 * m + 1], 3);
        ganadores[m] = ResultadoDeSignos(local, visitante);
    }
    return ganadores;
}

PremiosEscrutinio Escrutar(const AlmacenApuestas& reducidas, std::size_t apuestas,
                           const ResultadosGanadores& g) {
    PremiosEscrutinio premios;
    const std::size_t filas = std::min(apuestas, reducidas.filas());
    const std::uint8_t* a = reducidas.datos();
    // The six comparisons are spelled out so that the loop has no inner loop to run.
    for (std::size_t r = 0; r < filas; ++r, a += kPartidos) {
        // Each comparison adds 0 or 1, so h is 0..6 and always a valid index of conHits.
        const int h = (a[0] == g[0]) + (a[1] == g[1]) + (a[2] == g[2]) + (a[3] == g[3]) +
                      (a[4] == g[4]) + (a[5] == g[5]);
        ++premios.conHits[h];
    }
    return premios;
}

std::string TextoPremios(const PremiosEscrutinio& premios, std::size_t apuestas,
                         const FormatoMiles& miles) {
    const std::string fin = "\r\n";
    std::string texto = "Boletos : " + std::to_string(NumeroBoletos(apuestas)) + fin;
    texto += "Apuestas : " + miles(static_cast<long long>(apuestas)) + fin + fin;
    // The counts of 6 down to 2 hits go above the dashed line, and those of 1 and 0 hits below it.
    for (int h = 6; h >= 2; --h)
        texto += "De " + std::to_string(h) + " : " + std::to_string(premios.conHits[h]) + fin;
    texto += "--------" + fin;
    for (int h = 1; h >= 0; --h)
        texto += "De " + std::to_string(h) + " : " + std::to_string(premios.conHits[h]) + fin;
    return texto;
}

std::array<bool, kPartidos> CoberturaBase(const Combinacion& c, const ResultadosGanadores& g) {
    std::array<bool, kPartidos> dentro{};
    for (int m = 0; m < kPartidos; ++m) {
        if (c.vista() == VistaBase::PorResultados) {
            // Resultado codes are 1..16, so g[m] - 1 is the index 0..15 of that Resultado in the
            // Resultados view.
            dentro[m] = c.resultado(m, g[m] - 1);
        } else {
            dentro[m] =
                c.signo(2 * m, SignoLocal(g[m])) && c.signo(2 * m + 1, SignoVisitante(g[m]));
        }
    }
    return dentro;
}

bool GenerarColumnaAlAzar(ColumnaGanadora& ganadora, const PartidosFinalizados& finalizados,
                          Aleatorio& aleatorio) {
    // When every match is finished, the column is left untouched and false is returned.
    if (std::all_of(finalizados.begin(), finalizados.end(), [](bool f) { return f; })) return false;
    for (int t = 0; t < kEquipos; ++t) {
        // Team t belongs to match t / 2. The draw times 4 is truncated toward zero to give the
        // Signo.
        if (!finalizados[t / 2]) ganadora[t] = static_cast<Signo>(aleatorio.siguiente() * 4);
    }
    return true;
}

}  // namespace velmora
