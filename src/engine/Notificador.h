#pragma once

#include <string>

namespace velmora {

// How the engine tells the user something in the middle of a command: the window shows a
// message box, velmora-cli writes to stderr.
class Notificador {
  public:
    virtual ~Notificador() = default;
    virtual void error(const std::string& texto) = 0;
    virtual void aviso(const std::string& texto) = 0;
};

}  // namespace velmora
