/*
 * Declares the main window, which holds its Servicios and its Combinacion by value and keeps raw
 * pointers to every control it later refreshes. The crear* methods each build one panel, fill
 * these pointers and hand back the widget, and some of them add controls to ocupables_ so the busy
 * state can grey them. Each click handler changes the Combinacion and then calls refrescar or one
 * of the narrower refrescar* methods. While refrescando_ is set, edits that come back from the
 * controls are not written into the Combinacion.
 */
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QMainWindow>
#include <QPointF>
#include <array>
#include <vector>

#include "engine/Combinacion.h"
#include "engine/ui/Iconos.h"
#include "shell/AbrirEvaluacion.h"
#include "shell/Servicios.h"

// The members only hold pointers to these Qt widgets, so forward declarations are enough here.
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

namespace velmora {

// Declared ahead for the same reason: the window only points at these widgets.
class CajaEquipo;
class CajaNumerica;
class Celda;

// The main window: it owns the Combinacion and shows it. Every control forwards its click to an
// operation of the Combinacion (or of the pipeline) and the window is then refreshed from it,
// so that what is shown and what is computed cannot disagree.
class FrmPrincipal final : public QMainWindow {
    Q_OBJECT
  public:
    // The Servicios are kept in servicios_, and their settings, browser and message services are
    // used by the help and improvement commands.
    explicit FrmPrincipal(Servicios servicios, QWidget* padre = nullptr);
    ~FrmPrincipal() override;

    // Changes made through this reference appear on screen only after refrescar or one of the
    // narrower refresh methods runs.
    Combinacion& combinacion() { return combinacion_; }
    std::int32_t apuestasActuales() const { return apuestasActuales_; }

    // "Calcular": the pipeline, with the window busy and responsive meanwhile.
    void calcular();
    // Shows the whole state of the combinacion.
    void refrescar();

  protected:
    void closeEvent(QCloseEvent* evento) override;

  private:
    // Construction, one panel each.
    void crearMenus();
    void ponerMarcos();
    // Appends a point to evolucion_, or moves the end of a flat stretch of points, and redraws at
    // most once every 250 ms.
    void anotarCiclo();
    // Hides and empties the chart when there are fewer than two points, and restarts the redraw
    // timer each time it runs.
    void mostrarEvolucion();
    void mejorar();
    // True only when radioReducidas is above zero and neither the reduced nor the conditioned bets
    // are empty.
    bool puedeMejorar() const;
    void refrescarMejorar();
    // Finds the button by its object name "cmdAlAzar", so it has an effect only after crearBase
    // has created and named that button.
    void ponerAtajoAutor();
    QAction* crearMenuAyuda();
    void abrirAyuda();
    QWidget* crearBase();
    QWidget* crearEquipos();
    QWidget* crearVistaResultados();
    QWidget* crearVistaPronostico();
    QWidget* crearNumeroApuestas();
    QWidget* crearColumnaGanadora();
    QWidget* crearSeleccionBase();
    QWidget* crearOpcionesReduccion();
    QWidget* crearOpcionesAvanzadas();
    QWidget* crearContadores();
    QWidget* crearFiltros();
    QWidget* crearCalcular();
    QToolButton* crearImagen(const QString& nombre, Icono icono, const QString& tooltip);
    void ordenarTabulacion();

    // Operations that need a confirmation or touch more than the Base.
    void cambiarVista();
    void elegirModo(int indice);
    void inicializarCombinacion();
    void salir();
    void abrirBase();
    void importarApuestas();
    void guardarBase();
    void guardarARN();
    void trasponerFicheros();
    void cargarJornada();
    void verResumen();
    void verInformeEliminadas();
    void editarFiltro(int tipo);
    void evaluar(Evaluacion evaluacion);
    void sellar();  // imgSellado

    // Refreshing.
    void refrescarBase();
    void refrescarContadores();
    void refrescarIndicadores();
    void refrescarOpciones();
    void refrescarModo();
    void aplicarOcupado(bool ocupado);

    Servicios servicios_;
    Combinacion combinacion_;
    std::int32_t apuestasActuales_ = 0;
    bool salidaConfirmada_ = false;
    // While true, text changes in the team boxes are not copied into combinacion_.equipos.
    bool refrescando_ = false;
    bool ocupadoMostrado_ = false;

