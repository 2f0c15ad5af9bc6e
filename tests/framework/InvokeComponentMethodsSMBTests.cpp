/*
 * Drives InvokeComponentMethodsSMB, a state behaviour that calls a component's method, chosen by a
 * text id, when an animator state is entered, updated or left. The fixture enters its test classes
 * in the global type and method registries; the behaviour then looks for the component type on the
 * Animator's object and its parents and matches the id, either a plain name or a name with its
 * parameter such as "Play#int". A stored MethodArgument supplies the value. The tests mostly call
 * the state callbacks directly, while one goes through a controller loaded from JSON.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/TypeExtensions.h"
#include "framework/animation/InvokeComponentMethodsSMB.h"
#include "platform/animation/AnimationWorld.h"
#include "platform/animation/Animator.h"
#include "platform/core/ClassBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "tests/support/TestHost.h"

namespace InvokeComponentMethodsSMBTestsLocal {

using Brask::InvokeComponentMethodsSMB;

enum class DoorKind { Wood = 0, Steel = 1 };

// Target whose bindable methods each add a text to calls, so a test can compare order and
// arguments together. Count, Move and SetSpeed record nothing; their refusal shows in the warnings
// instead.
class Door : public Engine::Component {
public:
    ENGINE_CLASS(Door, Component)
    std::vector<std::string> calls;
    void Play() { calls.push_back("Play()"); }
    void PlayTimes(int times) { calls.push_back("Play(" + std::to_string(times) + ")"); }
    virtual void Open() { calls.push_back("Door.Open"); }
    int Count() { return 1; }
    void Move(int, int) {}
    void SetSpeed(float) {}
    void Receive(Engine::Animator* animator) { calls.push_back(animator ? "animator " + animator->GetGameObject()->GetName() : "none"); }
    void Tint(Engine::Color color) { calls.push_back(color == Engine::Color::White() ? "white" : "coloured"); }
    void Kind(DoorKind kind) { calls.push_back("kind " + std::to_string(static_cast<int>(kind))); }
};

class SlidingDoor : public Door {
public:
    ENGINE_CLASS(SlidingDoor, Door)
    void Open() override { calls.push_back("SlidingDoor.Open"); }
};

class InvokerTest : public ::testing::Test {
protected:
    // The registries are global and outlive the suite, so each is asked first; a repeated run in
    // the same process would otherwise register everything twice.
    static void SetUpTestSuite() {
        auto& types = Engine::TypeRegistry::Global();
        if (!types.Contains("Tests.Door")) {
            types.Register<Door>("Tests.Door");
            types.Register<SlidingDoor>("Tests.SlidingDoor");
        }
        auto& methods = Engine::MethodRegistry::Global();
        // Any declaration for Door stands for the whole list, so this check has to stay ahead of
        // the first Declare.
        if (methods.Declared(typeid(Door)) != nullptr) return;
        methods.Declare("Play", &Door::Play);
        // A second method under the same name, which makes the plain id "Play" ambiguous.
        methods.Declare("Play", &Door::PlayTimes);
        methods.Declare("Open", &Door::Open);
        methods.Declare("Count", &Door::Count);
        methods.Declare("Move", &Door::Move);
        // The flag marks the setter as an accessor. Its single float parameter alone would not
        // rule it out.
        methods.Declare("set_Speed", &Door::SetSpeed, true);
        methods.Declare("Receive", &Door::Receive);
        methods.Declare("Tint", &Door::Tint);
        methods.Declare("Kind", &Door::Kind);
        methods.Declare("Open", &SlidingDoor::Open);
    }

    // Puts the Animator on Model, below Root, and the component on either of them. The type asked
    // for stays Door even when T is SlidingDoor, so the search has to accept derived components.
    template <typename T = Door>
    T& Make(bool onParent = false) {
        auto* root = Engine::GameObject::Create("Root");
        auto* model = Engine::GameObject::Create("Model", &root->GetTransform());
        animator = model->AddComponent<Engine::Animator>();
        T* door = (onParent ? root : model)->template AddComponent<T>();
        behaviour.componentType.SetType(std::type_index(typeid(Door)));
        return *door;
    }

    // Leaving out the argument passes a default-made MethodArgument, which counts as assigned;
    // only an empty optional means that there is none.
    void Enter(const std::string& id, std::optional<Brask::MethodArgument> argument = Brask::MethodArgument{}) {
        behaviour.onEnterMethod = id;
        behaviour.onEnterArgument = argument;
        behaviour.OnStateEnter(*animator, Engine::AnimatorStateInfo{}, 0);
    }

    Tests::TestHost host;
    InvokeComponentMethodsSMB behaviour;
    Engine::Animator* animator = nullptr;
};

TEST_F(InvokerTest, APlainNameMatchingTwoOverloadsWarnsOnceAndTheIdBindsOne) {
    Door& door = Make();
    for (int i = 0; i < 3; ++i) Enter("Play");
    EXPECT_TRUE(door.calls.empty());
    EXPECT_EQ(host.GetLog().Messages(Engine::LogLevel::Warning),
              (std::vector<std::string>{"[InvokeComponentMethodsSMB] Method 'Play' is not invokable on '" +
                                        Brask::TypeExtensions::GetFullName(typeid(Door)) + "'."}));
    Enter("Play#0");
    Brask::MethodArgument three;
    three.intValue = 3;
    Enter("Play#int", three);
    EXPECT_EQ(door.calls, (std::vector<std::string>{"Play()", "Play(3)"}));
}

TEST_F(InvokerTest, TheDerivedClassesMethodWinsAndParentsAreSearched) {
    SlidingDoor& door = Make<SlidingDoor>(true);
    Enter("Open#0");
    // No value is stored for this parameter: the behaviour passes the Animator that runs the
    // state. The name "Model" confirms it, as the door itself sits on Root.
    Enter("Receive#Animator");
    EXPECT_EQ(door.calls, (std::vector<std::string>{"SlidingDoor.Open", "animator Model"}));
}

TEST_F(InvokerTest, StoredValuesReachTheirParameters) {
    Door& door = Make();
    Brask::MethodArgument steel;
    steel.enumValue = 3;  // not a named member: passed as it is
    Enter("Kind", steel);
    // The plain names suffice here because Kind and Tint have one overload each. The colour of a
    // default-made argument arrives as white.
    Enter("Tint");
    EXPECT_EQ(door.calls, (std::vector<std::string>{"kind 3", "white"}));
}

TEST_F(InvokerTest, ValueReturningAccessorAndTwoParameterMethodsAreNeverBound) {
    Door& door = Make();
    for (const char* id : {"Count", "Count#0", "Move", "set_Speed", "set_Speed#float"}) Enter(id);
    EXPECT_TRUE(door.calls.empty());
    EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Warning), 5u);
    // Both ids were refused above, so trying them again must leave the count at 5: one warning for
    // each distinct id.
    for (const char* id : {"Count", "Move"}) Enter(id);
    EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Warning), 5u);
}

TEST_F(InvokerTest, AMissingArgumentIsWarnedAboutOnceAndNothingIsCalled) {
    Door& door = Make();
    for (int i = 0; i < 4; ++i) {
        behaviour.onUpdateMethod = "Play#int";
        // Empties the optional, which differs from the default-made argument that Enter passes.
        behaviour.onUpdateArgument.reset();
        behaviour.OnStateUpdate(*animator, Engine::AnimatorStateInfo{}, 0);
    }
    EXPECT_TRUE(door.calls.empty());
    EXPECT_EQ(host.GetLog().Messages(Engine::LogLevel::Warning),
              (std::vector<std::string>{"[InvokeComponentMethodsSMB] Method 'Play#int' requires an argument, but no "
                                        "argument data is assigned."}));
}

TEST_F(InvokerTest, NoTargetOrNoMethodIdDoesNothingSilently) {
    Make();
    // The object holds a plain Door, and a base class component does not satisfy a request for the
    // derived type.
    behaviour.componentType.SetType(std::type_index(typeid(SlidingDoor)));  // none on the object
    Enter("Open#0");
    behaviour.componentType.SetType(std::type_index(typeid(Door)));
    Enter("");
    EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Warning), 0u);
}

TEST_F(InvokerTest, AControllersStateCallsTheMethodsItsBehaviourNames) {
    host.WriteContent("animation/Door.json", R"({"layers": [{"name": "Base Layer", "states": [
        {"name": "Closed"},
        {"name": "Opening", "behaviours": [{"$type": "Brask.InvokeComponentMethodsSMB", "fields": {
            "componentType": "Tests.Door", "onEnterMethod": "Open#0",
            "onExitMethod": "Play#int", "onExitArgument": {"intValue": 2}}}]}]}]})");
    // The controller file names the behaviour by this text in "$type", so it has to be registered
    // before the file is loaded.
    if (!Engine::TypeRegistry::Global().Contains("Brask.InvokeComponentMethodsSMB"))
        Engine::TypeRegistry::Global().Register<InvokeComponentMethodsSMB>(
            "Brask.InvokeComponentMethodsSMB");
    Door& door = Make(true);
    animator->SetRuntimeAnimatorController(
        Engine::AnimationWorld::For(host.GetRuntime()).LoadAnyController("animation/Door.json"));
    animator->Update(0.0f);
    animator->Play("Opening");
    // Each Play() is followed by an Update() so that the change of state and its callbacks have
    // run before the check: entering Opening gives "Door.Open", and leaving it for Closed gives
    // "Play(2)".
    animator->Update(0.1f);
    animator->Play("Closed");
    animator->Update(0.1f);
    EXPECT_EQ(door.calls, (std::vector<std::string>{"Door.Open", "Play(2)"}));
}

TEST(InvokerNames, IdsAndDisplayNamesFollowTheParameter) {
    Engine::MethodInfo method;
    method.name = "Open";
    EXPECT_EQ(InvokeComponentMethodsSMB::BuildMethodId(method), "Open#0");
    EXPECT_EQ(InvokeComponentMethodsSMB::BuildMethodDisplayName(method), "Open()");
    method.parameterCount = 1;
    method.parameter = Engine::MethodParameterKind::Float;
    EXPECT_EQ(InvokeComponentMethodsSMB::BuildMethodId(method), "Open#float");
    EXPECT_EQ(InvokeComponentMethodsSMB::BuildMethodDisplayName(method), "Open(float)");
    method.parameter = Engine::MethodParameterKind::Other;
    // A parameter of a kind that cannot be stored yields no id at all, so callers must handle the
    // empty optional.
    EXPECT_EQ(InvokeComponentMethodsSMB::BuildMethodId(method), std::nullopt);
}

}  // namespace InvokeComponentMethodsSMBTestsLocal
