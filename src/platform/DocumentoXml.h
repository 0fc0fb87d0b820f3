#pragma once

#include <QByteArray>
#include <QDomDocument>

namespace velmora {

// Reads the bytes of an answer or a file that came from outside as XML, so that the document's
// own encoding declaration counts. Returns 0, or a number for the fault when the text is no
// well-formed XML: QDomDocument tells a fault only as a text and a position, so the number is
// the error class of Qt's stream reader the document is read through (1 unexpected element,
// 3 not well-formed, 4 the text ends too early, as an empty answer does). The same bytes always
// give the same number.
int LeerDocumentoXml(const QByteArray& bytes, QDomDocument& documento);

}  // namespace velmora
