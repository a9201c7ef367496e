// An edit on screen: a 24-megapixel photograph loaded through the processing side, the preview at
// the level that fits a 1920 x 1080 screen (as the window computes it at "Fit"), then one slider
// change of each filter's typical edit at a time. Each repetition times the change from
// applyParameters to the preview's processingFinished; the median of 20 is the figure. The
// trees are what the filter controller sends for the paste benchmark's two edits. The resident
// memory once the photograph is loaded and previewed is reported beside the times.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "logic/KavPlugin.h"
#include "logic/ValueJson.h"

namespace {

using namespace kav::plugin::logic;

constexpr double kScreenExtent = 1920.0;  // the longer side of a 1920 x 1080 screen
constexpr uint32_t kHighestPreviewLevel = 5;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

// The photograph of the paste benchmark: the sample resized to 6000 x 4000 with light noise.
std::string photograph() {
    static const std::string path = [] {
        const std::string made =
            (std::filesystem::temp_directory_path() / "preview-edit-bench-24mp.jpg").string();
        const std::string command = "convert '" + std::string(KAV_SAMPLES_DIR) +
                                    "/coffee.jpg' -resize '6000x4000!' -seed 1 -attenuate 0.3 "
                                    "+noise Gaussian -quality 92 '" +
                                    made + "'";
        if (std::system(command.c_str()) != 0) throw std::runtime_error("cannot make " + made);
        return made;
    }();
    return path;
}

// The processing side with a loaded photograph, waited on through processingFinished.
class Editor {
public:
    explicit Editor(const std::string& path) : m_plugin(createTestConfigKavPlugin()) {
        m_connection = m_plugin->getProcessingEngine()->processingFinished.connect(
            [this](const ProcessingResults& results) {
                if (results.type != ImageType::Output) return;
                std::lock_guard lock(m_mutex);
                ++m_outputs;
                m_arrived.notify_all();
            });
        std::thread loader([&] {
            Qel::Progress progress;
            m_plugin->getImageContainer()->loadImage(path, "Quillon", progress);
        });
        loader.join();
        const auto zoom = m_plugin->getZoomController();
        zoom->init(zoom->closestZoomLevel(6000, 4000, kScreenExtent, kHighestPreviewLevel));
    }
    ~Editor() { m_connection.disconnect(); }

    // Hands the tree to the engine and waits for the preview it renders.
    void edit(const Qel::Dictionary& tree) {
        std::unique_lock lock(m_mutex);
        const int before = m_outputs;
        lock.unlock();
        m_plugin->getProcessingEngine()->applyParameters(tree, nullptr);
        lock.lock();
        if (!m_arrived.wait_for(lock, std::chrono::minutes(1), [&] { return m_outputs > before; }))
            throw std::runtime_error("no preview arrived");
    }
    unsigned level() const { return m_plugin->getZoomController()->getCurrentZoomLevel(); }

private:
    std::shared_ptr<IKavPlugin> m_plugin;
    boost::signals2::connection m_connection;
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    int m_outputs = 0;
};

// The dictionary at `path` in the tree (the tree itself for an empty path).
Qel::Dictionary sectionOf(const Qel::Dictionary& tree, const std::vector<std::string>& path) {
    Qel::Dictionary section = tree;
    for (const std::string& key : path) section = section.GetValueForKey(key).AsDictionary();
    return section;
}

// The tree with tree[path...][key] set to `value`.
Qel::Dictionary withValue(Qel::Dictionary tree, const std::vector<std::string>& path,
                          const std::string& key, double value) {
    if (path.empty()) {
        tree.SetValueForKey(key, Qel::Value(value));
        return tree;
    }
    tree.SetValueForKey(
        path.front(),
        Qel::Value(withValue(sectionOf(tree, {path.front()}),
                             std::vector<std::string>(path.begin() + 1, path.end()), key, value)));
    return tree;
}

// Each repetition shows the typical edit, then moves the slider one step and times that edit.
void editOnScreen(benchmark::State& state, const char* treeFile,
                  const std::vector<std::string>& path, const char* slider) {
    static Editor* editor = nullptr;  // one photograph for both filters, kept for the process
    if (!editor) editor = new Editor(photograph());
    const Qel::Dictionary tree =
        kav::ValueFromJson(readFile(std::string(KAV_EDIT_TREES_DIR) + "/" + treeFile))
            .AsDictionary();
    const double typical = sectionOf(tree, path).GetValueForKey(slider).AsDouble();
    const Qel::Dictionary changed = withValue(tree, path, slider, typical + 1.0);
    editor->edit(tree);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        editor->edit(changed);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["preview_level"] = editor->level();
    state.counters["resident_MB"] = residentMegabytes();
}

void BM_PalvexBrightnessOnScreen(benchmark::State& state) {
    editOnScreen(state, "palvex-colour-tree.json", {}, "PalvexBrightness");
}
void BM_QuillonBrightnessOnScreen(benchmark::State& state) {
    editOnScreen(state, "quillon-bw-tree.json", {"QuillonParams", "GlobalAdjustments"},
                 "brightness");
}

BENCHMARK(BM_PalvexBrightnessOnScreen)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(20);
BENCHMARK(BM_QuillonBrightnessOnScreen)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(20);

}  // namespace

BENCHMARK_MAIN();
