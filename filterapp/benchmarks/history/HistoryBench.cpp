// Memory and time of the undo history when every command holds full parameter trees.
//
// The trees are built the way the filter controller builds them: every parameter of the
// filter's correction model at its default, the curves, the activation keys and, for Quillon,
// 20 control points, each tree built afresh (no storage shared with earlier trees). A command is
// a slider edit: its after state differs from its before state in one value, and its before
// state equals the after state of the command before it.
//
// BM_HeapPerCommand: heap held per command once 500 commands are pushed on each of 1 or 10
// stacks, against the peer that keeps both states of a command as compact JSON text.
// BM_Push, BM_Undo, BM_Redo: one push on a full stack (500 commands, so the oldest is dropped),
// and one undo or redo step, with a filter controller that does nothing.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "history/FilterParameterCommand.h"
#include "history/HistoryCommandController.h"
#include "logic/ValueJson.h"
#include "qelframework/ValueArray.h"

namespace {

using ui::history::HistoryCommandController;

// Taken from the controller itself, so pushMany(kCommands) fills a stack exactly to its limit and
// the next push is the first to drop a command.
constexpr int kCommands = HistoryCommandController::kUndoLimit;

// Every command needs a controller to apply its tree to. With an empty body here, an undo or redo
// step costs only the history's own work.
class IdleFilterController : public ui::history::ICorrectionController {
public:
    void applyCorrections(const Qel::Dictionary&, const std::shared_ptr<Qel::Progress>&,
                          bool) override {}
    Qel::Dictionary getCorrections(bool) const override { return {}; }
    QVariant getParameterFieldById(const QString&, unsigned, int) const override {
        return QVariant();
    }
};

// One filter's trees: the correction model's parameters, one of which each edit changes.
struct Filter {
    const char* modelFile;
    // Must name a parameter that container() puts in the tree, not a local-adjustment one, because
    // the edit is made by comparing names there.
    const char* editedParameter;
    int controlPoints;
};

// With 0 control points the tree still has the LocalParameters and CPsInfo entries, as empty
// arrays.
const Filter kPalvex{"PalvexGlobal.json", "PalvexBrightness", 0};
const Filter kQuillon{"QuillonGlobal.json", "DehazingValue", 20};

// Gives an empty object when the file cannot be opened or parsed. fullTree() still builds a tree
// from that, holding only the entries it adds itself.
QJsonObject readModel(const Filter& filter) {
    QFile file(QStringLiteral(KAV_CORRECTION_MODELS_DIR "/") + QLatin1String(filter.modelFile));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

Qel::ValueArray numbers(std::initializer_list<double> values) {
    Qel::ValueArray array;
    for (const double value : values) array.Append(Qel::Value(value));
    return array;
}

// Gives one curve per row of "parameters", keyed by the row's "group". Unlike the other models,
// the rows' names and default values are not read.
Qel::Dictionary curves(const QJsonObject& model) {
    Qel::Dictionary channels;
    for (const QJsonValue& row : model.value(QStringLiteral("parameters")).toArray()) {
        Qel::ValueArray points;
        // Four points on a line slightly below the diagonal: (0, 0), (64, 60), (128, 120) and
        // (192, 180).
        for (int i = 0; i < 4; ++i) points.Append(Qel::Value(numbers({i * 64.0, i * 60.0})));
        channels.SetValueForKey(
            row.toObject().value(QStringLiteral("group")).toString().toStdString(),
            Qel::Value(Qel::Dictionary{{"lowNodeX", Qel::Value(0.0)},
                                       {"lowNodeY", Qel::Value(0.0)},
                                       {"highNodeX", Qel::Value(255.0)},
                                       {"highNodeY", Qel::Value(255.0)},
                                       {"points", Qel::Value(points)},
                                       {"gamma", Qel::Value(1.0)}}));
    }
    return channels;
}

// The container's models merged into one dictionary, nested containers as dictionaries; the
// local-adjustment parameters are gathered for the control points.
Qel::Dictionary container(const QJsonObject& object, const std::string& edited, double value,
                          std::vector<std::string>& localParameters) {
    Qel::Dictionary dictionary;
    for (auto member = object.begin(); member != object.end(); ++member) {
        const QJsonObject model = member.value().toObject();
        const std::string key = member.key().toStdString();
        // A member not marked as an internal model is a nested container. It keeps its own key and
        // becomes a dictionary, and the same localParameters list is passed down so that names
        // from every depth end up together.
        if (!model.value(QStringLiteral("internalModel")).toBool()) {
            dictionary.SetValueForKey(key,
                                      Qel::Value(container(model, edited, value, localParameters)));
            continue;
        }
        // Has to come before the general loop, which would read these rows by "name" and
        // "defaultValue" instead of by "group".
        if (key == "LAC_channels") {
            dictionary.SetValueForKey(key, Qel::Value(curves(model)));
            continue;
        }
        const bool local = model.value(QStringLiteral("localAdjustments")).toBool();
        for (const QJsonValue& parameter : model.value(QStringLiteral("parameters")).toArray()) {
            const std::string name =
                parameter.toObject().value(QStringLiteral("name")).toString().toStdString();
            // Local-adjustment parameters stay out of this dictionary. Only their names are kept,
            // and controlPoint() later gives each point its own value for them.
            if (local) {
                localParameters.push_back(name);
                continue;
            }
            const double defaultValue =
                parameter.toObject().value(QStringLiteral("defaultValue")).toDouble();
            // Parameters go directly into the enclosing dictionary, not under the model's key. The
            // edited one takes the step's value, which is the single difference between two trees
            // of the same filter.
            dictionary.SetValueForKey(name, Qel::Value(name == edited ? value : defaultValue));
        }
        // Only models that name an enable key or a preset model get these extra entries;
        // toString() and toObject() give empty results for the others.
        const QString enableKey = model.value(QStringLiteral("EnablePallete")).toString();
        if (!enableKey.isEmpty())
            dictionary.SetValueForKey(enableKey.toStdString(), Qel::Value(true));
        const QJsonObject presets = model.value(QStringLiteral("presetModel")).toObject();
        if (!presets.isEmpty())
            dictionary.SetValueForKey(
                presets.value(QStringLiteral("modelName")).toString().toStdString(),
                Qel::Value("Default"));
    }
    return dictionary;
}

// Values depend on the id, so that the points differ from one another: id 4 has its centre at
// (0.04, 0.08) and 6.0 for every parameter.
Qel::Dictionary controlPoint(int id, const std::vector<std::string>& parameters) {
    Qel::Dictionary values;
    for (const std::string& name : parameters) values.SetValueForKey(name, Qel::Value(id * 1.5));
    return Qel::Dictionary{
        {"Id", Qel::Value(id)},        {"Active", Qel::Value(true)},
        {"Inking", Qel::Value(false)}, {"Center", Qel::Value(numbers({0.01 * id, 0.02 * id}))},
        {"Radius", Qel::Value(0.15)},  {"Parameters", Qel::Value(values)}};
}

// A tree as the filter controller's getCorrections gives it, built afresh.
Qel::Dictionary fullTree(const QJsonObject& model, const Filter& filter, double editedValue) {
    // Filled by container() as it walks the model, so the tree must be built before the control
    // points below, which read this list.
    std::vector<std::string> localParameters;
    Qel::Dictionary tree = container(model.value(QStringLiteral("Corrections")).toObject(),
                                     filter.editedParameter, editedValue, localParameters);
    for (const QJsonValue& key : model.value(QStringLiteral("activateKey")).toArray())
        tree.SetValueForKey(key.toString().toStdString(), Qel::Value(true));
    Qel::ValueArray points;
    Qel::ValueArray pointsInfo;
    // Ids run from 0 to controlPoints - 1, and each point appears twice: its parameters in
    // `points` and its display entry in `pointsInfo`. For Quillon these are ids 0 to 19, and
    // NextCPIndex below is then 20, the first unused id.
    for (int id = 0; id < filter.controlPoints; ++id) {
        points.Append(Qel::Value(controlPoint(id, localParameters)));
        pointsInfo.Append(
            Qel::Value(Qel::Dictionary{{"id", Qel::Value(id)},
                                       {"name", Qel::Value("Control point " + std::to_string(id))},
                                       {"inking", Qel::Value(false)}}));
    }
    tree.SetValueForKey("LocalParametersActive", Qel::Value(true));
    tree.SetValueForKey("LocalParameters", Qel::Value(points));
    tree.SetValueForKey(
        "UIParams", Qel::Value(Qel::Dictionary{{"CPsInfo", Qel::Value(pointsInfo)},
                                               {"SelectedCPs", Qel::Value(Qel::ValueArray())},
                                               {"NextCPIndex", Qel::Value(filter.controlPoints)}}));
    return tree;
}

// glibc counts blocks it serves through mmap separately from those in its arenas, so both fields
// are added; otherwise large blocks would be missed. The result is signed so that the difference
// of two readings can be negative.
long long heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}

// Slider edits of one file, as the filter controller would record them.
class Edits {
public:
    // Keeps a reference to the history, which must outlive this object.
    Edits(const Filter& filter, HistoryCommandController& history)
        : filter(filter), model(readModel(filter)), history(history) {}

