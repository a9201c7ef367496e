/*
 * Implements the helpers that the logic tests share: a one-thread work queue, a locked store of
 * results, a polling wait, temporary folders and image fixtures. ThreadContext runs posted work in
 * order, and postSync and drain build on post. ResultCollector can be filled from another thread
 * while the test blocks in waitFor. The waits for results and for progress share one time limit,
 * so a hang there ends as a test failure.
 */
#include "LogicTestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <future>
#include <stdexcept>

#include "TiffTagFixture.h"
#include "qelframework/Image.h"

namespace logictest {

namespace {
constexpr auto kHangGuard = std::chrono::seconds(60);
}

// The thread starts here and uses the mutex, condition and queue at once, so m_thread must stay
// the last member declared. Work still queued when m_stop is set is run before the loop ends.
ThreadContext::ThreadContext()
    : m_thread([this] {
          std::unique_lock lock(m_mutex);
          while (true) {
              m_condition.wait(lock, [this] { return m_stop || !m_work.empty(); });
              if (m_work.empty()) {
                  return;
              }
              std::function<void()> work = std::move(m_work.front());
              m_work.pop_front();
              // Unlocked while the work runs, so that it may post more work itself.
              lock.unlock();
              work();
              lock.lock();
          }
      }) {}

ThreadContext::~ThreadContext() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_condition.notify_all();
    m_thread.join();
}

void ThreadContext::post(const std::function<void()>& function) {
    {
        std::lock_guard lock(m_mutex);
        m_work.push_back(function);
    }
    m_condition.notify_all();
}

// On the context's own thread the function runs directly, ahead of queued work, since waiting
// there would block the very thread that has to run it.
void ThreadContext::postSync(const std::function<void()>& function) {
    if (std::this_thread::get_id() == m_thread.get_id()) {
        function();
        return;
    }
    std::promise<void> done;
    post([&] {
        function();
        done.set_value();
    });
    done.get_future().wait();
}

// The queue is first in, first out, so the empty function runs after all earlier work. Called on
// the context's own thread, it returns at once without waiting.
void ThreadContext::drain() {
    postSync([] {});
}

void ResultCollector::add(const kav::plugin::logic::ProcessingResults& results) {
    {
        std::lock_guard lock(m_mutex);
        m_results.push_back(results);
        m_threads.push_back(std::this_thread::get_id());
    }
    m_condition.notify_all();
}

kav::plugin::logic::ProcessingResults ResultCollector::waitFor(kav::plugin::logic::ImageType type) {
    std::unique_lock lock(m_mutex);
    auto found = m_results.end();
    const bool arrived = m_condition.wait_for(lock, kHangGuard, [&] {
        found = std::find_if(m_results.begin(), m_results.end(),
                             [type](const auto& results) { return results.type == type; });
        return found != m_results.end();
    });
    if (!arrived) {
        ADD_FAILURE() << "no result of type " << type << " arrived";
        return {};
    }
    // The result is copied first because erase invalidates found. m_results and m_threads match by
    // index, so both must lose the same entry.
    kav::plugin::logic::ProcessingResults results = *found;
    const auto index = found - m_results.begin();
    m_results.erase(found);
    m_threads.erase(m_threads.begin() + index);
    return results;
}

// Copies the results still held; those handed out by waitFor are no longer among them.
std::vector<kav::plugin::logic::ProcessingResults> ResultCollector::taken() const {
    std::lock_guard lock(m_mutex);
    return m_results;
}

std::vector<std::thread::id> ResultCollector::threads() const {
    std::lock_guard lock(m_mutex);
    return m_threads;
}

bool waitForProgress(const Qel::Progress& progress) {
    const auto deadline = std::chrono::steady_clock::now() + kHangGuard;
    while (std::chrono::steady_clock::now() < deadline) {
        // Cancellation is tested first: a progress that is cancelled and also stands at 1.0 gives
        // false.
        if (progress.TestCancel()) {
            return false;
        }
        if (progress.ProgressValue() >= 1.0) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ADD_FAILURE() << "the progress neither completed nor was cancelled";
    return false;
}

TempFolder::TempFolder() {
    static std::atomic<unsigned> counter{0};
    m_path = std::filesystem::temp_directory_path() /
             ("logic-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
}

TempFolder::~TempFolder() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::vector<std::string> TempFolder::entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_path)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

namespace {
std::string readTag(const std::string& path, unsigned int directory) {
    return Qel::GetFileFormatFromPath(path) == Qel::kFileFormatTIFF
               ? readParameterTag(path, directory)
               : std::string();
}
}  // namespace

kav::plugin::logic::RecordAccess testRecordAccess() {
    kav::plugin::logic::RecordAccess access;
    access.readTag = readTag;
    return access;
}

void makeImage(const std::string& path, const std::string& magickArguments) {
    int status = 0;
    // The path stands in single quotes, so it may hold spaces but no single quote; the arguments
    // are passed on as they are.
    const std::string output = runTool("convert " + magickArguments + " '" + path + "'", &status);
    if (status != 0) {
        throw std::runtime_error("convert failed: " + output);
    }
}

std::string samplePath(const std::string& name) {
    return std::string(KAV_SAMPLES_DIR) + "/" + name;
}

std::vector<std::string> pathsOf(const std::vector<kav::plugin::logic::FailedSave>& failed) {
    std::vector<std::string> paths;
    for (const kav::plugin::logic::FailedSave& file : failed) paths.push_back(file.path);
    return paths;
}

}  // namespace logictest
