#pragma once

#include <functional>
#include <string>
#include <xmlrpc-c/registry.hpp>

#include "uitest/GuiThreadCall.h"

namespace ui::uitest {

// One method of the UI-test server. Its handler checks the parameters on the server's thread
// and returns the work that runs on the GUI thread. Every fault, and every error of either,
// reaches the caller as an XML-RPC fault whose text starts with the method's name.
class RemoteMethod : public xmlrpc_c::method {
public:
    using Work = std::function<xmlrpc_c::value()>;
    using Handler = std::function<Work(const xmlrpc_c::paramList&)>;

    RemoteMethod(std::string name, std::string signature, Handler handler, GuiThreadCall& calls);

    void execute(const xmlrpc_c::paramList& parameters, xmlrpc_c::value* result) override;

private:
    std::string name;
    Handler handler;
    GuiThreadCall& calls;
};

}  // namespace ui::uitest
