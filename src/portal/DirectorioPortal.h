#pragma once

#include <QString>
#include <QUrl>

#include "platform/ClienteHttp.h"

namespace velmora {

// Errors found in the directory's entry, told as the transport's own failures are ("ERROR " +
// number + ": " + description). They follow the client's numbers (kErrorDireccionEjemplo 1001).
inline constexpr int kErrorReceptorIncompleto = 1101;  // a RECEPTOR without one of its attributes
inline constexpr int kErrorUrlPortal = 1102;           // an outlet URL that is not http or https

// The outlet's entry of the portal directory.
struct ReceptorPortal {
    QString numero;
    QString fecha;
    QString url;
    QString juegosActivados;  // game names separated by ","
};

struct BusquedaReceptor {
    enum class Fin {
        Encontrado,  // `receptor` holds the outlet's entry, its game enabled, its URL http(s)
        NoEsXml,     // the directory could not be read as XML (an error page, a blank answer)
        NoActivado,  // no entry for the receptor code
        JuegoNoActivado,
        ErrorPlataforma,  // `numeroError` and `descripcionError` say what failed
    };
    Fin fin = Fin::ErrorPlataforma;
    bool leido = false;  // the directory arrived and is XML; the entries were walked
    ReceptorPortal receptor;
    int numeroError = 0;
    QString descripcionError;
};

// Fetches the directory from `direccion` and finds the first entry of `codigoReceptor` (exact
// text) in document order; the game must be one of its enabled games, compared without case but
// with every blank (" QUINIGOL" is not the game).
BusquedaReceptor BuscarReceptor(ClienteHttp& http, const QUrl& direccion,
                                const QString& codigoReceptor, const QString& juego);

}  // namespace velmora
