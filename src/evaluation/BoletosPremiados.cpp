/*
 * Builds the winning-tickets report. It walks the counted bets in groups of six, one group per
 * Boleto, and scores each bet against the winning Resultados with Aciertos. It writes a line only
 * for a group in which some bet has more hits than the threshold.
 */
#include "evaluation/BoletosPremiados.h"

#include <algorithm>

#include "evaluation/Evaluacion.h"

namespace velmora {

std::string TextoBoletosPremiados(const AlmacenApuestas& reducidas, std::size_t apuestas,
                                  const ResultadosGanadores& ganadores, int umbral) {
    std::string texto = "LISTADO DE BOLETOS CON ALGUN PREMIO MAYOR DE " + std::to_string(umbral) +
                        "\r\n*BOLETO* 01 02 03 04 05 06\r\n";
    const std::size_t filas = std::min(apuestas, reducidas.filas());
    // With 14 bets the groups are 0..5, 6..11 and 12..13, and the last line carries two tokens.
    for (std::size_t primera = 0; primera < filas; primera += 6) {
        const std::size_t ultima = std::min(primera + 6, filas);
        std::string fichas;
        bool premiado = false;
        for (std::size_t r = primera; r < ultima; ++r) {
            const int h = Aciertos(reducidas.fila(r), ganadores.data());
            // h is 0..6, a single digit, so " h " is three characters wide like "-- ".
            fichas += h == 0 ? std::string("-- ") : ' ' + std::to_string(h) + ' ';
            premiado = premiado || h > umbral;
        }
        if (!premiado) continue;
        const std::string numero = std::to_string(primera / 6 + 1);
        // The number is padded to eight characters; a number with eight or more digits gets no
        // padding.
        texto.append(numero.size() < 8 ? 8 - numero.size() : 0, ' ');
        texto += numero + ' ' + fichas + "\r\n";
    }
    return texto;
}

}  // namespace velmora
