#pragma once

#include "engine/Combinacion.h"
#include "platform/DialogosFichero.h"
#include "platform/Mensajes.h"
#include "platform/Reloj.h"

namespace velmora {

// "Guardar Base en XML": asks for a name and writes the whole set-up. On success the file's
// name is shown and BaseGuardada set; a failure is told and changes nothing.
void GuardarBaseXML(Combinacion& combinacion, Mensajes& mensajes, DialogosFichero& dialogos,
                    const Reloj& reloj);

// "Abrir Base en XML": asks before unsaved work is lost, asks for the file, reads it and tells
// the load problems and the imported-file warning.
void AbrirBaseXML(Combinacion& combinacion, Mensajes& mensajes, DialogosFichero& dialogos);

}  // namespace velmora
