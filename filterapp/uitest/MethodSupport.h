#pragma once

#include <QPointF>
#include <QString>
#include <xmlrpc-c/registry.hpp>

#include "uitest/RemoteMethod.h"

class QQuickItem;
class QQuickWindow;

namespace ui::uitest {

// Adds one method to `registry`.
void addMethod(xmlrpc_c::registry& registry, GuiThreadCall& calls, const std::string& name,
               const std::string& signature, RemoteMethod::Handler handler);

// Throws the fault of an argument the method cannot use, saying why.
[[noreturn]] void badArgument(const QString& why);

// The text parameter at `index`.
QString textParameter(const xmlrpc_c::paramList& parameters, unsigned index);
// The number parameter at `index`: an integer or a double.
double numberParameter(const xmlrpc_c::paramList& parameters, unsigned index);

// A visible item (or window) that input can be given to, found on the GUI thread.
struct InputTarget {
    QQuickWindow* window;
    QQuickItem* item;  // null for a window
    // `local` in the target's coordinates, in the window's scene.
    QPointF toScene(QPointF local) const;
};
// Throws xmlrpc_c::fault when `path` names nothing, something invisible or no item.
InputTarget inputTarget(const QString& path);

}  // namespace ui::uitest
