#pragma once

#include <fcntl.h>
#include <spdlog/details/file_helper.h>
#include <spdlog/details/log_msg.h>
#include <spdlog/details/os.h>
#include <spdlog/sinks/base_sink.h>
#include <sys/file.h>

#include <algorithm>
#include <boost/filesystem/operations.hpp>
#include <cerrno>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "filesystem/FileDescriptor.h"

namespace dav::logging {

// A log file named after the time it was opened ("<base>.<%Y.%m.%d-%H.%M.%S><ext>"). At
// construction older files of the same base name beyond `maxFiles` - 1 are removed, so that with
// the new one at most `maxFiles` remain; a file another sink still writes (a window of the program
// open while paste runs start) stays until that sink ends. When the file would grow past `maxSize`
// bytes a last line says so, the file is closed and nothing more is written to it.
template <typename Mutex>
class timestamp_file_sink final : public spdlog::sinks::base_sink<Mutex> {
public:
    timestamp_file_sink(const std::string& baseFileName, std::size_t maxFiles, std::size_t maxSize)
        : maxSize(maxSize), maxFiles(maxFiles), baseFileName(baseFileName) {
        removeOldFiles();
        file.open(timestampedName());
        currentSize = file.size();
        markInUse();
    }

    // The file being written (empty once closed at the limit).
    std::string fileName() const { return stopped ? std::string() : file.filename(); }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        if (stopped || file.size() >= maxSize) return;
        spdlog::memory_buf_t formatted;
        this->formatter_->format(msg, formatted);
        currentSize += formatted.size();
        if (currentSize > maxSize - std::min(maxSize, formatted.size())) {
            const spdlog::details::log_msg last(spdlog::source_loc{}, "app",
                                                spdlog::level::critical,
                                                "The log file limit exceeded! Logging is stopped.");
            spdlog::memory_buf_t lastLine;
            this->formatter_->format(last, lastLine);
            file.write(lastLine);
            file.close();
            stopped = true;
            return;
        }
        file.write(formatted);
    }

    void flush_() override {
        if (!stopped) file.flush();
    }

private:
    void removeOldFiles() {
        namespace fs = boost::filesystem;
        const fs::path base(baseFileName);
        fs::path folder = base.parent_path();
        if (folder.empty()) folder = ".";
        const auto [stem, extension] =
            spdlog::details::file_helper::split_by_extension(base.filename().string());
        boost::system::error_code error;
        std::vector<std::string> names;
        for (fs::directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error)) {
            const std::string name = it->path().filename().string();
            if (fs::is_regular_file(it->status()) && name.rfind(stem + ".", 0) == 0 &&
                name.size() >= extension.size() &&
                name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
                names.push_back(name);
        }
        std::sort(names.begin(), names.end(), std::greater<>());
        const std::size_t keep = maxFiles > 0 ? maxFiles - 1 : 0;
        for (std::size_t i = keep; i < names.size(); ++i) {
            if (!isInUse(folder / names[i])) fs::remove(folder / names[i], error);
        }
    }

    // The file stays marked as in use while this sink lives, also once closed at the limit: a
    // shared lock on a descriptor of its own. Runs that share a file (started in one second)
    // each hold one.
    void markInUse() {
        inUseMark.emplace(::open(file.filename().c_str(), O_RDONLY | O_CLOEXEC));
        if (inUseMark->get() >= 0) ::flock(inUseMark->get(), LOCK_SH);
    }

    // Whether a sink, of this run or another, writes the file at `path`: it holds the lock.
    static bool isInUse(const boost::filesystem::path& path) {
        const kav::filesystem::FileDescriptor fd(
            ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        return fd.get() >= 0 && ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    }

    std::string timestampedName() const {
        const auto [before, extension] =
            spdlog::details::file_helper::split_by_extension(baseFileName);
        const std::tm now = spdlog::details::os::localtime();
        char stamp[51] = {};
        std::strftime(stamp, sizeof stamp - 1, "%Y.%m.%d-%H.%M.%S", &now);
        return before + "." + stamp + extension;
    }

    std::size_t maxSize;
    std::size_t currentSize = 0;
    std::size_t maxFiles;
    std::string baseFileName;
    spdlog::details::file_helper file;
    std::optional<kav::filesystem::FileDescriptor> inUseMark;
    bool stopped = false;
};

}  // namespace dav::logging
