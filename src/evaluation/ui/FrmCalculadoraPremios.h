#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>

#include "evaluation/Escrutinio.h"
#include "evaluation/premios/FicheroPremios.h"
#include "evaluation/ui/DialogosEvaluacion.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace velmora {

class CajaNumerica;

// frmCalculadoraPremios: the money a scrutiny won. It starts from the scrutiny's counts of 6 to
// 2 hits, takes the euros of each prize typed in, from a one-Jornada prize file or from the
// season file of the prize-file server, and shows the total and the share of the stake it
// returns. A loaded file also sets the winning column; `ganadoraCambiada` lets the scrutiny
// repaint its grid. It closes only through "&Volver".
class FrmCalculadoraPremios final : public QDialog {
    Q_OBJECT
  public:
    FrmCalculadoraPremios(Combinacion& combinacion, std::int32_t apuestasActuales,
                          const PremiosEscrutinio& premios, ServiciosEvaluacion& servicios,
                          std::function<void()> ganadoraCambiada, QWidget* padre = nullptr);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    QWidget* crearCampos();
    QWidget* crearComandos();
    QFrame* crearDescarga();

    CamposPremios campos() const;
    void ponerCampos(const CamposPremios& campos);
    void recalcularTotales();
    void inicializarCalculadora();
    void aplicarColumnaGanadora(const QString& valor);
    void aplicarCarga(const CargaPremios& carga, bool fijarJornada);
    void descargarPremiosTemporada();
    void abrirPremiosJornada();
    void guardarPremiosJornada();
    void verInformePremios();
    void mostrarDescarga(bool visible);

    Combinacion& combinacion_;
    std::int64_t apuestas_;
    ServiciosEvaluacion& servicios_;
    std::function<void()> ganadoraCambiada_;

    QComboBox* cboNumeroJornada_ = nullptr;
    QComboBox* cboTemporada_ = nullptr;
    std::array<CajaNumerica*, kCategoriasPremio> txtCalculadoraPremios_{};
    std::array<CajaNumerica*, kCategoriasPremio> txtCalculadoraEuros_{};
    QLineEdit* txtPremiosTOTAL_ = nullptr;
    QLineEdit* txtPorcentajeTOTAL_ = nullptr;
    QFrame* picVentanaEspera_ = nullptr;
    QPlainTextEdit* txtFicheroInternet_ = nullptr;
    QLabel* lblDescargando_ = nullptr;
};

// Shows the calculator modally over the scrutiny dialog.
void MostrarCalculadoraPremios(Combinacion& combinacion, std::int32_t apuestasActuales,
                               const PremiosEscrutinio& premios, ServiciosEvaluacion& servicios,
                               std::function<void()> ganadoraCambiada, QWidget* padre);

}  // namespace velmora
