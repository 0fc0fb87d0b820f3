#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <string>

#include "engine/Combinacion.h"
#include "evaluation/Escrutinio.h"

class QPlainTextEdit;

namespace velmora {

// frmEscrutinioPosiblesPremios: what the reduced bets would win for each of the sixteen results
// of the match still open. Computed once when it is made, from the shared winning column and the
// scrutiny dialog's finished flags and team names; it changes nothing. "&Volver" is the only way
// out.
class FrmEscrutinioPosiblesPremios final : public QDialog {
    Q_OBJECT
  public:
    FrmEscrutinioPosiblesPremios(const Combinacion& combinacion, std::int32_t apuestasActuales,
                                 const PartidosFinalizados& finalizados,
                                 const std::array<std::string, kEquipos>& equipos,
                                 QWidget* padre = nullptr);

  private:
    QPlainTextEdit* txtDetallePremios_ = nullptr;
};

}  // namespace velmora
