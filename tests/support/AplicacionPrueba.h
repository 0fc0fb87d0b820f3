#pragma once

#include <QCoreApplication>

namespace velmora::pruebas {

// The application object that event loops need (the HTTP server's thread, the client's wait),
// for test programs without a window. Built on first use; a program that made its own keeps it.
inline QCoreApplication& AplicacionPrueba() {
    if (QCoreApplication* existente = QCoreApplication::instance()) return *existente;
    static int argc = 1;
    static char nombre[] = "velmora-pruebas";
    static char* argv[] = {nombre, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// As the first member of a fixture, so the application exists before the members that need it.
struct ConAplicacion {
    ConAplicacion() { AplicacionPrueba(); }
};

}  // namespace velmora::pruebas
