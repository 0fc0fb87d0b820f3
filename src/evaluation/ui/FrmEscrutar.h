#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <string>

#include "evaluation/Escrutinio.h"
#include "evaluation/ui/DialogosEvaluacion.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace velmora {

class CajaEquipo;
class Celda;

// frmEscrutar: the reduced bets against a winning column. The column lives in the main window's
// combination and every click writes it there at once; the dialog recounts the bets by hits on
// each change, shows per match whether the winning result lies inside the Base, lists the winning
// Boletos in a report and opens the possible prizes of an open match. Closing it, with "&Volver"
// or the close box, hands its team names back to the main window.
class FrmEscrutar final : public QDialog {
    Q_OBJECT
  public:
    FrmEscrutar(Combinacion& combinacion, std::int32_t apuestasActuales,
                ServiciosEvaluacion& servicios, QWidget* padre = nullptr);

    // The counts the prize calculator reads: bets with h hits, h = 0..6.
    const PremiosEscrutinio& premios() const { return premios_; }
    PartidosFinalizados finalizados() const;
    std::array<std::string, kEquipos> equipos() const;

  public slots:
    void reject() override;

  private:
    QWidget* crearColumna();
    QWidget* crearPremios();
    void pintarGanadora();
    void clicSigno(int equipo, Signo s);
    void escrutar();
    void generarColumnaAlAzar();
    void verBoletosPremiados();
    void posiblesPremios();
    void calculadoraPremios();
    void cargarJornada();
    void volver();

    Combinacion& combinacion_;
    std::size_t apuestas_;
    ServiciosEvaluacion& servicios_;
    PremiosEscrutinio premios_;

    std::array<CajaEquipo*, kEquipos> txtPartido_{};
    std::array<std::array<Celda*, kSignos>, kEquipos> lblResultado_{};
    std::array<QCheckBox*, kPartidos> chkMarcado_{};
    std::array<QLabel*, kPartidos> lblColores_{};
    QPlainTextEdit* txtPremios_ = nullptr;
    QComboBox* cboTipoPremioaMostrar_ = nullptr;
};

}  // namespace velmora
