/*
 * Joins a handler's two stages in one call, and puts the method's name before the text of whatever
 * either stage throws.
 */
#include "uitest/RemoteMethod.h"

#include <exception>

namespace ui::uitest {

RemoteMethod::RemoteMethod(std::string methodName, std::string signature, Handler methodHandler,
                           GuiThreadCall& guiCalls)
    : name(std::move(methodName)), handler(std::move(methodHandler)), calls(guiCalls) {
    // The base class offers no constructor for its signature, so it is assigned here.
    _signature = signature;
}

void RemoteMethod::execute(const xmlrpc_c::paramList& parameters, xmlrpc_c::value* result) {
    try {
        *result = calls.run(handler(parameters));
    } catch (const xmlrpc_c::fault& fault) {
        // Caught before std::exception, its base, to keep the fault's own code.
        throw xmlrpc_c::fault(name + ": " + fault.getDescription(), fault.getCode());
    } catch (const std::exception& error) {
        throw xmlrpc_c::fault(name + ": " + error.what(), xmlrpc_c::fault::CODE_INTERNAL);
    }
}

}  // namespace ui::uitest
