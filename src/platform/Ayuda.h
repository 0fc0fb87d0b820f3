#pragma once

#include <QString>

#include "platform/Mensajes.h"
#include "platform/Navegador.h"

namespace velmora {

// The user manual, built with the program and installed with it.
inline constexpr auto kNombreManual = "ayudaVELMORA.pdf";

// Where the manual is: beside the executable (a build folder, or a copy of the program in a
// folder of its own), else where the installation puts shared files,
// <prefix>/share/velmora beside <prefix>/bin. Empty when neither holds it. The folder defaults
// to the running program's.
QString RutaManual(const QString& carpetaPrograma = QString());

// "Manual" and "Ayuda": opens the manual with the system's PDF viewer, or says why it cannot.
void AbrirAyuda(Navegador& navegador, Mensajes& mensajes,
                const QString& carpetaPrograma = QString());

}  // namespace velmora
