/*
 * Checks how an animated progress bar moves through level thresholds, first in its view model and
 * then in the view that shows it. The view model publishes the current points, the bounds of the
 * segment and the level as observable values, and the view turns them into labels, a fill and a
 * punch. A test calls Bar() first, because View() and Add() use the bar it leaves in the fixture.
 * Time moves only through host.StepFrames, so a test can look at the bar halfway through a fill.
 * The callbacks of an add are collected in calls and the raised levels in seenLevels, which makes
 * their order checkable.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/reactive/ComponentReactiveObserver.h"
#include "hud/anim/PunchAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/TestHost.h"
#include "upgrades/windows/ProgressBarAnimatedSettings.h"
#include "upgrades/windows/ProgressBarAnimatedViewModel.h"
#include "upgrades/windows/ProgressBarViewAnimated.h"

namespace ProgressBarAnimatedTestsLocal {

using namespace Tundralis;

class Observer : public Brask::Reactive::ComponentReactiveObserver {};

// Thresholds 10, 30 and 60 up to level 3; the default speed (200 points a second); frames of 0.05 s.
class ProgressBarAnimatedTest : public ::testing::Test {
protected:
    // At 200 points a second one frame is worth 10 points on average; the ease curve shifts this
    // within a run.
    static constexpr float Frame = 0.05f;

    std::shared_ptr<ProgressBarAnimatedViewModel> Bar(int points, int level, std::vector<int> thresholds = {10, 30, 60}) {
        bar = std::make_shared<ProgressBarAnimatedViewModel>(std::move(thresholds), points, level, 3, &settings);
        // Subscribed after construction, so the starting level is not recorded and seenLevels
        // holds later changes only. The list is not cleared when a test builds another bar.
        levels = Engine::Subscription(bar->Level().Changed, [this] { seenLevels.push_back(bar->Level().Value()); });
        return bar;
    }

    // The bar's view with both labels, a fill and a punch on its own object.
    ProgressBarViewAnimated& View() {
        Engine::GameObject* root = Engine::GameObject::Create("Bar");
        observer = root->AddComponent<Observer>();
        levelLabel = Engine::GameObject::Create("Level", &root->GetTransform())->AddComponent<Engine::Text>();
        pointsLabel = Engine::GameObject::Create("Points", &root->GetTransform())->AddComponent<Engine::Text>();
        fill = Engine::GameObject::Create("Fill", &root->GetTransform())->AddComponent<Engine::Image>();
        punched = Engine::GameObject::Create("Punched", &root->GetTransform());
        auto* punch = punched->AddComponent<UI::PunchAnimation>();
        view = root->AddComponent<ProgressBarViewAnimated>();
        // The parts go in before Init, because the labels and the fill are expected to show the
        // bar's first values as soon as View returns, before any frame is stepped.
        view->SetParts(levelLabel, pointsLabel, fill, punch);
        view->Init(bar, *observer);
        return *view;
    }

    void Add(int points) {
        // Logging both callbacks into one list shows their order and also a missing or repeated
        // call.
        bar->AnimatePointsAdd(points, [this] { calls.push_back("started"); }, [this] { calls.push_back("ended"); });
    }

    // Declared first and so destroyed last, after the bar and its subscription. The settings
    // likewise come before the bar, which is given their address.
    Tests::TestHost host;
    ProgressBarAnimatedSettings settings;
    std::shared_ptr<ProgressBarAnimatedViewModel> bar;
    Engine::Subscription levels;
    std::vector<int> seenLevels;
    std::vector<std::string> calls;
    Observer* observer = nullptr;
    ProgressBarViewAnimated* view = nullptr;
    Engine::Text* levelLabel = nullptr;
    Engine::Text* pointsLabel = nullptr;
    Engine::Image* fill = nullptr;
    Engine::GameObject* punched = nullptr;
};

TEST_F(ProgressBarAnimatedTest, ConstructionClampsTheTotalAndLevelAndTakesTheSegmentOfTheGivenLevel) {
    struct Row {
        const char* name;
        int points;
        int level;
        float current;
        float min;
        float max;
        int shownLevel;
    };
    // The given level picks the segment: level 1 means 10 to 30. Points are held between 0 and the
    // last threshold, so 70 becomes 60 and -4 becomes 0. A level with no segment of its own, such
    // as 5 or -1, gets the whole range 0 to 60, while the level shown is held within 0 to 3.
    const Row rows[] = {{"FirstSegment", 5, 0, 5.0f, 0.0f, 10.0f, 0},
                        {"SecondSegment", 12, 1, 12.0f, 10.0f, 30.0f, 1},
                        {"PointsPastTheLast", 70, 2, 60.0f, 30.0f, 60.0f, 2},
                        {"NegativePoints", -4, 0, 0.0f, 0.0f, 10.0f, 0},
                        {"LevelPastTheThresholds", 60, 5, 60.0f, 0.0f, 60.0f, 3},
                        {"NegativeLevel", 3, -1, 3.0f, 0.0f, 60.0f, 0}};
    for (const Row& row : rows) {
        Bar(row.points, row.level);
        EXPECT_FLOAT_EQ(bar->Current().Value(), row.current) << row.name;
        EXPECT_FLOAT_EQ(bar->Min().Value(), row.min) << row.name;
        EXPECT_FLOAT_EQ(bar->Max().Value(), row.max) << row.name;
        EXPECT_EQ(bar->Level().Value(), row.shownLevel) << row.name;
        EXPECT_FALSE(bar->AnimationInProgress()) << row.name;
    }
}

TEST_F(ProgressBarAnimatedTest, SegmentBoundsHoldTheIndexWithinTheThresholds) {
    struct Row {
        int index;
        float min;
        float max;
    };
    // Unlike the constructor, this call moves an index outside the list to the nearest segment: -3
    // gives 0 to 10, and 9 gives 30 to 60.
    const Row rows[] = {{-3, 0.0f, 10.0f}, {0, 0.0f, 10.0f}, {1, 10.0f, 30.0f}, {2, 30.0f, 60.0f}, {9, 30.0f, 60.0f}};
    Bar(0, 0);
    for (const Row& row : rows) {
        float min = -1.0f;
        float max = -1.0f;
        bar->GetSegmentBounds(row.index, min, max);
        EXPECT_FLOAT_EQ(min, row.min) << row.index;
        EXPECT_FLOAT_EQ(max, row.max) << row.index;
    }
    Bar(0, 0, {});
    // Starting from -1 shows that both outputs are written as 0 even when there are no thresholds.
    float min = -1.0f;
    float max = -1.0f;
    bar->GetSegmentBounds(1, min, max);
    EXPECT_FLOAT_EQ(min, 0.0f);
    EXPECT_FLOAT_EQ(max, 0.0f);
}

// The points run from 5 to 35 and cross 10 and 30, so the level must rise twice, once per
// threshold, and not jump straight to 2. The labels count within the segment and from level one:
// 35 points show as 35 - 30 = 5 of 60 - 30 = 30, and level 2 shows as 3.
TEST_F(ProgressBarAnimatedTest, AddedPointsRunThroughEachSegmentRaisingTheLevelWithAPunch) {
    Bar(5, 0);
    View();
    EXPECT_EQ(pointsLabel->GetText(), "5/10");
    EXPECT_EQ(levelLabel->GetText(), "1");
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.5f);
    EXPECT_EQ(Engine::Tweens::ActiveSequenceCount(), 0);  // the first level shown does not punch

    Add(30);  // 0.15 s
    EXPECT_EQ(calls, (std::vector<std::string>{"started"}));
    EXPECT_TRUE(bar->AnimationInProgress());
    host.StepFrames(2, Frame);
    EXPECT_GT(bar->Current().Value(), 5.0f);
    EXPECT_LT(bar->Current().Value(), 35.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"started"}));

    // Five frames make 0.25 s in all, past the 0.15 s that the fill needs.
    host.StepFrames(3, Frame);
    EXPECT_EQ(calls, (std::vector<std::string>{"started", "ended"}));
    EXPECT_FALSE(bar->AnimationInProgress());
    EXPECT_EQ(seenLevels, (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(bar->Min().Value(), 30.0f);
    EXPECT_FLOAT_EQ(bar->Max().Value(), 60.0f);
    EXPECT_EQ(pointsLabel->GetText(), "5/30");
    EXPECT_EQ(levelLabel->GetText(), "3");
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 5.0f / 30.0f);
    EXPECT_GE(Engine::Tweens::ActiveSequenceCount(), 1);
}

// 50 + 100 is held at 60. There Min and Max both become 60, which would leave a label of 0/0 and a
// division by zero for the fill, so the view is expected to show the last real segment as 30/30
// and a full bar.
TEST_F(ProgressBarAnimatedTest, PointsPastTheLastThresholdStopThereWithAFullBar) {
    Bar(50, 2);
    View();
    Add(100);
    host.StepFrames(10, Frame);
    EXPECT_EQ(calls, (std::vector<std::string>{"started", "ended"}));
    EXPECT_FLOAT_EQ(bar->Current().Value(), 60.0f);
    EXPECT_FLOAT_EQ(bar->Min().Value(), 60.0f);
    EXPECT_FLOAT_EQ(bar->Max().Value(), 60.0f);
    EXPECT_EQ(bar->Level().Value(), 3);
    EXPECT_EQ(levelLabel->GetText(), "3");  // held at the highest level
    EXPECT_EQ(pointsLabel->GetText(), "30/30");
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 1.0f);
}

TEST_F(ProgressBarAnimatedTest, NothingToMoveEndsAtOnceWithoutStarting) {
    struct Row {
        const char* name;
        int points;
        int level;
        int add;
        float current;
    };
    // Either nothing is added or the clamped total stays where it was: 60 + 5 is held at 60 and 0
    // - 5 at 0. The end callback must come within the call itself, since no frame is stepped and a
    // caller waiting for it would otherwise hang.
    const Row rows[] = {{"NoPoints", 12, 1, 0, 12.0f}, {"AlreadyFull", 60, 3, 5, 60.0f}, {"AlreadyEmpty", 0, 0, -5, 0.0f}};
    for (const Row& row : rows) {
        calls.clear();
        Bar(row.points, row.level);
        Add(row.add);
        EXPECT_EQ(calls, (std::vector<std::string>{"ended"})) << row.name;
        EXPECT_FALSE(bar->AnimationInProgress()) << row.name;
        EXPECT_FLOAT_EQ(bar->Current().Value(), row.current) << row.name;
    }
}

// The total builds on the first add's target and not on the shown value: 5 + 30 + 10 = 45. Only
// the movement restarts from what is on screen, so the bar does not jump. The first add's end
// never arrives, which leaves a single "ended" in the list.
TEST_F(ProgressBarAnimatedTest, ANewAddCancelsTheRunningEndButKeepsItsPointsAndStartsFromTheShownValue) {
    Bar(5, 0);
    Add(30);
    host.StepFrames(1, Frame);
    const float shown = bar->Current().Value();
    ASSERT_GT(shown, 5.0f);
    ASSERT_LT(shown, 35.0f);
    calls.clear();
    Add(10);
    EXPECT_EQ(calls, (std::vector<std::string>{"started"}));
    EXPECT_FLOAT_EQ(bar->Current().Value(), shown);
    host.StepFrames(10, Frame);
    EXPECT_EQ(calls, (std::vector<std::string>{"started", "ended"}));
    EXPECT_FLOAT_EQ(bar->Current().Value(), 45.0f);
}

TEST_F(ProgressBarAnimatedTest, TakingAwayMoreThanIsStillToComeTurnsTheFillBackWithoutRaisingTheLevelAgain) {
    Bar(5, 0);
    Add(30);
    host.StepFrames(2, Frame);
    // The fill must already have passed 10, so that level 1 is reached before the bar turns back
    // to 8.
    ASSERT_GT(bar->Current().Value(), 10.0f);
    ASSERT_LT(bar->Current().Value(), 35.0f);
    calls.clear();
    Add(-27);  // the total goes to 5 + 30 - 27 = 8
    host.StepFrames(10, Frame);
    EXPECT_EQ(calls, (std::vector<std::string>{"started", "ended"}));
    EXPECT_FLOAT_EQ(bar->Current().Value(), 8.0f);
    EXPECT_EQ(bar->Level().Value(), 1);  // levels never fall
    EXPECT_EQ(seenLevels, (std::vector<int>{1}));
}

TEST_F(ProgressBarAnimatedTest, TheFillTakesTheChangeOverTenTimesThePointsPerSecondAlongTheEaseCurve) {
    // A straight curve makes the shown value proportional to time, so 5 of the 10 frames give 50
    // points.
    settings.EaseCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Bar(0, 0, {1000});
    Add(100);  // 100 points at 20 x 10 a second: 0.5 s
    host.StepFrames(5, Frame);
    EXPECT_NEAR(bar->Current().Value(), 50.0f, 0.5f);
    // The end is checked at nine and at eleven frames but not at ten, where the summed frame times
    // may fall just short of 0.5 s.
    host.StepFrames(4, Frame);
    EXPECT_TRUE(calls.size() == 1 && bar->AnimationInProgress());
    host.StepFrames(2, Frame);
    EXPECT_EQ(calls, (std::vector<std::string>{"started", "ended"}));

    // The default curve eases in: a quarter of the time fills less than a quarter.
    settings.EaseCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Bar(0, 0, {1000});
    Add(100);
    // Two of ten frames are a fifth of the time, for which the straight curve would show 20
    // points; staying below that shows the slow start.
    host.StepFrames(2, Frame);
    EXPECT_GT(bar->Current().Value(), 0.0f);
    EXPECT_LT(bar->Current().Value(), 20.0f);
}

// The ten further frames would have been enough to finish the fill. After Dispose the value stays
// where it was and the end callback is dropped, so nothing calls back into an owner that has gone.
TEST_F(ProgressBarAnimatedTest, DisposeStopsTheFillWithoutItsEnd) {
    Bar(5, 0);
    Add(30);
    host.StepFrames(1, Frame);
    const float shown = bar->Current().Value();
    bar->Dispose();
    host.StepFrames(10, Frame);
    EXPECT_EQ(calls, (std::vector<std::string>{"started"}));
    EXPECT_FLOAT_EQ(bar->Current().Value(), shown);
    EXPECT_FALSE(bar->AnimationInProgress());
}

TEST(ProgressBarViewAnimatedFill, FullForAnEmptySegmentAndAtItsEndElseTheShareHeldInZeroToOne) {
    struct Row {
        float min;
        float max;
        float current;
        float fill;
    };
    // An empty segment such as 60 to 60 counts as full, which avoids dividing by zero. Otherwise
    // the share is (15 - 10) / (30 - 10) = 0.25, with 4 held at 0 and 40 at 1.
    const Row rows[] = {{60, 60, 60, 1.0f}, {10, 30, 30, 1.0f}, {10, 30, 40, 1.0f},
                        {10, 30, 15, 0.25f}, {10, 30, 4, 0.0f}, {0, 10, 0, 0.0f}};
    for (const Row& row : rows)
        EXPECT_FLOAT_EQ(ProgressBarViewAnimated::FillAmount(row.min, row.max, row.current), row.fill)
            << row.min << " " << row.max << " " << row.current;
}

}  // namespace ProgressBarAnimatedTestsLocal
