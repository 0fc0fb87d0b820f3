#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <array>

#include "modelo/Resultado.h"
#include "platform/ClienteHttp.h"

namespace velmora {

// The twelve team names of a matchday in team order: match m (1..6) has its home team at
// 2m-2 and its away team at 2m-1.
using NombresJornada = std::array<QString, kEquipos>;

inline const QString kErrorCargarPartidos = QStringLiteral("ERROR AL CARGAR LOS PARTIDOS");

// A team file holds one team per line. Line k (1..12), trimmed and cut to its first 12
// characters, becomes name k-1; lines after the twelfth are ignored. A file that cannot be read
// or has fewer than twelve lines returns false; the names of the lines read before stay.
bool LeerFicheroPartidos(const QString& ruta, NombresJornada& nombres);

// The matchday service's address for a matchday and a season ("2011/2012"): the service's base
// address of the settings, the fixed path and the query ?jornada=12&temporada=2011-2012.
QUrl DireccionJornada(const QString& servicio, int jornada, const QString& temporada);

// Applies the service's answer to the names: every PARTIDO element (any case) under the root
// sets the two names of its match. Returns an empty text, or the message the user reads; the
// names set before a failure stay. A well-formed answer without PARTIDO changes nothing.
QString AplicarRespuestaJornada(const QByteArray& cuerpo, NombresJornada& nombres);

// Asks the service and applies its answer, as AplicarRespuestaJornada.
QString DescargarJornada(ClienteHttp& http, const QString& servicio, int jornada,
                         const QString& temporada, NombresJornada& nombres);

}  // namespace velmora
