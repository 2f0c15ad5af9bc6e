/*
 * Checks the order in which a model's load runs its steps, both as a routine stepped frame by
 * frame and as one synchronous call. RecordingModel overrides the hooks of ModelBase and
 * subscribes to its events, and each of them appends a text to a list owned by the test, so a test
 * compares that list with the expected order. The two fixtures differ in one call: ReadySaving()
 * makes values available, and without it the load records no step at all.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/async/Routine.h"
#include "spine/models/EmptyData.h"
#include "spine/models/ModelBase.h"
#include "tests/spine/saving_Fakes.h"

namespace SpineTests {
namespace LoadSequenceTestsLocal {

using Tundralis::IModel;
using Tundralis::ModelDataBase;

// Writes down every step of its load, in order.
class RecordingModel : public Tundralis::ModelBase {
public:
    // The list is held by reference and must outlive the model, so the tests declare it first.
    explicit RecordingModel(std::vector<std::string>& steps, bool withData = true)
        : data(Brask::DataGroupKey::AudioModel), _steps(steps), _withData(withData) {
        // The flag is read inside the event, so "Loaded:loaded" shows that IsLoaded() was already
        // true when subscribers were called.
        Loaded.Subscribe([this](IModel& model) {
            _steps.push_back(std::string("Loaded:") + (model.IsLoaded() ? "loaded" : "not loaded"));
        });
        DataLoaded.Subscribe([this](IModel&, ModelDataBase& loadedData) {
            // The address is compared with the shared empty object, which tells a model without
            // data of its own from one whose data merely holds no values.
            _steps.push_back(std::string("DataLoaded:") + (&loadedData == &ModelDataBase::Empty() ? "empty" : "own") +
                             (loadedData.IsLoaded() ? ",delivered" : ",not delivered"));
        });
    }

    ModelDataBase& SaveableData() override { return _withData ? data : ModelBase::SaveableData(); }

    bool asyncPreparation = false;
    int preparationFrames = 2;
    // Counted from 1: with 4, checks 1 to 3 answer false and the fourth answers true.
    int assetsReadyOnCheck = 1;
    int assetChecks = 0;
    int everythingLoadedCalls = 0;
    TestData data;

protected:
    bool HasAsyncPreparation() const override { return asyncPreparation; }
    Engine::Routine PrepareModelAsync() override {
        _steps.push_back("Prepare:begin");
        // Each yield gives up one frame. With the default of 2, "Prepare:begin" is recorded at the
        // start of the routine and "Prepare:end" during the second stepped frame.
        for (int i = 0; i < preparationFrames; ++i) co_yield nullptr;
        _steps.push_back("Prepare:end");
    }
    void OnDataLoaded() override { _steps.push_back("OnDataLoaded"); }
    void LoadAssets() override { _steps.push_back("LoadAssets"); }
    bool AreAssetsLoaded() override {
        ++assetChecks;
        _steps.push_back("AreAssetsLoaded:" + std::to_string(assetChecks));
        return assetChecks >= assetsReadyOnCheck;
    }
    void OnEverythingLoaded() override {
        ++everythingLoadedCalls;
        _steps.push_back(std::string("OnEverythingLoaded:") + (IsLoaded() ? "loaded" : "not loaded"));
    }

private:
    std::vector<std::string>& _steps;
    bool _withData;
};

class LoadSequenceTest : public SpineFixture {
protected:
    LoadSequenceTest() { ReadySaving(); }
    std::vector<std::string> steps;
};

TEST_F(LoadSequenceTest, RoutineLoadWaitsFrameByFrameForAssetsReadyOnTheFourthCheck) {
    RecordingModel model(steps);
    model.assetsReadyOnCheck = 4;

    Engine::StartRoutine(Runner(), model.Load());
    const std::vector<std::string> beforeAssets = {"DataLoaded:own,delivered", "OnDataLoaded", "LoadAssets",
                                                   "AreAssetsLoaded:1"};
    EXPECT_EQ(steps, beforeAssets);

    // Check 1 already ran inside StartRoutine, so two frames bring the count to 3, still below 4.
    host.StepFrames(2);
    EXPECT_EQ(model.assetChecks, 3);
    EXPECT_FALSE(model.IsLoaded());
    EXPECT_EQ(model.everythingLoadedCalls, 0);

    // The fourth check succeeds, and the closing hook and the event follow within that same frame.
    host.StepFrames(1);
    const std::vector<std::string> all = {"DataLoaded:own,delivered", "OnDataLoaded",        "LoadAssets",
                                          "AreAssetsLoaded:1",        "AreAssetsLoaded:2",   "AreAssetsLoaded:3",
                                          "AreAssetsLoaded:4",        "OnEverythingLoaded:loaded", "Loaded:loaded"};
    EXPECT_EQ(steps, all);

    // Further frames show that the routine has ended: nothing is checked or announced twice.
    host.StepFrames(3);
    EXPECT_EQ(model.everythingLoadedCalls, 1);
    EXPECT_EQ(model.assetChecks, 4);
}

TEST_F(LoadSequenceTest, ModelWithoutDataOrAssetsLoadsWithinTheStartOfItsRoutine) {
    RecordingModel model(steps, /*withData=*/false);

    // No frame is stepped in this test. The first asset check succeeds, so the routine never has
    // to wait.
    Engine::StartRoutine(Runner(), model.Load());

    const std::vector<std::string> expected = {"DataLoaded:empty,not delivered", "OnDataLoaded", "LoadAssets",
                                               "AreAssetsLoaded:1", "OnEverythingLoaded:loaded", "Loaded:loaded"};
    EXPECT_EQ(steps, expected);
    EXPECT_TRUE(model.IsLoaded());
}

