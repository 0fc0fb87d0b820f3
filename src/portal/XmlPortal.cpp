#include "portal/XmlPortal.h"

#include <QXmlStreamReader>

namespace velmora {

int LeerXmlPortal(const QByteArray& cuerpo, QDomDocument& documento) {
    QXmlStreamReader lector(cuerpo);
    if (documento.setContent(&lector, false)) return 0;
    const int codigo = static_cast<int>(lector.error());
    // The document reader may refuse what the stream reader let through; it is still no XML.
    return codigo != 0 ? codigo : static_cast<int>(QXmlStreamReader::NotWellFormedError);
}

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
