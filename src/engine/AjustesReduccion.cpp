/*
 * Applies the panel rules to the reduction settings and turns their typed texts into numbers. The
 * reducer choice and the random switch both decide whether passes may be used, and each time they
 * are not allowed, pasadas goes back to "0". ValorNumerico reads every numeric text, and
 * NormalizarAjustes uses it to replace empty or out-of-range boxes with their defaults.
 */
#include "engine/AjustesReduccion.h"

#include <algorithm>
#include <limits>

namespace velmora {

bool AjustesReduccion::pasadasHabilitadas() const {
    return reductor != static_cast<int>(IndiceReductor::Trebol) && !aleatoria;
}

bool AjustesReduccion::sectoresVisibles() const {
    return reductor == static_cast<int>(IndiceReductor::Trebol);
}

void AjustesReduccion::elegirReductor(int indice) {
    reductor = indice;
    if (indice == static_cast<int>(IndiceReductor::Trebol)) pasadas = "0";
}

void AjustesReduccion::cambiarAleatoria(bool activa) {
    aleatoria = activa;
    if (!pasadasHabilitadas()) pasadas = "0";
}

void AjustesReduccion::recuperarSemilla() {
    if (tooltipSemilla.empty()) return;
    const auto dosPuntos = tooltipSemilla.find(':');
    if (dosPuntos == std::string::npos) return;
    // The +2 skips the colon and the character after it, so "x: 123" gives "123". The min keeps
    // substr in range when the colon ends the text, which yields an empty seed.
    const auto inicio = std::min(dosPuntos + 2, tooltipSemilla.size());
    semilla = tooltipSemilla.substr(inicio);
}

void AjustesReduccion::inicializar() {
    *this = AjustesReduccion{};
    tipo = 0;
}

std::uint64_t ValorNumerico(const std::string& texto) {
    constexpr auto kMaximo = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t valor = 0;
    for (char c : texto) {
        if (c == ' ') continue;
        // Reading stops at the first character that is not a digit or blank: "12a3" reads 12 and "
        // 1 2" reads 12.
        if (c < '0' || c > '9') break;
        const auto cifra = static_cast<std::uint64_t>(c - '0');
        // Checked before multiplying: with valor 1844674407370955161 and cifra 6, (max - 6) / 10
        // is 1844674407370955160, so the result saturates to the maximum.
        if (valor > (kMaximo - cifra) / 10) return kMaximo;
        valor = valor * 10 + cifra;
    }
    return valor;
}

void NormalizarAjustes(AjustesReduccion& a) {
    if (a.sectores.empty()) a.sectores = "50";
    // "150" becomes "100". "0" passes because only values above 100 are replaced.
    if (a.porcentaje.empty() || ValorNumerico(a.porcentaje) > 100) a.porcentaje = "100";
    // A text with no leading digits reads as 0 and so also becomes "1".
    if (a.columnas.empty() || ValorNumerico(a.columnas) < 1) a.columnas = "1";
    if (a.semilla.empty() || ValorNumerico(a.semilla) < 1) a.semilla = "0";
}

}  // namespace velmora
