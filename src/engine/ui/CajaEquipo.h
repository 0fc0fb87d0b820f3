#pragma once

#include <QLineEdit>

namespace velmora {

// A team-name box: at most 21 characters and no control character, the rule of every team
// name; Enter asks to move on to the next box.
class CajaEquipo final : public QLineEdit {
    Q_OBJECT
  public:
    explicit CajaEquipo(QWidget* padre = nullptr);

  signals:
    void siguiente();

  protected:
    void keyPressEvent(QKeyEvent* evento) override;
};

}  // namespace velmora
