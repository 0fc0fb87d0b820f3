/*
 * Implements the reference covering reducers over the product space of each match's code
 * positions, with points numbered in mixed radix. BuildTable gives every point a counter of the
 * targets within radius r_ of it; a cycle repeatedly picks the candidate with the largest counter,
 * and Update lowers the counters of the targets that pick newly covers. Every cycle starts from
 * the table kept by SaveTable, so the order BuildTable, SaveTable, then cycles that restore tabla_
 * from copia_ is required. Between cycles the candidate order orden_ is shuffled from the shared
 * generator, seeded from the cycle counter. Reducir chooses the seed, runs the initial passes and
 * either the 007R or the Trebol loop.
 */
#include "engine/ReferenciaReduccion.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "modelo/Aleatorio.h"

namespace velmora::referencia {

// --- the space ---

std::uint64_t Problema::total() const {
    // Product of the option counts; a match with no codes makes the space empty.
    std::uint64_t t = 1;
    for (int m = 0; m < kPartidos; ++m) t *= static_cast<std::uint64_t>(c(m));
    return t;
}

std::uint64_t Problema::IndiceLineal(const Punto& p) const {
    std::uint64_t i = 0;
    // Mixed radix with the first match most significant; for counts 2,3,1,1,1,1 the point
    // (2,3,1,1,1,1) gives ((1)*3+2)*1... = 5, the last index.
    for (int m = 0; m < kPartidos; ++m) i = i * static_cast<std::uint64_t>(c(m)) + (p[m] - 1);
    return i;
}

Punto Problema::PuntoDeIndice(std::uint64_t i) const {
    Punto p{};
    // Inverse of IndiceLineal, so it peels off digits from the last, least significant match.
    for (int m = kPartidos - 1; m >= 0; --m) {
        p[m] = static_cast<int>(i % static_cast<std::uint64_t>(c(m))) + 1;
        i /= static_cast<std::uint64_t>(c(m));
    }
    return p;
}

Codigos Problema::ACodigos(const Punto& p) const {
    Codigos r{};
    for (int m = 0; m < kPartidos; ++m) r[m] = codigos[m][p[m] - 1];
    return r;
}

Problema DesdeCodigos(const std::array<std::vector<int>, kPartidos>& codigos) {
    Problema pr;
    for (int m = 0; m < kPartidos; ++m) {
        // The set sorts and drops duplicates, so each code's position is its 1-based rank.
        std::set<int> usados(codigos[m].begin(), codigos[m].end());
        pr.codigos[m].assign(usados.begin(), usados.end());
    }
    pr.todoEsObjetivo = true;
    // Every point is a target, and condicionadas come out in ascending index.
    for (std::uint64_t i = 0; i < pr.total(); ++i) pr.condicionadas.push_back(pr.PuntoDeIndice(i));
    return pr;
}

Problema DesdeApuestas(const std::vector<Codigos>& apuestas) {
    Problema pr;
    std::array<std::set<int>, kPartidos> usados;
    for (const Codigos& a : apuestas) {
        for (int m = 0; m < kPartidos; ++m) usados[m].insert(a[m]);
    }
    for (int m = 0; m < kPartidos; ++m) pr.codigos[m].assign(usados[m].begin(), usados[m].end());
    pr.todoEsObjetivo = false;
    // Every point starts eliminated, then each bet clears its own point; duplicate bets clear the
    // same index.
    pr.marcaEliminada.assign(pr.total(), 1);
    for (const Codigos& a : apuestas) {
        Punto p{};
        for (int m = 0; m < kPartidos; ++m) {
            const auto& lista = pr.codigos[m];
            // The find cannot miss, because the lists were built from these same bets.
            p[m] =
                static_cast<int>(std::find(lista.begin(), lista.end(), a[m]) - lista.begin()) + 1;
        }
        pr.marcaEliminada[pr.IndiceLineal(p)] = 0;
    }
    for (std::uint64_t i = 0; i < pr.total(); ++i) {
        if (pr.marcaEliminada[i] == 0) pr.condicionadas.push_back(pr.PuntoDeIndice(i));
    }
    return pr;
}

// --- neighbourhoods ---

// The points at distance exactly `faltan` more matches: choose the matches in increasing order
// (the first one varying slowest) and in each any position other than y's; single-option
// matches never contribute.
template <class F>
void ReduccionLiteral::distancia(const Punto& y, Punto& x, int desde, int faltan, int d,
                                 F& f) const {
    // Base case: x now differs from y in exactly d matches.
    if (faltan == 0) {
        f(static_cast<const Punto&>(x), d);
        return;
    }
    for (int m = desde; m < kPartidos; ++m) {
        if (problema_.c(m) == 1) continue;
        for (int p = 1; p <= problema_.c(m); ++p) {
            if (p == y[m]) continue;
            x[m] = p;
            distancia(y, x, m + 1, faltan - 1, d, f);
        }
        // Restores y's value before trying later matches, so each branch changes only matches
        // above m.
        x[m] = y[m];
    }
}

template <class F>
void ReduccionLiteral::vecindad(const Punto& y, F&& f) const {
    Punto x = y;
    // Distances ascend, so y itself (d = 0) is reported first.
    for (int d = 0; d <= r_; ++d) distancia(y, x, 0, d, d, f);
}

// --- the run ---

ReduccionLiteral::ReduccionLiteral(const Problema& problema, const Ajustes& ajustes,
                                   Progreso& progreso)
    : condicionadas(problema.condicionadas),
      problema_(problema),
      ajustes_(ajustes),
      progreso_(progreso),
      n_(static_cast<std::int64_t>(problema.condicionadas.size())),
      r_(ajustes.radio),
      tabla_(problema.total(), 0) {
    // contador starts at n_ (no reduction yet), and bestCount_ at n_ + 1, so the first completed
    // cycle always counts as an improvement.
    contador = n_;
    desorden = n_ / 8;
    bestCount_ = n_ + 1;
    identidad();
}

bool ReduccionLiteral::objetivo(const Punto& y) const {
    // marcaEliminada is read only when not every point is a target.
    return problema_.todoEsObjetivo || problema_.marcaEliminada[problema_.IndiceLineal(y)] == 0;
}

void ReduccionLiteral::identidad() {
    orden_.resize(static_cast<std::size_t>(n_));
    for (std::int64_t j = 0; j < n_; ++j) orden_[j] = static_cast<std::uint32_t>(j + 1);
}

bool ReduccionLiteral::BuildTable() {
    lblCiclos = "Analizando ...";
    std::fill(tabla_.begin(), tabla_.end(), 0);
    const std::uint64_t t = problema_.total();
    bool interrumpida = false;
    for (std::uint64_t i = 0; i < t; ++i) {
        const Punto y = problema_.PuntoDeIndice(i);
        if (objetivo(y)) {
            // After this walk each counter holds how many targets a pick at that point would
            // cover.
            vecindad(y, [&](const Punto& x, int) { ++contadorDe(x); });
        }
        // Yields every 500 points; an interruption leaves a partial table and returns false.
        if ((i + 1) % 500 == 0 && progreso_.ceder(PuntoCesion::Tabla)) {
            interrumpida = true;
            break;
        }
    }
    // "0" is the mark that no cycle has finished, which Reducir tests.
    lblCiclos = "0";
    return !interrumpida;
}

Punto ReduccionLiteral::Pick(std::optional<std::int32_t> umbral) {
    const bool atras = ajustes_.masGoles;
    const std::int64_t inicio = atras ? n_ : 1;
    std::int32_t best = 0;
    std::int64_t elegida = 0;
    for (;;) {
        bool acierto = false;
        // Scans from where the last pick stopped, forward, or backward in "+goles" mode.
        for (std::int64_t j = scan_; atras ? j >= 1 : j <= n_; atras ? --j : ++j) {
            const std::int32_t v = V(j);
            if (v > best) {
                best = v;
                elegida = j;
                // techo_ is the best value the previous pick reached, and counters only go down,
                // so a candidate equal to it cannot be beaten.
                if (v == techo_ || (umbral && v >= *umbral)) {
                    scan_ = atras ? j - 1 : j + 1;
                    acierto = true;
                    break;
                }
            }
        }
        // A pass that began at the start saw every candidate, so best is the maximum; otherwise it
        // rescans from the start with the ceiling one lower.
        if (acierto || scan_ == inicio) break;
        scan_ = inicio;
        techo_ -= 1;
        best -= 1;
    }
    // While targets are uncovered some candidate (an uncovered one) has a counter of 1 or more.
    if (elegida == 0) throw std::logic_error("pick without a candidate");
    techo_ = best;
    // The chosen counter is exactly the number of targets this pick newly covers.
    covered_ += best;
    // orden_ and condicionadas are both 1-based here.
    return condicionadas[orden_[elegida - 1] - 1];
}

void ReduccionLiteral::Update(const Punto& q) {
    // For every target within radius of q that was not already covered, decrement the counters
    // around it, so no later pick counts it again.
    vecindad(q, [&](const Punto& y, int d) {
        // Yields for neighbours at distance 3 and more.
        if (d >= 3) progreso_.ceder(PuntoCesion::Vecino);
        if (!objetivo(y)) return;
        if (r_ > 0) {
            bool cubierto = false;
            if (r_ == 1) {
                vecindad(y,
                         [&](const Punto& x, int) { cubierto = cubierto || contadorDe(x) == 0; });
            } else {
                // elegidas_ holds this cycle's earlier picks but not q, which Cycle appends only
                // after Update.
                for (const Punto& e : elegidas_) {
                    int difieren = 0;
                    // Stops counting as soon as the difference exceeds the radius.
                    for (int m = 0; m < kPartidos && difieren <= r_; ++m) difieren += e[m] != y[m];
                    if (difieren <= r_) {
                        cubierto = true;
                        break;
                    }
                }
            }
            if (cubierto) return;
        }
        vecindad(y, [&](const Punto& x, int) { --contadorDe(x); });
    });
}

void ReduccionLiteral::Shuffle() {
    // With random search off the seed is the cycle counter alone, so each run repeats the same
    // shuffles.
    GeneradorCompartido().sembrar(ajustes_.aleatoria ? semilla + cycleCounter_ : cycleCounter_);
    permutar();
}

// The swaps of a shuffle, drawing from the generator as it was seeded.
void ReduccionLiteral::permutar() {
    Aleatorio& azar = GeneradorCompartido();
    const std::int64_t a = desorden;
    if (!ajustes_.masGoles) {
        for (std::int64_t pos = 1; pos <= a; ++pos) {
            // Swaps each of the first a positions with a position drawn from the draw scaled by a.
            const auto j = static_cast<std::int64_t>(azar.siguiente() * double(a) + 1);
            std::swap(orden_[pos - 1], orden_[j - 1]);
        }
    } else if (a >= 0) {
        // In "+goles" mode the tail from n_ - a to n_ is disordered instead, and j is clamped to
        // n_.
        for (std::int64_t pos = n_ - a; pos <= n_; ++pos) {
            auto j = static_cast<std::int64_t>(azar.siguiente() * double(a + 1) + double(n_ - a));
            if (j > n_) j = n_;
            std::swap(orden_[pos - 1], orden_[j - 1]);
        }
    }
}

void ReduccionLiteral::InitialPasses() {
    const std::uint64_t p = ajustes_.pasadas;
    // Later shuffle seeds continue from p, after these passes.
    cycleCounter_ = p;
    if (p == 0 || ajustes_.aleatoria) return;
    // Applies the shuffles seeded 1..p in advance, so the first cycle already sees a disturbed
    // order.
    for (std::uint64_t i = 1; i <= p; ++i) {
        GeneradorCompartido().sembrar(i);
        permutar();
        if (i % 600 == 0) {
            lblCiclos = std::to_string(i);
            if (progreso_.ceder(PuntoCesion::PasadaInicial)) break;
        }
    }
    lblCiclos = std::to_string(p);
}

bool ReduccionLiteral::otroPaso(std::int64_t progreso) const {
    if (ajustes_.porColumnas) {
        // Column mode stops at full coverage, or at the requested count of columns when cycles are
        // off.
        return progreso < 100 &&
               !(!ajustes_.ciclos && static_cast<std::uint64_t>(count_) == ajustes_.columnas);
    }
    // Example: n_ = 200, 190 covered gives 95, so a porcentaje of 95 ends the cycle.
    return progreso < static_cast<std::int64_t>(ajustes_.porcentaje);
}

bool ReduccionLiteral::Cycle(bool trebol) {
    elegidas_.clear();
    covered_ = 0;
    count_ = 0;
    techo_ = primerValor_;
    scan_ = ajustes_.masGoles ? n_ : 1;
    Ciclo traza1;
    traza1.umbral = nrActual_;
    for (;;) {
        const Punto q = trebol ? Pick(nrActual_) : Pick(std::nullopt);
        if (primeraElegida_) {
            primeraElegida_ = false;
            primerValor_ = static_cast<std::int32_t>(covered_);
            if (trebol) {
                nrMaximo_ = nrActual_ = static_cast<std::int32_t>(covered_);
                const std::int32_t v = nrActual_;
                // Example: a first pick covering 300 targets gives a threshold of 300 and a step
                // of 20.
                step_ = v > 1000 ? 100 : v > 500 ? 50 : v > 200 ? 20 : v > 50 ? 10 : 1;
            }
            traza1.umbral = nrActual_;
        }
        Update(q);
        count_ += 1;
        traza1.elegidas.push_back(q);
        // Reaching the best count can no longer improve, so the cycle is dropped; this pick does
        // not reach elegidas_.
        if (count_ == bestCount_) {
            traza1.abandonado = true;
            break;
        }
        elegidas_.push_back(q);
        const auto progreso = static_cast<std::int64_t>(static_cast<double>(covered_) /
                                                        static_cast<double>(n_) * 100);
        // A stop request returns before the trace is recorded.
        if (progreso_.ceder(PuntoCesion::Paso)) return false;
        if (!otroPaso(progreso)) break;
    }
    traza1.numero = cycleCounter_ + 1;
    traza.push_back(std::move(traza1));
    return true;
}

// An improvement: the cycle's picks become the best result and the counters show it.
void ReduccionLiteral::mejora() {
    contador = count_;
    tooltip = "Obtenida en el ciclo: " + std::to_string(cycleCounter_);
    bestCount_ = count_;
    reducidas = elegidas_;
}

void ReduccionLiteral::Reduce007R() {
    if (!BuildTable()) return;
    SaveTable();
    for (;;) {
        if (!Cycle(false)) return;
        cycleCounter_ += 1;
        lblCiclos = std::to_string(cycleCounter_);
        if (count_ < bestCount_) {
            mejora();
            // One bet cannot be beaten, and column mode runs a single cycle.
            if (count_ == 1 || ajustes_.porColumnas) return;
        }
        // Restores the table saved before the first cycle.
        tabla_ = copia_;
        if (progreso_.ceder(PuntoCesion::FinCiclo)) return;
        Shuffle();
        if (!ajustes_.ciclos) return;
    }
}

void ReduccionLiteral::reordenar() {
    // Puts the best picks first, then the other bets in their earlier order; reducidas must hold
    // bestCount_ points.
    const std::vector<Punto> copia = condicionadas;
    const auto rn = static_cast<std::size_t>(bestCount_);
    for (std::size_t i = 0; i < rn; ++i) condicionadas[i] = reducidas[i];
    std::vector<std::uint8_t> marcas(problema_.total(), 0);
    for (std::size_t i = 0; i < rn; ++i) marcas[problema_.IndiceLineal(reducidas[i])] = 1;
    std::size_t siguiente = rn;
    for (std::size_t f = 0; f < copia.size(); ++f) {
        if (marcas[problema_.IndiceLineal(copia[f])] == 0) condicionadas[siguiente++] = copia[f];
        if ((f + 1) % 5000 == 0) progreso_.ceder(PuntoCesion::Reordenacion);
    }
}

void ReduccionLiteral::ReduceTrebol() {
    desorden = n_ / 10 - 1;
    nrMaximo_ = nrActual_ = 10000;
    if (!BuildTable()) return;
    SaveTable();
    primerValor_ = 1;
    bestCount_ = n_ + 1;
    sector_ = 0;
    for (;;) {
        if (!Cycle(true)) return;
        cycleCounter_ += 1;
        lblCiclos = std::to_string(cycleCounter_);
        if (count_ < bestCount_) {
            mejora();
            identidad();
            reordenar();
            if (count_ == 1 || ajustes_.porColumnas) return;
        }
        tabla_ = copia_;
        if (progreso_.ceder(PuntoCesion::FinCiclo)) return;
        // While the threshold is below its maximum, the next shuffles disturb only the first
        // bestCount_ - 1 candidates.
        desorden = nrActual_ + 1 <= nrMaximo_ ? bestCount_ - 1 : n_ / 10 - 1;
        sector_ += 1;
        // After sectores cycles the order is reset and the threshold drops by step_: with 300 and
        // 20 it goes 300, 280, ..., 20, then below 1 and back to 300.
        if (sector_ > ajustes_.sectores) {
            identidad();
            sector_ = 1;
            if (nrActual_ > 1) {
                nrActual_ -= step_;
                if (nrActual_ < 1) nrActual_ = nrMaximo_;
            } else {
                nrActual_ = nrMaximo_;
            }
        }
        Shuffle();
        if (!ajustes_.ciclos) return;
    }
}

Resultado Reducir(const Problema& problema, const Ajustes& ajustes, Progreso& progreso) {
    ReduccionLiteral r(problema, ajustes, progreso);
    // A typed seed wins; otherwise random search draws one from the shared generator.
    if (ajustes.semilla > 0) {
        r.semilla = ajustes.semilla;
    } else if (ajustes.aleatoria) {
        r.semilla = static_cast<std::uint64_t>(GeneradorCompartido().siguiente() * 9999999 + 1);
    }
    r.InitialPasses();
    if (ajustes.trebol) {
        r.ReduceTrebol();
    } else {
        r.Reduce007R();
    }

    Resultado res;
    // lblCiclos starts with a digit from 1 to 9 only once a cycle has finished; otherwise no
    // reduction is reported.
    const bool sinCiclo = r.lblCiclos.empty() || r.lblCiclos[0] < '1' || r.lblCiclos[0] > '9';
    if (sinCiclo) {
        res.contador = 0;
    } else {
        res.reducidas = r.reducidas;
        res.contador = r.contador;
        res.tooltip = r.tooltip;
    }
    res.ciclos = r.lblCiclos;
    res.condicionadas = r.condicionadas;
    res.semilla = r.semilla;
    res.traza = std::move(r.traza);
    return res;
}

}  // namespace velmora::referencia
