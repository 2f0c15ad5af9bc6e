#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/save/LocalSaveCombined.h"
#include "platform/core/Time.h"
#include "platform/io/File.h"
#include "platform/io/FileWriter.h"
#include "tests/spine/saving_Fakes.h"

namespace SpineTests {
namespace SaveAllTestsLocal {

using Brask::DataGroupKey;
using Brask::DataValue;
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
        // A folder where the store writes its temporary file, which cannot be
        // moved aside either, makes every write fail.
        std::filesystem::create_directories(folder.Path() / "Save" / "CombinedSave.txt.tmp" / "keep");
        std::filesystem::create_directories(folder.Path() / "Save" / "CombinedSave.txt.tmp.corrupt" / "keep");
    }
    void UnblockFileWrites() { std::filesystem::remove_all(folder.Path() / "Save" / "CombinedSave.txt.tmp.corrupt"); }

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

// The disk part runs on the file writer: its failure is logged there, the
// frame goes on and the next write retries with everything the store holds.
TEST_F(SaveAllTest, FailedWritesAreLoggedAndTheNextWriteRetries) {
    const std::string failed = "[LocalSaveCombined] Failed to write CombinedSave.txt: Cannot write";
    BlockFileWrites();
    audio.data.simple = {{SimpleDataKey::IsSoundEnabled, false}};

    EXPECT_TRUE(audio.data.Save()) << "handed over";
    Engine::FileWriter::Shared().WaitIdle();
    EXPECT_TRUE(Saving().SaveAll()) << "handed over";
    Engine::FileWriter::Shared().WaitIdle();
    const auto errors = host.GetLog().Messages(Engine::LogLevel::Error);
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(), [&](const std::string& line) { return line.starts_with(failed); }),
              2);
    EXPECT_EQ(Stored("IsSoundEnabled"), "<absent>");

    UnblockFileWrites();
    Brask::ModelDataUpdates other(DataGroupKey::UnitModel, Brask::Version());
    ASSERT_TRUE(Saving().Save(other));
    EXPECT_EQ(Stored("IsSoundEnabled"), "False");
    EXPECT_EQ(Stored("Units"), "1");
}

// Holds the writer a while at one step of each write, as a slow disk would.
class SlowDisk {
public:
    explicit SlowDisk(Engine::FileWriter::Fault fault = Engine::FileWriter::Fault::None,
                      Engine::FileWriter::Step at = Engine::FileWriter::Step::TmpWritten) {
        Engine::FileWriter::Shared().SetFaultHook([fault, at](const std::filesystem::path&, Engine::FileWriter::Step step) {
            if (step != at) return Engine::FileWriter::Fault::None;
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            return fault;
        });
    }
    ~SlowDisk() { Engine::FileWriter::Shared().SetFaultHook(nullptr); }
};

// The triggers after which the process may die find the save on the disk when
// they return, however slow the disk.
TEST_F(SaveAllTest, AQuitPauseOrFocusLossRightAfterASaveAllFindsTheNewSaveOnDisk) {
    const std::pair<const char*, std::function<void(Tundralis::SavingModel&)>> triggers[] = {
        {"quit", [](Tundralis::SavingModel& saving) { saving.OnApplicationQuit(); }},
        {"pause", [](Tundralis::SavingModel& saving) { saving.OnApplicationPause(true); }},
        {"focus loss", [](Tundralis::SavingModel& saving) { saving.OnApplicationFocus(false); }},
    };
    int count = 1;
    for (const auto& [name, trigger] : triggers) {
        SCOPED_TRACE(name);
        SlowDisk disk;
        units.data.simple = {{SimpleDataKey::Units, ++count}};
        ASSERT_TRUE(Saving().SaveAll());
        trigger(Saving());
        // Read as a new process would, without waiting for anything.
        const std::string text = Engine::File::ReadAllText(folder.Path() / "Save" / "CombinedSave.txt");
        EXPECT_NE(text.find(R"({"_k":"Units","_v":")" + std::to_string(count) + "\"}"), std::string::npos) << text;
    }
}

