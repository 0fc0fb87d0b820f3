#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include "engine/Combinacion.h"

namespace velmora {

// The set-up file: team names, the Base, the winning column, the imported file's path, the
// reduction settings and every filter. It carries no bets; "Calcular" rebuilds them.

// The whole document as it is written: UTF-8, no declaration, a CR LF after every tag. Empty
// when the file could not hold the set-up as it is: a team name with a control character (which
// the names never hold), or any value with a character XML cannot carry. Nothing is ever left
// out of the file without the user being told.
QByteArray ComponerBaseXML(const Combinacion& combinacion, const QDateTime& momento,
                           const QLocale& locale = QLocale());

// What a read leaves for the user to be told.
struct CargaBaseXML {
    QString errores;      // the collected "SECCION : problema" lines, CR LF after each
    QString baseAscii;    // BaseASCII of the file (read in DesdeCero mode only)
    bool legible = true;  // false when the file could not be read as a document at all

    // "ERRORES detectados al cargar la BASE:" and the lines, or empty when none.
    QString mensajeErrores() const;
    // The warning that the Base came from an imported file, or empty.
    QString avisoBaseAscii() const;
};

// Reads a set-up file into the combination as "Abrir Base en XML" does once the user has
// confirmed and chosen the file. In DesdeFichero mode the team names, the Base and the imported
// file's path are left alone. Whatever can be read is kept; every problem is collected by section.
// A team name follows the rule of every name: control characters are taken out and a name
// longer than 21 characters is cut, each told as a problem of the Partidos section.
// Afterwards BaseGuardada is set, and CambiosDesdeGeneracion cleared when there were no problems.
CargaBaseXML CargarBaseXML(Combinacion& combinacion, const QString& ruta);

}  // namespace velmora
