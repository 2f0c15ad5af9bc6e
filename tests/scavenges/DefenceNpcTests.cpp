/*
 * Drives a defence guard through its weapon, combat, idle and saving rules in a scene built from
 * JSON. Load writes and loads the scene, and MakeModel then initialises the guard through
 * DefencesModel, so the tests call them in that order. Enemies reach the guard through FakeSpawn,
 * whose list the guard queries for targets, and FakeEnemy records the hits that come back. Time
 * passes only when a test steps frames, so delays are checked as counts of 0.01 s frames. Results
 * are read from the animator parameters, the tree's blackboard, the saved data and the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/BraskLogCapture.h"
#include "framework/save/IModelDataUpdates.h"
#include "items/inventory/Gun.h"
#include "platform/animation/Animator.h"
#include "platform/animation/RegisterPlatformAnimationTypes.h"
#include "platform/bt/BehaviourTreeOwner.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "player/character/Health.h"
#include "scavenges/defence/DefenceNpc.h"
#include "scavenges/defence/DefenceNpcAimingBehavior.h"
#include "scavenges/defence/DefenceNpcAnimation.h"
#include "scavenges/defence/DefenceNpcView.h"
#include "scavenges/defence/DefencesModel.h"
#include "scavenges/defence/ICombatTarget.h"
#include "scavenges/defence/IDamageablePart.h"
#include "scavenges/defence/RegisterDefenceTypes.h"
#include "scavenges/IEntitiesSpawnModel.h"
#include "scavenges/npc/RegisterNpcTypes.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/RegisterSettingsTypes.h"
#include "spine/settings/SettingsModel.h"
#include "spine/spawn/ISpawnableEntity.h"
#include "tasks/kinds/IEnemy.h"
#include "tests/items/ItemsTestSupport.h"
#include "tests/support/ShippedContent.h"
#include "world/scene/NpcPropView.h"

namespace DefenceTests {
namespace DefenceNpcTestsLocal {

using Tundralis::Gameplay::DefenceNpc;
using Tundralis::Gameplay::DefencesModel;
using Tundralis::Gameplay::Enemies::CombatDamage;
using Tundralis::Gameplay::Enemies::ICombatTarget;
using Tundralis::Gameplay::Enemies::IDamageablePart;

// An enemy as the defence NPCs see it: it records the hits it takes.
class FakeEnemy : public Engine::Component,
                  public Tundralis::EntitiesSpawnSystem::ISpawnableEntity,
                  public ICombatTarget,
                  public IDamageablePart {
public:
    ENGINE_CLASS(FakeEnemy, Component)
    // ISpawnableEntity
    bool IsReadyToRelease() const override { return releasing; }
    void SetIsReadyToRelease(bool ready) override { releasing = ready; }
    Engine::Transform& transform() override { return *GetTransform(); }
    void OnEntitySpawned() override {}
    void OnEntityReleased() override {}
    // ICombatTarget
    Engine::Transform* Transform() const override { return GetTransform(); }
    // Follows the plain health field, not the Health component. A test can therefore kill the
    // enemy by setting the field to zero, without a recorded hit.
    bool IsAlive() const override { return health > 0.0f; }
    IDamageablePart* MainDamageablePart() const override { return const_cast<FakeEnemy*>(this); }
    Tundralis::UI::IWorldSpaceUIOwner* WorldSpaceUIOwner() const override { return nullptr; }
    Tundralis::Gameplay::VisualEffectType DamageReceivedEffect() const override {
        return Tundralis::Gameplay::VisualEffectType::WolfEnemyHit1;
    }
    Tundralis::Gameplay::IHealth* Health() const override { return healthComponent; }
    Engine::CapsuleCollider* Collider() const override { return nullptr; }
    // Checks that a guard's shot arrives as a ranged hit with the other two flags off, then lowers
    // the health and copies it into the component. The field may fall below zero while the
    // component stops at zero. A hit of 12 on a fresh enemy leaves 88 in both.
    void ApplyDamage(const CombatDamage& damage, bool isRanged, bool forceEncounter, bool drop) override {
        hits.push_back(damage);
        EXPECT_TRUE(isRanged);
        EXPECT_FALSE(forceEncounter);
        EXPECT_FALSE(drop);
        health -= damage.Value;
        if (healthComponent != nullptr) healthComponent->Init(health > 0.0f ? health : 0.0f);
    }
    void ReactToSniperHit() override {}
    void Flash() override { ++flashes; }
    // IDamageablePart
    Engine::Rigidbody* Rigidbody() const override { return nullptr; }
    ICombatTarget* Owner() const override { return const_cast<FakeEnemy*>(this); }
    // Returns the damage unchanged, so the recorded value is what the guard worked out and no body
    // part factor is mixed in.
    float GetDamageForPart(float baseDamage) const override { return baseDamage; }
    void ResolveAdditionalEvents(Tundralis::IModelsHolder&, const glm::vec3&) override {}

    bool releasing = false;
    float health = 100.0f;
    Tundralis::Gameplay::Health* healthComponent = nullptr;
    std::vector<CombatDamage> hits;
    int flashes = 0;
};

// The spawn model's live enemies, in spawn order.
class FakeSpawn : public Tundralis::IEntitiesSpawnModel {
public:
    void SpawnSingleEntity(const std::string&, const std::string&, const std::vector<std::string>&) override {}
    Engine::Event<Tundralis::EntitiesSpawnSystem::ISpawnableEntity&>& EntitySpawnedEvent() override { return spawned; }
    // Answers for FakeEnemy alone and gives null for other types. With no enemies yet the result
    // is a pointer to an empty list, which is not the same as null. The list order matters,
    // because it settles ties in distance.
    const std::vector<Tundralis::EntitiesSpawnSystem::ISpawnableEntity*>* GetEntitiesByType(
        std::type_index type) const override {
        return type == std::type_index(typeid(FakeEnemy)) ? &enemies : nullptr;
    }
    Engine::Event<Tundralis::EntitiesSpawnSystem::ISpawnableEntity&> spawned;
    std::vector<Tundralis::EntitiesSpawnSystem::ISpawnableEntity*> enemies;
};

// Names the guard in the registry and forms the end of its save key, "DefenceNpc_" followed by
// this id. Loading the scene again with the same id is what lets a second guard pick up the first
// one's saved gun.
constexpr const char* GuardId = "1f2e3d4c-5b6a-4978-8a9b-0c1d2e3f4a5b";

// Two guns and one resource. The test rifle's 12.5 damage is a tie for the rounding check and its
// 0.5 s between shots sets the timing used below; the second gun's 40 tells the two apart. Wood is
// a valid item that is not a gun.
constexpr const char* Catalogue = R"({
    "_resources": [{"_id": "Wood"}],
    "_guns": [
        {"$type": "Tundralis.NpcGunSettings", "_id": "Test_NPC_Rifle", "_category": "Equipment", "_equipmentSlot": "Gun",
         "_startingLevel": 1, "_startingWeaponPower": 5, "_timeBetweenShots": 0.5, "_knockbackForce": 2,
         "_deathBlowForce": 7, "_damage": [{"_damageType": "Default", "_damageValue": 12.5}]},
        {"$type": "Tundralis.NpcGunSettings", "_id": "NPC_Rifle_SR14", "_category": "Equipment", "_equipmentSlot": "Gun",
         "_startingLevel": 1, "_startingWeaponPower": 30, "_damage": [{"_damageType": "Default", "_damageValue": 40}]}]
})";

// The guard's tree: the variables the NPC writes and a search for the
// nearest enemy within its search range each tick.
constexpr const char* Tree = R"({"repeat": true, "variables": [
    {"name": "_self", "type": "object", "class": "Tundralis.Gameplay.DefenceNpc"},
    {"name": "_selfGo", "type": "object"},
    {"name": "_aggroRange", "type": "float"}, {"name": "_searchRange", "type": "float"},
    {"name": "_isIdle", "type": "bool"}, {"name": "_isAgroed", "type": "bool"},
    {"name": "_blockAnimationState", "type": "bool", "value": true},
    {"name": "_currentTarget", "type": "object"}],
  "root": {"$type": "Tundralis.Gameplay.SetClosestEnemyInRange", "_self": {"$var": "_self"},
           "_currentTarget": {"$var": "_currentTarget"}, "_choosenRange": {"$var": "_searchRange"}}})";

// There is a single state and no transition, so nothing consumes the Shoot trigger. It stays set
// until a test resets it, which lets a test read it as a bool after the frame that raised it.
constexpr const char* Controller = R"({"name": "Guard", "parameters": [
    {"name": "Shoot", "type": "Trigger"}, {"name": "React", "type": "Trigger"}, {"name": "IsInterrupt", "type": "Bool"},
    {"name": "IsIdle", "type": "Bool"}, {"name": "IsAiming", "type": "Bool"}, {"name": "AimVertical", "type": "Float"}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle", "clip": "animation/GuardIdle.json"}]}]})";

class DefenceNpcTest : public ItemsTests::InventoryFixture {
public:
    // Types are registered before any settings or scene content is loaded, since that content
    // names its classes by string. The order of writing and loading matters as well: the settings
    // files must exist before LoadAsset reads them, and the animation and tree files before Load
    // builds the guard.
    DefenceNpcTest() {
        auto& types = Engine::TypeRegistry::Global();
        Engine::RegisterPlatformAnimationTypes(types);
        Engine::RegisterPlatformBtTypes(types);
        Tundralis::RegisterSettingsTypes(types);
        Tundralis::Gameplay::RegisterNpcTypes(types);
        Tundralis::Gameplay::RegisterDefenceTypes(types);
        // The enemy class the NPCs ask the spawn model for.
        if (!types.Contains(Tundralis::Gameplay::Enemies::IEnemy::EnemyClassName))
            types.Register<FakeEnemy>(Tundralis::Gameplay::Enemies::IEnemy::EnemyClassName);
        // The registry is reached through static calls and so outlives a fixture. It is cleared
        // here and again in the destructor to keep one test's guard out of the next test.
        Tundralis::SceneObjectsRegistry::Clear();
        Tundralis::SceneObjectsRegistry::PauseExcluding(false);
        SettingsTests::WriteSettingsContent(host, {{"Settings/Items", "Tundralis.ItemsSettings", Catalogue},
                                                   {"Settings/Local", "Tundralis.LocalSettingsCollection",
                                                    R"({"Items": "Settings/Items"})"}});
        local = catalogue.LoadAsset("Settings/Local");
        collection = local.ResultAs<Tundralis::LocalSettingsCollection>();
        settings = std::make_unique<Tundralis::SettingsModel>(*collection);
        host.WriteContent("animation/GuardIdle.json", R"({"name": "Idle", "length": 1, "loop": true})");
        host.WriteContent("animation/Guard.controller.json", Controller);
        host.WriteContent("bt/Guard.json", Tree);
    }
    ~DefenceNpcTest() override {
        // Tests that reload the scene dispose and reset the model themselves, so it may be
        // replaced or null here. It is disposed before the registry is cleared.
        if (model) model->Dispose();
        Tundralis::SceneObjectsRegistry::Clear();
    }

    // The guard at the origin facing +Z, its head 1.6 m up; `gun` is the authored gun name.
    DefenceNpc* Load(const std::string& gun = "", float coneAngle = 90.0f) {
        // The text is put together from fixed JSON and the gun, the id and the cone angle; an
        // angle of 90 is written as 90.000000, still a valid number. Component fields refer to
        // scene objects by path, so the child names below must match "Guard/Body", "Guard/Hand"
        // and "Guard/Head". The settings give a search range of 10 m, an aggro range of 6 m, a 2 s
        // cooldown after a kill, a 1 s delay before idling and 3 s between interruptions.
        const std::string document = R"({"objects": [{"name": "Guard", "components": [
            {"$type": "Engine.BehaviourTree", "fields": {"asset": "bt/Guard.json"}},
            {"$type": "Engine.Animator", "fields": {"controller": "animation/Guard.controller.json"}},
            {"$type": "Tundralis.Gameplay.DefenceNpc", "fields": {"_id": ")" + std::string(GuardId) + R"(",
             "_behaviorTree": "Guard", "_gunId": ")" + gun + R"(",
             "_settings": {"ScoutRange": 10, "AgroRange": 6, "AfterKillCooldown": 2, "AfterCombatDelay": 1, "InteruptionInterval": 3}}},
            {"$type": "Tundralis.Gameplay.DefenceNpcAnimation", "fields": {"_animator": "Guard"}},
            {"$type": "Tundralis.Gameplay.DefenceNpcView", "fields": {"_view": "Guard/Body", "_gunHolder": "Guard/Hand"}},
            {"$type": "Tundralis.Gameplay.DefenceNpcAimingBehavior", "fields": {"_aimingBehavior": "Guard"}},
            {"$type": "Tundralis.Gameplay.LineOfSightHandler", "fields": {"_limitMode": "Both", "_sightConePivot": "Guard",
             "_sightConeAngle": )" + std::to_string(coneAngle) + R"(}},
            {"$type": "Tundralis.Gameplay.TargetingBehavior", "fields": {"_animator": "Guard"}},
            {"$type": "Tundralis.Gameplay.BaseAimingBehavior", "fields": {"_targetingBehavior": "Guard",
             "_lineOfSightHandler": "Guard", "_directionSource": "Guard/Head"}}],
          "children": [{"name": "Body"}, {"name": "Hand"}, {"name": "Head", "position": [0, 1.6, 0]}]}]})";
        // The same scene file is overwritten on each call, so a second Load in one test replaces
        // both the scene and the guard pointer. Pointers taken from the first guard should not be
        // used afterwards.
        host.WriteContent("scenes/Base.json", document);
        scene = &host.GetRuntime().LoadScene("Base");
        guard = scene->FindByPath("Guard")->GetComponent<DefenceNpc>();
        return guard;
    }

    // LoadSync initialises the guard: before it the animator is disabled and the tree finds no
    // target. Call Load first, so that there is a guard to initialise, and dispose an earlier
    // model before making a new one.
    DefencesModel& MakeModel() {
        model = std::make_unique<DefencesModel>(&spawn, nullptr, nullptr, settings.get());
        model->LoadSync();
        return *model;
    }

    // The component starts with the same health as the field, and the enemy joins the end of the
    // spawn list. Enemies are thus queried in the order in which a test creates them.
    FakeEnemy* Enemy(const char* name, glm::vec3 position) {
        auto* object = Engine::GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        auto* enemy = object->AddComponent<FakeEnemy>();
        enemy->healthComponent = object->AddComponent<Tundralis::Gameplay::Health>();
        enemy->healthComponent->Init(enemy->health);
        spawn.enemies.push_back(enemy);
        return enemy;
    }

    Engine::Animator* Animator() const { return scene->FindByPath("Guard")->GetComponent<Engine::Animator>(); }
    Engine::BtBlackboard& Blackboard() const { return guard->BehaviorTree()->Tree().Blackboard(); }
    // The name has to be a bool declared by the tree, since the pointer from Get is dereferenced
    // directly.
    bool TreeBool(const char* name) const { return *Blackboard().Get<bool>(name); }

    // Members are destroyed in reverse order, and that order matters here: the model goes before
    // the spawn list and settings it was given pointers to, and the settings go before the asset
    // handle that the collection came from.
    Engine::AssetHandle local;
    Tundralis::LocalSettingsCollection* collection = nullptr;
    std::unique_ptr<Tundralis::SettingsModel> settings;
    FakeSpawn spawn;
    std::unique_ptr<DefencesModel> model;
    Engine::Scene* scene = nullptr;
    DefenceNpc* guard = nullptr;
    Brask::BraskLogCapture log;
};

TEST_F(DefenceNpcTest, AFreshGuardWithoutAGunCarriesTheTestRifleAndSavesIt) {
    Load();
    DefencesModel& defences = MakeModel();
    ASSERT_NE(guard->CurrentWeapon(), nullptr);
    EXPECT_EQ(guard->GunId(), Tundralis::ItemId::Test_NPC_Rifle);
    EXPECT_TRUE(guard->NpcInitialized());
    // The fallback rifle counts as the guard's gun from then on, so it appears in the data to be
    // saved although no test step assigned it.
    const Brask::ModelDataUpdates updates = defences.SaveableData().GatherUpdates();
    EXPECT_EQ(updates.GetString(std::string("DefenceNpc_") + GuardId, "", false), "Test_NPC_Rifle");
}

TEST_F(DefenceNpcTest, TheSavedGunReplacesTheAuthoredOneAndAGunThatIsNoGunLeavesTheGuardUnarmed) {
    Load();
    MakeModel();
    guard->SetNewGun(Tundralis::ItemId::NPC_Rifle_SR14);
    // SetNewGun changes the id; the weapon is brought into line by this call, so the two are used
    // as a pair.
    guard->ValidateNpcWeapon();
    // Saving takes two steps: the model hands over its data, then SaveAll completes the save. Both
    // have to succeed before the model is dropped, or the second guard would have no saved gun to
    // read.
    ASSERT_TRUE(model->SaveableData().Save());
    ASSERT_TRUE(Saving().SaveAll());
    model->Dispose();
    model.reset();

    // The authored gun differs from the saved one on purpose, so that the id checked below can
    // have come from the save alone.
    Load("Test_NPC_Rifle");
    MakeModel();
    EXPECT_EQ(guard->GunId(), Tundralis::ItemId::NPC_Rifle_SR14);
    ASSERT_NE(guard->CurrentWeapon(), nullptr);
    EXPECT_EQ(guard->CurrentWeapon()->GetDamage(Tundralis::Gameplay::GunDamage::Default), 40.0f);

    guard->SetNewGun(Tundralis::ItemId::Wood);
    guard->ValidateNpcWeapon();
    EXPECT_EQ(guard->CurrentWeapon(), nullptr);
    // Nothing is written for an unarmed guard: the key keeps the gun it had.
    const Brask::ModelDataUpdates updates = model->SaveableData().GatherUpdates();
    EXPECT_EQ(updates.GetString(std::string("DefenceNpc_") + GuardId, "", false), "NPC_Rifle_SR14");
}

TEST_F(DefenceNpcTest, AnUnknownSavedGunKeepsTheAuthoredGunAndIsToldNamingItsKey) {
    Load();
    MakeModel();
    ASSERT_TRUE(model->SaveableData().Save());
    ASSERT_TRUE(Saving().SaveAll());
    // A later build renamed the gun the save names.
    Brask::ModelDataUpdates saved = model->SaveableData().GatherUpdates();
    const std::string key = std::string("DefenceNpc_") + GuardId;
    // Replaces the gun name under the guard's key with one the item ids do not know. The edited
    // data is saved after the model has been disposed, and the next MakeModel reads it.
    saved.AddText(key, "NPC_Rifle_Removed");
    model->Dispose();
    model.reset();
    ASSERT_TRUE(Saving().Save(saved));

    // Drops messages from the first guard, so the count below covers the second load alone. The
    // warning has to carry both the key and the unknown name, and has to appear exactly once.
    log.Clear();
    Load("NPC_Rifle_SR14");
    MakeModel();
    EXPECT_EQ(guard->GunId(), Tundralis::ItemId::NPC_Rifle_SR14) << "the authored gun stays";
    size_t told = 0;
    for (const std::string& line : log.Messages(Engine::LogLevel::Warning))
        if (line.find(key) != std::string::npos && line.find("NPC_Rifle_Removed") != std::string::npos) ++told;
    EXPECT_EQ(told, 1u);
}

TEST_F(DefenceNpcTest, InitWritesTheTreeAndPublishesIdle) {
    Load();
    // The tree variables are there after Load, before the model exists. The animator, by contrast,
    // is still disabled at this point and is switched on by MakeModel.
    EXPECT_EQ(Blackboard().GetObject<DefenceNpc>("_self"), guard);
    EXPECT_EQ(*Blackboard().Get<float>("_searchRange"), 10.0f);
    EXPECT_EQ(*Blackboard().Get<float>("_aggroRange"), 6.0f);
    EXPECT_FALSE(Animator()->IsEnabled());
    MakeModel();
    EXPECT_TRUE(Animator()->IsEnabled());
    EXPECT_TRUE(TreeBool("_isIdle"));
    EXPECT_TRUE(Animator()->GetBool("IsIdle"));
    EXPECT_TRUE(guard->IsIdle());
}

TEST_F(DefenceNpcTest, OneHitPerShotTriggerWithTheGunsRoundedDamage) {
    Load();
    MakeModel();
    FakeEnemy* wolf = Enemy("Wolf", {0.0f, 0.0f, 5.0f});
    guard->RegisterNewTarget(wolf);
    EXPECT_TRUE(Animator()->GetBool("IsAiming"));
    guard->StartCombat();
    host.StepFrames(1, 0.01f);
    EXPECT_TRUE(Animator()->GetBool("Shoot"));
    // The two calls stand for two shot events after a single trigger. The first uses up the
    // trigger's hit and the second must do nothing, so one hit is recorded.
    guard->GunShot();
    guard->GunShot();
    ASSERT_EQ(wolf->hits.size(), 1u);
    // 12.5 rounds half to even.
    EXPECT_EQ(wolf->hits[0].Value, 12.0f);
    EXPECT_FALSE(wolf->hits[0].IsCrit);
    EXPECT_EQ(wolf->hits[0].KnockbackForce, 2.0f);
    EXPECT_EQ(wolf->hits[0].DeathBlowForce, 7.0f);
    EXPECT_EQ(wolf->hits[0].DamageDealer, guard->GetTransform());
    EXPECT_EQ(wolf->flashes, 1);
    // The next trigger comes a shot interval later and allows the next hit.
    Animator()->ResetTrigger("Shoot");
    // These 55 frames make 0.55 s, just past the rifle's 0.5 s between shots. The trigger was
    // reset by hand before them, so finding it set again proves a new shot.
    host.StepFrames(55, 0.01f);
    EXPECT_TRUE(Animator()->GetBool("Shoot"));
    guard->GunShot();
    EXPECT_EQ(wolf->hits.size(), 2u);
}

TEST_F(DefenceNpcTest, AfterAKillTheNextCombatWaitsTheCooldownAndIdleClearsIt) {
    Load();
    MakeModel();
    FakeEnemy* wolf = Enemy("Wolf", {0.0f, 0.0f, 5.0f});
    guard->RegisterNewTarget(wolf);
    guard->StartCombat();
    // The enemy dies before StopCombat, which is when the guard looks at whether its target is
    // still alive. Stopping combat against a living enemy would not count as a kill.
    wolf->health = 0.0f;
    guard->StopCombat();
    EXPECT_TRUE(guard->JustKilledEnemyInEncounter());
    EXPECT_FALSE(TreeBool("_isAgroed"));

    Animator()->ResetTrigger("Shoot");
    guard->StartCombat();
    // After 1.5 s the 2 s cooldown still holds the shot back; the next 60 frames bring the total
    // to 2.1 s and the trigger comes.
    host.StepFrames(150, 0.01f);
    EXPECT_FALSE(Animator()->GetBool("Shoot"));
    host.StepFrames(60, 0.01f);
    EXPECT_TRUE(Animator()->GetBool("Shoot"));

    guard->StopCombat();
    guard->UnregisterTarget();
    EXPECT_FALSE(Animator()->GetBool("IsAiming"));
    guard->StopIdle();
    guard->StartIdle();
    // Idle does not start at once: at 0.5 s the 1 s delay is still running, and at 1.1 s it is
    // over. Reaching idle also clears the memory of the kill.
    host.StepFrames(50, 0.01f);
    EXPECT_FALSE(guard->IsIdle());
    host.StepFrames(60, 0.01f);
    EXPECT_TRUE(guard->IsIdle());
    EXPECT_FALSE(guard->JustKilledEnemyInEncounter());
    EXPECT_FALSE(TreeBool("_blockAnimationState"));

    Animator()->ResetTrigger("Shoot");
    guard->StartCombat();
    // One frame is enough now. Without the pass through idle, this combat would again have waited
    // 2 s.
    host.StepFrames(1, 0.01f);
    EXPECT_TRUE(Animator()->GetBool("Shoot"));
}

TEST_F(DefenceNpcTest, TheEnemyQuerySkipsTheReleasedTheDistantAndTheUnseen) {
    Load();
    MakeModel();
    Enemy("Behind", {0.0f, 0.0f, -3.0f});
    FakeEnemy* released = Enemy("Released", {0.0f, 0.0f, 2.0f});
    released->releasing = true;
    Enemy("AtTheEdge", {0.0f, 0.0f, 10.0f});
    FakeEnemy* first = Enemy("First", {3.0f, 0.0f, 4.0f});
    Enemy("SameDistance", {-3.0f, 0.0f, 4.0f});
    Enemy("Far", {0.0f, 0.0f, 8.0f});

    ICombatTarget* nearest = nullptr;
    ASSERT_TRUE(guard->TryGetNearestEnemyInSpecifiedRange(nearest, 10.0f, false));
    // First and SameDistance both stand 5 m away, about 37 degrees to either side and so inside
    // the 45 degree limit. The earlier one in the spawn list wins the tie.
    EXPECT_EQ(nearest, first);
    // The three are First, SameDistance and Far. Behind is outside the cone, Released is on its
    // way out, and the enemy at exactly 10 m does not count for a range of 10.
    EXPECT_EQ(guard->CountOfEnemiesInSpecifiedRange(10.0f, false), 3);
    // At 4 m the visible enemies are too far, and the two nearer ones are behind the guard or
    // being released. A failed search must also set the result to null, as nearest still holds the
    // enemy found before.
    EXPECT_FALSE(guard->TryGetNearestEnemyInSpecifiedRange(nearest, 4.0f, false));
    EXPECT_EQ(nearest, nullptr);
}

TEST_F(DefenceNpcTest, SearchingAgainMeasuresOnTheGroundPlane) {
    // The bird is 8 m away on the ground but about 31 m in a straight line, so the flag decides
    // whether a 10 m range reaches it. It stands some 75 degrees up, hence the wide cone: the
    // default limit of 45 degrees would hide it in both cases.
    Load("", 179.0f);
    MakeModel();
    // High above, horizontally within range and inside the wide cone.
    Enemy("Bird", {0.0f, 30.0f, 40.0f / 5.0f});
    EXPECT_EQ(guard->CountOfEnemiesInSpecifiedRange(10.0f, true), 1);
    EXPECT_EQ(guard->CountOfEnemiesInSpecifiedRange(10.0f, false), 0);
}

TEST_F(DefenceNpcTest, TheTreeFindsTheNearestEnemyOnceInitialised) {
    Load();
    FakeEnemy* wolf = Enemy("Wolf", {1.0f, 0.0f, 6.0f});
    // The enemy is within range and in view from the start, so the empty target shows that the
    // guard does not search before it is initialised.
    host.StepFrames(2, 0.01f);
    EXPECT_EQ(Blackboard().GetObject<ICombatTarget>("_currentTarget"), nullptr);
    MakeModel();
    host.StepFrames(2, 0.01f);
    EXPECT_EQ(Blackboard().GetObject<ICombatTarget>("_currentTarget"), wolf);
}

TEST_F(DefenceNpcTest, DisablingTheDefencesHidesEveryBodyAndKeepsTheTreesRunning) {
    Load();
    DefencesModel& defences = MakeModel();
    defences.SetEnabled(false);
    EXPECT_FALSE(defences.Enabled());
    EXPECT_FALSE(scene->FindByPath("Guard/Body")->IsActiveSelf());
    // Disabling hides the body but leaves the guard itself and its tree at work, so enabling it
    // again needs no restart of the tree.
    EXPECT_EQ(guard->BehaviorTree()->Tree().State(), Engine::BtTreeState::Running);
    defences.SetEnabled(true);
    EXPECT_TRUE(scene->FindByPath("Guard/Body")->IsActiveSelf());
}

TEST_F(DefenceNpcTest, PartsAreFoundByTheirExactClass) {
    Load();
    EXPECT_EQ(guard->GetNpcComponent<Tundralis::Gameplay::DefenceNpcView>(),
              scene->FindByPath("Guard")->GetComponent<Tundralis::Gameplay::DefenceNpcView>());
    Tundralis::Gameplay::DefenceNpcComponent* base = nullptr;
    // The lookup does not accept a more general class in place of the exact one. Asking for
    // DefenceNpcComponent fails and leaves the pointer null, even though the view is found by its
    // own class.
    EXPECT_FALSE(guard->TryGetNpcComponent(base));
    EXPECT_EQ(base, nullptr);
}

TEST_F(DefenceNpcTest, AGuardDestroyedDuringItsAfterKillCooldownLeavesNoWaitBehind) {
    Load();
    MakeModel();
    FakeEnemy* wolf = Enemy("Wolf", {0.0f, 0.0f, 5.0f});
    guard->RegisterNewTarget(wolf);
    guard->StartCombat();
    wolf->health = 0.0f;
    guard->StopCombat();
    guard->StartCombat();
    host.StepFrames(20, 0.01f);
    // Only 0.2 s of the 2 s cooldown has passed when the guard is destroyed. The 3 s that follow
    // run well past its end, so a wait left behind would wake up for a guard that no longer
    // exists.
    Engine::Destroy(guard->GetGameObject());
    host.StepFrames(300, 0.01f);
    EXPECT_EQ(Tundralis::SceneObjectsRegistry::GetGuidOwner<DefenceNpc>(GuardId, true), nullptr);
}

TEST_F(DefenceNpcTest, TheShippedTreeEngagesAnEnemyInAggroRangeAndStandsDownOnceItIsDead) {
    const std::string tree = Tests::ShippedText("bt/DefenceNpcTree.json");
    ASSERT_FALSE(tree.empty());
    // Has to come before Load, because the scene's BehaviourTree component reads this path. It
    // replaces the small search tree that the fixture wrote.
    host.WriteContent("bt/Guard.json", tree);
    Load();
    MakeModel();
    FakeEnemy* wolf = Enemy("Wolf", {0.0f, 0.0f, 8.0f});
    host.StepFrames(3, 0.01f);
    // Seen but beyond the aggro range (6 m): nothing happens.
    EXPECT_TRUE(guard->IsIdle());
    EXPECT_FALSE(guard->IsAgroed());
    // Five metres is inside the aggro range of 6 m, so the tree now has to leave idle, take the
    // target, aim and shoot without any direct call on the guard.
    wolf->GetTransform()->SetPosition({0.0f, 0.0f, 5.0f});
    host.StepFrames(3, 0.01f);
    EXPECT_TRUE(guard->IsAgroed());
    EXPECT_FALSE(guard->IsIdle());
    EXPECT_EQ(guard->CurrentTarget(), wolf);
    EXPECT_TRUE(Animator()->GetBool("IsAiming"));
    EXPECT_TRUE(Animator()->GetBool("Shoot"));

    // A dead enemy is marked for release by the spawn system.
    wolf->health = 0.0f;
    // The enemy's state is kept in three places, and a real death changes them together: the field
    // behind IsAlive, the Health component and the release mark that takes it out of the enemy
    // query.
    wolf->healthComponent->Init(0.0f);
    wolf->releasing = true;
    host.StepFrames(3, 0.01f);
    EXPECT_FALSE(guard->IsAgroed());
    EXPECT_EQ(guard->CurrentTarget(), nullptr);
    EXPECT_TRUE(guard->JustKilledEnemyInEncounter());
    // These 110 frames make 1.1 s, past the 1 s delay before the guard returns to idle and forgets
    // the kill.
    host.StepFrames(110, 0.01f);
    EXPECT_TRUE(guard->IsIdle());
    EXPECT_FALSE(guard->JustKilledEnemyInEncounter());
}

// The hit comes from the shot clip's "GunShot" event, which the guard's
// animator hands to the components of its object that declare it.
TEST_F(DefenceNpcTest, TheShotClipsGunShotEventHitsTheTarget) {
    host.WriteContent("animation/GuardShoot.json", R"({"name": "Shoot", "length": 0.4, "loop": false,
        "events": [{"time": 0.05, "function": "GunShot"}, {"time": 0.1, "function": "GunDrawned"}]})");
    // Unlike the fixture's controller, this one has a transition from any state on Shoot, so the
    // trigger starts the clip. It must be written before Load, which reads the controller.
    host.WriteContent("animation/Guard.controller.json", R"({"name": "Guard", "parameters": [
        {"name": "Shoot", "type": "Trigger"}, {"name": "React", "type": "Trigger"}, {"name": "IsInterrupt", "type": "Bool"},
        {"name": "IsIdle", "type": "Bool"}, {"name": "IsAiming", "type": "Bool"}, {"name": "AimVertical", "type": "Float"}],
      "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
        {"name": "Idle", "clip": "animation/GuardIdle.json"}, {"name": "Attack_Mid", "clip": "animation/GuardShoot.json"}],
        "transitions": [{"from": "Any", "to": "Attack_Mid", "conditions": [{"parameter": "Shoot"}], "duration": 0}]}]})");
    Load();
    MakeModel();
    FakeEnemy* wolf = Enemy("Wolf", {0.0f, 0.0f, 5.0f});
    guard->RegisterNewTarget(wolf);
    guard->StartCombat();
    // The run lasts 0.2 s: long enough for the event at 0.05 s, too short for a second shot after
    // 0.5 s. That is why exactly one hit is expected.
    host.StepFrames(20, 0.01f);
    ASSERT_EQ(wolf->hits.size(), 1u);
    EXPECT_EQ(wolf->hits[0].Value, 12.0f);
}

class DefenceInterruptionTest : public DefenceNpcTest {
public:
    // Two props on the guard's view with these shares.
    void Props(float cup, float book) {
        // Needs a loaded guard. The parameters have the same names as the members, so the prop
        // pointers are reached through this. Setup hands over the body and hand again along with
        // the props, since it sets the whole view at once.
        auto* view = guard->GetNpcComponent<Tundralis::Gameplay::DefenceNpcView>();
        this->cup = Engine::GameObject::Create("Cup")->AddComponent<Tundralis::Gameplay::NpcPropView>();
        this->book = Engine::GameObject::Create("Book")->AddComponent<Tundralis::Gameplay::NpcPropView>();
        view->Setup(scene->FindByPath("Guard/Body"), &scene->FindByPath("Guard/Hand")->GetTransform(), true,
                    {{this->cup, cup}, {this->book, book}});
    }
    Tundralis::Gameplay::NpcPropView* cup = nullptr;
    Tundralis::Gameplay::NpcPropView* book = nullptr;
};

TEST_F(DefenceInterruptionTest, AnIdleGuardPlaysAPropEveryIntervalUntilItsClipEnds) {
    Load();
    MakeModel();
    Props(0.5f, 0.5f);
    // At 2.9 s the 3 s interval has not yet run out; at 3.1 s the interruption has begun.
    host.StepFrames(290, 0.01f);
    EXPECT_FALSE(guard->IsInterrupted());
    host.StepFrames(20, 0.01f);
    ASSERT_TRUE(guard->IsInterrupted());
    EXPECT_TRUE(Animator()->GetBool("IsInterrupt"));
    // Comparing the two flags for inequality means that one prop is shown and the other is not,
    // whichever the draw picked.
    EXPECT_NE(cup->IsShown(), book->IsShown());

    // No second interruption while one plays.
    host.StepFrames(400, 0.01f);
    EXPECT_TRUE(guard->IsInterrupted());
    // Called by hand, as the fixture's controller has no interruption clip that could report its
    // end. The 4 s before it exceed the interval, yet the same interruption was still running.
    guard->InteruptionEnded();
    EXPECT_FALSE(guard->IsInterrupted());
    EXPECT_FALSE(Animator()->GetBool("IsInterrupt"));
    EXPECT_FALSE(cup->IsShown());
    EXPECT_FALSE(book->IsShown());
}

TEST_F(DefenceInterruptionTest, SharesThatCoverNoDrawLogAndLeaveTheGuardInterrupted) {
    Load();
    MakeModel();
    // With both shares at zero no draw can select a prop.
    Props(0.0f, 0.0f);
    guard->StopIdle();
    // Four seconds without an interruption, although the interval is three: time spent out of idle
    // does not lead to one.
    host.StepFrames(400, 0.01f);
    EXPECT_FALSE(guard->IsInterrupted());
    guard->StartIdle();
    host.StepFrames(110, 0.01f);
    ASSERT_TRUE(guard->IsIdle());
    host.StepFrames(400, 0.01f);
    // The guard is marked as interrupted before a prop is found. When the draw fails, the error is
    // logged and the animator's flag stays off, but the guard remains interrupted.
    EXPECT_TRUE(guard->IsInterrupted());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No randomized npc prop view"));
    EXPECT_FALSE(Animator()->GetBool("IsInterrupt"));
}

}  // namespace DefenceNpcTestsLocal
}  // namespace DefenceTests