    // Controls the busy state disables.
    std::vector<QWidget*> ocupables_;
    std::vector<QAction*> menusOcupables_;

    // Indexed by team: match m owns entries 2m and 2m+1. Pressing next in box t moves the focus to
    // (t+1) % kEquipos, so the last box wraps round to the first.
    std::array<CajaEquipo*, kEquipos> txtPartido_{};
    // Only one of these two views is visible at a time, chosen by combinacion_.vista() in
    // refrescarBase.
    QWidget* picBASEporRESULTADOS_ = nullptr;
    QWidget* picBASEporPRONOSTICO_ = nullptr;
    // Indexed [match][i], where cell i shows the text for Resultado(i + 1).
    std::array<std::array<Celda*, kResultados>, kPartidos> celdasResultado_{};
    std::array<std::array<Celda*, kSignos>, kEquipos> celdasSigno_{};
    // In each team row, the only cell selected is the one whose index equals ganadora(t).
    std::array<std::array<Celda*, kSignos>, kEquipos> celdasGanadora_{};
    std::array<QLabel*, kPartidos> lblApuestasPartido_{};
    QWidget* picNumeroApuestas_ = nullptr;
    QLabel* lblEtiquetaNApu_ = nullptr;
    // Its text names the view the button switches to, not the view now shown.
    QPushButton* cmdSWITCH_ = nullptr;
    QPushButton* cmdAlAzar_ = nullptr;
    QToolButton* imgALLPronostico_ = nullptr;
    QToolButton* imgINIPronostico_ = nullptr;

    std::array<QRadioButton*, 2> optQuinigolBase_{};
    QLineEdit* txtFicheroBASE_ = nullptr;
    QToolButton* cmdAbrirBASE_ = nullptr;
    QToolButton* cmdGuardarBASE_ = nullptr;
    QLineEdit* txtFicheroASCII_ = nullptr;
    QPushButton* cmdDesdeFichero_ = nullptr;
    QToolButton* cmdAbrirFiltrosSOLO_ = nullptr;
    QToolButton* cmdGuardarFiltrosSOLO_ = nullptr;

    QComboBox* cboReductor_ = nullptr;
    QComboBox* cboTipoReduccion_ = nullptr;
    QComboBox* cboModos_ = nullptr;
    QCheckBox* chkActivarCiclos_ = nullptr;
    QLabel* lblCiclos_ = nullptr;
    QWidget* picOpcionesREDUCTORES_ = nullptr;
    std::array<QRadioButton*, 2> optTipo_{};
    CajaNumerica* txtNColumnas_ = nullptr;
    CajaNumerica* txtPorcentaje_ = nullptr;
    CajaNumerica* txtPasadas_ = nullptr;
    CajaNumerica* txtSECTOR_ = nullptr;
    QLabel* lblSectores_ = nullptr;
    CajaNumerica* txtSemilla_ = nullptr;
    QCheckBox* chkRandom_ = nullptr;

    struct FilaContador {
        QWidget* etiqueta;
        QLabel* cuenta;
        QLabel* euros;
    };
    // One counter row each for the initial, imported, conditioned and reduced bets.
    FilaContador iniciales_{}, importadas_{}, condicionadas_{}, reducidas_{};

    std::array<QCheckBox*, kTiposFiltro> chkFiltros_{};

    QFrame* picFondoProgressBar_ = nullptr;
    QWidget* grfReduccion_ = nullptr;
    // Enabled and disabled together with menuMejorar_ by refrescarMejorar.
    QToolButton* imgMejorar_ = nullptr;
    QAction* menuMejorar_ = nullptr;
    // mejorar changes this axis title to "Mejora".
    QString ejeEvolucion_ = QStringLiteral("Ciclo");
    QList<QPointF> evolucion_;  // (cycle, best size) of the running or last reduction
    // The timer is invalid until mostrarEvolucion first starts it, so the first point from
    // anotarCiclo is always drawn at once.
    QElapsedTimer ultimoGrafico_;
    QLabel* lblProgressBar_ = nullptr;
    QToolButton* cmdDetener_ = nullptr;
};

}  // namespace velmora
