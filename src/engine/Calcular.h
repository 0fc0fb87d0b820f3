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
// Everything up to the reducer's tables is built aside and committed in one step, so that when
// memory runs out the user is told and the combinacion stays exactly as it was: stores,
// counters, per-kind filter counts, flags, indicators and settings texts. Messages about the
// new system (repeated imported bets, no survivors) come after the commit, when the counters
// already show the numbers they speak of.
void Calcular(Combinacion& combinacion, const CatalogoReductores& reductores, Progreso& progreso,
              Notificador& notificador);

}  // namespace velmora
