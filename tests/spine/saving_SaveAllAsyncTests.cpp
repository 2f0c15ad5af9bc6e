/*
 * Tests SaveAllAsync, which gathers the models of the current state one by one over many frames
 * and writes them as one batch after the last. The fixture runs a game with a state S of two
 * models and an empty state T, and hooks each model's onProvide to note the frame it is gathered
 * on. Tests move the game on with Frames, then compare those notes, IsAutoSaveRunning and what a
 * new store reads from the file. An interrupt, a change of state or an exception while gathering
 * ends a run early.
 */
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/save/LocalSaveCombined.h"
#include "platform/io/FileWriter.h"
#include "tests/spine/root_Fixtures.h"

namespace RootTests {
namespace SaveAllAsyncTestsLocal {

using Brask::DataGroupKey;
using Brask::SimpleDataKey;
using Tundralis::CreatedModel;
using Tundralis::GameStateType;
using Tundralis::PersistentModelStep;
using Tundralis::SavingModel;

// A root whose one state holds two models with data; the frame each model
// is gathered on is written down.
class SaveAllAsyncTest : public RootFixture {
protected:
    void SetUp() override {
        auto savingStep = PersistentModelStep::Sync(
            "SavingModel", [](Tundralis::PersistentModelsHolder&, Tundralis::IGameStatesSwitcher&) {
                return CreatedModel::Borrow(SavingModel::Instance());
            });
        auto models = [this](FakeState& state) {
            state.models.emplace_back(std::type_index(typeid(SavedModel)), [this] {
                auto model = std::make_unique<SavedModel>("debug", journal, DataGroupKey::DebugModel);
                model->data.simple = {{SimpleDataKey::Debug_ShowFPS, true}};
                // The returned unique_ptr owns the model; this plain pointer is good only while
                // the game keeps the model alive.
                debug = model.get();
                return model;
            });
            // This entry also builds a SavedModel, but under the type index of JournalModel, so
            // the two entries differ in type. It comes second, and the tests rely on audio being
            // gathered after debug.
            state.models.emplace_back(std::type_index(typeid(JournalModel)), [this] {
                auto model = std::make_unique<SavedModel>("audio", journal, DataGroupKey::AudioModel);
                model->data.simple = {{SimpleDataKey::IsSoundEnabled, false}};
                audio = model.get();
                return model;
            });
        };
        MakeGame({savingStep}, {State<0>("S", GameStateType::Cinematic, models), State<1>("T", GameStateType::GameCompleted)});
        Step(3);
        // The factories above set debug and audio when the state loads, so going on without a
        // loaded state would use null pointers below.
        ASSERT_TRUE(states[0]->IsLoaded());
        // Hooked only after loading, so nothing gathered during start-up is counted.
        debug->data.onProvide = [this] { debugFrames.push_back(frame); };
        audio->data.onProvide = [this] { audioFrames.push_back(frame); };
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Counted before the step, so a hook that runs within the step notes that step's own
            // number; the first one is 1.
            ++frame;
            Step();
        }
    }

    static std::string Stored(const std::string& key) {
        Engine::FileWriter::Shared().WaitIdle();
        Brask::LocalSaveCombined store;
        return store.GetString(DataGroupKey::None, key, "<absent>");
    }

