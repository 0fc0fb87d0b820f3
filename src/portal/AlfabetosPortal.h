#pragma once

#include <QByteArray>
#include <array>

namespace velmora {

// The ten substitution alphabets the portal decodes with. Each holds 81 distinct printable
// characters (codes 33 to 125) and none of "&", "=", "%" or "+", which a form body would read
// as a separator or an escape; Quinigol uses the first 64 of the chosen one.
inline constexpr int kAlfabetosPortal = 10;
inline constexpr int kLetrasAlfabeto = 81;
const std::array<QByteArray, kAlfabetosPortal>& AlfabetosPortal();

// The 64 triples of goal classes "000", "001", ... "MMM" in base-4 order with "0" < "1" < "2" <
// "M" and the first class most significant: triple (a, b, c) is entry 16a + 4b + c.
inline constexpr int kTernasGoles = 64;
const std::array<QByteArray, kTernasGoles>& TernasGoles();

}  // namespace velmora
