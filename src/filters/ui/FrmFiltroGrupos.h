#pragma once

#include <QDialog>
#include <array>
#include <span>
#include <vector>

#include "filters/ui/ComunEditores.h"

class QCheckBox;
class QPushButton;
class QWidget;

namespace velmora {

class Mensajes;

// What tells frmFiltroGRUPOS from frmFiltroSUMAGOLES: a group is a set of members (matches or
// teams) and one or more sets of allowed values picked with frmAciertos.
struct ConjuntoValores {
    const char* caja;          // objectName of the value boxes, group column number appended
    const char* boton;         // control array of the buttons that edit the set
    const char* textoBoton;    // "M" or "MODIFICAR"
    const char* ayudaBoton;    // the button's tooltip
    const char* etiqueta;      // the row label, "EMPATES :"
    const char* tituloPicker;  // "NUMERO EMPATES EN GRUPO ", the group number follows
};

struct DisenioGrupos {
    TipoFiltro tipo;
    const char* nombre;        // the window's objectName
    const char* titulo;        // design caption
    const char* tituloContar;  // ContarActivos title
    int gruposPorPagina;
    int miembros;          // check boxes per group: one per match or one per team
    const char* miembro;   // what a member is, for the check boxes' accessible names
    int puntosPorMiembro;  // the largest value a member adds: 1 win, or 3 goals
    int valores;           // flags per value set, 0..valores - 1
    bool mostrar16a36;     // the picker shows the numbers above 15
    bool cajaMultilinea;   // one tall box that wraps, or a line per set
    std::vector<ConjuntoValores> conjuntos;
    // The group's member flags and its value sets in the filter store (group 0-based).
    std::span<bool> (*partidosActivos)(Filtros&, int grupo);
    std::span<bool> (*conjunto)(Filtros&, int grupo, int indice);

    int paginas() const { return kRegistrosFiltro / gruposPorPagina; }
};

// The parameters of GRUPOS or SUMAGOLES.
const DisenioGrupos& DisenioDe(TipoFiltro tipo);

// frmFiltroGRUPOS and frmFiltroSUMAGOLES, one design: the groups of the page shown, each with
// its member check boxes and its value sets. Membership lives in the check boxes until the page
// is saved (page change, picker, "&Volver"); the value sets are written as soon as the picker
// closes. The only way out is "&Volver", which validates every group first.
class FrmFiltroGrupos final : public QDialog {
    Q_OBJECT
  public:
    FrmFiltroGrupos(TipoFiltro tipo, Filtros& filtros, const NombresEquipos& equipos,
                    Mensajes& mensajes, QWidget* padre = nullptr);

    // The picker maximum of column nuGrupo (0-based) of the page: saves the page, then counts
    // the group's members, times what one member can add.
    int CalcularMaximoPartidosGrupo(int nuGrupo);

  private:
    struct Columna {
        QPushButton* titulo = nullptr;
        std::vector<QCheckBox*> miembros;
        std::vector<QWidget*> cajas;  // one per value set
    };

    int& pagina();
    int grupoDe(int columna) const;  // 0-based group shown by a column of the page
    void mostrarPagina();
    void guardarPagina();
    void cambiarPagina(int paso);
    void inicializarGrupo(int columna);
    void modificar(int columna, int conjunto);
    void mostrarValores(int columna, int conjunto);
    void activarTipo();
    void volver();

    const DisenioGrupos& disenio_;
    Filtros& filtros_;
    Mensajes& mensajes_;
    std::vector<Columna> columnas_;
    QPushButton* menos_ = nullptr;
    QPushButton* mas_ = nullptr;
    // Set while the editor itself sets the check boxes, whose changes are then no user edit.
    bool cargando_ = false;
};

}  // namespace velmora
