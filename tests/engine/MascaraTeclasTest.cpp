/*
 * Checks the key mask for integer and decimal boxes, one key at a time, typed key by key, and
 * pasted at once. Mascara returns the key when it is let in and 0 when not. FiltrarPegado must
 * keep exactly what typing the pasted text after the box contents would let in.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/MascaraTeclas.h"

namespace velmora {
namespace {

// Carriage return, which neither mode lets through.
constexpr char kEnter = 13;

// Integer mode takes only digits, backspace and escape, refusing even the characters just outside
// '0'..'9' and a non-ASCII byte. Decimal mode also takes dots freely but only one comma, so a box
// already holding one refuses another.
TEST(MascaraTeclas, AcceptsAndRejectsKeysByMode) {
    const struct {
        ModoMascara modo;
        const char* caja;
        char tecla;
        bool aceptada;
    } casos[] = {
        {ModoMascara::Entero, "", '7', true},
        {ModoMascara::Entero, "12", '0', true},
        {ModoMascara::Entero, "12", '9', true},
        {ModoMascara::Entero, "12", kRetroceso, true},
        {ModoMascara::Entero, "12", kEscape, true},
        {ModoMascara::Entero, "", 'a', false},
        {ModoMascara::Entero, "", '-', false},
        {ModoMascara::Entero, "", ',', false},
        {ModoMascara::Entero, "", '.', false},
        {ModoMascara::Entero, "", kEnter, false},
        {ModoMascara::Entero, "", '/', false},  // just below "0"
        {ModoMascara::Entero, "", ':', false},  // just above "9"
        {ModoMascara::Entero, "", ' ', false},
        {ModoMascara::Entero, "", '\xF1', false},
        {ModoMascara::Decimal, "", '5', true},
        {ModoMascara::Decimal, "12", ',', true},
        {ModoMascara::Decimal, "12,5", ',', false},
        {ModoMascara::Decimal, ",", ',', false},
        {ModoMascara::Decimal, "1.000", '.', true},
        {ModoMascara::Decimal, "1.", '.', true},
        {ModoMascara::Decimal, "12,5", kRetroceso, true},
        {ModoMascara::Decimal, "12,5", kEscape, true},
        {ModoMascara::Decimal, "", '-', false},
        {ModoMascara::Decimal, "", 'e', false},
        {ModoMascara::Decimal, "", kEnter, false},
        {ModoMascara::Decimal, "", '\xF1', false},
    };
    for (const auto& caso : casos) {
        // A refused key comes back as 0, so the expected value is either the key itself or 0.
        const char esperada = caso.aceptada ? caso.tecla : 0;
        // The key is printed through unsigned char so the non-ASCII byte shows as a positive
        // number.
        EXPECT_EQ(Mascara(caso.caja, caso.tecla, caso.modo), esperada)
            << "mode " << static_cast<int>(caso.modo) << ", box \"" << caso.caja << "\", key "
            << static_cast<int>(static_cast<unsigned char>(caso.tecla));
    }
}

// Typing an amount key by key: each accepted key lands in the box before the next one.
TEST(MascaraTeclas, DecimalAmountsTypeKeyByKey) {
    const struct {
        const char* teclas;
        const char* caja;
    } casos[] = {{"12,5", "12,5"},
                 {"12,5,", "12,5"},
                 {"1.000,50", "1.000,50"},
                 {"1,000.5,", "1,000.5"},
                 {"-3e2", "32"}};
    // In "1,000.5," the first comma is let in and the last refused; in "-3e2" only the digits
    // remain.
    for (const auto& caso : casos) {
        std::string caja;
        for (const char* t = caso.teclas; *t != '\0'; ++t) {
            // Only accepted keys are appended, so each key is judged against the box as the
            // earlier keys left it.
            if (const char k = Mascara(caja, *t, ModoMascara::Decimal); k != 0) caja += k;
        }
        EXPECT_EQ(caja, caso.caja) << caso.teclas;
    }
}

TEST(MascaraTeclas, PastedTextKeepsWhatTypingWouldHaveLetIn) {
    const struct {
        ModoMascara modo;
        const char* caja;
        const char* pegado;
        const char* aceptado;
    } casos[] = {
        {ModoMascara::Entero, "", "12a3-4", "1234"},
        {ModoMascara::Entero, "5", " 1.000,5\r\n", "10005"},
        {ModoMascara::Entero, "",
         "\b\x1b"
         "7",
         "7"},
        {ModoMascara::Decimal, "", "1,2,3", "1,23"},
        {ModoMascara::Decimal, "5,0", ",7", "7"},
        {ModoMascara::Decimal, "", "1.000,50 EUR", "1.000,50"},
        {ModoMascara::Decimal, "", "\b\x1b", ""},
    };
    // The result is only the accepted part of the pasted text, not the box plus it. With "5,0"
    // already holding a comma, ",7" keeps only "7", and backspace and escape, though accepted as
    // keys, are dropped from a paste.
    for (const auto& caso : casos) {
        EXPECT_EQ(FiltrarPegado(caso.caja, caso.pegado, caso.modo), caso.aceptado)
            << "box \"" << caso.caja << "\", pasted \"" << caso.pegado << '"';
    }
}

}  // namespace
}  // namespace velmora
