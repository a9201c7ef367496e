/*
 * Passes the message on by pointer and length to the base class and keeps the error number beside
 * it.
 */
#include "filesystem/FSException.h"

#include <string>

namespace kav::filesystem {

FSException::FSException(const kav::text::FastString<char>& message, int systemError)
    : kav::CloneableException<FSException>(std::string(message.data(), message.length())),
      _systemError(systemError) {}

int FSException::systemError() const { return _systemError; }

}  // namespace kav::filesystem
