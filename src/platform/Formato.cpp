#include "platform/Formato.h"

namespace velmora {

QString Miles(qint64 valor, const QLocale& locale) {
    const QString cifras = QString::number(valor < 0 ? -valor : valor);
    QString texto;
    for (qsizetype i = 0; i < cifras.size(); ++i) {
        if (i > 0 && (cifras.size() - i) % 3 == 0) texto += locale.groupSeparator();
        texto += cifras[i];
    }
    return valor < 0 ? locale.negativeSign() + texto : texto;
}

}  // namespace velmora
