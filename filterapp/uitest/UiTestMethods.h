#pragma once

#include <xmlrpc-c/registry.hpp>

#include "uitest/GuiThreadCall.h"

namespace ui::uitest {

class QmlWarningLog;

// existsAndVisible, getProperty, setProperty, invokeMethod, geometry (an item's rectangle in its
// window), screenshot, qmlWarnings and quit.
void addQueryMethods(xmlrpc_c::registry& registry, GuiThreadCall& calls,
                     const QmlWarningLog& warnings);

// mouseClick, mouseDrag, keyClick, inputText and dropUrls.
void addInputMethods(xmlrpc_c::registry& registry, GuiThreadCall& calls);

}  // namespace ui::uitest
