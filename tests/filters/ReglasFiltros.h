/*
 * Each Regla function decodes a record's texts or flags into codes and counts what the bet
 * matches. It then indexes the record's accepted-count flags with that count, and returns empty
 * when the record sets nothing usable. A bet is six codes from 1 to 16, and code r packs home
 * goals (r-1)/4 and away goals (r-1)%4, with 3 standing for M. FiguraLiteral classifies a bet by
 * how its codes repeat. Azar draws records, bets and whole stores from one std::mt19937, so a seed
 * plus a draw order always gives the same data.
 */
#pragma once

// The filter rules read literally, one bet at a time, straight from each record's texts and
// flags: the oracle the compiled records are checked against. Also random records and random
// filter stores for the comparisons.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "filters/Filtros.h"

namespace velmora::prueba {

// Index r-1 holds the form of code r. For example, code 10 is "2-1", matching Local(10) = 2 and
// Visitante(10) = 1.
inline constexpr const char* kGuiones[kResultados] = {"0-0", "0-1", "0-2", "0-M", "1-0", "1-1",
                                                      "1-2", "1-M", "2-0", "2-1", "2-2", "2-M",
                                                      "M-0", "M-1", "M-2", "M-M"};
// A goal form only matches with its two trailing spaces, so " 1 " or "3  " is not valid.
inline constexpr const char* kGoles[kSignos] = {"0  ", "1  ", "2  ", "M  "};

inline int Local(int r) {
    return (r - 1) / 4;
}
inline int Visitante(int r) {
    return (r - 1) % 4;
}

// Each rule answers whether the record rejects the bet, or nothing when the record is not
// defined.
using Veredicto = std::optional<bool>;

inline Veredicto ReglaCBResultados(const CBResultados& cb, const std::uint8_t* apuesta) {
    int codigos[kPartidos] = {};
    for (int m = 0; m < kPartidos; ++m) {
        for (int r = 1; r <= kResultados; ++r) {
            // A forecast maps to the code whose form it equals exactly. Any other text stays 0 and
            // can never be a hit.
            if (cb.pronostico[m] == kGuiones[r - 1]) codigos[m] = r;
        }
    }
    // A record with no valid forecast is undefined, whatever its hit flags say.
    if (std::all_of(codigos, codigos + kPartidos, [](int c) { return c == 0; })) return {};
    int aciertos = 0;
    // Hits are counted only on matches that have a forecast, so the count indexes aciertos
    // directly. With forecasts "1-1" and "2-0" against codes 6 and 10 there is one hit, and the
    // bet is rejected unless aciertos[1] is set.
    for (int m = 0; m < kPartidos; ++m) aciertos += codigos[m] != 0 && codigos[m] == apuesta[m];
    return !cb.aciertos[aciertos];
}

inline Veredicto ReglaCBGoles(const CBGoles& cb, const std::uint8_t* apuesta) {
    int clases[kEquipos] = {};
    for (int t = 0; t < kEquipos; ++t) {
        for (int s = 0; s < kSignos; ++s) {
            // Class s+1 stands for goal form s, so a team without a valid form keeps 0 and never
            // hits.
            if (cb.pronostico[t] == kGoles[s]) clases[t] = s + 1;
        }
    }
    if (std::all_of(clases, clases + kEquipos, [](int c) { return c == 0; })) return {};
    int aciertos = 0;
    for (int t = 0; t < kEquipos; ++t) {
        const int r = apuesta[t / 2];
        // Team t plays in match t/2, as the home side when t is even and the away side when it is
        // odd. It hits when that side's goals plus one equal its class.
        aciertos += clases[t] == (t % 2 == 0 ? Local(r) : Visitante(r)) + 1;
    }
    return !cb.aciertos[aciertos];
}

inline Veredicto ReglaGrupo(const Grupo& g, const std::uint8_t* apuesta) {
    int ultimo = 0;
    for (int m = 1; m <= kPartidos; ++m) {
        if (g.partidosActivos[m - 1]) ultimo = m;
    }
    // The last active match bounds the counts that can occur. With only matches 2 and 5 active,
    // ultimo is 5, and participa reads only flags 0..5.
    if (ultimo == 0) return {};
    const auto participa = [ultimo](const std::array<bool, kPartidos + 1>& flags) {
        return std::any_of(flags.begin(), flags.begin() + ultimo + 1, [](bool f) { return f; });
    };
    int victorias = 0, empates = 0, derrotas = 0;
    for (int m = 0; m < kPartidos; ++m) {
        if (!g.partidosActivos[m]) continue;
        const int h = Local(apuesta[m]), a = Visitante(apuesta[m]);
        victorias += h > a;
        empates += h == a;
        derrotas += h < a;
    }
    // The bet is rejected when any participating result kind has an unaccepted count. Counts use
    // active matches only.
    return (participa(g.victoriaslocales) && !g.victoriaslocales[victorias]) ||
           (participa(g.empates) && !g.empates[empates]) ||
           (participa(g.derrotaslocales) && !g.derrotaslocales[derrotas]);
}

inline Veredicto ReglaSumaGoles(const SumaGoles& g, const std::uint8_t* apuesta) {
    // Undefined when no team is active, whatever sums are allowed.
    if (std::none_of(g.partidosActivos.begin(), g.partidosActivos.end(), [](bool f) { return f; }))
        return {};
    int suma = 0;
    for (int t = 1; t <= kEquipos; ++t) {
        if (!g.partidosActivos[t - 1]) continue;
        const int r = apuesta[(t - 1) / 2];
        // Teams are numbered from 1. An odd t is the home side of match (t-1)/2 and an even t the
        // away side. M adds 3, so team 1 with code 16 contributes 3.
        suma += t % 2 == 1 ? Local(r) : Visitante(r);
    }
    return !g.sumagoles[suma];
}

inline Veredicto ReglaGrupoResultados(const GrupoResultados& g, const std::uint8_t* apuesta) {
    // Only the accepted-count flags decide definedness, so selections alone leave the record
    // undefined.
    if (std::none_of(g.aciertos.begin(), g.aciertos.end(), [](bool f) { return f; })) return {};
    int aciertos = 0;
    // Each match adds one when the bet's code is among that match's selections, so the count runs
    // from 0 to 6.
    for (int m = 0; m < kPartidos; ++m) aciertos += g.pronosticosPartido[m][apuesta[m] - 1];
    return !g.aciertos[aciertos];
}

// Figure 1..11 by the number of distinct Resultados and the counts that occur.
inline int FiguraLiteral(const std::uint8_t* apuesta) {
    int cuenta[kResultados + 1] = {};
    for (int m = 0; m < kPartidos; ++m) ++cuenta[apuesta[m]];
    const int distintos = static_cast<int>(
        std::count_if(cuenta + 1, cuenta + kResultados + 1, [](int c) { return c > 0; }));
    // cuenta[c] is how many matches show code c, and the figure follows from how many codes occur
    // and which counts appear. For example, 5 9 9 5 5 1 has three codes with counts 3, 2 and 1.
    // There is no 4 but there is a 3, so the figure is 6, named 3-2-1.
    const auto hay = [&](int n) { return std::find(cuenta + 1, cuenta + 17, n) != cuenta + 17; };
    switch (distintos) {
        case 1:
            return 1;
        case 2:
            // Two codes split six matches as 5+1, 4+2 or 3+3, so once 5 and 4 are ruled out the
            // figure is 5, named 3-3.
            return hay(5) ? 2 : hay(4) ? 3 : 5;
        case 3:
            return hay(4) ? 4 : hay(3) ? 6 : 8;
        case 4:
            return hay(3) ? 7 : 9;
        case 5:
            return 10;
        default:
            return 11;
    }
}

inline Veredicto ReglaFiguras(const std::array<bool, kFiguras>& figuras,
                              const std::uint8_t* apuesta) {
    // Undefined when no figure is accepted. Otherwise figure f reads flag f-1.
    if (std::none_of(figuras.begin(), figuras.end(), [](bool f) { return f; })) return {};
    return !figuras[FiguraLiteral(apuesta) - 1];
}

// --- random definitions ---

// Random records mix the shapes that matter: undefined ones, texts that are not valid forms,
// flags left set above what a record can reach, and accepted-count sets dense enough that a
// system is thinned rather than emptied.
class Azar {
  public:
    explicit Azar(std::uint32_t semilla) : motor_(semilla) {}

