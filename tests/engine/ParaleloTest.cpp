// The steps that run on every core give, byte for byte, what they give on one: each case runs
// once in an arena of one thread and once in an arena of four, on systems big enough to be
// split into many ranges (and, where the step works in rounds, into more than one round).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <tbb/global_control.h>
#include <tbb/task_arena.h>

#include "engine/Calcular.h"
#include "engine/MejorarReduccion.h"
#include "engine/ReductorCobertura.h"

namespace velmora {
namespace {

// Everything a run leaves, as bytes.
class Huella {
  public:
    void anadir(const void* datos, std::size_t bytes) {
        const auto* p = static_cast<const std::uint8_t*>(datos);
        bytes_.insert(bytes_.end(), p, p + bytes);
    }
    void anadir(std::int64_t n) { anadir(&n, sizeof n); }
    void anadir(const std::string& texto) {
        anadir(static_cast<std::int64_t>(texto.size()));
        anadir(texto.data(), texto.size());
    }
    void anadir(const AlmacenApuestas& a) {
        anadir(static_cast<std::int64_t>(a.filas()));
        anadir(a.datos(), a.filas() * AlmacenApuestas::kCeldas);
    }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

  private:
    std::vector<std::uint8_t> bytes_;
};

// Logs every yield with the bar it shows, and asks to stop at the `vez`-th yield of `punto`
// (never with vez 0), and from then on.
class Registro final : public Progreso {
  public:
    Registro(const Combinacion& c, PuntoCesion punto, int vez) : c_(c), punto_(punto), vez_(vez) {}
    bool ceder(PuntoCesion punto) override {
        cesiones.push_back({static_cast<int>(punto), c_.indicadores.barra});
        if (punto == punto_ && ++vistas_ == vez_) detenido_ = true;
        return detenido_;
    }
    int veces(PuntoCesion punto) const {
        int n = 0;
        for (const auto& [p, barra] : cesiones) n += p == static_cast<int>(punto);
        return n;
    }
    std::vector<std::pair<int, int>> cesiones;

