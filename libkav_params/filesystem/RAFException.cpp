/*
 * Copies the message's characters by explicit length into the std::string the base exception
 * receives.
 */
#include "filesystem/RAFException.h"

#include <string>

namespace kav::filesystem {

RAFException::RAFException(const kav::text::FastString<char>& message)
    : kav::CloneableException<RAFException>(std::string(message.data(), message.length())) {}

}  // namespace kav::filesystem
