#pragma once

#include <QLabel>

namespace velmora {

// One clickable cell of the Base views and of the winning-column picker. Its look carries the
// selection state. It takes the keyboard focus like a button, shows it with a frame, and Space
// toggles it as a click does.
class Celda final : public QLabel {
    Q_OBJECT
  public:
    enum class Estilo {
        Base,        // selected: peach background, black text; otherwise white with orange text
        Ganadora,    // selected: grey background, black text; otherwise white with default text
        Escrutinio,  // the scrutiny's winning column: as Ganadora, but light grey unselected text
    };

    Celda(const QString& texto, Estilo estilo, QWidget* padre = nullptr);

    void setSeleccionada(bool seleccionada);
    bool seleccionada() const { return seleccionada_; }

    // The width that holds the widest caption of a cell array in the cells' bold letter.
    static int anchoPara(const QString& texto);

  signals:
    void pulsada();

  protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

  private:
    Estilo estilo_;
    bool seleccionada_ = false;
};

// The focus frame of a clickable label (a cell, a number of the hits picker).
void DibujarMarcoFoco(QWidget& etiqueta);

}  // namespace velmora
