/*
 * Checks the report that the resources calculator logs for a list of areas. Destructible objects
 * with drop lists are built under an area, the calculator is configured, and the next frame step
 * makes it log, after which the lines are compared in order. The capture also holds earlier
 * messages, so it is cleared just before that step.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "player/character/Health.h"
#include "player/destructibles/DestructibleDrop.h"
#include "player/destructibles/DestructibleObject.h"
#include "player/destructibles/ResourcesCalculator.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/support/TestHost.h"

namespace PlayerTests {
namespace ResourcesCalculatorTestsLocal {

using namespace Tundralis::Gameplay;
using Tundralis::ItemId;

class ResourcesCalculatorTest : public ::testing::Test {
protected:
    ResourcesCalculatorTest() { Tundralis::SceneObjectsRegistry::Clear(); }
    ~ResourcesCalculatorTest() override { Tundralis::SceneObjectsRegistry::Clear(); }

    void Breakable(Engine::GameObject* area, const std::string& name, int level, std::vector<ItemsDropConfig> drops) {
        auto* object = Engine::GameObject::Create(name, &area->GetTransform());
        object->AddComponent<Health>()->Init(10.0f);
        object->AddComponent<DestructibleDrop>()->Override(drops);
        object->AddComponent<DestructibleObject>()->SetLevel(level);
    }

    Tests::TestHost host;
    Engine::LogCapture log;
};

TEST_F(ResourcesCalculatorTest, LogsEachAreasSumsAndTheTotalUpToTheMaximumLevel) {
    auto* forest = Engine::GameObject::Create("Forest");
    auto* empty = Engine::GameObject::Create("Empty");
    // Pine sits exactly at the maximum level of 2 and counts: 10 + 5 = 15 wood, doubled to 30 by
    // the repeated record. Its fiber was not asked for and appears nowhere. Oak, at level 3, is
    // left out.
    Breakable(forest, "Pine", 2, {ItemsDropConfig({{ItemId::Wood, 10}, {ItemId::Metal, 2}}),
                                  ItemsDropConfig({{ItemId::Wood, 5}, {ItemId::Fiber, 7}})});
    Breakable(forest, "Oak", 3, {ItemsDropConfig({{ItemId::Wood, 100}})});
    Breakable(forest, "Stump", 0, {ItemsDropConfig({{ItemId::Wood, 1000}})});
    // Child 2 is Stump, the third one made. Its level 0 is within the limit, so the absence of its
    // 1000 wood shows that inactive objects are skipped.
    forest->GetTransform().GetChild(2)->GetGameObject()->SetActive(false);

    auto* calculator = Engine::GameObject::Create("Calculator")->AddComponent<ResourcesCalculator>();
    // Wood twice: two records, each drop of it counted twice in both.
    calculator->Set({Engine::Ref<Engine::GameObject>(forest), Engine::Ref<Engine::GameObject>(empty)},
                    {ItemId::Wood, ItemId::Metal, ItemId::Wood}, 2);
    log.Clear();
    host.StepFrames(1);

    EXPECT_EQ(log.Messages(Engine::LogLevel::Info),
              (std::vector<std::string>{"RESOURCES v1.1 CALCULATOR: START", "-", "-", "-",
                                        "-------------: Forest:  Wood: 30 Metal: 2 Wood: 30",
                                        "-------------: Empty:  Wood: 0 Metal: 0 Wood: 0",
                                        "------------: ALL:  Wood: 30 Metal: 2 Wood: 30", "-", "-", "-",
                                        "RESOURCES CALCULATOR: END"}));
    // A second frame must add nothing to the 11 lines already compared.
    host.StepFrames(1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info), 11u) << "once, when the scene starts";
}

}  // namespace ResourcesCalculatorTestsLocal
}  // namespace PlayerTests
