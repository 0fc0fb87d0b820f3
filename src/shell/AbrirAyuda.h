#pragma once

#include <QString>

namespace velmora {

class Mensajes;
class Navegador;

// Opens the manual with the system's handler for PDF files. A manual that is not there, or that
// the handler cannot open, is told as not found or broken; a file there that is no PDF at all
// (cut short, overwritten) as broken.
void AbrirAyuda(const QString& ruta, Navegador& navegador, Mensajes& mensajes);

}  // namespace velmora
