#pragma once

#include "engine/Combinacion.h"
#include "engine/Notificador.h"
#include "engine/Reductor.h"
#include "modelo/Progreso.h"

namespace velmora {

// "Calcular": expands the Base (or the imported bets) into the SistemaTotal, lets the active
// filters eliminate bets, collects the survivors as ApuestasCondicionadas and copies them into
// ApuestasReducidas or hands them to the chosen reducer. Results, counters and flags end up in
// the combinacion; messages go to the notificador.
//
// When memory for the new stores cannot be obtained the user is told and the previous stores
// and counters stay as they were: every new store is built aside and swapped in at the end.
void Calcular(Combinacion& combinacion, const CatalogoReductores& reductores, Progreso& progreso,
              Notificador& notificador);

}  // namespace velmora
