#pragma once

#include <QDialog>
#include <QIcon>

class QToolButton;

namespace velmora {

// "AUTOR": the author's picture and a back image that lights up under the pointer.
class FrmAutor final : public QDialog {
  public:
    explicit FrmAutor(QWidget* padre = nullptr);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    QToolButton* imgVolver_ = nullptr;
    QWidget* picVolver_ = nullptr;
    QIcon normal_;
    QIcon resaltado_;
};

}  // namespace velmora
