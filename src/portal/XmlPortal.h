#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QList>

namespace velmora {

// Reads the bytes of a directory or an answer as XML, so that the document's own encoding
// declaration counts. Returns 0, or the reader's error code when the text is not well-formed
// XML (QXmlStreamReader::Error: 1 unexpected element, 3 not well-formed, 4 premature end).
int LeerXmlPortal(const QByteArray& cuerpo, QDomDocument& documento);

// The elements three levels below the document (inside the root's children), in document
// order: where the directory keeps its entries and the answer its status.
QList<QDomElement> ElementosTercerNivel(const QDomDocument& documento);

}  // namespace velmora
