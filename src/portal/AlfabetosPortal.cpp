/*
 * Holds the portal's ten substitution alphabets and the table of the 64 goal-class triples. Each
 * table is built once, on its first call, and returned by reference for the rest of the run. The
 * encoder picks one alphabet by the number in the check. It then takes a triple's letter at the
 * triple's index 16a + 4b + c, which is the same order TernasGoles lists the triples in.
 */
#include "portal/AlfabetosPortal.h"

#include "modelo/Resultado.h"

namespace velmora {

// The portal holds the same ten texts: changing a character here breaks every submission.
const std::array<QByteArray, kAlfabetosPortal>& AlfabetosPortal() {
    // A function-local static is built on first use, and C++ makes that first build happen once
    // even when several threads call at the same time.
    static const std::array<QByteArray, kAlfabetosPortal> alfabetos = {
        QByteArrayLiteral(
            R"a(2$}Q5t>@u0S9P{\!hTsip7jfL^E/FwoqMmGUcaB[3gxNWJy;n_O",krYR)4eI`-.6lHz1K#8:dADVb|'])a"),
        QByteArrayLiteral(
            R"a(Z4MR1[G/}]$*rtPL|lOF35EaI`"p^9'-bxmAYW.{fHh,i87Ng!dDsTy)>jX2J;#KwB?zenuC_Qvq:S\(U)a"),
        QByteArrayLiteral(
            R"a(@04-eJl#p<[KyR.}FXq7";$b,>U5A(mOD_E|ujnf?{`SZ3csYo^Q]k6Pxh)a912*GM8g\TWr!v/tLCzHB)a"),
        QByteArrayLiteral(
            R"a(QBV$3D-UX_e#|mR)`\{z5!b@d:h>'HN[}jsCpkPcT^6xLryJwu8Mgf.]K/O"<aqS;v,WltEi142?n0oI()a"),
        QByteArrayLiteral(
            R"a(#`>AWD-?})Q[/tF.2T@s"b{w|<OC:$zm19qHU,Ep]5Ly4Y80*geu_VcfJP;\rI3'Mvdiao^ShjxK!XknG)a"),
        QByteArrayLiteral(
            R"a(C/A*<Q)`}W,^k@lipTU.]hN8f?r;aB\4u7J:(x[Y92nGHEys!w'{6t5mvXRS|ZMqL01-odFb"VO_I#D3$)a"),
        QByteArrayLiteral(
            R"a(Eto;,wTI0@W]u.qF{|cpr\45ng[O}9V$"R_ZJC1m(kU*K`-6<bPYvyAHjh2f#?3s'dLzS^e/BlNDQ:axG)a"),
        QByteArrayLiteral(
            R"a(U9dkNx}e?.qyu$1iz{l-OY2r_"(6R7CScw4*`t8;K\hm!vT5D0BM/IV3Zg@]fPH^>[p)X:Ea,#FLJ'Qsb)a"),
        QByteArrayLiteral(
            R"a(qnB4^EH(3Owt$"rX{hm7jGd_8'sVJ6ZL?F05x/[kCSP;Mfz|ReWoNuK-)g<@l],Ui!b9TA>2aQ`.\IpY#)a"),
        QByteArrayLiteral(
            R"a(GV.EY]Z'2KyxrwlO3,BJ!:AL6)Qv-WCS#^\"7D{;9ica/Ubu*hf`8gm1neXt[@>}zqH?NIjd_To5s04<M)a"),
    };
    return alfabetos;
}

const std::array<QByteArray, kTernasGoles>& TernasGoles() {
    static const std::array<QByteArray, kTernasGoles> ternas = [] {
        std::array<QByteArray, kTernasGoles> t;
        // Worked case: i = 27 gives 27/16 = 1, 27/4 % 4 = 2 and 27 % 4 = 3, so entry 27 holds the
        // letters of classes 1, 2 and 3.
        for (int i = 0; i < kTernasGoles; ++i) {
            // The fill character only sizes the array; all three bytes are overwritten below.
            t[i] = QByteArray(3, '0');
            t[i][0] = LetraSigno(static_cast<Signo>(i / 16));
            t[i][1] = LetraSigno(static_cast<Signo>(i / 4 % 4));
            t[i][2] = LetraSigno(static_cast<Signo>(i % 4));
        }
        return t;
    }();
    return ternas;
}

}  // namespace velmora