TEST_F(LoadSequenceTest, PreparationRunsToItsEndBeforeTheDataIsRead) {
    RecordingModel model(steps);
    model.asyncPreparation = true;

    Engine::StartRoutine(Runner(), model.Load());
    EXPECT_EQ(steps, std::vector<std::string>{"Prepare:begin"});
    EXPECT_EQ(model.data.readCount, 0);

    host.StepFrames(2);
    // Stops the test here if the list is too short, since the next lines index into it.
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps[1], "Prepare:end");
    EXPECT_EQ(steps[2], "DataLoaded:own,delivered");
    EXPECT_EQ(model.data.readCount, 1);
    EXPECT_TRUE(model.IsLoaded());
}

TEST_F(LoadSequenceTest, SyncLoadSkipsPreparationAndFinishesWithinTheCall) {
    RecordingModel model(steps);
    // Set on purpose: the expected list holds no "Prepare" entry, so the synchronous path ignores
    // this flag.
    model.asyncPreparation = true;

    model.LoadSync();

    const std::vector<std::string> expected = {"DataLoaded:own,delivered", "OnDataLoaded", "LoadAssets",
                                               "AreAssetsLoaded:1", "OnEverythingLoaded:loaded", "Loaded:loaded"};
    EXPECT_EQ(steps, expected);
    EXPECT_TRUE(model.IsLoaded());
}

TEST_F(LoadSequenceTest, SyncLoadWithAssetsNotReadyLogsAndStaysUnloaded) {
    RecordingModel model(steps);
    // The first check answers false, and a synchronous call has no later frame in which to ask
    // again.
    model.assetsReadyOnCheck = 2;

    model.LoadSync();

    EXPECT_FALSE(model.IsLoaded());
    EXPECT_EQ(model.everythingLoadedCalls, 0);
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "were not ready within the call"));
}

// Leaves out ReadySaving(), so a load here finds no values to take.
class UnreadyCoordinatorTest : public SpineFixture {};

TEST_F(UnreadyCoordinatorTest, RoutineLoadKeepsWaitingWhileNoValuesArrive) {
    std::vector<std::string> steps;
    RecordingModel model(steps);

    Engine::StartRoutine(Runner(), model.Load());
    host.StepFrames(5);

    // Delivery of the data is the first step recorded when there is no preparation, so an empty
    // list means the load never got past waiting for it.
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(model.IsLoaded());
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "before its dependencies were injected"));
}

TEST_F(UnreadyCoordinatorTest, SyncLoadWithoutValuesLogsAndStaysUnloaded) {
    std::vector<std::string> steps;
    RecordingModel model(steps);

    model.LoadSync();

    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(model.IsLoaded());
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "was not delivered within the call"));
}

}  // namespace LoadSequenceTestsLocal
}  // namespace SpineTests
