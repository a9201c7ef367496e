#pragma once

#include <QString>
#include <xmlrpc-c/base.hpp>

class QObject;
class QQuickWindow;

namespace ui::uitest {

// What an item path names: the object and the window it is shown in.
struct ResolvedPath {
    QObject* object = nullptr;
    QQuickWindow* window = nullptr;
};

// The fault code of a well-formed path that names nothing (malformed paths give
// xmlrpc_c::fault::CODE_TYPE).
constexpr xmlrpc_c::fault::code_t kPathNotFound = xmlrpc_c::fault::CODE_INDEX;

// Resolves an item path on the GUI thread. Segments are separated by "/"; the first is the
// object name of a top-level window (or, for a window without one such as Qt's own dialogs,
// its title), each further one the object name of a descendant at any
// depth of the object before it ("#Type" or "#Type[n]" picks the first or the n-th unnamed-or-not
// descendant of that QML or C++ type, in breadth-first order). Descendants are both the objects
// a QObject owns and the items a QQuickItem shows, so that popups and loaded items are found.
// Throws xmlrpc_c::fault naming the path and the segment that matched nothing.
ResolvedPath resolveItemPath(const QString& path);

}  // namespace ui::uitest
