#pragma once

#include <QApplication>
#include <functional>

namespace velmora {

// The desktop program's application object. Its one addition: a command that runs out of memory
// outside the places that expect it ("Calcular", the imports, the guarantees catch their own)
// ends in a message instead of ending the program. Every command starts from an event, so
// every std::bad_alloc that leaves a command passes through notify().
class AplicacionVelmora : public QApplication {
  public:
    AplicacionVelmora(int& argc, char** argv);

    bool notify(QObject* receptor, QEvent* evento) override;

    // What to do once a command was given up for want of memory; the main window tells the
    // user and shows its state again. The argument says whether nothing else is running: the
    // failed command was the outermost one, not one started from inside another's wait, so a
    // busy state it had set belongs to nobody any more. Without it the failure is only swallowed.
    void alFaltarMemoria(std::function<void(bool nadaEnCurso)> accion);

    // The running AplicacionVelmora, or none when another application object runs.
    static AplicacionVelmora* actual();

  private:
    std::function<void(bool)> alFaltarMemoria_;
    int profundidad_ = 0;  // events being delivered, one inside another
};

}  // namespace velmora
