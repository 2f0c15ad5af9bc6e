/*
 * Checks that both state mechanisms, one switching objects and one also swapping a mesh, clamp the
 * requested index to the states they have and show one state at a time. The same table of requests
 * and expected indices drives both parameterised tests, and a separate test covers a mechanism
 * that was given no states.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "player/destructibles/StatesMechanismMeshes.h"
#include "player/destructibles/StatesMechanismObjects.h"
#include "tests/support/TestHost.h"

namespace PlayerTests {
namespace StatesMechanismTestsLocal {

using namespace Tundralis::Gameplay;

struct ClampCase {
    const char* name;
    int requested;
    int shown;
};

class StatesMechanismTest : public ::testing::TestWithParam<ClampCase> {
protected:
    std::vector<Engine::Ref<Engine::GameObject>> Objects(int count) {
        std::vector<Engine::Ref<Engine::GameObject>> objects;
        for (int i = 0; i < count; ++i) objects.emplace_back(Engine::GameObject::Create("State" + std::to_string(i)));
        return objects;
    }
    // Returns the index of the active object, or -1 if none is active. A second active object
    // fails the expectation, because shown then already holds an index: with 0 and 2 active, the
    // check at 2 finds 0 instead of -1.
    static int Shown(const std::vector<Engine::Ref<Engine::GameObject>>& objects) {
        int shown = -1;
        for (size_t i = 0; i < objects.size(); ++i)
            if (objects[i]->IsActiveSelf()) {
                EXPECT_EQ(shown, -1) << "one state at a time";
                shown = static_cast<int>(i);
            }
        return shown;
    }

    Tests::TestHost host;
};

TEST_P(StatesMechanismTest, ObjectsShowTheClampedState) {
    auto objects = Objects(3);
    auto* mechanism = Engine::GameObject::Create("Tree")->AddComponent<StatesMechanismObjects>();
    mechanism->SetStates(objects);
    mechanism->SwitchState(GetParam().requested);
    EXPECT_EQ(Shown(objects), GetParam().shown);
}

TEST_P(StatesMechanismTest, MeshesSwapTheMeshAndToggleTheObjects) {
    auto objects = Objects(3);
    auto* tree = Engine::GameObject::Create("Tree");
    auto* filter = tree->AddComponent<Engine::MeshFilter>();
    auto* mechanism = tree->AddComponent<StatesMechanismMeshes>();
    mechanism->SetTargets(filter, nullptr);
    std::vector<StatesMechanismMeshes::State> states;
    for (int i = 0; i < 3; ++i) states.push_back({Engine::Mesh::Named(i == 2 ? "Sphere" : "Cube"), objects[i]});
    // States 0 and 2 hold different meshes and state 1 holds none. Request 5 must therefore end on
    // the sphere, request -1 on the cube, and request 1 on a filter whose mesh is null.
    states[1].Mesh = nullptr;
    mechanism->SetStates(states);
    mechanism->SwitchState(GetParam().requested);
    EXPECT_EQ(Shown(objects), GetParam().shown);
    EXPECT_EQ(filter->GetSharedMesh(), states[static_cast<size_t>(GetParam().shown)].Mesh);
}

INSTANTIATE_TEST_SUITE_P(Indices, StatesMechanismTest,
                         ::testing::Values(ClampCase{"First", 0, 0}, ClampCase{"Middle", 1, 1},
                                           ClampCase{"AboveTheLast", 5, 2}, ClampCase{"Negative", -1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StatesMechanismWithoutStatesTest, SwitchingDoesNothing) {
    Tests::TestHost host;
    auto* tree = Engine::GameObject::Create("Tree");
    auto* filter = tree->AddComponent<Engine::MeshFilter>();
    // The filter starts with a mesh so that a switch that cleared or replaced it would show.
    // Request 1 has no state to clamp to, so both mechanisms must leave things as they are.
    filter->SetSharedMesh(Engine::Mesh::Named("Cube"));
    auto* meshes = tree->AddComponent<StatesMechanismMeshes>();
    meshes->SetTargets(filter, nullptr);
    meshes->SwitchState(1);
    tree->AddComponent<StatesMechanismObjects>()->SwitchState(1);
    EXPECT_EQ(filter->GetSharedMesh(), Engine::Mesh::Named("Cube"));
    EXPECT_EQ(meshes->StatesCount(), 0);
}

}  // namespace StatesMechanismTestsLocal
}  // namespace PlayerTests
