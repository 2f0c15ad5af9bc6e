// One frame of the avatar's world objects: 100 doors swinging open and shut
// in turn, 20 ladders (the avatar holding at one point while it moves, so the
// hold keeps restarting) and 20 lying flares. No heap allocation once running.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "platform/FrameServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "player/character/Character.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/character/Flare.h"
#include "player/character/FlareModel.h"
#include "player/character/Health.h"
#include "player/world/Door.h"
#include "player/world/DoorAnimationUpdateSwing.h"
#include "player/world/Ladder.h"
#include "player/world/LadderModel.h"
#include "player/world/LadderPoint.h"

namespace {

using namespace Tundralis::Gameplay;

// Every frame is stepped by this fixed time, so the simulated motion does not depend on how fast
// the machine is.
constexpr float kDelta = 1.0f / 90.0f;

// The centre is one unit up, so a box of height 2, as all callers ask for, reaches from the
// object's own height to 2 above it.
Engine::BoxCollider* Trigger(Engine::GameObject& object, glm::vec3 size) {
    auto* trigger = object.AddComponent<Engine::BoxCollider>();
    trigger->SetSize(size);
    trigger->SetCenter({0, 1, 0});
    trigger->SetIsTrigger(true);
    return trigger;
}

// Sets up the whole scene and runs it for 90 frames, so that a benchmark can go straight to
// Frame().
struct World {
    World() {
        runtime = std::make_unique<Engine::Runtime>(".");
        Engine::InstallFrameServices(*runtime);
        runtime->CreateScene("Bench");
        auto* ground = Engine::GameObject::Create("Ground");
        // The ground is 1 thick and centred at -0.5, which puts its top at height 0, where the
        // other objects stand.
        ground->GetTransform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<Engine::BoxCollider>()->SetSize({400, 1, 400});
        auto* avatar = Engine::GameObject::Create("Avatar");
        avatar->AddComponent<Engine::CharacterController>()->SetCenter({0, 1, 0});
        avatar->AddComponent<Health>();
        character = avatar->AddComponent<Character>();
        interaction = std::make_unique<CharacterInteractionModel>(*character);

        for (int i = 0; i < 100; ++i) {
            auto* object = Engine::GameObject::Create("Door" + std::to_string(i));
            // Stays inactive until the leaves, the block and the vision collider are handed over,
            // so that the door is complete when activated.
            object->SetActive(false);
            // A grid of ten by ten, 8 apart, from 40 to 112 on both axes: door 37 stands at x 96,
            // z 64. The avatar is far from all of them, so the doors move by the calls in Frame()
            // and not by its presence.
            object->GetTransform().SetPosition({float(i % 10) * 8.0f + 40.0f, 0, float(i / 10) * 8.0f + 40.0f});
            Trigger(*object, {3, 2, 3});
            auto* left = &Engine::GameObject::Create("Left", &object->GetTransform())->GetTransform();
            auto* right = &Engine::GameObject::Create("Right", &object->GetTransform())->GetTransform();
            auto* swing = object->AddComponent<DoorAnimationUpdateSwing>();
            swing->SetTwoWay(true);
            swing->SetLeaves(left, right);
            auto* door = object->AddComponent<Door>();
            auto* block = Engine::GameObject::Create("Block", &object->GetTransform())->AddComponent<Engine::BoxCollider>();
            block->SetSize({1.5f, 2, 0.3f});
            auto* vision = Engine::GameObject::Create("Vision", &object->GetTransform())->AddComponent<Engine::BoxCollider>();
            vision->SetIsTrigger(true);
            door->SetParts(swing, block, vision);
            object->SetActive(true);
            doors.push_back(door);
        }
        for (int i = 0; i < 20; ++i) {
            auto* object = Engine::GameObject::Create("Ladder" + std::to_string(i));
            object->SetActive(false);
            object->AddComponent<Ladder>();
            for (int end = 0; end < 2; ++end) {
                auto* point = Engine::GameObject::Create(end == 0 ? "Bottom" : "Top", &object->GetTransform());
                // Ladders stand 6 apart along x. The bottom of ladder 0 is at (-40, 0, 0), the
                // very spot the avatar is put on later; moving one means moving the other.
                point->GetTransform().SetPosition({-40.0f - float(i) * 6.0f, 0, end * 10.0f});
                Trigger(*point, {2, 2, 2});
                point->AddComponent<LadderPoint>();
            }
            object->SetActive(true);
        }
        for (int i = 0; i < 20; ++i) {
            auto* object = Engine::GameObject::Create("Flare" + std::to_string(i));
            // The flares lie in a row at z -40, x 0 to 95, out of the avatar's reach.
            object->GetTransform().SetPosition({float(i) * 5.0f, 0, -40.0f});
            Trigger(*object, {2, 2, 2});
            object->AddComponent<Flare>();
        }
        LadderModel::Collaborators ladderParts;
        // Both models work on the same interaction model, so it has to exist before them and
        // outlive them.
        ladderParts.interaction = interaction.get();
        ladderParts.movementStarted = &movementStarted;
        ladderParts.movementEnded = &movementEnded;
        ladders = std::make_unique<LadderModel>(std::move(ladderParts));
        FlareModel::Collaborators flareParts;
        flareParts.interaction = interaction.get();
        flares = std::make_unique<FlareModel>(std::move(flareParts));

        // The avatar stands at the first ladder's foot, walking on the spot.
        character->GetTransform()->SetPosition({-40.0f, 0, 0});
        character->Init(100.0f);
        avatar->SetActive(true);
        interaction->OnGameLoaded();
        // Raised once, and movementEnded is not raised at all, so the ladder model is told that
        // the avatar is moving and never that it stopped.
        movementStarted.Raise();
        // 90 frames are one full beat, so each door has been turned exactly once before measuring
        // starts.
        for (int i = 0; i < 90; ++i) Frame();
    }

