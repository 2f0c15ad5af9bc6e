// The saved sound and music switches and the music that follows the story.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <typeindex>

#include <memory>
#include <string>
#include <vector>

#include "audio/core/AudioServices.h"
#include "audio/game/AudioModel.h"
#include "audio/game/TaskBasedMusicSwitchModel.h"
#include "audio/game/TaskToMusicMap.h"
#include "audio/mixer/AudioMixerControl.h"
#include "audio/music/IMusicPlayer.h"
#include "audio/music/MusicState.h"
#include "audio/RegisterAudioTypes.h"
#include "framework/save/ModelDataUpdates.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/FieldReader.h"
#include "platform/core/TypeRegistry.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/core/Task.h"
#include "tasks/core/TaskSettings.h"
#include "tasks/core/TypedTask.h"
#include "tasks/RegisterTasksTypes.h"
#include "tests/spine/saving_Fakes.h"
#include "tests/support/SilentMusicPlayer.h"

namespace AudioTests {
namespace SwitchesTestsLocal {

using Tundralis::Gameplay::AudioModel;

// The mixer is a live component registered in the static service registry, so a model built later
// finds it there and the tests can read back the volumes it sets. Each test gets a new fixture and
// with it a new mixer.
class AudioModelTest : public SpineTests::SpineFixture {
protected:
    AudioModelTest() {
        KorvaneAudio::AudioServices::Clear();
        mixer = Engine::GameObject::Create("Mixer")->AddComponent<KorvaneAudio::AudioMixerControl>();
        KorvaneAudio::AudioServices::Register<KorvaneAudio::IAudioMixerControl>(mixer);
        ReadySaving();
    }
    // The registry outlives the fixture. Without this call the next test would still find this
    // test's mixer in it.
    ~AudioModelTest() override { KorvaneAudio::AudioServices::Clear(); }

    // Hands back a model whose switches have been read from the save and pushed to the mixer. It
    // works a second time after Restart, on the same mixer, because the volumes are first moved
    // back to the middle value.
    std::unique_ptr<AudioModel> Loaded() {
        mixer->SetSoundVolume(0.5f);  // neither 0 nor 1: the load must set both
        mixer->SetMusicVolume(0.5f);
        auto model = std::make_unique<AudioModel>();
        model->LoadSync();
        return model;
    }

