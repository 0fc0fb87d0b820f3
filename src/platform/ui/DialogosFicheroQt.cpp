#include "platform/ui/DialogosFicheroQt.h"

#include <QApplication>
#include <QFileDialog>

namespace velmora {

namespace {

DialogosFichero::Eleccion Ejecutar(QFileDialog& dialogo, const QStringList& filtros,
                                   int indiceInicial) {
    dialogo.setNameFilters(filtros);
    if (indiceInicial >= 0 && indiceInicial < filtros.size()) {
        dialogo.selectNameFilter(filtros[indiceInicial]);
    }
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
    return Ejecutar(dialogo, filtros, indiceInicial);
}

DialogosFichero::Eleccion DialogosFicheroQt::guardar(const QStringList& filtros, int indiceInicial,
                                                     const QString& titulo,
                                                     const QString& nombrePropuesto) {
    QFileDialog dialogo(QApplication::activeWindow(), titulo);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.selectFile(nombrePropuesto);
    return Ejecutar(dialogo, filtros, indiceInicial);
}

}  // namespace velmora
