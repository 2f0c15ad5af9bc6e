// The chunk components that serve goals with spawned things: what they have
// the spawn system place, what counts for which goal, and what a resumed
// segment brings back.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/RegisterCombatTypes.h"
#include "combat/spawn/EntitiesSpawnModel.h"
#include "combat/spawn/EntitiesSpawnResolversFactorySettings.h"
#include "combat/spawn/EntitySpawnPoint.h"
#include "combat/spawn/SimpleMultipleTypePool.h"
#include "combat/spawn/SimpleMultipleTypePoolSettings.h"
#include "combat/spawn/SpawnableCollectablesSpawnResolver.h"
#include "expeditions/RegisterExpeditionsTypes.h"
#include "expeditions/goals/CollectItemChunkGoal.h"
#include "expeditions/goals/CollectItemChunkGoalHandler.h"
#include "expeditions/goals/CollectItemChunkGoalSettings.h"
#include "expeditions/goals/CollectedObjectsChunkGoalHandlerData.h"
#include "framework/BraskLogCapture.h"
#include "framework/JsonSerializer.h"
#include "framework/SerializationConfig.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "player/RegisterPlayerTypes.h"
#include "player/world/Collectable.h"
#include "player/world/SpawnableCollectable.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/spine/saving_Fakes.h"
#include "tests/support/ModelsByType.h"
#include "upgrades/RegisterUpgradesTypes.h"

namespace ExpeditionsTests {
namespace {

using namespace Tundralis::EntitiesSpawnSystem;
using Tundralis::Gameplay::ChunkGoal;
using Tundralis::Gameplay::ChunkGoalHandlerData;
using Tundralis::Gameplay::CollectedObjectsChunkGoalHandlerData;
using Tundralis::Gameplay::CollectItemChunkGoal;
using Tundralis::Gameplay::CollectItemChunkGoalHandler;
using Tundralis::Gameplay::CollectItemChunkGoalSettings;
using Tundralis::Gameplay::Collectable;
using Tundralis::Gameplay::SpawnableCollectable;

const std::type_index CollectableEntity = typeid(SpawnableCollectable);

const char* const PointA = "6a1f0c2e-1111-4e8b-9a61-5c0d2e7f1a01";
const char* const PointB = "6a1f0c2e-2222-4e8b-9a61-5c0d2e7f1a02";
const char* const PointC = "6a1f0c2e-3333-4e8b-9a61-5c0d2e7f1a03";

// A chunk with spawn points for collectables below it, the simple pool and
// the spawn model, and the chunk's goal handler under test.
class SpawnedGoalsFixture : public SpineTests::SpineFixture {
protected:
    SpawnedGoalsFixture() {
        auto& types = Engine::TypeRegistry::Global();
        Engine::RegisterPlatformBtTypes(types);
        Tundralis::RegisterPlayerTypes(types);
        Tundralis::RegisterUpgradesTypes(types);
        Tundralis::RegisterCombatTypes(types);
        Tundralis::Gameplay::RegisterExpeditionsTypes(types);
        Tundralis::SceneObjectsRegistry::Clear();
        ReadySaving();
        host.WriteContent("templates/Gem.json",
                          R"({"name": "Gem", "components": [{"$type": "Tundralis.Gameplay.SpawnableCollectable"}]})");
        poolSettings.SetPoolItems({{typeid(Collectable), &host.GetRuntime().LoadTemplate("Gem"), 3}});
        pool = Engine::GameObject::Create("SimplePool")->AddComponent<SimpleMultipleTypePool>();
        pool->SetSettings(&poolSettings);
        factory.Add(CollectableEntity, std::type_index(typeid(SpawnableCollectablesSpawnResolver)));
        chunk = Engine::GameObject::Create("Chunk");
    }
    ~SpawnedGoalsFixture() override {
        for (auto& goal : goals) goal->Dispose();
        if (model) model->Dispose();
        model.reset();
        Tundralis::SceneObjectsRegistry::Clear();
    }

    void Point(const std::string& name, const char* guid, std::type_index type) {
        auto* object = Engine::GameObject::Create(name);
        object->SetActive(false);
        object->GetTransform().SetParent(&chunk->GetTransform());
        auto* point = object->AddComponent<EntitySpawnPoint>();
        point->Setup(SerializableGuid(guid), type);
        object->SetActive(true);
        points.push_back(point);
    }

    EntitiesSpawnModel& Model() {
        if (!model) {
            model = std::make_unique<EntitiesSpawnModel>(models, factory, Tundralis::Scene::E1_TheBeginning, points);
            model->LoadSync();
            models.Add(*model);
        }
        return *model;
    }

    std::vector<ISpawnableEntity*> Listed(std::type_index type) {
        const auto* listed = Model().GetEntitiesByType(type);
        return listed != nullptr ? *listed : std::vector<ISpawnableEntity*>{};
    }

    std::vector<std::string> ListedPoints(std::type_index type) {
        std::vector<std::string> found;
        for (ISpawnableEntity* entity : Listed(type))
            if (auto* collectable = dynamic_cast<SpawnableCollectable*>(entity))
                found.push_back(collectable->ThisSpawnablePoint());
        return found;
    }

