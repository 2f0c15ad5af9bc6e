/*
 * Checks the store of named, typed variables that a behaviour tree's nodes share. A document's
 * variable list goes through Load into the tree's blackboard, and the tests then list, write, read
 * and reset it there. Reads hand back pointers, so a name that is missing or of another type shows
 * as null, while writes answer true or false. Each test loads the same seven variables afresh, so
 * none sees another's writes.
 */
#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "bt_fixture.h"
#include "platform/core/GameObject.h"
#include "tests/support/TestHost.h"

namespace BtTests {
namespace BehaviourTreeBlackboardTestsLocal {

// The last three are given no value, so they cover what a variable starts as without one: null, an
// empty list and null.
constexpr const char* EveryKind = R"("variables": [
    {"name": "alert", "type": "bool", "value": true},
    {"name": "hits", "type": "int", "value": 3},
    {"name": "speed", "type": "float", "value": 2.5},
    {"name": "c_HeadRotationTarget", "type": "vector3", "value": [1, 2, 3]},
    {"name": "home", "type": "transform"},
    {"name": "targets", "type": "objectList"},
    {"name": "victim", "type": "object", "class": "Engine.GameObject"}])";

TEST_F(BtFixture, AuthoredValuesAreListedWithTheirTypes) {
    Load(Tree(Step("a", 1), EveryKind));
    const std::vector<Engine::BtVariableInfo> lines = tree.Blackboard().List();
    // An ASSERT, since the lambda below indexes lines without a bounds check and a shorter list
    // would be read past its end.
    ASSERT_EQ(lines.size(), 7u);
    auto line = [&lines](size_t i) { return lines[i].name + " " + lines[i].type + " " + lines[i].value; };
    EXPECT_EQ(line(0), "alert bool true");
    EXPECT_EQ(line(1), "hits int 3");
    EXPECT_EQ(line(2), "speed float 2.5");
    EXPECT_EQ(line(3), "c_HeadRotationTarget vector3 (1, 2, 3)");
    EXPECT_EQ(line(4), "home transform null");
    EXPECT_EQ(line(5), "targets objectList []");
    EXPECT_EQ(line(6), "victim Engine.GameObject null");
}

TEST_F(BtFixture, ValuesSetByNameAreReadBackAndResetToTheAuthoredOnes) {
    Tests::TestHost host;
    Load(Tree(Step("a", 1), EveryKind));
    Engine::BtBlackboard& board = tree.Blackboard();
    Engine::GameObject* wolf = Engine::GameObject::Create("Wolf");

    EXPECT_TRUE(board.Set("alert", false));
    EXPECT_TRUE(board.Set("hits", 7));
    EXPECT_TRUE(board.Set("c_HeadRotationTarget", glm::vec3(4, 5, 6)));
    EXPECT_TRUE(board.Set("home", Engine::Ref<Engine::Transform>(&wolf->GetTransform())));
    EXPECT_TRUE(board.Set("targets", Engine::BtObjectList{Engine::Ref<Engine::Object>(wolf)}));
    EXPECT_TRUE(board.Set("victim", Engine::Ref<Engine::Object>(wolf)));

    EXPECT_FALSE(*board.Get<bool>("alert"));
    EXPECT_EQ(*board.Get<int>("hits"), 7);
    EXPECT_EQ(*board.Get<glm::vec3>("c_HeadRotationTarget"), glm::vec3(4, 5, 6));
    EXPECT_EQ(board.GetObject<Engine::GameObject>("victim"), wolf);
    EXPECT_EQ(board.GetObject<Engine::Transform>("victim"), nullptr);  // typed read of another class
    EXPECT_EQ(board.List()[5].value, "[Wolf]");

    // hits goes from 7 back to 3, while targets, authored without a value, goes back to an empty
    // list.
    board.ResetToAuthored();
    EXPECT_TRUE(*board.Get<bool>("alert"));
    EXPECT_EQ(*board.Get<int>("hits"), 3);
    EXPECT_EQ(board.GetObject<Engine::GameObject>("victim"), nullptr);
    EXPECT_TRUE(board.Get<Engine::BtObjectList>("targets")->empty());
}

TEST_F(BtFixture, WrongTypeOrUnknownNameIsLoggedAndChangesNothing) {
    Load(Tree(Step("a", 1), EveryKind));
    Engine::BtBlackboard& board = tree.Blackboard();

    // An int variable takes no float, so 1.5f is refused rather than cut to 1.
    EXPECT_FALSE(board.Set("hits", 1.5f));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Blackboard variable 'hits' is a int, not a float"));
    EXPECT_EQ(*board.Get<int>("hits"), 3);
    EXPECT_EQ(board.Get<float>("hits"), nullptr);

    EXPECT_FALSE(board.Set("l_wasSearchDone", true));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Blackboard has no variable 'l_wasSearchDone'"));
    EXPECT_EQ(board.Get<bool>("l_wasSearchDone"), nullptr);
}

}  // namespace BehaviourTreeBlackboardTestsLocal
}  // namespace BtTests
