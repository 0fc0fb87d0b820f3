#pragma once

#include <cstdint>

#include "engine/Combinacion.h"
#include "platform/Ajustes.h"
#include "platform/ClienteHttp.h"
#include "platform/DialogosFichero.h"
#include "platform/Reloj.h"
#include "platform/Mensajes.h"
#include "platform/VisorTexto.h"

class QWidget;

namespace velmora {

// What the evaluation dialogs ask of the outside world: message boxes, the text viewer for their
// reports, the settings (the reports folder, the services' addresses), and, for the scrutiny's
// prize calculator and matchday loader, the file dialogs, HTTP and the clock.
struct ServiciosEvaluacion {
    Mensajes& mensajes;
    VisorTexto& visor;
    Ajustes& ajustes;
    DialogosFichero& dialogos;
    ClienteHttp& http;
    const Reloj& reloj;
};

// Each shows its dialog modally over the main window's combination and returns when it closes.
// `apuestasActuales` is R, the number of reduced bets to evaluate, as the entry check set it.
void MostrarGarantias(Combinacion& combinacion, std::int32_t apuestasActuales,
                      ServiciosEvaluacion& servicios, QWidget* padre);  // frmGarantiasTOTAL
void MostrarEscrutinio(Combinacion& combinacion, std::int32_t apuestasActuales,
                       ServiciosEvaluacion& servicios, QWidget* padre);  // frmEscrutar
void MostrarAnalisis(Combinacion& combinacion, std::int32_t apuestasActuales,
                     ServiciosEvaluacion& servicios, QWidget* padre);  // frmAnalisis

}  // namespace velmora
