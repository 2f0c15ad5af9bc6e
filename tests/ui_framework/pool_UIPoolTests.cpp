/*
 * Checks how the pool hands out, takes back and prepares UI entities. Each instance is filed under
 * its exact type: a get takes the one idle longest, and a release deactivates it, puts it under
 * the pool and places it last in line. Templates marked for prewarming get an idle instance during
 * Init, which then builds its pieces a step per frame until it is done or taken. Misuse is
 * reported in the log rather than thrown, so several tests read the host's log.
 */
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "tests/ui_framework/UiFixture.h"

namespace UiTests {
namespace UIPoolTestsLocal {

// The pool appends the entity's name, which is how the tests tell whose release was reported.
const char* kForeignRelease = "An attempt to release ui entity which is not under control of the pool: ";

// Makes `pieces` pieces ahead, one a call.
class SteppedWindow : public Window {
public:
    ENGINE_CLASS(SteppedWindow, Window)
    bool PrewarmStep() override {
        // True means that a piece was made on this call, false that none is left. With three
        // pieces the fourth call returns false and changes nothing.
        if (made >= pieces) return false;
        ++made;
        return true;
    }
    int pieces = 3;
    int made = 0;
};

class UIPool : public UiFixture {
protected:
    // A second pool over the given templates.
    UIPoolSimple* MakePool(std::vector<const Engine::Template*> prototypes) {
        auto* other = Engine::GameObject::Create("OtherPool")->AddComponent<UIPoolSimple>();
        // Templates must be set before Init, which makes the prewarmed instances from them; these
        // already exist when the pool is returned.
        other->SetPrototypes(std::move(prototypes));
        other->Init();
        return other;
    }
};

TEST_F(UIPool, HandsOutTheInstanceIdleLongestFirst) {
    UIEntity* first = pool->Get<WindowA>();
    UIEntity* second = pool->Get<WindowA>();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_FALSE(first->GetGameObject()->IsActiveSelf());
    // Released in the opposite order to how they were taken, so that second is idle longest. A
    // pool that reused the latest release would hand out first instead.
    pool->Release(second);
    pool->Release(first);
    EXPECT_EQ(pool->IdleCount(typeid(WindowA)), 2u);
    EXPECT_EQ(pool->Get<WindowA>(), second);
    EXPECT_EQ(pool->IdleCount(typeid(WindowA)), 1u);
    EXPECT_TRUE(pool->IsIdle(first));
}

TEST_F(UIPool, AReleasedInstanceWaitsInactiveUnderThePool) {
    UIEntity* entity = pool->Get<WindowB>();
    // Activated and moved away first, so that the checks below can pass only if the release undoes
    // both.
    entity->GetGameObject()->SetActive(true);
    entity->GetTransform()->SetLocalPosition(glm::vec3(3.0f, 4.0f, 5.0f));
    pool->Release(entity);
    EXPECT_FALSE(entity->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(entity->GetTransform()->GetParent(), pool->GetTransform());
    EXPECT_EQ(entity->GetTransform()->GetLocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(pool->ActiveCount(typeid(WindowB)), 0u);
}

TEST_F(UIPool, ReleasingTwiceReportsAndLeavesTheEntityIdle) {
    UIEntity* entity = pool->Get<WindowA>();
    pool->Release(entity);
    // Cleared so that the error found below belongs to the second release.
    host.GetLog().Clear();
    pool->Release(entity);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, std::string(kForeignRelease) + "A"));
    // A repeated release gives the same message as a foreign entity but does not destroy this one,
    // since the pool knows it and still has it idle.
    EXPECT_FALSE(entity->IsMarkedForDestroy());
    EXPECT_EQ(pool->Get<WindowA>(), entity);
}

TEST_F(UIPool, ReleasingAForeignEntityReportsAndDestroysIt) {
    auto* stray = Engine::GameObject::Create("Stray")->AddComponent<WindowA>();
    pool->Release(stray);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, std::string(kForeignRelease) + "Stray"));
    EXPECT_TRUE(stray->IsMarkedForDestroy());
    // Only the component is destroyed; the game object it sat on stays.
    EXPECT_FALSE(stray->GetGameObject()->IsMarkedForDestroy());
}