    // Builds both trees from nothing, so even the state equal to the previous command's shares no
    // storage when it arrives. The third call, for example, has 3 as its after value and 2 as its
    // before value. The caller holds a raw pointer and has to hand it to addHistoryCommand().
    ui::history::FilterParameterCommand* next() {
        ++step;
        return new ui::history::FilterParameterCommand(
            QStringLiteral("Model"), fullTree(model, filter, step),
            fullTree(model, filter, step - 1), 0, controller, history);
    }
    // The step keeps counting from one call to the next, so a second stack goes on from the values
    // of the first instead of repeating them.
    void pushMany(int count) {
        for (int i = 0; i < count; ++i) history.addHistoryCommand(next());
    }
    // Leaves `step` alone, so trees can be made for measuring without disturbing the chain of
    // edits.
    Qel::Dictionary tree(int value) const { return fullTree(model, filter, value); }

private:
    Filter filter;
    // Parsed once in the constructor; building a tree never goes back to the file.
    QJsonObject model;
    HistoryCommandController& history;
    std::shared_ptr<IdleFilterController> controller = std::make_shared<IdleFilterController>();
    // The after value of the latest command; 0 is the state before the first edit.
    int step = 0;
};

const Filter& filterOf(const benchmark::State& state) {
    return state.range(0) == 0 ? kPalvex : kQuillon;
}

// Each figure is the difference between two heap readings taken around the allocation of interest,
// so whatever was allocated earlier cancels out.
void BM_HeapPerCommand(benchmark::State& state) {
    const int stacks = static_cast<int>(state.range(1));
    double perCommand = 0, perJsonCommand = 0, perTree = 0;
    for (auto _ : state) {
        HistoryCommandController history(nullptr, QJsonDocument());
        history.createStacks(static_cast<unsigned long>(stacks));
        Edits edits(filterOf(state), history);
        {
            // The inner scope frees the sample tree before `start` is read, so it does not count
            // towards the commands.
            const long long before = heapInUse();
            const Qel::Dictionary one = edits.tree(0);
            perTree = static_cast<double>(heapInUse() - before);
        }
        const long long start = heapInUse();
        for (int stack = 0; stack < stacks; ++stack) {
            history.setActiveStack(static_cast<unsigned>(stack));
            edits.pushMany(kCommands);
        }
        // With 10 stacks of 500 commands the growth is divided by 5000.
        perCommand = static_cast<double>(heapInUse() - start) / (stacks * kCommands);

        // The peer: both states of every command as compact JSON text.
        std::vector<std::pair<std::string, std::string>> json;
        // Reserved before the first reading, which leaves the vector's own array out of the peer's
        // figure; only the heap held by the strings is counted.
        json.reserve(static_cast<std::size_t>(stacks * kCommands));
        const long long jsonStart = heapInUse();
        // Pair i holds the values i + 1 and i, the same after and before states as the commands
        // pushed above. The trees are temporaries, gone by the second reading.
        for (int i = 0; i < stacks * kCommands; ++i)
            json.emplace_back(kav::DumpValueToJson(Qel::Value(edits.tree(i + 1))).dump(),
                              kav::DumpValueToJson(Qel::Value(edits.tree(i))).dump());
        perJsonCommand = static_cast<double>(heapInUse() - jsonStart) / (stacks * kCommands);
        benchmark::DoNotOptimize(json.data());
    }
    state.counters["tree_bytes"] = perTree;
    state.counters["bytes_per_command"] = perCommand;
    state.counters["json_bytes_per_command"] = perJsonCommand;
    // Below 1 when the history holds less heap per command than the JSON text does.
    state.counters["ratio_to_json"] = perCommand / perJsonCommand;
}

// A full stack on each of `stacks` files, the last one active.
struct FullHistory {
    FullHistory(const Filter& filter, int stacks) : edits(filter, history) {
        history.createStacks(static_cast<unsigned long>(stacks));
        for (int stack = 0; stack < stacks; ++stack) {
            history.setActiveStack(static_cast<unsigned>(stack));
            edits.pushMany(kCommands);
        }
    }
    // Declared before `edits`, so it is constructed before `edits` takes a reference to it and
    // destroyed after it.
    HistoryCommandController history{nullptr, QJsonDocument()};
    Edits edits;
};

void BM_Push(benchmark::State& state) {
    FullHistory full(filterOf(state), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        // Building the two trees costs time that is not the history's, so it happens before the
        // clock starts. Only addHistoryCommand() is measured.
        QUndoCommand* command = full.edits.next();
        const auto start = std::chrono::steady_clock::now();
        full.history.addHistoryCommand(command);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

void BM_Undo(benchmark::State& state) {
    FullHistory full(filterOf(state), 1);
    for (auto _ : state) {
        // The stack starts full, so 500 steps can be undone before it runs out. The refill is kept
        // out of the timing; kCommands - 1 is the index of the newest command, counting from 0.
        if (!full.history.canUndo()) {
            state.PauseTiming();
            full.history.redoGroup(kCommands - 1);
            state.ResumeTiming();
        }
        full.history.undo();
    }
}

void BM_Redo(benchmark::State& state) {
    FullHistory full(filterOf(state), 1);
    // A redo needs undone commands, so the whole stack is undone first, and again inside the loop
    // whenever nothing is left to redo.
    full.history.undoGroup(0);
    for (auto _ : state) {
        if (!full.history.property("isRedoPossible").toBool()) {
            state.PauseTiming();
            full.history.undoGroup(0);
            state.ResumeTiming();
        }
        full.history.redo();
    }
}

}  // namespace

// ArgsProduct gives four runs, each filter with 1 and with 10 stacks. One iteration is enough
// because the result is the counters, not the time.
BENCHMARK(BM_HeapPerCommand)
    ->ArgNames({"quillon", "stacks"})
    ->ArgsProduct({{0, 1}, {1, 10}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
// UseManualTime makes the library use the durations given to SetIterationTime() instead of its own
// clock around the loop body.
BENCHMARK(BM_Push)
    ->ArgNames({"quillon", "stacks"})
    ->ArgsProduct({{0, 1}, {1, 10}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
// These take only the filter argument, since both functions build their history with a single
// stack.
BENCHMARK(BM_Undo)->ArgName("quillon")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Redo)->ArgName("quillon")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize() removes the flags it knows from argv, so whatever remains is unknown and ends
    // the run with 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
