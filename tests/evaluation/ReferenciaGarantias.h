#pragma once

#include "evaluation/Garantias.h"

namespace velmora {

// The guarantees as the window first computed them: every column against every reduced bet,
// one match at a time. Slow and plain; the reference the fast methods are held to.
TablaGarantias GarantiasLiterales(const AlmacenApuestas& comparadas,
                                  const AlmacenApuestas& reducidas);

}  // namespace velmora
