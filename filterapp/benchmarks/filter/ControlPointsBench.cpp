// What 200 control points cost in the parameter trees, against the JSON round trip of their
// record ("LocalParameters" and "UIParams" through kav::ValueToJson and kav::ValueFromJson), the
// form in which presets, the last edit and image records keep them.
//
// BM_RecordControlPoints: the engine form and the UI form of the points (getData + getUIData).
// BM_RestoreControlPoints: the points rebuilt from both forms (applyProperties).
// BM_RestoreManyControlPoints: 1,000 to 16,000 points rebuilt from both forms, with the cost fitted
// to the count.
// BM_ReleaseDrag: the release of a point drag (storeHistoryCommand): the tree after the drag, the
// history push that rebuilds the points from it, and the engine's form of it.
// BM_RecordJsonRoundTrip: the record to JSON text and back.
// Quillon, a 6000 × 4000 image shown at 1:8; the points lie on a grid, every fifth in a group.

#include <benchmark/benchmark.h>

#include "QuillonFilter.h"
#include "logic/ValueJson.h"

namespace {

using filterbench::Quillon;
using ui::controlPoint::ControlPointsController;

constexpr int kPoints = 200;

// Made in main, after the application object, and gone before it.
Quillon* filter = nullptr;

ControlPointsController& points() { return *filter->controller->getControlPointsController(); }

// Adds the points, groups them by five and gives each slider a value.
void populate() {
    filter->zoom.setOriginalImageSize(QSize(6000, 4000));
    filter->zoom.zoom(ui::image::ZoomUIController::ZoomLevel::ONE_EIGHTH, false);
    ControlPointsController& controller = points();
    for (int i = 0; i < kPoints; ++i) {
        controller.deselectAllControlPoints();
        controller.addControlPoint(QPointF(20 + (i % 20) * 35, 20 + (i / 20) * 45), false);
        controller.setControlPointParameter(i + 1, QStringLiteral("brightness"), i % 100);
    }
    for (int group = 0; group < kPoints / 5; ++group) {
        controller.deselectAllControlPoints();
        for (int member = 1; member <= 5; ++member)
            controller.selectControlPoint(group * 5 + member, true, false);
        controller.groupSelectedControlPoints();
    }
    filter->history->clearHistory(true);
}

Qel::Dictionary record() {
    bool inkingMode = false;
    return Qel::Dictionary{{"LocalParameters", Qel::Value(points().getData(inkingMode))},
                           {"UIParams", Qel::Value(points().getUIData())}};
}

void BM_RecordControlPoints(benchmark::State& state) {
    const ControlPointsController& controller = points();
    for (auto _ : state) {
        bool inkingMode = false;
        benchmark::DoNotOptimize(controller.getData(inkingMode));
        benchmark::DoNotOptimize(controller.getUIData());
    }
}
BENCHMARK(BM_RecordControlPoints)->Unit(benchmark::kMicrosecond);

void BM_RestoreControlPoints(benchmark::State& state) {
    ControlPointsController& controller = points();
    const Qel::Dictionary stored = record();
    const Qel::ValueArray engineForm = stored.GetValueForKey("LocalParameters").AsValueArray();
    const Qel::Dictionary uiForm = stored.GetValueForKey("UIParams").AsDictionary();
    for (auto _ : state) controller.applyProperties(engineForm, uiForm);
}
BENCHMARK(BM_RestoreControlPoints)->Unit(benchmark::kMicrosecond);

// A record of `count` points like the first of the shown ones, each with an id and a centre of
// its own.
Qel::Dictionary manyPoints(int count) {
    const Qel::Dictionary shown = record();
    const Qel::Dictionary engineForm =
        shown.GetValueForKey("LocalParameters").AsValueArray().GetValueAtIndex(0).AsDictionary();
    const Qel::Dictionary uiShown = shown.GetValueForKey("UIParams").AsDictionary();
    const Qel::Dictionary uiForm =
        uiShown.GetValueForKey("CPsInfo").AsValueArray().GetValueAtIndex(0).AsDictionary();
    Qel::ValueArray engineForms;
    Qel::ValueArray uiForms;
    for (int id = 1; id <= count; ++id) {
        Qel::Dictionary point = engineForm;
        point.SetValueForKey("Id", Qel::Value(std::to_string(id)));
        Qel::Dictionary geometry = point.GetValueForKey("Geometry").AsDictionary();
        Qel::Dictionary centre = geometry.GetValueForKey("PositiveControlPoints")
                                     .AsValueArray()
                                     .GetValueAtIndex(0)
                                     .AsDictionary();
        centre.SetValueForKey("Center", Qel::Value(Qel::ValueArray{Qel::Value((id % 97) / 97.0),
                                                                   Qel::Value((id % 89) / 89.0)}));
        geometry.SetValueForKey("PositiveControlPoints",
                                Qel::Value(Qel::ValueArray{Qel::Value(centre)}));
        point.SetValueForKey("Geometry", Qel::Value(geometry));
        engineForms.Append(Qel::Value(point));
        Qel::Dictionary ui = uiForm;
        ui.SetValueForKey("Id", Qel::Value(id));
        ui.SetValueForKey("Name", Qel::Value("Point " + std::to_string(id)));
        uiForms.Append(Qel::Value(ui));
    }
    return Qel::Dictionary{
        {"LocalParameters", Qel::Value(engineForms)},
        {"UIParams", Qel::Value(Qel::Dictionary{{"CPsInfo", Qel::Value(uiForms)},
                                                {"ControlPointNextInd", Qel::Value(count + 1)}})}};
}

// Restoring many points: each finds its name and inking in the UI forms by its id, so that the
// cost per point stays the same as the count grows.
void BM_RestoreManyControlPoints(benchmark::State& state) {
    ControlPointsController& controller = points();
    const Qel::Dictionary shown = record();
    const Qel::Dictionary many = manyPoints(static_cast<int>(state.range(0)));
    const Qel::ValueArray engineForm = many.GetValueForKey("LocalParameters").AsValueArray();
    const Qel::Dictionary uiForm = many.GetValueForKey("UIParams").AsDictionary();
    for (auto _ : state) controller.applyProperties(engineForm, uiForm);
    state.SetComplexityN(state.range(0));
    // The benchmarks after this one work on the 200 points.
    controller.applyProperties(shown.GetValueForKey("LocalParameters").AsValueArray(),
                               shown.GetValueForKey("UIParams").AsDictionary());
}
BENCHMARK(BM_RestoreManyControlPoints)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void BM_ReleaseDrag(benchmark::State& state) {
    ControlPointsController& controller = points();
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        controller.moveControlPoint(1, QPointF(30 + step % 2, 30));
        ++step;
        state.ResumeTiming();
        controller.storeHistoryCommand();
    }
}
BENCHMARK(BM_ReleaseDrag)->Unit(benchmark::kMicrosecond);

void BM_RecordJsonRoundTrip(benchmark::State& state) {
    const Qel::Dictionary stored = record();
    for (auto _ : state) benchmark::DoNotOptimize(kav::ValueFromJson(kav::ValueToJson(stored)));
}
BENCHMARK(BM_RecordJsonRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return filterbench::runWithQuillon(argc, argv, filter, populate);
}