    Brask::BraskLogCapture braskLog;
    Tests::ModelsByType models;
    SimpleMultipleTypePoolSettings poolSettings;
    SimpleMultipleTypePool* pool = nullptr;
    EntitiesSpawnResolversFactorySettings factory;
    std::vector<EntitySpawnPoint*> points;
    std::unique_ptr<EntitiesSpawnModel> model;
    Engine::GameObject* chunk = nullptr;
    std::vector<std::unique_ptr<ChunkGoal>> goals;
};

// ---- collect goals ----

class CollectGoalsTest : public SpawnedGoalsFixture {
protected:
    CollectGoalsTest() {
        Point("PointA", PointA, CollectableEntity);
        Point("PointB", PointB, CollectableEntity);
        Point("PointC", PointC, CollectableEntity);
        handler = chunk->AddComponent<CollectItemChunkGoalHandler>();
    }

    CollectItemChunkGoal& Goal(const std::string& id, const char* point) {
        auto settings = std::make_unique<CollectItemChunkGoalSettings>();
        settings->SetGoalID(SerializableGuid(id));
        settings->SetItemId(Tundralis::ItemId::Wood);
        settings->SetPointId(SerializableGuid(point));
        goals.push_back(std::make_unique<CollectItemChunkGoal>(*settings, models));
        owned.push_back(std::move(settings));
        auto& goal = static_cast<CollectItemChunkGoal&>(*goals.back());
        completions.emplace_back(goal.Completed, [this](const SerializableGuid& g) { journal.push_back("completed " + *g.Value); });
        progress.emplace_back(goal.ProgressChanged, [this, id] { journal.push_back("progress " + id); });
        return goal;
    }

    void Init() {
        Model();
        std::vector<ChunkGoal*> all;
        for (auto& goal : goals) all.push_back(goal.get());
        handler->Init(models, all);
    }

    SpawnableCollectable* CollectableOn(const char* point) {
        for (ISpawnableEntity* entity : Listed(CollectableEntity))
            if (auto* c = dynamic_cast<SpawnableCollectable*>(entity); c && c->ThisSpawnablePoint() == point) return c;
        return nullptr;
    }

    std::vector<std::string> Remaining() const {
        std::vector<std::string> texts;
        for (const auto& p : handler->NotCollectedObjectPoints()) texts.push_back(p.Value.value_or("<none>"));
        return texts;
    }

    CollectItemChunkGoalHandler* handler = nullptr;
    std::vector<std::unique_ptr<CollectItemChunkGoalSettings>> owned;
    std::vector<Engine::Subscription> completions;
    std::vector<Engine::Subscription> progress;
    std::vector<std::string> journal;
};

TEST_F(CollectGoalsTest, AFreshVisitPlacesOneCollectablePerGoalAndAPickUpCompletesItsGoalOnce) {
    CollectItemChunkGoal& first = Goal("goal-1", PointA);
    CollectItemChunkGoal& second = Goal("goal-2", PointB);
    Init();
    handler->ChunkLoaded();

    EXPECT_EQ(ListedPoints(CollectableEntity), (std::vector<std::string>{PointA, PointB}));
    EXPECT_EQ(Remaining(), (std::vector<std::string>{PointA, PointB}));
    SpawnableCollectable* gem = CollectableOn(PointA);
    ASSERT_NE(gem, nullptr);
    ASSERT_EQ(gem->DropForCollectable().Items().size(), 1u);
    EXPECT_EQ(gem->DropForCollectable().Items()[0].GetItemId(), Tundralis::ItemId::Wood);
    EXPECT_EQ(gem->DropForCollectable().Items()[0].Amount(), 1);
    auto targets = handler->ProvideCameraTargets(SerializableGuid("goal-2"));
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0], static_cast<Tundralis::Gameplay::ICameraFocusable*>(CollectableOn(PointB)));

    gem->Collect();
    gem->Collect();  // a second raise of the released object changes nothing

    EXPECT_TRUE(first.CheckCompletion());
    EXPECT_FALSE(second.CheckCompletion());
    EXPECT_EQ(journal, (std::vector<std::string>{"progress goal-1", "completed goal-1"}));
    EXPECT_EQ(ListedPoints(CollectableEntity), std::vector<std::string>{PointB});
    EXPECT_EQ(Remaining(), std::vector<std::string>{PointB});
    EXPECT_TRUE(handler->ProvideCameraTargets(SerializableGuid("goal-1")).empty());
    EXPECT_EQ(first.GetProgress(), (std::pair<std::int32_t, std::int32_t>{1, 1}));
}

struct ResumeCase {
    const char* name;
    std::vector<std::shared_ptr<ChunkGoalHandlerData>> records;
    std::vector<std::string> spawned;
};

class CollectGoalsResume : public CollectGoalsTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(CollectGoalsResume, SpawnsWhatTheRecordsListOrEveryGoalsCollectableWithoutAList) {
    Goal("goal-1", PointA);
    Goal("goal-2", PointB);
    Init();
    for (const auto& record : GetParam().records) handler->LoadProgress(*record);
    handler->ChunkLoaded();

