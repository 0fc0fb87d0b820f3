/*
 * Formats signed counts as locale-aware text: thousands grouping, and hundredths written as the
 * shortest decimal text.
 */
#include "platform/Formato.h"

namespace velmora {

QString Miles(qint64 valor, const QLocale& locale) {
    const QString cifras = QString::number(valor < 0 ? -valor : valor);
    QString texto;
    for (qsizetype i = 0; i < cifras.size(); ++i) {
        // A separator goes before digit i when the digits from i to the end are a multiple of
        // three, so "1234" gets one only before "2".
        if (i > 0 && (cifras.size() - i) % 3 == 0) texto += locale.groupSeparator();
        texto += cifras[i];
    }
    return valor < 0 ? locale.negativeSign() + texto : texto;
}

QString TextoCentesimas(qint64 centesimas, const QLocale& locale) {
    const qint64 valor = centesimas < 0 ? -centesimas : centesimas;
    QString texto = QString::number(valor / 100);
    if (const qint64 resto = valor % 100; resto != 0) {
        QString decimales = QString::number(resto).rightJustified(2, QLatin1Char('0'));
        // Only the last of the two decimals can be zero here: 5050 gives resto 50, then "50", then
        // "5".
        if (decimales.endsWith(QLatin1Char('0'))) decimales.chop(1);
        texto += locale.decimalPoint() + decimales;
    }
    return centesimas < 0 ? locale.negativeSign() + texto : texto;
}

}  // namespace velmora
