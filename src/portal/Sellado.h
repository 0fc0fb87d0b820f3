#pragma once

#include <QString>
#include <QUrl>
#include <cstdint>

#include "modelo/AlmacenApuestas.h"
#include "platform/ClienteHttp.h"

namespace velmora {

// The title of every message box of a submission.
inline const QString kTituloSellado = QStringLiteral("SELLADO");
// The protocol version: the dialog's caption shows it and the form sends it.
inline const QString kVersionSellado = QStringLiteral("1.5");
inline const QString kJuegoQuinigol = QStringLiteral("quinigol");

// Where a submission tells what it does. The window writes the status into its status box and
// shows the messages in boxes titled "SELLADO"; velmora-cli prints them.
class InformeSellado {
  public:
    virtual ~InformeSellado() = default;
    // Text for the status box: with `reemplazar` it replaces what the box held, otherwise it is
    // appended. Line breaks are CR LF, as the texts carry them.
    virtual void estado(const QString& texto, bool reemplazar = false) = 0;
    virtual void error(const QString& texto) = 0;
    virtual void informacion(const QString& texto) = 0;
    // A Yes/No question with No preselected; only Yes returns true.
    virtual bool pregunta(const QString& texto) = 0;
    // The portal page where the stamping goes on, once the portal accepted the bets.
    virtual void abrirPortal(const QUrl& direccion) = 0;
    // The encoding's counter: shown when it starts, each 200th bet and the total, hidden at the
    // end.
    virtual void mostrarContador(bool /*mostrar*/) {}
    virtual void contador(std::int32_t /*apuestas*/) {}
};

struct PeticionSellado {
    QString codigoReceptor;
    QString webProducto;  // scheme and host of the server that holds the portal directory
    const AlmacenApuestas& apuestas;
    std::int32_t cuenta = 0;  // the first `cuenta` bets of the store are sent
};

enum class FinSellado {
    Cancelado,  // the user said No to sending more than 5,000 bets; nothing was done
    Fallido,
    Enviado,
};

// Above this many bets the user is asked before anything is sent.
inline constexpr std::int32_t kMaximoSinPregunta = 5000;

// The portal directory's address on the product web site.
QUrl DireccionDirectorio(const QString& webProducto);

// One whole submission: looks the outlet up in the portal directory, encodes the bets with an
// alphabet drawn at random, posts them to the outlet's portal and reads its answer; on success
// the portal page is handed to `informe.abrirPortal`. Every step is told through `informe`.
FinSellado Sellar(const PeticionSellado& peticion, ClienteHttp& http, InformeSellado& informe);

}  // namespace velmora
