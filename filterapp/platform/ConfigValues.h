#pragma once

#include <boost/filesystem/path.hpp>
#include <string>

// Single values of the XML configuration file ("configuration" root, groups of typed keys),
// read and written without Qt's settings class.
namespace dav {

// The "value" of key `key` in the first group named `group` that holds it; empty text when the
// file, the group or the key is missing, or the file cannot be read (logged).
std::string getKavConfigParameterValue(const boost::filesystem::path& file,
                                       const std::string& group, const std::string& key);

// Replaces the value of an existing key and rewrites the file atomically. Never adds groups or
// keys; false when the file or the key is missing or the file cannot be read or written (logged).
bool setKavConfigParameterValue(const boost::filesystem::path& file, const std::string& group,
                                const std::string& key, const std::string& value);

}  // namespace dav
