#include <gtest/gtest.h>

#include <sys/resource.h>

#include <array>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <new>
#include <string>
#include <vector>

#include "engine/Calcular.h"
#include "engine/Expansion.h"
#include "engine/Textos.h"
#include "modelo/Aleatorio.h"
#include "support/SinMemoria.h"

namespace velmora {
namespace {

using Fila = std::array<std::uint8_t, kPartidos>;

// Copies every row out of the store, so the result stays valid after Calcular replaces the store
// and compares element by element.
std::vector<Fila> Filas(const AlmacenApuestas& almacen) {
    std::vector<Fila> filas(almacen.filas());
    for (std::size_t f = 0; f < almacen.filas(); ++f) {
        std::memcpy(filas[f].data(), almacen.fila(f), kPartidos);
    }
    return filas;
}

// The store is sized exactly to the list, and rows are written in list order, duplicates included.
AlmacenApuestas Almacen(std::initializer_list<Fila> filas) {
    AlmacenApuestas almacen(filas.size());
    std::size_t f = 0;
    for (const Fila& fila : filas) std::memcpy(almacen.fila(f++), fila.data(), kPartidos);
    return almacen;
}

// A Base por Resultados given as the allowed codes of each match.
void FijarBase(Combinacion& c, const std::array<std::vector<int>, kPartidos>& codigos) {
    // Codes are 1-based while clicResultado takes a 0-based cell, so code 16 clicks cell 15. Each
    // listed code is clicked once.
    for (int m = 0; m < kPartidos; ++m) {
        for (int r : codigos[m]) c.clicResultado(m, r - 1);
    }
}

// The mode is switched before the bets are handed over, and the store is moved in.
void Importar(Combinacion& c, AlmacenApuestas apuestas) {
    c.cambiarModo(ModoBase::DesdeFichero);
    c.fijarImportadas(std::move(apuestas));
}

// Keeps every message in arrival order so tests can compare the exact list, including its absence.
struct NotificadorGrabado final : Notificador {
    std::vector<std::string> errores;
    std::vector<std::string> avisos;
    void error(const std::string& texto) override { errores.push_back(texto); }
    void aviso(const std::string& texto) override { avisos.push_back(texto); }
};

// Counts the yields of each kind and remembers the progress bar at every direct-copy yield.
struct ProgresoContado final : Progreso {
    explicit ProgresoContado(const Combinacion& c) : combinacion(c) {}
    // Always returns false. The bar is read through the reference, so each recorded value is the
    // bar at the moment of that copy yield.
    bool ceder(PuntoCesion punto) override {
        ++cesiones[static_cast<int>(punto)];
        if (punto == PuntoCesion::CopiaDirecta) barras.push_back(combinacion.indicadores.barra);
        return false;
    }
    int veces(PuntoCesion punto) const { return cesiones[static_cast<int>(punto)]; }

    const Combinacion& combinacion;
    // One counter per PuntoCesion value, indexed by the enum's integer value.
    std::array<int, 8> cesiones{};
    std::vector<int> barras;
};

// A stand-in reducer: keeps the first `elegir` conditioned bets as the reduction and reports
// `ciclos` as the last completed cycle, recording what the pipeline handed over.
struct ReductorDoble final : Reductor {
    // memcpy copies this many rows from the conditioned bets, so it must not exceed their count.
    std::size_t elegir = 1;
    std::string ciclos = "1";
    bool sinMemoria = false;

    // Tests compare these with the number of runs: a run that fails inside preparar still calls
    // liberar, as the memory test's count of 2 shows.
    int preparado = 0;
    int liberado = 0;
    std::array<int, kPartidos> opciones{};
    std::size_t condicionadas = 0;
    ParametrosReduccion parametros;
    std::vector<Fila> vistas;  // the conditioned bets as reducir saw them
    bool ocupado = false;
    bool detenerVisible = false;
    bool peticionDetener = true;

    // Counts the call before throwing bad_alloc, which imitates tables that do not fit. The tests
    // expect kErrorMemoria and the previous result kept.
    void preparar(const ResultadosUsados& usados, std::size_t n, int, bool) override {
        ++preparado;
        if (sinMemoria) throw std::bad_alloc();
        for (int m = 0; m < kPartidos; ++m) opciones[m] = usados.opciones(m);
        condicionadas = n;
    }
    // Snapshots the flags while the reducer runs, so tests can see the busy state rather than the
    // idle state restored afterwards.
    void reducir(Combinacion& c, const ParametrosReduccion& p, Progreso&) override {
        parametros = p;
        vistas = Filas(c.apuestasCondicionadas);
        ocupado = c.indicadores.ocupado;
        detenerVisible = c.indicadores.detenerVisible;
        peticionDetener = c.peticionDetener;
        // Copies the first elegir rows exactly as handed over, which are positions. The tests show
        // them returned as codes, so the pipeline translates back after reducir.
        c.apuestasReducidas = AlmacenApuestas(elegir);
        std::memcpy(c.apuestasReducidas.datos(), c.apuestasCondicionadas.datos(),
                    elegir * AlmacenApuestas::kCeldas);
        // The tooltip is the fixed prefix plus the cycle text, for example "Obtenida en el ciclo:
        // 3".
        c.indicadores.ciclos = ciclos;
        c.contadores.reducidas = static_cast<std::int64_t>(elegir);
        c.contadores.tooltipReducidas = textos::kObtenidaEnCiclo + ciclos;
    }
    void liberar() override { ++liberado; }
};

// Member order matters: progreso binds to c, and catalogo stores trebol's address, so both must be
// declared after what they refer to. trebol is the only reducer given to the catalogue.
struct Calculo {
    Combinacion c;
    NotificadorGrabado notificador;
    ProgresoContado progreso{c};
    ReductorDoble trebol;
    CatalogoReductores catalogo{nullptr, &trebol};

