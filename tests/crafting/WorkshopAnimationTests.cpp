/*
 * Checks how a workshop animation turns a number into a stage and switches that stage's object on.
 * The fixture builds three objects, one per stage; the tests feed numbers through SetStage and
 * compare CurrentStage and the string from Shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crafting/WorkshopAnimation.h"
#include "platform/core/GameObject.h"
#include "tests/support/TestHost.h"

namespace CraftingTests {
namespace WorkshopAnimationTestsLocal {

using Tundralis::WorkshopAnimation;

// Thresholds [0, 30, 70]; one object per stage.
class WorkshopStagesTest : public ::testing::Test {
protected:
    WorkshopStagesTest() {
        host.GetRuntime().CreateScene("Base");
        animation = Engine::GameObject::Create("Workbench")->AddComponent<WorkshopAnimation>();
        std::vector<WorkshopAnimation::StageGroup> groups;
        for (int stage = 0; stage < 3; ++stage) {
            objects.push_back(Engine::GameObject::Create("Stage" + std::to_string(stage)));
            groups.push_back({{Engine::Ref<Engine::GameObject>(objects.back())}, {stage}});
        }
        animation->Setup({0, 30, 70}, std::move(groups), true);
    }

    // One digit per object in stage order, so "010" means that stage 1 alone is on.
    std::string Shown() const {
        std::string shown;
        for (const Engine::GameObject* object : objects) shown += object->IsActiveSelf() ? '1' : '0';
        return shown;
    }

    Tests::TestHost host;
    WorkshopAnimation* animation = nullptr;
    std::vector<Engine::GameObject*> objects;
};

TEST_F(WorkshopStagesTest, TheStageIsTheHighestThresholdReached) {
    animation->SetStage(69);
    EXPECT_EQ(animation->CurrentStage(), 1);
    EXPECT_EQ(Shown(), "010");
    // Below the lowest threshold the stage stops at 0.
    animation->SetStage(-150);
    EXPECT_EQ(animation->CurrentStage(), 0);
    EXPECT_EQ(Shown(), "100");
    // Thresholds are inclusive: 69 gave stage 1, 70 gives stage 2.
    animation->SetStage(70);
    EXPECT_EQ(animation->CurrentStage(), 2);
    EXPECT_EQ(Shown(), "001");
}

// Hidden with the stages off; back on, the same stage shows nothing until another is reached.
TEST_F(WorkshopStagesTest, DisabledStagesHideEverythingAndKeepTheStage) {
    animation->SetStage(70);
    animation->SetStageState(false);
    EXPECT_EQ(Shown(), "000");
    // Ignored while the stages are off; otherwise 10 would move to stage 0.
    animation->SetStage(10);
    EXPECT_EQ(animation->CurrentStage(), 2);
    animation->SetStageState(true);
    // 100 maps to stage 2, which is still the current one, so no object is switched on.
    animation->SetStage(100);
    EXPECT_EQ(Shown(), "000");
    animation->SetStage(40);
    EXPECT_EQ(Shown(), "010");
}

}  // namespace WorkshopAnimationTestsLocal
}  // namespace CraftingTests
