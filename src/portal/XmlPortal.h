#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QList>

namespace velmora {

// The elements three levels below the document (inside the root's children), in document
// order: where the directory keeps its entries and the answer its status.
QList<QDomElement> ElementosTercerNivel(const QDomDocument& documento);

}  // namespace velmora
