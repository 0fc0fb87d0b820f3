/*
 * Implements Mensajes with QMessageBox. Every method goes through Mostrar, which builds a modal
 * box over the active window, sets its default and Escape buttons and runs it. Only pregunta looks
 * at the answer.
 */
#include "platform/ui/MensajesQt.h"

#include <QApplication>
#include <QMessageBox>

namespace velmora {

namespace {

QMessageBox::StandardButton Mostrar(QMessageBox::Icon icono, const QString& texto,
                                    const QString& titulo, QMessageBox::StandardButtons botones,
                                    QMessageBox::StandardButton porDefecto) {
    QMessageBox caja(icono, titulo, texto, botones, QApplication::activeWindow());
    caja.setDefaultButton(porDefecto);
    // In a question, Escape or closing the box answers No; every other box answers Ok.
    caja.setEscapeButton(botones.testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok);
    // exec returns the value of the standard button pressed.
    return static_cast<QMessageBox::StandardButton>(caja.exec());
}

}  // namespace

void MensajesQt::error(const QString& texto, const QString& titulo) {
    Mostrar(QMessageBox::Critical, texto, titulo, QMessageBox::Ok, QMessageBox::Ok);
}

void MensajesQt::aviso(const QString& texto, const QString& titulo) {
    Mostrar(QMessageBox::Warning, texto, titulo, QMessageBox::Ok, QMessageBox::Ok);
}

void MensajesQt::informacion(const QString& texto, const QString& titulo) {
    Mostrar(QMessageBox::Information, texto, titulo, QMessageBox::Ok, QMessageBox::Ok);
}

bool MensajesQt::pregunta(const QString& texto, const QString& titulo) {
    return Mostrar(QMessageBox::Question, texto, titulo, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace velmora
