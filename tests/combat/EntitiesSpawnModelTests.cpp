/*
 * Checks the model that decides where entities spawn, hands the spawn to a resolver per class,
 * relays the resolver's events and keeps the used points in the save. A test places points, builds
 * the model with Model, makes requests, and reads the recording resolver, the log and the saved
 * text. The order matters: points and any prepared save value must exist before Model, which loads
 * at once. The save tests end one model, restart the saving system and build a second model over
 * the same points.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "combat/spawn/EntitiesSpawnModel.h"
#include "combat/spawn/EntitiesSpawnModelData.h"
#include "combat/spawn/EntitiesSpawnResolversFactorySettings.h"
#include "combat/spawn/SpawnPointsRegistry.h"
#include "framework/BraskLogCapture.h"
#include "platform/core/Random.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/combat/CombatTestSupport.h"
#include "tests/spine/saving_Fakes.h"
#include "tests/support/CaseNames.h"

namespace CombatTests {
namespace EntitiesSpawnModelTestsLocal {

using Tundralis::Scene;

const std::type_index Creature = typeid(TestCreature);
const std::type_index Wolf = typeid(TestWolfCreature);
const std::type_index Wandering = typeid(WanderingParam);
const std::type_index Sitting = typeid(SittingParam);

// GuidOf(2) is 00000002-0000-4000-8000-000000000000: n is padded to eight digits, so small numbers
// change the first group alone. The 36 characters and the terminator fit the 40-byte buffer.
std::string GuidOf(int n) {
    char text[40];
    std::snprintf(text, sizeof text, "%08d-0000-4000-8000-000000000000", n);
    return text;
}

// A fresh save and world; scene points are made before the model, as the scene context lists them.
class SpawnModelTest : public SpineTests::SpineFixture {
protected:
    SpawnModelTest() {
        RegisterSpawnTestTypes();
        // The registry outlives a single test, so it is cleared both here and in the destructor;
        // points left by an earlier test could otherwise be found by this one.
        Tundralis::SceneObjectsRegistry::Clear();
        ReadySaving();
        Engine::Random::InitState(7);
    }
    // Members are destroyed after this body, so the model is disposed while the settings and the
    // point list still exist. It is null in a test that built no model or ended it with
    // SaveAndRestart.
    ~SpawnModelTest() override {
        if (model) model->Dispose();
        model.reset();
        Tundralis::SceneObjectsRegistry::Clear();
    }

    // The object stays inactive until Setup has run, so that the point becomes active with its id
    // and class in place. The order of calls is also the index the tests use: the first point made
    // is scenePoints[0].
    EntitySpawnPoint* Point(const std::string& name, int guid, std::type_index type = Creature,
                            SpawnParams restrictions = {}, bool prioritize = false) {
        auto* object = Engine::GameObject::Create(name);
        object->SetActive(false);
        auto* point = object->AddComponent<EntitySpawnPoint>();
        point->Setup(SerializableGuid(GuidOf(guid)), type, std::move(restrictions), prioritize);
        object->SetActive(true);
        scenePoints.push_back(point);
        return point;
    }

    // Builds and loads the model from what exists so far, so call it after Point and
    // WriteSavedValue. The Creature resolver is added only when the settings are empty; a test
    // that registers another class first has to add Creature itself. The resolver pointer is taken
    // last, once building and loading are done.
    EntitiesSpawnModel& Model() {
        if (settings.ResolversPerEntites().empty()) AddCreatureResolver();
        model = std::make_unique<EntitiesSpawnModel>(models, settings, Scene::E1_TheBeginning, scenePoints);
        model->LoadSync();
        resolver = RecordingResolver::Last();
        return *model;
    }

    void AddCreatureResolver() {
        settings.Add(Creature, std::type_index(typeid(RecordingResolver)), "Tests.RecordingResolver");
    }

    // Leaves the fixture with no model, and resolver is not refreshed until the next Model call,
    // so do not read it in between. The ASSERTs return from this helper alone; a failed save does
    // not stop the calling test.
    void SaveAndRestart() {
        ASSERT_TRUE(model->SaveableData().Save());
        ASSERT_TRUE(Saving().SaveAll());  // the composite keys' registration
        model->Dispose();
        model.reset();
        Restart();
    }

    // Text starts with the same default that the lookup uses, so "(missing)" comes back both when
    // the callback does not run and when the key is absent.
    std::string SavedValue() {
        std::string text = "(missing)";
        Saving().Load(Brask::DataGroupKey::EntitiesSpawnModel, [&](Brask::ModelDataUpdates& values) {
            text = values.GetString(EntitiesSpawnModelData::GetKey(Scene::E1_TheBeginning, Creature), "(missing)", false);
        });
        return text;
    }

    // Puts text straight into the save, past the model's own writer, so a test can load values the
    // model would not write. It registers the composite key too, and must run before Model, which
    // does the loading.
    void WriteSavedValue(const std::string& text) {
        const std::string key = EntitiesSpawnModelData::GetKey(Scene::E1_TheBeginning, Creature);
        Brask::ModelDataUpdates values(Brask::DataGroupKey::EntitiesSpawnModel, Brask::Version());
        values.Add(key, Brask::DataValue(text));
        ASSERT_TRUE(Saving().Save(values));
        Saving().RegisterCompositeDataKey(Brask::DataGroupKey::EntitiesSpawnModel, key);
    }

    FakeModels models;
    EntitiesSpawnResolversFactorySettings settings;
    std::vector<EntitySpawnPoint*> scenePoints;
    std::unique_ptr<EntitiesSpawnModel> model;
    RecordingResolver* resolver = nullptr;
};

// ---- choosing a point ----

TEST_F(SpawnModelTest, APrioritisedPointIsAlwaysChosenOverAnOrdinaryOne) {
    Point("Plain", 1);
    Point("Preferred", 2, Creature, {}, true);
    Model();
    for (int seed = 1; seed <= 20; ++seed) {
        // Seeding before each draw tries 20 different random states; with a single seed, Preferred
        // could win by luck.
        Engine::Random::InitState(static_cast<std::uint32_t>(seed));
        EXPECT_EQ(EntitiesSpawnModel::ValidateSpawnPoints(scenePoints)->GetName(), "Preferred");
    }
}

TEST_F(SpawnModelTest, TiesAmongPrioritisedPointsAreDrawnBySeedAndOrdinaryPointsNeverWin) {
    Point("Plain", 1);
    Point("A", 2, Creature, {}, true);
    Point("B", 3, Creature, {}, true);
    Point("C", 4, Creature, {}, true);
    Model();
    std::map<std::string, int> chosen;
    for (int seed = 1; seed <= 300; ++seed) {
        // An even draw over 300 seeds gives each of the three points about 100, so the bound of 60
        // leaves room for chance and still catches a strong bias. A name that was never drawn
        // reads as 0 from the map and fails.
        Engine::Random::InitState(static_cast<std::uint32_t>(seed));
        ++chosen[EntitiesSpawnModel::ValidateSpawnPoints(scenePoints)->GetName()];
    }
    EXPECT_EQ(chosen.count("Plain"), 0u);
    for (const char* name : {"A", "B", "C"}) EXPECT_GT(chosen[name], 60) << name;
    // The same seed draws the same point.
    Engine::Random::InitState(42);
    const std::string first = EntitiesSpawnModel::ValidateSpawnPoints(scenePoints)->GetName();
    Engine::Random::InitState(42);
    EXPECT_EQ(EntitiesSpawnModel::ValidateSpawnPoints(scenePoints)->GetName(), first);
}

struct ParamsCase {
    std::string name;
    SpawnParams allowed;
    bool qualifies;
};

class SpawnParamsFilter : public SpawnModelTest, public ::testing::WithParamInterface<ParamsCase> {};

TEST_P(SpawnParamsFilter, AWanderingRequestQualifiesOnlyWherePointsAllowIt) {
    Point("Point", 1, Creature, GetParam().allowed);
    Model().SpawnSingleEntity(Creature, std::nullopt, {Wandering});
    EXPECT_EQ(resolver->spawnedOn.size(), GetParam().qualifies ? 1u : 0u);
    if (!GetParam().qualifies) {
        EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Info,
                                           "There are no spawn points that meets System.Type[] requirements"));
    }
}

// An empty list of allowed parameters means no restriction, not that nothing is allowed, which is
// why AllowsAnything expects a spawn.
INSTANTIATE_TEST_SUITE_P(Points, SpawnParamsFilter,
                         ::testing::Values(ParamsCase{"AllowsWanderingAndSitting", {Wandering, Sitting}, true},
                                           ParamsCase{"AllowsOnlySitting", {Sitting}, false},
                                           ParamsCase{"AllowsAnything", {}, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SpawnModelTest, SingleSpawnsUseFreePointsOnlyAndSayWhenNoneIsLeft) {
    Point("A", 1);
    Point("B", 2);
    auto& spawn = Model();
    spawn.SpawnSingleEntity(Creature, std::nullopt, {});
    spawn.SpawnSingleEntity(Creature, std::nullopt, {});
    // The third request finds both points used. The names are compared as a set because the draw
    // decides which comes first, and the count of 2 rules out a second spawn on one point.
    spawn.SpawnSingleEntity(Creature, std::nullopt, {});
    EXPECT_EQ(std::set<std::string>(resolver->spawnedOn.begin(), resolver->spawnedOn.end()),
              (std::set<std::string>{"A", "B"}));
    EXPECT_EQ(resolver->spawnedOn.size(), 2u);
    EXPECT_EQ(host.GetLog().Messages(Engine::LogLevel::Info),
              (std::vector<std::string>{"There are no spawn points available", "Failed to validate spawnPoint"}));
}

TEST_F(SpawnModelTest, ASpawnWithoutPointsOrResolverIsLoggedAsAnError) {
    // This entry makes the settings non-empty, so Model would not add the Creature resolver by
    // itself and the test has to.
    settings.Add(Wolf, std::nullopt, "Tests.MissingResolver");
    AddCreatureResolver();
    auto& spawn = Model();
    spawn.SpawnSingleEntity(Creature, std::nullopt, {});
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, "There are no spawn points for type Creature"));
    EXPECT_TRUE(resolver->spawnedOn.empty());
}

// ---- forced spawns ----

TEST_F(SpawnModelTest, AForcedSpawnOnAUsedPointNeedsIgnoreAlreadySpawnedAndKeepsOneSaveEntry) {
    Point("A", 1);
    auto& spawn = Model();
    const SerializableGuid id(GuidOf(1));
    spawn.ForceEntitySpawn(Creature, std::nullopt, {}, id, false, false);
    // The release ends the entity's life but leaves the point marked as used, so the next forced
    // spawn is refused until the first of the two flags is true.
    resolver->ReleaseEntity(*resolver->SpawnedEntities().front(), false);
    host.GetLog().Clear();

    spawn.ForceEntitySpawn(Creature, std::nullopt, {}, id, false, false);
    EXPECT_EQ(host.GetLog().Messages(Engine::LogLevel::Info),
              (std::vector<std::string>{"There are no spawn points available, all already used for spawn",
                                        "Failed to validate spawnPoint"}));
    EXPECT_EQ(resolver->spawnedOn.size(), 1u);

    spawn.ForceEntitySpawn(Creature, std::nullopt, {}, id, true, false);
    EXPECT_EQ(resolver->spawnedOn, (std::vector<std::string>{"A", "A"}));
    // The second spawn reuses the point's entry instead of adding another, and False marks its
    // entity as alive again.
    EXPECT_EQ(resolver->GetResolverSaveData()->ToSaveText(), GuidOf(1) + ":False|");
}

TEST_F(SpawnModelTest, AForcedSpawnOnAPointThatRefusesTheParametersSpawnsThereWithoutThem) {
    Point("Sitter", 1, Creature, {Sitting});
    // The point allows sitting alone, so the wandering request does not fit. Being forced, the
    // spawn still happens there, but with an empty parameter list.
    Model().ForceEntitySpawn(Creature, std::nullopt, {Wandering}, SerializableGuid(GuidOf(1)), false, false);
    ASSERT_EQ(resolver->spawnedOn, std::vector<std::string>{"Sitter"});
    EXPECT_TRUE(resolver->paramsSeen.front().empty());
}

TEST_F(SpawnModelTest, AForcedSpawnOnAnUnknownIdNamesIt) {
    Point("A", 1);
    Model().ForceEntitySpawn(Creature, std::nullopt, {}, SerializableGuid(GuidOf(9)), false, false);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error,
                                       "No point with such id " + GuidOf(9) + " for type Creature"));
    EXPECT_TRUE(resolver->spawnedOn.empty());
}

TEST_F(SpawnModelTest, APoolOfPointsSpawnsOnlyOnListedIdsThatAllowTheParameters) {
    Point("A", 1, Creature, {Sitting});
    Point("B", 2, Creature, {Wandering});
    Point("C", 3, Creature, {Wandering});
    Brask::BraskLogCapture brask;
    auto& spawn = Model();
    // A is listed but allows only sitting, and C allows wandering but is not listed, so B is the
    // one match.
    spawn.ForceEntitySpawnOnPoolOfPoints(Creature, std::nullopt, {Wandering},
                                         {SerializableGuid(GuidOf(1)), SerializableGuid(GuidOf(2))}, false, false);
    EXPECT_EQ(resolver->spawnedOn, std::vector<std::string>{"B"});
    // C is listed but allows only wandering. Unlike a forced spawn on one point, the pool does not
    // drop the parameters to make a spawn possible.
    spawn.ForceEntitySpawnOnPoolOfPoints(Creature, std::nullopt, {Sitting}, {SerializableGuid(GuidOf(3))}, false, false);
    EXPECT_EQ(resolver->spawnedOn.size(), 1u);
    EXPECT_TRUE(brask.Contains(Engine::LogLevel::Error, "No points from pool you want to use match spawn params Tests.SittingEnemy "));
}

// ---- events ----

TEST_F(SpawnModelTest, OneSpawnRaisesDataUpdatedThenSpawnedThenOnPointAndAppliesBehaviourParameters) {
    EntitySpawnPoint* point = Point("A", 1, Creature, {}, false);
    // The second Setup keeps the id and class and passes true as its last argument. The point is
    // then turned 1 radian about y, so an entity left unrotated would give a dot product of
    // cos(0.5), about 0.88, and fail the last check.
    point->Setup(SerializableGuid(GuidOf(1)), Creature, {}, false, true);
    point->GetGameObject()->GetTransform().SetRotation(glm::quat(glm::vec3(0.0f, 1.0f, 0.0f)));
    auto& spawn = Model();
    std::vector<std::string> journal;
    Engine::Subscription a(spawn.EntityDataUpdated, [&](ISpawnableEntity&) { journal.push_back("EntityDataUpdated"); });
    Engine::Subscription b(spawn.EntitySpawned, [&](ISpawnableEntity& entity) {
        journal.push_back("EntitySpawned");
        // Checked inside the handler, because the parameters have to be applied before listeners
        // hear of the entity, not merely by the end of the call.
        EXPECT_EQ(dynamic_cast<TestCreature&>(entity).applied, std::vector<std::string>{"Marking"});
    });
    Engine::Subscription c(spawn.EntityOnPointSpawned, [&](ISpawnableEntity&, EntitySpawnPoint& on, const SpawnParams&) {
        journal.push_back("EntityOnPointSpawned " + on.GetName());
    });
    spawn.SpawnSingleEntity(Creature, std::nullopt, {typeid(MarkingParam)});
    EXPECT_EQ(journal, (std::vector<std::string>{"EntityDataUpdated", "EntitySpawned", "EntityOnPointSpawned A"}));
    const glm::quat rotation = resolver->SpawnedEntities().front()->transform().GetRotation();
    EXPECT_NEAR(glm::dot(rotation, point->GetGameObject()->GetTransform().GetRotation()), 1.0f, 1e-5f);
}

TEST_F(SpawnModelTest, AReleaseIsRelayedAndMarksThePointReleased) {
    Point("A", 1);
    auto& spawn = Model();
    std::vector<std::string> journal;
    Engine::Subscription a(spawn.BeforeReleased, [&](ISpawnableEntity&) { journal.push_back("BeforeReleased"); });
    Engine::Subscription b(spawn.EntityReleased, [&](ISpawnableEntity&) { journal.push_back("EntityReleased"); });
    spawn.SpawnSingleEntity(Creature, std::nullopt, {});
    spawn.ReleaseEntity(*resolver->SpawnedEntities().front());
    EXPECT_EQ(journal, (std::vector<std::string>{"BeforeReleased", "EntityReleased"}));
    // A release does not erase the spawn: the point counts as both spawned and released. For a
    // class without a resolver entry the query throws instead of answering false.
    EXPECT_TRUE(spawn.WasEntitySpawnedOnPoint(Creature, SerializableGuid(GuidOf(1))));
    EXPECT_TRUE(spawn.WasEntityReleasedOnPoint(Creature, SerializableGuid(GuidOf(1))));
    EXPECT_THROW(spawn.WasEntitySpawnedOnPoint(Wolf, SerializableGuid(GuidOf(1))), std::runtime_error);
}

TEST_F(SpawnModelTest, TheKillTasksViewNamesThePointsByIdAndTheirSavedState) {
    Point("A", 1);
    Point("B", 2);
    auto& spawn = Model();
    Tundralis::IEntitiesSpawnTracking& tracking = spawn;
    std::vector<std::string> journal;
    Engine::Subscription a(tracking.EntityOnPointSpawnedWithId(), [&](ISpawnableEntity&, const SerializableGuid& id) {
        journal.push_back("spawned on " + id.ToString());
    });
    Engine::Subscription b(tracking.BeforeReleasedEvent(), [&](ISpawnableEntity&) { journal.push_back("released"); });
    Tundralis::IEntitiesSpawnTracking::PopulatedPoints populated;
    // True with an empty list means that the class is served but none of its points has been used.
    // The unserved class at the end gives false instead.
    ASSERT_TRUE(tracking.TryGetPopulatedSpawnPointsWithState(Creature, populated));
    EXPECT_TRUE(populated.empty());

    tracking.ForceEntitySpawn(Creature, std::nullopt, {}, SerializableGuid(GuidOf(2)), false, false);
    spawn.ReleaseEntity(*resolver->SpawnedEntities().front());
    EXPECT_EQ(journal, (std::vector<std::string>{"spawned on " + GuidOf(2), "released"}));
    ASSERT_TRUE(tracking.TryGetPopulatedSpawnPointsWithState(Creature, populated));
    // The flag beside the id is the released state, true here because of the release above. Point
    // A was not used and so is not listed.
    EXPECT_EQ(populated, (Tundralis::IEntitiesSpawnTracking::PopulatedPoints{{GuidOf(2), true}}));
    EXPECT_TRUE(tracking.WasEntityReleasedOnPoint(Creature, SerializableGuid(GuidOf(2))));

    std::vector<SerializableGuid> ids{SerializableGuid(GuidOf(9))};  // a kept list is cleared, never appended to
    ASSERT_TRUE(tracking.GetSpawnPointIdsByType(Creature, false, ids));
    EXPECT_EQ(ids, (std::vector<SerializableGuid>{SerializableGuid(GuidOf(1)), SerializableGuid(GuidOf(2))}));
    const std::type_index unserved = typeid(NotSpawnable);
    EXPECT_FALSE(tracking.GetSpawnPointIdsByType(unserved, false, ids));
    // The failed lookup clears the list as well, so no ids of the previous class stay in it.
    EXPECT_TRUE(ids.empty());
    EXPECT_FALSE(tracking.TryGetPopulatedSpawnPointsWithState(unserved, populated));
}

// ---- the registry ----

TEST_F(SpawnModelTest, FamilyQueriesFindSubclassPointsButNotTheOtherWayRound) {
    Point("Plain", 1, Creature);
    Point("Wolf", 2, Wolf);
    auto& spawn = Model();
    auto names = [](const std::optional<EntitiesSpawnModel::Points>& points) {
        std::vector<std::string> result;
        if (points)
            for (auto* point : *points) result.push_back(point->GetName());
        return result;
    };
    EXPECT_EQ(SpawnPointsRegistry::FamilyKey(Wolf), Creature);
    // The flag asks for the exact class: with false, Creature also gives the wolf point, with true
    // it does not. Wolf shares the Creature family key, yet a query for Wolf must not return
    // Plain.
    EXPECT_EQ(names(spawn.GetSpawnPointsByType(Creature, false)), (std::vector<std::string>{"Plain", "Wolf"}));
    EXPECT_EQ(names(spawn.GetSpawnPointsByType(Wolf, false)), std::vector<std::string>{"Wolf"});
    EXPECT_EQ(names(spawn.GetSpawnPointsByType(Creature, true)), std::vector<std::string>{"Plain"});
}

TEST_F(SpawnModelTest, UnregisteringTheLastPointDropsTheFamilyAndASecondTimeWarns) {
    EntitySpawnPoint* point = Point("A", 1);
    auto& spawn = Model();
    spawn.UnregisterSpawnPoint(point);
    // Once the last point has gone, callers get an absent optional and not an empty list.
    EXPECT_FALSE(spawn.GetSpawnPointsByType(Creature, false).has_value());
    spawn.UnregisterSpawnPoint(point);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Warning, "Trying to unregister not registered spawn point"));
}

TEST_F(SpawnModelTest, APointOfAClassThatIsNotSpawnableIsLoggedAndSkipped) {
    Point("Odd", 1, typeid(NotSpawnable));
    Point("A", 2);
    auto& spawn = Model();
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "NotSpawnable does not implement ISpawnableEntity."));
    // The bad point is made first and is logged rather than thrown, so the valid one after it
    // still gets registered.
    EXPECT_EQ(spawn.GetSpawnPointsByType(Creature, false)->size(), 1u);
}

// ---- saving and loading ----

TEST_F(SpawnModelTest, TheSaveListsUsedPointsInSpawnOrderAndALoadKeepsReleasedOnesUsed) {
    Point("A", 1);
    Point("B", 2);
    Point("C", 3);
    auto& spawn = Model();
    spawn.ForceEntitySpawn(Creature, std::nullopt, {}, SerializableGuid(GuidOf(2)), false, false);
    spawn.ForceEntitySpawn(Creature, std::nullopt, {}, SerializableGuid(GuidOf(1)), false, false);
    // The first entity in the list is the one on B. The saved text therefore starts with id 2 as
    // True, followed by id 1 as False: spawn order, not id order.
    spawn.ReleaseEntity(*resolver->SpawnedEntities().front());
    SaveAndRestart();
    EXPECT_EQ(SavedValue(), GuidOf(2) + ":True|" + GuidOf(1) + ":False|");

    // The scene loads again with fresh points.
    for (auto* point : scenePoints) point->SetEntityAlreadySpawned(false);
    // The point objects are reused, so their used marks had to be cleared first; a mark seen after
    // this load comes from the save. With B marked, the two spawns below have only A and C to
    // take.
    auto& again = Model();
    EXPECT_TRUE(scenePoints[1]->EntityAlreadySpawned());   // B: released
    EXPECT_FALSE(scenePoints[0]->EntityAlreadySpawned());  // A: alive at save time, spawned again by its owner
    for (int i = 0; i < 2; ++i) again.SpawnSingleEntity(Creature, std::nullopt, {});
    EXPECT_EQ(std::set<std::string>(resolver->spawnedOn.begin(), resolver->spawnedOn.end()),
              (std::set<std::string>{"A", "C"}));
}

TEST_F(SpawnModelTest, ADamagedSavedValueSkipsTheBadPiecesWithOneWarningAndLoadsTheRest) {
    Point("A", 1);
    Point("B", 2);
    // Three pieces are bad: abc has no state, maybe is not a boolean, and not-a-guid is no id. The
    // last entry loads although its true is in lower case, and the empty pieces after it are not
    // counted. Written back, it reads True.
    WriteSavedValue("abc|" + GuidOf(1) + ":maybe|not-a-guid:True|" + GuidOf(2) + ":true||");
    Model();
    const std::string key = EntitiesSpawnModelData::GetKey(Scene::E1_TheBeginning, Creature);
    EXPECT_EQ(host.GetLog().Messages(Engine::LogLevel::Warning),
              std::vector<std::string>{"Saved " + key + " has 3 unreadable entries; they are skipped, the rest is loaded"});
    EXPECT_FALSE(scenePoints[0]->EntityAlreadySpawned());
    EXPECT_TRUE(scenePoints[1]->EntityAlreadySpawned());
    EXPECT_EQ(resolver->GetResolverSaveData()->ToSaveText(), GuidOf(2) + ":True|");
}

TEST_F(SpawnModelTest, AClassWithoutResolverIsSavedEmptyAndDoesNotStopTheLoadOfTheOthers) {
    settings.Add(Wolf, std::nullopt, "Tests.MissingResolver");
    AddCreatureResolver();
    Point("A", 1);
    // The value belongs to Creature, whose entry follows the unbuilt Wolf one in the settings. The
    // point's used mark below shows that the load went on past Wolf.
    WriteSavedValue(GuidOf(1) + ":True|");
    Model();
    EXPECT_EQ(host.GetLog().Messages(Engine::LogLevel::Warning),
              std::vector<std::string>{"The spawn resolver 'Tests.MissingResolver' of Tests.WolfCreature is not built; "
                                       "entities of that class are not spawned"});
    EXPECT_TRUE(scenePoints[0]->EntityAlreadySpawned());
    ASSERT_TRUE(model->SaveableData().Save());
    std::string wolfValue = "(missing)";
    Saving().Load(Brask::DataGroupKey::EntitiesSpawnModel, [&](Brask::ModelDataUpdates& values) {
        wolfValue = values.GetString(EntitiesSpawnModelData::GetKey(Scene::E1_TheBeginning, Wolf), "(missing)", false);
    });
    // An empty value reads back as absent; the key itself is listed with the group's composite keys.
    EXPECT_EQ(wolfValue, "(missing)");
    const auto keys = Saving().Data().GetCompositeKeysOfGroup(Brask::DataGroupKey::EntitiesSpawnModel).Keys();
    EXPECT_NE(std::find(keys.begin(), keys.end(), "SpawnedEntitiesData_10_Tests.WolfCreature"), keys.end());
}

TEST_F(SpawnModelTest, DisposeUnregistersTheScenePointsAndDisposesTheResolvers) {
    Point("A", 1);
    auto& spawn = Model();
    // The counter is not tied to one resolver, so it is zeroed once the model is built. Dispose
    // runs twice here and a third time in the fixture's destructor, so a repeated call must do
    // nothing more.
    RecordingResolver::Disposed() = 0;
    spawn.Dispose();
    spawn.Dispose();
    EXPECT_EQ(RecordingResolver::Disposed(), 1);
    EXPECT_FALSE(spawn.GetSpawnPointsByType(Creature, false).has_value());
}

TEST_F(SpawnModelTest, EachClassIsGatheredWithItsOwnRecordAsTheRecordsChange) {
    using Tundralis::EntitiesSpawnSystem::EntitiesSpawnModelData;
    using Tundralis::EntitiesSpawnSystem::ResolverSaveData;
    EntitiesSpawnModelData data(Scene::PersistentScene, {Creature, Wolf});
    data.SetIsLoaded(true);
    auto creatures = std::make_shared<ResolverSaveData>();
    for (int n = 1; n <= 6; ++n) creatures->Released.insert_or_assign(GuidOf(n), n % 2 == 0);
    auto wolves = std::make_shared<ResolverSaveData>();
    wolves->Released.insert_or_assign(GuidOf(9), false);
    data.Set(Creature, creatures);
    data.Set(Wolf, wolves);
    // Gathers afresh on each call, so a change made through a shared record has to show without
    // another Set. The <missing> default keeps an absent key apart from the empty text that the
    // last check expects for a null record.
    const auto gathered = [&data](std::type_index type) {
        return data.GatherChanges().GetString(EntitiesSpawnModelData::GetKey(Scene::PersistentScene, type), "<missing>",
                                              false);
    };
    EXPECT_EQ(gathered(Creature), creatures->ToSaveText());
    EXPECT_EQ(gathered(Wolf), GuidOf(9) + ":False|");
    // The shorter record written after the longer one, then each changed in turn.
    wolves->Released.insert_or_assign(GuidOf(9), true);
    EXPECT_EQ(gathered(Wolf), GuidOf(9) + ":True|");
    EXPECT_EQ(gathered(Creature), creatures->ToSaveText());
    creatures->Released.insert_or_assign(GuidOf(7), true);
    EXPECT_EQ(gathered(Creature), creatures->ToSaveText());
    EXPECT_EQ(gathered(Wolf), GuidOf(9) + ":True|");
    data.Set(Wolf, nullptr);
    EXPECT_EQ(gathered(Wolf), "");
}

}  // namespace EntitiesSpawnModelTestsLocal
}  // namespace CombatTests
