/*
 * Exercises the Combinacion state behind the Base set-up, together with the AjustesReduccion
 * settings, the ValorNumerico parser and team-name trimming. Each test builds a fresh Combinacion
 * and drives it through the calls a user action makes: cell and sign clicks, select all or none,
 * view and source switches, initialisation and imports. It then reads back the per-match option
 * counts, the system size T, the counters and the saved and edited flags. T is checked as the
 * product of the six per-match counts, so one empty match forces it to zero. The helpers at the
 * top preload counters so a test can tell which operations clear them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

#include "engine/AjustesReduccion.h"
#include "engine/Combinacion.h"
#include "engine/NombreEquipo.h"
#include "engine/Textos.h"

namespace velmora {
namespace {

// The size of the whole system: each of the six matches with all 16 Resultados, 16^6.
constexpr std::uint64_t kTodo = 16777216;

// Reads the option count of every match so a whole view can be compared with one array literal.
std::array<int, kPartidos> Opciones(const Combinacion& c) {
    std::array<int, kPartidos> n{};
    for (int m = 0; m < kPartidos; ++m) n[m] = c.opciones(m);
    return n;
}

// One cell in every match: T = 1.
void UnaApuesta(Combinacion& c) {
    for (int m = 0; m < kPartidos; ++m) c.clicResultado(m, m);
}

// Counters as a calculation leaves them, so that a test can see which operations clear them.
void ConContadores(Combinacion& c) {
    c.contadores.importadas = 3;
    c.contadores.condicionadas = 40;
    c.contadores.reducidas = 7;
    c.contadores.tooltipReducidas = "Obtenida en el ciclo: 2";
    // ciclos is text, and the resets checked below set it to "0" rather than to "".
    c.indicadores.ciclos = "2";
}

// A cleared state keeps iniciales equal to the current T rather than zero, so a reset that leaves
// cells selected still reports them; every other counter and the tooltip must be empty.
void EsperarContadoresLimpios(const Combinacion& c) {
    EXPECT_EQ(c.contadores.iniciales, static_cast<std::int64_t>(c.tamanoSistema));
    EXPECT_EQ(c.contadores.importadas, 0);
    EXPECT_EQ(c.contadores.condicionadas, 0);
    EXPECT_EQ(c.contadores.reducidas, 0);
    EXPECT_EQ(c.contadores.tooltipReducidas, "");
}

// A new Combinacion starts with nothing to save, default team names numbered from 1, a zeroed
// winning column and the reduction defaults, with peticionDetener already raised.
TEST(Combinacion, StartsEmptyInTheResultadosViewFromZero) {
    const Combinacion c;
    EXPECT_EQ(c.vista(), VistaBase::PorResultados);
    EXPECT_EQ(c.modo(), ModoBase::DesdeCero);
    EXPECT_EQ(Opciones(c), (std::array<int, kPartidos>{}));
    EXPECT_EQ(c.tamanoSistema, 0u);
    EXPECT_EQ(c.importadas, 0u);
    EXPECT_FALSE(c.cambiosDesdeGeneracion);
    EXPECT_TRUE(c.baseGuardada);
    EXPECT_TRUE(c.peticionDetener);
    EXPECT_EQ(c.equipos[0], "Equipo1");
    EXPECT_EQ(c.equipos[11], "Equipo12");
    for (int t = 0; t < kEquipos; ++t) EXPECT_EQ(c.ganadora(t), 0);
    EXPECT_EQ(c.ajustes.tipo, 1) << "Al 5";
    EXPECT_EQ(c.ajustes.reductor, static_cast<int>(IndiceReductor::Trebol));
    EXPECT_EQ(c.ajustes.modo, 1) << "--------";
}

// --- por Resultados ---

TEST(Combinacion, ClickingAResultadoTwiceRestoresTheCountAndMarksTheBaseEdited) {
    Combinacion c;
    UnaApuesta(c);
    // Match 2 gains a second cell, so T = 1·1·2·1·1·1 = 2, and iniciales follows it.
    c.clicResultado(2, 9);
    EXPECT_EQ(Opciones(c), (std::array<int, kPartidos>{1, 1, 2, 1, 1, 1}));
    EXPECT_EQ(c.tamanoSistema, 2u);
    EXPECT_EQ(c.contadores.iniciales, 2);

    // The flags are reset by hand so the second click is seen to set them again: a cell click
    // marks the combination as changed since generation and the Base as unsaved.
    c.cambiosDesdeGeneracion = false;
    c.baseGuardada = true;
    c.clicResultado(2, 9);
    EXPECT_FALSE(c.resultado(2, 9));
    EXPECT_EQ(Opciones(c), (std::array<int, kPartidos>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(c.tamanoSistema, 1u);
    EXPECT_TRUE(c.cambiosDesdeGeneracion);
    EXPECT_FALSE(c.baseGuardada);
}

TEST(Combinacion, AnEmptyMatchMakesTZeroWhateverTheOthersHold) {
    Combinacion c;
    // Matches 1 to 5 hold all 16 Resultados but match 0 holds none, so the product stays 0 however
    // full the others are.
    for (int m = 1; m < kPartidos; ++m) c.todoPartido(m);
    EXPECT_EQ(c.tamanoSistema, 0u);
    EXPECT_EQ(c.contadores.iniciales, 0);
    c.clicResultado(0, 15);
    // One cell in match 0 gives 1·16^5 = 1048576.
    EXPECT_EQ(c.tamanoSistema, 1048576u);
    c.clicResultado(0, 15);
    EXPECT_EQ(c.tamanoSistema, 0u);
    // Toggling the only cell off brings T back to 0, and iniciales with it.
    EXPECT_EQ(c.contadores.iniciales, 0);
}

TEST(Combinacion, SelectAllOfAMatchClearsTheCountersButSelectNoneDoesNot) {
    // Both views must behave alike, so the body runs once per view.
    for (VistaBase vista : {VistaBase::PorResultados, VistaBase::PorPronostico}) {
        SCOPED_TRACE(vista == VistaBase::PorResultados ? "Resultados" : "Pronostico");
        Combinacion c;
        // A new Combinacion starts in PorResultados, so cambiarVista is called only to reach
        // PorPronostico.
        if (vista != c.vista()) c.cambiarVista();
        c.todaLaBase();

        ConContadores(c);
        c.baseGuardada = true;
        // Emptying match 3 drops T and iniciales to 0 but leaves the calculation counters as they
        // were, while still marking the Base unsaved.
        c.nadaPartido(3);
        EXPECT_EQ(Opciones(c), (std::array<int, kPartidos>{16, 16, 16, 0, 16, 16}));
        EXPECT_EQ(c.tamanoSistema, 0u);
        EXPECT_EQ(c.contadores.iniciales, 0);
        EXPECT_EQ(c.contadores.condicionadas, 40);
        EXPECT_EQ(c.contadores.reducidas, 7);
        EXPECT_EQ(c.contadores.tooltipReducidas, "Obtenida en el ciclo: 2");
        EXPECT_FALSE(c.baseGuardada);

        ConContadores(c);
        c.baseGuardada = true;
        // Filling match 3 again brings T back to 16^6 and, unlike emptying it, wipes the
        // calculation counters.
        c.todoPartido(3);
        EXPECT_EQ(c.opciones(3), 16);
        EXPECT_EQ(c.tamanoSistema, kTodo);
        EsperarContadoresLimpios(c);
        EXPECT_FALSE(c.baseGuardada);
        EXPECT_FALSE(c.cambiosDesdeGeneracion) << "only cell clicks count as edits";
    }
}

TEST(Combinacion, SelectNoneOfTheBaseResetsTheActiveViewAndTheCounters) {
    Combinacion c;
    c.todaLaBase();
    ConContadores(c);
    c.importadas = 5;
    c.baseGuardada = true;
    // nadaBase empties every cell of the active view and also forgets the imported bet count and
    // the cycle indicator.
    c.nadaBase();
    EXPECT_EQ(Opciones(c), (std::array<int, kPartidos>{}));
    for (int celda = 0; celda < kResultados; ++celda) EXPECT_FALSE(c.resultado(4, celda));
    EXPECT_EQ(c.tamanoSistema, 0u);
    EXPECT_EQ(c.importadas, 0u);
    EXPECT_EQ(c.indicadores.ciclos, "0");
    EsperarContadoresLimpios(c);
    EXPECT_FALSE(c.baseGuardada);
}

// --- por Pronóstico ---

TEST(Combinacion, PronosticoCountsAreTheProductOfTheTwoTeams) {
    Combinacion c;
    c.cambiarVista();
    ASSERT_EQ(c.vista(), VistaBase::PorPronostico);
    // Team 0 takes signs 0 and 1 and team 1 takes sign 3; sign 2 on team 1 is clicked twice and
    // ends off, leaving counts of 2 and 1.
    c.clicSigno(0, 0);
    c.clicSigno(0, 1);
    c.clicSigno(1, 3);
    c.clicSigno(1, 2);
    c.clicSigno(1, 2);
    EXPECT_EQ(c.contadorEquipo(0), 2);
    EXPECT_EQ(c.contadorEquipo(1), 1);
    EXPECT_FALSE(c.signo(1, 2));
    // Match 0 gets 2·1 = 2 options; every other match pairs two teams with no sign, so its count
    // and T are 0.
    EXPECT_EQ(Opciones(c), (std::array<int, kPartidos>{2, 0, 0, 0, 0, 0}));
    EXPECT_EQ(c.tamanoSistema, 0u);
    EXPECT_TRUE(c.cambiosDesdeGeneracion);
    EXPECT_FALSE(c.baseGuardada);

    // The row for match 0 marks only the two Resultados made by pairing each of team 0's signs
    // with team 1's single sign.
    const MascaraBase mascara = c.mascara();
    for (int r = 1; r <= kResultados; ++r) {
        EXPECT_EQ(mascara[0][r - 1], (r == 4 || r == 8) ? 1 : 0) << "0M and 1M only, not " << r;
    }

    // One sign for each of teams 2 to 11 makes matches 1 to 5 count 1·1, so T = 2·1·1·1·1·1 = 2.
    for (int t = 2; t < kEquipos; ++t) c.clicSigno(t, 2);
    EXPECT_EQ(Opciones(c), (std::array<int, kPartidos>{2, 1, 1, 1, 1, 1}));
    EXPECT_EQ(c.tamanoSistema, 2u);
}

TEST(Combinacion, SelectAllInPronosticoGivesTheFullSystem) {
    Combinacion c;
    c.cambiarVista();
    ConContadores(c);
    // With every sign of every team on, each team counts 4 and each match 4·4 = 16, so T reaches
    // 16^6 and the preloaded counters are cleared.
    c.todaLaBase();
    EXPECT_EQ(Opciones(c), (std::array<int, kPartidos>{16, 16, 16, 16, 16, 16}));
    for (int t = 0; t < kEquipos; ++t) EXPECT_EQ(c.contadorEquipo(t), 4);
    EXPECT_EQ(c.tamanoSistema, kTodo);
    EXPECT_EQ(c.contadores.iniciales, 16777216);
    EsperarContadoresLimpios(c);
    for (int r = 0; r < kResultados; ++r) EXPECT_EQ(c.mascara()[5][r], 1);
}

// --- switching the view ---

TEST(Combinacion, SwitchingViewAsksOnlyWhenAMatchHasOptions) {
    Combinacion c;
    // The question depends only on whether some match has options: an empty Base switches
    // silently, and toggling the one cell back off removes the question again.
    EXPECT_FALSE(c.cambioVistaPidePregunta());
    c.clicResultado(5, 0);
    EXPECT_TRUE(c.cambioVistaPidePregunta());
    c.clicResultado(5, 0);
    EXPECT_FALSE(c.cambioVistaPidePregunta());
}

TEST(Combinacion, SwitchingViewResetsTheViewThatAppearsAndTheCounters) {
    Combinacion c;
    // Signs are set in Pronostico and the view is then left, so the later switch back shows
    // whether they survive.
    c.cambiarVista();
    c.clicSigno(4, 1);
    c.clicSigno(5, 1);
    c.cambiarVista();
    ASSERT_EQ(c.vista(), VistaBase::PorResultados);
    c.todaLaBase();
    ConContadores(c);
    c.importadas = 9;

    // Switching back to Pronostico wipes the signs set earlier, as well as T, the imports, the
    // cycle indicator and the counters built in the other view.
    c.cambiarVista();
    EXPECT_EQ(c.vista(), VistaBase::PorPronostico);
    EXPECT_FALSE(c.signo(4, 1)) << "the Pronostico view is reset when it appears";
    EXPECT_EQ(c.contadorEquipo(4), 0);
    EXPECT_EQ(Opciones(c), (std::array<int, kPartidos>{}));
    EXPECT_EQ(c.tamanoSistema, 0u);
    EXPECT_EQ(c.importadas, 0u);
    EXPECT_EQ(c.indicadores.ciclos, "0");
    EsperarContadoresLimpios(c);
}

// --- the Base source ---

TEST(Combinacion, ChangingTheBaseSourceAsksOnlyWithConditionedBets) {
    Combinacion c;
    EXPECT_FALSE(c.cambioModoPidePregunta());
    // Only a nonzero conditioned-bet count triggers the question; an otherwise empty combination
    // changes source without asking.
    c.contadores.condicionadas = 1;
    EXPECT_TRUE(c.cambioModoPidePregunta());
}

TEST(Combinacion, ChangingTheBaseSourceResetsTheSetUpButNotTheSettings) {
    Combinacion c;
    c.cambiarVista();
    c.todaLaBase();
    ConContadores(c);
    c.importadas = 4;
    c.apuestasImportadas = AlmacenApuestas(4);
    c.conteoResultados[0][0] = 4;
    c.ficheroAscii = "C:/apuestas.txt";
    c.tooltipFicheroAscii = "C:/apuestas.txt";
    c.tooltipFicheroBase = "C:/base.xml";
    c.filtros.activado[3] = true;
    c.clicGanadora(7, 3);
    c.ajustes.porcentaje = "80";
    c.equipos[0] = "Local";
    c.baseGuardada = false;

    // Changing source resets the view to PorResultados and clears the imports and their
    // per-Resultado counts, the file names, the filters, the winning column and both views. It
    // marks the Base saved and names its file kSinGuardar, while the reduction settings and team
    // names set above must survive.
    c.cambiarModo(ModoBase::DesdeFichero);
    EXPECT_EQ(c.modo(), ModoBase::DesdeFichero);
    EXPECT_EQ(c.vista(), VistaBase::PorResultados);
    EXPECT_TRUE(c.baseGuardada);
    EXPECT_EQ(c.importadas, 0u);
    EXPECT_TRUE(c.apuestasImportadas.vacio());
    EXPECT_EQ(c.conteoResultados, ConteoResultados{});
    EXPECT_EQ(c.ficheroAscii, "");
    EXPECT_EQ(c.tooltipFicheroAscii, "");
    EXPECT_EQ(c.ficheroBase, textos::kSinGuardar);
    EXPECT_EQ(c.tooltipFicheroBase, "");
    EXPECT_EQ(c.indicadores.ciclos, "0");
    EXPECT_FALSE(c.filtros.algunoActivo());
    EXPECT_EQ(c.ganadora(7), 0);
    EXPECT_EQ(Opciones(c), (std::array<int, kPartidos>{}));
    EXPECT_EQ(c.contadorEquipo(0), 0) << "both views are reset";
    EXPECT_EQ(c.tamanoSistema, 0u);
    EsperarContadoresLimpios(c);
    EXPECT_EQ(c.ajustes.porcentaje, "80");
    EXPECT_EQ(c.equipos[0], "Local");

    // The source can be switched back; only modo is checked afterwards.
    c.cambiarModo(ModoBase::DesdeCero);
    EXPECT_EQ(c.modo(), ModoBase::DesdeCero);
}

// --- initialising the combination ---

TEST(Combinacion, InitialisingAsksOnlyWithUnsavedChanges) {
    Combinacion c;
    EXPECT_FALSE(c.inicializarPidePregunta());
    // A single cell click is enough to make initialising ask first.
    c.clicResultado(0, 0);
    EXPECT_TRUE(c.inicializarPidePregunta());
}

TEST(Combinacion, InitialisingEmptiesTheSetUpButKeepsSettingsAndSource) {
    Combinacion c;
    c.cambiarModo(ModoBase::DesdeFichero);
    c.todaLaBase();
    ConContadores(c);
    c.importadas = 3;
    c.tooltipEquipos = "Jornada 3";
    c.ficheroBase = "base.xml";
    c.tooltipFicheroBase = "C:/base.xml";
    c.ficheroAscii = "a.txt";
    c.tooltipFicheroAscii = "C:/a.txt";
    c.filtros.activado[0] = true;
    c.clicGanadora(0, 2);
    c.ajustes.tipo = 3;
    c.ajustes.semilla = "77";
    c.baseGuardada = false;

    // Unlike changing source, initialising empties the team names, sets the Base file name to ""
    // instead of kSinGuardar, and keeps the chosen source and reduction settings.
    c.inicializarCombinacion();
    for (const auto& nombre : c.equipos) EXPECT_EQ(nombre, "");
    EXPECT_EQ(c.tooltipEquipos, "");
    EXPECT_EQ(c.ficheroBase, "");
    EXPECT_EQ(c.tooltipFicheroBase, "");
    EXPECT_EQ(c.ficheroAscii, "");
    EXPECT_EQ(c.tooltipFicheroAscii, "");
    EXPECT_FALSE(c.filtros.algunoActivo());
    EXPECT_EQ(c.ganadora(0), 0);
    EXPECT_EQ(Opciones(c), (std::array<int, kPartidos>{}));
    EXPECT_EQ(c.tamanoSistema, 0u);
    EXPECT_EQ(c.importadas, 0u);
    EXPECT_EQ(c.indicadores.ciclos, "0");
    EsperarContadoresLimpios(c);
    EXPECT_TRUE(c.baseGuardada);
    EXPECT_EQ(c.modo(), ModoBase::DesdeFichero);
    EXPECT_EQ(c.ajustes.tipo, 3);
    EXPECT_EQ(c.ajustes.semilla, "77");
}

// --- winning column, random Base, imports ---

TEST(Combinacion, WinningColumnLeavesTheFlagsAlone) {
    Combinacion c;
    // Clicking the same sign twice keeps it rather than toggling it off, and a team never clicked
    // reads 0; the winning column never touches the edited or saved flags.
    c.clicGanadora(11, 3);
    c.clicGanadora(11, 3);
    c.clicGanadora(4, 1);
    EXPECT_EQ(c.ganadora(11), 3);
    EXPECT_EQ(c.ganadora(4), 1);
    EXPECT_EQ(c.ganadora(0), 0);
    EXPECT_FALSE(c.cambiosDesdeGeneracion);
    EXPECT_TRUE(c.baseGuardada);
    c.inicializarGanadora();
    for (int t = 0; t < kEquipos; ++t) EXPECT_EQ(c.ganadora(t), 0);
}

TEST(Combinacion, RandomBaseBringsTheSizeUpToDate) {
    Combinacion c;
    std::array<std::array<bool, kResultados>, kPartidos> celdas{};
    // Match m gets cells 0 to m, so the counts run 1 to 6 and T = 6! = 720.
    for (int m = 0; m < kPartidos; ++m) {
        for (int r = 0; r <= m; ++r) celdas[m][r] = true;
    }
    ConContadores(c);
    c.fijarResultados(celdas);
    // The checks follow trasBaseAlAzar, so they hold for the state after both calls.
    c.trasBaseAlAzar();
    EXPECT_EQ(Opciones(c), (std::array<int, kPartidos>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(c.tamanoSistema, 720u);
    EsperarContadoresLimpios(c);
    EXPECT_FALSE(c.baseGuardada);
}

TEST(Combinacion, ImportShowsTheUsedCodesInTheResultadosView) {
    Combinacion c;
    c.cambiarModo(ModoBase::DesdeFichero);
    AlmacenApuestas apuestas(2);
    // Codes are 1-based: the 16 in the second row's first match shows as cell 15, and code 6 in
    // match 5 as conteoResultados[5][5].
    const std::uint8_t filas[2][kPartidos] = {{1, 2, 3, 4, 5, 6}, {16, 2, 3, 4, 5, 7}};
    std::memcpy(apuestas.datos(), filas, sizeof filas);
    c.fijarImportadas(std::move(apuestas));
    EXPECT_EQ(c.importadas, 2u);
    EXPECT_EQ(c.apuestasImportadas.filas(), 2u);
    // Code 6 of match 5 appears only in row one; code 2 of match 1 appears in both rows.
    EXPECT_EQ(c.conteoResultados[5][5], 1u);
    EXPECT_EQ(c.conteoResultados[1][1], 2u);
    // Matches 0 and 5 see two different codes across the rows, and every other match sees the same
    // code twice, so the counts are 2 and 1.
    EXPECT_EQ(Opciones(c), (std::array<int, kPartidos>{2, 1, 1, 1, 1, 2}));
    EXPECT_TRUE(c.resultado(0, 15));
    EXPECT_FALSE(c.resultado(0, 1));
}

// --- reduction settings ---

TEST(AjustesReduccion, ReducerAndRandomSearchLockTheInitialCycle) {
    AjustesReduccion a;
    EXPECT_FALSE(a.pasadasHabilitadas()) << "Trebol is the default";
    EXPECT_TRUE(a.sectoresVisibles());

    // R007 enables the pasadas box and hides sectores, the opposite of Trebol.
    a.elegirReductor(static_cast<int>(IndiceReductor::R007));
    EXPECT_TRUE(a.pasadasHabilitadas());
    EXPECT_FALSE(a.sectoresVisibles());
    a.pasadas = "12";

    // Turning random search off keeps the typed pasadas; turning it on forces "0" and disables the
    // box until it is turned off again.
    a.cambiarAleatoria(false);
    EXPECT_EQ(a.pasadas, "12");
    a.cambiarAleatoria(true);
    EXPECT_EQ(a.pasadas, "0");
    EXPECT_FALSE(a.pasadasHabilitadas());
    a.cambiarAleatoria(false);
    EXPECT_TRUE(a.pasadasHabilitadas());

    a.pasadas = "5";
    // Going back to Trebol resets pasadas to "0" and shows sectores again.
    a.elegirReductor(static_cast<int>(IndiceReductor::Trebol));
    EXPECT_EQ(a.pasadas, "0");
    EXPECT_FALSE(a.pasadasHabilitadas());
    EXPECT_TRUE(a.sectoresVisibles());
}

TEST(AjustesReduccion, DoubleClickTakesTheLastSeedFromTheTooltip) {
    AjustesReduccion a;
    a.semilla = "15";
    a.recuperarSemilla();
    EXPECT_EQ(a.semilla, "15") << "empty tooltip: nothing happens";

    // The seed is the text after the kUltimaSemilla prefix of the tooltip.
    a.tooltipSemilla = std::string(textos::kUltimaSemilla) + "8123456";
    a.recuperarSemilla();
    EXPECT_EQ(a.semilla, "8123456");
}

TEST(AjustesReduccion, InitialisingRestoresTheDefaultsWithAlDirecto) {
    AjustesReduccion a;
    a.reductor = 0;
    a.tipo = 4;
    a.modo = 0;
    a.porColumnas = true;
    a.porcentaje = "30";
    a.columnas = "9";
    a.sectores = "7";
    a.semilla = "5";
    a.tooltipSemilla = "Ultima semilla: 5";
    a.pasadas = "3";
    a.ciclos = false;
    a.aleatoria = true;

    // Every field was moved off its default so each one is seen to return; tipo comes back as 0,
    // not the 1 a new Combinacion carries.
    a.inicializar();
    EXPECT_EQ(a.reductor, static_cast<int>(IndiceReductor::Trebol));
    EXPECT_EQ(a.tipo, 0);
    EXPECT_EQ(a.modo, 1);
    EXPECT_FALSE(a.porColumnas);
    EXPECT_EQ(a.porcentaje, "100");
    EXPECT_EQ(a.columnas, "1");
    EXPECT_EQ(a.sectores, "50");
    EXPECT_EQ(a.semilla, "0");
    EXPECT_EQ(a.tooltipSemilla, "");
    EXPECT_EQ(a.pasadas, "0");
    EXPECT_TRUE(a.ciclos);
    EXPECT_FALSE(a.aleatoria);
}

TEST(AjustesReduccion, NumericValueReadsLeadingDigitsAndSaturates) {
    const struct {
        const char* texto;
        std::uint64_t valor;
    } casos[] = {
        {"", 0},
        {"0", 0},
        {"042", 42},
        {" 7", 7},
        {"12a3", 12},
        {"a12", 0},
        {"18446744073709551615", std::numeric_limits<std::uint64_t>::max()},
        {"99999999999999999999999", std::numeric_limits<std::uint64_t>::max()},
    };
    // Leading blanks are skipped and reading stops at the first non-digit. Text that does not
    // start with a digit gives 0, and anything past the largest uint64_t value is clamped to it.
    for (const auto& caso : casos) {
        EXPECT_EQ(ValorNumerico(caso.texto), caso.valor) << '"' << caso.texto << '"';
    }
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// One rule for every way a team name arrives: no control characters, then at most 21
// characters (not UTF-8 bytes), never cutting a character in two.
TEST(NombreEquipo, KeepsTwentyOneCharactersWithoutControlCharacters) {
    // Twenty letters leave room for exactly one more character, which makes the cut at 21 visible.
    const std::string veinte(20, 'a');
    const struct {
        std::string entra;
        std::string queda;
        // These report apart whether control characters were dropped and whether the length limit
        // cut the name.
        bool conControl;
        bool cortado;
    } casos[] = {
        {"Real Madrid", "Real Madrid", false, false},
        {"", "", false, false},
        {"Deportivo Alavés Fútb", "Deportivo Alavés Fútb", false, false},  // 21, 23 bytes
        {"Real Sociedad de Fútbol B", "Real Sociedad de Fútb", false, true},
        {"Ñandú Ñandú Ñandú Ñandú", "Ñandú Ñandú Ñandú Ñan", false, true},
        {veinte + "\xF0\x9F\x98\x80", veinte, false, true},  // two UTF-16 units do not fit
        {veinte + "\xF0\x9F\x98\x80" + "b", veinte, false, true},
        {"Betis\tB", "BetisB", true, false},
        {"Be\x01tis\r\n", "Betis", true, false},
        {"Betis\x7f", "Betis", true, false},
        {"Betis\xC2\x85 B", "Betis B", true, false},  // U+0085, a C1 control
        {"Betis\xC2\xA0"
         "B",
         "Betis\xC2\xA0"
         "B",
         false, false},  // U+00A0 is not one
        {"\t" + veinte + "bc", veinte + "b", true, true},
    };
    for (const auto& caso : casos) {
        const NombreEquipo n = AjustarNombreEquipo(caso.entra);
        EXPECT_EQ(n.nombre, caso.queda) << caso.entra;
        EXPECT_EQ(n.conControl, caso.conControl) << caso.entra;
        EXPECT_EQ(n.cortado, caso.cortado) << caso.entra;
        // TieneCaracteresDeControl on the raw input must agree with the flag the trimmer reports.
        EXPECT_EQ(TieneCaracteresDeControl(caso.entra), caso.conControl) << caso.entra;
    }
}

}  // namespace
}  // namespace velmora
