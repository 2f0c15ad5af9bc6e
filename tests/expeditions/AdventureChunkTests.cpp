/*
 * Builds a chunk out of real scene objects and checks what it does with them across PreInit, Init
 * and DeInit: cold zones, loot points, destructibles, NPCs and the baked navigation mesh. Objects
 * are parented under the chunk before PreInit, and the tests then read the chunk's lists or the
 * state of the objects. The NPC tests go on to check that an interaction raised by the avatar
 * reaches a behaviour, and the last test follows the navigation tiles from load to removal.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/spawn/EntitySpawnPoint.h"
#include "expeditions/chunks/AdventureChunk.h"
#include "expeditions/chunks/AdventureChunkConfig.h"
#include "framework/BraskLogCapture.h"
#include "framework/Guid.h"
#include "framework/TextFormat.h"
#include "platform/async/Task.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavigationService.h"
#include "platform/navigation/NavmeshSnapshot.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "player/character/Health.h"
#include "player/destructibles/DestructibleObject.h"
#include "player/destructibles/DestructibleObjectSettings.h"
#include "expeditions/run/ExpeditionModel.h"
#include "player/character/Character.h"
#include "player/character/CharacterInteractionModel.h"
#include "scavenges/npc/BaseNPCBehavior.h"
#include "scavenges/npc/ExpeditionNPC.h"
#include "scavenges/npc/NpcBehaviourTypes.h"
#include "scavenges/npc/NpcInteraction.h"
#include "scavenges/npc/RegisterNpcTypes.h"
#include "spine/scenes/ScenesModel.h"
#include "tests/expeditions/NoModels.h"
#include "tests/support/ModelsByType.h"
#include "tests/support/TestHost.h"
#include "world/navigation/PathFindModel.h"
#include "world/temperature/ColdAreaZone.h"

namespace ExpeditionsTests {
namespace AdventureChunkTestsLocal {

using namespace Tundralis::Gameplay;
using Tundralis::EntitiesSpawnSystem::EntitySpawnPoint;

// An adventure chunk with three cold zones and a config that knows two of them.
class AdventureChunkTest : public ::testing::Test {
protected:
    // The lake is switched on and the cave off. Tests add a third zone that is missing from this
    // list when they need the case without settings.
    AdventureChunkTest() {
        chunk = Engine::GameObject::Create("Chunk A")->AddComponent<AdventureChunk>();
        config.SetChunkID(SerializableGuid("chunk-a"));
        config.SetColdZoneSettings({{SerializableGuid("lake"), "Lake", true}, {SerializableGuid("cave"), "Cave", false}});
    }
    // The zone is parented to the chunk, which is how the chunk comes to own it. The sphere is
    // both added to the object and named as the zone's main collider, so the radius given here is
    // the zone's reach.
    ColdAreaZone* Zone(const std::string& id, glm::vec3 at, float radius) {
        Engine::GameObject* object = Engine::GameObject::Create("Zone " + id, chunk->GetTransform());
        object->GetTransform().SetPosition(at);
        auto* sphere = object->AddComponent<Engine::SphereCollider>();
        sphere->SetRadius(radius);
        auto* zone = object->AddComponent<ColdAreaZone>();
        zone->SetId(id);
        zone->SetMainCollider(sphere);
        return zone;
    }
    EntitySpawnPoint* Point(const std::string& id, glm::vec3 at) {
        Engine::GameObject* object = Engine::GameObject::Create("Point " + id, chunk->GetTransform());
        object->GetTransform().SetPosition(at);
        auto* point = object->AddComponent<EntitySpawnPoint>();
        point->Setup(SerializableGuid(id), std::nullopt);
        return point;
    }

    Tests::TestHost host;
    Brask::BraskLogCapture brask;
    NoModels models;
    AdventureChunk* chunk = nullptr;
    AdventureChunkConfig config;
};

TEST_F(AdventureChunkTest, ColdZonesFollowTheConfigAndOneWithoutSettingsIsSwitchedOff) {
    ColdAreaZone* lake = Zone("lake", glm::vec3(0, 0, 0), 3.0f);
    ColdAreaZone* cave = Zone("cave", glm::vec3(10, 0, 0), 3.0f);
    ColdAreaZone* unknown = Zone("ridge", glm::vec3(20, 0, 0), 3.0f);
    chunk->PreInit(models);
    chunk->Init(models, &config);
    EXPECT_TRUE(lake->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(cave->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(unknown->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(brask.Contains(Engine::LogLevel::Error, Brask::TextFormat::Format(AdventureChunk::NoZoneSettingsMessage, "ridge")));
    // Switching a zone off must not drop it from the list: two of the three are inactive by now.
    EXPECT_EQ(chunk->ColdAreaZones().size(), 3u) << "inactive zones are the chunk's too";
}

// With radius 3, p1 lies 1 unit from the lake's centre and is dropped. p2 sits at the cave's
// centre but stays, as that zone is off. p3 is clear of both zones, and p4 is just as clear but
// absent from the allowed ids.
TEST_F(AdventureChunkTest, LootCachePointsInsideAnActiveColdZoneOrNotListedAreLeftOut) {
    Zone("lake", glm::vec3(0, 0, 0), 3.0f);
    Zone("cave", glm::vec3(10, 0, 0), 3.0f);
    EntitySpawnPoint* inLake = Point("p1", glm::vec3(1, 0, 0));
    EntitySpawnPoint* inCave = Point("p2", glm::vec3(10, 0, 0));
    EntitySpawnPoint* open = Point("p3", glm::vec3(30, 0, 0));
    EntitySpawnPoint* unlisted = Point("p4", glm::vec3(40, 0, 0));
    chunk->PreInit(models);
    chunk->Init(models, &config);
    const auto valid = chunk->ValidatePossiblePoints(
        {inLake, inCave, open, unlisted}, {SerializableGuid("p1"), SerializableGuid("p2"), SerializableGuid("p3")});
    // The result keeps the order in which the candidates were passed.
    EXPECT_EQ(valid, (std::vector<EntitySpawnPoint*>{inCave, open})) << "the cave is off in this chunk";
}

TEST_F(AdventureChunkTest, DestructiblesWithoutATableKeepTheirOwnMaximum) {
    Engine::GameObject* crate = Engine::GameObject::Create("Crate", chunk->GetTransform());
    // The crate is activated only after its health, settings and guid are set.
    crate->SetActive(false);
    auto* health = crate->AddComponent<Health>();
    health->Init(40.0f);
    auto* destructible = crate->AddComponent<DestructibleObject>();
    DestructibleObjectSettings thresholds;
    destructible->SetSettings(&thresholds);
    destructible->SetGuid("crate-1");
    crate->SetActive(true);
    // The crate is damaged before the chunk starts, 40 - 35 = 5, so the return to 40 can only come
    // from the chunk's initialisation.
    destructible->ApplyDamage(35.0f, false, false);
    ASSERT_FLOAT_EQ(health->Current(), 5.0f);
    chunk->PreInit(models);
    chunk->Init(models, &config);
    ASSERT_EQ(chunk->ChunkDestructibles().size(), 1u);
    EXPECT_FLOAT_EQ(health->Current(), 40.0f) << "a fresh chunk starts with whole objects";
    chunk->DeInit(models);
    EXPECT_TRUE(chunk->ChunkDestructibles().empty());
}

// An expedition NPC of class `npcClass` with one interaction point running `behaviour`, under `parent`.
template <typename Npc>
NpcInteraction* MakeNpc(const std::string& name, Engine::Transform* parent, const std::string& behaviour) {
    // The NPC and its point are wired together while the object is inactive, and both get new ids,
    // so several NPCs in one scene never clash. A null parent places the NPC outside the chunk.
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    object->SetActive(false);
    auto* npc = object->AddComponent<Npc>();
    auto* point = object->AddComponent<NpcInteraction>();
    // The behaviour is given by type name. The instance is built later, when the chunk initialises
    // its NPCs, which is why tests look at Behaviours() only after Init.
    point->Setup(Brask::Guid::NewGuid().ToString(), {behaviour});
    npc->Setup(Brask::Guid::NewGuid().ToString(), nullptr, {point});
    object->SetActive(true);
    return point;
}

// The same behaviour name is given to three NPCs. The plain BaseNPC cannot take it, so an error is
// logged and its list stays empty, but it still counts among the chunk's two NPCs. The one outside
// the chunk is not touched at all.
TEST_F(AdventureChunkTest, TheNpcsUnderTheChunkBuildTheirBehavioursAndAMisfitOneIsLogged) {
    Tundralis::Gameplay::RegisterNpcTypes(Engine::TypeRegistry::Global());
    NpcInteraction* misfit = MakeNpc<BaseNPC>("Stranger", chunk->GetTransform(), "Tundralis.Gameplay.NpcSaveBehaviour");
    NpcInteraction* survivor =
        MakeNpc<ExpeditionNPC>("Survivor", chunk->GetTransform(), "Tundralis.Gameplay.NpcSaveBehaviour");
    NpcInteraction* elsewhere = MakeNpc<ExpeditionNPC>("Elsewhere", nullptr, "Tundralis.Gameplay.NpcSaveBehaviour");
    chunk->PreInit(models);
    chunk->Init(models, &config);
    EXPECT_EQ(chunk->NpcsOnChunk().size(), 2u);
    EXPECT_TRUE(misfit->Behaviours().empty());
    EXPECT_TRUE(brask.ContainsSubstring(Engine::LogLevel::Error, "Constructor on 'Tundralis.Gameplay.NpcSaveBehaviour'"));
    EXPECT_EQ(survivor->Behaviours().size(), 1u);
    EXPECT_TRUE(elsewhere->Behaviours().empty());
    chunk->DeInit(models);
    EXPECT_TRUE(chunk->NpcsOnChunk().empty());
}

// Counts the starts and ends the run routes to its point.
class CountingBehaviour : public BaseNPCBehavior<BaseNPC> {
public:
    using BaseNPCBehavior::BaseNPCBehavior;
    // Never completing keeps the behaviour in place, so the second round of interactions would
    // still find it if it were let through.
    bool CanBeCompleted() const override { return false; }
    void TryStart() override { ++Starts(); }
    void End() override { ++Ends(); }
    // The chunk creates the instance from its type name and the test holds no pointer to it, so
    // the counts are static. They outlive a test and have to be set to zero before use.
    static int& Starts() {
        static int count = 0;
        return count;
    }
    static int& Ends() {
        static int count = 0;
        return count;
    }
};

TEST_F(AdventureChunkTest, TheRunRoutesTheAvatarsInteractionsToInteractableNpcPointsOnly) {
    auto& types = Engine::TypeRegistry::Global();
    Tundralis::Gameplay::RegisterNpcTypes(types);
    // The global registry outlives a single test, so the check avoids registering the name twice
    // when the test is repeated in one process.
    if (!types.Contains("Tests.Expeditions.CountingBehaviour"))
        NpcBehaviourTypes::Register<CountingBehaviour>(types, "Tests.Expeditions.CountingBehaviour");
    CountingBehaviour::Starts() = 0;
    CountingBehaviour::Ends() = 0;
    NpcInteraction* point = MakeNpc<ExpeditionNPC>("Survivor", chunk->GetTransform(), "Tests.Expeditions.CountingBehaviour");
    chunk->PreInit(models);
    chunk->Init(models, &config);
    Engine::GameObject* avatar = Engine::GameObject::Create("Avatar");
    avatar->AddComponent<Health>()->Init(10.0f);
    auto* character = avatar->AddComponent<Character>();
    CharacterInteractionModel interaction(*character);
    // The interaction model is the one collaborator filled in, as routing interactions is all this
    // run is asked to do.
    ExpeditionModel::Collaborators c;
    c.interaction = &interaction;
    ExpeditionModel run(c);

    interaction.InteractionStarted.Raise(*point);
    interaction.InteractionEnded.Raise(*point);
    // The same pair of events is raised again with the point switched off. Both counts staying at
    // 1 shows that the start and the end are each filtered.
    point->SetInteractability(false);
    interaction.InteractionStarted.Raise(*point);
    interaction.InteractionEnded.Raise(*point);
    EXPECT_EQ(CountingBehaviour::Starts(), 1);
    EXPECT_EQ(CountingBehaviour::Ends(), 1);
    // The run listens to the interaction model's events, so it is disposed first.
    run.Dispose();
    interaction.Dispose();
}

// The chunk's baked mesh goes into the graph at load and leaves it with the
// chunk: another chunk's graph is not left with this one's tiles.
TEST_F(AdventureChunkTest, ItsBakedNavmeshLeavesTheGraphWithTheChunk) {
    // The box is 1 high and centred at -0.5, so its top lies at height 0. In x and z it covers 0
    // to 16, the same area as the graph bounds set below.
    auto* floor = Engine::GameObject::Create("Floor")->AddComponent<Engine::BoxCollider>();
    floor->GetTransform()->SetPosition({8, -0.5f, 8});
    floor->SetSize({16, 1, 16});
    auto* service = Engine::GameObject::Create("Navigation")->AddComponent<Engine::NavigationService>();
    Engine::RecastGraphSettings settings;
    settings.forcedBoundsCenter = {8, 0, 8};
    settings.forcedBoundsSize = {16, 4, 16};
    // A 16 by 16 area cut into tiles of 4 gives 4 x 4 = 16 tiles, the count expected after the
    // load.
    settings.tileSize = 4.0f;
    settings.cellSize = 0.25f;
    service->SetGraphSettings(settings);
    service->Scan();
    // The bytes come from a real scan of the floor, so the snapshot carries tiles that match the
    // graph's settings.
    const auto baked = std::make_shared<const std::vector<std::uint8_t>>(service->SerializeGraphs());
    Tundralis::ScenesModel scenes{nullptr};
    Tundralis::Gameplay::PathFindModel pathFind(scenes);  // keeps the empty graph's settings
    Tests::ModelsByType holder;
    holder.Add(pathFind);
    auto* snapshot = Engine::GameObject::Create("Mesh", chunk->GetTransform())->AddComponent<Engine::NavmeshSnapshot>();
    snapshot->SetLocalBox(Engine::Bounds({8, 0, 8}, {16, 4, 16}));
    snapshot->SetData(baked);
    chunk->SetNavmeshTemplate(snapshot);
    chunk->PreInit(holder);
    chunk->Init(holder, &config);
    Engine::Task<void> load = chunk->LoadNavmeshAsync();
    load.Start();
    // Loading is spread over frames, so the task is started and then given a few; the assertion
    // stops the test if they were not enough.
    host.StepFrames(4);
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_TRUE(snapshot->RemoveTilesWhenDisabled());
    ASSERT_EQ(service->Graph()->BuiltTileCount(), 16);

    // DeInit alone is not the end of the chunk: the snapshot gives up its tiles when it is
    // disabled, which happens as the chunk object is destroyed. The extra frame lets that
    // destruction run.
    chunk->DeInit(holder);
    Engine::Destroy(chunk->GetGameObject());
    host.StepFrames(1);
    EXPECT_EQ(service->Graph()->BuiltTileCount(), 0);
    pathFind.Dispose();
}

}  // namespace AdventureChunkTestsLocal
}  // namespace ExpeditionsTests
