/*
 * Checks two ways in which a tree is driven from outside: event handlers added by event name and
 * removed by id, and the scene component that loads a tree from a content file and ticks it as
 * frames pass. The handler tests send events straight to the fixture's tree. The component tests
 * write a document through the test host and load it by path; loading alone does not start the
 * tree, so Enable has to come before the frames that should move it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/bt/BehaviourTreeOwner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "tests/platform/bt_fixture.h"
#include "tests/support/TestHost.h"

namespace BtTests {
namespace BehaviourTreeOwnerTestsLocal {

// ---- event handlers by id ----

class BtEventHandlers : public BtFixture {
protected:
    BtEventHandlers() { Load(Tree(Step("a", 1))); }
    std::vector<std::string> heard;
};

// An id is good for one removal: the second Off answers false, as does 0, which names no handler.
// SendEvent returns the number of handlers it ran, here the one left.
TEST_F(BtEventHandlers, ARemovedHandlerNoLongerRunsAndItsIdIsSpent) {
    const Engine::BtHandlerId first = tree.On("Ping", [this] { heard.push_back("first"); });
    tree.On("Ping", [this] { heard.push_back("second"); });
    EXPECT_TRUE(tree.Off(first));
    EXPECT_FALSE(tree.Off(first));
    EXPECT_FALSE(tree.Off(0));
    EXPECT_EQ(tree.SendEvent("Ping"), 1u);
    EXPECT_EQ(heard, std::vector<std::string>{"second"});
}

TEST_F(BtEventHandlers, HandlersChangedDuringASendTakeEffectAfterIt) {
    // Captured by reference, because the first handler is written before On has returned the id it
    // must remove.
    Engine::BtHandlerId second = 0;
    tree.On("Ping", [&] {
        heard.push_back("first");
        tree.Off(second);                                     // not run in this send
        tree.On("Ping", [this] { heard.push_back("late"); });  // runs from the next send
    });
    second = tree.On("Ping", [this] { heard.push_back("second"); });
    tree.SendEvent("Ping");
    EXPECT_EQ(heard, std::vector<std::string>{"first"});
    heard.clear();
    // The first handler runs again and adds another "late", which has to wait for a third send;
    // only the one added during the previous send is heard now.
    tree.SendEvent("Ping");
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "late"}));
}

TEST_F(BtEventHandlers, AHandlerMayRemoveItselfAndAThrowingOneLeavesTheListUsable) {
    Engine::BtHandlerId self = 0;
    self = tree.On("Once", [&] {
        heard.push_back("once");
        tree.Off(self);
    });
    tree.SendEvent("Once");
    tree.SendEvent("Once");
    EXPECT_EQ(heard, std::vector<std::string>{"once"});
    tree.On("Boom", [] { throw std::runtime_error("boom"); });
    // The exception passes through SendEvent to the caller. Although that send was cut short,
    // "Once" must still take a new handler and run it.
    EXPECT_THROW(tree.SendEvent("Boom"), std::runtime_error);
    tree.On("Once", [this] { heard.push_back("again"); });
    tree.SendEvent("Once");
    EXPECT_EQ(heard.back(), "again");
}

TEST_F(BtEventHandlers, EveryLoadIsANewGeneration) {
    const std::uint32_t before = tree.Generation();
    Load(Tree(Step("b", 1)));
    EXPECT_EQ(tree.Generation(), before + 1);
}

// ---- the scene component ----

const std::string TickingTree = R"({"clockVariable": "clock", "variables": [{"name": "done", "type": "bool"}],
  "repeat": false,
  "root": {"$type": "Engine.BT.Sequence", "children": [
    {"$type": "Engine.BT.Wait", "seconds": 0.5}, {"$type": "Engine.BT.SetBool", "variable": {"$var": "done"}, "value": true}]}})";

class BtOwner : public ::testing::Test {
protected:
    // LoadAsset is given only a path, so the node types have to be in the global registry before a
    // test loads a document.
    BtOwner() { Engine::RegisterPlatformBtTypes(Engine::TypeRegistry::Global()); }
    Tests::TestHost host;
};

TEST_F(BtOwner, ReadsItsDocumentFromTheContentFolderAndTicksWithTheScaledDelta) {
    host.WriteContent("bt/Ticking.json", TickingTree);
    auto* owner = Engine::GameObject::Create("Enemy")->AddComponent<Engine::BehaviourTreeOwner>();
    ASSERT_TRUE(owner->LoadAsset("bt/Ticking.json"));
    owner->Tree().Enable();
    // 30 frames of 0.01 make 0.3 seconds, short of the 0.5 the tree waits. The next 30 bring it
    // past that: done is set and the tree, which does not repeat, stops. The clock is a sum of
    // rounded floats, hence the tolerance.
    host.StepFrames(30, 0.01f);
    EXPECT_FALSE(*owner->Tree().Blackboard().Get<bool>("done"));
    EXPECT_NEAR(*owner->Tree().Blackboard().Get<float>("clock"), 0.3f, 1e-4f);
    host.StepFrames(30, 0.01f);
    EXPECT_TRUE(*owner->Tree().Blackboard().Get<bool>("done"));
    EXPECT_EQ(owner->Tree().State(), Engine::BtTreeState::Stopped);
}

// Owners of one document share its parsing, not their trees; a document
// written anew is read as it is now.
TEST_F(BtOwner, OwnersOfOneDocumentRunApartAndARewrittenDocumentIsReadAnew) {
    host.WriteContent("bt/Ticking.json", TickingTree);
    auto* first = Engine::GameObject::Create("First")->AddComponent<Engine::BehaviourTreeOwner>();
    auto* second = Engine::GameObject::Create("Second")->AddComponent<Engine::BehaviourTreeOwner>();
    ASSERT_TRUE(first->LoadAsset("bt/Ticking.json"));
    ASSERT_TRUE(second->LoadAsset("bt/Ticking.json"));
    first->Tree().Enable();
    // Only the first tree is enabled, so the second could show done as true only if the two shared
    // their variables.
    host.StepFrames(60, 0.01f);
    EXPECT_TRUE(*first->Tree().Blackboard().Get<bool>("done"));
    EXPECT_FALSE(*second->Tree().Blackboard().Get<bool>("done"));

    // Same path, other content: done is now authored as true and no clock variable is named, so
    // both checks below would fail on a kept copy of the old text.
    host.WriteContent("bt/Ticking.json", R"({"variables": [{"name": "done", "type": "bool", "value": true}],
      "root": {"$type": "Engine.BT.Wait", "seconds": 1}})");
    ASSERT_TRUE(second->LoadAsset("bt/Ticking.json"));
    EXPECT_TRUE(*second->Tree().Blackboard().Get<bool>("done"));
    EXPECT_EQ(second->Tree().Blackboard().Get<float>("clock"), nullptr);
}

TEST_F(BtOwner, AStoppedOrPausedTreeIsNotTicked) {
    host.WriteContent("bt/Ticking.json", TickingTree);
    auto* owner = Engine::GameObject::Create("Enemy")->AddComponent<Engine::BehaviourTreeOwner>();
    ASSERT_TRUE(owner->LoadAsset("bt/Ticking.json"));
    // Loaded but not yet enabled, the tree keeps its clock at 0 through ten frames. After Enable
    // two frames of 0.1 give 0.2, and the ten after the pause add nothing.
    host.StepFrames(10, 0.1f);
    EXPECT_EQ(owner->Tree().Clock(), 0.0f);
    owner->Tree().Enable();
    host.StepFrames(2, 0.1f);
    owner->Tree().Disable(Engine::BtDisableMode::Pause);
    host.StepFrames(10, 0.1f);
    EXPECT_NEAR(owner->Tree().Clock(), 0.2f, 1e-5f);
}

TEST_F(BtOwner, ASceneNamingABrokenTreeFailsNamingTheFileAndTheNode) {
    host.WriteContent("bt/Broken.json", R"({"root": {"$type": "Engine.BT.Sequence", "children": [{"$type": "Nope.Task"}]}})");
    host.WriteContent("scenes/Pack.json", R"({"objects": [{"name": "Wolf", "components": [
      {"$type": "Engine.BehaviourTree", "fields": {"asset": "bt/Broken.json"}}]}]})");
    // The component's asset is read while the scene loads, so a broken tree makes LoadScene throw.
    // The logged path root.children[0] counts from zero and means the root's first child.
    EXPECT_ANY_THROW(host.GetRuntime().LoadScene("Pack"));
    EXPECT_TRUE(host.GetLog().Contains(
        Engine::LogLevel::Error,
        "Behaviour tree 'bt/Broken.json': node root.children[0] (Nope.Task): unknown task class 'Nope.Task'"));
}

TEST_F(BtOwner, AMissingDocumentIsLoggedAndLeavesTheTreeEmpty) {
    auto* owner = Engine::GameObject::Create("Enemy")->AddComponent<Engine::BehaviourTreeOwner>();
    EXPECT_FALSE(owner->LoadAsset("bt/Missing.json"));
    EXPECT_TRUE(owner->Tree().IsEmpty());
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, "Behaviour tree 'bt/Missing.json': no such document"));
}

}  // namespace BehaviourTreeOwnerTestsLocal
}  // namespace BtTests