    int entero(int desde, int hasta) {
        return std::uniform_int_distribution<int>(desde, hasta)(motor_);
    }
    bool moneda(double p) { return std::bernoulli_distribution(p)(motor_); }

    template <std::size_t N>
    void flags(std::array<bool, N>& f, double p) {
        for (auto& x : f) x = moneda(p);
    }

    std::string textoNoValido() {
        static constexpr const char* kTextos[] = {"m-m", "0-0 ", "M",   "",   "1 1",
                                                  "m  ", "3  ",  " 1 ", "---"};
        // Each text differs from every form in kGuiones and kGoles by case, padding or shape.
        return kTextos[entero(0, 8)];
    }

    CBResultados cbResultados() {
        CBResultados cb;
        for (auto& t : cb.pronostico) {
            const int tipo = entero(0, 9);
            // tipo 0..4 leaves kSinPronostico, 5..8 draws a valid form and 9 an invalid text, so
            // records with no valid forecast, which are undefined, come up often.
            t = tipo < 5   ? kSinPronostico
                : tipo < 9 ? std::string(kGuiones[entero(0, 15)])
                           : textoNoValido();
        }
        flags(cb.aciertos, 0.85);
        return cb;
    }

    CBGoles cbGoles() {
        CBGoles cb;
        for (auto& t : cb.pronostico) {
            const int tipo = entero(0, 9);
            t = tipo < 5   ? kSinPronostico
                : tipo < 9 ? std::string(kGoles[entero(0, 3)])
                           : textoNoValido();
        }
        flags(cb.aciertos, 0.9);
        return cb;
    }

