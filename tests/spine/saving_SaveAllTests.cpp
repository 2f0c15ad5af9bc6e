#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/save/LocalSaveCombined.h"
#include "platform/core/Time.h"
#include "tests/spine/saving_Fakes.h"

namespace SpineTests {
namespace {

using Brask::DataGroupKey;
using Brask::SimpleDataKey;

// Updates the coordinator every frame, as the current state does while the
// game is not paused.
class SavingDriver : public Engine::Component {
protected:
    void Update() override { Tundralis::SavingModel::Instance().Update(); }
};

class SaveAllTest : public SpineFixture {
protected:
    SaveAllTest() : audio(DataGroupKey::AudioModel), units(DataGroupKey::UnitModel) {
        audio.data.simple = {{SimpleDataKey::IsSoundEnabled, true}, {SimpleDataKey::IsMusicEnabled, false}};
        units.data.simple = {{SimpleDataKey::Units, 1}};
        ReadySaving();
        audio.LoadSync();
        units.LoadSync();
        state.models.insert(state.models.begin(), {&audio, &units});
        Engine::GameObject::Create("Driver")->AddComponent<SavingDriver>();
    }

    // Runs frames of 0.1 s of game clock until the clock reaches `seconds`.
    void RunUntil(float seconds) {
        while (Engine::Time::ScaledTime() + 0.05f < seconds) host.StepFrames(1, 0.1f);
    }

    std::string Stored(const std::string& key) {
        Brask::LocalSaveCombined store;
        return store.GetString(DataGroupKey::None, key, "<absent>");
    }

    void BlockFileWrites() {
        // A folder where the store writes its temporary file makes every write fail.
        std::filesystem::create_directories(folder.Path() / "Save" / "CombinedSave.txt.tmp" / "keep");
    }

    DataModel audio;
    DataModel units;
};

void ExpectTimes(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 0.15f) << "save-all " << i;
}

TEST_F(SaveAllTest, PeriodicSaveAllsRunThirtySecondsAfterReadyThenEverySixty) {
    RunUntil(160.0f);
    ExpectTimes(state.snapshotTimes, {30.0f, 90.0f, 150.0f});
}

TEST_F(SaveAllTest, FocusLossSavesAndMovesTheNextPeriodicSaveAll) {
    RunUntil(45.0f);
    Saving().OnApplicationFocus(true);  // gaining focus saves nothing
    Saving().OnApplicationFocus(false);
    RunUntil(170.0f);

    ExpectTimes(state.snapshotTimes, {30.0f, 45.0f, 105.0f, 165.0f});
}

TEST_F(SaveAllTest, NoPeriodicSaveAllWhileTheGameClockStandsStill) {
    RunUntil(20.0f);
    Engine::Time::SetTimeScale(0.0f);
    host.StepFrames(600, 0.1f);  // a minute of real time
    EXPECT_TRUE(state.snapshotTimes.empty());

    // The application's own pause and quit still save.
    Saving().OnApplicationPause(false);
    EXPECT_TRUE(state.snapshotTimes.empty());
    Saving().OnApplicationPause(true);
    Saving().OnApplicationQuit();
    EXPECT_EQ(state.snapshotTimes.size(), 2u);
}

TEST_F(SaveAllTest, SaveAllWritesEveryGroupOfTheStateInOneFile) {
    ASSERT_TRUE(Saving().SaveAll());

    EXPECT_EQ(Stored("IsSoundEnabled"), "True");
    EXPECT_EQ(Stored("IsMusicEnabled"), "False");
    EXPECT_EQ(Stored("Units"), "1");
    EXPECT_EQ(Stored("DataVersion_AudioModel"), "0.0");
    EXPECT_EQ(Stored("DataVersion_SavingModel"), "0.0");
    EXPECT_NEAR(Saving().NextSaveAllTime(), Engine::Time::ScaledTime() + 60.0f, 1e-4f);
}

TEST_F(SaveAllTest, FailedSaveAllIsLoggedAndLeavesTheScheduleAndFileAsTheyWere) {
    struct Case {
        const char* name;
        std::function<void()> breakIt;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"gathering throws", [this] { units.data.onProvide = [] { throw std::runtime_error("boom"); }; },
         "boom"},
        {"group twice", [this] { state.models.push_back(&audio); }, "already present"},
        {"write fails", [this] { BlockFileWrites(); }, "CombinedSave.txt.tmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float next = Saving().NextSaveAllTime();
        c.breakIt();

        EXPECT_FALSE(Saving().SaveAll());

        EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "Save all failed with exception: "));
        EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, c.reason));
        EXPECT_EQ(Saving().NextSaveAllTime(), next);
        EXPECT_EQ(Stored("IsSoundEnabled"), "<absent>");
        units.data.onProvide = nullptr;
        state.models.erase(std::remove(state.models.begin() + 2, state.models.end(), &audio), state.models.end());
        host.GetLog().Clear();
    }
}

TEST_F(SaveAllTest, FailedSingleSaveIsLoggedAndTheFrameGoesOn) {
    BlockFileWrites();
    audio.data.simple = {{SimpleDataKey::IsSoundEnabled, false}};

    EXPECT_FALSE(audio.data.Save());
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error,
                                                "Save of data group AudioModel failed with exception: "));

    // The value waits in the store for the next write that succeeds.
    std::filesystem::remove_all(folder.Path() / "Save" / "CombinedSave.txt.tmp");
    Brask::ModelDataUpdates other(DataGroupKey::UnitModel, Brask::Version());
    ASSERT_TRUE(Saving().Save(other));
    EXPECT_EQ(Stored("IsSoundEnabled"), "False");
}

TEST_F(SaveAllTest, MissingValueIsReportedAndSkippedWhileTheRestIsWritten) {
    Brask::ModelDataUpdates bag(DataGroupKey::AudioModel, Brask::Version(1, 1));
    bag.Add("IsSoundEnabled", Brask::DataValue());
    bag.Add("IsMusicEnabled", Brask::DataValue(true));

    ASSERT_TRUE(Saving().Save(bag));

    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error,
                                       "Update IsSoundEnabled you are trying to save is deprecated or corrupted"));
    EXPECT_EQ(Stored("IsSoundEnabled"), "<absent>");
    EXPECT_EQ(Stored("IsMusicEnabled"), "True");
    EXPECT_EQ(Stored("DataVersion_AudioModel"), "1.1");
}

TEST_F(SaveAllTest, SaveAllBeforeReadyOrWithoutAStateDoesNothing) {
    Tundralis::SavingModel::DestroyInstance();
    EXPECT_FALSE(Saving().SaveAll());
    EXPECT_TRUE(host.GetLog().Entries().empty());

    controller.state = nullptr;
    Saving().InjectDependencies(controller);
    EXPECT_FALSE(Saving().SaveAll());
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Save" / "CombinedSave.txt"));
}

}  // namespace
}  // namespace SpineTests
