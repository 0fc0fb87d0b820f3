#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "filters/AplicarFiltros.h"
#include "filters/RecorridoPorRegistros.h"
#include "filters/ReglasFiltros.h"

namespace velmora {
namespace {

using prueba::Local;
using prueba::Visitante;

using Filtrado =
    std::function<std::int32_t(Filtros&, const AlmacenApuestas&, MarcasEliminadas&, Progreso&)>;

struct Variante {
    const char* nombre;
    Filtrado filtrar;
};

// The driver and the plain walk are held to the same expectations.
const Variante kFiltrados[] = {{"single pass", AplicarFiltros},
                               {"record by record", RecorridoPorRegistros}};

AlmacenApuestas SistemaDe(const std::vector<std::vector<int>>& filas) {
    AlmacenApuestas sistema(filas.size());
    for (std::size_t i = 0; i < filas.size(); ++i) {
        for (int m = 0; m < kPartidos; ++m)
            sistema.fila(i)[m] = static_cast<std::uint8_t>(filas[i][m]);
    }
    return sistema;
}

// Every bet whose six Resultados are each one of "0-0", "1-1", "M-M", "M-0", "0-M", "2-1":
// draws (M-M among them), home and away wins, and goal sums from 0 to 3 per team.
AlmacenApuestas SistemaDeSeisResultados() {
    static constexpr std::uint8_t kCodigos[] = {1, 6, 16, 13, 4, 10};
    AlmacenApuestas sistema(46656);
    for (std::size_t i = 0; i < sistema.filas(); ++i) {
        std::size_t resto = i;
        for (int m = kPartidos - 1; m >= 0; --m, resto /= 6)
            sistema.fila(i)[m] = kCodigos[resto % 6];
    }
    return sistema;
}

bool Empate(int r) {
    return Local(r) == Visitante(r);
}

// The rules' own examples and the corners of each kind, each a single record of one kind on
// a system rich enough to show what it keeps.
TEST(AplicarFiltros, EachKindKeepsWhatItsRuleAllows) {
    using A = const std::uint8_t*;
    const struct {
        const char* nombre;
        TipoFiltro tipo;
        std::function<void(Filtros&)> definir;
        std::function<bool(A)> conservada;
    } casos[] = {
        {"CB: match 3 1-1 with hits 0 and 1 keeps everything", TipoFiltro::CBResultados,
         [](Filtros& f) {
             f.cbResultados[0].pronostico[2] = "1-1";
             f.cbResultados[0].aciertos[0] = f.cbResultados[0].aciertos[1] = true;
         },
         [](A) { return true; }},
        {"CB: match 3 1-1 with hit 1 only keeps 1-1 in match 3", TipoFiltro::CBResultados,
         [](Filtros& f) {
             f.cbResultados[0].pronostico[2] = "1-1";
             f.cbResultados[0].aciertos[1] = true;
         },
         [](A a) { return a[2] == 6; }},
        {"CB: texts that are not valid forms leave the record undefined", TipoFiltro::CBResultados,
         [](Filtros& f) { f.cbResultados[0].pronostico = {"m-m", "1-1 ", "11", "", "---", "M-"}; },
         [](A) { return true; }},
        {"CB: a defined record without accepted hits rejects everything", TipoFiltro::CBResultados,
         [](Filtros& f) { f.cbResultados[99].pronostico[5] = "M-M"; }, [](A) { return false; }},
        {"CB goles: home M in match 1 and away 0 in match 2, both hits", TipoFiltro::CBGoles,
         [](Filtros& f) {
             f.cbGoles[0].pronostico[0] = "M  ";
             f.cbGoles[0].pronostico[3] = "0  ";
             f.cbGoles[0].pronostico[5] = "m  ";  // not a goal class: not set
             f.cbGoles[0].aciertos[2] = true;
         },
         [](A a) { return Local(a[0]) == 3 && Visitante(a[1]) == 0; }},
        {"GRUPOS: members 1 and 2 with 2 draws only keep two draws", TipoFiltro::Grupos,
         [](Filtros& f) {
             f.grupos[0].partidosActivos[0] = f.grupos[0].partidosActivos[1] = true;
             f.grupos[0].empates[2] = true;
         },
         [](A a) { return Empate(a[0]) && Empate(a[1]); }},
        {"GRUPOS: flags above the last member match do not take part", TipoFiltro::Grupos,
         [](Filtros& f) {
             f.grupos[0].partidosActivos[0] = f.grupos[0].partidosActivos[1] = true;
             f.grupos[0].empates[2] = true;
             f.grupos[0].victoriaslocales[3] = f.grupos[0].derrotaslocales[6] = true;
         },
         [](A a) { return Empate(a[0]) && Empate(a[1]); }},
        {"GRUPOS: flags up to the last member's number take part, even past the member count",
         TipoFiltro::Grupos,
         [](Filtros& f) {
             f.grupos[0].partidosActivos[4] = f.grupos[0].partidosActivos[5] = true;
             f.grupos[0].victoriaslocales[4] = true;  // four home wins out of two members
         },
         [](A) { return false; }},
        {"GRUPOS: members without any count flag keep everything", TipoFiltro::Grupos,
         [](Filtros& f) { f.grupos[0].partidosActivos.fill(true); }, [](A) { return true; }},
        {"SUMAGOLES: both teams of match 1 with sums 0 to 2, M counting 3", TipoFiltro::SumaGoles,
         [](Filtros& f) {
             f.sumaGoles[0].partidosActivos[0] = f.sumaGoles[0].partidosActivos[1] = true;
             f.sumaGoles[0].sumagoles[0] = f.sumaGoles[0].sumagoles[1] = true;
             f.sumaGoles[0].sumagoles[2] = true;
         },
         [](A a) { return Local(a[0]) + Visitante(a[0]) <= 2; }},
        {"SUMAGOLES: all twelve teams with sum 36 only keep M-M everywhere", TipoFiltro::SumaGoles,
         [](Filtros& f) {
             f.sumaGoles[0].partidosActivos.fill(true);
             f.sumaGoles[0].sumagoles[36] = true;
         },
         [](A a) { return std::all_of(a, a + kPartidos, [](int r) { return r == 16; }); }},
        {"GRUPOS RESULTADOS: selections without hit flags do nothing", TipoFiltro::GruposResultados,
         [](Filtros& f) {
             for (auto& partido : f.gruposResultados[0].pronosticosPartido) partido.fill(true);
         },
         [](A) { return true; }},
        {"GRUPOS RESULTADOS: 0-0 or M-M in matches 1 and 2, both hit", TipoFiltro::GruposResultados,
         [](Filtros& f) {
             for (int m : {0, 1}) {
                 f.gruposResultados[0].pronosticosPartido[m][0] = true;
                 f.gruposResultados[0].pronosticosPartido[m][15] = true;
             }
             f.gruposResultados[0].aciertos[2] = true;
         },
         [](A a) { return (a[0] == 1 || a[0] == 16) && (a[1] == 1 || a[1] == 16); }},
        {"FIGURAS: only 1-1-1-1-1-1 keeps six different Resultados", TipoFiltro::FigurasResultados,
         [](Filtros& f) { f.figurasResultados[10] = true; },
         [](A a) {
             for (int i = 0; i < kPartidos; ++i) {
                 for (int j = i + 1; j < kPartidos; ++j) {
                     if (a[i] == a[j]) return false;
                 }
             }
             return true;
         }},
        {"FIGURAS: all eleven flags keep everything", TipoFiltro::FigurasResultados,
         [](Filtros& f) { f.figurasResultados.fill(true); }, [](A) { return true; }},
    };

    const AlmacenApuestas sistema = SistemaDeSeisResultados();
    for (const auto& caso : casos) {
        Filtros filtros;
        caso.definir(filtros);
        filtros.activado[static_cast<int>(caso.tipo)] = true;
        std::vector<std::uint8_t> esperadas(sistema.filas());
        std::int32_t rechazadas = 0;
        for (std::size_t i = 0; i < sistema.filas(); ++i) {
            esperadas[i] = !caso.conservada(sistema.fila(i));
            rechazadas += esperadas[i];
        }
        std::array<std::int32_t, kTiposFiltro> contadores{};
        contadores[static_cast<int>(caso.tipo)] = rechazadas;

        for (const auto& filtrado : kFiltrados) {
            SCOPED_TRACE(std::string(caso.nombre) + ", " + filtrado.nombre);
            MarcasEliminadas marcas(sistema.filas(), 0);
            SinProgreso progreso;
            EXPECT_EQ(filtrado.filtrar(filtros, sistema, marcas, progreso), rechazadas);
            EXPECT_EQ(filtros.eliminadasPorFiltro, contadores);
            EXPECT_EQ(std::vector<std::uint8_t>(marcas.datos(), marcas.datos() + marcas.filas()),
                      esperadas);
        }
    }
}

// A random system in one of three shapes: rows drawn one by one; the product of a few codes
// per match in expansion order, so that long runs share their first Resultados; and sorted
// draws, whose runs repeat rows.
AlmacenApuestas SistemaAleatorio(prueba::Azar& azar, int forma) {
    if (forma == 1) {
        std::array<std::vector<std::uint8_t>, kPartidos> codigos;
        std::size_t total = 1;
        for (int m = 0; m < kPartidos; ++m) {
            const int opciones = azar.entero(1, m < 4 ? 3 : kResultados);
            while (static_cast<int>(codigos[m].size()) < opciones) {
                const auto r = static_cast<std::uint8_t>(azar.entero(1, kResultados));
                if (std::find(codigos[m].begin(), codigos[m].end(), r) == codigos[m].end()) {
                    codigos[m].push_back(r);
                }
            }
            std::sort(codigos[m].begin(), codigos[m].end());
            total *= codigos[m].size();
        }
        AlmacenApuestas sistema(total);
        for (std::size_t i = 0; i < total; ++i) {
            std::size_t resto = i;
            for (int m = kPartidos - 1; m >= 0; --m) {
                sistema.fila(i)[m] = codigos[m][resto % codigos[m].size()];
                resto /= codigos[m].size();
            }
        }
        return sistema;
    }
    std::vector<std::array<std::uint8_t, kPartidos>> filas(azar.entero(0, 3000));
    for (auto& fila : filas) azar.apuesta(fila.data());
    if (forma == 2) std::sort(filas.begin(), filas.end());
    AlmacenApuestas sistema(filas.size());
    if (!filas.empty()) std::memcpy(sistema.datos(), filas.data(), filas.size() * kPartidos);
    return sistema;
}

// The single pass must leave exactly the marks and counters of the record-by-record walk on
// any system and any mix of definitions, rows already marked included.
TEST(AplicarFiltros, MatchesTheRecordByRecordWalk) {
    prueba::Azar azar(5150);
    std::array<std::int64_t, kTiposFiltro> porTipo{};
    std::int64_t filas = 0, supervivientes = 0;
    for (int prueba = 0; prueba < 450; ++prueba) {
        Filtros filtros = azar.filtros();
        const AlmacenApuestas sistema = SistemaAleatorio(azar, prueba % 3);
        MarcasEliminadas marcas(sistema.filas(), 0);
        const double premarcadas = azar.moneda(0.5) ? 0.0 : 0.2;
        for (std::size_t i = 0; i < sistema.filas(); ++i) marcas[i] = azar.moneda(premarcadas);
        MarcasEliminadas referencia(sistema.filas(), 0);
        if (sistema.filas() > 0) std::memcpy(referencia.datos(), marcas.datos(), marcas.filas());

        SinProgreso progreso;
        const std::int32_t esperado = RecorridoPorRegistros(filtros, sistema, referencia, progreso);
        const auto contadores = filtros.eliminadasPorFiltro;
        ASSERT_EQ(AplicarFiltros(filtros, sistema, marcas, progreso), esperado) << prueba;
        ASSERT_EQ(filtros.eliminadasPorFiltro, contadores) << prueba;
        ASSERT_EQ(std::memcmp(marcas.datos(), referencia.datos(), marcas.filas()), 0) << prueba;

        for (int k = 0; k < kTiposFiltro; ++k) porTipo[k] += contadores[k];
        filas += static_cast<std::int64_t>(sistema.filas());
        for (std::size_t i = 0; i < marcas.filas(); ++i) supervivientes += marcas[i] == 0;
    }
    // The comparison only means something if every kind eliminated bets and bets survived.
    for (int k = 0; k < kTiposFiltro; ++k) EXPECT_GT(porTipo[k], 0) << "kind " << k;
    EXPECT_GT(supervivientes, filas / 10);
}

TEST(AplicarFiltros, SwitchesDecideWhatRuns) {
    const AlmacenApuestas sistema = SistemaDeSeisResultados();
    Filtros definidos;  // every kind defined to reject something
    definidos.cbResultados[0].pronostico[0] = "0-0";
    definidos.cbResultados[0].aciertos[0] = true;
    definidos.grupos[0].partidosActivos[0] = true;
    definidos.grupos[0].empates[0] = true;
    definidos.cbGoles[0].pronostico[0] = "0  ";
    definidos.cbGoles[0].aciertos[0] = true;
    definidos.sumaGoles[0].partidosActivos[0] = true;
    definidos.sumaGoles[0].sumagoles[0] = true;
    definidos.gruposResultados[0].aciertos[0] = true;
    definidos.gruposResultados[0].pronosticosPartido[0][0] = true;
    definidos.figurasResultados[10] = true;

    const struct {
        const char* nombre;
        Filtros filtros;
        bool activos;
    } casos[] = {
        {"all switches off", definidos, false},
        {"all switches on, nothing defined", Filtros{}, true},
    };
    for (const auto& caso : casos) {
        for (const auto& filtrado : kFiltrados) {
            SCOPED_TRACE(std::string(caso.nombre) + ", " + filtrado.nombre);
            Filtros filtros = caso.filtros;
            filtros.activado.fill(caso.activos);
            filtros.eliminadasPorFiltro.fill(7);  // left from an earlier run
            MarcasEliminadas marcas(sistema.filas(), 0);
            SinProgreso progreso;
            EXPECT_EQ(filtrado.filtrar(filtros, sistema, marcas, progreso), 0);
            EXPECT_EQ(filtros.eliminadasPorFiltro, (std::array<std::int32_t, kTiposFiltro>{}));
            EXPECT_EQ(std::count(marcas.datos(), marcas.datos() + marcas.filas(), 0),
                      static_cast<long>(marcas.filas()));
        }
    }
}

// A bet two kinds reject is counted once, under the first kind in driver order, whatever the
// record numbers; rows marked before the run are neither looked at nor counted.
TEST(AplicarFiltros, ABetCountsUnderTheFirstKindThatRejectsIt) {
    const AlmacenApuestas sistema = SistemaDe({
        {1, 1, 1, 1, 1, 1},  // 0-0 in match 1: CB record 7 and GRUPOS record 1 reject it
        {6, 1, 1, 1, 1, 1},  // a draw in match 1 only: GRUPOS rejects it
        {5, 1, 1, 1, 1, 1},  // a home win: kept
        {1, 2, 3, 4, 5, 6},  // already marked
    });
    Filtros filtros;
    filtros.cbResultados[6].pronostico[0] = "0-0";
    filtros.cbResultados[6].aciertos[0] = true;
    filtros.grupos[0].partidosActivos[0] = true;
    filtros.grupos[0].empates[0] = true;
    filtros.activado[0] = filtros.activado[1] = true;
    for (const auto& filtrado : kFiltrados) {
        SCOPED_TRACE(filtrado.nombre);
        MarcasEliminadas marcas(4, 0);
        marcas[3] = 1;
        SinProgreso progreso;
        EXPECT_EQ(filtrado.filtrar(filtros, sistema, marcas, progreso), 2);
        EXPECT_EQ(filtros.eliminadasPorFiltro, (std::array<std::int32_t, kTiposFiltro>{1, 1}));
        EXPECT_EQ((std::vector<int>{marcas[0], marcas[1], marcas[2], marcas[3]}),
                  (std::vector<int>{1, 1, 0, 1}));
    }
}

// Keeps a copy of the marks at each yield, and asks to stop every time: the filters must finish
// anyway.
class ProgresoEspia final : public Progreso {
  public:
    explicit ProgresoEspia(const MarcasEliminadas& marcas) : marcas_(marcas) {}
    bool ceder(PuntoCesion punto) override {
        EXPECT_EQ(punto, PuntoCesion::Filtros);
        copias.emplace_back(marcas_.datos(), marcas_.datos() + marcas_.filas());
        return true;
    }
    std::vector<std::vector<std::uint8_t>> copias;

