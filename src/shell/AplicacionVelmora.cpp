#include "shell/AplicacionVelmora.h"

#include <new>

namespace velmora {

AplicacionVelmora::AplicacionVelmora(int& argc, char** argv) : QApplication(argc, argv) {}

bool AplicacionVelmora::notify(QObject* receptor, QEvent* evento) {
    struct Nivel {
        int& n;
        explicit Nivel(int& contador) : n(++contador) {}
        ~Nivel() { --n; }
    } nivel(profundidad_);
    try {
        return QApplication::notify(receptor, evento);
    } catch (const std::bad_alloc&) {
        // The command that failed has freed what it held on the way out; what it had already
        // changed stays, and the window shows it.
        if (alFaltarMemoria_) alFaltarMemoria_(profundidad_ == 1);
        return true;
    }
}

void AplicacionVelmora::alFaltarMemoria(std::function<void(bool)> accion) {
    alFaltarMemoria_ = std::move(accion);
}

AplicacionVelmora* AplicacionVelmora::actual() {
    return dynamic_cast<AplicacionVelmora*>(QCoreApplication::instance());
}

}  // namespace velmora