    // Every door turns round once a second, each on its own beat.
    void Frame() {
        ++frame;
        for (size_t i = 0; i < doors.size(); ++i) {
            // Door i turns when frame + i is a multiple of 90: door 0 at frames 90 and 180, door
            // 30 at 60 and 150. Doors 90 to 99 share the beat of doors 0 to 9, so a frame turns
            // one door or two.
            if ((frame + int(i)) % 90 != 0) continue;
            // The door's own count decides the direction, so no separate state has to be kept in
            // step with it. Even doors are opened with true and odd ones with false, which makes
            // use of the two-way swing.
            if (doors[i]->OpenCount() > 0)
                doors[i]->Close();
            else
                doors[i]->Open(i % 2 == 0);
        }
        runtime->Step(kDelta);
    }

    // Declared first and so destroyed last: the flare, ladder and interaction models are gone
    // before the runtime whose objects they work on.
    std::unique_ptr<Engine::Runtime> runtime;
    Character* character = nullptr;
    std::unique_ptr<CharacterInteractionModel> interaction;
    std::unique_ptr<LadderModel> ladders;
    std::unique_ptr<FlareModel> flares;
    std::vector<Door*> doors;
    Engine::Event<> movementStarted, movementEnded;
    int frame = 0;
};

void BM_FrameWith100Doors20Ladders20Flares(benchmark::State& state) {
    World world;
    const long long before = BenchAllocations::count.load();
    // Times the door turns and the runtime's step together, as Frame() does both.
    for (auto _ : state) world.Frame();
    const long long allocations = BenchAllocations::count.load() - before;
    state.counters["allocs_per_frame"] = state.iterations() ? double(allocations) / double(state.iterations()) : 0.0;
    // Proves that the avatar is really held in a trigger; otherwise the ladder part of the frame
    // would have had nothing to do.
    if (world.character->InteractableObjects().empty()) state.SkipWithError("the avatar stands in no trigger");
    if (allocations != 0) state.SkipWithError("a frame allocated");
}
BENCHMARK(BM_FrameWith100Doors20Ladders20Flares)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
