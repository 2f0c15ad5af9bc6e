#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/TestHost.h"

namespace CrowdAllocationTestsLocal {
// Allocations through operator new on this thread (the program's new is the
// counting one below, plain, aligned and nothrow; new[] and sized deletes go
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
// The nothrow forms as well (std::stable_sort's buffer takes one): under a
// sanitizer the runtime's own would be freed by the free above, a mismatch.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++CrowdAllocationTestsLocal::allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    ++CrowdAllocationTestsLocal::allocations;
    const auto alignment = static_cast<std::size_t>(align);
    return std::aligned_alloc(alignment, (std::max<std::size_t>(size, 1) + alignment - 1) / alignment * alignment);
}
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }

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

struct Pool {
    const char* name;
    int members;
    int enabledAtLoad;  // enabled and disabled again at load: an earlier high
    int perFrame;       // enabled in each frame afterwards
    bool spheres;
    bool byObject;      // the object activated (as a pool hands one out), not the collider
};

// A pool of colliders made and disabled at load, then handed out a few a
// frame until every one is enabled: each new high of enabled colliders is
// reached on a frame, and none of those frames allocates.
class PhysicsPool : public ::testing::TestWithParam<Pool> {
protected:
    Tests::TestHost host;
};

TEST_P(PhysicsPool, EnablingPooledCollidersPastEveryEarlierHighAllocatesNothing) {
    const Pool pool = GetParam();
    auto* avatar = Engine::GameObject::Create("Avatar");
    auto* controller = avatar->AddComponent<Engine::CharacterController>();
    controller->SetCenter({0, 1, 0});
    std::vector<Engine::GameObject*> objects;
    std::vector<Engine::Collider*> colliders;
    for (int i = 0; i < pool.members; ++i) {
        auto* object = Engine::GameObject::Create("Pooled" + std::to_string(i));
        // Spread so that each takes cells of its own, some straddling four.
        object->GetTransform().SetPosition({-60.0f + 5.0f * static_cast<float>(i % 25), 0.5f,
                                            -60.0f + 5.0f * static_cast<float>(i / 25)});
        Engine::Collider* collider = nullptr;
        if (pool.spheres) {
            auto* sphere = object->AddComponent<Engine::SphereCollider>();
            sphere->SetRadius(0.4f);
            collider = sphere;
        } else {
            auto* box = object->AddComponent<Engine::BoxCollider>();
            box->SetSize({0.8f, 1, 0.8f});
            collider = box;
        }
        objects.push_back(object);
        colliders.push_back(collider);
    }
    Engine::PhysicsWorld* world = Engine::PhysicsWorld::Current();
    ASSERT_NE(world, nullptr);
    host.StepFrames(1, kDelta);
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (static_cast<int>(i) >= pool.enabledAtLoad) {
            if (pool.byObject) objects[i]->SetActive(false);
            else colliders[i]->SetEnabled(false);
        }
    host.StepFrames(1, kDelta);
    for (int i = 0; i < pool.enabledAtLoad; ++i) {
        if (pool.byObject) objects[static_cast<std::size_t>(i)]->SetActive(false);
        else colliders[static_cast<std::size_t>(i)]->SetEnabled(false);
    }
    for (int frame = 0; frame < 2; ++frame) {
        host.StepFrames(1, kDelta);
        controller->SimpleMove({0.5f, 0, 0});
    }
    const Engine::ColliderBounds everywhere{glm::vec3(-100.0f), glm::vec3(100.0f)};
    ASSERT_EQ(world->Gather(everywhere, false).size(), 0u);

    long long worst = 0;
    int worstFrame = -1;
    for (std::size_t next = 0, frame = 0; next < objects.size(); ++frame) {
        const long long before = allocations;
        for (int k = 0; k < pool.perFrame && next < objects.size(); ++k, ++next) {
            if (pool.byObject) objects[next]->SetActive(true);
            else colliders[next]->SetEnabled(true);
        }
        host.StepFrames(1, kDelta);
        controller->SimpleMove({0.5f, 0, 0});
        const std::size_t found = world->Gather(everywhere, false).size();
        if (allocations - before > worst) {
            worst = allocations - before;
            worstFrame = static_cast<int>(frame);
        }
        ASSERT_EQ(found, next) << "frame " << frame;
    }
    EXPECT_EQ(worst, 0) << "enabling pooled colliders allocated, first worst at frame " << worstFrame;
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsPool,
                         ::testing::Values(Pool{"ThreeHundredBoxObjectsOneAFrame", 300, 0, 1, false, true},
                                           Pool{"SixHundredSphereObjectsFiveAFrame", 600, 0, 5, true, true},
                                           Pool{"ThreeHundredBoxesEnabledOneAFrame", 300, 0, 1, false, false},
                                           Pool{"PastALoadHighOfTwoHundredSpheres", 540, 200, 3, true, true}),
                         [](const ::testing::TestParamInfo<Pool>& info) { return std::string(info.param.name); });

