#pragma once

#include <cstdint>
#include <string>

namespace velmora {

enum class IndiceReductor { R007 = 0, Trebol = 1 };

// The reduction settings as the user left them on the main window: list indices, switches and
// the texts of the numeric boxes exactly as typed (digits only).
struct AjustesReduccion {
    int reductor = static_cast<int>(IndiceReductor::Trebol);  // cboReductor
    int tipo = 1;              // cboTipoReduccion: 0 "Al directo", 1 "Al 5" .. 4 "Al 2"
    int modo = 1;              // cboModos: 0 "+goles", 1 "--------"
    bool porColumnas = false;  // optTipo(0) "Nº Columnas" when set, optTipo(1) "Porcentaje"
    std::string porcentaje = "100";
    std::string columnas = "1";
    std::string sectores = "50";
    std::string semilla = "0";
    std::string tooltipSemilla;
    std::string pasadas = "0";
    bool ciclos = true;      // chkActivarCiclos
    bool aleatoria = false;  // chkRandom

    bool pasadasHabilitadas() const;
    bool sectoresVisibles() const;

    // The panel rules for cboReductor and chkRandom.
    void elegirReductor(int indice);
    void cambiarAleatoria(bool activa);
    // A double click on txtSemilla takes the last drawn seed back from the tooltip.
    void recuperarSemilla();
    // "Inicializa todas las opciones de reducción".
    void inicializar();
};

// The number at the start of a digits-only text (blanks skipped, reading stops at the first
// other character); saturates instead of overflowing.
std::uint64_t ValorNumerico(const std::string& texto);

// Empty or out-of-range texts get their defaults before a calculation reads them.
void NormalizarAjustes(AjustesReduccion& ajustes);

}  // namespace velmora
