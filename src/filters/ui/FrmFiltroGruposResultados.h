#pragma once

#include <QDialog>
#include <array>

#include "filters/ui/ComunEditores.h"

class QLineEdit;
class QPushButton;

namespace velmora {

class Celda;
class Mensajes;

// frmFiltroGRUPOSRESULTADOS: one group of results per page (pages 1..100, the kind's
// bloqueActual). Per match, sixteen result labels lblPartido1..lblPartido6(0..15); the allowed
// numbers of matches hit are chosen in the picker.
//
// The labels are the working copy of the shown group's selections: their look is their state,
// and they reach the store only when the page is saved (page change, "&Volver"). The allowed
// counts go to the store as soon as the picker closes.
class FrmFiltroGruposResultados final : public QDialog {
    Q_OBJECT
  public:
    FrmFiltroGruposResultados(Filtros& filtros, const NombresEquipos& equipos, Mensajes& mensajes,
                              QWidget* padre = nullptr);

  private:
    int grupo() const;  // 0-based index of the group shown
    GrupoResultados& registro();
    void activar();

    void mostrarGrupo();
    void guardarGrupo();
    void cambiarGrupo(int paso);
    void pulsarResultado(int partido, int indice);
    void marcarPartido(int partido, bool seleccionar);
    void inicializarGrupo();
    void modificar();
    void volver();

    Filtros& filtros_;
    Mensajes& mensajes_;
    std::array<std::array<Celda*, kResultados>, kPartidos> lblPartido_{};
    QPushButton* cmdTituloGRUPO_ = nullptr;
    QPushButton* cmdMENOSBloque_ = nullptr;
    QPushButton* cmdMASBloque_ = nullptr;
    QLineEdit* txtAciertos_ = nullptr;
};

}  // namespace velmora
