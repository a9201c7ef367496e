#pragma once

#include <memory>
#include <set>
#include <string>

namespace Qel {

// Decides which top-level keys of a parameter tree reach a target.
class Filter {
public:
    virtual ~Filter();
    virtual bool Passes(const std::string& key) const;  // every key passes
    virtual std::unique_ptr<Filter> Clone() const;

    // A process-wide filter that passes every key.
    static const Filter& IdentityFilter();
};

// Blocks the keys of its set and passes every other key. The processing side uses it to keep
// display-only keys (output profile, rotation, clipping marks, histogram, masks) away from the
// full-size result.
class SimpleFilter : public Filter {
public:
    explicit SimpleFilter(std::set<std::string> blockedKeys);
    bool Passes(const std::string& key) const override;
    std::unique_ptr<Filter> Clone() const override;

private:
    std::set<std::string> m_blocked;
};

}  // namespace Qel
