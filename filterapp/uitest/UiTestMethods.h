#pragma once

#include <xmlrpc-c/registry.hpp>

#include "uitest/GuiThreadCall.h"

namespace ui::uitest {

class QmlWarningLog;

// existsAndVisible, getProperty, setProperty, sceneRect, invokeMethod, screenshot, qmlWarnings
// and quit.
void addQueryMethods(xmlrpc_c::registry& registry, GuiThreadCall& calls,
                     const QmlWarningLog& warnings);

// mouseClick, mouseDoubleClick, mouseDrag, keyClick, inputText and dropUrls.
void addInputMethods(xmlrpc_c::registry& registry, GuiThreadCall& calls);

}  // namespace ui::uitest
