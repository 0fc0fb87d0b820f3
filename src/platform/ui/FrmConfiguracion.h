#pragma once

#include <QDialog>

#include "platform/ValoresAjustes.h"

class QLabel;
class QLineEdit;

namespace velmora {

class Ajustes;
class Mensajes;

// "Configuración": the installation settings. "&Aceptar" checks every value, stores them and
// closes; a value that cannot be used is told and the dialog stays open on its box.
class FrmConfiguracion final : public QDialog {
  public:
    FrmConfiguracion(Ajustes& ajustes, Mensajes& mensajes, QWidget* padre = nullptr);

    // A line above the boxes that says why the dialog was opened, and the box to start in.
    void pedir(const QString& motivo, const char* caja);

  private:
    void aceptar();
    ValoresAjustes valores() const;
    QLineEdit* caja(const char* nombre) const;

    Ajustes& ajustes_;
    Mensajes& mensajes_;
    QLabel* lblMotivo_ = nullptr;
    QString webAnterior_;
};

// Opens the dialog modally; true when the user stored the settings.
bool MostrarConfiguracion(Ajustes& ajustes, Mensajes& mensajes, QWidget* padre);

// The receptor code is part of the .ARN key and names the outlet at the portal. When the setting
// holds no valid code, asks whether to write it now and opens the dialog on it. True when a valid
// code is set at the end.
bool PedirCodigoReceptor(Ajustes& ajustes, Mensajes& mensajes, QWidget* padre, const QString& para);

}  // namespace velmora
