#pragma once

#include <QDialog>
#include <QTimer>
#include <memory>

#include "modelo/Aleatorio.h"
#include "shell/CampoEstrellas.h"

namespace velmora {

class Ajustes;
class Navegador;

// "Acerca de ...": the program's name, version and date over a moving star field, and the link
// to the product web site.
class FrmAcercaDe final : public QDialog {
  public:
    FrmAcercaDe(const Ajustes& ajustes, Navegador& navegador, QWidget* padre = nullptr);

    const CampoEstrellas& campo() const { return *campo_; }

  protected:
    void paintEvent(QPaintEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;

  private:
    // The stars draw from a generator of their own: the dialog must never move the sequence a
    // seeded calculation repeats.
    Aleatorio aleatorio_;
    std::unique_ptr<CampoEstrellas> campo_;
    QTimer reloj_;
};

// The product web site opened with the system's handler; a failure is not told.
void AbrirWeb(const Ajustes& ajustes, Navegador& navegador);

}  // namespace velmora
