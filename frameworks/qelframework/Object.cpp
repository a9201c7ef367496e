/*
 * Counts references atomically, so threads may share an object.
 */
#include "qelframework/Object.h"

namespace Qel {

Object::~Object() = default;

void Object::Retain() const { m_refCount.fetch_add(1, std::memory_order_relaxed); }

void Object::Release() const {
    // The old value 1 means this was the last reference.
    if (m_refCount.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

uint32_t Object::RetainCount() const { return m_refCount.load(std::memory_order_acquire); }

}  // namespace Qel
