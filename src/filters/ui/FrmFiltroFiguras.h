#pragma once

#include <QDialog>
#include <array>

#include "filters/Filtros.h"

class QCheckBox;

namespace velmora {

// frmFiltroFIGURASRESULTADOS: one check box per figure, chkFigura(1..11) for "6-0" ..
// "1-1-1-1-1-1". The boxes are the working copy; the store's flags take their state when the
// editor is left with "&Volver". Any combination is accepted, none included.
class FrmFiltroFiguras final : public QDialog {
    Q_OBJECT
  public:
    explicit FrmFiltroFiguras(Filtros& filtros, QWidget* padre = nullptr);

  private:
    void volver();

    Filtros& filtros_;
    std::array<QCheckBox*, kFiguras> chkFigura_{};
};

}  // namespace velmora
