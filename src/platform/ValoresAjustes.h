#pragma once

#include <QString>

namespace velmora {

class Ajustes;

// The installation settings as the settings dialog shows and edits them: every value as the
// program uses it, defaults included.
struct ValoresAjustes {
    QString codigoReceptor;
    QString webProducto;
    QString servicioJornadas;
    QString carpetaPremios;
    QString carpetaInformes;
    QString visorTexto;
    QString limiteHttpSegundos;
    QString textoClaveARN;
};

ValoresAjustes LeerValoresAjustes(const Ajustes& ajustes);

// Empty when every value can be used, else the first problem as the user should read it.
QString ValidarValoresAjustes(const ValoresAjustes& valores);

// Stores validated values. A value equal to its default is not stored, so that the addresses
// that follow the web site keep following it. Returns an empty text or the cause of a failure.
QString GuardarValoresAjustes(Ajustes& ajustes, const ValoresAjustes& valores);

// Six decimal digits, the form of every receptor code.
bool EsCodigoReceptor(const QString& codigo);

}  // namespace velmora
