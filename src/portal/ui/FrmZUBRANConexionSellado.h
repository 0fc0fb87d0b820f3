#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

#include "modelo/AlmacenApuestas.h"
#include "platform/Ajustes.h"
#include "platform/ClienteHttp.h"
#include "platform/Mensajes.h"
#include "platform/Navegador.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace velmora {

// What the portal dialog asks of the outside world: its message boxes, the browser for the
// portal page, the receptor code and the directory's server, and HTTP.
struct ServiciosSellado {
    Mensajes& mensajes;
    Navegador& navegador;
    const Ajustes& ajustes;
    ClienteHttp& http;
};

// "Ventana de Estado": what is sent (outlet, game, bets, amount) and, once the user asks, the
// steps of the submission in the status box. It stays open after a submission, so the user reads
// the status and may try again; only "Salir" closes it.
class FrmZUBRANConexionSellado final : public QDialog {
    Q_OBJECT
  public:
    // `apuestas` (apuestas_ZUBRAN) are sent from the first rows of `reducidas`; `importe`
    // (importe_ZUBRAN) is shown in euros; `tipoJuego` (tipojuego_ZUBRAN) is always "quinigol".
    FrmZUBRANConexionSellado(const AlmacenApuestas& reducidas, std::int32_t apuestas,
                             double importe, const QString& tipoJuego, ServiciosSellado& servicios,
                             QWidget* padre = nullptr);

  private:
    class Informe;
    void sellar();  // cmdSellar

    const AlmacenApuestas& reducidas_;
    std::int32_t apuestas_;
    ServiciosSellado& servicios_;
    QString estado_;  // the status box's text, lines ending in CR LF
    QPlainTextEdit* txtEstado_ = nullptr;
    QLabel* lblContador_ = nullptr;
    QPushButton* cmdSalir_ = nullptr;
    QPushButton* cmdSellar_ = nullptr;
};

// The dialog over the first `apuestas` reduced bets, for Quinigol at one euro a bet, shown
// modally; returns when the user leaves it.
void MostrarSellado(const AlmacenApuestas& reducidas, std::int32_t apuestas,
                    ServiciosSellado& servicios, QWidget* padre);

}  // namespace velmora
