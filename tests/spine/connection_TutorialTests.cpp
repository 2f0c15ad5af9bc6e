/*
 * Checks the input tutorial: it starts on request, waits for the first input, completes three
 * seconds of gameplay clock later and is not shown again after a restart. The fixture feeds
 * TutorialModel a fake input and a fake clock, and records its start and completion events in two
 * lists. Time passes only when a test calls UpdateAt, so no frames are needed.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "spine/connection/IGameplayClock.h"
#include "spine/connection/IInputModel.h"
#include "spine/connection/TutorialModel.h"
#include "tests/spine/saving_Fakes.h"

namespace SpineTests {
namespace TutorialTestsLocal {

using Tundralis::TutorialModel;
using Tundralis::TutorialType;

struct FakeInput : Tundralis::IInputModel {
    bool input = false;
    bool InputExists() const override { return input; }
};

struct FakeClock : Tundralis::IGameplayClock {
    float time = 0.0f;
    float Time() const override { return time; }
};

class TutorialTest : public SpineFixture {
protected:
    TutorialTest() {
        ReadySaving();
        MakeModel();
    }

    void MakeModel() {
        // Also called after a restart to build a second model. The event lists belong to the
        // fixture and keep what the earlier model raised until a test clears them.
        model = std::make_unique<TutorialModel>(input, clock);
        // Subscribed before LoadSync, so an event raised while loading would be recorded too.
        model->TutorialStarted.Subscribe([this](TutorialType type) { started.push_back(type); });
        model->TutorialCompleted.Subscribe([this](TutorialType type) { completed.push_back(type); });
        model->LoadSync();
    }

    void UpdateAt(float time) {
        clock.time = time;
        model->Update();
    }

    FakeInput input;
    FakeClock clock;
    std::unique_ptr<TutorialModel> model;
    std::vector<TutorialType> started;
    std::vector<TutorialType> completed;
};

TEST_F(TutorialTest, CompletesThreeSecondsOfGameplayAfterTheFirstInputNotAfterItsStart) {
    EXPECT_FALSE(model->WantsUpdates()) << "nothing to do before it starts";
    model->TryShowInputTutorial();
    EXPECT_EQ(model->CurrentTutorial(), TutorialType::Input);
    EXPECT_EQ(started, std::vector<TutorialType>{TutorialType::Input});
    EXPECT_TRUE(model->WantsUpdates());

    UpdateAt(1.0f);
    UpdateAt(5.0f);  // still waiting: no input yet
    EXPECT_TRUE(completed.empty());

    input.input = true;
    UpdateAt(10.0f);
    // The input is let go at once: the countdown runs from the first input and does not need it to
    // last.
    input.input = false;
    UpdateAt(12.9f);
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(model->CurrentTutorial(), TutorialType::Input);

    // The input came at 10.0, so 12.9 is 2.9 s later and too early, while exactly 3 s is enough.
    UpdateAt(13.0f);
    EXPECT_EQ(completed, std::vector<TutorialType>{TutorialType::Input});
    EXPECT_EQ(model->CurrentTutorial(), TutorialType::None);
    EXPECT_FALSE(model->WantsUpdates()) << "nothing to do once completed";

    UpdateAt(20.0f);
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(TutorialTest, IsShownOnceAcrossRuns) {
    model->TryShowInputTutorial();
    model->TryShowInputTutorial();
    EXPECT_EQ(started.size(), 1u);
    // Saved while the tutorial is still running, so having been started is enough to keep it from
    // showing again.
    ASSERT_TRUE(model->SaveableData().Save());

    model.reset();
    Restart();
    started.clear();
    MakeModel();
    model->TryShowInputTutorial();
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(model->CurrentTutorial(), TutorialType::None);
}

TEST_F(TutorialTest, DoesNothingUntilStarted) {
    input.input = true;
    UpdateAt(100.0f);
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(model->CurrentTutorial(), TutorialType::None);
}

}  // namespace TutorialTestsLocal
}  // namespace SpineTests