TEST_F(SaveAllTest, AWriterKilledMidWriteLeavesASaveThatReadsBack) {
    using Step = Engine::FileWriter::Step;
    ASSERT_TRUE(Saving().SaveAll());  // the previous save: Units 1
    const std::pair<const char*, Step> steps[] = {{"half of .tmp written", Step::PartWritten},
                                                  {".tmp complete", Step::TmpWritten},
                                                  {"backup copied", Step::BackupCopied},
                                                  {"replaced", Step::Replaced}};
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        units.data.simple = {{SimpleDataKey::Units, 2}};
        {
            SlowDisk disk(Engine::FileWriter::Fault::Kill, step);
            ASSERT_TRUE(Saving().SaveAll());
            Engine::FileWriter::Shared().WaitIdle();
        }
        host.GetLog().Clear();
        const std::string stored = Stored("Units");  // a new store reads the files, with recovery
        EXPECT_EQ(stored, step == Step::Replaced ? "2" : "1");
        EXPECT_EQ(Stored("IsSoundEnabled"), "True");
        EXPECT_TRUE(host.GetLog().Entries().empty()) << "the main file itself is complete";
        // Back to the previous save for the next step.
        units.data.simple = {{SimpleDataKey::Units, 1}};
        ASSERT_TRUE(Saving().SaveAll());
    }
}

// A save-all stores only what changed since the last one; the file must still
// hold every value, on both ways of gathering.
TEST_F(SaveAllTest, EachSaveAllStoresWhatChangedAndTheFileKeepsEveryValue) {
    for (const bool inPlace : {true, false}) {
        SCOPED_TRACE(inPlace ? "gathered in place" : "from the snapshot");
        state.listSaveables = inPlace;
        units.data.simple = {{SimpleDataKey::Units, 1}};
        ASSERT_TRUE(Saving().SaveAll());
        EXPECT_EQ(Stored("Units"), "1");

        units.data.simple = {{SimpleDataKey::Units, 2}};
        ASSERT_TRUE(Saving().SaveAll());
        EXPECT_EQ(Stored("Units"), "2");
        EXPECT_EQ(Stored("IsSoundEnabled"), "True") << "unchanged values stay";

        // A failed gathering stores nothing; what changed is stored by the next save-all.
        audio.data.simple = {{SimpleDataKey::IsSoundEnabled, false}, {SimpleDataKey::IsMusicEnabled, false}};
        units.data.onProvide = [] { throw std::runtime_error("boom"); };
        EXPECT_FALSE(Saving().SaveAll());
        units.data.onProvide = nullptr;
        ASSERT_TRUE(Saving().SaveAll());
        EXPECT_EQ(Stored("IsSoundEnabled"), "False");

        // The store emptied (as before a whole save is replaced): everything is stored again.
        Saving().GetLocalSaver().DeleteSave();
        ASSERT_TRUE(Saving().SaveAll());
        EXPECT_EQ(Stored("IsSoundEnabled"), "False");
        EXPECT_EQ(Stored("Units"), "2");
        EXPECT_EQ(Stored("DataVersion_AudioModel"), "0.0");

        audio.data.simple = {{SimpleDataKey::IsSoundEnabled, true}, {SimpleDataKey::IsMusicEnabled, false}};
        ASSERT_TRUE(Saving().SaveAll());
        host.GetLog().Clear();
    }
}

