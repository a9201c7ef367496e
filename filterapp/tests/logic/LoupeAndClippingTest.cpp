/*
 * Tests two small controllers that pass state on through signals. The first stores a rectangle and
 * announces a render request with the caller's progress; the second holds two clipping flags,
 * signals when they are set and writes them into a parameter dictionary. Subscribers are connected
 * before the calls under test and record what arrives.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "logic/ClippingColorsManager.h"
#include "logic/SubImageController.h"
#include "qelframework/Progress.h"

namespace kav::plugin::logic {
namespace {

TEST(SubImageController, StoresTheRectangleAndAsksForItsRender) {
    SubImageController loupe;
    EXPECT_EQ(loupe.getCurrentSubImageRect(), (Qel::Rect{0, 0, 0, 0}));
    std::vector<std::shared_ptr<Qel::Progress>> requests;
    loupe.subImageRequest.connect(
        [&](const std::shared_ptr<Qel::Progress>& progress) { requests.push_back(progress); });
    auto first = std::make_shared<Qel::Progress>();
    loupe.loadRect({10, 20, 300, 200}, first);
    EXPECT_EQ(loupe.getCurrentSubImageRect(), (Qel::Rect{10, 20, 300, 200}));
    // Any values are stored; re-requesting the stored rectangle works.
    loupe.loadRect({-5, -5, 0, -1}, nullptr);
    EXPECT_EQ(loupe.getCurrentSubImageRect(), (Qel::Rect{-5, -5, 0, -1}));
    auto again = std::make_shared<Qel::Progress>();
    loupe.loadRect(loupe.getCurrentSubImageRect(), again);
    EXPECT_EQ(loupe.getCurrentSubImageRect(), (Qel::Rect{-5, -5, 0, -1}));
    // Pointers are compared in order, so the request made without a progress has to be announced
    // too, as null.
    EXPECT_EQ(requests, (std::vector<std::shared_ptr<Qel::Progress>>{first, nullptr, again}));
}

TEST(ClippingColorsManager, EveryChangeSignalsAndResetFollowsItsFlag) {
    struct Step {
        const char* action;
        int signals;  // signals fired by the step
        bool highlights, shadows;
    };
    // Each row builds on the state left by the one before. Switching highlights on twice signals
    // twice although nothing changes, and reset(true) clears both flags with no signal while
    // reset(false) signals once.
    const Step steps[] = {
        {"highlights on", 1, true, false}, {"highlights on", 1, true, false},
        {"shadows on", 1, true, true},     {"reset quietly", 0, false, false},
        {"shadows on", 1, false, true},    {"reset loudly", 1, false, false},
        {"reset loudly", 1, false, false}, {"highlights off", 1, false, false},
    };
    ClippingColorsManager manager;
    int fired = 0;
    manager.clippingOptionsUpdate.connect([&] { ++fired; });
    for (const Step& step : steps) {
        SCOPED_TRACE(step.action);
        const int before = fired;
        const std::string action = step.action;
        if (action == "highlights on") manager.showClippingHighLights(true);
        if (action == "highlights off") manager.showClippingHighLights(false);
        if (action == "shadows on") manager.showClippingShadows(true);
        if (action == "reset quietly") manager.reset(true);
        if (action == "reset loudly") manager.reset(false);
        EXPECT_EQ(fired - before, step.signals);
        // The highlight entry starts as the opposite of the expected value, so the call has to
        // overwrite it. The shadow entry is missing and gets added: with Other that makes 3
        // entries.
        Qel::Dictionary parameters{{"ClippingHighlightActive", Qel::Value(!step.highlights)},
                                   {"Other", Qel::Value(1)}};
        manager.injectClippingColorsOptions(parameters);
        EXPECT_EQ(parameters.GetValueForKey("ClippingHighlightActive").GetKind(),
                  Qel::Value::Kind::Bool);
        EXPECT_EQ(parameters.GetValueForKey("ClippingHighlightActive").AsBool(), step.highlights);
        EXPECT_EQ(parameters.GetValueForKey("ClippingShadowActive").AsBool(), step.shadows);
        EXPECT_EQ(parameters.Count(), 3U);
    }
}

}  // namespace
}  // namespace kav::plugin::logic
