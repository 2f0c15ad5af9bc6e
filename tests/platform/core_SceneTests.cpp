/*
 * Loads scenes from JSON documents written into a test host and checks the objects, fields,
 * references and templates that result, then async loads, unloading and kept objects. Documents
 * name component types by string, so a type must be in the global registry before a scene that
 * uses it is loaded. Spinner reads the authored fields in ReadFields and notes in Awake what was
 * already in place. Broken documents surface as a ContentError from a direct load, and as a failed
 * operation with a logged error from an async one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/ClassBase.h"
#include "platform/core/ContentError.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "tests/support/TestHost.h"

namespace SceneTestsLocal {

// A component with every kind of authored field the scenes use.
class Spinner : public Engine::Component {
public:
    ENGINE_CLASS(Spinner, Component)
    float speed = 0;
    int count = 0;
    std::string label;
    glm::vec3 axis{0.0f};
    Engine::Ref<Engine::GameObject> target;
    Engine::Ref<Spinner> partner;
    const Engine::Template* spawn = nullptr;
    bool awoke = false;
    // Taken during Awake, because looking at target after the load could not tell when it was
    // resolved.
    bool targetSetBeforeAwake = false;

    void ReadFields(Engine::FieldReader& fields) override {
        speed = fields.Float("speed", 1.5f);
        count = fields.Int("count");
        label = fields.String("label", "none");
        axis = fields.Vec3("axis");
        // The member itself is handed over, so it can be filled after this call. Root's target,
        // for example, names Other/Child, which stands later in the same document.
        fields.Reference("target", target);
        fields.Reference("partner", partner);
        // Spinner keeps a plain pointer to the template and never frees it.
        spawn = fields.TemplateRef("spawn");
    }

protected:
    void Awake() override {
        awoke = true;
        targetSetBeforeAwake = static_cast<bool>(target);
    }
};

class SceneTest : public ::testing::Test {
protected:
    // Runs before each test, so the same name is registered repeatedly within one process, and a
    // repeat must do no harm.
    void SetUp() override { Engine::TypeRegistry::Global().Register<Spinner>("Tests.Spinner"); }
    Tests::TestHost host;
};

// Root points forward to Other and its child. Other's spinner is disabled and Child is inactive,
// so the references must also reach things that are switched off.
const char* kScene = R"({
  "objects": [
    { "name": "Root", "position": [1, 2, 3],
      "components": [ { "$type": "Tests.Spinner",
                        "fields": { "speed": 4, "count": 2, "label": "hi", "axis": [0, 1, 0],
                                    "target": "Other/Child", "partner": "Other", "spawn": "Crate" } } ] },
    { "name": "Other",
      "components": [ { "$type": "Tests.Spinner", "enabled": false } ],
      "children": [ { "name": "Child", "active": false } ] }
  ]
})";

TEST_F(SceneTest, LoadsObjectsFieldsAndReferences) {
    host.WriteContent("scenes/Level.json", kScene);
    // Root's spawn field names this template, so it is written before the scene loads.
    host.WriteContent("templates/Crate.json", R"({ "name": "Crate", "children": [ { "name": "Lid" } ] })");
    Engine::Scene& scene = host.GetRuntime().LoadScene("Level");

    ASSERT_EQ(scene.GetRootCount(), 2);
    EXPECT_EQ(scene.RootObjects()[0]->GetName(), "Root");  // authored order
    auto* spinner = scene.FindByPath("Root")->GetComponent<Spinner>();
    // Asserts rather than expects, since the lines below dereference the pointer.
    ASSERT_NE(spinner, nullptr);
    EXPECT_FLOAT_EQ(spinner->speed, 4.0f);
    EXPECT_EQ(spinner->count, 2);
    EXPECT_EQ(spinner->label, "hi");
    EXPECT_EQ(spinner->axis, glm::vec3(0, 1, 0));
    EXPECT_TRUE(spinner->awoke);
    EXPECT_TRUE(spinner->targetSetBeforeAwake);  // references resolve before Awake
    EXPECT_EQ(spinner->target.Get(), scene.FindByPath("Other/Child"));
    // The document gives only the object path "Other"; the type of the reference selects the
    // Spinner on it.
    EXPECT_EQ(spinner->partner.Get(), scene.FindByPath("Other")->GetComponent<Spinner>());
    EXPECT_FALSE(spinner->partner->IsEnabled());
    EXPECT_FALSE(scene.FindByPath("Other/Child")->IsActiveInHierarchy());
    EXPECT_EQ(scene.FindByPath("Root")->GetTransform().GetPosition(), glm::vec3(1, 2, 3));

    ASSERT_NE(spinner->spawn, nullptr);
    // With Root's transform as parent the copy lands below Root, and the template's own child Lid
    // comes along.
    Engine::GameObject* crate = host.GetRuntime().Instantiate(*spinner->spawn, &scene.FindByPath("Root")->GetTransform());
    EXPECT_EQ(crate->GetPath(), "Root/Crate");
    EXPECT_NE(crate->GetTransform().Find("Lid"), nullptr);
    EXPECT_EQ(host.GetRuntime().GetActiveScene(), &scene);
}

TEST_F(SceneTest, AsyncLoadHeldAtNinetyPercentUntilActivationIsAllowed) {
    host.WriteContent("scenes/Level.json", kScene);
    host.WriteContent("templates/Crate.json", R"({ "name": "Crate" })");
    // Gives the runtime an active scene beforehand, which keeps that role after the additive load
    // and takes it back once Level is unloaded.
    host.GetRuntime().CreateScene("Persistent");
    Engine::Scene* changedTo = nullptr;
    // Ends with the test.
    Engine::Subscription watch(host.GetRuntime().ActiveSceneChanged,
                               [&changedTo](Engine::Scene*, Engine::Scene* now) { changedTo = now; });

    auto operation = host.GetRuntime().LoadSceneAsync("Level");
    // Set before the first frame, so the load cannot activate by itself. Three frames then leave
    // progress at 0.9, with the operation not done and the scene not findable by name.
    operation->SetAllowSceneActivation(false);
    int completed = 0;
    // Counts instead of setting a flag, so a second completion would show up as 2.
    operation->Completed.Subscribe([&](Engine::AsyncOperation&) { ++completed; });
    EXPECT_FLOAT_EQ(operation->Progress(), 0.0f);
    host.StepFrames(3);
    EXPECT_FLOAT_EQ(operation->Progress(), 0.9f);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(host.GetRuntime().GetSceneByName("Level"), nullptr);

    operation->SetAllowSceneActivation(true);
    // One frame after permission is enough to finish: progress goes from 0.9 to 1 and the scene
    // can be found.
    host.StepFrames(1);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FLOAT_EQ(operation->Progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    Engine::Scene* level = host.GetRuntime().GetSceneByName("Level");
    ASSERT_NE(level, nullptr);
    EXPECT_NE(host.GetRuntime().GetActiveScene(), level);  // additive keeps the active scene
    EXPECT_TRUE(host.GetRuntime().SetActiveScene(level));
    EXPECT_EQ(changedTo, level);

    // Level is the active scene at this point, so its unloading must hand the role to Persistent.
    auto unload = host.GetRuntime().UnloadSceneAsync("Level");
    host.StepFrames(1);
    EXPECT_TRUE(unload->IsDone());
    EXPECT_EQ(host.GetRuntime().GetSceneByName("Level"), nullptr);
    EXPECT_EQ(host.GetRuntime().GetActiveScene()->GetName(), "Persistent");
}

// Counts its object's ends and notes the active scene at each.
class EndWatcher : public Engine::Component {
public:
    ENGINE_CLASS(EndWatcher, Component)
    static inline std::vector<std::string> activeAtEnd;

protected:
    void OnDestroy() override {
        Engine::Scene* active = Engine::Runtime::Current().GetActiveScene();
        activeAtEnd.push_back(active != nullptr ? active->GetName() : "<none>");
    }
};

TEST_F(SceneTest, TheRuntimesEndUnloadsEverySceneWithoutMakingAnotherOneActive) {
    Engine::TypeRegistry::Global().Register<EndWatcher>("Tests.EndWatcher");
    // The list is static and keeps entries from earlier tests in the process.
    EndWatcher::activeAtEnd.clear();
    std::vector<std::string> changes;
    {
        // A separate host in its own block, because its destruction is the thing tested. The
        // changes list is declared outside, since the subscriber holds a reference to it and it is
        // read after the block.
        Tests::TestHost world;
        world.WriteContent("scenes/Holder.json", R"({ "objects": [ { "name": "Root", "components": [ { "$type": "Tests.EndWatcher" } ] } ] })");
        world.WriteContent("scenes/Level.json", R"({ "objects": [ { "name": "Ground", "components": [ { "$type": "Tests.EndWatcher" } ] } ] })");
        world.GetRuntime().LoadScene("Holder", Engine::LoadSceneMode::Additive);
        Engine::Scene& level = world.GetRuntime().LoadScene("Level", Engine::LoadSceneMode::Additive);
        // Done before the subscription below, so this change is not part of the list.
        ASSERT_TRUE(world.GetRuntime().SetActiveScene(&level));
        // A game that outlives its level hears of every scene change, as a
        // scenes model would; the end of the run is none.
        world.GetRuntime().ActiveSceneChanged.Subscribe([&changes](Engine::Scene*, Engine::Scene* now) {
            changes.push_back(now != nullptr ? now->GetName() : "<none>");
        });
    }
    EXPECT_EQ(changes, std::vector<std::string>{});
    // One entry for each scene's watcher: the first ended with Level active, the second with no
    // active scene. "Holder" in the list would mean it had been made active on the way out.
    EXPECT_EQ(EndWatcher::activeAtEnd, (std::vector<std::string>{"Level", "<none>"}));
}

TEST_F(SceneTest, KeptObjectsSurviveSingleLoads) {
    host.WriteContent("scenes/A.json", R"({ "objects": [ { "name": "Keeper" }, { "name": "Temp" } ] })");
    host.WriteContent("scenes/B.json", R"({ "objects": [ { "name": "New" } ] })");
    Engine::Scene& a = host.GetRuntime().LoadScene("A");
    Engine::GameObject* keeper = a.FindByPath("Keeper");
    // A weak reference, because the next load frees Temp and a plain pointer could not be tested
    // afterwards.
    Engine::Ref<Engine::GameObject> temp(a.FindByPath("Temp"));
    host.GetRuntime().DontDestroyOnLoad(keeper);
    host.GetRuntime().LoadScene("B", Engine::LoadSceneMode::Single);
    // No frame is stepped: Temp is already freed when the Single load returns.
    EXPECT_FALSE(temp);
    // Compares addresses, so the survivor must be the same object and not a rebuilt one.
    EXPECT_EQ(host.GetRuntime().FindByPath("Keeper"), keeper);
    EXPECT_EQ(host.GetRuntime().GetActiveScene()->GetName(), "B");
}

// Keeps its root across scene loads from its own Awake, as persistent
// services do.
class SelfKeeper : public Engine::Component {
public:
    ENGINE_CLASS(SelfKeeper, Component)
protected:
    // Takes the root out of its scene while the load is still waking that scene's objects.
    void Awake() override { Engine::Runtime::Current().DontDestroyOnLoad(GetGameObject()); }
};

// A load that walks the roots by index is the danger: when Kept leaves [Kept, Next] at index 0,
// Next moves to 0 and a step to index 1 would miss it. Next's awoke flag shows whether that
// happened.
TEST_F(SceneTest, ARootKeptFromItsAwakeDoesNotSkipTheNextRoot) {
    Engine::TypeRegistry::Global().Register<SelfKeeper>("Tests.SelfKeeper");
    host.WriteContent("scenes/A.json", R"({ "objects": [
        { "name": "Kept", "components": [ { "$type": "Tests.SelfKeeper" } ] },
        { "name": "Next", "components": [ { "$type": "Tests.Spinner" } ] } ] })");
    Engine::Scene& a = host.GetRuntime().LoadScene("A");
    Engine::GameObject* next = a.FindByPath("Next");
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->GetComponent<Spinner>()->awoke);
    // Kept no longer belongs to scene A, yet the runtime as a whole still finds it.
    EXPECT_EQ(a.FindByPath("Kept"), nullptr);
    EXPECT_NE(host.GetRuntime().FindByPath("Kept"), nullptr);
}

// A broken scene document together with the object path and field its error must report.
struct BadDocument {
    const char* name;
    const char* scene;
    const char* objectPath;
    const char* field;
};

// Builds on SceneTest for its SetUp: with Tests.Spinner registered, the cases that use it fail on
// their field and not on an unknown type.
class BadSceneTest : public SceneTest, public ::testing::WithParamInterface<BadDocument> {};

TEST_P(BadSceneTest, ErrorNamesFileObjectAndField) {
    host.WriteContent("scenes/Bad.json", GetParam().scene);
    try {
        host.GetRuntime().LoadScene("Bad");
        FAIL() << "expected a content error";
    } catch (const Engine::ContentError& error) {
        // The file is matched by its ending part, while object path and field must match exactly.
        EXPECT_NE(error.File().find("Bad.json"), std::string::npos);
        EXPECT_EQ(error.ObjectPath(), GetParam().objectPath);
        EXPECT_EQ(error.Field(), GetParam().field);
    }
    EXPECT_EQ(host.GetRuntime().GetSceneByName("Bad"), nullptr);  // nothing half-built stays
}

// Broken syntax is reported with no object or field. Elsewhere nested objects are joined by a
// slash, as in A/B, and component fields carry the component's index, as in components[0].count.
const BadDocument kBadDocuments[] = {
    {"Syntax", R"({ "objects": [ { "name": "A",, } ] })", "", ""},
    {"UnknownType", R"({ "objects": [ { "name": "A", "components": [ { "$type": "No.Such" } ] } ] })", "A",
     "components[0].$type"},
    {"WrongFieldType",
     R"({ "objects": [ { "name": "A", "children": [ { "name": "B", "components": [ { "$type": "Tests.Spinner", "fields": { "count": "two" } } ] } ] } ] })",
     "A/B", "components[0].count"},
    {"MissingReference",
     R"({ "objects": [ { "name": "A", "components": [ { "$type": "Tests.Spinner", "fields": { "target": "Nowhere" } } ] } ] })",
     "A", "components[0].target"},
    {"BadPosition", R"({ "objects": [ { "name": "A", "position": [1, 2] } ] })", "A", "position"},
};

INSTANTIATE_TEST_SUITE_P(Documents, BadSceneTest, ::testing::ValuesIn(kBadDocuments),
                         [](const auto& info) { return std::string(info.param.name); });

// Nothing is thrown at the caller here. The failed operation still counts as done, so code that
// waits on IsDone must ask Failed as well.
TEST_F(SceneTest, AsyncLoadOfBrokenSceneFailsWithLoggedError) {
    host.WriteContent("scenes/Broken.json", "{ nope");
    auto operation = host.GetRuntime().LoadSceneAsync("Broken");
    host.StepFrames(1);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(operation->Failed());
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "Broken.json"));
}

}  // namespace SceneTestsLocal
