/*
 * Checks the analysis report. CeldaAnalisis turns one count into a cell caption: either the bare
 * count or its share of the bet total as a locale-formatted percentage. TextoAnalisis lays a
 * per-match table of Resultado counts out as two blocks of six rows, the first for home scores 0
 * and 1 and the second for 2 and M. Informe rebuilds the fixed frame around the expected rows, so
 * each test only writes the cells.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <QStringList>

#include "files/InformeAnalisis.h"

namespace velmora {
namespace {

// Spanish formatting writes the decimal separator as a comma, and the expected captions below rely
// on that.
const QLocale kEspana(QLocale::Spanish, QLocale::Spain);

TEST(InformeAnalisisTest, CellCaptions) {
    // One caption case holds the count, the bet total it is measured against, and whether a
    // percentage is wanted instead of the count.
    const struct {
        std::uint32_t cuenta;
        std::int64_t apuestas;
        bool porcentajes;
        const char* esperado;
    } casos[] = {
        {0, 8, false, ""},
        {0, 8, true, ""},
        {470670, 470670, false, "470670"},  // a plain number: no grouping
        {8, 8, true, "100%"},
        {1, 8, true, "12,5%"},
        {1, 3, true, "33,33%"},
        {2, 3, true, "66,67%"},
        {1, 16, true, "6,25%"},
        {1, 32, true, "3,12%"},  // 3.125 exactly: the half goes to the even digit
        {3, 32, true, "9,38%"},  // 9.375 likewise
        {1, 400, true, "0,25%"},
        {1, 200, true, "0,5%"},  // no trailing zero
        {1, 20000, true, "0,01%"},
        {1, 20001, true, "0%"},  // present, but below half a hundredth
    };
    // A count of zero gives an empty caption in both modes. Percentages keep at most two decimals
    // and drop trailing zeros: 1 of 3 is 33.333…, shown as "33,33%", and 1 of 200 is 0.5, shown as
    // "0,5%" rather than "0,50%".
    for (const auto& c : casos) {
        EXPECT_EQ(CeldaAnalisis(c.cuenta, c.apuestas, c.porcentajes, kEspana), c.esperado)
            << c.cuenta << " of " << c.apuestas;
    }
    // The same share under the C locale uses a point, so the separator comes from the locale
    // argument.
    EXPECT_EQ(CeldaAnalisis(1, 8, true, QLocale::c()), "12.5%");
}

// Eight bets whose rows sum to 8 in every match.
FrecuenciaResultados Ocho() {
    // Indexed [match][cell], with cells 0..15 in header order: f[2][4] puts 3 bets on 1-0 in match
    // 3, and f[2][9] puts 5 bets on 2-1 there.
    FrecuenciaResultados f{};
    f[0][0] = 8;
    f[1][0] = 1;
    f[1][15] = 7;
    f[2][4] = 3;
    f[2][9] = 5;
    f[3][7] = 8;
    f[4][8] = 8;
    f[5][2] = 4;
    f[5][12] = 4;
    return f;
}

// Builds the text the report must equal: a title line, a blank, each block under its header, a
// blank between the blocks and two at the end. Every cell, headers included, is nine characters
// wide after a three-character row label.
QString Informe(const QStringList& bloque1, const QStringList& bloque2) {
    const QString cabecera1 = QStringLiteral(
        "   0 0      0 1      0 2      0 M      1 0      1 1      1 2      1 M      ");
    const QString cabecera2 = QStringLiteral(
        "   2 0      2 1      2 2      2 M      M 0      M 1      M 2      M M      ");
    QStringList lineas{QStringLiteral("VELMORA ANALISIS: "), QString(), cabecera1};
    lineas << bloque1 << QString() << cabecera2 << bloque2 << QString() << QString();
    // Lines are joined with CR LF and the last one gets its own CR LF too, so the two trailing
    // empty strings become two blank lines.
    return lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

TEST(InformeAnalisisTest, ReportInCountsAndInPercentages) {
    // Cells with no bets read "--" in the report even though their caption is empty, and the
    // counts of each match add up to the 8 bets.
    EXPECT_EQ(
        TextoAnalisis(Ocho(), 8, false, kEspana),
        Informe({"1. 8        --       --       --       --       --       --       --       ",
                 "2. 1        --       --       --       --       --       --       --       ",
                 "3. --       --       --       --       3        --       --       --       ",
                 "4. --       --       --       --       --       --       --       8        ",
                 "5. --       --       --       --       --       --       --       --       ",
                 "6. --       --       4        --       --       --       --       --       "},
                {"1. --       --       --       --       --       --       --       --       ",
                 "2. --       --       --       --       --       --       --       7        ",
                 "3. --       5        --       --       --       --       --       --       ",
                 "4. --       --       --       --       --       --       --       --       ",
                 "5. 8        --       --       --       --       --       --       --       ",
                 "6. --       --       --       --       4        --       --       --       "}));
    // With percentages on, each count is divided by the 8 bets: 3 gives "37,5%", 7 gives "87,5%",
    // and a full 8 gives "100%" with no decimals.
    EXPECT_EQ(
        TextoAnalisis(Ocho(), 8, true, kEspana),
        Informe({"1. 100%     --       --       --       --       --       --       --       ",
                 "2. 12,5%    --       --       --       --       --       --       --       ",
                 "3. --       --       --       --       37,5%    --       --       --       ",
                 "4. --       --       --       --       --       --       --       100%     ",
                 "5. --       --       --       --       --       --       --       --       ",
                 "6. --       --       50%      --       --       --       --       --       "},
                {"1. --       --       --       --       --       --       --       --       ",
                 "2. --       --       --       --       --       --       --       87,5%    ",
                 "3. --       62,5%    --       --       --       --       --       --       ",
                 "4. --       --       --       --       --       --       --       --       ",
                 "5. 100%     --       --       --       --       --       --       --       ",
                 "6. --       --       --       --       50%      --       --       --       "}));
}

}  // namespace
}  // namespace velmora