    void calcular() { Calcular(c, catalogo, progreso, notificador); }
    // Tipo 0 is the direct mode. At a porcentaje of 100 it copies the conditioned bets without
    // running a reducer.
    void alDirecto() { c.ajustes.tipo = 0; }
};

// The idle state that every run must leave, whether it succeeds, is refused or fails: not busy,
// stop requested, stop image hidden, bar at 0.
void EsperarInactivo(const Combinacion& c) {
    EXPECT_FALSE(c.indicadores.ocupado);
    EXPECT_TRUE(c.peticionDetener);
    EXPECT_FALSE(c.indicadores.detenerVisible);
    EXPECT_EQ(c.indicadores.barra, 0);
}

// --- expansion ---

TEST(Expansion, ResultadosViewExpandsMatchSixFastestInAscendingCodes) {
    // Only matches 1 and 3 have choices. Match 3's codes 3 and 4 alternate faster than match 1's,
    // and {16, 2} comes out as 2 then 16.
    Calculo k;
    k.alDirecto();
    FijarBase(k.c, {{{16, 2}, {1}, {4, 3}, {1}, {1}, {9}}});
    k.calcular();
    EXPECT_EQ(
        Filas(k.c.sistemaTotal),
        (std::vector<Fila>{
            {2, 1, 3, 1, 1, 9}, {2, 1, 4, 1, 1, 9}, {16, 1, 3, 1, 1, 9}, {16, 1, 4, 1, 1, 9}}));
}

TEST(Expansion, PronosticoViewAllowsHomeTimesAwayClasses) {
    // cambiarVista switches to the Pronostico view. Team 0 gets signs 0 and 1, team 1 gets sign 3,
    // and every other team gets sign 0. This yields two bets that differ only in the first match,
    // with codes 4 and 8.
    Calculo k;
    k.alDirecto();
    k.c.cambiarVista();
    k.c.clicSigno(0, 0);
    k.c.clicSigno(0, 1);
    k.c.clicSigno(1, 3);
    for (int t = 2; t < kEquipos; ++t) k.c.clicSigno(t, 0);
    k.calcular();
    EXPECT_EQ(Filas(k.c.sistemaTotal), (std::vector<Fila>{{4, 1, 1, 1, 1, 1}, {8, 1, 1, 1, 1, 1}}));
}

// Every row must be the bet whose IndiceLineal is its row number.
TEST(Expansion, RowIIsTheBetWithLinearIndexI) {
    // Sets the mask directly instead of clicking. The option counts 2·3·1·4·1·5 give 120 rows.
    MascaraBase mascara{};
    const std::array<std::vector<int>, kPartidos> codigos = {
        {{1, 7}, {2, 3, 16}, {5}, {1, 6, 11, 16}, {12}, {13, 14, 15, 16, 4}}};
    for (int m = 0; m < kPartidos; ++m) {
        for (int r : codigos[m]) mascara[m][r - 1] = 1;
    }
    const auto usados = ResultadosUsados::DesdeMascara(mascara);
    AlmacenApuestas sistema(usados.total());
    Expandir(usados, sistema);
    ASSERT_EQ(sistema.filas(), 120u);
    // PosicionesDeIndice gives the positions of bet i, and ACodigos converts them to codes in
    // place, so each row is checked against an independent decoding.
    for (std::uint32_t i = 0; i < sistema.filas(); ++i) {
        std::uint8_t esperada[kPartidos];
        usados.PosicionesDeIndice(i, esperada);
        usados.ACodigos(esperada);
        ASSERT_EQ(std::memcmp(sistema.fila(i), esperada, kPartidos), 0) << "row " << i;
    }
}

// --- "Al directo" at 100 % ---

TEST(Calcular, DirectCopyEqualsTheConditionedBetsRowForRow) {
    // The counts 2·3·1·2·1·2 give 24 bets, and no filter is switched on.
    Calculo k;
    k.alDirecto();
    FijarBase(k.c, {{{1, 5}, {2, 3, 4}, {16}, {6, 7}, {1}, {10, 11}}});
    k.calcular();

    const auto condicionadas = Filas(k.c.apuestasCondicionadas);
    ASSERT_EQ(condicionadas.size(), 24u);
    EXPECT_EQ(Filas(k.c.apuestasReducidas), condicionadas);
    EXPECT_EQ(condicionadas, Filas(k.c.sistemaTotal)) << "no filter: every row survives";
    // Converting each conditioned row back to positions must yield its own row number as
    // IndiceLineal, proving the copy keeps expansion order.
    for (std::size_t f = 0; f < condicionadas.size(); ++f) {
        std::uint8_t posiciones[kPartidos];
        std::memcpy(posiciones, condicionadas[f].data(), kPartidos);
        k.c.usados.APosiciones(posiciones);
        EXPECT_EQ(k.c.usados.IndiceLineal(posiciones), f);
    }
    EXPECT_EQ(k.c.contadores.condicionadas, 24);
    EXPECT_EQ(k.c.contadores.reducidas, 24);
    EXPECT_EQ(k.c.contadores.tooltipReducidas, "");
    EXPECT_EQ(k.c.indicadores.ciclos, "0");
    EXPECT_EQ(k.trebol.preparado, 0) << "no reducer runs";
    EXPECT_TRUE(k.c.todoEsObjetivo);
    EXPECT_EQ(k.c.marcaEliminada.filas(), 24u);
    EXPECT_EQ(k.c.conteoResultados[1][2], 8u) << "code 3 in match 2 appears in 24 / 3 rows";
    EXPECT_EQ(k.c.conteoResultados[1][0], 0u);
    EXPECT_TRUE(k.notificador.errores.empty());
    EXPECT_FALSE(k.c.cambiosDesdeGeneracion);
    EsperarInactivo(k.c);
}

TEST(Calcular, OneResultadoPerMatchGivesOneBet) {
    Calculo k;
    k.alDirecto();
    FijarBase(k.c, {{{3}, {16}, {1}, {8}, {9}, {14}}});
    k.calcular();
    EXPECT_EQ(Filas(k.c.apuestasReducidas), (std::vector<Fila>{{3, 16, 1, 8, 9, 14}}));
    EXPECT_EQ(k.c.contadores.condicionadas, 1);
    EXPECT_EQ(k.c.contadores.reducidas, 1);
}

// The bar grows every 5,000 SistemaTotal rows and each step is followed by one yield.
TEST(Calcular, DirectCopyYieldsEveryFiveThousandRows) {
    // Four codes in match 1, all 16 in matches 3 to 5, and one each elsewhere give 4·16·16·16 =
    // 16384 rows.
    Calculo k;
    k.alDirecto();
    FijarBase(k.c, {{{1, 2, 3, 4}, {1}, {}, {}, {}, {}}});
    for (int m = 2; m < 5; ++m) k.c.todoPartido(m);
    k.c.clicResultado(5, 0);
    ASSERT_EQ(k.c.tamanoSistema, 16384u);
    k.calcular();
    // Yields happen at rows 5000, 10000 and 15000, and at the end. The bar values are truncated
    // percentages: 5000/16384 gives 30, 10000 gives 61, 15000 gives 91, and the end gives 100.
    EXPECT_EQ(k.progreso.veces(PuntoCesion::CopiaDirecta), 4);
    EXPECT_EQ(k.progreso.barras, (std::vector<int>{30, 61, 91, 100}));
    EXPECT_EQ(k.c.apuestasReducidas.filas(), 16384u);
    EXPECT_EQ(k.c.indicadores.barra, 0) << "emptied at the end";
}

// --- settings and refusals ---

TEST(Calcular, EmptySystemIsRefusedAndNothingChanges) {
    // The first run succeeds with two bets. Clicking match 5's only chosen cell again leaves that
    // match with no code, so the second system has zero rows.
    Calculo k;
    k.alDirecto();
    FijarBase(k.c, {{{1, 2}, {1}, {1}, {1}, {1}, {1}}});
    k.calcular();
    // Block addresses are kept to prove the refused run neither frees nor reallocates the stores.
    const std::uint8_t* sistema = k.c.sistemaTotal.datos();
    const std::uint8_t* reducidas = k.c.apuestasReducidas.datos();
    k.c.clicResultado(4, 0);
    // An empty porcentaje would otherwise be normalised to 100. Its survival shows that the
    // refusal happens before the settings are read.
    k.c.ajustes.porcentaje = "";
    k.c.indicadores.ciclos = "7";
    const Contadores antes = k.c.contadores;

    k.calcular();
    EXPECT_EQ(k.notificador.errores, (std::vector<std::string>{textos::kErrorSistemaVacio}));
    EXPECT_EQ(k.c.sistemaTotal.datos(), sistema);
    EXPECT_EQ(k.c.apuestasReducidas.datos(), reducidas);
    EXPECT_EQ(k.c.apuestasReducidas.filas(), 2u);
    EXPECT_EQ(k.c.contadores.condicionadas, antes.condicionadas);
    EXPECT_EQ(k.c.contadores.reducidas, antes.reducidas);
    EXPECT_EQ(k.c.ajustes.porcentaje, "") << "not even the settings are touched";
    EXPECT_EQ(k.c.indicadores.ciclos, "7");
    EXPECT_TRUE(k.c.cambiosDesdeGeneracion);
    EsperarInactivo(k.c);
}

TEST(Calcular, NormalisesTheSettingTextsInPlace) {
    // A member pointer per case lets one loop cover several setting fields. Out-of-range or empty
    // porcentaje becomes 100, empty sectores becomes 50, columnas 0 or empty becomes 1, and
    // semilla empty or "00" becomes "0".
    const struct {
        std::string AjustesReduccion::*campo;
        const char* escrito;
        const char* leido;
    } casos[] = {
        {&AjustesReduccion::porcentaje, "250", "100"},
        {&AjustesReduccion::porcentaje, "", "100"},
        {&AjustesReduccion::porcentaje, "101", "100"},
        {&AjustesReduccion::porcentaje, "100", "100"},
        {&AjustesReduccion::porcentaje, "0", "0"},
        {&AjustesReduccion::sectores, "", "50"},
        {&AjustesReduccion::sectores, "0", "0"},
        {&AjustesReduccion::columnas, "0", "1"},
        {&AjustesReduccion::columnas, "", "1"},
        {&AjustesReduccion::columnas, "12", "12"},
        {&AjustesReduccion::semilla, "", "0"},
        {&AjustesReduccion::semilla, "00", "0"},
        {&AjustesReduccion::semilla, "31", "31"},
    };
    for (const auto& caso : casos) {
        Calculo k;
        // Tipo 1 sends each case down the reducer path with a one-bet system.
        k.c.ajustes.tipo = 1;
        FijarBase(k.c, {{{1}, {1}, {1}, {1}, {1}, {1}}});
        k.c.ajustes.*caso.campo = caso.escrito;
        k.calcular();
        EXPECT_EQ(k.c.ajustes.*caso.campo, caso.leido) << '"' << caso.escrito << '"';
    }
}

// Below 100 % even "Al directo" needs a reducer and shows the stop image while it runs.
TEST(Calcular, StopImageShowsOnlyWhileAReducerRuns) {
    const struct {
        int tipo;
        const char* porcentaje;
        bool reduce;
    } casos[] = {
        {0, "100", false}, {0, "250", false}, {0, "99", true}, {1, "100", true}, {4, "100", true}};
    // The reducer runs whenever tipo is not 0 or porcentaje is below 100. "250" is clamped to 100
    // first, so like "100" it copies directly.
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.tipo) + " " + caso.porcentaje);
        Calculo k;
        k.c.ajustes.tipo = caso.tipo;
        k.c.ajustes.porcentaje = caso.porcentaje;
        FijarBase(k.c, {{{1, 2}, {1}, {1}, {1}, {1}, {1}}});
        k.calcular();
        EXPECT_EQ(k.trebol.preparado, caso.reduce ? 1 : 0);
        if (caso.reduce) {
            EXPECT_TRUE(k.trebol.detenerVisible);
            EXPECT_TRUE(k.trebol.ocupado);
            EXPECT_FALSE(k.trebol.peticionDetener);
        }
        EsperarInactivo(k.c);
    }
}

