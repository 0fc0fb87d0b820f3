#pragma once

#include "engine/Reductor.h"
#include "platform/Ajustes.h"
#include "platform/ClienteHttp.h"
#include "platform/DialogosFichero.h"
#include "platform/Mensajes.h"
#include "platform/Navegador.h"
#include "platform/Reloj.h"
#include "platform/VisorTexto.h"

namespace velmora {

// Everything the main window asks of the outside world, handed in by whoever builds it: the
// real services in the program, scripted doubles in the tests.
struct Servicios {
    Mensajes& mensajes;
    DialogosFichero& dialogos;
    VisorTexto& visor;
    Navegador& navegador;
    Ajustes& ajustes;
    ClienteHttp& http;
    const Reloj& reloj;
    CatalogoReductores reductores;
};

}  // namespace velmora
