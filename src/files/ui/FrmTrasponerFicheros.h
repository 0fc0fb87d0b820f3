#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "files/TrasponerApuestas.h"
#include "modelo/AlmacenApuestas.h"
#include "platform/Ajustes.h"
#include "platform/ClienteHttp.h"
#include "platform/DialogosFichero.h"
#include "platform/Mensajes.h"
#include "platform/Reloj.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;

namespace velmora {

class CajaEquipo;
class Celda;

// What the transposition dialog asks of the main window: message boxes, the file dialogs and
// the settings that make the .ARN key; HTTP and the clock for the matchday loader.
struct ServiciosTrasponer {
    Mensajes& mensajes;
    DialogosFichero& dialogos;
    Ajustes& ajustes;
    ClienteHttp& http;
    const Reloj& reloj;
};

// frmTrasponerFicheros: loads a bet file into a list of its own, moves goal classes between the
// twelve team positions and saves the result as .ARN. The main window's bets are never touched;
// only the team names go back, through "&Volver", which is also the only way out.
class FrmTrasponerFicheros final : public QDialog {
    Q_OBJECT
  public:
    FrmTrasponerFicheros(std::array<std::string, kEquipos>& equipos, ServiciosTrasponer& servicios,
                         QWidget* padre = nullptr);

    const AlmacenApuestas& apuestas() const { return apuestas_; }

  private:
    QWidget* crearFilas();
    QWidget* crearComandos();
    void cargar();
    void generar();
    void guardar();
    void elegirOrigen(int fila);
    void inicializarOrigenes();
    void inicializarPartidos();
    void cargarJornada();
    void volver();
    void ocupar(bool ocupado);
    void mostrarCargadas(std::size_t n);
    void pintarClases();
    OrigenEquipos origenes() const;

    std::array<std::string, kEquipos>& equipos_;
    ServiciosTrasponer& servicios_;
    AlmacenApuestas apuestas_;
    bool reiniciando_ = false;

    std::array<CajaEquipo*, kEquipos> txtPartido_{};
    std::array<QComboBox*, kEquipos> cboNumPartido_{};
    std::array<std::array<Celda*, kSignos>, kEquipos> lblSigno_{};
    QLineEdit* txtFicheroASCII_ = nullptr;
    QLabel* lblApuCargadas_ = nullptr;
    QProgressBar* lblProgressBar_ = nullptr;
    QList<QWidget*> comandos_;
};

}  // namespace velmora
