/*
 * Gives the system clock's time, and the season text for the clock's current year and month.
 */
#include "platform/Reloj.h"

#include "modelo/Temporadas.h"

namespace velmora {

QDateTime RelojSistema::ahora() const {
    return QDateTime::currentDateTime();
}

QString TemporadaActual(const Reloj& reloj) {
    const QDate hoy = reloj.ahora().date();
    return QString::fromStdString(TemporadaDe(hoy.year(), hoy.month()));
}

}  // namespace velmora
