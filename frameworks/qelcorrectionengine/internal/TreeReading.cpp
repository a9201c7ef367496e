/*
 * Typed lookups that never report an error: a missing key or a failed conversion gives the
 * caller's fallback, or an empty dictionary.
 */
#include "qelcorrectionengine/internal/TreeReading.h"

#include <cmath>

namespace Qel::Engine::Internal {

double numberAt(const Dictionary& tree, const std::string& key, double fallback) {
    bool ok = false;
    const double v = tree.GetValueForKey(key, Value::InvalidValue()).AsDouble(&ok);
    // NaN and infinity also give the fallback, so callers get a finite number as long as their
    // fallback is one.
    return ok && std::isfinite(v) ? v : fallback;
}

bool switchAt(const Dictionary& tree, const std::string& key, bool fallback) {
    bool ok = false;
    const bool v = tree.GetValueForKey(key, Value::InvalidValue()).AsBool(&ok);
    return ok ? v : fallback;
}

// An empty path returns the tree itself.
Dictionary dictionaryAt(const Dictionary& tree, std::initializer_list<const char*> path) {
    Dictionary current = tree;
    for (const char* key : path) {
        bool ok = false;
        Dictionary next = current.GetValueForKey(key, Value::InvalidValue()).AsDictionary(&ok);
        if (!ok) return {};
        current = std::move(next);
    }
    return current;
}

}  // namespace Qel::Engine::Internal
