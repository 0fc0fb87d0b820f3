#pragma once

#include <QDialog>
#include <array>

#include "filters/ui/ComunEditores.h"
#include "filters/ui/ParametrosFiltroCB.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velmora {

class Mensajes;

// The base-column editor, frmFiltroCBRES or frmFiltroCBGOLES after its parameters: four base
// columns a page, 25 pages. It keeps nothing of its own: the lists are written into the filter
// store at every save of the page (before a page change, before MODIFICAR and when leaving), and
// the hit counts as soon as the picker closes. "&Volver" is the only way out, once every base
// column is complete.
class FrmFiltroCB final : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kColumnas = 4;
    static constexpr int kPaginas = kRegistrosFiltro / kColumnas;

    FrmFiltroCB(TipoFiltro tipo, Filtros& filtros, const NombresEquipos& equipos,
                Mensajes& mensajes, QWidget* padre = nullptr);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void crearControles(const NombresEquipos& equipos);
    int& pagina();
    int cbDeColumna(int columna);  // 0-based record of column 0..3 on the page shown

    void mostrarPagina();
    void mostrarAciertos(int columna);
    void guardarPagina();
    void cambiarPagina(int paso);
    void inicializarColumna(int columna);
    void modificar(int columna);
    void volver();

    const ParametrosFiltroCB& p_;
    Filtros& filtros_;
    Mensajes& mensajes_;
    std::array<QPushButton*, kColumnas> titulos_{};
    std::array<std::array<QComboBox*, kEquipos>, kColumnas> listas_{};
    std::array<QLineEdit*, kColumnas> aciertos_{};
    std::array<QPushButton*, kColumnas> modificar_{};
    QPushButton* menos_ = nullptr;
    QPushButton* mas_ = nullptr;
    QPushButton* volver_ = nullptr;
};

}  // namespace velmora
