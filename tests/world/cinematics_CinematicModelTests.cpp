/*
 * Drives the cinematic models through their public calls and through session events, with fakes
 * that append a line per call to one shared journal, so comparing the journal checks both which
 * calls were made and in what order. The main fixture writes a scene document, loads it, and only
 * then builds a model, because the model is given the loaded scene context. Time moves by stepping
 * the host's frames, so a cinematic ends only when a test steps past its duration. Later parts
 * cover the standalone cinematic scene, whose model must find its context at construction and then
 * waits for Begin, and the shipped opening read from real content.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/BraskLogCapture.h"
#include "framework/save/ModelDataUpdates.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/RegisterPlatformTimelineTypes.h"
#include "platform/timeline/TrackAsset.h"
#include "tests/support/ShippedContent.h"
#include "platform/render/RegisterPlatformRenderTypes.h"
#include "platform/camera/RegisterPlatformCameraTypes.h"
#include "platform/timeline/TimelineAsset.h"
#include "platform/tween/Tweens.h"
#include "spine/gameplay/CinematicSceneContext.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/scenes/ScenesModel.h"
#include "tasks/core/Task.h"
#include "tasks/kinds/ApproachPointOfInterestTaskSettings.h"
#include "tasks/kinds/UpgradeObjectTaskSettings.h"
#include "tests/spine/saving_Fakes.h"
#include "tests/world/cinematics_fixture.h"
#include "world/cinematics/CinematicObjectSceneReferenceDatas.h"
#include "world/cinematics/CinematicSceneModel.h"
#include "world/cinematics/E01CinematicModel.h"
#include "world/cinematics/E02CinematicModel.h"
#include "world/cinematics/E03CinematicModel.h"
#include "world/cinematics/ExpeditionCinematicModel.h"
#include "world/cinematics/SceneCinematic.h"
#include "world/cinematics/ScavengesCinematicModel.h"

namespace CinematicModelTestsLocal {

using namespace CinematicTests;
using Tundralis::Gameplay::CinematicModelBase;
using Tundralis::Gameplay::CinematicModelContext;
using Tundralis::Gameplay::GameplaySceneContext;
using Tundralis::Gameplay::Tasks::Task;
using Tundralis::Gameplay::Tasks::TaskSettings;

// The first three ids are written into the scene context's cinematic configs and are also the keys
// of the seen flags. GateId belongs to a scene cinematic and to the reference list meant for it.
const std::string IntroId = "5b0f6c1e-1111-4a2b-8c3d-000000000001";
const std::string OutroId = "5b0f6c1e-1111-4a2b-8c3d-000000000002";
const std::string FuseId = "5b0f6c1e-1111-4a2b-8c3d-000000000003";
const std::string GateId = "5b0f6c1e-1111-4a2b-8c3d-000000000004";

// A completed story task of the given settings.
class DoneTask : public Task {
public:
    // Keeps a reference to the settings, not a copy, so the settings must outlive the task. The
    // tests hold the settings in a local declared before the task.
    explicit DoneTask(const TaskSettings& settings) : Task(0, nullptr, nullptr), _settings(settings) {}
    const TaskSettings& Settings() const override { return _settings; }
    std::type_index ViewModelType() const override { return typeid(void); }
    std::optional<std::vector<Tundralis::Gameplay::ICameraFocusable*>> ProvideCameraTarget() override {
        return std::nullopt;
    }
    bool IsCompleted() override { return true; }
    std::string GetLogString() const override { return "done"; }

private:
    const TaskSettings& _settings;
};

// Fills the settings through a FieldReader, the way authored fields are read, instead of setting
// members directly. The name is set separately because it is not among the fields. The reader gets
// a pointer to the JSON, which stays valid here since the reader does not outlive the call.
template <typename Settings>
std::unique_ptr<Settings> ReadSettings(const std::string& name, const nlohmann::json& fields) {
    auto settings = std::make_unique<Settings>();
    settings->SetName(name);
    Engine::FieldReader reader(&fields, nullptr, name);
    settings->ReadFields(reader);
    return settings;
}

// Initialised by position in the tests, so the member order matters: {true, false, false} is a
// scene with a one-time intro and no outro.
struct SceneShape {
    bool intro = true;
    bool introRepeatable = false;
    bool outro = true;
};

// A gameplay scene with 1 s cinematics (intro, outro, one for the "FixFuse"
// task) and every collaborator a fake writing into one journal.
class CinematicModelTest : public SpineTests::SpineFixture {
protected:
    // The scene registry and the type registry are shared by the whole process, so the registry is
    // emptied of what an earlier test left. The type names must match the "$type" strings in
    // LoadScene and be registered before a scene is loaded.
    CinematicModelTest() {
        Tundralis::SceneObjectsRegistry::Clear();
        auto& types = Engine::TypeRegistry::Global();
        Engine::RegisterPlatformTimelineTypes(types);
        types.Register<GameplaySceneContext>("Tundralis.Gameplay.GameplaySceneContext");
        types.Register<Tundralis::Gameplay::SceneCinematic>("Tundralis.Gameplay.SceneCinematic");
        types.Register<Tundralis::Gameplay::CinematicObjectSceneReferenceDatas>(
            "Tundralis.Gameplay.CinematicObjectSceneReferenceDatas");
        ReadySaving();
    }
    // The model goes first, while the fakes and the scene it was given pointers to still exist.
    // Clearing the registry afterwards keeps the next test from finding this scene's objects.
    ~CinematicModelTest() override {
        model.reset();
        Tundralis::SceneObjectsRegistry::Clear();
    }

    // Writes the document for the given shape and loads it, replacing the content of an earlier
    // call. The director objects are authored inactive, so a test that sees one active knows that
    // playing switched it on. The "FuseCut" director serves both the task cinematic and the scene
    // cinematic.
    void LoadScene(SceneShape shape = {}) {
        const auto director = [](const std::string& name) {
            return R"({"name": ")" + name + R"(", "active": false, "components": [{"$type": "Engine.PlayableDirector",
                       "fields": {"timeline": {"name": ")" + name + R"(", "duration": 1.0}}}]})";
        };
        // The fragment carries its own trailing comma, so leaving the intro out as an empty string
        // still gives valid JSON. The same holds for the outro, and the object reference list that
        // follows them is always written.
        const std::string intro = shape.intro ? R"("_introCinematicConfig": {"_guid": ")" + IntroId +
                                                    R"(", "_director": "Intro", "_isRepeatable": )" +
                                                    (shape.introRepeatable ? "true" : "false") + "},"
                                              : "";
        const std::string outro =
            shape.outro ? R"("_outroCinematicConfig": {"_guid": ")" + OutroId + R"(", "_director": "Outro"},)" : "";
        host.WriteContent("scenes/Yard.json", R"({"objects": [
            {"name": "Context", "components": [{"$type": "Tundralis.Gameplay.GameplaySceneContext", "fields": {)" +
                                                  intro + outro + R"(
              "_cinematicObjectReferences": ["GateReferences"],
              "_taskBasedCinematics": [{"task": "FixFuse", "cinematic": {"_guid": ")" + FuseId +
                                                  R"(", "_director": "FuseCut", "_hideBlackBars": true}}]}}]},
            {"name": "GateReferences", "components": [{"$type": "Tundralis.Gameplay.CinematicObjectSceneReferenceDatas",
              "fields": {"_cinematicId": ")" + GateId + R"(", "_references": [{"_trackId": ")" + GateId + R"(", "_sceneReference": "Context"}]}}]},
            {"name": "GateCinematic", "components": [{"$type": "Tundralis.Gameplay.SceneCinematic",
              "fields": {"_cinematicId": ")" + GateId + R"(", "_director": "FuseCut"}}]},
            )" + director("Intro") + "," + director("Outro") + "," + director("FuseCut") + "]}");
        host.GetRuntime().LoadScene("Yard");
        // The pointer is taken anew after each load, since it refers to a component of the scene
        // just loaded. A model built for an earlier scene should be gone by then.
        sceneContext = host.GetRuntime().FindObjectsOfType<GameplaySceneContext>(true).front();
    }

    // Hands out plain addresses of fixture members, so the model may not outlive the fixture. One
    // fake stands for both the interstitials and the banner, which puts their lines in the same
    // journal. The mixer is passed as a function and not as a pointer, so it is fetched when it is
    // called.
    CinematicModelContext Context() {
        CinematicModelContext context;
        context.models = &holder;
        context.sceneContext = sceneContext;
        context.session = &session;
        context.globalProgress = &progress;
        context.camera = &camera;
        context.combat = &combat;
        context.spawning = &spawning;
        context.companions = &companions;
        context.defences = &defences;
        context.speechBubbles = &bubbles;
        context.interstitials = &adverts;
        context.adBanner = &adverts;
        context.windows = &windows;
        context.flyingResources = &flights;
        context.upgradableObjects = &upgrades;
        context.mixer = [this] { return &mixer; };
        return context;
    }

    // Builds, stores and loads a model of the chosen type. The returned reference is valid until
    // the next Make or until the model is reset. When a model already exists, the new one is
    // constructed before the assignment destroys the old one.
    template <typename Model = Tundralis::Gameplay::E03CinematicModel>
    Model& Make() {
        auto made = std::make_unique<Model>(Context());
        Model& ref = *made;
        model = std::move(made);
        model->LoadSync();
        // Drops whatever construction, loading and the release of an earlier model wrote, so a
        // test sees only the lines its own steps cause.
        journal.clear();
        return ref;
    }

    // Includes inactive objects in the search, because a director's object is inactive before and
    // after its cinematic. Gives null when no director's object has the name.
    Engine::PlayableDirector* DirectorNamed(const std::string& name) {
        for (auto* director : host.GetRuntime().FindObjectsOfType<Engine::PlayableDirector>(true))
            if (director->GetGameObject()->GetName() == name) return director;
        return nullptr;
    }
    // Past the end of a 1 s cinematic in frames of 0.1 s.
    void PlayToTheEnd() { host.StepFrames(12, 0.1f); }
    // Stands for quitting and starting again: the model's data is saved, then the saving side's
    // own, and the model is dropped before the restart. Afterwards there is no model, so a test
    // has to call Make before it goes on.
    void NextRun() {
        model->SaveableData().Save();
        Saving().SaveableData().Save();
        model.reset();
        Restart();
    }
    // Matches a whole line at any position. "cinematic window" is therefore not satisfied by
    // "cinematic window hidden" or "cinematic window without bars".
    bool Logged(const std::string& line) const {
        return std::find(journal.begin(), journal.end(), line) != journal.end();
    }

    // Declared before the fakes, since each of them is constructed with a reference to it.
    Journal journal;
    NoModels holder;
    FakeSession session{journal};
    FakeProgress progress{journal};
    FakeCamera camera{journal};
    FakeCombat combat{journal};
    FakeSwitch<Tundralis::IEntitiesSpawnSwitch> spawning{journal, "spawning"};
    FakeSwitch<Tundralis::Gameplay::ICompanionsSpawnSwitch> companions{journal, "companions"};
    FakeSwitch<Tundralis::IDefencesSwitch> defences{journal, "defences"};
    FakeSwitch<Tundralis::UI::ISpeechBubblesSwitch> bubbles{journal, "bubbles"};
    FakeAdverts adverts{journal};
    FakeWindows windows{journal};
    FakeFlyingResources flights{journal};
    FakeUpgrades upgrades{journal};
    FakeMixer mixer{journal};
    // Not owned; null until LoadScene has run, so LoadScene has to come before Make.
    GameplaySceneContext* sceneContext = nullptr;
    // Declared last, so it is destroyed before the fakes it points to even without the explicit
    // reset in the destructor.
    std::unique_ptr<CinematicModelBase> model;
};

// The order is part of the expectation, because the journals are compared as whole sequences. A
// switch added to the model needs its line at the matching place here.
const Journal BaseDisable{"task target off", "camera off",    "bubbles off",      "combat off",
                          "spawning off",    "companions off", "defences off",    "interstitials off",
                          "banner off",      "flights finished", "mixer cinematic 0.25"};
// Switches come back in the order they went off, not in reverse. "task target soon" has no
// counterpart when going off, and "flights finished" has none when coming back.
const Journal BaseEnable{"task target on", "task target soon", "camera on",     "bubbles on",
                         "combat on",      "spawning on",      "companions on", "defences on",
                         "interstitials on", "banner on",      "mixer gameplay 3.00"};

struct SwitchCase {
    const char* name;
    // Selects the model type in the test body, since Make needs the type at compile time. A value
    // outside 0 to 2 would leave the test without a model.
    int kind;  // 0 episode, 1 scavenge, 2 expedition
    Journal disable;
    Journal enable;
};

class GameplaySwitches : public CinematicModelTest, public ::testing::WithParamInterface<SwitchCase> {};

// Calls the two switches directly, with no cinematic playing, so only their own lines are in the
// journal. A missing, extra or swapped call fails the comparison.
TEST_P(GameplaySwitches, GoOffAndOnInTheirOrderAroundACinematic) {
    LoadScene();
    const SwitchCase& c = GetParam();
    CinematicModelBase* made = nullptr;
    if (c.kind == 0) made = &Make<Tundralis::Gameplay::E03CinematicModel>();
    if (c.kind == 1) made = &Make<Tundralis::Gameplay::ScavengesCinematicModel>();
    if (c.kind == 2) made = &Make<Tundralis::Gameplay::ExpeditionCinematicModel>();
    made->DisableGameplay();
    EXPECT_EQ(journal, c.disable);
    // Without this the lines of going off would stand in front of those of coming back.
    journal.clear();
    made->EnableGameplay();
    EXPECT_EQ(journal, c.enable);
}

// Takes the base by value, so the shared constants stay unchanged. The extra lines go to the end,
// which also states that they come after the common switches.
Journal With(Journal base, const std::vector<std::string>& more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

// The scavenge expects 7 lines going off but all 11 coming back; the expedition expects 11 plus 1
// going off and 11 plus 2 coming back. The last argument turns the case name into part of the test
// name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Models, GameplaySwitches,
    ::testing::Values(
        SwitchCase{"Episode", 0, BaseDisable, BaseEnable},
        // The scavenge leaves spawning, companions, defences and the mixer alone going off, not coming back.
        SwitchCase{"Scavenge", 1,
                   {"task target off", "camera off", "bubbles off", "combat off", "interstitials off", "banner off",
                    "flights finished"},
                   BaseEnable},
        SwitchCase{"Expedition", 2, With(BaseDisable, {"cinematic window"}),
                   With(BaseEnable, {"cinematic window hidden", "gameplay window"})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CinematicModelTest, AnUnseenIntroPlaysOnceIsMarkedSeenAtItsStartAndEndsInTheHud) {
    LoadScene();
    auto& cinematics = Make();
    ASSERT_TRUE(cinematics.TryShowIntro());
    EXPECT_TRUE(cinematics.Data().IsSeen(IntroId)) << "marked when it starts";
    EXPECT_EQ(cinematics.PlayingCinematic(), DirectorNamed("Intro"));
    EXPECT_TRUE(DirectorNamed("Intro")->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(Logged("cinematic window"));
    // Starting the intro wrote the lines for gameplay going off, and clearing them lets the
    // comparison below cover the end alone.
    journal.clear();
    PlayToTheEnd();
    EXPECT_EQ(cinematics.PlayingCinematic(), nullptr);
    EXPECT_FALSE(DirectorNamed("Intro")->GetGameObject()->IsActiveSelf());
    // Gameplay is switched on first and the windows change after it, which is the same sequence
    // the expedition model shows in EnableGameplay.
    EXPECT_EQ(journal, With(BaseEnable, {"cinematic window hidden", "gameplay window"}));

    // The second run proves that the flag was really saved. The refused intro leaves the journal
    // empty, so the check for the flag comes before gameplay is switched off.
    NextRun();
    auto& again = Make();
    EXPECT_TRUE(again.Data().IsSeen(IntroId)) << "read back from group 39";
    EXPECT_FALSE(again.TryShowIntro());
    EXPECT_TRUE(journal.empty());
}

TEST_F(CinematicModelTest, ARepeatableIntroPlaysOnEveryEntryAndAMissingOnePlaysNothing) {
    // The second value makes the intro repeatable. It has been marked seen and saved by the time
    // of the second entry, so its playing there shows that the repeatable setting outweighs the
    // flag.
    LoadScene({true, true, true});
    Make().TryShowIntro();
    PlayToTheEnd();
    NextRun();
    EXPECT_TRUE(Make().TryShowIntro());
    // The model is released before its scene is replaced, as it holds a pointer to the old scene
    // context.
    model.reset();
    LoadScene({false, false, true});
    // Make empties the journal after the second intro has written to it, so an empty journal here
    // speaks for the scene without an intro.
    EXPECT_FALSE(Make().TryShowIntro());
    EXPECT_TRUE(journal.empty());
}

TEST_F(CinematicModelTest, ATaskCinematicPlaysEachTimeItsTaskCompletesAndTheFuseBoxRaisesTheElectricity) {
    LoadScene();
    auto& cinematics = Make<Tundralis::Gameplay::E01CinematicModel>();
    // The settings name has to equal the "FixFuse" of the scene document for the cinematic to be
    // found. The object id drives the separate level change: the settings carry 110 and the
    // journal shows 111.
    auto fuse = ReadSettings<Tundralis::Gameplay::Tasks::UpgradeObjectTaskSettings>("FixFuse", {{"_objectId", 110}});
    DoneTask done(*fuse);
    cinematics.CurrentTaskChanged(&done, nullptr);
    EXPECT_EQ(cinematics.PlayingCinematic(), DirectorNamed("FuseCut"));
    // Follows from "_hideBlackBars" being true in the scene's config for this task; the intro,
    // which does not set it, logs the plain window line.
    EXPECT_TRUE(Logged("cinematic window without bars"));
    EXPECT_TRUE(Logged("level up 111 data only"));
    PlayToTheEnd();
    journal.clear();
    // The first completion was passed in by a direct call, this one arrives through the session's
    // event, so the subscription is covered too.
    session.taskChanged.Raise(&done, nullptr);
    EXPECT_EQ(cinematics.PlayingCinematic(), DirectorNamed("FuseCut")) << "seen flags are not consulted for tasks";
}

TEST_F(CinematicModelTest, InspectingThePistolOpensTheJunkyardGateInTheDataOnly) {
    LoadScene();
    auto& cinematics = Make<Tundralis::Gameplay::E02CinematicModel>();
    auto inspect = ReadSettings<Tundralis::Gameplay::Tasks::ApproachPointOfInterestTaskSettings>(
        "InspectPistol", {{"_objectId", 2004}});
    // A task of the same kind with another object id and a name the scene does not list, so
    // neither a cinematic nor a level change may follow.
    auto other = ReadSettings<Tundralis::Gameplay::Tasks::ApproachPointOfInterestTaskSettings>(
        "LookAround", {{"_objectId", 7}});
    DoneTask looked(*other);
    cinematics.CurrentTaskChanged(&looked, nullptr);
    EXPECT_TRUE(journal.empty());
    DoneTask inspected(*inspect);
    cinematics.CurrentTaskChanged(&inspected, nullptr);
    // The whole journal is this one line, so no cinematic started either: the scene lists none for
    // "InspectPistol". As in the electricity case, the id raised (201) is not the id in the
    // settings (2004).
    EXPECT_EQ(journal, (Journal{"level up 201 data only"})) << "no gate object in this scene to raise";
}

TEST_F(CinematicModelTest, AFinishedLevelAdvancesTheStoryAtOnceAndTheOutroLoadsTheNextScene) {
    LoadScene();
    auto& cinematics = Make();
    session.levelCompleted.Raise();
    // Stops the test if nothing was logged, because front() on an empty journal is undefined.
    ASSERT_GE(journal.size(), 1u);
    // The story must advance before the outro starts, ahead of even the lines for gameplay going
    // off. A player who leaves during the outro then has the level counted as completed.
    EXPECT_EQ(journal.front(), "scene completed");
    EXPECT_EQ(cinematics.PlayingCinematic(), DirectorNamed("Outro"));
    // Loading waits for the outro to end; doing it now would cut the cinematic off.
    EXPECT_FALSE(Logged("next scene"));
    journal.clear();
    PlayToTheEnd();
    EXPECT_TRUE(Logged("next scene"));
    EXPECT_FALSE(Logged("cinematic window hidden")) << "the next scene's loading replaces the window";
}

TEST_F(CinematicModelTest, WithoutAnOutroTheNextSceneLoadsWithTheLevelCompletion) {
    LoadScene({true, false, false});
    Make();
    // No frame is stepped, so both lines are written within the event itself. The exact comparison
    // also shows that gameplay is not switched off when there is no outro to play.
    session.levelCompleted.Raise();
    EXPECT_EQ(journal, (Journal{"scene completed", "next scene"}));
}

TEST_F(CinematicModelTest, AScavengeOrExpeditionFinishingItsChainLeavesTheStoryWhereItIs) {
    // The default scene has an outro, so the empty journals below also show that these two models
    // do not play it when the level completes.
    LoadScene();
    Make<Tundralis::Gameplay::ScavengesCinematicModel>();
    session.levelCompleted.Raise();
    EXPECT_TRUE(journal.empty()) << "the episode the player returns to is not skipped";
    Make<Tundralis::Gameplay::ExpeditionCinematicModel>();
    session.levelCompleted.Raise();
    EXPECT_TRUE(journal.empty());
}

TEST_F(CinematicModelTest, ASecondCinematicStopsTheFirstSilentlyAndGameplayComesBackOnce) {
    LoadScene();
    auto& cinematics = Make();
    ASSERT_TRUE(cinematics.TryShowIntro());
    // 0.3 s into the 1 s intro, so it is still playing when the task's cinematic takes over.
    host.StepFrames(3, 0.1f);
    // No fields are needed here, because the name alone links the task to its cinematic in this
    // model.
    auto fuse = ReadSettings<Tundralis::Gameplay::Tasks::UpgradeObjectTaskSettings>("FixFuse", nlohmann::json::object());
    DoneTask done(*fuse);
    cinematics.CurrentTaskChanged(&done, nullptr);
    EXPECT_FALSE(DirectorNamed("Intro")->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "camera on"), 0) << "the first one's end is not handled";
    PlayToTheEnd();
    // Gameplay went off for the intro and again for the second cinematic, yet must come back once,
    // at the end of the one that played through.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "camera on"), 1);
    EXPECT_FALSE(Logged("gameplay window")) << "the intro's end handling never ran";
}

TEST_F(CinematicModelTest, AScavengeIntroAnnouncesItsEndInsteadOfShowingTheHud) {
    LoadScene();
    auto& cinematics = Make<Tundralis::Gameplay::ScavengesCinematicModel>();
    int stopped = 0;
    // Subscribed before the intro starts; the count of exactly 1 below rules out a second
    // announcement for the same end.
    cinematics.SubscribeIntroCinematicStopped([&] { ++stopped; });
    ASSERT_TRUE(cinematics.TryShowIntro());
    PlayToTheEnd();
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(Logged("gameplay window"));
    EXPECT_TRUE(Logged("spawning on")) << "coming back switches on what going off left alone";
}

TEST_F(CinematicModelTest, DisposingWhilePlayingStopsItAndEndsTheMixerStateWithoutGameplay) {
    LoadScene();
    auto& cinematics = Make();
    cinematics.TryShowIntro();
    // Removes the lines written by the intro's start, so what follows is the work of Dispose
    // alone.
    journal.clear();
    cinematics.Dispose();
    // The mixer is returned with 0.00 where the normal end uses 3.00, and none of the other
    // switches come back on.
    EXPECT_EQ(journal, (Journal{"mixer gameplay 0.00"}));
    EXPECT_FALSE(DirectorNamed("Intro")->GetGameObject()->IsActiveSelf());
    // Steps past the point where the intro would have ended and then raises an event the model
    // used to handle. Neither may add a line after Dispose.
    PlayToTheEnd();
    session.levelCompleted.Raise();
    EXPECT_EQ(journal, (Journal{"mixer gameplay 0.00"})) << "no longer listening";
}

struct TweenCase {
    const char* name;
    // What happens 0.4 s in, halfway through a tween that waits 0.2 s and then runs 0.5 s.
    enum { RunsOn, Killed, ModelDisposed } midway;
    // Kills the tween 0.1 s in, before its 0.2 s delay is over, so it never starts and gameplay
    // must never have gone off.
    bool killedInItsDelay;
    // The whole journal from handing over the tween to the last frame, so a second switch on or
    // off would show as well.
    Journal expected;
};

class TweenCinematics : public CinematicModelTest, public ::testing::WithParamInterface<TweenCase> {};

TEST_P(TweenCinematics, GameplayGoesOffWhenTheTweenStartsAndComesBackOnceWhenItEnds) {
    LoadScene();
    auto& cinematics = Make();
    float value = 0.0f;
    // The tween is due to start at 0.2 s and to end at 0.7 s. Its getter and setter refer to the
    // local value, which has to live as long as frames are stepped.
    Engine::Tween tween =
        Engine::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.5f).SetDelay(0.2f);
    cinematics.PlayTweenCinematic(tween);
    EXPECT_TRUE(journal.empty()) << "nothing before the tween starts";
    if (GetParam().killedInItsDelay) {
        host.StepFrames(1, 0.1f);
        tween.Kill();
    }
    // Brings the time to 0.4 s, which is past the delay, so in the cases without an early kill
    // gameplay is off at this point.
    host.StepFrames(4, 0.1f);
    if (GetParam().midway == TweenCase::Killed) tween.Kill();
    if (GetParam().midway == TweenCase::ModelDisposed) cinematics.Dispose();
    // Runs to 1.4 s, well past the natural end at 0.7 s, so a late or repeated return of gameplay
    // would be caught.
    host.StepFrames(10, 0.1f);
    EXPECT_EQ(journal, GetParam().expected);
}

// A kill must give the same journal as a normal end. After disposal only the lines for going off
// remain, and unlike disposal during a director's cinematic no mixer line follows.
INSTANTIATE_TEST_SUITE_P(
    Ends, TweenCinematics,
    ::testing::Values(TweenCase{"Completes", TweenCase::RunsOn, false, With(BaseDisable, BaseEnable)},
                      // Killed midway: gameplay would otherwise stay off for good.
                      TweenCase{"KilledMidway", TweenCase::Killed, false, With(BaseDisable, BaseEnable)},
                      TweenCase{"KilledBeforeItStarted", TweenCase::RunsOn, true, {}},
                      TweenCase{"ModelDisposedMidway", TweenCase::ModelDisposed, false, BaseDisable}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CinematicModelTest, ADirectorlessConfigIsLoggedAndSwitchesNothingOff) {
    LoadScene();
    auto& cinematics = Make();
    // A default config has no director. The model has to refuse before touching the switches,
    // because without a playback there would be no end to bring gameplay back.
    cinematics.PlayCinematic(Tundralis::Gameplay::CinematicConfig(), false);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, CinematicModelBase::NoDirectorMessage));
}

TEST_F(CinematicModelTest, SceneCinematicsGetTheirReferenceListOrAWarning) {
    LoadScene();
    // A goal's cinematic, initialised by its owner: not in the registry yet.
    auto* loneObject = Engine::GameObject::Create("LoneCinematic");
    // Kept inactive while the component is added and set up, so its id and its manual
    // initialisation are in place before it wakes.
    loneObject->SetActive(false);
    auto* lone = loneObject->AddComponent<Tundralis::Gameplay::SceneCinematic>();
    lone->Setup(OutroId, nullptr, true);
    loneObject->SetActive(true);
    auto& cinematics = Make();
    auto* gate = Tundralis::SceneObjectsRegistry::GetGuidOwner<Tundralis::Gameplay::SceneCinematic>(GateId, true);
    ASSERT_NE(gate, nullptr);
    // The gate cinematic of the scene document is the one counted. The lone one has not been
    // initialised and is therefore absent.
    ASSERT_EQ(cinematics.SceneCinematics().size(), 1u) << "every registered scene cinematic, at construction";
    EXPECT_TRUE(gate->HasInjectedReferences()) << "the scene context's list for its id";
    // OutroId is a valid id, but no reference list in the scene carries it. The result is a
    // warning ending in that id, and the cinematic is still accepted, which is why it is
    // unregistered below.
    cinematics.RegisterSceneCinematic(*lone);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Warning, CinematicModelBase::NoReferenceDataMessage + OutroId));
    EXPECT_FALSE(lone->HasInjectedReferences());
    cinematics.UnregisterSceneCinematic(*lone);
    cinematics.UnregisterSceneCinematic(*gate);
    EXPECT_TRUE(cinematics.SceneCinematics().empty());
}

TEST_F(CinematicModelTest, ASavedSeenFlagThatIsNoBooleanReadsFalseLoggedOnce) {
    Brask::BraskLogCapture log;
    Brask::ModelDataUpdates saved(Brask::DataGroupKey::CinematicModel, Brask::Version(1, 0));
    // Two bad flags are saved so that the single error expected below tells one message per load
    // from one message per flag.
    for (const std::string& id : {IntroId, OutroId}) {
        saved.Add(id, std::string("often"));
        Saving().RegisterCompositeDataKey(Brask::DataGroupKey::CinematicModel, id);
    }
    // Writes the group through the saving side before the restart, so the model built afterwards
    // meets the bad values when it loads.
    ASSERT_TRUE(Saving().Save(saved));
    Saving().SaveableData().Save();
    Restart();
    LoadScene();
    auto& cinematics = Make();
    EXPECT_FALSE(cinematics.Data().IsSeen(IntroId));
    EXPECT_FALSE(cinematics.Data().IsSeen(OutroId));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    // A flag that cannot be read counts as not seen, so the intro plays again instead of being
    // lost.
    EXPECT_TRUE(cinematics.TryShowIntro());
}

TEST(CinematicModelData, ARepeatedIdIsLoggedAndTheFirstKept) {
    Tests::TestHost host;
    Brask::BraskLogCapture log;
    // Three ids with one repeated give two entries and one logged error.
    Tundralis::Gameplay::CinematicModelData data({IntroId, FuseId, IntroId});
    EXPECT_EQ(data.SeenCinematics().size(), 2u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    data.UpdateCinematicStatus(FuseId, true);
    EXPECT_TRUE(data.IsSeen(FuseId));
    EXPECT_FALSE(data.IsSeen(OutroId)) << "an id of another scene";
}

// The standalone cinematic scene: its director, played by Begin.
class CinematicSceneTest : public ::testing::Test {
protected:
    Tests::TestHost host;
    Journal journal;
    FakeProgress progress{journal};
    // Built without a model holder; the tests set the active scene context by hand.
    Tundralis::ScenesModel scenes{nullptr};
};

TEST_F(CinematicSceneTest, ItsDirectorsEndAdvancesTheStoryAndLoadsTheNextScene) {
    auto* object = Engine::GameObject::Create("Opening");
    auto* director = object->AddComponent<Engine::PlayableDirector>();
    auto timeline = std::make_shared<Engine::TimelineAsset>();
    timeline->SetDuration(0.5);
    director->SetPlayableAsset(timeline);
    auto* context = Engine::GameObject::Create("Context")->AddComponent<Tundralis::Gameplay::CinematicSceneContext>();
    context->SetCinematic(director);
    // Must happen before the model is constructed, because the model looks for the context in its
    // constructor and logs an error there if it finds none.
    scenes.SetActiveSceneContext(context);
    Tundralis::Gameplay::CinematicSceneModel model(scenes, progress);
    host.StepFrames(3, 0.1f);
    EXPECT_TRUE(journal.empty()) << "waits for Begin";
    model.Begin();
    // 0.7 s is past the 0.5 s timeline, so the playback reaches its own end.
    host.StepFrames(7, 0.1f);
    EXPECT_EQ(journal, (Journal{"scene completed", "next scene"}));
}

// How a playback of the opening ends, 0.2 s into its 0.5 s: only its own end
// or a stop moves the story on; a scene torn down under it (a quit or an
// unload) leaves the story where it was.
struct OpeningEnd {
    const char* name;
    // Receives the optional itself and not just the host, so that the quit case can destroy the
    // host in the middle of the test.
    std::function<void(std::optional<Tests::TestHost>&, Engine::PlayableDirector&)> end;
    bool storyMovesOn;
};
// Lets GoogleTest print a case by its name; the struct holds a std::function, which would
// otherwise be shown as raw bytes.
void PrintTo(const OpeningEnd& end, std::ostream* out) { *out << end.name; }

class CinematicSceneEnd : public ::testing::TestWithParam<OpeningEnd> {};

TEST_P(CinematicSceneEnd, OnlyAPlaybackThatEndsMovesTheStoryOn) {
    std::optional<Tests::TestHost> host(std::in_place);
    Journal journal;
    FakeProgress progress{journal};
    Tundralis::ScenesModel scenes{nullptr};
    // Refers into the host, so it must not be used after the end function has run.
    Engine::Runtime& runtime = host->GetRuntime();
    // Objects created from here on belong to this scene, which is what lets the unload case take
    // the director away by the scene's name.
    runtime.SetActiveScene(&runtime.CreateScene("Opening"));
    auto* director = Engine::GameObject::Create("Director")->AddComponent<Engine::PlayableDirector>();
    auto timeline = std::make_shared<Engine::TimelineAsset>();
    timeline->SetDuration(0.5);
    director->SetPlayableAsset(timeline);
    auto* context = Engine::GameObject::Create("Context")->AddComponent<Tundralis::Gameplay::CinematicSceneContext>();
    context->SetCinematic(director);
    scenes.SetActiveSceneContext(context);
    Tundralis::Gameplay::CinematicSceneModel model(scenes, progress);
    model.Begin();
    host->StepFrames(2, 0.1f);
    ASSERT_TRUE(journal.empty());

    GetParam().end(host, *director);
    // The quit case has already destroyed the host. In the others the frames give a destruction or
    // an unload time to take effect.
    if (host) host->StepFrames(2, 0.1f);
    const Journal movedOn{"scene completed", "next scene"};
    EXPECT_EQ(journal, GetParam().storyMovesOn ? movedOn : Journal{});
    // Runs in all cases, so disposing has to work even when the director, its scene or the whole
    // host is gone.
    model.Dispose();
}

// Stepping 4 frames after the first 2 reaches 0.6 s, past the 0.5 s end. Stop ends the playback at
// once and counts as an end, whereas the three teardown cases must leave the journal empty.
INSTANTIATE_TEST_SUITE_P(
    Ends, CinematicSceneEnd,
    ::testing::Values(
        OpeningEnd{"ItPlaysToItsEnd",
                   [](std::optional<Tests::TestHost>& host, Engine::PlayableDirector&) { host->StepFrames(4, 0.1f); },
                   true},
        OpeningEnd{"ItIsStopped", [](std::optional<Tests::TestHost>&, Engine::PlayableDirector& d) { d.Stop(); },
                   true},
        OpeningEnd{"ItsObjectIsDestroyed",
                   [](std::optional<Tests::TestHost>&, Engine::PlayableDirector& d) {
                       Engine::Destroy(d.GetGameObject());
                   },
                   false},
        OpeningEnd{"ItsSceneIsUnloaded",
                   [](std::optional<Tests::TestHost>& host, Engine::PlayableDirector&) {
                       host->GetRuntime().UnloadSceneAsync("Opening");
                   },
                   false},
        OpeningEnd{"TheGameQuits",
                   [](std::optional<Tests::TestHost>& host, Engine::PlayableDirector&) {
                       // The quit is announced while the objects still exist, and only then is the
                       // host torn down.
                       host->GetRuntime().SendApplicationQuit();
                       host.reset();
                   },
                   false}),
    [](const ::testing::TestParamInfo<OpeningEnd>& info) { return std::string(info.param.name); });

// E1's shipped opening: every track bound to an object of its scene, the set
// switching along its 12 s and the story moving on at its end.
TEST(ShippedIntroCinematic, ItsTracksDriveTheSetForTwelveSecondsAndItsEndMovesTheStoryOn) {
    // The shipped scene uses timeline, camera and render components, so their types and the
    // scene's own context must be known before it is loaded.
    auto& types = Engine::TypeRegistry::Global();
    Engine::RegisterPlatformTimelineTypes(types);
    Engine::RegisterPlatformCameraTypes(types);
    Engine::RegisterPlatformRenderTypes(types);
    types.Register<Tundralis::Gameplay::CinematicSceneContext>("Tundralis.Gameplay.CinematicSceneContext");
    Tests::TestHost host(Tests::ShippedContentDir());
    Journal journal;
    FakeProgress progress{journal};
    Tundralis::ScenesModel scenes{nullptr};
    Engine::Scene& scene = host.GetRuntime().LoadScene("E1_cinematic_Intro");
    auto contexts = host.GetRuntime().FindObjectsOfType<Tundralis::Gameplay::CinematicSceneContext>(true);
    ASSERT_EQ(contexts.size(), 1u);
    Engine::PlayableDirector* director = contexts.front()->Cinematic();
    ASSERT_NE(director, nullptr);
    ASSERT_NE(director->GetPlayableAsset(), nullptr);
    EXPECT_DOUBLE_EQ(director->GetDuration(), 12.0);
    std::vector<const Engine::TrackAsset*> unbound;
    // A std::function, because the lambda calls itself to go down through nested groups.
    std::function<void(const Engine::TrackAsset&)> walk = [&](const Engine::TrackAsset& track) {
        // Only tracks without children need a binding; a group that merely holds other tracks is
        // passed over and its children are checked instead.
        if (track.GetChildTracks().empty() && director->GetGenericBinding(&track) == nullptr) unbound.push_back(&track);
        for (const auto& child : track.GetChildTracks()) walk(*child);
    };
    for (const auto& track : director->GetPlayableAsset()->GetRootTracks()) walk(*track);
    EXPECT_TRUE(unbound.empty()) << unbound.size() << " tracks name no object of the scene";

    scenes.SetActiveSceneContext(contexts.front());
    Tundralis::Gameplay::CinematicSceneModel model(scenes, progress);
    model.Begin();
    // Gives false for a missing object as well as for a hidden one. The title card and the
    // blizzard are each expected shown at one check and hidden at the other, so a wrong path would
    // not go unnoticed.
    const auto shown = [&scene](const char* path) {
        Engine::GameObject* object = scene.FindByPath(path);
        return object != nullptr && object->IsActiveSelf();
    };
    host.StepFrames(50, 0.1f);  // 5 s
    EXPECT_TRUE(shown("Set/Blizzard"));
    EXPECT_TRUE(shown("Set/Snowmobile"));
    EXPECT_FALSE(shown("TitleCard"));
    host.StepFrames(50, 0.1f);  // 10 s
    EXPECT_FALSE(shown("Set/Blizzard"));
    EXPECT_TRUE(shown("Set/Cabin/Light"));
    EXPECT_TRUE(shown("TitleCard"));
    EXPECT_TRUE(journal.empty()) << "still playing";
    // Reaches 12.5 s, just past the 12 s timeline; the story must not have moved before that.
    host.StepFrames(25, 0.1f);
    EXPECT_EQ(journal, (Journal{"scene completed", "next scene"}));
}

TEST_F(CinematicSceneTest, WithoutItsContextTheErrorIsLoggedAndTheStoryMovesOn) {
    // No scene context has been set, so the constructor logs the error, but the model stays
    // usable.
    Tundralis::Gameplay::CinematicSceneModel model(scenes, progress);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, "NO CINEMATIC SCENE CONTEXT"));
    // With nothing to play, Begin moves the story on at once and no frame is needed. Otherwise the
    // player would be stuck in an empty scene.
    model.Begin();
    EXPECT_EQ(journal, (Journal{"scene completed", "next scene"}));
    model.Begin();
    EXPECT_EQ(journal.size(), 2u) << "moved on once";
}

}  // namespace CinematicModelTestsLocal
