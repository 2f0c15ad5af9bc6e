/*
 * Runs CraftModel against a loaded scene, the mechanic's stall, and checks its lookups, its craft
 * cycle, its saved trades and the ways the player is led to a workshop. The fakes stand in for the
 * camera, the interaction source, the item drops and the crafter windows, and record what they are
 * told. The stall is loaded before a model is built, since the model takes its workshops and
 * crafters from the scene. Time moves only when a test sets the pinned clock, and the model is
 * then driven by Update or by a claim.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/ICrafterWindows.h"
#include "crafting/IGameplayCameraFocus.h"
#include "crafting/IInteractionStartedSource.h"
#include "crafting/IItems2dDrop.h"
#include "crafting/MultiCrafter.h"
#include "crafting/PhysicalWorkshop.h"
#include "crafting/views/CraftingWorkshopGuide.h"
#include "crafting/VirtualWorkshop.h"
#include "crafting/Workshop.h"
#include "framework/BraskLogCapture.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/Clock.h"
#include "tests/crafting/CrafterSceneSupport.h"
#include "tests/items/ItemsTestSupport.h"

namespace CraftingTests {
namespace CraftModelSceneTestsLocal {

using namespace Tundralis;

// The start of each test's time, in whole seconds; later moments are written as offsets from it,
// such as T0 + 30.
constexpr std::int64_t T0 = 1'800'000'000;

struct FakeCamera : Gameplay::IGameplayCameraFocus {
    void FocusObject(const std::vector<Gameplay::ICameraFocusable*>& objects, bool hideOverlay, bool ignoreZone) override {
        // Each call replaces the last one, so a size of 1 means one object in the latest call, not
        // one call.
        focused = objects;
        hidOverlay = hideOverlay;
        ignoredZone = ignoreZone;
    }
    std::vector<Gameplay::ICameraFocusable*> focused;
    // Both flags start as true, so reading false afterwards proves that a call came and passed
    // false.
    bool hidOverlay = true;
    bool ignoredZone = true;
};

struct FakeInteraction : Gameplay::IInteractionStartedSource {
    // Hands out the event by reference, so a test can raise it directly and reach whoever
    // subscribed.
    Engine::Event<Gameplay::IInteractable&>& InteractionStartedEvent() override { return started; }
    Engine::Event<Gameplay::IInteractable&> started;
};

struct FakeDrops : Gameplay::IItems2dDrop {
    struct Drop {
        ItemId item;
        int count;
        glm::vec3 from;
        // The inventory's amount of this item at the moment of the drop, which lets a test tell
        // whether the icons came before or after the units were added.
        int inventoryAmountThen;
    };
    void Drop2dItem(ItemId item, int count, const glm::vec3& from, bool, bool) override {
        // Without an inventory the amount is -1, which cannot be mistaken for a real amount of 0.
        drops.push_back({item, count, from, inventory != nullptr ? inventory->GetAmount(item) : -1});
    }
    std::vector<Drop> drops;
    // Not owned; the fixture points it at its own inventory.
    InventoryModel* inventory = nullptr;
};

// The craft model over the mechanic's stall (a crafter NPC with three scene workshops) on a pinned clock:
// nails take 2 Wood and 20 s each.
class CraftModelSceneTest : public ItemsTests::InventoryFixture {
protected:
    CraftModelSceneTest() {
        // The clock is pinned before the inventory and the model exist, so neither sees the
        // device's time.
        Engine::Clock::Set(T0);
        MechanicStall::RegisterTypes();
        SettingsTests::WriteSettingsContent(
            host, {{"Items", "Tundralis.ItemsSettings",
                    R"({"_resources": [{"_id": "Wood", "_namePlural": "Wood"}, {"_id": "Nail", "_namePlural": "Nails"}]})"},
                   MechanicStall::NpcAsset("Npc/Mechanic"), MechanicStall::NpcAsset("Npc/Huntress")});
        _items = catalogue.LoadAsset<ItemsSettings>("Items");
        inventory = std::make_unique<InventoryModel>(_items.ResultAs<ItemsSettings>(), nullptr);
        inventory->LoadSync();
        drops.inventory = inventory.get();
        // Each nail costs 2 Wood and takes 20 s, so a craft of 2 needs 4 Wood and 40 s.
        settings._items.push_back(std::make_unique<ItemCraftSettings>(
            ItemId::Nail, WorkshopId::MechanicCraft_Nails, 20.0f, std::vector<ItemCraftRequirement>{{ItemId::Wood, 2, false}}));
        // The item was pushed straight into the list, so the lookups have to be rebuilt before a
        // model reads the settings.
        settings.RebuildLookups();
    }
    // The model goes first, while the stall and the fakes it works with still exist. The registry
    // and the clock are static and outlive the test, so they are reset here or the next test would
    // start with this one's scene objects and time. A test that never called Model has none to
    // dispose.
    ~CraftModelSceneTest() override {
        if (model != nullptr) model->Dispose();
        model.reset();
        SceneObjectsRegistry::Clear();
        Engine::Clock::UseDeviceClock();
    }

    // Builds a fresh model on each call over the same scene, inventory and settings, and loads it
    // from the saved data. The earlier model is disposed by hand because the assignment below
    // destroys it only after the new one is constructed; until then both would listen. A reference
    // from an earlier call is invalid afterwards.
    CraftModel& Model() {
        if (model != nullptr) model->Dispose();
        CraftModel::Collaborators collaborators;
        collaborators.itemsSettings = _items.ResultAs<ItemsSettings>();
        collaborators.camera = &camera;
        collaborators.interaction = &interaction;
        collaborators.drops = &drops;
        model = std::make_unique<CraftModel>(settings, *inventory, std::move(collaborators));
        model->LoadSync();
        return *model;
    }

    // The handle is kept in _npcs for the rest of the test, and the returned pointer is taken from
    // that kept handle.
    const Engine::ScriptableObject* Npc(const char* address) {
        _npcs.push_back(catalogue.LoadAsset(address));
        return _npcs.back().ResultAs<Engine::ScriptableObject>();
    }

    MechanicStall stall;
    std::unique_ptr<InventoryModel> inventory;
    CraftSettings settings;
    FakeCamera camera;
    FakeInteraction interaction;
    FakeDrops drops;
    std::unique_ptr<CraftModel> model;
    Brask::BraskLogCapture log;

private:
    Engine::AssetHandle _items;
    std::vector<Engine::AssetHandle> _npcs;
};

TEST_F(CraftModelSceneTest, TheModelKnowsTheScenesWorkshopsAndCrafters) {
    stall.Load(host, false);
    CraftModel& crafts = Model();

    EXPECT_EQ(crafts.GetCrafterId(WorkshopId::MechanicCraft_Bolts), CrafterId::MechanicCraft);
    // Battery is a valid workshop id that the stall does not have. Each lookup answers that in its
    // own way: Unassigned here, null for the workshop, and null rather than an empty list for
    // GetWorkshops.
    EXPECT_EQ(crafts.GetCrafterId(WorkshopId::MechanicCraft_Battery), CrafterId::Unassigned);
    EXPECT_EQ(crafts.GetMultiCrafter(CrafterId::MechanicCraft), stall.crafter);
    EXPECT_EQ(crafts.GetMultiCrafter(CrafterId::GunShop), nullptr);
    // Crafters are found by their NPC asset. The Huntress asset exists but no crafter in the scene
    // uses it, so the list is empty.
    EXPECT_EQ(crafts.GetNpcCrafters(Npc("Npc/Mechanic")), std::vector<MultiCrafter*>{stall.crafter});
    EXPECT_TRUE(crafts.GetNpcCrafters(Npc("Npc/Huntress")).empty());

    IWorkshop* primary = crafts.GetPrimaryWorkshop(WorkshopId::MechanicCraft_Nails);
    ASSERT_NE(primary, nullptr);
    EXPECT_EQ(primary->WorkshopId(), WorkshopId::MechanicCraft_Nails);
    EXPECT_FALSE(primary->IsVirtual());
    // For a workshop that stands in the scene, the primary one is the physical one, and the
    // virtual lookup gives null.
    EXPECT_EQ(crafts.GetPhysicalWorkshop(WorkshopId::MechanicCraft_Nails), primary);
    EXPECT_EQ(crafts.GetPhysicalWorkshop(WorkshopId::MechanicCraft_Nails)->WorkshopView.Get(), stall.nails);
    EXPECT_EQ(crafts.GetvirtualWorkshop(WorkshopId::MechanicCraft_Nails), nullptr);
    EXPECT_EQ(crafts.GetPrimaryWorkshop(WorkshopId::MechanicCraft_Battery), nullptr);
    EXPECT_EQ(crafts.GetWorkshops(WorkshopId::MechanicCraft_Battery), nullptr);
    ASSERT_NE(crafts.GetWorkshops(WorkshopId::MechanicCraft_Bolts), nullptr);
    EXPECT_EQ(crafts.GetWorkshops(WorkshopId::MechanicCraft_Bolts)->size(), 1u);
    EXPECT_EQ(crafts.DistinctWorkshops().size(), 3u);
    EXPECT_TRUE(crafts.VirtualWorkshops().empty());

    primary->Show();
    ASSERT_EQ(camera.focused.size(), 1u);
    // The cast yields the interface pointer the camera recorded; a class with several bases may
    // have it at another address than the object.
    EXPECT_EQ(camera.focused[0], static_cast<Gameplay::ICameraFocusable*>(stall.nails));
    EXPECT_FALSE(camera.hidOverlay);
    EXPECT_FALSE(camera.ignoredZone);
}

TEST_F(CraftModelSceneTest, TheNoticesSeeEachSceneWorkshopWithItsView) {
    stall.Load(host, false);
    CraftModel& crafts = Model();
    const std::vector<WorkshopInfo> infos = crafts.DistinctWorkshopInfos();
    ASSERT_EQ(infos.size(), 3u);
    EXPECT_EQ(infos[0].WorkshopId, WorkshopId::MechanicCraft_Nails);
    EXPECT_FALSE(infos[0].IsVirtual);
    EXPECT_EQ(infos[0].view, static_cast<Gameplay::ICameraFocusable*>(stall.nails));
    // A workshop missing from the scene gives an empty optional, so it has to be tested before
    // use.
    EXPECT_FALSE(crafts.GetPrimaryWorkshopInfo(WorkshopId::MechanicCraft_Battery).has_value());
    EXPECT_EQ(crafts.GetPrimaryWorkshopInfo(WorkshopId::MechanicCraft_Lockpics)->view,
              static_cast<Gameplay::ICameraFocusable*>(stall.lockpics));
}

// The traded marks are not saved by the crafter: the model rebuilds them from its traded lists after loading.
TEST_F(CraftModelSceneTest, SavedTradesCloseAOneTimeTraderAfterLoading) {
    stall.Load(host, true);
    CraftModel& first = Model();
    // All three of the stall's workshops are traded, leaving the trader nothing more to offer once
    // the trades are loaded.
    for (WorkshopId workshop : {WorkshopId::MechanicCraft_Nails, WorkshopId::MechanicCraft_Bolts, WorkshopId::MechanicCraft_Lockpics})
        first.AddTradedWorkshop(CrafterId::MechanicCraft, workshop);
    EXPECT_TRUE(stall.crafter->IsInteractable()) << "adding a trade does not touch the crafter";
    ASSERT_TRUE(first.SaveableData().Save());
    ASSERT_TRUE(Saving().SaveAll());

    // The scene is not loaded again, so the same crafter object is closed by the second model's
    // loading alone. This call also ends the life of the model behind first.
    Model();
    EXPECT_FALSE(stall.crafter->IsInteractable());
    EXPECT_FALSE(stall.Active("Mechanic/Marker"));
}

TEST_F(CraftModelSceneTest, WalkingIntoTheCrafterMakesItRaiseItsOwnInteraction) {
    stall.Load(host, false);
    Model();
    std::vector<CrafterId> started;
    // The subscription must stay a named local: it listens for as long as it lives.
    Engine::Subscription heard(stall.crafter->InteractionStarted, [&](CrafterId id) { started.push_back(id); });

    // Both objects can be interacted with, so the source reports either; the model has to pick out
    // the crafters and pass over the rest.
    interaction.started.Raise(*stall.nails);
    EXPECT_TRUE(started.empty()) << "a workshop is no crafter";
    interaction.started.Raise(*stall.crafter);
    EXPECT_EQ(started, std::vector<CrafterId>{CrafterId::MechanicCraft});

    // The event source outlives the model here, so the model must drop its subscription itself.
    // The fixture disposes it once more at the end, so Dispose has to bear a second call.
    model->Dispose();
    interaction.started.Raise(*stall.crafter);
    EXPECT_EQ(started.size(), 1u) << "a disposed model no longer listens";
}

// Start, frame steps and claim drive the crafter's look; the claim's icons show units that are added once.
TEST_F(CraftModelSceneTest, ACraftAtAScenesWorkshopDrivesItsCrafterFromStartToClaim) {
    stall.Load(host, false);
    CraftModel& crafts = Model();
    // Exactly enough for the two units started next, at 2 Wood each.
    inventory->Add(ItemId::Wood, 4, "Test");

    crafts.StartCraft(WorkshopId::MechanicCraft_Nails, ItemId::Nail, 2);
    EXPECT_EQ(stall.nails->CurrentState(), ProcessingState::InProgress);
    EXPECT_TRUE(stall.Active("Mechanic/Busy"));
    EXPECT_EQ(stall.WorkbenchLayers(), "12,12");
    EXPECT_TRUE(crafts.CheckAnyCraftInProgress(*stall.crafter));

    Engine::Clock::Set(T0 + 30);
    // Setting the clock moves no visuals; the stages shown on the crafter follow at the next
    // Update. The second unit began at 20 s, so at 30 s it is 10 of 20 s done.
    crafts.Update();
    EXPECT_EQ(stall.Stages(), "010") << "30 s into 20 s units: 50 percent of the last unit";

    Engine::Clock::Set(T0 + 40);
    crafts.Update();
    EXPECT_EQ(stall.nails->CurrentState(), ProcessingState::Complete);
    EXPECT_EQ(stall.Stages(), "001");
    // A finished craft that waits for its claim still counts as crafting, but no longer as in
    // progress. Only the claim clears the first answer, as checked at the end.
    EXPECT_TRUE(crafts.CheckAnyCrafting(*stall.crafter));
    EXPECT_FALSE(crafts.CheckAnyCraftInProgress(*stall.crafter));

    crafts.ClaimCraftResult(WorkshopId::MechanicCraft_Nails, true, stall.nails);
    ASSERT_EQ(drops.drops.size(), 1u);
    EXPECT_EQ(drops.drops[0].item, ItemId::Nail);
    EXPECT_EQ(drops.drops[0].count, 2);
    EXPECT_EQ(drops.drops[0].from, glm::vec3(1, 1, 2)) << "the workshop's craft result point";
    EXPECT_EQ(drops.drops[0].inventoryAmountThen, 0) << "the icons fly before the units are added";
    // Two units, not four: the icons show the same units that the claim adds and must not add them
    // again.
    EXPECT_EQ(inventory->GetAmount(ItemId::Nail), 2);
    EXPECT_EQ(stall.nails->CurrentState(), ProcessingState::Idle);
    EXPECT_EQ(stall.WorkbenchLayers(), "0,0");
    EXPECT_FALSE(crafts.CheckAnyCrafting(*stall.crafter));
}

TEST_F(CraftModelSceneTest, AClaimWithoutAWorkshopOrWithoutTheDropFliesNoIcons) {
    stall.Load(host, false);
    CraftModel& crafts = Model();
    inventory->Add(ItemId::Wood, 4, "Test");
    crafts.StartCraft(WorkshopId::MechanicCraft_Nails, ItemId::Nail, 1);
    // No Update runs between the clock and the claim, so the claim has to judge by the time itself
    // that the 20 s are over.
    Engine::Clock::Set(T0 + 20);
    crafts.ClaimCraftResult(WorkshopId::MechanicCraft_Nails, false, stall.nails);
    crafts.StartCraft(WorkshopId::MechanicCraft_Nails, ItemId::Nail, 1);
    // The second craft started at T0 + 20 and is therefore due exactly now.
    Engine::Clock::Set(T0 + 40);
    crafts.ClaimCraftResult(WorkshopId::MechanicCraft_Nails, true, nullptr);
    EXPECT_TRUE(drops.drops.empty());
    // Both claims paid out one unit each. Leaving out the icons, by the flag or for want of a
    // workshop to fly from, must not cost the player the items.
    EXPECT_EQ(inventory->GetAmount(ItemId::Nail), 2);
}

struct FakeCrafterWindows : ICrafterWindows {
    void ShowCrafterWindow(ICrafterNPC& crafter) override { Record("crafter", crafter); }
    void ShowTraderWindow(ICrafterNPC& crafter) override { Record("trader", crafter); }
    void ShowBigCrafterWindow(ICrafterNPC& crafter) override { Record("big crafter", crafter); }
    void ShowWeaponTraderWindow(ICrafterNPC& crafter) override { Record("weapon trader", crafter); }
    void ShowBaseLevelUpgradesTraderWindow(ICrafterNPC& crafter) override { Record("base-level trader", crafter); }
    // Adds to both lists together, so the same index in shown and windows belongs to the same
    // call.
    void Record(const char* window, ICrafterNPC& crafter) {
        shown.push_back(&crafter);
        windows.emplace_back(window);
    }
    std::vector<ICrafterNPC*> shown;
    std::vector<std::string> windows;
};

TEST_F(CraftModelSceneTest, AVirtualWorkshopOpensItsCraftersWindow) {
    stall.Load(host, false);
    FakeCrafterWindows windows;
    // Built directly, without a CraftModel: the workshop needs only its id, its crafter and the
    // windows.
    VirtualWorkshop workshop(WorkshopId::MechanicCraft_Bolts, *stall.crafter, &windows);
    EXPECT_TRUE(workshop.IsVirtual());
    EXPECT_EQ(workshop.WorkshopId(), WorkshopId::MechanicCraft_Bolts);
    workshop.Show();
    EXPECT_EQ(windows.shown, std::vector<ICrafterNPC*>{stall.crafter});
}

// ---- the crafting cell's go-to button ----

struct GuideCase {
    const char* name;
    // Passed to the stall's loading, where it sets the kind of crafter the scene gets.
    const char* crafterType;
    const char* window;  // empty: the camera turns to the crafter instead
};

class CraftingWorkshopGuideTest : public CraftModelSceneTest, public ::testing::WithParamInterface<GuideCase> {};

TEST_P(CraftingWorkshopGuideTest, TheCraftersKindDecidesBetweenTheCameraAndItsWindow) {
    stall.Load(host, false, GetParam().crafterType);
    FakeCrafterWindows windows;
    // The guide works on the model held by the fixture, so that model must not be rebuilt while
    // the guide is in use.
    CraftingWorkshopGuide guide(Model(), &camera, &windows);
    guide.ShowWorkshop(WorkshopId::MechanicCraft_Bolts);
    // Whichever way is expected, the branch also checks that the other was left alone, so a guide
    // that did both would fail.
    if (std::string(GetParam().window).empty()) {
        ASSERT_EQ(camera.focused.size(), 1u);
        EXPECT_EQ(camera.focused[0], static_cast<Gameplay::ICameraFocusable*>(stall.crafter));
        EXPECT_FALSE(camera.hidOverlay) << "the overlay is kept";
        EXPECT_TRUE(windows.windows.empty());
    } else {
        EXPECT_TRUE(camera.focused.empty());
        EXPECT_EQ(windows.windows, std::vector<std::string>{GetParam().window});
        EXPECT_EQ(windows.shown, std::vector<ICrafterNPC*>{stall.crafter});
    }
}

// Two kinds turn the camera and four open a window of their own. A wrong mapping between two
// windows shows up too, because the recorded label is compared and not just the crafter.
INSTANTIATE_TEST_SUITE_P(
    Crafters, CraftingWorkshopGuideTest,
    ::testing::Values(GuideCase{"AConverterTurnsTheCamera", "Converter", ""},
                      GuideCase{"TheThermoSuitStationTurnsTheCamera", "Thermosuit", ""},
                      GuideCase{"ATraderOpensItsWindow", "Trader", "trader"},
                      GuideCase{"ABigCrafterOpensItsWindow", "BigCrafter", "big crafter"},
                      GuideCase{"TheWeaponTraderOpensItsWindow", "WeaponTrader", "weapon trader"},
                      GuideCase{"TheBaseLevelTraderOpensItsWindow", "BaseLevelUpgradesTrader", "base-level trader"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CraftModelSceneTest, AWorkshopNoCrafterOwnsLeadsNowhere) {
    // A trader is chosen because it would open a window if the guide wrongly settled on the
    // stall's crafter; for the unowned Battery workshop neither the camera nor a window may react.
    stall.Load(host, false, "Trader");
    FakeCrafterWindows windows;
    CraftingWorkshopGuide guide(Model(), &camera, &windows);
    guide.ShowWorkshop(WorkshopId::MechanicCraft_Battery);
    EXPECT_TRUE(camera.focused.empty());
    EXPECT_TRUE(windows.shown.empty());
}

}  // namespace CraftModelSceneTestsLocal
}  // namespace CraftingTests
