#pragma once

#include <QLocale>
#include <QString>

namespace velmora {

// A count with thousands grouping ("#,#,0"): 1234 -> "1.234" with a Spanish locale. Grouping
// applies from four digits on in every locale, as the program's counters always showed it.
QString Miles(qint64 valor, const QLocale& locale = QLocale());

}  // namespace velmora