    KorvaneAudio::AudioMixerControl* mixer = nullptr;
};

TEST_F(AudioModelTest, AFreshSaveHasBothSwitchesOnAndTheMixerAtFullVolume) {
    auto model = Loaded();
    EXPECT_TRUE(model->IsSoundsEnabled());
    EXPECT_TRUE(model->IsMusicEnabled());
    EXPECT_FLOAT_EQ(mixer->SoundVolume(), 1.0f);
    EXPECT_FLOAT_EQ(mixer->MusicVolume(), 1.0f);
}

TEST_F(AudioModelTest, MusicOffIsHeardAtOnceAndSurvivesARestartAfterTheSave) {
    auto model = Loaded();
    model->ToggleMusic();
    EXPECT_FLOAT_EQ(mixer->MusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(mixer->SoundVolume(), 1.0f);
    // Toggling changes the mixer straight away but does not by itself reach the save here, so the
    // save is asked for before the restart.
    ASSERT_TRUE(model->SaveableData().Save());
    // The first model is dropped so that the second can know about the switched-off music only
    // from the saved data.
    model.reset();
    Restart();
    auto again = Loaded();
    EXPECT_FALSE(again->IsMusicEnabled());
    EXPECT_TRUE(again->IsSoundsEnabled());
    EXPECT_FLOAT_EQ(mixer->MusicVolume(), 0.0f);
    again->ToggleSounds();
    EXPECT_FLOAT_EQ(mixer->SoundVolume(), 0.0f);
    // A refresh works the volumes out again from the switches. A muted channel has to stay at 0
    // and must not jump back to full volume.
    again->RefreshVolumes();
    EXPECT_FLOAT_EQ(mixer->SoundVolume(), 0.0f);
}

// The values are written as raw text under the model's own group key, past the model itself.
// "maybe" is no boolean and falls back to on, while "False" in the same record still reads as off,
// so one bad value does not discard its neighbour.
TEST_F(AudioModelTest, AnUnreadableSavedSwitchReadsOn) {
    Brask::ModelDataUpdates values(Brask::DataGroupKey::AudioModel, Brask::Version(1, 0));
    values.Add(Brask::SimpleDataKey::IsSoundEnabled, "maybe");
    values.Add(Brask::SimpleDataKey::IsMusicEnabled, "False");
    ASSERT_TRUE(Saving().Save(values));
    auto model = Loaded();
    EXPECT_TRUE(model->IsSoundsEnabled());
    EXPECT_FALSE(model->IsMusicEnabled());
}

TEST_F(AudioModelTest, WithoutAMixerModuleTheSwitchesStillFlip) {
    // The fixture's constructor has already registered a mixer, so it is taken out again before
    // the model is created. Loading and toggling must then both cope with finding none.
    KorvaneAudio::AudioServices::Clear();
    AudioModel model;
    model.LoadSync();
    model.ToggleSounds();
    EXPECT_FALSE(model.IsSoundsEnabled());
}

// The story chain and the music player as the model sees them.
class MusicTaskSettings : public Tundralis::Gameplay::Tasks::TaskSettings {
public:
    std::type_index TaskType() const override;
};

// The smallest task that can stand in a chain. It carries its index and settings and never reports
// itself completed, so the story advances only when a test calls Move on the session.
class MusicTask : public Tundralis::Gameplay::Tasks::TypedTask<MusicTaskSettings> {
public:
    MusicTask(int index, const Tundralis::Gameplay::Tasks::TaskSettings* settings)
        : TypedTask(index, nullptr, settings, nullptr) {}
    std::type_index ViewModelType() const override { return typeid(void); }
    std::optional<std::vector<Tundralis::Gameplay::ICameraFocusable*>> ProvideCameraTarget() override { return std::nullopt; }
    bool IsCompleted() override { return false; }
    std::string GetLogString() const override { return GetTaskId(); }
};

// Defined down here because typeid needs the complete MusicTask, while MusicTask in turn names
// MusicTaskSettings as its base's template argument. Moving the body into the class above would
// not compile.
std::type_index MusicTaskSettings::TaskType() const { return typeid(MusicTask); }

// Holds the story state the model reads, with plain members the tests set directly. The chain
// gives the order of the tasks, which is what "nearest earlier" is measured against.
class FakeSession : public Tundralis::IGameplaySessionTasks {
public:
    Tundralis::Gameplay::Tasks::Task* current = nullptr;
    std::vector<const Tundralis::Gameplay::Tasks::TaskSettings*> chain;
    Engine::Event<Tundralis::Gameplay::Tasks::Task*, Tundralis::Gameplay::Tasks::Task*> changed;
    Engine::Event<> built;

    Tundralis::Gameplay::Tasks::Task* CurrentTask() const override { return current; }
    const std::vector<const Tundralis::Gameplay::Tasks::TaskSettings*>& CurrentTaskSettings() const override {
        return chain;
    }
    // Stays at 0 while the tests move through the chain, so the expected music has to follow from
    // the current task and not from this index.
    int LatestReachedTaskIndex() const override { return 0; }
    Engine::Event<Tundralis::Gameplay::Tasks::Task*, Tundralis::Gameplay::Tasks::Task*>& CurrentTaskChangedEvent()
        override {
        return changed;
    }
    Engine::Event<>* TaskBuildCompletedEvent() override { return &built; }
    // The current task is replaced before the event goes out, so a handler that asks CurrentTask
    // sees the same task it receives as the second argument. Setting current directly, as some
    // tests do, raises nothing.
    void Move(Tundralis::Gameplay::Tasks::Task* next) {
        Tundralis::Gameplay::Tasks::Task* previous = current;
        current = next;
        changed.Raise(previous, next);
    }
};

// Turns the player calls that matter here into text, so a whole sequence can be compared in one
// expectation. Calls that are not overridden fall through to the silent player and leave no trace.
class RecordingMusic : public Tests::SilentMusicPlayer {
public:
    std::vector<std::string> calls;
    void StopMusic() override { calls.push_back("stop"); }
    // Has a text of its own, so a faded stop cannot pass where a plain one is expected.
    void StopMusic(float) override { calls.push_back("stop faded"); }
    void ApplyMusicSubState(std::string_view state, std::string_view sub, float fadeOut, float fadeIn,
                            bool ignore) override {
        // The plain "Main/Combat" appears only when both fades are 0.5 and the ignore flag is set.
        // A fade-out of 1 would give "Main/Combat fades?", and a cleared flag adds " repeat?", so
        // wrong arguments fail the text comparison without extra checks.
        calls.push_back(std::string(state) + "/" + std::string(sub) + (fadeOut == 0.5f && fadeIn == 0.5f ? "" : " fades?") +
                        (ignore ? "" : " repeat?"));
    }
};

// Builds a chain of four tasks, A to D, and one theme with two sub states. The theme, the chain
// and the map hold raw pointers to objects owned by the unique_ptr vectors, so those addresses
// stay put while the vectors grow.
class TaskMusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        KorvaneAudio::AudioServices::Clear();
        KorvaneAudio::AudioServices::Register<KorvaneAudio::IMusicPlayer>(&music);
        theme.StateName = "Main";
        for (const char* name : {"Main", "Combat"}) {
            subs.push_back(std::make_unique<KorvaneAudio::MusicSubState>());
            subs.back()->SubStateName = name;
            theme.SubStates.push_back(subs.back().get());
        }
        for (const char* guid : {"0c0ffee0-0000-4000-8000-00000000000a", "0c0ffee0-0000-4000-8000-00000000000b",
                                 "0c0ffee0-0000-4000-8000-00000000000c", "0c0ffee0-0000-4000-8000-00000000000d"}) {
            settings.push_back(std::make_unique<MusicTaskSettings>());
            // The id is given through the same field reading that loaded assets use. The reader
            // points at this local JSON, so it is used up within the same round of the loop.
            const nlohmann::json fields = {{"_id", guid}};
            Engine::FieldReader reader(&fields, nullptr, "Task");
            settings.back()->ReadFields(reader);
            session.chain.push_back(settings.back().get());
            // The size is taken before the new task is added, so the indices run 0 to 3 and match
            // the positions in the chain.
            tasks.push_back(std::make_unique<MusicTask>(int(tasks.size()), settings.back().get()));
        }
        Map(0, 0, false);  // A: Main
        // B and D get no entry on purpose; they are the gaps the fallback has to bridge.
        Map(2, 1, false);  // C: Combat
    }
    void TearDown() override { KorvaneAudio::AudioServices::Clear(); }
    // Takes positions in settings and subs and appends an entry. It does not replace an earlier
    // entry for the same task, so a test that wants another mapping clears the list first.
    void Map(int task, int sub, bool stop) {
        Tundralis::Gameplay::TaskToMusicData entry;
        entry.TaskSettings = settings[std::size_t(task)].get();
        entry.MusicState = &theme;
        entry.MusicSubState = subs[std::size_t(sub)].get();
        entry.StopMusicOnTaskCompleted = stop;
        map.BgMusicDatas.push_back(entry);
    }
    Tundralis::Gameplay::Tasks::Task* Task(int index) { return tasks[std::size_t(index)].get(); }

