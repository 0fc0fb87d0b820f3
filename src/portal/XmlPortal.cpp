#include "portal/XmlPortal.h"

namespace velmora {

QList<QDomElement> ElementosTercerNivel(const QDomDocument& documento) {
    QList<QDomElement> elementos;
    const QDomElement raiz = documento.documentElement();
    for (QDomElement grupo = raiz.firstChildElement(); !grupo.isNull();
         grupo = grupo.nextSiblingElement()) {
        for (QDomElement e = grupo.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            elementos.append(e);
        }
    }
    return elementos;
}

}  // namespace velmora
