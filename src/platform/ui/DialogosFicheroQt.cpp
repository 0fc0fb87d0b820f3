#include "platform/ui/DialogosFicheroQt.h"

#include <QApplication>
#include <QFileDialog>
#include <QRegularExpression>

namespace velmora {

namespace {

// Qt takes an entry's patterns from its last parentheses and matches "*.*" literally, which
// hides every name without a dot; for the user "*.*" means every file. So each entry reaches Qt
// as the text the user reads followed by the patterns Qt is to use, with "*.*" as "*", and the
// dialog hides that last group (HideNameFilterDetails): the list still reads
// "Todos los archivos (*.*)".
QStringList FiltrosQt(const QStringList& filtros) {
    static const QRegularExpression kPatrones(QStringLiteral("\\(([^()]*)\\)\\s*$"));
    QStringList qt;
    for (const QString& filtro : filtros) {
        QStringList patrones =
            kPatrones.match(filtro).captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (QString& patron : patrones) {
            if (patron == QLatin1String("*.*")) patron = QStringLiteral("*");
        }
        qt << QStringLiteral("%1 (%2)").arg(filtro, patrones.join(QLatin1Char(' ')));
    }
    return qt;
}

QStringList PonerFiltros(QFileDialog& dialogo, const QStringList& filtros, int indiceInicial) {
    const QStringList qt = FiltrosQt(filtros);
    dialogo.setOption(QFileDialog::HideNameFilterDetails);
    dialogo.setNameFilters(qt);
    if (indiceInicial >= 0 && indiceInicial < qt.size()) {
        dialogo.selectNameFilter(qt[indiceInicial]);
    }
    return qt;
}

DialogosFichero::Eleccion Ejecutar(QFileDialog& dialogo, const QStringList& filtrosQt) {
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) {
        return {QString(), -1};
    }
    return {dialogo.selectedFiles().constFirst(),
            int(filtrosQt.indexOf(dialogo.selectedNameFilter()))};
}

}  // namespace

DialogosFichero::Eleccion DialogosFicheroQt::abrir(const QStringList& filtros, int indiceInicial,
                                                   const QString& titulo) {
    QFileDialog dialogo(QApplication::activeWindow(), titulo);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    return Ejecutar(dialogo, PonerFiltros(dialogo, filtros, indiceInicial));
}

DialogosFichero::Eleccion DialogosFicheroQt::guardar(const QStringList& filtros, int indiceInicial,
                                                     const QString& titulo,
                                                     const QString& nombrePropuesto) {
    QFileDialog dialogo(QApplication::activeWindow(), titulo);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    // The name goes in after the filter: choosing a filter in a save dialog gives the name in
    // the box the filter's extension, and "Sin guardar.xml" would turn into "Sin guardar.XML".
    const QStringList filtrosQt = PonerFiltros(dialogo, filtros, indiceInicial);
    dialogo.selectFile(nombrePropuesto);
    return Ejecutar(dialogo, filtrosQt);
}

}  // namespace velmora
