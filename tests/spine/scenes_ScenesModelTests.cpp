/*
 * Follows scenes through the scenes model: loading, held-back activation, the search for the
 * scene's context, unloading, failure and disposal. The fixture writes three scene documents that
 * differ in where their context object stands, and subscribes to the model's four events. Each
 * event is recorded as text together with whether the model counted the scene as loaded at that
 * moment, so the tests check the order of the bookkeeping as well as that of the events. Work that
 * spans frames moves on when a test steps the host. The last test checks the names and numbers of
 * the scene enumeration itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "spine/scenes/RegisterScenesTypes.h"
#include "spine/scenes/SceneContext.h"
#include "spine/scenes/ScenesModel.h"
#include "tests/support/TestHost.h"

namespace ScenesModelTests {

// Two context classes with nothing of their own, so that a test can ask for one while an object of
// the other is active.
class GameplayContext : public Tundralis::SceneContext {
public:
    ENGINE_CLASS(GameplayContext, SceneContext)
};
class CinematicContext : public Tundralis::SceneContext {
public:
    ENGINE_CLASS(CinematicContext, SceneContext)
};

}  // namespace ScenesModelTests

namespace ScenesModelTestsLocal {

using Tundralis::Scene;
using namespace ScenesModelTests;

// Without a component type the component list stays empty: Object("Terrain") gives {"name":
// "Terrain", "components": []}. The text is joined without escaping, so names must not contain
// quotes or backslashes.
std::string Object(const std::string& name, const std::string& componentType = {}) {
    std::string components;
    if (!componentType.empty()) components = R"({"$type": ")" + componentType + R"(", "fields": {}})";
    return R"({"name": ")" + name + R"(", "components": [)" + components + "]}";
}

// The separator goes before each object except the first, which keeps the list valid JSON for
// none, one or several objects.
std::string SceneDocument(const std::vector<std::string>& objects) {
    std::string list;
    for (const auto& object : objects) list += (list.empty() ? "" : ", ") + object;
    return R"({"objects": [)" + list + "]}";
}

class ScenesModelTest : public ::testing::Test {
protected:
    ScenesModelTest() {
        Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
        Tundralis::RegisterScenesTypes(types);
        types.Register<GameplayContext>("SpineTests.GameplayContext");
        types.Register<CinematicContext>("SpineTests.CinematicContext");
        // The persistent scene is active before any other loads, as at start-up.
        host.GetRuntime().CreateScene("PersistentScene");
        // The context object comes first in E2_TheRoad, is missing from E3_TheBase and comes last
        // of three in E4_TheCure. The context tests below depend on these positions.
        host.WriteContent("scenes/E2_TheRoad.json",
                          SceneDocument({Object("Context", "SpineTests.GameplayContext"), Object("Terrain")}));
        host.WriteContent("scenes/E3_TheBase.json", SceneDocument({Object("Terrain"), Object("Lights")}));
        host.WriteContent("scenes/E4_TheCure.json", SceneDocument({Object("Terrain"), Object("Lights"),
                                                                   Object("Context", "SpineTests.CinematicContext")}));
        // Subscribed after the persistent scene was created, so its creation leaves no entry in
        // the events.
        model.SceneLoadingStarted.Subscribe([this](Scene scene) { Record("LoadingStarted", scene); });
        model.SceneLoaded.Subscribe([this](Scene scene) { Record("Loaded", scene); });
        model.SceneActivated.Subscribe([this](Scene scene) { Record("Activated", scene); });
        model.SceneUnloaded.Subscribe([this](Scene scene) { Record("Unloaded", scene); });
    }

    // Asks the model during the handler, not afterwards. "Loaded X" without the suffix therefore
    // means that the event came before the scene was counted as loaded.
    void Record(const char* what, Scene scene) {
        events.push_back(std::string(what) + " " + std::string(Tundralis::SceneName(scene)) +
                         (model.IsSceneLoaded(scene) ? " (loaded)" : ""));
    }

    // With activation allowed from the start, a single frame takes an existing scene from request
    // to active.
    void LoadAndActivate(Scene scene) {
        model.LoadScene(scene, true);
        host.StepFrames(1);
    }

    Tests::TestHost host;
    Tundralis::ScenesModel model{nullptr};
    std::vector<std::string> events;
};

TEST_F(ScenesModelTest, HeldBackLoadActivatesOnlyWhenAllowed) {
    EXPECT_EQ(model.CurrentScene(), Scene::PersistentScene);
    auto progress = model.LoadScene(Scene::E2_TheRoad, false);
    // Recorded before a frame was stepped: the start event is raised within LoadScene itself.
    EXPECT_EQ(events, std::vector<std::string>{"LoadingStarted E2_TheRoad"});

    host.StepFrames(5);
    EXPECT_EQ(events.size(), 1u);
    // A held load stops at 0.9 and stays there however many frames pass; it reaches 1.0 once
    // activation has been allowed and a frame has run.
    EXPECT_FLOAT_EQ(progress->GetProgress(), 0.9f);
    EXPECT_FALSE(model.IsSceneLoaded(Scene::E2_TheRoad));
    EXPECT_EQ(model.CurrentScene(), Scene::PersistentScene);

    // Gives permission without finishing the load; the remaining events come with the next frame.
    model.AllowSceneActivation(Scene::E2_TheRoad);
    host.StepFrames(1);
    // Not yet counted as loaded inside its own handlers.
    EXPECT_EQ(events, (std::vector<std::string>{"LoadingStarted E2_TheRoad", "Loaded E2_TheRoad",
                                                "Activated E2_TheRoad"}));
    EXPECT_TRUE(model.IsSceneLoaded(Scene::E2_TheRoad));
    EXPECT_FLOAT_EQ(progress->GetProgress(), 1.0f);
    EXPECT_EQ(model.CurrentScene(), Scene::E2_TheRoad);
    EXPECT_EQ(host.GetRuntime().GetActiveScene()->GetName(), "E2_TheRoad");
    ASSERT_NE(model.ActiveSceneContext(), nullptr);
    EXPECT_EQ(model.ActiveSceneContext()->GetGameObject()->GetName(), "Context");
}

TEST_F(ScenesModelTest, AllowingAnotherSceneLeavesAHeldLoadAlone) {
    model.LoadScene(Scene::E2_TheRoad, false);
    // Permission counts for the scene it names. Neither another scene nor None may release the
    // held load.
    model.AllowSceneActivation(Scene::E3_TheBase);
    model.AllowSceneActivation(Scene::None);
    host.StepFrames(3);
    EXPECT_EQ(events, std::vector<std::string>{"LoadingStarted E2_TheRoad"});
    EXPECT_EQ(model.CurrentScene(), Scene::PersistentScene);
}

TEST_F(ScenesModelTest, SceneWithoutContextKeepsThePreviousOneAndReports) {
    LoadAndActivate(Scene::E2_TheRoad);
    Tundralis::SceneContext* previous = model.ActiveSceneContext();
    ASSERT_NE(previous, nullptr);
    // Leaves just the messages of the second load for the comparison below.
    host.GetLog().Clear();

    LoadAndActivate(Scene::E3_TheBase);
    EXPECT_EQ(model.CurrentScene(), Scene::E3_TheBase);
    // The current scene changes although no context was found, so the two can belong to different
    // scenes. Here the context is still the one from E2_TheRoad, which has not been unloaded.
    EXPECT_EQ(model.ActiveSceneContext(), previous);
    EXPECT_EQ(host.GetLog().Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{
                  "Terrain", "0", "2",
                  "SceneModel.UpdateActiveSceneController() error: SceneContext must be first object on scene "
                  "E3_TheBase"}));
}

// The context is the third root object of E4_TheCure, so a search that stopped at the first root
// would return null and log an error.
TEST_F(ScenesModelTest, ContextIsFoundOnAnyRootObject) {
    LoadAndActivate(Scene::E4_TheCure);
    auto* context = model.TryGetActiveSceneContext<CinematicContext>(false);
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->GetGameObject()->GetPath(), "Context");
    EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Error), 0u);
}

TEST_F(ScenesModelTest, ContextOfAnotherClassIsNoneAndReportedUnlessSilent) {
    LoadAndActivate(Scene::E2_TheRoad);
    host.GetLog().Clear();
    // The argument silences the report but does not change the result: null both times, with an
    // error in the second call alone. That error gives the name of the context's object and the
    // registered name of the wanted class.
    EXPECT_EQ(model.TryGetActiveSceneContext<CinematicContext>(true), nullptr);
    EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(model.TryGetActiveSceneContext<CinematicContext>(false), nullptr);
    EXPECT_EQ(host.GetLog().Messages(Engine::LogLevel::Error),
              std::vector<std::string>{"Can't cast active scene context Context to SpineTests.CinematicContext"});
    // The failed requests left the active context as it was.
    EXPECT_NE(model.TryGetActiveSceneContext<GameplayContext>(false), nullptr);
}

TEST_F(ScenesModelTest, DestroyedContextReadsAsNone) {
    LoadAndActivate(Scene::E2_TheRoad);
    Engine::Destroy(model.ActiveSceneContext()->GetGameObject());
    // Asked in the same frame as the destruction: a destroyed context is already reported as none,
    // before the next frame runs.
    EXPECT_EQ(model.TryGetActiveSceneContext<GameplayContext>(true), nullptr);
    host.StepFrames(1);
    EXPECT_EQ(model.ActiveSceneContext(), nullptr);
}

TEST_F(ScenesModelTest, ActiveSceneWithAnUnknownNameIsThePersistentScene) {
    LoadAndActivate(Scene::E2_TheRoad);
    events.clear();
    Engine::Runtime& runtime = host.GetRuntime();
    // The scene is switched at the runtime, past the model, and no frame is stepped, so the model
    // has to hear of the change at once. The name matches no member of the enumeration and is
    // taken as PersistentScene.
    runtime.SetActiveScene(&runtime.CreateScene("GameReloadingScene"));
    EXPECT_EQ(model.CurrentScene(), Scene::PersistentScene);
    EXPECT_EQ(events, std::vector<std::string>{"Activated PersistentScene"});
}

TEST_F(ScenesModelTest, UnloadRaisesUnloadedAndForgetsTheScene) {
    LoadAndActivate(Scene::E2_TheRoad);
    // A second scene is activated first, so that the one being unloaded is not the active one.
    LoadAndActivate(Scene::E3_TheBase);
    events.clear();
    model.UnloadScene(Scene::E2_TheRoad);
    // Unloading is a request that is carried out in the next frame; until then the scene still
    // counts as loaded.
    EXPECT_TRUE(model.IsSceneLoaded(Scene::E2_TheRoad));
    host.StepFrames(1);
    // The suffix shows the order: handlers run while the scene is still counted, and it is
    // forgotten after them.
    EXPECT_EQ(events, std::vector<std::string>{"Unloaded E2_TheRoad (loaded)"});
    EXPECT_FALSE(model.IsSceneLoaded(Scene::E2_TheRoad));
    EXPECT_TRUE(model.IsSceneLoaded(Scene::E3_TheBase));
    EXPECT_EQ(host.GetRuntime().GetSceneByName("E2_TheRoad"), nullptr);
}

TEST_F(ScenesModelTest, FailedLoadFinalizesNothing) {
    model.LoadScene(Scene::E1_TheBeginning, true);  // no such document
    host.StepFrames(2);
    // The start event is raised even when the load then fails, so a listener cannot count on a
    // Loaded event following each start.
    EXPECT_EQ(events, std::vector<std::string>{"LoadingStarted E1_TheBeginning"});
    EXPECT_FALSE(model.IsSceneLoaded(Scene::E1_TheBeginning));
    EXPECT_EQ(model.CurrentScene(), Scene::PersistentScene);
}

TEST_F(ScenesModelTest, AfterDisposeNothingIsFinalizedOrFollowed) {
    model.LoadScene(Scene::E2_TheRoad, true);
    // Disposed while the load is still under way. The second call checks that disposing twice does
    // no harm.
    model.Dispose();
    model.Dispose();
    host.StepFrames(1);
    EXPECT_EQ(events, std::vector<std::string>{"LoadingStarted E2_TheRoad"});
    EXPECT_FALSE(model.IsSceneLoaded(Scene::E2_TheRoad));
    Engine::Runtime& runtime = host.GetRuntime();
    // Changes the active scene at the runtime directly, which a live model would answer with an
    // event and a new current scene.
    runtime.SetActiveScene(runtime.GetSceneByName("E2_TheRoad"));
    EXPECT_EQ(model.CurrentScene(), Scene::PersistentScene);
    EXPECT_EQ(events.size(), 1u);
}

TEST(SceneNames, EveryMemberRoundTripsItsBuildName) {
    for (const auto& member : Brask::EnumTraits<Scene>::Members) {
        Scene parsed = Scene::PersistentScene;
        ASSERT_TRUE(Tundralis::TryParseScene(member.name, parsed)) << member.name;
        EXPECT_EQ(parsed, member.value);
        EXPECT_EQ(Tundralis::SceneName(member.value), member.name);
    }
    Scene parsed = Scene::E2_TheRoad;
    // Names are compared with regard to case, so the lower-case spelling is refused.
    EXPECT_FALSE(Tundralis::TryParseScene("e2_theroad", parsed));
    // A value without a member is written as its number instead of failing.
    EXPECT_EQ(Tundralis::SceneText(static_cast<Scene>(42)), "42");
    // The numbers are fixed, not just the names: scene settings can refer to a scene by number,
    // and renumbering the members would make such an entry mean another scene.
    EXPECT_EQ(static_cast<int>(Scene::E3_Scav_Military), 304);
    EXPECT_EQ(static_cast<int>(Scene::None), -1);
}

}  // namespace ScenesModelTestsLocal
