#pragma once

#include <QVariant>
#include <xmlrpc-c/base.hpp>

namespace ui::uitest {

// XML-RPC values to Qt values: booleans, integers, doubles, texts, arrays (lists) and structs
// (maps); a bytestring becomes a QByteArray. Throws xmlrpc_c::fault naming `what` for a type
// Qt has no counterpart for (date-time, nil).
QVariant toVariant(const xmlrpc_c::value& value, const std::string& what);

// Qt values to XML-RPC values: the types above, plus URLs (text), colours (their "#rrggbb"
// name), points, sizes and rectangles (structs of x/y/width/height) and objects (their object
// name, or their class name when unnamed); an invalid value is the empty text. Throws
// xmlrpc_c::fault naming `what` and the type for anything else.
xmlrpc_c::value toXmlRpc(const QVariant& value, const std::string& what);

}  // namespace ui::uitest
