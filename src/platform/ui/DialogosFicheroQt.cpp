#include "platform/ui/DialogosFicheroQt.h"

#include <QApplication>
#include <QFileDialog>

namespace velmora {

namespace {

void PonerFiltros(QFileDialog& dialogo, const QStringList& filtros, int indiceInicial) {
    dialogo.setNameFilters(filtros);
    if (indiceInicial >= 0 && indiceInicial < filtros.size()) {
        dialogo.selectNameFilter(filtros[indiceInicial]);
    }
}

DialogosFichero::Eleccion Ejecutar(QFileDialog& dialogo, const QStringList& filtros) {
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) {
        return {QString(), -1};
    }
    return {dialogo.selectedFiles().constFirst(),
            int(filtros.indexOf(dialogo.selectedNameFilter()))};
}

}  // namespace

DialogosFichero::Eleccion DialogosFicheroQt::abrir(const QStringList& filtros, int indiceInicial,
                                                   const QString& titulo) {
    QFileDialog dialogo(QApplication::activeWindow(), titulo);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    PonerFiltros(dialogo, filtros, indiceInicial);
    return Ejecutar(dialogo, filtros);
}

DialogosFichero::Eleccion DialogosFicheroQt::guardar(const QStringList& filtros, int indiceInicial,
                                                     const QString& titulo,
                                                     const QString& nombrePropuesto) {
    QFileDialog dialogo(QApplication::activeWindow(), titulo);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    // The name goes in after the filter: choosing a filter in a save dialog gives the name in
    // the box the filter's extension, and "Sin guardar.xml" would turn into "Sin guardar.XML".
    PonerFiltros(dialogo, filtros, indiceInicial);
    dialogo.selectFile(nombrePropuesto);
    return Ejecutar(dialogo, filtros);
}

}  // namespace velmora
