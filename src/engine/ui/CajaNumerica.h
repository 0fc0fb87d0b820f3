#pragma once

#include <QLineEdit>

#include "engine/MascaraTeclas.h"

namespace velmora {

// A text box that lets in only what its key mask accepts: a rejected key beeps and is dropped,
// and pasted or dropped text keeps only the characters the mask would have let in.
class CajaNumerica final : public QLineEdit {
    Q_OBJECT
  public:
    explicit CajaNumerica(ModoMascara modo, QWidget* padre = nullptr);

  signals:
    void dobleClic();

  protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;

  private:
    ModoMascara modo_;
};

}  // namespace velmora