    EXPECT_EQ(ListedPoints(CollectableEntity), GetParam().spawned);
    EXPECT_TRUE(std::none_of(journal.begin(), journal.end(),
                             [](const std::string& line) { return line.rfind("completed", 0) == 0; }))
        << "a loaded goal completes without the event";
    handler->Dispose();
    EXPECT_TRUE(Listed(CollectableEntity).empty()) << "Dispose releases what it registered";
}

std::shared_ptr<ChunkGoalHandlerData> Plain(const char* goal, int value) {
    return std::make_shared<ChunkGoalHandlerData>(SerializableGuid(goal), value);
}
std::shared_ptr<ChunkGoalHandlerData> WithPoints(const char* goal, int value, std::vector<const char*> points) {
    std::vector<SerializableGuid> ids;
    for (const char* point : points) ids.emplace_back(point);
    return std::make_shared<CollectedObjectsChunkGoalHandlerData>(SerializableGuid(goal), value, std::move(ids));
}

INSTANTIATE_TEST_SUITE_P(
    Records, CollectGoalsResume,
    ::testing::Values(ResumeCase{"OneCollectedTheOthersPointListed",
                                 {WithPoints("goal-1", 1, {PointB}), WithPoints("goal-2", 0, {PointB})},
                                 {PointB}},
                      ResumeCase{"PlainRecordsCarryNoList", {Plain("goal-1", 1)}, {PointA, PointB}},
                      ResumeCase{"EveryGoalCollected", {Plain("goal-1", 1), Plain("goal-2", 1)}, {}}),
    [](const ::testing::TestParamInfo<ResumeCase>& info) { return std::string(info.param.name); });

TEST_F(CollectGoalsTest, ACollectedGoalsCollectableSpawnedAgainOnlyRaisesProgress) {
    CollectItemChunkGoal& goal = Goal("goal-1", PointA);
    Goal("goal-2", PointB);
    Init();
    handler->LoadProgress(ChunkGoalHandlerData(SerializableGuid("goal-1"), 1));
    handler->ChunkLoaded();
    journal.clear();

    SpawnableCollectable* gem = CollectableOn(PointA);
    ASSERT_NE(gem, nullptr);
    gem->Collect();

    EXPECT_TRUE(goal.CheckCompletion());
    EXPECT_EQ(journal, std::vector<std::string>{"progress goal-1"});
    EXPECT_EQ(Remaining(), std::vector<std::string>{PointB});
}

TEST_F(CollectGoalsTest, TwoGoalsOnOnePointShareNothingTheCollectableServesTheFirst) {
    CollectItemChunkGoal& first = Goal("goal-1", PointC);
    CollectItemChunkGoal& second = Goal("goal-2", PointC);
    Init();
    handler->ChunkLoaded();  // the second spawn finds the point used (logged by the spawn system)

    EXPECT_EQ(ListedPoints(CollectableEntity), std::vector<std::string>{PointC});
    EXPECT_EQ(handler->CollectableOf(first), CollectableOn(PointC));
    EXPECT_EQ(handler->CollectableOf(second), nullptr);
    EXPECT_TRUE(handler->ProvideCameraTargets(SerializableGuid("goal-2")).empty());
    CollectableOn(PointC)->Collect();
    EXPECT_TRUE(first.CheckCompletion());
    EXPECT_FALSE(second.CheckCompletion());
}

TEST(CollectedObjectsRecord, IsWrittenWithItsTypeAndPointsAndReadBackAsItsClass) {
    auto& types = Engine::TypeRegistry::Global();
    Tundralis::Gameplay::RegisterExpeditionsTypes(types);
    const Brask::JsonSerializer serializer(SerializationConfig::BaseJsonSerializerSettings());
    std::vector<std::shared_ptr<ChunkGoalHandlerData>> records = {std::make_shared<CollectedObjectsChunkGoalHandlerData>(
        SerializableGuid("goal-1"), 0, std::vector<SerializableGuid>{SerializableGuid(PointA), SerializableGuid(PointB)})};
    nlohmann::ordered_json json;
    serializer.Write(json, records);
    ASSERT_TRUE(json.is_array());
    EXPECT_EQ(json[0].begin().key(), "$type");
    EXPECT_EQ(json[0]["notCollectedObjectsPoints"][1]["Value"], PointB);

    std::vector<std::shared_ptr<ChunkGoalHandlerData>> read;
    serializer.Read(json, read);
    ASSERT_EQ(read.size(), 1u);
    auto* record = dynamic_cast<CollectedObjectsChunkGoalHandlerData*>(read[0].get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->goalID, SerializableGuid("goal-1"));
    ASSERT_EQ(record->notCollectedObjectsPoints.size(), 2u);
    EXPECT_EQ(record->notCollectedObjectsPoints[0], SerializableGuid(PointA));
}

}  // namespace
}  // namespace ExpeditionsTests
