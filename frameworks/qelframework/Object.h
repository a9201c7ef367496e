#pragma once
// Base of the framework's reference-counted objects (images, colour spaces,
// coordinate converters). A new object starts with one reference owned by its
// creator; Release drops one and deletes the object when none is left.

#include <atomic>
#include <cstdint>

namespace Qel {

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    void Retain() const;
    void Release() const;
    // Number of references currently held; for diagnostics and tests.
    uint32_t RetainCount() const;

protected:
    virtual ~Object();

private:
    mutable std::atomic<uint32_t> m_refCount{1};
};

}  // namespace Qel
