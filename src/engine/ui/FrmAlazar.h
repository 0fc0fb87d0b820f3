#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "engine/Combinacion.h"

class QCheckBox;
class QComboBox;

namespace velmora {

// "Generar Base Al azar": how many Resultados each match should get; "Rellenar Base" fills the
// Resultados view of the main window at random and can be pressed again; the close box ends it.
class FrmAlazar final : public QDialog {
    Q_OBJECT
  public:
    // `rellenada` lets the main window show each new Base at once.
    FrmAlazar(Combinacion& combinacion, std::function<void()> rellenada, QWidget* padre = nullptr);

  private:
    void rellenar();

    Combinacion& combinacion_;
    std::function<void()> rellenada_;
    std::array<QComboBox*, kPartidos> cboPartido_{};
    QCheckBox* chkOrden_ = nullptr;
};

}  // namespace velmora
