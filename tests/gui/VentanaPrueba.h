/*
 * Gives GUI tests a fixture that builds the real main window over test doubles and a settings file
 * in a temporary folder, then shows it. SetUp writes the report folder into that ini before
 * Ajustes reads it, and hands every service to FrmPrincipal in one Servicios value. Tests then
 * find controls by objectName, click them and read label texts, as a user would.
 */
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "platform/ClienteHttpQt.h"
#include "shell/FrmPrincipal.h"
#include "support/Dobles.h"

namespace velmora::pruebas {

// The real main window over scripted services, driven by objectName as a user would.
class VentanaPrueba : public ::testing::Test {
  protected:
    void SetUp() override {
        const QString ini = carpeta.filePath(QStringLiteral("velmora.ini"));
        {
            // The inner scope destroys this QSettings so its value reaches the file before Ajustes
            // opens the same ini.
            QSettings escritos(ini, QSettings::IniFormat);
            escritos.setValue(QStringLiteral("CarpetaInformes"),
                              carpeta.filePath(QStringLiteral("informes")));
        }
        // Ajustes and the HTTP client are built before the window because the window is given
        // *ajustes and *http.
        ajustes = std::make_unique<Ajustes>(ini);
        http = std::make_unique<ClienteHttpQt>(*ajustes);
        ventana = std::make_unique<FrmPrincipal>(
            Servicios{mensajes, dialogos, visor, navegador, *ajustes, *http, reloj, reductores});
        ventana->show();
    }

    template <class T = QWidget>
    T* control(const QString& nombre) {
        T* w = ventana->findChild<T*>(nombre);
        // A missing control fails the test without stopping it, and the null pointer is still
        // returned to the caller.
        if (w == nullptr) ADD_FAILURE() << "no control " << nombre.toStdString();
        return w;
    }
    // Check boxes and option buttons are clicked as a button; everything else with the mouse
    // at its centre.
    void clic(const QString& nombre) {
        QWidget* w = control(nombre);
        // A checkable button is clicked through its own click(), which toggles it; other widgets
        // get a real left mouse click at their centre.
        if (auto* boton = qobject_cast<QAbstractButton*>(w); boton && boton->isCheckable()) {
            boton->click();
        } else {
            QTest::mouseClick(w, Qt::LeftButton);
        }
    }
    QString texto(const QString& nombre) { return control<QLabel>(nombre)->text(); }
    Combinacion& combinacion() { return ventana->combinacion(); }

    QTemporaryDir carpeta;
    MensajesDoble mensajes;
    DialogosFicheroDoble dialogos;
    VisorTextoDoble visor;
    NavegadorDoble navegador;
    RelojDoble reloj;
    std::unique_ptr<Ajustes> ajustes;
    std::unique_ptr<ClienteHttpQt> http;
    CatalogoReductores reductores;
    // Declared last so it is destroyed first, before the doubles, settings and client it was
    // given.
    std::unique_ptr<FrmPrincipal> ventana;
};

}  // namespace velmora::pruebas
