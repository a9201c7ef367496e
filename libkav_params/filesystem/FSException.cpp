#include "filesystem/FSException.h"

#include <string>

namespace kav::filesystem {

FSException::FSException(const kav::text::FastString<char>& message)
    : kav::CloneableException<FSException>(std::string(message.data(), message.length())) {}

}  // namespace kav::filesystem
