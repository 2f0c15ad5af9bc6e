#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/TestHost.h"

namespace CrowdAllocationTestsLocal {
// Allocations through operator new on this thread (the program's new is the
// counting one below, plain and aligned; new[], nothrow and sized deletes go
// through them).
inline thread_local long long allocations = 0;
}  // namespace CrowdAllocationTestsLocal

void* operator new(std::size_t size) {
    ++CrowdAllocationTestsLocal::allocations;
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
// The aligned forms too: the grid's chunks are cache-line aligned.
void* operator new(std::size_t size, std::align_val_t align) {
    ++CrowdAllocationTestsLocal::allocations;
    const auto alignment = static_cast<std::size_t>(align);
    const std::size_t rounded = (std::max<std::size_t>(size, 1) + alignment - 1) / alignment * alignment;
    if (void* block = std::aligned_alloc(alignment, rounded)) return block;
    throw std::bad_alloc();
}
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }

namespace CrowdAllocationTestsLocal {

constexpr float kDelta = 1.0f / 90.0f;

struct Crowd {
    const char* name;
    int members;
    int frames;      // frames over which they walk (1: all at once)
    bool spheres;
    bool spreading;  // built in the one cell, then walking out to a cell each
};

// A world built with its crowd spread out, a character and the ground; then
// the crowd walks into one grid cell (or, built in that cell, walks out to a
// cell each). The world keeps room for what it holds: no frame of the walk
// allocates, however many meet in a cell or however far they spread.
class PhysicsCrowd : public ::testing::TestWithParam<Crowd> {
protected:
    Tests::TestHost host;
};

TEST_P(PhysicsCrowd, MovingIntoOrOutOfOneCellAllocatesNothingInTheStepOrAQuery) {
    const Crowd crowd = GetParam();
    auto* ground = Engine::GameObject::Create("Ground");
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<Engine::BoxCollider>()->SetSize({60, 1, 60});
    auto* avatar = Engine::GameObject::Create("Avatar");
    avatar->GetTransform().SetPosition({1, 0, 1});
    auto* controller = avatar->AddComponent<Engine::CharacterController>();
    controller->SetCenter({0, 1, 0});
    std::vector<Engine::Transform*> members;
    std::vector<glm::vec3> spread;
    const glm::vec3 meeting(21.0f, 0.5f, 21.0f);  // inside one cell, away from the character
    for (int i = 0; i < crowd.members; ++i) {
        auto* member = Engine::GameObject::Create("Member" + std::to_string(i));
        // Spread over a 100 m square, one per cell at most.
        const glm::vec3 place(-50.0f + 8.0f * static_cast<float>(i % 12), 0.5f, -50.0f + 8.0f * static_cast<float>(i / 12));
        member->GetTransform().SetPosition(crowd.spreading ? meeting : place);
        if (crowd.spheres) member->AddComponent<Engine::SphereCollider>()->SetRadius(0.4f);
        else member->AddComponent<Engine::BoxCollider>()->SetSize({0.8f, 1, 0.8f});
        members.push_back(&member->GetTransform());
        spread.push_back(place);
    }
    Engine::PhysicsWorld* world = Engine::PhysicsWorld::Current();
    ASSERT_NE(world, nullptr);
    for (int frame = 0; frame < 2; ++frame) {
        host.StepFrames(1, kDelta);
        controller->SimpleMove({0.5f, 0, 0});
    }
    const Engine::ColliderBounds cell{meeting - glm::vec3(0.5f, 0.3f, 0.5f), meeting + glm::vec3(0.5f, 0.3f, 0.5f)};

    const auto all = static_cast<std::size_t>(crowd.members);
    EXPECT_EQ(world->Gather(cell, false).size(), crowd.spreading ? all : 0u);
    long long worst = 0;
    for (int frame = 1; frame <= crowd.frames; ++frame) {
        const float along = static_cast<float>(frame) / static_cast<float>(crowd.frames);
        const long long before = allocations;
        for (std::size_t i = 0; i < members.size(); ++i) {
            const glm::vec3 from = crowd.spreading ? meeting : spread[i], to = crowd.spreading ? spread[i] : meeting;
            members[i]->SetPosition(from + (to - from) * along);
        }
        host.StepFrames(1, kDelta);
        controller->SimpleMove({0.5f, 0, 0});
        const std::size_t met = world->Gather(cell, false).size();
        worst = std::max(worst, allocations - before);
        if (frame == crowd.frames) {
            EXPECT_EQ(met, crowd.spreading ? 0u : all) << "where the crowd ended";
        }
    }
    EXPECT_EQ(worst, 0) << "a frame of the walk allocated";
    // And the world still answers right after the crowd walks back.
    for (std::size_t i = 0; i < members.size(); ++i) members[i]->SetPosition(crowd.spreading ? meeting : spread[i]);
    host.StepFrames(1, kDelta);
    EXPECT_EQ(world->Gather(cell, false).size(), crowd.spreading ? all : 0u);
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsCrowd,
                         ::testing::Values(Crowd{"AHundredBoxesAtOnce", 100, 1, false, false},
                                           Crowd{"AHundredAndFortySpheresWalking", 140, 90, true, false},
                                           Crowd{"TwelveBoxesWalking", 12, 30, false, false},
                                           Crowd{"AHundredBoxesSpreadingAtOnce", 100, 1, false, true},
                                           Crowd{"SixtySpheresSpreadingWalking", 60, 45, true, true}),
                         [](const ::testing::TestParamInfo<Crowd>& info) { return std::string(info.param.name); });

}  // namespace CrowdAllocationTestsLocal
