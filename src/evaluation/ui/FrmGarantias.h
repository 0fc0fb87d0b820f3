#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <optional>

#include "evaluation/Garantias.h"
#include "evaluation/ui/DialogosEvaluacion.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

namespace velmora {

// frmGarantiasTOTAL: the guarantees and percentages of the R reduced bets over the SistemaTotal,
// the imported bets or the conditioned bets (optTipoGarantias(0..2)). The numbers come from
// CalcularGarantias and the texts from TextosGarantias, as velmora-cli prints them; the dialog
// only chooses the compared set, runs the calculation with its stop button and shows the result.
class FrmGarantias final : public QDialog {
    Q_OBJECT
  public:
    FrmGarantias(Combinacion& combinacion, std::int32_t apuestasActuales,
                 ServiciosEvaluacion& servicios, QWidget* padre = nullptr);

  private:
    friend class ProgresoFrmGarantias;

    void crearControles();
    void cargarTitulos();
    void elegir(int opcion);
    void calcular();
    void detener();
    void verInforme();
    void limpiarResultados();
    void mostrar(const TablaGarantias& tabla);
    void calculando(bool si);
    void mostrarAvance(double avance);
    // The compared set of the selected option and the number of its rows to compare.
    const AlmacenApuestas* comparadas(std::size_t& n);

    Combinacion& combinacion_;
    std::int32_t apuestasActuales_;
    ServiciosEvaluacion& servicios_;
    std::uint64_t tamanoTotal_ = 0;  // N(TOTAL) as the title shows it
    int opcion_ = 0;
    bool detener_ = false;
    std::optional<TablaGarantias> tabla_;  // the enumerated result shown, if any
    // With a Base from file, the expansion of the Base grid, built on the first calculation.
    AlmacenApuestas sistemaDeFichero_;

    QLabel* lblTituloApuestas_ = nullptr;
    std::array<QRadioButton*, 3> optTipoGarantias_{};
    std::array<QLabel*, 3> lbltitulo_{};
    QPushButton* cmdCalcular_ = nullptr;
    QPushButton* cmdVolver_ = nullptr;
    QToolButton* cmdStop_ = nullptr;
    QToolButton* cmdVerInforme_ = nullptr;
    QWidget* resultados_ = nullptr;
    QWidget* picVentanaGarantias_ = nullptr;
    QWidget* pista_ = nullptr;
    QLabel* lblProgressBar_ = nullptr;
    QPlainTextEdit* txtResumen_ = nullptr;
    QWidget* grfGarantias_ = nullptr;
    std::array<QLabel*, 7> lblApu_{};
    std::array<QLabel*, 7> lblPor_{};
    std::array<std::array<QLabel*, 7>, 7> lblde_{};
};

}  // namespace velmora
