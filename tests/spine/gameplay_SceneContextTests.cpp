/*
 * Checks what GameplaySceneContext finds in a scene and what it answers when there is nothing to
 * find. Each test builds its own host and objects, with small components standing in for
 * objectives and driving paths. The two lookups behave differently: the list of big objectives is
 * fixed by its first request, while the driving path is looked up again as long as none is held.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/gameplay/IBigObjective.h"
#include "spine/gameplay/IDrivingPath.h"
#include "tests/support/TestHost.h"

namespace SceneContextTestsLocal {

using Tundralis::Gameplay::GameplaySceneContext;

class TestBigObjective : public Engine::Component, public Tundralis::Gameplay::IBigObjective {
public:
    // Left empty because the tests only count the objectives and never update them.
    void UpdateState(Tundralis::IGameplaySessionTasks&, Tundralis::SettingsModel&, Tundralis::ScenesModel&) override {}
};

class TestDrivingPath : public Engine::Component, public Tundralis::Gameplay::Expeditions::IDrivingPath {
public:
    Engine::Component* Vehicle() const override { return vehicle; }
    Engine::Component* vehicle = nullptr;
};

TEST(GameplaySceneContext, FindsBigObjectivesOnceInactiveOnesIncluded) {
    Tests::TestHost host;
    auto* context = Engine::GameObject::Create("SceneContext")->AddComponent<GameplaySceneContext>();
    Engine::GameObject::Create("Active")->AddComponent<TestBigObjective>();
    Engine::GameObject* hidden = Engine::GameObject::Create("Hidden");
    // Switched off before the component is added, so the objective has never been active when the
    // context looks for it.
    hidden->SetActive(false);
    hidden->AddComponent<TestBigObjective>();

    // This first request does the search and keeps its result, which is why the objective made
    // next does not appear.
    ASSERT_EQ(context->BigObjectives().size(), 2u);
    Engine::GameObject::Create("Later")->AddComponent<TestBigObjective>();
    EXPECT_EQ(context->BigObjectives().size(), 2u);
    EXPECT_TRUE(context->BigObjectiveTaskLists().empty());
}

TEST(GameplaySceneContext, WithoutDesignerDataAnswersNothingAndStaysUsable) {
    Tests::TestHost host;
    auto* context = Engine::GameObject::Create("SceneContext")->AddComponent<GameplaySceneContext>();
    EXPECT_EQ(context->DrivingSpline(), nullptr);
    EXPECT_EQ(context->Vehicle(), nullptr);
    EXPECT_TRUE(context->TaskBasedCinematics().empty());
    EXPECT_EQ(context->FindTaskBasedCinematic("Task_01"), nullptr);
    EXPECT_EQ(context->GetCinematicObjectReferenceData("any"), nullptr);
    // The intro cinematic is still an object that can be asked without a null check; only its
    // director is null.
    EXPECT_EQ(context->IntroCinematic().Director(), nullptr);
}

// The path is searched for while none is held: one made after an answer of
// none (an expedition's chunk placed later, inactive at first) is found, and
// one destroyed is not answered any more.
TEST(GameplaySceneContext, FindsADrivingPathMadeLaterAndForgetsADestroyedOne) {
    Tests::TestHost host;
    auto* context = Engine::GameObject::Create("SceneContext")->AddComponent<GameplaySceneContext>();
    ASSERT_EQ(context->DrivingSpline(), nullptr);

    Engine::GameObject* chunk = Engine::GameObject::Create("Chunk");
    // Inactive from the start, so the search must include inactive objects to find the path.
    chunk->SetActive(false);
    auto* path = chunk->AddComponent<TestDrivingPath>();
    path->vehicle = chunk->AddComponent<Engine::Component>();
    EXPECT_EQ(context->DrivingSpline(), path);
    // The vehicle is answered through the path found, so it comes and goes with it.
    EXPECT_EQ(context->Vehicle(), path->vehicle);

    Engine::Destroy(chunk);
    // Gives the destruction a frame to take effect before the context is asked again.
    host.StepFrames(1);
    EXPECT_EQ(context->DrivingSpline(), nullptr);
    EXPECT_EQ(context->Vehicle(), nullptr);
}

}  // namespace SceneContextTestsLocal
