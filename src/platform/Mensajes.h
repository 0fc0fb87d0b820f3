#pragma once

#include <QString>

namespace velmora {

// Modal message boxes. Every box carries a title ("VELMORA" unless a dialog says otherwise);
// questions are Yes/No with No preselected, and only Yes returns true.
class Mensajes {
  public:
    virtual ~Mensajes() = default;
    virtual void error(const QString& texto, const QString& titulo = QStringLiteral("VELMORA")) = 0;
    virtual void aviso(const QString& texto, const QString& titulo = QStringLiteral("VELMORA")) = 0;
    virtual void informacion(const QString& texto,
                             const QString& titulo = QStringLiteral("VELMORA")) = 0;
    virtual bool pregunta(const QString& texto,
                          const QString& titulo = QStringLiteral("VELMORA")) = 0;
};

}  // namespace velmora