    RecordingMusic music;
    KorvaneAudio::MusicState theme;
    std::vector<std::unique_ptr<KorvaneAudio::MusicSubState>> subs;
    std::vector<std::unique_ptr<MusicTaskSettings>> settings;
    std::vector<std::unique_ptr<MusicTask>> tasks;
    Tundralis::Gameplay::TaskToMusicMap map;
    FakeSession session;
};

TEST_F(TaskMusicTest, AnUnmappedTaskKeepsTheNearestEarlierMusic) {
    session.current = Task(0);
    // The current task is already set, so the constructor itself makes the first call, before any
    // event is raised.
    Tundralis::Gameplay::TaskBasedMusicSwitchModel model(session, &map, session.TaskBuildCompletedEvent());
    session.Move(Task(1));
    session.Move(Task(2));
    session.Move(Task(3));
    // A plays its own entry, B falls back to A, C plays its own and D falls back to C. The player
    // is called on every move even when the music is the same; the ignore flag checked by the
    // recorder goes with each of these calls.
    EXPECT_EQ(music.calls, (std::vector<std::string>{"Main/Main", "Main/Main", "Main/Combat", "Main/Combat"}));
}

TEST_F(TaskMusicTest, TheFirstBuildPlaysTheCurrentTaskOnce) {
    Tundralis::Gameplay::TaskBasedMusicSwitchModel model(session, &map, session.TaskBuildCompletedEvent());
    EXPECT_TRUE(music.calls.empty());  // no task yet
    // Assigned without Move, so no change event goes out and the music can only start from the
    // build event. B is unmapped, which is why A's sub state is expected.
    session.current = Task(1);
    session.built.Raise();
    session.built.Raise();  // only the first build counts
    EXPECT_EQ(music.calls, (std::vector<std::string>{"Main/Main"}));
    model.Dispose();
    // After Dispose the model must no longer react to the session's change event, so the count
    // stays at 1 although C has an entry of its own.
    session.Move(Task(2));
    EXPECT_EQ(music.calls.size(), 1u);
}

// The stop flag sits on the task being left and wins over the entry of the task being entered: B
// maps to Combat, yet only "stop" is recorded. The silence lasts for that one move. C has no
// entry, so going there falls back to B and plays Combat.
TEST_F(TaskMusicTest, CompletingAStoppingTaskLeavesTheNextOneSilent) {
    map.BgMusicDatas.clear();
    Map(0, 0, true);
    Map(1, 1, false);
    session.current = Task(0);
    // The build event is optional; with null the model relies on the current task and the change
    // event alone.
    Tundralis::Gameplay::TaskBasedMusicSwitchModel model(session, &map, nullptr);
    session.Move(Task(1));
    EXPECT_EQ(music.calls, (std::vector<std::string>{"Main/Main", "stop"}));
    session.Move(Task(2));
    EXPECT_EQ(music.calls.back(), "Main/Combat");
}

// Reads a map through the real catalogue instead of building it in code. The three entries reuse
// the same valid task, so the missing state or sub state is the only difference between them.
TEST(TaskToMusicMapReading, EntriesWithoutStateOrSubStateAreSkippedWithAWarning) {
    Tests::TestHost host;
    // The "$type" names in the JSON are looked up in the type registry, so the audio types and
    // this file's own settings type are registered before anything is loaded.
    KorvaneAudio::RegisterAudioTypes(Engine::TypeRegistry::Global());
    Tundralis::Gameplay::Tasks::RegisterTaskSettingsType<MusicTaskSettings>(Engine::TypeRegistry::Global(),
                                                                           "AudioTests.MusicTaskSettings");
    host.WriteContent("catalogue.json",
                      R"({"entries": [
        {"address": "Theme", "type": "KorvaneAudio.MusicState", "file": "Theme.json"},
        {"address": "Calm", "type": "KorvaneAudio.MusicSubState", "file": "Calm.json"},
        {"address": "Task", "type": "AudioTests.MusicTaskSettings", "file": "Task.json"},
        {"address": "Map", "type": "Tundralis.TaskToMusicMap", "file": "Map.json"}]})");
    host.WriteContent("Theme.json", R"({"$type": "KorvaneAudio.MusicState", "fields": {"StateName": "Theme", "SubStates": ["Calm"]}})");
    host.WriteContent("Calm.json", R"({"$type": "KorvaneAudio.MusicSubState", "fields": {"SubStateName": "Calm"}})");
    host.WriteContent("Task.json", R"({"$type": "AudioTests.MusicTaskSettings", "fields": {"_id": "0c0ffee0-0000-4000-8000-000000000001"}})");
    host.WriteContent("Map.json", R"({"$type": "Tundralis.TaskToMusicMap", "fields": {"BgMusicDatas": [
        {"TaskSettings": "Task", "MusicState": "Theme", "MusicSubState": "Calm"},
        {"TaskSettings": "Task", "MusicSubState": "Calm"},
        {"TaskSettings": "Task", "MusicState": "Theme"}]}})");
    Engine::AssetCatalogue catalogue(host.GetRuntime());
    Engine::AssetHandle handle = catalogue.LoadAsset<Tundralis::Gameplay::TaskToMusicMap>("Map");
    // On failure the message shows how many errors were logged, as a first hint whether the loader
    // reported anything.
    ASSERT_TRUE(handle.IsValid()) << host.GetLog().Messages(Engine::LogLevel::Error).size();
    const auto* read = handle.ResultAs<Tundralis::Gameplay::TaskToMusicMap>();
    // The two incomplete entries are dropped, but loading the map still succeeds. The warnings
    // count positions in the JSON list, hence 1 and 2 although the kept list has only index 0.
    ASSERT_EQ(read->BgMusicDatas.size(), 1u);
    EXPECT_EQ(read->BgMusicDatas[0].MusicSubState->SubStateName, "Calm");
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Warning,
                                       "TaskToMusicMap 'Map': BgMusicDatas[1].MusicState is missing; the entry is skipped."));
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Warning,
                                       "TaskToMusicMap 'Map': BgMusicDatas[2].MusicSubState is missing; the entry is skipped."));
}

}  // namespace SwitchesTestsLocal
}  // namespace AudioTests
