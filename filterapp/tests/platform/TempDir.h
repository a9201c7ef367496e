/*
 * Gives a test a randomly named folder below the system's temporary one, along with helpers that
 * read and write whole files as raw bytes.
 */
#pragma once

#include <boost/filesystem.hpp>
#include <fstream>
#include <iterator>
#include <string>

// A fresh folder for one test, removed afterwards.
class TempDir {
public:
    TempDir()
        : path(boost::filesystem::temp_directory_path() /
               boost::filesystem::unique_path("kav-platform-%%%%-%%%%-%%%%")) {
        boost::filesystem::create_directories(path);
    }
    ~TempDir() { boost::filesystem::remove_all(path); }
    // A copy would remove the folder while the original still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const boost::filesystem::path path;
};

// A file that cannot be opened reads as an empty string.
inline std::string readFile(const boost::filesystem::path& file) {
    std::ifstream in(file.string(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Creates missing parent folders first, and replaces earlier content.
inline void writeFileDirectly(const boost::filesystem::path& file, const std::string& content) {
    boost::filesystem::create_directories(file.parent_path());
    std::ofstream(file.string(), std::ios::binary) << content;
}