  private:
    const Combinacion& c_;
    PuntoCesion punto_;
    int vez_;
    int vistas_ = 0;
    bool detenido_ = false;
};

struct NotificadorMudo final : Notificador {
    void error(const std::string&) override {}
    void aviso(const std::string&) override {}
};

// One record of every paged kind and the figures, each thinning the system a little, so that
// every kind eliminates some rows and the first kind that rejects a row is the one counted.
void PonerFiltros(Filtros& f) {
    f.cbResultados[0].pronostico = {"0-0", "1-1", "2-2", "0-0", "1-1", "2-2"};
    for (int h = 0; h <= 3; ++h) f.cbResultados[0].aciertos[h] = true;
    f.grupos[0].partidosActivos = {true, true, true, false, false, false};
    for (int n = 0; n <= 2; ++n) f.grupos[0].victoriaslocales[n] = true;
    f.grupos[0].empates.fill(true);
    f.grupos[0].derrotaslocales.fill(true);
    f.cbGoles[0].pronostico = {"0  ", "1  ", "0  ", "1  ", "2  ", "M  ",
                               "0  ", "1  ", "0  ", "1  ", "2  ", "M  "};
    for (int h = 0; h <= 7; ++h) f.cbGoles[0].aciertos[h] = true;
    for (int t = 0; t < 4; ++t) f.sumaGoles[0].partidosActivos[t] = true;
    for (int s = 1; s <= 8; ++s) f.sumaGoles[0].sumagoles[s] = true;
    for (auto& partido : f.gruposResultados[0].pronosticosPartido) {
        for (int r = 0; r < 4; ++r) partido[r] = true;
    }
    for (int h = 0; h <= 4; ++h) f.gruposResultados[0].aciertos[h] = true;
    f.figurasResultados.fill(true);
    f.figurasResultados[1] = false;  // no "5-1"
    f.activado.fill(true);
}

struct Calculo {
    const char* nombre;
    int codigos;  // Resultados 1..codigos in every match; 0 for imported bets
    bool filtros;
    int radio;  // 0: direct copy
    bool trebol;
    PuntoCesion parada;
    int vez;
};

// "Calcular" on a fresh set-up, and everything it leaves.
std::vector<std::uint8_t> Calcular(const Calculo& k) {
    Combinacion c;
    if (k.codigos > 0) {
        for (int m = 0; m < kPartidos; ++m) {
            for (int r = 0; r < k.codigos; ++r) c.clicResultado(m, r);
        }
    } else {
        // 300,000 bets over 12 Resultados a match, some of them repeated.
        AlmacenApuestas importadas(300000);
        std::uint32_t x = 12345;
        for (std::size_t i = 0; i < importadas.filas() * AlmacenApuestas::kCeldas; ++i) {
            x = x * 1103515245u + 12345u;
            importadas.datos()[i] = static_cast<std::uint8_t>(x >> 16) % 12 + 1;
        }
        c.cambiarModo(ModoBase::DesdeFichero);
        c.fijarImportadas(std::move(importadas));
    }
    if (k.filtros) PonerFiltros(c.filtros);
    c.ajustes.tipo = k.radio;
    c.ajustes.reductor = static_cast<int>(k.trebol ? IndiceReductor::Trebol : IndiceReductor::R007);
    c.ajustes.ciclos = true;
    c.ajustes.semilla = "5";
    Reductor007R r007;
    ReductorTrebol trebol;
    NotificadorMudo notificador;
    Registro registro(c, k.parada, k.vez);
    velmora::Calcular(c, CatalogoReductores{&r007, &trebol}, registro, notificador);

    if (k.filtros) {
        for (int t = 0; t < kTiposFiltro; ++t) {
            EXPECT_GT(c.filtros.eliminadasPorFiltro[t], 0) << "kind " << t;
        }
    }
    if (k.radio > 0) {
        EXPECT_EQ(c.indicadores.ciclos, std::to_string(k.vez));
        EXPECT_FALSE(c.apuestasReducidas.vacio());
    }
    Huella h;
    h.anadir(c.sistemaTotal);
    h.anadir(c.marcaEliminada.datos(), c.marcaEliminada.filas());
    h.anadir(c.filtros.eliminadasPorFiltro.data(), sizeof c.filtros.eliminadasPorFiltro);
    h.anadir(c.apuestasCondicionadas);
    h.anadir(c.apuestasReducidas);
    h.anadir(c.contadores.condicionadas);
    h.anadir(c.contadores.reducidas);
    h.anadir(c.contadores.tooltipReducidas);
    h.anadir(c.indicadores.ciclos);
    h.anadir(static_cast<std::int64_t>(c.repetidas));
    h.anadir(registro.cesiones.data(), registro.cesiones.size() * sizeof registro.cesiones[0]);
    return h.bytes();
}

// Lets TBB start as many workers as the arena asks for, even on a machine with fewer cores, so
// that four threads really share the work.
template <class F>
auto EnHilos(int hilos, const F& f) {
    tbb::global_control permiso(tbb::global_control::max_allowed_parallelism,
                                static_cast<std::size_t>(hilos));
    tbb::task_arena arena(hilos);
    return arena.execute(f);
}

void ExpectMismosBytes(const std::vector<std::uint8_t>& uno,
                       const std::vector<std::uint8_t>& cuatro) {
    ASSERT_EQ(uno.size(), cuatro.size());
    const auto diferencia = std::mismatch(uno.begin(), uno.end(), cuatro.begin());
    EXPECT_TRUE(diferencia.first == uno.end())
        << "first difference at byte " << (diferencia.first - uno.begin());
}

TEST(Paralelo, CalcularLeavesTheSameBytesOnOneThreadAndOnFour) {
    const Calculo casos[] = {
        // Expansion, the filters over three rounds and the collection with its yields.
        {"12^6 filtered, direct copy", 12, true, 0, false, PuntoCesion::FinCiclo, 0},
        {"11^6 every bet a target, direct copy", 11, false, 0, false, PuntoCesion::FinCiclo, 0},
        {"imported bets filtered, direct copy", 0, true, 0, false, PuntoCesion::FinCiclo, 0},
        // Collection as positions, the table from line sums, three cycles with their restores.
        {"7^6 filtered, 007R radius 1", 7, true, 1, false, PuntoCesion::FinCiclo, 3},
        {"6^6 filtered, Trebol radius 2", 6, true, 2, true, PuntoCesion::FinCiclo, 3},
        {"7^6 every bet a target, 007R radius 1", 7, false, 1, false, PuntoCesion::FinCiclo, 2},
    };
    for (const Calculo& k : casos) {
        SCOPED_TRACE(k.nombre);
        const auto uno = EnHilos(1, [&] { return Calcular(k); });
        const auto cuatro = EnHilos(4, [&] { return Calcular(k); });
        ExpectMismosBytes(uno, cuatro);
    }
}

// The table is added up a round of sixteen yields at a time; a stop at any of them still ends
// the run there: no further yield, no reduction, lblCiclos back at "0".
TEST(Paralelo, StopDuringTheTableStillStops) {
    for (int vez : {1, 20, 47}) {
        SCOPED_TRACE(vez);
        Combinacion c;
        for (int m = 0; m < kPartidos; ++m) {
            for (int r = 0; r < 12; ++r) c.clicResultado(m, r);
        }
        PonerFiltros(c.filtros);
        c.ajustes.tipo = 2;
        Reductor007R r007;
        ReductorTrebol trebol;
        NotificadorMudo notificador;
        Registro registro(c, PuntoCesion::Tabla, vez);
        EnHilos(4, [&] {
            velmora::Calcular(c, CatalogoReductores{&r007, &trebol}, registro, notificador);
        });
        EXPECT_EQ(registro.veces(PuntoCesion::Tabla), vez);
        EXPECT_EQ(registro.cesiones.back().first, static_cast<int>(PuntoCesion::Tabla));
        EXPECT_TRUE(c.apuestasReducidas.vacio());
        EXPECT_EQ(c.indicadores.ciclos, "0");
    }
}

// The exact check of "Mejorar": bets spread over a million targets mark their surroundings on
// every core, many of them the same points.
TEST(Paralelo, UncoveredTargetsAreCountedAlikeOnOneThreadAndOnFour) {
    Combinacion c;
    for (int m = 0; m < kPartidos; ++m) {
        for (int r = 0; r < 10; ++r) c.clicResultado(m, r);
    }
    c.ajustes.tipo = 0;
    Reductor007R r007;
    ReductorTrebol trebol;
    NotificadorMudo notificador;
    SinProgreso sin;
    velmora::Calcular(c, CatalogoReductores{&r007, &trebol}, sin, notificador);
    const AlmacenApuestas& objetivos = c.apuestasCondicionadas;
    ASSERT_EQ(objetivos.filas(), 1000000u);
    // Every cada-th target as a bet: from overlapping surroundings to a sparse few.
    const struct {
        std::size_t cada;
        int radio;
    } casos[] = {{37, 1}, {3001, 1}, {1009, 2}, {3001, 2}};
    for (const auto& [cada, radio] : casos) {
        SCOPED_TRACE(std::to_string(cada) + " apart, radius " + std::to_string(radio));
        AlmacenApuestas apuestas(objetivos.filas() / cada);
        for (std::size_t i = 0; i < apuestas.filas(); ++i) {
            std::memcpy(apuestas.fila(i), objetivos.fila(i * cada), AlmacenApuestas::kCeldas);
        }
        const auto cuenta = [&, radio = radio] {
            return ObjetivosSinCubrir(objetivos, radio, apuestas);
        };
        const std::size_t uno = EnHilos(1, cuenta);
        EXPECT_GT(uno, 0u);
        EXPECT_LT(uno, objetivos.filas());
        EXPECT_EQ(EnHilos(4, cuenta), uno);
    }
}

}  // namespace
}  // namespace velmora
