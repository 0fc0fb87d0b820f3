#pragma once

#include <QDialog>
#include <array>

class QLabel;

namespace velmora {

class EtiquetaAcierto;

// frmAciertos, the small picker every filter editor uses to choose allowed values (hit counts,
// counts of wins, sums of goals): 37 clickable numbers "0".."36" in rows of sixteen.
//
// The values travel in the exchange area the caller hands in (the filter store's
// aciertosSeleccionados): the caller fills flags 0..MaximoAcierto before opening, every click
// writes its flag at once, and the caller reads them after the picker closes. The picker is made
// anew for every use; the caller sets the title, MaximoAcierto and the two show settings before
// exec().
class FrmAciertos final : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kValores = 37;
    using Seleccion = std::array<bool, kValores>;

    explicit FrmAciertos(Seleccion& aciertosSeleccionados, QWidget* padre = nullptr);
    ~FrmAciertos() override;

    void setTitulo(const QString& titulo);

    int MaximoAcierto = 0;              // highest value that can be chosen
    bool Mostrar31aciertos = false;     // show the numbers 16..31
    bool Mostrar32a36aciertos = false;  // show the numbers 32..36

    // Whether number v shows as selected (its look is its state).
    bool seleccionado(int valor) const;

  protected:
    void showEvent(QShowEvent* evento) override;

  private:
    void activar();
    void pulsar(int valor);
    void marcarHastaMaximo(bool seleccionar);
    void volver();

    Seleccion& seleccion_;
    QLabel* lblTitulo_ = nullptr;
    std::array<EtiquetaAcierto*, kValores> lblAciertos_{};
};

// Opens the picker modally over `seleccion` and returns when it closes.
void ElegirAciertos(FrmAciertos::Seleccion& seleccion, const QString& titulo, int maximo,
                    bool mostrar16a36, QWidget* padre);

}  // namespace velmora
