#pragma once

#include <stdexcept>

namespace ui::uitest {

// The UI-test server could not take its port: the program that was asked for it cannot run.
class ServerStartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace ui::uitest
