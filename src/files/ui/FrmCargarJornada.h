#pragma once

#include <QDialog>
#include <array>

#include "files/CargaJornada.h"
#include "platform/Ajustes.h"
#include "platform/ClienteHttp.h"
#include "platform/DialogosFichero.h"
#include "platform/Mensajes.h"
#include "platform/Reloj.h"

class QComboBox;
class QLabel;

namespace velmora {

class CajaEquipo;

// What the matchday loader asks of the window that opens it: message boxes, the open dialog for
// team files, HTTP and the settings for the matchday service, the clock for the current season.
struct ServiciosJornada {
    Mensajes& mensajes;
    DialogosFichero& dialogos;
    ClienteHttp& http;
    Ajustes& ajustes;
    const Reloj& reloj;
};

// frmCargarJornada: fills the twelve team names of a matchday from a team file or from the
// matchday service and lets the user correct them. The names reach the opener only through
// "&Volver", which is also the only way out.
class FrmCargarJornada final : public QDialog {
    Q_OBJECT
  public:
    FrmCargarJornada(NombresJornada& nombres, ServiciosJornada& servicios,
                     QWidget* padre = nullptr);

  private:
    QWidget* crearSeleccion();
    QWidget* crearPartidos();
    QWidget* crearComandos();
    void cargarFichero();
    void conectar();
    void inicializarPartidos();
    void volver();
    NombresJornada nombresMostrados() const;
    void mostrar(const NombresJornada& nombres);

    NombresJornada& nombres_;
    ServiciosJornada& servicios_;

    QComboBox* cboNumeroJornada_ = nullptr;
    QComboBox* cboTemporada_ = nullptr;
    QLabel* lblDescargando_ = nullptr;
    std::array<CajaEquipo*, kEquipos> txtPartido_{};
};

// Shows frmCargarJornada modally over `padre` with `nombres` in its boxes; when the user leaves
// with "&Volver", `nombres` holds what the boxes held.
void MostrarCargarJornada(NombresJornada& nombres, ServiciosJornada& servicios, QWidget* padre);

// The same over a dialog's own twelve team boxes: they fill the loader and take its names back.
void MostrarCargarJornada(const std::array<CajaEquipo*, kEquipos>& cajas,
                          ServiciosJornada& servicios, QWidget* padre);

}  // namespace velmora