    SavedModel* debug = nullptr;
    SavedModel* audio = nullptr;
    // Counts the steps made through Frames only; the three in SetUp leave it at 0.
    int frame = 0;
    std::vector<int> debugFrames;
    std::vector<int> audioFrames;
};

TEST_F(SaveAllAsyncTest, GathersOneModelEveryTenFramesAndWritesOnceAfterTheLast) {
    SavingModel::Instance().SaveAllAsync();
    EXPECT_TRUE(SavingModel::Instance().IsAutoSaveRunning());
    // Far more than two models ten frames apart need, so a second, unwanted round would have time
    // to show up in the sizes below.
    Frames(60);

    ASSERT_EQ(debugFrames.size(), 1u);
    ASSERT_EQ(audioFrames.size(), 1u);
    // Only the distance is checked, so the test does not depend on the frame the first gathering
    // falls on.
    EXPECT_EQ(audioFrames[0] - debugFrames[0], 10);
    EXPECT_FALSE(SavingModel::Instance().IsAutoSaveRunning());
    EXPECT_EQ(Stored("Debug_ShowFPS"), "True");
    EXPECT_EQ(Stored("IsSoundEnabled"), "False");
    EXPECT_EQ(Stored("DataVersion_SavingModel"), "0.0");
}

TEST_F(SaveAllAsyncTest, NothingReachesTheFileBeforeTheLastModelIsGathered) {
    SavingModel::Instance().SaveAllAsync();
    while (audioFrames.empty() && frame < 100) Frames(1);
    // The loop gives up at frame 100, so a routine that never gathers fails here instead of
    // hanging the test.
    ASSERT_FALSE(audioFrames.empty());
    // The debug model was gathered ten frames ago; the batch waits for the rest.
    EXPECT_EQ(Stored("Debug_ShowFPS"), "<absent>");
    Frames(30);
    EXPECT_EQ(Stored("Debug_ShowFPS"), "True");
}

TEST_F(SaveAllAsyncTest, InterruptingForgetsTheBatchAndARestartBeginsAgain) {
    SavingModel::Instance().SaveAllAsync();
    while (debugFrames.empty() && frame < 100) Frames(1);
    ASSERT_EQ(debugFrames.size(), 1u);
    // The stop falls between the two gatherings: debug is in the batch, audio is not yet.
    SavingModel::Instance().InterruptAutoSave();
    EXPECT_FALSE(SavingModel::Instance().IsAutoSaveRunning());
    Frames(60);
    EXPECT_TRUE(audioFrames.empty());
    EXPECT_EQ(Stored("Debug_ShowFPS"), "<absent>");

    // A start while one runs stops it first: each model is gathered once more, not twice.
    SavingModel::Instance().SaveAllAsync();
    while (debugFrames.size() < 2 && frame < 200) Frames(1);
    ASSERT_EQ(debugFrames.size(), 2u);
    SavingModel::Instance().SaveAllAsync();
    Frames(60);
    // One debug gathering each from the interrupted run, the run stopped by the restart and the
    // last run makes three. Only the last run got as far as audio; had the second gone on as well,
    // audio would have two.
    EXPECT_EQ(debugFrames.size(), 3u);
    EXPECT_EQ(audioFrames.size(), 1u);
    EXPECT_EQ(Stored("IsSoundEnabled"), "False");
}

TEST_F(SaveAllAsyncTest, LeavingTheStateStopsTheRoutine) {
    SavingModel::Instance().SaveAllAsync();
    Frames(2);
    game->SwitchState(GameStateType::GameCompleted);
    EXPECT_FALSE(SavingModel::Instance().IsAutoSaveRunning());
    // Taken after the switch, so that only gatherings by a routine still running could raise it
    // during the next 40 frames.
    const size_t gathered = audioFrames.size();  // the switch's own save-all
    Frames(40);
    EXPECT_EQ(audioFrames.size(), gathered);
}

TEST_F(SaveAllAsyncTest, AFailingGatheringIsLoggedAndWritesNothing) {
    // Audio is second in line, so debug has already been gathered when this throws, and its value
    // must be dropped with the rest of the batch.
    audio->data.onProvide = [] { throw std::runtime_error("boom"); };
    SavingModel::Instance().SaveAllAsync();
    Frames(60);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, "Save all failed with exception: boom"));
    EXPECT_FALSE(SavingModel::Instance().IsAutoSaveRunning());
    EXPECT_EQ(Stored("Debug_ShowFPS"), "<absent>");
}

}  // namespace SaveAllAsyncTestsLocal
}  // namespace RootTests
