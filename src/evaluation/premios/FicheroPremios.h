#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include "evaluation/premios/CalculadoraPremios.h"

namespace velmora {

// The prize files. Both kinds are read by one walk: the document's top-level nodes, their
// children and those children's children; at that third level every JORNADAS element holds one
// JORNADA per matchday (numero, Temporada) with its COLUMNAGANADORA (valor) and PREMIOS_DE6 ...
// PREMIOS_DE2 (numeroPremios, euros). Element names are compared in upper case, attribute names
// exactly. The season file comes from the prize-file server; the one-Jornada file is what the
// calculator saves.

// One Jornada's prizes as a file gave them.
struct JornadaPremios {
    QString numero;
    QString temporada;
    QString columna;  // valor of COLUMNAGANADORA, as written
    CamposPremios campos;
};

// How a load ended, which also says how the user is told: Cargada and SinDatos with a warning,
// Error with an error. After SinDatos and Error the fields are all "0".
enum class EstadoCarga { Cargada, SinDatos, Error };

struct CargaPremios {
    EstadoCarga estado = EstadoCarga::Error;
    QString mensaje;
    JornadaPremios jornada;
};

// The season file on the server: the folder of the settings followed by
// "2018-2019_QUINIGOL_premiostotales.xml".
QString UrlPremiosTemporada(const QString& carpeta, const QString& temporada);

// The name proposed for a one-Jornada file: "2018-2019_j05_QUINIGOL_premios.xml".
QString NombrePremiosJornada(const QString& temporada, const QString& numero);

// "SE HAN CARGADO LOS PREMIOS DE LA JORNADA: 5, TEMPORADA: 2018/2019"
QString MensajeCargados(const QString& numero, const QString& temporada);

// Reads the JORNADA of the season file whose numero and Temporada are exactly the ones asked
// (a later one overwrites an earlier one). The fields start from `actuales`, so a category the
// file leaves out keeps what it had. `host` is the product web site the messages refer the user
// to.
CargaPremios LeerPremiosTemporada(const QByteArray& documento, const QString& numero,
                                  const QString& temporada, const QString& host,
                                  const CamposPremios& actuales);

// Reads a one-Jornada file: every JORNADA counts whatever its attributes, the last one wins, and
// its numero and Temporada must be items of the matchday and season lists.
CargaPremios AbrirPremiosJornada(const QString& ruta, const CamposPremios& actuales);

// The one-Jornada file's text, a line per tag, CR LF after each: the moment in the locale's short
// date and time formats, the Jornada, the winning column as digits 0..3 and the ten fields.
QString ComponerPremiosJornada(const QDateTime& momento, const QLocale& locale,
                               const QString& numero, const QString& temporada,
                               const ColumnaGanadora& ganadora, const CamposPremios& campos);

// Parses the text and writes the document the XML library makes of it to `ruta` through the one
// file writer, so a failed save leaves an earlier file whole. Empty, or the message to show.
QString GuardarPremiosJornada(const QString& ruta, const QString& texto);

}  // namespace velmora
