#include "shell/AplicacionVelmora.h"

#include <new>

namespace velmora {

AplicacionVelmora::AplicacionVelmora(int& argc, char** argv) : QApplication(argc, argv) {}

bool AplicacionVelmora::notify(QObject* receptor, QEvent* evento) {
    try {
        return QApplication::notify(receptor, evento);
    } catch (const std::bad_alloc&) {
        // The command that failed has freed what it held on the way out; what it had already
        // changed stays, and the window shows it.
        if (alFaltarMemoria_) alFaltarMemoria_();
        return true;
    }
}

void AplicacionVelmora::alFaltarMemoria(std::function<void()> accion) {
    alFaltarMemoria_ = std::move(accion);
}

AplicacionVelmora* AplicacionVelmora::actual() {
    return dynamic_cast<AplicacionVelmora*>(QCoreApplication::instance());
}

}  // namespace velmora
