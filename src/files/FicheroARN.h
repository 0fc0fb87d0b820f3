#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "modelo/AlmacenApuestas.h"

namespace velmora {

class Ajustes;

// The encrypted bet file (.ARN). The byte stream is
//   E0 "12345" E1 "12345" E2 ("12345" Ei) for every bet i = 1..N
// where E0 is the four-digit number D, E1 the game name and E2 the decimal count N, each
// encrypted with RC4 under the base key, and Ei the bet's 17-character text ("00,1M,22,01,MM,11")
// under the base key followed by the texts of D and of i. The file holds that stream as upper-case
// hexadecimal, then CR LF. Only the receptor code the file was written with reads it back.

inline constexpr std::size_t kMaximoApuestasARN = 16777216;
inline const QByteArray kJuegoARN = QByteArrayLiteral("quinigol");

// RC4 of `texto` under `clave` (its first 256 bytes). Encrypting and decrypting are the same
// call. Gives "0" for an empty key and for an empty text or one longer than 200 bytes, the texts
// a file never holds.
QByteArray CifrarRC4(const QByteArray& texto, const QByteArray& clave);

// Every byte as two upper-case hexadecimal digits, and back. HexATexto leaves out a final line
// end; it gives a null array when the rest is not pairs of hexadecimal digits.
QByteArray TextoAHex(const QByteArray& texto);
QByteArray HexATexto(const QByteArray& hex);

// The base key: the receptor code followed by the program's 8-letter text, one byte a character.
QByteArray ClaveBaseARN(const QString& codigoReceptor, const QString& textoClave);
// The same from the installation settings.
QByteArray ClaveBaseARN(const Ajustes& ajustes);

// Called every few thousand bets with the bets done and the total; the window shows it and
// processes its events.
using AvanceARN = std::function<void(std::size_t hechas, std::size_t total)>;

// Writes every bet of `apuestas` through the one writer,
// a block at a time, with `d` (1000..9997) as the file's random number. Empty text, or the cause
// of the failure in the user's words.
QString GuardarApuestasARN(const QByteArray& claveBase, const QString& ruta,
                           const AlmacenApuestas& apuestas, std::uint32_t d,
                           const AvanceARN& avance = {});

// The random number of a new file, drawn from the shared generator reseeded from the clock.
std::uint32_t NuevoNumeroARN();

// Reads a file back into `apuestas` in file order. Every segment has a known length (D 4 bytes,
// the name 8, the count its digits, every record 17), so the file is read by those lengths: the
// count must be a number of at most 16,777,216 and the file exactly that many records long
// before the store is sized. A record pair that is no Resultado reads as code 1. Empty text, or
// the cause of the failure; on failure `apuestas` is left as it was.
QString LeerApuestasARN(const QByteArray& claveBase, const QString& ruta, AlmacenApuestas& apuestas,
                        const AvanceARN& avance = {});

// True for names ending in ".ARN" in any case.
bool EsNombreARN(const QString& ruta);

// The name a save dialog's choice is written to: when the last six characters hold a ".", the
// extension is replaced by ".ARN"; otherwise ".ARN" is appended.
QString RutaGuardarARN(const QString& elegida);

// The name the save dialog proposes for a set-up file name: up to its last "." and ".ARN".
QString NombrePropuestoARN(const QString& ficheroBase);

}  // namespace velmora
