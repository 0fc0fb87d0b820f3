#pragma once

#include <QString>

#include <cstdint>
#include <functional>

#include "engine/Combinacion.h"
#include "engine/Notificador.h"
#include "modelo/AlmacenApuestas.h"

namespace velmora {

// The "Ascii" command of a Base from file: a bet file of any origin becomes the imported bets.
// The reader is lenient: one bet per line, the first twelve characters that are not separators
// read as six Resultados, anything unreadable as "00".

inline constexpr std::uint64_t kMaximoImportadas = 16777216;

// What an import tells the user, here and in the transposition dialog, which reads files the same
// way.
inline constexpr const char* kAvisoCaracteres =
    "AVISO : Se han detectado caracteres distintos de 0, 1, 2, M al importar algunas apuestas, "
    "\ndichos caracteres han sido sustituidos por el caracter 0.";
inline constexpr const char* kAvisoCero = "AVISO : Se han importado 0 apuestas.";
inline constexpr const char* kAvisoLimite = "SOLO SE PUEDEN IMPORTAR 16.777.216 APUESTAS";
inline constexpr const char* kErrorImportar =
    "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO (";

// What one file gave.
struct Importacion {
    AlmacenApuestas apuestas;          // Resultado codes, file order, repeated bets kept
    bool caracteresDistintos = false;  // some pair named no Resultado and was read as "00"
    bool limiteAlcanzado = false;      // reading stopped at the 16,777,216th bet
    QString error;                     // why the file could not be read, in Spanish; or empty
    // An encrypted file that could not be read: told as an open error, then as 0 bets imported.
    QString errorAbrirARN;
};

// Called every 5,000 bets with the count read so far, so the window can show it and repaint.
using AvanceImportacion = std::function<void(std::uint64_t leidas)>;

// Whether a name is an encrypted .ARN file (by its extension, any case).
bool EsFicheroARN(const QString& ruta);

// Reads a plain text bet file. Lines end in CR LF, CR or LF; a line shorter than twelve
// characters is skipped. When the first line holds a ",", " " or "-", those characters are
// removed from every line before it is read. The store is sized once from the file's length.
// Reading stops once `maximo` bets are stored (a lower bound serves the tests, which need not
// write 16 million lines to reach it).
Importacion ImportarApuestasAscii(const QString& ruta, const AvanceImportacion& avance = {},
                                  std::uint64_t maximo = kMaximoImportadas);

// Reads a bet file in the format its extension says: .ARN encrypted under `claveBase` (the
// receptor code and the key text, ClaveBaseARN), anything else ASCII.
Importacion ImportarFicheroApuestas(const QString& ruta, const QByteArray& claveBase,
                                    const AvanceImportacion& avance = {});

// Makes what was read the imported bets of a Base from file, as the window shows them after
// the "Ascii" command: the file's name, the counters, the Resultados that occur marked in the
// Base grid, and a copy as the current reduced bets. The failures and warnings are told
// through `notificador`. Returns false when the file could not be read (the imported bets are
// then empty).
bool AplicarImportacion(Combinacion& c, Importacion importacion, const QString& ruta,
                        Notificador& notificador);

}  // namespace velmora
