/*
 * Tests trading with, rescuing and posing expedition NPCs, from the press on an interaction point
 * to the items, cargo box and animator flags that change. The base fixture fills an inventory,
 * supplies a fake run that names what both sides give, then writes a scene as JSON and loads it. A
 * test presses the behaviour's button and steps frames of 0.01 s, so timed results are checked by
 * frame counts against durations in the JSON. Derived fixtures reuse this for a decorative NPC and
 * for crafts timed by a settable clock. The type registry, scene registry and clock are
 * process-wide, so the fixtures guard or reset them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "expeditions/IRunningExpedition.h"
#include "framework/BraskLogCapture.h"
#include "framework/Guid.h"
#include "items/inventory/InventoryModel.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationWorld.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorOverrideController.h"
#include "platform/animation/RegisterPlatformAnimationTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "scavenges/npc/Cargo.h"
#include "scavenges/npc/ISavedNpcVehicle.h"
#include "scavenges/npc/NonInteractableNpc.h"
#include "scavenges/npc/NpcInteraction.h"
#include "scavenges/npc/NpcResourceExchangeBehaviour.h"
#include "scavenges/npc/NpcSaveBehaviour.h"
#include "scavenges/npc/RegisterNpcTypes.h"
#include "scavenges/npc/ResourceExchangeExpeditionNPC.h"
#include "spine/models/ModelBase.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/RegisterSettingsTypes.h"
#include "spine/settings/SettingsModel.h"
#include "tests/items/ItemsTestSupport.h"
#include "tests/support/ModelsByType.h"
#include "world/snow/MeshDestroyer.h"

namespace NpcExchangeTests {
namespace NpcExchangeTestsLocal {

using Tundralis::ItemId;
using Tundralis::Gameplay::Cargo;
using Tundralis::Gameplay::ItemDropConfig;
using Tundralis::Gameplay::NpcInteraction;
using Tundralis::Gameplay::NpcResourceExchangeBehaviour;
using Tundralis::Gameplay::NpcSaveBehaviour;
using Tundralis::Gameplay::ResourceExchangeExpeditionNPC;

// The running expedition standing in a rescue chunk (or not) with its trade.
class FakeRun : public Tundralis::ModelBase, public Tundralis::Gameplay::Expeditions::IRunningExpedition {
public:
    bool IsActiveExpeditionSegmentCompleted() const override { return false; }
    bool IsCurrentChunkSavingNpc() const override { return savingChunk; }
    bool TryGetNpcExchange(const std::vector<ItemDropConfig>*& player,
                           const std::vector<ItemDropConfig>*& npc) const override {
        // Returns before touching the out pointers, so outside a rescue chunk the caller keeps
        // whatever they held and has to go by the result.
        if (!savingChunk) return false;
        // The pointers lead into this object's own vectors, so they stay valid as long as the run
        // lives and its lists are not replaced.
        player = &playerDrops;
        npc = &npcDrops;
        return true;
    }
    Tundralis::Gameplay::ExpeditionsControllerModelData::ProgressPtr GetSegmentProggres(const SerializableGuid&) override {
        return nullptr;
    }
    void OnBeforeExpeditionExit() override {}
    std::int32_t CharacterDeaths() const override { return 0; }
    void Dispose() override {}

    bool savingChunk = true;
    std::vector<ItemDropConfig> playerDrops;
    std::vector<ItemDropConfig> npcDrops;
};

// Stands in for the sled and counts how often it is emptied, so a test can tell one call from none
// or several.
class FakeVehicle : public Engine::Component, public Tundralis::Gameplay::ISavedNpcVehicle {
public:
    Engine::Transform* NpcSavedPlace() const override { return nullptr; }
    void RemoveRsourcesFromSled() override { ++sledEmptied; }
    int sledEmptied = 0;
};

// Used both as the point's _id in the scene and as the expected text of a completion, so it has to
// be spelled exactly as Guid::ToString writes it.
constexpr const char* PointId = "c0c0c0c0-4444-4444-8444-000000000004";

// The items the trades and crafts below refer to. The gun is equipment and not a plain resource,
// which sends it down a different path when the player's part is taken.
constexpr const char* Catalogue = R"({
    "_resources": [{"_id": "Wood"}, {"_id": "Metal"}, {"_id": "Nail"}, {"_id": "Rope"}],
    "_guns": [{"_id": "Handgun_block", "_category": "Equipment", "_equipmentSlot": "Gun"}]
})";

// Base of the fixtures in this file. Its constructor prepares content and models without a scene;
// a test calls Load, or writes a scene of its own, once it has adjusted the run.
class NpcExchangeTest : public ItemsTests::InventoryFixture {
public:
    NpcExchangeTest() {
        auto& types = Engine::TypeRegistry::Global();
        Engine::RegisterPlatformAnimationTypes(types);
        Tundralis::RegisterSettingsTypes(types);
        Tundralis::Gameplay::RegisterNpcTypes(types);
        // The registry outlives the fixture, so this type is registered by the first test that
        // gets here and skipped by later ones.
        if (!types.Contains("Tundralis.Gameplay.MeshDestroyer"))
            types.Register<Tundralis::Gameplay::MeshDestroyer>("Tundralis.Gameplay.MeshDestroyer");
        // Entries and the pause flag are static and could carry over from an earlier test in the
        // same process.
        Tundralis::SceneObjectsRegistry::Clear();
        Tundralis::SceneObjectsRegistry::PauseExcluding(false);
        // The asset load below reads this content, so it has to be written first. Settings/Local
        // refers to Settings/Items by path, which is how the catalogue reaches the collection.
        SettingsTests::WriteSettingsContent(host, {{"Settings/Items", "Tundralis.ItemsSettings", Catalogue},
                                                   {"Settings/Local", "Tundralis.LocalSettingsCollection",
                                                    R"({"Items": "Settings/Items"})"}});
        local = catalogue.LoadAsset("Settings/Local");
        collection = local.ResultAs<Tundralis::LocalSettingsCollection>();
        settings = std::make_unique<Tundralis::SettingsModel>(*collection);
        inventory = std::make_unique<Tundralis::InventoryModel>(collection->Items<Tundralis::ItemsSettings>(), nullptr);
        inventory->LoadSync();
        // The starting stock behind the later amounts: a trade that takes 3 wood leaves 7, and 10
        // means that nothing was taken.
        inventory->Add(ItemId::Wood, 10, "Test");
        host.WriteContent("animation/NpcIdle.json", R"({"name": "NpcIdle", "length": 1, "loop": true})");
        // One controller serves several fixtures: HasTraded for the trades, IsCrafting for the
        // crafter pose and EventTriggered for the decorative NPC. It lists no transitions, so a
        // flag shows what the code set and not what a state change did to it.
        host.WriteContent("animation/Trader.controller.json", R"({"name": "Trader",
            "parameters": [{"name": "HasTraded", "type": "Bool"}, {"name": "IsCrafting", "type": "Bool"},
                           {"name": "EventTriggered", "type": "Trigger"}],
            "layers": [{"name": "Base", "defaultState": "Idle", "states": [
                {"name": "Idle", "clip": "animation/NpcIdle.json"}, {"name": "EventState", "clip": "animation/NpcIdle.json"}]}]})");
        // The player owes 3 wood and a gun that was not added to the inventory; the NPC owes 2
        // metal. The gun makes the trade meet an item it can't hand over.
        run.playerDrops = {{ItemId::Wood, 3}, {ItemId::Handgun_block, 1}};
        run.npcDrops = {{ItemId::Metal, 2}};
        models.Add(*settings);
        models.Add(*inventory);
        models.Add(run);
    }
    // Runs before the members are destroyed, so the registry lets go of its entries while the
    // fixture's models still exist.
    ~NpcExchangeTest() override { Tundralis::SceneObjectsRegistry::Clear(); }

    // A trader with its cargo box (a 0.2 s pop-up, a 0.1 s punch) and one point of `behaviour`.
    ResourceExchangeExpeditionNPC* Load(const std::string& behaviour, bool requiresCargo, bool awaitPass) {
        // The document is spliced together from raw strings: the two flags go in as bare JSON
        // booleans, the behaviour as a quoted type name. Objects refer to each other by path, such
        // as Trader/Cargo/Box, so renaming an object means changing the paths to it as well.
        const std::string document = std::string(R"({"objects": [{"name": "Trader", "components": [
            {"$type": "Engine.Animator", "fields": {"controller": "animation/Trader.controller.json"}},
            {"$type": "Tundralis.Gameplay.ResourceExchangeExpeditionNPC", "fields": {"_id": "5e5e5e5e-5555-4555-8555-000000000005",
             "_animator": "Trader", "_interactions": ["Trader/Point"], "_npcCargo": "Trader/Cargo",
             "_npcResourceHolder": "Trader", "_requiresCargoObject": )") +
                                     (requiresCargo ? "true" : "false") + R"(, "_awaitForRerourcesPass": )" +
                                     (awaitPass ? "true" : "false") + R"(}}],
          "children": [
            {"name": "Point", "components": [{"$type": "Tundralis.Gameplay.NpcInteraction", "fields": {"_id": ")" +
                                     PointId + R"(",
                "_behaviourTypes": {"assemblyQualifiedNames": [")" + behaviour + R"("]}}}]},
            {"name": "Cargo", "components": [{"$type": "Tundralis.Gameplay.Cargo", "fields": {"cargoTransform": "Trader/Cargo/Box",
                "appearAnimationSettings": {"_scaleDuration": 0.2, "_punchDuration": 0.1, "_punch": [0.1, 0.1, 0.1]},
                "hideAnimationSettings": {"_scaleDuration": 0.2, "_punchDuration": 0.1, "_punch": [0.1, 0.1, 0.1]}}}],
             "children": [{"name": "Box", "scale": [2, 2, 2]}]}]}]})";
        host.WriteContent("scenes/Trade.json", document);
        scene = &host.GetRuntime().LoadScene("Trade");
        // The vehicle is not part of the scene document; it is created here and handed to the NPC
        // after Init.
        vehicle = Engine::GameObject::Create("Vehicle")->AddComponent<FakeVehicle>();
        auto* npc = scene->FindByPath("Trader")->GetComponent<ResourceExchangeExpeditionNPC>();
        npc->Init(models);
        npc->SetVehicleReference(vehicle);
        point = scene->FindByPath("Trader/Point")->GetComponent<NpcInteraction>();
        // Subscribed after Init and before a test can press anything, so completions caused by the
        // press are recorded in order. The callback captures this and writes to the fixture's own
        // list.
        completions = Engine::Subscription(point->Completed, [this](Brask::Guid id) { completed.push_back(id.ToString()); });
        return npc;
    }
    template <typename T>
    T* Behaviour() const {
        // at(0) throws if the point has no behaviour, and the cast gives null if the first one is
        // of another type, so T has to match the type name passed to Load.
        return dynamic_cast<T*>(point->Behaviours().at(0).get());
    }
    bool Traded() const { return scene->FindByPath("Trader")->GetComponent<Engine::Animator>()->GetBool("HasTraded"); }
    Cargo* TheCargo() const { return scene->FindByPath("Trader/Cargo")->GetComponent<Cargo>(); }

    // Keeps the loaded asset alive for collection, which points at its result. Being declared
    // before the models built from that collection, it is destroyed after them.
    Engine::AssetHandle local;
    Tundralis::LocalSettingsCollection* collection = nullptr;
    std::unique_ptr<Tundralis::SettingsModel> settings;
    std::unique_ptr<Tundralis::InventoryModel> inventory;
    FakeRun run;
    // Declared after settings, inventory and run, so it is destroyed before the models added to
    // it.
    Tests::ModelsByType models;
    Engine::Scene* scene = nullptr;
    FakeVehicle* vehicle = nullptr;
    NpcInteraction* point = nullptr;
    Engine::Subscription completions;
    // The ids of completed points in order of arrival. Comparing the whole list also catches a
    // point that completes twice.
    std::vector<std::string> completed;
    // Exists before the constructor body runs, so it also holds what the set-up logged; a test
    // that needs a clean start has to clear it.
    Brask::BraskLogCapture log;
};

// With neither a cargo nor a wait asked for, the whole trade happens inside OnButtonClick, which
// is why no frames are stepped here.
TEST_F(NpcExchangeTest, WithoutCargoOrIconsTheTradeCompletesOnThePress) {
    Load("Tundralis.Gameplay.NpcResourceExchangeBehaviour", false, false);
    point->StartInteracting();
    Behaviour<NpcResourceExchangeBehaviour>()->OnButtonClick();
    // 10 in stock less the 3 owed.
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 7);
    EXPECT_EQ(inventory->GetAmount(ItemId::Metal), 2);
    // The gun can't be removed and is reported, yet the trade carries on: the wood is gone, the
    // metal arrives and the point completes.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Trying to remove equipment which is not handled"));
    EXPECT_EQ(vehicle->sledEmptied, 1);
    EXPECT_TRUE(Traded());
    EXPECT_FALSE(point->IsInteractable());
    EXPECT_THAT(completed, ::testing::ElementsAre(PointId));
}

// The two halves of the trade come apart here: the player's part is taken on the press, the NPC's
// part only after the box has finished appearing.
TEST_F(NpcExchangeTest, ACargoTraderGivesOnlyOnceItsCargoHasAppeared) {
    Load("Tundralis.Gameplay.NpcResourceExchangeBehaviour", true, false);
    EXPECT_FALSE(TheCargo()->IsVisible());
    point->StartInteracting();
    Behaviour<NpcResourceExchangeBehaviour>()->OnButtonClick();
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 7);
    EXPECT_TRUE(Traded());
    // 20 frames are 0.2 s, the length of the scaling alone. The punch adds another 0.1 s, so the
    // box does not count as visible before 0.3 s.
    host.StepFrames(20, 0.01f);
    EXPECT_FALSE(TheCargo()->IsVisible());
    EXPECT_EQ(inventory->GetAmount(ItemId::Metal), 0);
    EXPECT_THAT(completed, ::testing::IsEmpty());
    // Leaving the point meanwhile does not stop the trade.
    point->EndInteracting();
    // Brings the total to 0.4 s, past the 0.3 s the appearance takes.
    host.StepFrames(20, 0.01f);
    EXPECT_TRUE(TheCargo()->IsVisible());
    // The wait may notice the visible cargo a frame or so after it has appeared, so the metal is
    // checked only after two more frames.
    host.StepFrames(2, 0.01f);
    EXPECT_EQ(inventory->GetAmount(ItemId::Metal), 2);
    EXPECT_THAT(completed, ::testing::ElementsAre(PointId));
}

// The wait for the cargo holds it only while it waits. Once the trade is
// over the cargo is held by itself and its trader's reference alone; a count
// below that frees its life record while the trader still reads it.
TEST_F(NpcExchangeTest, WaitingForTheCargoLetsItGoWhenTheTradeEnds) {
    ResourceExchangeExpeditionNPC* npc = Load("Tundralis.Gameplay.NpcResourceExchangeBehaviour", true, false);
    point->StartInteracting();
    Behaviour<NpcResourceExchangeBehaviour>()->OnButtonClick();
    // 0.45 s covers the 0.3 s appearance with room for the wait to end; the assertion on the
    // completion makes sure it did before the count is read.
    host.StepFrames(45, 0.01f);
    ASSERT_THAT(completed, ::testing::ElementsAre(PointId));
    ASSERT_EQ(npc->NpcCargo(), TheCargo());
    // A wait that still held the cargo would raise this above 2.
    EXPECT_EQ(TheCargo()->Life().use_count(), 2);
}

// Disposing has to cancel the pending wait and not merely hide its outcome: neither the metal nor
// a completion may turn up later.
TEST_F(NpcExchangeTest, DisposingDuringTheTradeEndsItWithoutTheNpcsPart) {
    Load("Tundralis.Gameplay.NpcResourceExchangeBehaviour", true, false);
    Behaviour<NpcResourceExchangeBehaviour>()->OnButtonClick();
    // 0.05 s is well inside the 0.3 s appearance, so the trade is still waiting when it is
    // disposed.
    host.StepFrames(5, 0.01f);
    Behaviour<NpcResourceExchangeBehaviour>()->Dispose();
    // 0.6 s more is twice what the box needs, long enough for a wait that had survived to show
    // itself.
    host.StepFrames(60, 0.01f);
    EXPECT_EQ(inventory->GetAmount(ItemId::Metal), 0);
    EXPECT_THAT(completed, ::testing::IsEmpty());
}

// With no exchange to be had, the cargo and the wait are skipped although both flags are set. The
// point still completes within the press, so the NPC does not stay stuck in an unfinished trade.
TEST_F(NpcExchangeTest, OutsideARescueChunkNothingChangesHandsButTheTradeEnds) {
    // Set before Load so that the NPC sees no rescue chunk from its Init on.
    run.savingChunk = false;
    Load("Tundralis.Gameplay.NpcResourceExchangeBehaviour", true, true);
    Behaviour<NpcResourceExchangeBehaviour>()->OnButtonClick();
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 10);
    EXPECT_EQ(inventory->GetAmount(ItemId::Metal), 0);
    EXPECT_EQ(vehicle->sledEmptied, 0);
    EXPECT_FALSE(TheCargo()->IsVisible());
    EXPECT_TRUE(Traded());
    EXPECT_THAT(completed, ::testing::ElementsAre(PointId));
}

// A rescue shares the point and its completion with the trade but takes no items, hence the
// untouched 10 wood at the end.
TEST_F(NpcExchangeTest, ARescueIsOnePressThatSwitchesThePointOff) {
    Load("Tundralis.Gameplay.NpcSaveBehaviour", false, false);
    point->StartInteracting();
    EXPECT_FALSE(Behaviour<NpcSaveBehaviour>()->IsCompleted());
    Behaviour<NpcSaveBehaviour>()->OnButtonClick();
    EXPECT_TRUE(Behaviour<NpcSaveBehaviour>()->IsCompleted());
    EXPECT_FALSE(point->IsInteractable());
    EXPECT_THAT(completed, ::testing::ElementsAre(PointId));
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 10);
}

// Drives the cargo directly; the behaviour passed to Load only completes the scene and is not
// pressed.
TEST_F(NpcExchangeTest, TheCargoPopsUpAndShrinksAwayAndIgnoresRepeats) {
    Load("Tundralis.Gameplay.NpcSaveBehaviour", false, false);
    Cargo* cargo = TheCargo();
    Engine::GameObject* box = scene->FindByPath("Trader/Cargo/Box");
    EXPECT_FALSE(box->IsActiveSelf());
    // Hiding a box that is already hidden changes nothing.
    cargo->HideCargo();
    EXPECT_FALSE(cargo->IsVisible());
    cargo->AppearCargo();
    EXPECT_TRUE(box->IsActiveSelf());
    // The box is switched on at once but starts from zero scale, so it can't flash at full size
    // before the animation's first step.
    EXPECT_EQ(box->GetTransform().GetLocalScale(), glm::vec3(0.0f));
    host.StepFrames(40, 0.01f);
    EXPECT_TRUE(cargo->IsVisible());
    // The target is the scale the box has in the scene, 2, and not 1, so Cargo has to keep that
    // scale before it sets zero.
    EXPECT_NEAR(box->GetTransform().GetLocalScale().x, 2.0f, 1e-4f);
    cargo->AppearCargo();
    // A repeated call must not restart the pop-up, which would throw the scale back to 0.
    EXPECT_NEAR(box->GetTransform().GetLocalScale().x, 2.0f, 1e-4f);
    cargo->HideCargo();
    host.StepFrames(5, 0.01f);
    // 0.05 s into hiding, the cargo still counts as visible. The flag and the object's active
    // state change when the animation ends and not when it is asked for.
    EXPECT_TRUE(cargo->IsVisible());
    host.StepFrames(40, 0.01f);
    EXPECT_FALSE(cargo->IsVisible());
    EXPECT_FALSE(box->IsActiveSelf());
}

// Sled cargos with two heat slots (the second empty), with and without a snow destroyer.
TEST_F(NpcExchangeTest, HeatingSwitchesTheHeatObjectsAndGrowsTheClearedSnowOnlyWithADestroyer) {
    // The two objects differ only in the snow destroyer, so a difference in their results comes
    // from it. The null in _heatObjects is an empty slot that must not stop the slots around it.
    host.WriteContent("scenes/Sleds.json", R"({"objects": [
        {"name": "Plain", "components": [{"$type": "Tundralis.Gameplay.Cargo", "fields": {"cargoTransform": "Plain/Box",
            "_heatObjects": ["Plain/Heat", null], "_heatRadius": 4, "_heatRadiusIncreaseTime": 0.5}}],
         "children": [{"name": "Box"}, {"name": "Heat", "active": false}]},
        {"name": "Heated", "components": [
            {"$type": "Tundralis.Gameplay.MeshDestroyer"},
            {"$type": "Tundralis.Gameplay.Cargo", "fields": {"cargoTransform": "Heated/Box", "_snowDestroyer": "Heated",
             "_heatObjects": ["Heated/Heat", null], "_heatRadius": 4, "_heatRadiusIncreaseTime": 0.5}}],
         "children": [{"name": "Box"}, {"name": "Heat", "active": false}]}]})");
    scene = &host.GetRuntime().LoadScene("Sleds");
    scene->FindByPath("Plain")->GetComponent<Cargo>()->UpdateHeatStatus(true);
    // Without a destroyer the call leaves the heat objects alone too, not just the snow.
    EXPECT_FALSE(scene->FindByPath("Plain/Heat")->IsActiveSelf());

    // Drops what the first cargo may have logged, so the error found below belongs to the second.
    log.Clear();
    auto* destroyer = scene->FindByPath("Heated")->GetComponent<Tundralis::Gameplay::MeshDestroyer>();
    scene->FindByPath("Heated")->GetComponent<Cargo>()->UpdateHeatStatus(true);
    EXPECT_TRUE(scene->FindByPath("Heated/Heat")->IsActiveSelf());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "missing heating object"));
    // The radius grows over the following frames; switching on does not make it jump.
    EXPECT_EQ(destroyer->sqrRadius, 0.0f);
    // 0.6 s is past the 0.5 s increase time, so the radius has arrived at the 4 given in the
    // scene.
    host.StepFrames(60, 0.01f);
    EXPECT_NEAR(destroyer->sqrRadius, 4.0f, 1e-4f);
    scene->FindByPath("Heated")->GetComponent<Cargo>()->UpdateHeatStatus(false);
    EXPECT_FALSE(scene->FindByPath("Heated/Heat")->IsActiveSelf());
    // Switching off resets the radius at once, with no frame stepped in between.
    EXPECT_EQ(destroyer->sqrRadius, 0.0f);
}

// A decorative NPC whose event clip is replaced by its own.
class DecorativeNpcTest : public NpcExchangeTest {
public:
    // Idle and event share the clip name NpcIdle, and the override is looked up by that name. The
    // NPC is returned without a call to Init.
    Tundralis::Gameplay::NonInteractableNpc* LoadDecor() {
        host.WriteContent("animation/Wave.json", R"({"name": "Wave", "length": 1})");
        host.WriteContent("scenes/Decor.json", R"({"objects": [{"name": "Decor", "components": [
            {"$type": "Engine.Animator", "fields": {"controller": "animation/Trader.controller.json"}},
            {"$type": "Tundralis.Gameplay.NonInteractableNpc", "fields": {"_id": "6f6f6f6f-6666-4666-8666-000000000006",
             "_animator": "Decor", "_idleAnimation": "NpcIdle", "_onEventTriggeredAnimation": "NpcIdle",
             "_onEventTriggeredAnimationOverride": "animation/Wave.json", "_delayBeforeEvent": 0.5}}]}]})");
        scene = &host.GetRuntime().LoadScene("Decor");
        animator = scene->FindByPath("Decor")->GetComponent<Engine::Animator>();
        return scene->FindByPath("Decor")->GetComponent<Tundralis::Gameplay::NonInteractableNpc>();
    }
    Engine::Animator* animator = nullptr;
};

// Two overlapping triggers, 0.2 s apart with a delay of 0.5 s, are due at 0.5 s and 0.7 s. The
// second neither restarts nor swallows the first.
TEST_F(DecorativeNpcTest, EachTriggerFiresAfterItsOwnDelayAndTheEndIsReportedByTheClip) {
    auto* npc = LoadDecor();
    ASSERT_NE(npc->OverrideController(), nullptr);
    const Engine::AnimationClip* wave = npc->OverrideController()->GetOverride("NpcIdle");
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->GetName(), "Wave");

    // Marks the animation as done beforehand, so the check after OnTriggerNpc proves that a new
    // trigger clears the mark.
    npc->EventTriggeredAnimationDone();
    npc->OnTriggerNpc();
    EXPECT_FALSE(npc->IsEventAnimationDone());
    host.StepFrames(20, 0.01f);
    npc->OnTriggerNpc();
    // Now at 0.55 s: the first trigger has fired, the second is still pending.
    host.StepFrames(35, 0.01f);
    EXPECT_TRUE(animator->GetBool("EventTriggered"));
    // No transition consumes the trigger, so it is cleared by hand to make the second firing
    // visible.
    animator->ResetTrigger("EventTriggered");
    // At 0.65 s it is still too early for the second; the next 15 frames lead to 0.8 s, past its
    // 0.7 s.
    host.StepFrames(10, 0.01f);
    EXPECT_FALSE(animator->GetBool("EventTriggered"));
    host.StepFrames(15, 0.01f);
    EXPECT_TRUE(animator->GetBool("EventTriggered"));
    // Firing the trigger does not finish the event; only the call that the clip makes at its end
    // does.
    EXPECT_FALSE(npc->IsEventAnimationDone());
    npc->EventTriggeredAnimationDone();
    EXPECT_TRUE(npc->IsEventAnimationDone());
}

}  // namespace NpcExchangeTestsLocal
}  // namespace NpcExchangeTests

#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/ICrafterNPC.h"
#include "crafting/IMultiCrafter.h"
#include "crafting/ItemCraftSettings.h"
#include "platform/core/Clock.h"

namespace NpcExchangeTests {
namespace NpcExchangeTestsLocal {

using Tundralis::CrafterId;
using Tundralis::WorkshopId;

// The scientist's crafter as the registry holds it: two workshops.
class FakeCrafter : public Engine::Component, public Tundralis::IMultiCrafter, public Tundralis::ICrafterNPC {
public:
    // Inside this struct and the class around it, methods named WorkshopId and CrafterId hide the
    // types of the same name, hence the full qualification.
    struct Info : Tundralis::IWorkshopInfo {
        explicit Info(Tundralis::WorkshopId workshop) : id(workshop) {}
        Tundralis::WorkshopId WorkshopId() const override { return id; }
        Tundralis::WorkshopId id;
    };
    const Tundralis::IObjectLockableByTask* LockableObject() const override { return nullptr; }
    Tundralis::CrafterId CrafterId() const override { return Tundralis::CrafterId::ScientistCraft; }
    Tundralis::CrafterType CrafterType() const override { return Tundralis::CrafterType::Converter; }
    const Engine::ScriptableObject* NpcSettings() const override { return nullptr; }
    const std::vector<const Tundralis::IWorkshopInfo*>& WorkshopsInfo() const override { return list; }
    Info nails{Tundralis::WorkshopId::MechanicCraft_Nails};
    Info bolts{Tundralis::WorkshopId::MechanicCraft_Bolts};
    // Points at the two members above, so the list is good only for as long as this object stays
    // in place.
    std::vector<const Tundralis::IWorkshopInfo*> list{&nails, &bolts};
};

// Adds a craft model to the base fixture, with two workshops belonging to the scientist and one to
// the mechanic, so that a foreign craft can be told from his own.
class CrafterPoseTest : public NpcExchangeTest {
public:
    static constexpr std::int64_t T0 = 1'800'000'000;
    CrafterPoseTest() {
        // The clock is set before the model exists, so crafts started without moving it begin at
        // exactly T0.
        Engine::Clock::Set(T0);
        using Tundralis::ItemCraftSettings;
        // Crafting times are 10 s for the nail, 20 s for the rope and 5 s for the metal; the
        // offsets passed to At are chosen around the first two.
        recipes._items.push_back(std::make_unique<ItemCraftSettings>(ItemId::Nail, WorkshopId::MechanicCraft_Nails, 10.0f,
                                                                     std::vector<Tundralis::ItemCraftRequirement>{}));
        recipes._items.push_back(std::make_unique<ItemCraftSettings>(ItemId::Rope, WorkshopId::MechanicCraft_Bolts, 20.0f,
                                                                     std::vector<Tundralis::ItemCraftRequirement>{}));
        recipes._items.push_back(std::make_unique<ItemCraftSettings>(
            ItemId::Metal, WorkshopId::MechanicCraft_Lockpics, 5.0f, std::vector<Tundralis::ItemCraftRequirement>{}));
        // Has to follow the last push_back, or the lookups would lack the recipes added after it.
        recipes.RebuildLookups();
        Tundralis::CraftModel::Collaborators c;
        c.itemsSettings = collection->Items<Tundralis::ItemsSettings>();
        c.craftersByWorkshop.insert(WorkshopId::MechanicCraft_Nails, CrafterId::ScientistCraft);
        c.craftersByWorkshop.insert(WorkshopId::MechanicCraft_Bolts, CrafterId::ScientistCraft);
        c.craftersByWorkshop.insert(WorkshopId::MechanicCraft_Lockpics, CrafterId::MechanicCraft);
        crafts = std::make_unique<Tundralis::CraftModel>(recipes, *inventory, std::move(c));
        crafts->LoadSync();
        models.Add(*crafts);
    }
    // The clock is process-wide; left fixed, it would freeze time for later tests.
    ~CrafterPoseTest() override { Engine::Clock::UseDeviceClock(); }

    // The scientist with his crafter pose point; the crafter registered first when `withCrafter`.
    void LoadScientist(bool withCrafter) {
        Load("Tundralis.Gameplay.ScientistCraftBehavior", false, false);
        if (withCrafter) {
            // Load has already run Init at this point, so the crafter enters the registry after
            // it. A test that needs Init to run with the crafter present calls Reinit.
            crafter = Engine::GameObject::Create("Bench")->AddComponent<FakeCrafter>();
            Tundralis::SceneObjectsRegistry::Include<Tundralis::IMultiCrafter>(
                static_cast<int>(CrafterId::ScientistCraft), static_cast<Tundralis::IMultiCrafter*>(crafter));
        }
    }
    void Reinit() { scene->FindByPath("Trader")->GetComponent<ResourceExchangeExpeditionNPC>()->Init(models); }
    void At(std::int64_t seconds) {
        // Counts from T0 and not from the previous call: At(21) after At(11) means 21 s in all.
        // Update then lets the model act on crafts whose time has run out.
        Engine::Clock::Set(T0 + seconds);
        crafts->Update();
    }
    bool Crafting() const { return scene->FindByPath("Trader")->GetComponent<Engine::Animator>()->GetBool("IsCrafting"); }

    Tundralis::CraftSettings recipes;
    std::unique_ptr<Tundralis::CraftModel> crafts;
    FakeCrafter* crafter = nullptr;
};

TEST_F(CrafterPoseTest, ThePoseFollowsTheCraftsOfItsOwnCrafterOnly) {
    LoadScientist(true);
    crafts->StartCraft(WorkshopId::MechanicCraft_Nails, ItemId::Nail, 1);
    // A scene load rebuilds the pose from the running crafts.
    Reinit();
    EXPECT_TRUE(Crafting());
    // Both crafts start at T0. At 11 s the nail (10 s) is done but the rope (20 s) still holds the
    // pose; at 21 s nothing is left.
    crafts->StartCraft(WorkshopId::MechanicCraft_Bolts, ItemId::Rope, 1);
    At(11);
    EXPECT_TRUE(Crafting());
    At(21);
    EXPECT_FALSE(Crafting());
    // Lockpics belong to the mechanic, so this craft must not put the scientist back into his
    // pose.
    crafts->StartCraft(WorkshopId::MechanicCraft_Lockpics, ItemId::Metal, 1);
    EXPECT_FALSE(Crafting());
}

// The counterpart to the test above. A starting craft still sets the pose, but once one ends, the
// look for others still running goes through the registered crafter and finds none.
TEST_F(CrafterPoseTest, WithoutItsCrafterInTheSceneNoCraftCountsAsRunning) {
    LoadScientist(false);
    crafts->StartCraft(WorkshopId::MechanicCraft_Nails, ItemId::Nail, 1);
    EXPECT_TRUE(Crafting());
    crafts->StartCraft(WorkshopId::MechanicCraft_Bolts, ItemId::Rope, 1);
    // The nail is finished and the rope has 9 s to go, yet the pose ends, where with a crafter
    // present it would last.
    At(11);
    EXPECT_FALSE(Crafting());
}

}  // namespace NpcExchangeTestsLocal
}  // namespace NpcExchangeTests