// The second run asks for R007, which the catalogue cannot supply. sistemaTotal still has two
// rows, although the added code would make three, so the reducer check comes before expansion.
TEST(Calcular, MissingReducerIsAnErrorAndKeepsThePreviousResult) {
    Calculo k;
    k.alDirecto();
    FijarBase(k.c, {{{1, 2}, {1}, {1}, {1}, {1}, {1}}});
    k.calcular();
    k.c.ajustes.tipo = 2;
    k.c.ajustes.reductor = static_cast<int>(IndiceReductor::R007);
    k.c.clicResultado(0, 2);

    k.calcular();
    EXPECT_EQ(k.notificador.errores, (std::vector<std::string>{textos::kErrorReductor}));
    EXPECT_EQ(k.c.sistemaTotal.filas(), 2u);
    EXPECT_EQ(k.c.apuestasReducidas.filas(), 2u);
    EXPECT_EQ(k.c.contadores.reducidas, 2);
    EXPECT_EQ(k.trebol.preparado, 0);
    EXPECT_TRUE(k.c.cambiosDesdeGeneracion);
    EsperarInactivo(k.c);
}

// --- the reducer seam ---

TEST(Calcular, ReducerWorksOnPositionsAndItsResultComesBackAsCodes) {
    // The option counts 2·1·3·1·1·2 give 12 bets. Sectores is left empty to show it reaching the
    // reducer as 50, and the typed seed 42 clears the old seed tooltip.
    Calculo k;
    k.c.ajustes.tipo = 3;
    k.c.ajustes.modo = 0;
    k.c.ajustes.columnas = "4";
    k.c.ajustes.porColumnas = true;
    k.c.ajustes.pasadas = "6";
    k.c.ajustes.sectores = "";
    k.c.ajustes.semilla = "42";
    k.c.ajustes.tooltipSemilla = "Ultima semilla: 9";
    FijarBase(k.c, {{{5, 9}, {16}, {2, 3, 4}, {1}, {1}, {12, 13}}});
    k.trebol.elegir = 2;
    k.trebol.ciclos = "3";
    k.calcular();

    EXPECT_EQ(k.trebol.preparado, 1);
    EXPECT_EQ(k.trebol.liberado, 1);
    EXPECT_EQ(k.trebol.opciones, (std::array<int, kPartidos>{2, 1, 3, 1, 1, 2}));
    EXPECT_EQ(k.trebol.condicionadas, 12u);
    ASSERT_EQ(k.trebol.vistas.size(), 12u);
    // Positions run from 1 up to each match's option count, so the last of the 12 rows equals the
    // option counts.
    EXPECT_EQ(k.trebol.vistas[0], (Fila{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(k.trebol.vistas[11], (Fila{2, 1, 3, 1, 1, 2}));

    const ParametrosReduccion& p = k.trebol.parametros;
    EXPECT_EQ(p.radio, 3);
    EXPECT_EQ(p.porcentaje, 100u);
    EXPECT_EQ(p.columnas, 4u);
    EXPECT_TRUE(p.porColumnas);
    EXPECT_TRUE(p.masGoles);
    EXPECT_TRUE(p.ciclos);
    EXPECT_EQ(p.pasadas, 6u);
    EXPECT_EQ(p.sectores, 50u);
    EXPECT_EQ(p.semilla, 42u);
    // Desorden is the conditioned count divided by 8 with truncation: 12 / 8 = 1.
    EXPECT_EQ(p.desorden, 1) << "12 div 8";
    EXPECT_EQ(k.c.ajustes.tooltipSemilla, "");

    // The reducer's two position rows come back as codes. Position 1 of match 1 is code 5, and
    // positions 1 and 2 of the last match are codes 12 and 13.
    EXPECT_EQ(Filas(k.c.apuestasReducidas),
              (std::vector<Fila>{{5, 16, 2, 1, 1, 12}, {5, 16, 2, 1, 1, 13}}));
    EXPECT_EQ(k.c.apuestasCondicionadas.filas(), 12u);
    EXPECT_EQ(Filas(k.c.apuestasCondicionadas), Filas(k.c.sistemaTotal));
    EXPECT_EQ(k.c.contadores.condicionadas, 12);
    EXPECT_EQ(k.c.contadores.reducidas, 2);
    EXPECT_EQ(k.c.contadores.tooltipReducidas, "Obtenida en el ciclo: 3");
    EXPECT_EQ(k.c.indicadores.ciclos, "3");
    EXPECT_EQ(k.progreso.veces(PuntoCesion::CopiaDirecta), 0);
    EXPECT_FALSE(k.c.cambiosDesdeGeneracion);
    EsperarInactivo(k.c);
}

// With random search and no typed seed, the seed is drawn from the shared generator and shown
// in the tooltip so that the run can be repeated.
TEST(Calcular, RandomSearchDrawsTheSeedFromTheSharedGenerator) {
    Calculo k;
    k.c.ajustes.tipo = 1;
    k.c.ajustes.aleatoria = true;
    FijarBase(k.c, {{{1, 2}, {1}, {1}, {1}, {1}, {1}}});

    // A mirror generator with the same seed predicts the draw. The seed is the draw times 9999999
    // plus 1, truncated to an integer.
    Aleatorio espejo;
    espejo.sembrar(2024);
    GeneradorCompartido().sembrar(2024);
    const auto esperada = static_cast<std::uint64_t>(espejo.siguiente() * 9999999.0 + 1.0);
    k.calcular();

    EXPECT_EQ(k.trebol.parametros.semilla, esperada);
    EXPECT_TRUE(k.trebol.parametros.aleatoria);
    EXPECT_EQ(k.c.ajustes.tooltipSemilla, textos::kUltimaSemilla + std::to_string(esperada));
    // The drawn seed appears only in the tooltip, and the box keeps "0" until recuperarSemilla
    // copies the drawn value into it.
    EXPECT_EQ(k.c.ajustes.semilla, "0");
    k.c.ajustes.recuperarSemilla();
    EXPECT_EQ(k.c.ajustes.semilla, std::to_string(esperada));
}

// Cycle text "0" makes the pipeline discard the reducer's rows. The reduced count drops to 0 and
// the tooltip stays empty, but the generation still counts as finished.
TEST(Calcular, StopBeforeTheFirstCycleLeavesNoReduction) {
    Calculo k;
    k.c.ajustes.tipo = 1;
    FijarBase(k.c, {{{1, 2, 3}, {1}, {1}, {1}, {1}, {1}}});
    k.trebol.ciclos = "0";
    k.calcular();
    EXPECT_EQ(k.c.contadores.reducidas, 0);
    EXPECT_EQ(k.c.contadores.tooltipReducidas, "");
    EXPECT_TRUE(k.c.apuestasReducidas.vacio());
    EXPECT_EQ(k.c.contadores.condicionadas, 3);
    EXPECT_EQ(Filas(k.c.apuestasCondicionadas),
              (std::vector<Fila>{{1, 1, 1, 1, 1, 1}, {2, 1, 1, 1, 1, 1}, {3, 1, 1, 1, 1, 1}}))
        << "conditioned bets are codes again";
    EXPECT_EQ(k.trebol.liberado, 1);
    EXPECT_FALSE(k.c.cambiosDesdeGeneracion) << "a stopped run still ends the generation";
    EsperarInactivo(k.c);
}

// The second run adds code 6 to match 2, which would give four rows, then the reducer throws.
// Blocks, counts and the option count of match 2 must all be those of the first run.
TEST(Calcular, ReducerTablesThatDoNotFitKeepThePreviousResult) {
    Calculo k;
    k.alDirecto();
    FijarBase(k.c, {{{1, 2}, {1}, {1}, {1}, {1}, {1}}});
    k.calcular();
    const std::uint8_t* sistema = k.c.sistemaTotal.datos();
    const std::uint8_t* condicionadas = k.c.apuestasCondicionadas.datos();
    k.c.clicResultado(1, 5);
    k.c.ajustes.tipo = 1;
    k.trebol.sinMemoria = true;

    k.calcular();
    EXPECT_EQ(k.notificador.errores, (std::vector<std::string>{textos::kErrorMemoria}));
    EXPECT_EQ(k.c.sistemaTotal.datos(), sistema);
    EXPECT_EQ(k.c.sistemaTotal.filas(), 2u);
    EXPECT_EQ(k.c.apuestasCondicionadas.datos(), condicionadas);
    EXPECT_EQ(k.c.apuestasReducidas.filas(), 2u);
    EXPECT_EQ(k.c.contadores.condicionadas, 2);
    EXPECT_EQ(k.c.contadores.reducidas, 2);
    EXPECT_EQ(k.c.usados.opciones(1), 1);
    EXPECT_TRUE(k.c.cambiosDesdeGeneracion);
    EsperarInactivo(k.c);
}

// Everything of the combinacion that a run may change, as text, so that a difference reads as a
// diff: counters, indicators, flags, per-kind filter counts, settings texts and the stores.
std::string Estado(const Combinacion& c) {
    // Each value passed to linea must convert to std::string. The fold appends the values in
    // argument order, separated by spaces.
    std::string e;
    const auto linea = [&e](const std::string& nombre, const auto&... valores) {
        e += nombre + ":";
        ((e += " " + std::string(valores)), ...);
        e += "\n";
    };
    const auto n = [](auto v) { return std::to_string(v); };
    // A store by its block and size, and its rows unless it is the whole system.
    const auto almacen = [&n](const AlmacenApuestas& a, bool filas = true) {
        // The block address is printed with the row count, so a reallocation shows as a difference
        // even when the contents match.
        std::string t = n(a.filas()) + " @" + n(reinterpret_cast<std::uintptr_t>(a.datos()));
        if (!filas) return t;
        for (const Fila& f : Filas(a)) {
            t += " ";
            for (int celda : f) t += n(celda) + ".";
        }
        return t;
    };
    const Contadores& k = c.contadores;
    linea("contadores", n(k.iniciales), n(k.importadas), n(k.condicionadas), n(k.reducidas),
          "'" + k.tooltipReducidas + "'");
    const Indicadores& i = c.indicadores;
    linea("indicadores", "'" + i.ciclos + "'", n(i.barra), n(i.detenerVisible), n(i.ocupado));
    linea("banderas", n(c.cambiosDesdeGeneracion), n(c.baseGuardada), n(c.peticionDetener),
          n(c.todoEsObjetivo));
    std::string eliminadas;
    for (std::int32_t v : c.filtros.eliminadasPorFiltro) eliminadas += " " + n(v);
    linea("eliminadasPorFiltro", eliminadas);
    const AjustesReduccion& a = c.ajustes;
    linea("ajustes", "'" + a.porcentaje + "'", "'" + a.columnas + "'", "'" + a.sectores + "'",
          "'" + a.semilla + "'", "'" + a.tooltipSemilla + "'", "'" + a.pasadas + "'");
    linea("tamanos", n(c.tamanoSistema), n(c.importadas), n(c.repetidas), n(c.usados.total()));
    linea("sistemaTotal", almacen(c.sistemaTotal, false));
    std::string marcas = n(c.marcaEliminada.filas());
    // Marks are appended straight after the row count with no separators.
    for (std::size_t f = 0; f < c.marcaEliminada.filas(); ++f) marcas += n(c.marcaEliminada[f]);
    linea("marcaEliminada", marcas);
    linea("apuestasCondicionadas", almacen(c.apuestasCondicionadas));
    linea("apuestasReducidas", almacen(c.apuestasReducidas));
    return e;
}

// A failure after the filter step (the reducer's tables do not fit) must leave every part of
// the combinacion as the previous run left it, and the only message is the memory error: not
// the repeated-bets warning of a system that never became the window's.
TEST(Calcular, RunningOutOfMemoryAfterTheFiltersChangesNothing) {
    // After duplicates are dropped, three bets remain from the import. "6-0" keeps the two with
    // six equal codes and eliminates {1,1,1,1,1,2}, counted in slot 5.
    Calculo k;
    k.c.ajustes.tipo = 1;
    Importar(
        k.c,
        Almacen({{1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 2}, {2, 2, 2, 2, 2, 2}}));
    Filtros& f = k.c.filtros;
    f.activado[static_cast<int>(TipoFiltro::FigurasResultados)] = true;
    f.figurasResultados[0] = true;  // "6-0": only six equal Resultados survive
    k.trebol.ciclos = "3";
    k.calcular();
    ASSERT_EQ(k.c.contadores.condicionadas, 2);
    ASSERT_EQ(f.eliminadasPorFiltro[5], 1);
    ASSERT_EQ(k.c.contadores.tooltipReducidas, "Obtenida en el ciclo: 3");

    // The user saves, clears a settings box and changes the filter; the next run has no room.
    k.c.baseGuardada = true;
    // These edits are made before the snapshot. A failed run must therefore neither normalise
    // sectores "" to 50 nor undo the saved flag or the new filter choice.
    k.c.ajustes.sectores = "";
    f.figurasResultados = {};
    f.figurasResultados[1] = true;  // "5-1" eliminates the other bets
    const std::string antes = Estado(k.c);
    k.trebol.sinMemoria = true;
    // The notifier is reset so only this run's messages count. The import still has a duplicate,
    // yet no warning may appear.
    k.notificador = {};

    k.calcular();
    EXPECT_EQ(Estado(k.c), antes);
    EXPECT_EQ(k.notificador.errores, (std::vector<std::string>{textos::kErrorMemoria}));
    EXPECT_TRUE(k.notificador.avisos.empty());
    // One liberar call from the first run and one from the failed run.
    EXPECT_EQ(k.trebol.liberado, 2);
}

// --- Base from file ---

TEST(Calcular, RepeatedImportedBetsCountOnce) {
    Calculo k;
    k.alDirecto();
    // Three equal bets: two are repeats, so the system has one bet and the warning reports 2.
    Importar(k.c, Almacen({{2, 5, 16, 1, 7, 9}, {2, 5, 16, 1, 7, 9}, {2, 5, 16, 1, 7, 9}}));
    k.calcular();
    EXPECT_EQ(k.notificador.avisos,
              (std::vector<std::string>{
                  "AVISO: El sistema importado tiene apuestas repetidas y serán eliminadas\n"
                  "TOTAL apuestas repetidas: 2"}));
    EXPECT_TRUE(k.notificador.errores.empty());
    EXPECT_EQ(k.c.tamanoSistema, 1u);
    EXPECT_EQ(k.c.contadores.condicionadas, 1);
    EXPECT_EQ(Filas(k.c.apuestasReducidas), (std::vector<Fila>{{2, 5, 16, 1, 7, 9}}));
    EXPECT_FALSE(k.c.todoEsObjetivo);
}

// Matches using 3, 1, 1, 1, 1 and 2 codes span a system of 6; only the imported combinations
// lose their mark, and they come out in IndiceLineal order, not in file order.
TEST(Calcular, ImportedSystemKeepsAbsentCombinationsMarked) {
    // Match 1 uses codes 1, 6 and 16, and match 6 uses 2 and 9, so the system has 3·2 = 6 rows in
    // ascending code order. Marks 1 fall on the three rows that are absent from the file.
    Calculo k;
    k.alDirecto();
    Importar(k.c, Almacen({{16, 7, 3, 3, 3, 2}, {1, 7, 3, 3, 3, 9}, {6, 7, 3, 3, 3, 2}}));
    k.calcular();

    EXPECT_TRUE(k.notificador.avisos.empty());
    EXPECT_EQ(k.c.tamanoSistema, 6u);
    ASSERT_EQ(k.c.sistemaTotal.filas(), 6u);
    EXPECT_EQ(Filas(k.c.sistemaTotal), (std::vector<Fila>{{1, 7, 3, 3, 3, 2},
                                                          {1, 7, 3, 3, 3, 9},
                                                          {6, 7, 3, 3, 3, 2},
                                                          {6, 7, 3, 3, 3, 9},
                                                          {16, 7, 3, 3, 3, 2},
                                                          {16, 7, 3, 3, 3, 9}}));
    ASSERT_EQ(k.c.marcaEliminada.filas(), 6u);
    const std::uint8_t marcas[] = {1, 0, 0, 1, 0, 1};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(k.c.marcaEliminada[i], marcas[i]) << i;
    const std::vector<Fila> esperadas = {
        {1, 7, 3, 3, 3, 9}, {6, 7, 3, 3, 3, 2}, {16, 7, 3, 3, 3, 2}};
    EXPECT_EQ(Filas(k.c.apuestasCondicionadas), esperadas);
    EXPECT_EQ(Filas(k.c.apuestasReducidas), esperadas);
    EXPECT_EQ(k.c.contadores.condicionadas, 3);
    EXPECT_EQ(k.c.contadores.reducidas, 3);
    EXPECT_EQ(k.c.importadas, 3u) << "M keeps the bets of the file";
}

// In positions, code 9 is the second option of match 6, and codes 1, 6 and 16 are positions 1 to 3
// of match 1. Desorden is 3 / 8 = 0.
TEST(Calcular, ImportedSystemReachesTheReducerAsPositions) {
    Calculo k;
    k.c.ajustes.tipo = 1;
    Importar(k.c, Almacen({{16, 7, 3, 3, 3, 2}, {1, 7, 3, 3, 3, 9}, {6, 7, 3, 3, 3, 2}}));
    k.trebol.elegir = 3;
    k.calcular();
    EXPECT_EQ(k.trebol.opciones, (std::array<int, kPartidos>{3, 1, 1, 1, 1, 2}));
    EXPECT_EQ(k.trebol.vistas,
              (std::vector<Fila>{{1, 1, 1, 1, 1, 2}, {2, 1, 1, 1, 1, 1}, {3, 1, 1, 1, 1, 1}}));
    EXPECT_EQ(k.trebol.parametros.desorden, 0);
    EXPECT_EQ(Filas(k.c.apuestasReducidas),
              (std::vector<Fila>{{1, 7, 3, 3, 3, 9}, {6, 7, 3, 3, 3, 2}, {16, 7, 3, 3, 3, 2}}));
}

// --- running out of memory ---

std::uint64_t MemoriaVirtual() {
    // VmSize is reported in kB and is converted to bytes. If the line is missing the result is 0,
    // which the caller rejects.
    std::ifstream estado("/proc/self/status");
    std::string linea;
    while (std::getline(estado, linea)) {
        if (linea.rfind("VmSize:", 0) == 0) return std::stoull(linea.substr(7)) * 1024;
    }
    return 0;
}

// Lowers the address-space limit for the life of the object.
class LimiteMemoria {
  public:
    // Only the soft limit is lowered. The destructor restores both saved values, and fijado
    // reports whether setrlimit succeeded.
    explicit LimiteMemoria(rlim_t bytes) {
        getrlimit(RLIMIT_AS, &anterior_);
        rlimit nuevo = anterior_;
        nuevo.rlim_cur = bytes;
        fijado_ = setrlimit(RLIMIT_AS, &nuevo) == 0;
    }
    ~LimiteMemoria() { setrlimit(RLIMIT_AS, &anterior_); }
    bool fijado() const { return fijado_; }

  private:
    rlimit anterior_{};
    bool fijado_ = false;
};

// Each match already has code m+1 and gets every other cell clicked, so all 16 codes are chosen
// and the system is 16^6 = 16777216 rows. At six bytes each that is 96 MiB.
TEST(Calcular, FullSystemThatDoesNotFitKeepsThePreviousResult) {
    SALTAR_CON_ASAN();
    Calculo k;
    k.alDirecto();
    FijarBase(k.c, {{{1}, {2}, {3}, {4}, {5}, {6}}});
    k.calcular();
    const std::uint8_t* sistema = k.c.sistemaTotal.datos();
    const std::uint8_t* marcas = k.c.marcaEliminada.datos();
    const std::uint8_t* condicionadas = k.c.apuestasCondicionadas.datos();
    const std::uint8_t* reducidas = k.c.apuestasReducidas.datos();
    for (int m = 0; m < kPartidos; ++m) {
        for (int celda = 0; celda < kResultados; ++celda) {
            if (celda != m) k.c.clicResultado(m, celda);
        }
    }
    ASSERT_EQ(k.c.tamanoSistema, 16777216u);
    const Contadores antes = k.c.contadores;

    const std::uint64_t enUso = MemoriaVirtual();
    ASSERT_GT(enUso, 0u);
    {
        // Room for small allocations, not for the 96 MiB of the SistemaTotal.
        LimiteMemoria limite(enUso + 48 * 1024 * 1024);
        ASSERT_TRUE(limite.fijado());
        k.calcular();
    }
    EXPECT_EQ(k.notificador.errores, (std::vector<std::string>{textos::kErrorMemoria}));
    EXPECT_EQ(k.c.sistemaTotal.datos(), sistema);
    EXPECT_EQ(k.c.marcaEliminada.datos(), marcas);
    EXPECT_EQ(k.c.apuestasCondicionadas.datos(), condicionadas);
    EXPECT_EQ(k.c.apuestasReducidas.datos(), reducidas);
    EXPECT_EQ(Filas(k.c.apuestasReducidas), (std::vector<Fila>{{1, 2, 3, 4, 5, 6}}));
    EXPECT_EQ(k.c.usados.total(), 1u);
    EXPECT_EQ(k.c.contadores.iniciales, antes.iniciales);
    EXPECT_EQ(k.c.contadores.condicionadas, antes.condicionadas);
    EXPECT_EQ(k.c.contadores.reducidas, antes.reducidas);
    EXPECT_EQ(k.c.contadores.tooltipReducidas, antes.tooltipReducidas);
    EXPECT_TRUE(k.c.cambiosDesdeGeneracion);
    EsperarInactivo(k.c);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// A switched-on filter clears TodoEsObjetivo and BaseGuardada even when it eliminates
// nothing; when it eliminates every bet the error of no survivors is shown and the system
// stays in memory.
TEST(Calcular, TheFilterStepConditionsTheSystem) {
    // Codes 1 and 6 in match 1 give two bets. The switched-on filter with no figure chosen
    // eliminates neither, yet it still clears both flags.
    Calculo k;
    k.alDirecto();
    FijarBase(k.c, {{{1, 6}, {1}, {1}, {1}, {1}, {1}}});
    k.c.baseGuardada = true;
    k.c.filtros.activado[static_cast<int>(TipoFiltro::FigurasResultados)] = true;
    k.calcular();
    EXPECT_EQ(k.c.contadores.condicionadas, 2);
    EXPECT_FALSE(k.c.todoEsObjetivo);
    EXPECT_FALSE(k.c.baseGuardada);

    // "6-0" alone: only the bet with six equal Resultados survives.
    k.c.filtros.figurasResultados[0] = true;
    k.calcular();
    EXPECT_EQ(Filas(k.c.apuestasReducidas), (std::vector<Fila>{{1, 1, 1, 1, 1, 1}}));
    EXPECT_EQ(k.c.filtros.eliminadasPorFiltro[5], 1);

    // "1-1-1-1-1-1" alone eliminates both.
    k.c.filtros.figurasResultados = {};
    // Figure slot 10 alone matches neither bet. Counts drop to 0 and the reduced store is emptied,
    // while sistemaTotal keeps its two rows.
    k.c.filtros.figurasResultados[10] = true;
    k.notificador = {};
    k.calcular();
    ASSERT_EQ(k.notificador.errores.size(), 1u);
    EXPECT_EQ(k.notificador.errores[0], textos::kErrorSinSupervivientes);
    EXPECT_EQ(k.c.contadores.condicionadas, 0);
    EXPECT_EQ(k.c.contadores.reducidas, 0);
    EXPECT_EQ(k.c.sistemaTotal.filas(), 2u);
    EXPECT_TRUE(k.c.apuestasReducidas.vacio());
    EsperarInactivo(k.c);
}

}  // namespace
}  // namespace velmora
