#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "platform/Traducciones.h"
#include "shell/AplicacionVelmora.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The tests drive the window by objectName; they need no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    velmora::AplicacionVelmora app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    velmora::CargarTraduccionesQt(app);
    return RUN_ALL_TESTS();
}
