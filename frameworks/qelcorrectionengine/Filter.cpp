/*
 * Provides a filter that passes every key and one that blocks a set. Each class clones itself,
 * because a SimpleFilter copied by the base Clone would become a plain Filter and block nothing.
 */
#include "qelcorrectionengine/Filter.h"

#include <utility>

namespace Qel {

Filter::~Filter() = default;

bool Filter::Passes(const std::string&) const { return true; }

std::unique_ptr<Filter> Filter::Clone() const { return std::make_unique<Filter>(*this); }

const Filter& Filter::IdentityFilter() {
    static const Filter identity;
    return identity;
}

SimpleFilter::SimpleFilter(std::set<std::string> blockedKeys) : m_blocked(std::move(blockedKeys)) {}

bool SimpleFilter::Passes(const std::string& key) const { return m_blocked.count(key) == 0; }

std::unique_ptr<Filter> SimpleFilter::Clone() const {
    return std::make_unique<SimpleFilter>(*this);
}

}  // namespace Qel
