#pragma once

#include <QString>

namespace velmora {

// The user is told why a file could not be read or written in the program's own words: the
// system's texts follow the locale of the C library, which is English on most installations.

// What a system error number means, as the end of a sentence: "no queda espacio en el disco".
QString DescripcionErrno(int codigo);

// Why a file cannot be opened for reading, looked up after the failed open: the file missing,
// a folder, no permission, or else what `codigo` says.
QString CausaLectura(const QString& ruta, int codigo);

// Why a file cannot be created or replaced, looked up after the failed open: the folder missing
// or not a folder, no permission on the file or on its folder, a read-only file system, or else
// what `codigo` says.
QString CausaCreacion(const QString& ruta, int codigo);

// Creates a folder and the missing ones above it. Empty text, or why one of them could not be
// created: "no se puede crear la carpeta /x/informes: no hay permiso".
QString CrearCarpeta(const QString& carpeta);

}  // namespace velmora
