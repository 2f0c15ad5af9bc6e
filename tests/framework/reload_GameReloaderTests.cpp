/*
 * Drives a game reload from Start to its end and checks what it leaves behind. The Reloader
 * fixture loads two scenes, then records scene loads, mixer calls, start events and asset releases
 * while a test steps frames. Part of the work happens inside Start itself: the mixer calls, the
 * release and the killing of tweens are checked before a frame passes, the scene changes after
 * five frames. ReloadingStarted and the mixer control are static, so the fixture takes its own
 * entries back when it ends.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/reload/GameReloader.h"
#include "framework/reload/IAudioMixerControl.h"
#include "framework/reload/RoutineStarter.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/services/GarbageCollector.h"
#include "platform/services/UnusedAssets.h"
#include "platform/tween/Tweens.h"
#include "tests/support/TestHost.h"

namespace ReloadTests {
namespace GameReloaderTestsLocal {

struct MixerCall {
    std::string name;
    float value;
    std::string killId;
    std::string thisId;
    float duration;
    size_t scenesLoaded;  // scenes at the time of the call
};

class RecordingMixer : public Brask::IAudioMixerControl {
public:
    explicit RecordingMixer(Engine::Runtime& runtime) : _runtime(runtime) {}
    void AdjustAnyMixerParam(std::string_view parameterName, float parameterValue, std::string_view killOperationId,
                             std::string_view thisOperationId, float duration) override {
        // The name and ids arrive as views, so they are copied into strings that stay valid after
        // the call. The scene count is taken now because the reload changes it later.
        calls.push_back({std::string(parameterName), parameterValue, std::string(killOperationId),
                         std::string(thisOperationId), duration, _runtime.Scenes().size()});
    }
    std::vector<MixerCall> calls;

private:
    Engine::Runtime& _runtime;
};

// A world with the persistent scene and a story scene loaded, and a reloader
// that counts its tracked-asset releases.
class Reloader : public ::testing::Test {
protected:
    // Scene files are written before LoadScene looks for them. SceneLoaded is subscribed to after
    // the first two loads, so loadedScenes holds just what comes later, such as the scenes of a
    // reload.
    Reloader() : mixer(host.GetRuntime()) {
        host.WriteContent("scenes/PersistentScene.json", R"({"objects": [{"name": "Root"}]})");
        host.WriteContent("scenes/GameReloadingScene.json", R"({"objects": [{"name": "GameReloading"}]})");
        host.WriteContent("scenes/Story.json", R"({"objects": [{"name": "Level"}]})");
        Engine::Runtime& runtime = host.GetRuntime();
        runtime.LoadScene("PersistentScene", Engine::LoadSceneMode::Additive);
        runtime.LoadScene("Story", Engine::LoadSceneMode::Additive);
        runtime.SceneLoaded.Subscribe([this](Engine::Scene& scene) { loadedScenes.push_back(scene.GetName()); });
        Brask::GameReloader::SetMixerControl(&mixer);
        startedId = Brask::GameReloader::ReloadingStarted.Subscribe([this] { ++started; });
        reloader = std::make_unique<Brask::GameReloader>([this] { ++releases; });
    }
    ~Reloader() override {
        // The event holds a callback that uses this fixture and the mixer control points to its
        // mixer. Both would outlive it, so they are cleared while the members still exist.
        Brask::GameReloader::ReloadingStarted.Unsubscribe(startedId);
        Brask::GameReloader::SetMixerControl(nullptr);
    }

    std::vector<std::string> SceneNames() {
        std::vector<std::string> names;
        for (const auto& scene : host.GetRuntime().Scenes()) names.push_back(scene->GetName());
        return names;
    }

    // Order matters: mixer keeps a reference to the runtime inside host, and members are destroyed
    // from last to first, so reloader goes first and host last.
    Tests::TestHost host;
    RecordingMixer mixer;
    std::vector<std::string> loadedScenes;
    int started = 0;
    int releases = 0;
    Engine::SubscriptionId startedId = 0;
    std::unique_ptr<Brask::GameReloader> reloader;
};

TEST_F(Reloader, TwoRequestsInOneFrameRunOneReloadBackToThePersistentScene) {
    reloader->Start();
    reloader->Start();
    EXPECT_TRUE(reloader->IsReloadingInProgress());
    host.StepFrames(5);

    // One start, one release and two mixer calls show that the second Start was ignored; a second
    // reload would double them.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(mixer.calls.size(), 2u);
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"GameReloadingScene", "PersistentScene"}));
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"PersistentScene"}));
    EXPECT_FALSE(reloader->IsReloadingInProgress());
}

// Notes the active scene when it starts and makes a marker without a
// parent, as a persistent object's start does.
class StartWatcher : public Engine::Component {
public:
    ENGINE_CLASS(StartWatcher, Component)
    static inline std::vector<std::string> activeAtStart;

protected:
    void Awake() override {
        Engine::Runtime& runtime = Engine::Runtime::Current();
        activeAtStart.push_back(runtime.GetActiveScene() != nullptr ? runtime.GetActiveScene()->GetName() : "<none>");
        // The marker gets no parent and no scene is named for it; the test later looks for it in
        // PersistentScene.
        runtime.Instantiate(runtime.LoadTemplate("Marker"), nullptr);
    }
};

TEST_F(Reloader, ThePersistentSceneIsActiveWhileItsObjectsStartAgainAndKeepsWhatTheyMake) {
    Engine::TypeRegistry::Global().Register<StartWatcher>("Tests.Reload.StartWatcher");
    // The fixture has already loaded the earlier content, so StartWatcher first appears when the
    // reload reads the scene again. That is why activeAtStart is expected to hold a single entry.
    host.WriteContent("scenes/PersistentScene.json",
                      R"({"objects": [{"name": "Root", "components": [{"$type": "Tests.Reload.StartWatcher"}]}]})");
    host.WriteContent("templates/Marker.json", R"({"name": "Marker"})");
    StartWatcher::activeAtStart.clear();
    std::vector<std::string> activations;
    const Engine::SubscriptionId changed = host.GetRuntime().ActiveSceneChanged.Subscribe(
        [&](Engine::Scene*, Engine::Scene* now) { activations.push_back(now != nullptr ? now->GetName() : "<none>"); });

    reloader->Start();
    host.StepFrames(5);
    // The callback writes to the local activations while the runtime lives on in the fixture, so
    // it is removed before the test returns.
    host.GetRuntime().ActiveSceneChanged.Unsubscribe(changed);

    EXPECT_EQ(StartWatcher::activeAtStart, std::vector<std::string>{"PersistentScene"});
    // Once the persistent scene is active again it stays so: the game it
    // starts sees no change of scene it did not make.
    ASSERT_FALSE(activations.empty());
    EXPECT_EQ(activations.back(), "PersistentScene");
    EXPECT_EQ(std::count(activations.begin(), activations.end(), "PersistentScene"), 1);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"PersistentScene"}));
    Engine::Scene* persistent = host.GetRuntime().GetSceneByName("PersistentScene");
    ASSERT_NE(persistent, nullptr);
    EXPECT_NE(persistent->FindByPath("Marker"), nullptr) << "made while the objects started, kept with their scene";
    EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Error), 0u);
}

TEST_F(Reloader, TheMuffleFiltersAreOpenedBeforeAnySceneChanges) {
    reloader->Start();
    // No frame has been stepped, so both calls come from inside Start. The scene count of 2 below
    // means that PersistentScene and Story were still loaded.
    ASSERT_EQ(mixer.calls.size(), 2u);
    const char* names[] = {"SoundsMuffle", "MusicMuffle"};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(mixer.calls[i].name, names[i]);
        EXPECT_EQ(mixer.calls[i].value, 22000.0f);
        EXPECT_TRUE(mixer.calls[i].killId.empty());
        EXPECT_TRUE(mixer.calls[i].thisId.empty());
        EXPECT_LE(mixer.calls[i].duration, 0.0f);
        EXPECT_EQ(mixer.calls[i].scenesLoaded, 2u);
    }
}

TEST_F(Reloader, StartFreesWhatSurvivesSceneChanges) {
    float value = 0.0f;
    Engine::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 10.0f);
    ASSERT_GT(Engine::Tweens::ActiveTweenCount(), 0);
    // These counters are static, so the test compares them with their values before the reload
    // instead of with fixed numbers.
    const int unloads = Engine::UnusedAssets::StartedCount();
    const int collections = Engine::GarbageCollector::CollectionCount();

    reloader->Start();
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(Engine::Tweens::ActiveTweenCount(), 0);
    EXPECT_EQ(Engine::UnusedAssets::StartedCount(), unloads + 1);
    EXPECT_EQ(Engine::GarbageCollector::CollectionCount(), collections + 1);
    host.StepFrames(2);
    EXPECT_EQ(value, 0.0f);  // killed, not completed
}

TEST_F(Reloader, AReloadFinishesAfterItsOwnerWentAndTheNextOneRunsAgain) {
    reloader->Start();
    reloader->Dispose();  // ignored while reloading
    // A running reload does not depend on its owner: the remaining steps go on after this reset
    // and still end with PersistentScene alone.
    reloader.reset();
    host.StepFrames(5);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"PersistentScene"}));

    reloader = std::make_unique<Brask::GameReloader>([this] { ++releases; });
    host.GetRuntime().LoadScene("Story", Engine::LoadSceneMode::Additive);
    reloader->Start();
    host.StepFrames(5);
    EXPECT_EQ(started, 2);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"PersistentScene"}));
    // The test itself loads Story again, which also lands in loadedScenes, so it counts one name
    // instead of comparing the whole list.
    EXPECT_EQ(std::count(loadedScenes.begin(), loadedScenes.end(), "PersistentScene"), 2);
}

TEST_F(Reloader, OneRoutineHostServesEveryReload) {
    reloader->Start();
    host.StepFrames(5);
    Brask::RoutineStarter* host1 = Brask::RoutineStarter::Host();
    ASSERT_NE(host1, nullptr);
    reloader->Start();
    host.StepFrames(5);
    // The routine host has to survive the scene changes of a reload: the same pointer here and a
    // count of 1 below show that the second reload used it again.
    EXPECT_EQ(Brask::RoutineStarter::Host(), host1);
    EXPECT_EQ(host.GetRuntime().FindObjectsOfType<Brask::RoutineStarter>().size(), 1u);
}

}  // namespace GameReloaderTestsLocal
}  // namespace ReloadTests
