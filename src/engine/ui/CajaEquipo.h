#pragma once

#include <QLineEdit>

namespace velmora {

// A team-name box: at most 21 characters; Enter asks to move on to the next box.
class CajaEquipo final : public QLineEdit {
    Q_OBJECT
  public:
    static constexpr int kLongitudMaxima = 21;
    explicit CajaEquipo(QWidget* padre = nullptr);

  signals:
    void siguiente();

  protected:
    void keyPressEvent(QKeyEvent* evento) override;
};

}  // namespace velmora
