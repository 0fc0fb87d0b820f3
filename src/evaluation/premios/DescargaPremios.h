#pragma once

#include <QString>

#include "evaluation/premios/FicheroPremios.h"
#include "platform/ClienteHttp.h"

namespace velmora {

// "Conectar": fetches the season prize file at `url` (surrounding blanks removed) and reads the
// Jornada asked for, as LeerPremiosTemporada does. A request that got no answer is told with the
// client's description; an answer that is no XML document (an error page, say) sends the user to
// `host`, the product web site.
CargaPremios DescargarPremiosTemporada(ClienteHttp& http, const QString& url, const QString& numero,
                                       const QString& temporada, const QString& host,
                                       const CamposPremios& actuales);

}  // namespace velmora