TEST_F(UIPool, APrewarmedTemplateHasOneIdleInstanceAtTheStart) {
    // The last argument asks for prewarming; the fixture's own template A goes without it, which
    // is why its idle count is zero at the end of this test.
    host.WriteContent("templates/Warm.json", EntityTemplate("Warm", "UiTests.WindowD", false, false, true));
    Engine::GameObject* poolObject = Engine::GameObject::Create("WarmPool");
    // The pool is scaled and moved so that an instance which kept its world transform when
    // attached would show a local scale of 0.5 or an offset.
    poolObject->GetTransform().SetLocalScale(glm::vec3(2.0f));
    poolObject->GetTransform().SetPosition(glm::vec3(10.0f, 0.0f, 0.0f));
    auto* warm = poolObject->AddComponent<UIPoolSimple>();
    warm->SetPrototypes({&Template("Warm")});
    warm->Init();

    ASSERT_EQ(warm->IdleCount(typeid(WindowD)), 1u);
    ASSERT_EQ(poolObject->Children().size(), 1u);
    Engine::GameObject* instance = poolObject->Children().front().get();
    EXPECT_FALSE(instance->IsActiveSelf());
    EXPECT_EQ(instance->GetTransform().GetLocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(instance->GetTransform().GetLocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(warm->Get<WindowD>(), instance->GetComponent<WindowD>());
    EXPECT_EQ(pool->IdleCount(typeid(WindowA)), 0u);
}

TEST_F(UIPool, KeysAreExactTypesAndTheFirstTemplateOfATypeWins) {
    host.WriteContent("templates/A2.json", EntityTemplate("A2", "UiTests.WindowA", false));
    // A and A2 share the type WindowA, so the order of this list decides which one is used.
    UIPoolSimple* other = MakePool({&Template("A"), &Template("A2"), &Template("P"), &Template("Q")});
    EXPECT_EQ(other->Get<WindowA>()->GetName(), "A");
    EXPECT_EQ(other->Get<PanelP>()->GetName(), "P");
    EXPECT_EQ(other->Get<PanelQ>()->GetName(), "Q");
    EXPECT_EQ(other->ActiveCount(typeid(PanelP)), 1u);
    EXPECT_EQ(other->ActiveCount(typeid(PanelQ)), 1u);
}

TEST_F(UIPool, ATypeWithoutTemplateGivesNothingAndSaysSo) {
    UIPoolSimple* other = MakePool({&Template("A")});
    EXPECT_EQ(other->Get<WindowB>(), nullptr);
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "There is no UIEntity template of type"));
    // The stack's show gives up without touching the stack.
    HierarchicalLayerController otherController(other, &bridge);
    // The failed show must also finish its command: were it left running, the commands behind it
    // would wait for ever.
    otherController.ShowEntity<WindowB, UITransitionNone, UITransitionNone>(*windows, ShowInHierarchyStrategy::OnTop,
                                                                           false, false, nullptr);
    otherController.Update();
    EXPECT_EQ(Stack().GetDepth(), 0);
    EXPECT_FALSE(otherController.IsRunningCommand());
}

TEST_F(UIPool, AskingForABaseOfTheStoredTypeGivesNothing) {
    // The pool has templates for classes derived from Window, yet a lookup by the base finds none,
    // because keys are not matched through inheritance.
    EXPECT_EQ(pool->Get<Window>(), nullptr);
}

// A prewarmed instance makes its pieces one a frame while it waits; taken
// out of the pool before it is done, it is left alone.
TEST_F(UIPool, APrewarmedInstanceMakesItsPiecesOneAFrameWhileIdle) {
    // The template names its class by this string, so the class has to be registered before the
    // template is instantiated.
    Engine::TypeRegistry::Global().Register<SteppedWindow>("UiTests.SteppedWindow");
    host.WriteContent("templates/Stepped.json", EntityTemplate("Stepped", "UiTests.SteppedWindow", false, false, true));
    host.WriteContent("templates/Stepped2.json", EntityTemplate("Stepped2", "UiTests.WindowD", false, false, true));
    UIPoolSimple* warm = MakePool({&Template("Stepped"), &Template("A"), &Template("Stepped2")});
    ASSERT_EQ(warm->IdleCount(typeid(SteppedWindow)), 1u);
    auto* stepped = dynamic_cast<SteppedWindow*>(warm->GetGameObject()->Children().front()->GetComponent<Window>());
    ASSERT_NE(stepped, nullptr);
    EXPECT_EQ(stepped->made, 0);
    // Two of the three templates are prewarmed; A is not and does not count.
    EXPECT_EQ(warm->PrewarmingCount(), 2u);
    for (int frame = 1; frame <= 3; ++frame) {
        Frames();
        EXPECT_EQ(stepped->made, frame);
    }
    // The extra frames show that no step goes past the third piece and that finished instances
    // leave the prewarming list.
    Frames(3);
    EXPECT_EQ(stepped->made, 3);
    EXPECT_EQ(warm->PrewarmingCount(), 0u);

    UIPoolSimple* second = MakePool({&Template("Stepped")});
    auto* early = dynamic_cast<SteppedWindow*>(second->GetGameObject()->Children().front()->GetComponent<Window>());
    ASSERT_NE(early, nullptr);
    Frames();
    EXPECT_EQ(early->made, 1);
    // Taking the instance after one of its three pieces ends its prewarming at once. The user gets
    // it partly built, and no later frame changes it from behind.
    EXPECT_EQ(second->Get<SteppedWindow>(), early);
    Frames(3);
    EXPECT_EQ(early->made, 1);
    EXPECT_EQ(second->PrewarmingCount(), 0u);
}

}  // namespace UIPoolTestsLocal
}  // namespace UiTests
