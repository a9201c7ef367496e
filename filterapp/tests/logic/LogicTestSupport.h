#pragma once
// Test support for the processing side: a context whose posted work runs on a
// thread of its own (standing in for the GUI thread), a collector of render
// results, waiting on progresses, temporary folders and external tools.

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ProgramRun.h"
#include "logic/IContext.h"
#include "logic/ProcessingResults.h"
#include "logic/RecordAccess.h"
#include "logic/SaveFailure.h"
#include "qelframework/Progress.h"

namespace logictest {

// Runs posted work in order on one thread of its own.
class ThreadContext : public kav::plugin::logic::IContext {
public:
    ThreadContext();
    ~ThreadContext() override;
    void post(const std::function<void()>& function) override;
    void postSync(const std::function<void()>& function) override;
    // Returns once everything posted so far has run.
    void drain();
    std::thread::id threadId() const { return m_thread.get_id(); }

private:
    std::mutex m_mutex;
    std::condition_variable m_condition;
    std::deque<std::function<void()>> m_work;
    bool m_stop = false;
    std::thread m_thread;
};

// Collects the results that an engine delivers, with the thread they came on.
class ResultCollector {
public:
    void add(const kav::plugin::logic::ProcessingResults& results);
    // The first result of the type not yet taken; fails the test after a
    // minute (a hang guard, not a timing requirement).
    kav::plugin::logic::ProcessingResults waitFor(kav::plugin::logic::ImageType type);
    std::vector<kav::plugin::logic::ProcessingResults> taken() const;
    std::vector<std::thread::id> threads() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_condition;
    std::vector<kav::plugin::logic::ProcessingResults> m_results;
    std::vector<std::thread::id> m_threads;
};

// Waits until the progress completes or is cancelled; true when it completed.
// A hang guard of a minute fails the test.
bool waitForProgress(const Qel::Progress& progress);

// A new folder under the temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    std::string path(const std::string& name) const { return (m_path / name).string(); }
    const std::filesystem::path& root() const { return m_path; }
    // Names of the entries, sorted.
    std::vector<std::string> entries() const;

private:
    std::filesystem::path m_path;
};

using kavtest::runTool;

// The record calls of the tests: libtiff reading tag 65006 (of TIFF names
// only), the library writing it.
kav::plugin::logic::RecordAccess testRecordAccess();

// A fixture image made with ImageMagick.
void makeImage(const std::string& path, const std::string& magickArguments);

std::string samplePath(const std::string& name);

// The paths of the files a batch did not save, in its order.
std::vector<std::string> pathsOf(const std::vector<kav::plugin::logic::FailedSave>& failed);

}  // namespace logictest
