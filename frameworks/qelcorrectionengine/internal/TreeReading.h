#pragma once

// Reading values out of a parameter tree: numbers and switches with defaults, and nested
// dictionaries by path. A value of the wrong kind counts as missing.

#include <initializer_list>
#include <string>

#include "qelframework/Dictionary.h"

namespace Qel::Engine::Internal {

double numberAt(const Dictionary& tree, const std::string& key, double fallback);
bool switchAt(const Dictionary& tree, const std::string& key, bool fallback = false);
// The dictionary at the path of keys; empty when any step is missing or not a dictionary.
Dictionary dictionaryAt(const Dictionary& tree, std::initializer_list<const char*> path);

}  // namespace Qel::Engine::Internal
