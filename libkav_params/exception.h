#pragma once

// kav::Exception, the base of the library's exceptions, and CloneableException,
// which lets the holder of a base reference copy an exception and throw it again
// as its concrete type (for example across threads):
//
//   class MyError : public kav::CloneableException<MyError> { ... };

#include <exception>
#include <string>

#include "KavExport.h"

namespace kav {

class KAV_EXPORT Exception : public std::exception {
public:
    Exception();
    explicit Exception(const std::string& description);
    Exception(const Exception& other);
    Exception& operator=(const Exception& other);
    ~Exception() override;

    const char* what() const noexcept override;
    void setDescription(const char* description);

    // A new heap copy owned by the caller. Classes that do not derive from
    // CloneableException lose their own fields (a failed assertion is reported).
    virtual Exception* clone() const;
    // Throws a copy of the concrete type.
    [[noreturn]] virtual void throwThis() const;

private:
    std::string _description;
};

template <typename T>
class CloneableException : public Exception {
public:
    using Exception::Exception;
    Exception* clone() const override { return new T(static_cast<const T&>(*this)); }
    [[noreturn]] void throwThis() const override { throw T(static_cast<const T&>(*this)); }
};

}  // namespace kav