// A snapshot save-all skips the values the store provably still holds; a
// value something else changed in the store since is put back as before.
TEST_F(SaveAllTest, ASnapshotSaveAllPutsBackWhatElseChangedInTheStore) {
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a direct save of the group",
         [this] {
             Brask::ModelDataUpdates bag(DataGroupKey::UnitModel, Brask::Version());
             bag.Add("Units", Brask::DataValue(5));
             ASSERT_TRUE(Saving().Save(bag));
         }},
        {"another bag of the group stored",
         [this] {
             Brask::ModelDataUpdates bag(DataGroupKey::UnitModel, Brask::Version());
             bag.Add("Units", Brask::DataValue(6));
             Saving().GetLocalSaver().SaveChanges(bag);
         }},
        {"the store set directly",
         [this] { Saving().GetLocalSaver().Store().SetString(DataGroupKey::None, "Units", "7"); }},
    };
    state.listSaveables = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Saving().SaveAll());
        ASSERT_TRUE(Saving().SaveAll());  // everything held now
        c.change();
        ASSERT_NE(Saving().GetLocalSaver().Store().GetString(DataGroupKey::None, "Units", ""), "1");
        ASSERT_TRUE(Saving().SaveAll());
        EXPECT_EQ(Saving().GetLocalSaver().Store().GetString(DataGroupKey::None, "Units", ""), "1");
        Engine::FileWriter::Shared().WaitIdle();
        EXPECT_EQ(Stored("Units"), "1");
        EXPECT_EQ(Stored("IsSoundEnabled"), "True");
    }
}

// The values of a periodic save-all wait a frame for the store; a model
// that gains a key and writes its group meanwhile, and another store opened
// meanwhile, find them stored first: the file holds the same bytes as when
// they were stored at once.
TEST_F(SaveAllTest, ValuesStoredAFrameLaterWriteTheSameFileAsValuesStoredAtOnce) {
    auto runSteps = [this](bool periodic) {
        // A new game each time: no save, no registered key, keys stored in the order they come.
        Engine::FileWriter::Shared().WaitIdle();
        Tundralis::SavingModel::DestroyInstance();
        std::filesystem::remove_all(folder.Path() / "Save");
        state.models = {&audio, &units, &Saving()};
        ReadySaving();
        audio.LoadSync();
        units.LoadSync();
        DataModel first(DataGroupKey::InventoryModel);
        DataModel second(DataGroupKey::CraftModel);
        first.data.composite = {{"First_a", DataValue(1), true}, {"First_b", DataValue("x \"y\""), true}};
        second.data.composite = {{"Second_a", DataValue(2.5f), true}};
        first.LoadSync();
        second.LoadSync();
        state.models.insert(state.models.begin(), {&first, &second});
        if (periodic) {
            const std::size_t saveAlls = state.snapshotTimes.size();
            for (int frame = 0; frame < 2000 && state.snapshotTimes.size() == saveAlls; ++frame)
                host.StepFrames(1, 0.1f);
            EXPECT_EQ(state.snapshotTimes.size(), saveAlls + 1);
            EXPECT_TRUE(Saving().WriteIsPending());
        } else {
            EXPECT_TRUE(Saving().SaveAll());
        }
        first.data.composite.push_back({"First_c", DataValue(true), true});
        second.data.composite.push_back({"Second_b", DataValue(7), true});
        EXPECT_TRUE(first.data.Save());
        const std::string early = Stored("Second_a");
        host.StepFrames(3, 0.1f);
        Engine::FileWriter::Shared().WaitIdle();
        state.models.erase(state.models.begin(), state.models.begin() + 2);
        return early + "|" + Engine::File::ReadAllText(folder.Path() / "Save" / "CombinedSave.txt");
    };
    const std::string atOnce = runSteps(false);
    ASSERT_NE(atOnce.find("2.5|"), std::string::npos) << atOnce;
    ASSERT_NE(atOnce.find(R"({"_k":"First_c","_v":"True"})"), std::string::npos) << atOnce;
    EXPECT_EQ(runSteps(true), atOnce);
}

