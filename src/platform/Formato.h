#pragma once

#include <QLocale>
#include <QString>

namespace velmora {

// A count with thousands grouping ("#,#,0"): 1234 -> "1.234" with a Spanish locale. Grouping
// applies from four digits on in every locale, as the program's counters always showed it.
QString Miles(qint64 valor, const QLocale& locale = QLocale());

// A number of hundredths as the shortest decimal text, with the locale's decimal separator:
// 9995 -> "99,95", 10000 -> "100", 5050 -> "50,5".
QString TextoCentesimas(qint64 centesimas, const QLocale& locale = QLocale());

}  // namespace velmora
