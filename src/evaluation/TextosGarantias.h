#pragma once

#include <string>
#include <string_view>

#include "evaluation/Garantias.h"

// The texts of the guarantees, as the dialog shows them and velmora-cli prints them. Numbers are
// plain decimal except the percentages, which take the decimal separator of the user's locale
// (`decimal`, UTF-8).
namespace velmora {

namespace textos {
inline constexpr const char* kErrorSinGarantias =
    "ERROR: NO SE HAN CALCULADO LAS GARANTIAS NI LOS PORCENTAJES";
// The percentages divide by the size of the compared set.
inline constexpr const char* kErrorConjuntoVacio =
    "ERROR: El sistema elegido no tiene apuestas; no hay garantías ni porcentajes que calcular.";
inline constexpr const char* kErrorMemoriaGarantias =
    "ERROR: No hay memoria suficiente para calcular las garantías y los porcentajes.";
inline constexpr const char* kGarantiasDetenidas =
    "Proceso de cálculo de porcentajes/garantías detenido";
}  // namespace textos

// A fixed-width field: lado 'D' (either case) puts the text first and fills with spaces up to
// the width, any other letter ('I') puts the spaces first. A text that is empty or wider than
// the field gives only spaces: a number cut short would read as another number.
std::string RellenarCampo(std::string_view texto, int ancho, char lado);

// "050,000% al 6": at least three integer digits and three decimals, then "% al " and k.
std::string TextoPorcentaje(double porcentaje, int k, std::string_view decimal);

// lblApu(b): the columns of category b.
std::string TextoApuestas(const TablaGarantias& tabla, int b);
// lblPor(b); row 0 is the whole set, 100 % at least 0 hits.
std::string TextoPorcentajeFila(const TablaGarantias& tabla, int b, std::string_view decimal);
// lblde(b)_(h): "minimo-maximo"; empty when category b has no column.
std::string TextoCelda(const TablaGarantias& tabla, int b, int h);

// txtResumen: one line per category, CR LF after each but the last ("100,000% al 0").
std::string ResumenGarantias(const TablaGarantias& tabla, std::string_view decimal);

// txtResumen for an unreduced system: "Combinación 100% al 6", an empty line and the counts.
std::string ResumenFormaCerrada(const FormaCerrada& forma);

// The tabulated report: per row the count and the percentage in fields of 10 and 16, then the
// cells in fields of 13 lined up under their hit level; CR LF after every row, the last one
// included.
std::string InformeGarantias(const TablaGarantias& tabla, std::string_view decimal);

}  // namespace velmora