// A model that goes while its gathered values wait for the store has them
// stored first (the store never reads a bag that is gone).
TEST_F(SaveAllTest, AModelGoingBeforeItsGatheredValuesAreStoredHasThemStoredFirst) {
    auto gone = std::make_unique<DataModel>(DataGroupKey::InventoryModel);
    gone->data.composite = {{"Gone_value", DataValue(42), true}};
    gone->LoadSync();
    state.models.insert(state.models.begin(), gone.get());
    const std::size_t saveAlls = state.snapshotTimes.size();
    for (int frame = 0; frame < 2000 && state.snapshotTimes.size() == saveAlls; ++frame) host.StepFrames(1, 0.1f);
    ASSERT_EQ(state.snapshotTimes.size(), saveAlls + 1);
    ASSERT_TRUE(Saving().WriteIsPending());
    state.models.erase(state.models.begin());
    gone.reset();
    host.StepFrames(3, 0.1f);
    EXPECT_FALSE(Saving().WriteIsPending());
    Engine::FileWriter::Shared().WaitIdle();
    const std::string text = Engine::File::ReadAllText(folder.Path() / "Save" / "CombinedSave.txt");
    EXPECT_NE(text.find(R"({"_k":"Gone_value","_v":"42"})"), std::string::npos) << text;
    EXPECT_EQ(Stored("Units"), "1");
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

// A periodic save-all's frame gathers; its values reach the store with the
// next frame and its document the file writer with the one after, or sooner
// when anything else needs the store or its file first: nothing is lost or
// reordered.
TEST_F(SaveAllTest, APeriodicSaveAllStoresWithTheNextFrameAndWritesWithTheOneAfterOrBeforeAnythingElse) {
    auto& writer = Engine::FileWriter::Shared();
    // Runs frames until a periodic save-all ran in one; answers what that frame handed over.
    auto runToTheSaveAll = [this, &writer](int units) {
        this->units.data.simple = {{SimpleDataKey::Units, units}};
        const std::size_t saveAlls = state.snapshotTimes.size();
        long long handed = writer.HandedCount();
        for (int frame = 0; frame < 2000 && state.snapshotTimes.size() == saveAlls; ++frame) {
            handed = writer.HandedCount();
            host.StepFrames(1, 0.1f);
        }
        EXPECT_EQ(state.snapshotTimes.size(), saveAlls + 1);
        return writer.HandedCount() - handed;
    };

    EXPECT_EQ(runToTheSaveAll(5), 0);
    EXPECT_TRUE(Saving().WriteIsPending());
    const long long beforeNext = writer.HandedCount();
    host.StepFrames(1, 0.1f);
    EXPECT_EQ(writer.HandedCount() - beforeNext, 0) << "the values are stored, the document waits";
    EXPECT_TRUE(Saving().WriteIsPending());
    host.StepFrames(1, 0.1f);
    EXPECT_EQ(writer.HandedCount() - beforeNext, 1);
    EXPECT_FALSE(Saving().WriteIsPending());
    EXPECT_EQ(Stored("Units"), "5");

    // A store opened meanwhile (as a reload would) reads the save-all's values.
    EXPECT_EQ(runToTheSaveAll(6), 0);
    EXPECT_EQ(Stored("Units"), "6");
    EXPECT_FALSE(Saving().WriteIsPending());

    // A group written at once in between goes after the save-all's document.
    EXPECT_EQ(runToTheSaveAll(7), 0);
    audio.data.simple = {{SimpleDataKey::IsSoundEnabled, false}, {SimpleDataKey::IsMusicEnabled, false}};
    const long long beforeSave = writer.HandedCount();
    ASSERT_TRUE(audio.data.Save());
    EXPECT_EQ(writer.HandedCount() - beforeSave, 2);
    EXPECT_EQ(Stored("Units"), "7");
    EXPECT_EQ(Stored("IsSoundEnabled"), "False");

    // Quit right after one finds it on the disk.
    EXPECT_EQ(runToTheSaveAll(8), 0);
    {
        SlowDisk disk;
        Saving().OnApplicationQuit();
    }
    const std::string text = Engine::File::ReadAllText(folder.Path() / "Save" / "CombinedSave.txt");
    EXPECT_NE(text.find(R"({"_k":"Units","_v":"8"})"), std::string::npos) << text;
}

}  // namespace SaveAllTestsLocal
}  // namespace SpineTests
