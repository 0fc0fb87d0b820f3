#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/AjustesReduccion.h"
#include "filters/Filtros.h"
#include "modelo/AlmacenApuestas.h"
#include "modelo/ResultadosUsados.h"

namespace velmora {

enum class VistaBase { PorResultados, PorPronostico };
enum class ModoBase { DesdeCero = 0, DesdeFichero = 1 };

// What the four counters of the main window show (count and euro labels show the same number).
struct Contadores {
    std::int64_t iniciales = 0;
    std::int64_t importadas = 0;
    std::int64_t condicionadas = 0;
    std::int64_t reducidas = 0;
    std::string tooltipReducidas;  // "Obtenida en el ciclo: n"

    void limpiar() { *this = Contadores{}; }
};

// What the calculation shows while it runs.
struct Indicadores {
    std::string ciclos = "0";  // lblCiclos
    int barra = 0;             // progress bar, percent
    bool detenerVisible = false;
    bool ocupado = false;  // Busy() .. Idle()

    void ciclosACero() { ciclos.assign(1, '0'); }
};

// The whole set-up and its results, owned by the main window (or by velmora-cli). Every edit of
// the Base editor is an operation here; the window only shows this state and forwards clicks.
// Matches are 0..5, teams 0..11, Resultado cells 0..15 (cell i is code i + 1).
class Combinacion {
  public:
    Combinacion();

    // --- the Base ---
    VistaBase vista() const { return vista_; }
    ModoBase modo() const { return modo_; }
    bool resultado(int partido, int celda) const { return resultados_[partido][celda]; }
    bool signo(int equipo, Signo s) const { return signos_[equipo][s]; }
    int contadorEquipo(int equipo) const { return contadorEquipo_[equipo]; }
    // lblApuestasPartido(m): option count of a match in the active view.
    int opciones(int partido) const;
    MascaraBase mascara() const;

    void clicResultado(int partido, int celda);
    void clicSigno(int equipo, Signo s);
    void todoPartido(int partido);  // imgALLPartido
    void nadaPartido(int partido);  // imgINIPartido
    void todaLaBase();              // imgALLPronostico
    void nadaBase();                // imgINIPronostico
    bool cambioVistaPidePregunta() const;
    void cambiarVista();  // cmdSWITCH, once confirmed
    bool cambioModoPidePregunta() const;
    void cambiarModo(ModoBase modo);  // optQuinigolBase, once confirmed
    bool inicializarPidePregunta() const { return !baseGuardada; }
    void inicializarCombinacion();  // imgINICombinacion, once confirmed
    // The random Base dialog fills the Resultados cells directly and this brings the counters up
    // to date after it closes.
    void fijarResultados(const std::array<std::array<bool, kResultados>, kPartidos>& celdas);
    void trasBaseAlAzar();
    void vaciarEquipos();  // imgInicializarPartidos

    // Loading a set-up file: clear both views, pick the view and select cells one by one.
    void limpiarBase() { reiniciarVistas(); }
    void fijarVista(VistaBase vista) { vista_ = vista; }
    void seleccionarResultado(int partido, int celda) { resultados_[partido][celda] = true; }
    void seleccionarSigno(int equipo, Signo s);

    // --- the winning column ---
    Signo ganadora(int equipo) const { return ganadora_[equipo]; }
    void clicGanadora(int equipo, Signo s);
    void inicializarGanadora();

    // --- the imported bets (Base from file) ---
    // Replaces ApuestasImportadas and ConteoResultados; the Resultados view shows the codes used.
    void fijarImportadas(AlmacenApuestas importadas);

    // Clears the four counters' texts (the values T and M are separate).
    void limpiarContadores() { contadores.limpiar(); }
    // T = product of the six option counts, shown as "Ap. Iniciales".
    void recalcularTamano();

    // --- set-up ---
    std::array<std::string, kEquipos> equipos;
    std::string tooltipEquipos;
    AjustesReduccion ajustes;
    Filtros filtros;
    std::string ficheroBase;
    std::string tooltipFicheroBase;
    std::string ficheroAscii;
    std::string tooltipFicheroAscii;

    // --- bet stores, rebuilt by every "Calcular" ---
    AlmacenApuestas sistemaTotal;
    AlmacenApuestas apuestasImportadas;
    MarcasEliminadas marcaEliminada;
    AlmacenApuestas apuestasCondicionadas;
    AlmacenApuestas apuestasReducidas;
    // The radius every conditioned bet is within from some reduced bet (Al 5 → 1 … Al 2 → 4),
    // set when a reducer made the reduced bets; 0 when they are a copy (Al directo, an import)
    // or there are none. "Mejorar" needs it, and only such a reduction can be improved.
    int radioReducidas = 0;
    ConteoResultados conteoResultados{};
    ResultadosUsados usados;
    bool todoEsObjetivo = false;

    std::uint64_t tamanoSistema = 0;  // T
    std::uint64_t importadas = 0;     // M
    std::uint64_t repetidas = 0;      // D, imported bets found twice by the last "Calcular"
    Contadores contadores;
    Indicadores indicadores;

    // --- flags ---
    bool cambiosDesdeGeneracion = false;
    bool baseGuardada = true;
    bool peticionDetener = true;

  private:
    void reiniciarVista(VistaBase vista);
    void reiniciarVistas();
    void editado();

    std::array<std::array<bool, kResultados>, kPartidos> resultados_{};
    std::array<std::array<bool, kSignos>, kEquipos> signos_{};
    std::array<int, kEquipos> contadorEquipo_{};
    std::array<Signo, kEquipos> ganadora_{};
    VistaBase vista_ = VistaBase::PorResultados;
    ModoBase modo_ = ModoBase::DesdeCero;
};

}  // namespace velmora