    Grupo grupo() {
        Grupo g;
        // Members are on with probability 0.3, so about 0.7^6 ≈ 12% of groups have none and are
        // undefined.
        flags(g.partidosActivos, 0.3);
        flags(g.victoriaslocales, 0.6);
        flags(g.empates, 0.6);
        flags(g.derrotaslocales, 0.6);
        // Three groups in ten lose every draw flag, so draws take no part in their verdict.
        if (moneda(0.3)) g.empates.fill(false);
        return g;
    }

    SumaGoles sumaGoles() {
        SumaGoles g;
        flags(g.partidosActivos, 0.25);
        flags(g.sumagoles, 0.9);
        return g;
    }

    GrupoResultados grupoResultados() {
        GrupoResultados g;
        // Half the matches get no selections. One record in five has all aciertos off and is
        // undefined.
        for (auto& partido : g.pronosticosPartido) flags(partido, moneda(0.5) ? 0.3 : 0.0);
        flags(g.aciertos, moneda(0.2) ? 0.0 : 0.8);
        return g;
    }

    std::array<bool, kFiguras> figuras() {
        std::array<bool, kFiguras> f{};
        flags(f, moneda(0.2) ? 0.0 : 0.9);
        return f;
    }

    // A bet drawn from a few codes, so that every figure turns up often.
    void apuesta(std::uint8_t* fila) {
        std::uint8_t codigos[kPartidos];
        const int distintos = entero(1, kPartidos);
        for (int i = 0; i < distintos; ++i) codigos[i] = static_cast<std::uint8_t>(entero(1, 16));
        // Drawing 1..6 codes, possibly repeated, and filling the matches from them makes bets with
        // few distinct codes common.
        for (int m = 0; m < kPartidos; ++m) fila[m] = codigos[entero(0, distintos - 1)];
    }

    // A store with a handful of defined records of each kind among undefined ones.
    Filtros filtros() {
        Filtros f;
        // Each kind is switched on with probability 0.7.
        for (auto& a : f.activado) a = moneda(0.7);
        const auto algunos = [this](auto& registros, auto nuevo) {
            const int definidos = entero(0, 4);
            for (int i = 0; i < definidos; ++i)
                registros[entero(0, kRegistrosFiltro - 1)] = nuevo();
        };
        algunos(f.cbResultados, [this] { return cbResultados(); });
        algunos(f.grupos, [this] { return grupo(); });
        algunos(f.cbGoles, [this] { return cbGoles(); });
        algunos(f.sumaGoles, [this] { return sumaGoles(); });
        algunos(f.gruposResultados, [this] { return grupoResultados(); });
        f.figurasResultados = figuras();
        return f;
    }

  private:
    std::mt19937 motor_;
};

}  // namespace velmora::prueba
