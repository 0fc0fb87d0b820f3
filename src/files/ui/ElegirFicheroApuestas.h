#pragma once

#include <QString>

class QWidget;

namespace velmora {

class Ajustes;
class DialogosFichero;
class Mensajes;

// The bet file to read, chosen in the open dialog of the bet files ("Abrir Fichero"); an .ARN only
// once the receptor code its key needs is set (asked for when missing). Empty when the user gave
// up.
QString ElegirFicheroApuestas(DialogosFichero& dialogos, Ajustes& ajustes, Mensajes& mensajes,
                              QWidget* padre);

// Where to save bets as .ARN ("Guardar Apuestas en formato Encriptado (.ARN)"), once the receptor
// code is set. Empty when the user gave up.
QString ElegirDestinoARN(DialogosFichero& dialogos, Ajustes& ajustes, Mensajes& mensajes,
                         QWidget* padre, const QString& nombrePropuesto);

}  // namespace velmora