  private:
    const MarcasEliminadas& marcas_;
};

// At the yield before row i (1-based, a multiple of 1000) rows 1..i-1 carry their final marks,
// whether rows are judged one by one or in blocks. The plain walks have not touched the rest yet;
// the single pass judges rows a million at a time on every core and then makes their yields, so
// in these systems every row is already final at every yield.
TEST(AplicarFiltros, YieldsBeforeEveryThousandthRowAndIgnoresStopRequests) {
    Filtros filtros;  // one record: "0-2" in match 4 is rejected
    filtros.cbResultados[0].pronostico[3] = "0-2";
    filtros.cbResultados[0].aciertos[0] = true;
    filtros.activado[0] = true;
    const Filtrado soloElRegistro = [](Filtros& f, const AlmacenApuestas& s, MarcasEliminadas& m,
                                       Progreso& p) { return FiltrarCBResultados(f, 1, s, m, p); };
    // Rows all equal, with "0-2" (rejected) or "0-0" (kept) in match 4; or every Resultado in
    // matches 4 to 6: blocks of 256 rows sharing their first four matches, one rejected whole.
    enum class Forma { Rechazadas, Conservadas, Producto };
    const auto sistemaDe = [](std::size_t filas, Forma forma) {
        AlmacenApuestas sistema(filas);
        for (std::size_t i = 0; i < filas; ++i) {
            std::uint8_t* fila = sistema.fila(i);
            std::fill_n(fila, kPartidos, std::uint8_t(forma == Forma::Conservadas ? 1 : 3));
            if (forma == Forma::Producto) {
                fila[0] = fila[1] = fila[2] = 1;
                fila[3] = static_cast<std::uint8_t>(i / 256 + 1);
                fila[4] = static_cast<std::uint8_t>(i / 16 % 16 + 1);
                fila[5] = static_cast<std::uint8_t>(i % 16 + 1);
            }
        }
        return sistema;
    };
    const struct {
        std::size_t filas;
        Forma forma;
        std::int32_t rechazadas;
    } casos[] = {
        {999, Forma::Rechazadas, 999},   {1000, Forma::Rechazadas, 1000},
        {2500, Forma::Rechazadas, 2500}, {1000, Forma::Conservadas, 0},
        {4096, Forma::Producto, 256},
    };
    for (const auto& caso : casos) {
        const AlmacenApuestas sistema = sistemaDe(caso.filas, caso.forma);
        for (const auto& [nombre, filtrar] :
             {kFiltrados[0], kFiltrados[1], Variante{"evaluator", soloElRegistro}}) {
            SCOPED_TRACE(std::string(nombre) + ", " + std::to_string(caso.filas) + " rows");
            MarcasEliminadas marcas(caso.filas, 0);
            ProgresoEspia progreso(marcas);
            EXPECT_EQ(filtrar(filtros, sistema, marcas, progreso), caso.rechazadas);
            ASSERT_EQ(progreso.copias.size(), caso.filas / 1000);
            const bool porRondas = std::string(nombre) == kFiltrados[0].nombre;
            for (std::size_t k = 0; k < progreso.copias.size(); ++k) {
                std::vector<std::uint8_t> esperada(marcas.datos(), marcas.datos() + caso.filas);
                if (porRondas) {
                    EXPECT_EQ(progreso.copias[k], esperada) << "yield " << k + 1;
                    continue;
                }
                std::fill(esperada.begin() + (k + 1) * 1000 - 1, esperada.end(), 0);
                EXPECT_EQ(progreso.copias[k], esperada) << "yield " << k + 1;
            }
        }
    }
}

}  // namespace
}  // namespace velmora