// The world keeps room for colliders that exist: a disabled one keeps its
// room, and destroying colliders gives theirs back.
TEST(PhysicsKnownColliders, DestroyedCollidersGiveTheirRoomBack) {
    Tests::TestHost host;
    auto* ground = Engine::GameObject::Create("Ground");
    ground->AddComponent<Engine::BoxCollider>()->SetSize({20, 1, 20});
    Engine::PhysicsWorld* world = Engine::PhysicsWorld::Current();
    ASSERT_NE(world, nullptr);
    host.StepFrames(1, kDelta);
    const std::size_t knownBefore = world->KnownCount();
    const std::size_t roomBefore = world->CellRoom();
    ASSERT_EQ(knownBefore, 1u);

    std::vector<Engine::GameObject*> made;
    for (int i = 0; i < 5; ++i) {
        auto* object = Engine::GameObject::Create("Small" + std::to_string(i));
        object->GetTransform().SetPosition({3.0f * static_cast<float>(i), 0, 0});
        object->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
        made.push_back(object);
    }
    // One that spans many cells takes more room than a small one, kept while it is disabled.
    auto* wide = Engine::GameObject::Create("Wide");
    wide->AddComponent<Engine::BoxCollider>()->SetSize({15, 1, 15});
    made.push_back(wide);
    auto* walker = Engine::GameObject::Create("Walker");
    walker->AddComponent<Engine::CharacterController>();
    made.push_back(walker);
    host.StepFrames(1, kDelta);
    EXPECT_EQ(world->KnownCount(), knownBefore + made.size());
    const std::size_t roomWithWide = world->CellRoom();
    // Five small ones of a 2 by 2 cell room each, the wide one 5 by 5 at least.
    EXPECT_GE(roomWithWide, roomBefore + 5 * 4 + 25);

    for (Engine::GameObject* object : made) object->SetActive(false);
    host.StepFrames(1, kDelta);
    EXPECT_EQ(world->KnownCount(), knownBefore + made.size()) << "disabled colliders still exist";
    EXPECT_EQ(world->CellRoom(), roomWithWide) << "a disable gave room back";

    for (Engine::GameObject* object : made) Engine::Destroy(object);
    host.StepFrames(2, kDelta);
    EXPECT_EQ(world->KnownCount(), knownBefore);
    EXPECT_EQ(world->CellRoom(), roomBefore);
    // The world still answers for what is left.
    const Engine::ColliderBounds everywhere{glm::vec3(-100.0f), glm::vec3(100.0f)};
    EXPECT_EQ(world->Gather(everywhere, false).size(), 1u);
}

// The world goes with the runtime's hooks, before its scenes: colliders torn
// down after it (disabled ones as well as enabled) must not reach it.
TEST(PhysicsKnownColliders, CollidersDestroyedAfterTheirWorldLeaveItAlone) {
    auto host = std::make_unique<Tests::TestHost>();
    std::vector<Engine::GameObject*> objects;
    for (int i = 0; i < 40; ++i) {
        auto* object = Engine::GameObject::Create("Torn" + std::to_string(i));
        object->GetTransform().SetPosition({2.0f * static_cast<float>(i), 0, 0});
        if (i % 2 == 0) object->AddComponent<Engine::BoxCollider>()->SetSize({1, 1, 1});
        else object->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
        objects.push_back(object);
    }
    objects[0]->AddComponent<Engine::CharacterController>();
    host->StepFrames(1, kDelta);
    for (std::size_t i = 0; i < objects.size(); i += 3) objects[i]->SetActive(false);
    host->StepFrames(1, kDelta);
    ASSERT_EQ(Engine::PhysicsWorld::Current()->KnownCount(), objects.size() + 1);
    // Teardown frees the world, then destroys the colliders (ASan sees any touch).
    host.reset();
    EXPECT_EQ(Engine::Runtime::TryCurrent(), nullptr);

    // A runtime made afterwards has a world of its own that knows only its colliders.
    Tests::TestHost next;
    auto* object = Engine::GameObject::Create("Fresh");
    object->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
    next.StepFrames(1, kDelta);
    Engine::PhysicsWorld* world = Engine::PhysicsWorld::Current();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->KnownCount(), 1u);
    EXPECT_EQ(world->Colliders().size(), 1u);
}

// Frame code looks types up by name (the guards ask for the enemy class each
// tick): a name longer than a short string's inline buffer must not be copied
// to the heap for the search.
TEST(TypeLookupAllocations, ALongQualifiedNameIsFoundAndMissedWithoutAllocating) {
    class Registered {};
    Engine::TypeRegistry types;
    const std::string name = "Tundralis.Gameplay.Enemies.SomeLongEnemyClassName";
    types.Register<Registered>(name);
    const std::string_view looked = name;
    const std::string_view missing = "Tundralis.Gameplay.Enemies.NoSuchLongEnemyClassName";
    const long long before = allocations;
    const Engine::TypeRegistry::TypeInfo* found = types.Find(looked);
    const Engine::TypeRegistry::TypeInfo* notFound = types.Find(missing);
    EXPECT_EQ(allocations - before, 0);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->type, std::type_index(typeid(Registered)));
    EXPECT_EQ(notFound, nullptr);
}

}  // namespace CrowdAllocationTestsLocal
