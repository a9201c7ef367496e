/*
 * An exception carrying its own text, which can be copied with clone or thrown again with
 * throwThis through a base reference. Both assert that the object is exactly an Exception, because
 * a derived class that failed to override them would be sliced to the base.
 */
#include "Exception.h"

#include <typeinfo>

#include "Assert.h"

namespace kav {

Exception::Exception() : _description("kav::Exception") {}

Exception::Exception(const std::string& description) : _description(description) {}

Exception::Exception(const Exception& other)
    : std::exception(other), _description(other._description) {}

Exception& Exception::operator=(const Exception& other) {
    if (this != &other) _description = other._description;
    return *this;
}

Exception::~Exception() = default;

// The pointer is valid only until the description changes or the object is destroyed.
const char* Exception::what() const noexcept { return _description.c_str(); }

void Exception::setDescription(const char* description) {
    // Assigning a null pointer to std::string is undefined, so null becomes empty text.
    _description = description != nullptr ? description : "";
}

Exception* Exception::clone() const {
    KAV_ASSERT(typeid(*this) == typeid(Exception));
    // The caller owns the copy.
    return new Exception(*this);
}

void Exception::throwThis() const {
    KAV_ASSERT(typeid(*this) == typeid(Exception));
    throw Exception(*this);
}

}  // namespace kav
