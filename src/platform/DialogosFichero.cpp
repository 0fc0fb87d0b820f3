/*
 * Turns the "desc|pattern|" filter text into the platform's name filters and hands them, with the
 * remembered filter index, to the subclass's abrir or guardar. concluir then trims the chosen path
 * and keeps the chosen entry's index for the next dialog.
 */
#include "platform/DialogosFichero.h"

#include <QRegularExpression>

namespace velmora {

QStringList DialogosFichero::FiltrosPlataforma(const QString& filtro) {
    const QStringList partes = filtro.split(QLatin1Char('|'));
    static const QRegularExpression kParentesisFinal(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    QStringList filtros;
    // Items are read in pairs, and an item left without a partner is dropped. "A (*.X)|*.X|"
    // splits into "A (*.X)", "*.X" and "", which gives the single filter "A (*.X)".
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        QString descripcion = partes[i];
        descripcion.remove(kParentesisFinal);
        QString patrones = partes[i + 1];
        patrones.replace(QLatin1Char(';'), QLatin1Char(' '));
        filtros << QStringLiteral("%1 (%2)").arg(descripcion.trimmed(), patrones.trimmed());
    }
    return filtros;
}

QString DialogosFichero::DialogoAbrir(const QString& filtro, const QString& titulo) {
    const QStringList filtros = FiltrosPlataforma(filtro);
    return concluir(abrir(filtros, indiceFiltro_, titulo));
}

QString DialogosFichero::DialogoGuardar(const QString& filtro, const QString& titulo,
                                        const QString& nombrePropuesto) {
    const QStringList filtros = FiltrosPlataforma(filtro);
    return concluir(guardar(filtros, indiceFiltro_, titulo, nombrePropuesto));
}

QString DialogosFichero::concluir(const Eleccion& eleccion) {
    const QString ruta = eleccion.ruta.trimmed();
    if (ruta.isEmpty()) return {};
    // A negative index leaves the remembered one as it was. A cancelled dialog returns before this
    // line, so it changes nothing.
    if (eleccion.indiceFiltro >= 0) indiceFiltro_ = eleccion.indiceFiltro;
    return ruta;
}

}  // namespace velmora
