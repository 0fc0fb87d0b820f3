#include "platform/DocumentoXml.h"

#include <QXmlStreamReader>

namespace velmora {

int LeerDocumentoXml(const QByteArray& bytes, QDomDocument& documento) {
    QXmlStreamReader lector(bytes);
    if (documento.setContent(&lector, false)) return 0;
    const int codigo = static_cast<int>(lector.error());
    // The document reader may refuse what the stream reader let through; it is still no XML.
    return codigo != 0 ? codigo : static_cast<int>(QXmlStreamReader::NotWellFormedError);
}

}  // namespace velmora
