#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

#include "evaluation/Analisis.h"
#include "evaluation/ui/DialogosEvaluacion.h"

class QLabel;
class QPushButton;

namespace velmora {

// "ANALISIS": how often each Resultado occurs in each match among the reduced bets, as counts or
// as percentages, and the same table as a report. The table is counted once, when it opens.
class FrmAnalisis final : public QDialog {
    Q_OBJECT
  public:
    FrmAnalisis(const Combinacion& combinacion, std::int32_t apuestasActuales,
                ServiciosEvaluacion& servicios, QWidget* padre = nullptr);

  private:
    void cambiarModo();  // cmdSwitch
    void mostrarCeldas();
    void mostrarGrafico();
    void verInformeAnalisis();  // cmdVerAnalisis

    ServiciosEvaluacion& servicios_;
    std::int32_t apuestas_;
    FrecuenciaResultados frecuencias_;
    bool porcentajes_ = false;
    std::array<std::array<QLabel*, kResultados>, kPartidos> celdas_{};
    QPushButton* cmdSwitch_ = nullptr;
    QWidget* grfAnalisis_ = nullptr;
};

}  // namespace velmora
