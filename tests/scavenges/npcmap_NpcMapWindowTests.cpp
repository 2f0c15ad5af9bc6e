/*
 * Checks what the NPC map's view model lists and how its buttons behave, with craft, recipe and
 * delivery models behind it and recorders in place of windows and toasts. A test first describes
 * the world through the fixture: groups are appended to the recipes, crafters and delivery sources
 * are put into the scene, and contacts go to the delivery model. Open then builds a new map from
 * that state, and the tests call it again after changing what should be listed. Clicks end up as
 * strings or pointers in the recorders, while `reached` holds the player's place in the story.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "crafting/CraftersGroupSettings.h"
#include "crafting/ICrafterWindows.h"
#include "crafting/MultiCrafter.h"
#include "crafting/Workshop.h"
#include "crafting/idleloot/ILootDeliverable.h"
#include "crafting/idleloot/LootDeliveryGeneratorModel.h"
#include "crafting/idleloot/LootDeliverySettings.h"
#include "crafting/views/IToastPresenter.h"
#include "platform/core/GameObject.h"
#include "scavenges/npcmap/INpcMapItemButtonViewModel.h"
#include "scavenges/npcmap/INpcMapItemViewModel.h"
#include "scavenges/npcmap/NpcMapWindowViewModel.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/hud/traders_BaseLevelTraderFixture.h"
#include "tests/support/ModelsByType.h"

namespace ScavengesTests {
namespace NpcMapWindowTestsLocal {

using namespace Tundralis;
using Tundralis::UI::INpcMapItemButtonViewModel;
using Tundralis::UI::NpcMapWindowViewModel;

// Contacts uses both ids, but only HuntressId ever gets a source in the registry; AbsentId is the
// contact whose source the scene lacks.
const SerializableGuid HuntressId("6f1c1a52-6a55-4d7e-9a8b-0f3f9d3c2a11");
const SerializableGuid AbsentId("0b2a9f0e-77c1-4b8e-8d51-3f8a0c6e5d22");

// Both a component and a deliverable, so one scene object can be the source of HuntressId's
// deliveries. It keeps the address of each models holder it is handed, which lets a test check
// which holder came and not just that a call was made.
class DeliverySource : public Engine::Component, public ILootDeliverable {
public:
    ENGINE_CLASS(DeliverySource, Component)
    const SerializableGuid& Id() const override { return HuntressId; }
    void InvokeDeliverableUI(IModelsHolder& models) override { opened.push_back(&models); }
    Engine::Transform* Placement() const override { return nullptr; }
    Brask::UICore::UIOwner* LootDeliverableUIOwner() const override { return nullptr; }
    std::vector<IModelsHolder*> opened;
};

// Each window call leaves one line, the kind first and the crafter id after it, so a wrong window
// and a wrong crafter both show in one comparison. A weapon trader at the gun shop gives
// "WeaponTrader GunShop".
struct CrafterWindows : ICrafterWindows {
    void ShowCrafterWindow(ICrafterNPC& crafter) override { Record("Crafter", crafter); }
    void ShowTraderWindow(ICrafterNPC& crafter) override { Record("Trader", crafter); }
    void ShowBigCrafterWindow(ICrafterNPC& crafter) override { Record("BigCrafter", crafter); }
    void ShowWeaponTraderWindow(ICrafterNPC& crafter) override { Record("WeaponTrader", crafter); }
    void ShowBaseLevelUpgradesTraderWindow(ICrafterNPC& crafter) override { Record("BaseLevelUpgradesTrader", crafter); }
    void Record(const char* kind, ICrafterNPC& crafter) {
        opened.push_back(std::string(kind) + " " + std::string(Brask::EnumName(crafter.CrafterId())));
    }
    std::vector<std::string> opened;
};

struct Toasts : UI::IToastPresenter {
    // The text is copied into a string, because a string_view need not stay valid after the call.
    void ShowToast(std::string_view text) override { shown.emplace_back(text); }
    std::vector<std::string> shown;
};

// A story of numbered tasks: the map lists a group whose task is at most `current`, a button is active
// once `reached` is at least its task's number.
class NpcMapTest : public HudTests::BaseLevelTraderFixture {
protected:
    NpcMapTest() {
        SceneObjectsRegistry::Clear();
        AddUpgrade(WorkshopId::BL_Chest, "BaseUpgrade_Chest", 1, 30, 1);
        AddUpgrade(WorkshopId::BL_Sofa, "BaseUpgrade_Sofa", 1, 30, 1);
        host.GetRuntime().CreateScene("Base");
    }
    ~NpcMapTest() override {
        // The map goes first because its context holds raw pointers to the delivery model, its
        // settings and other members. The delivery model is null in tests that never call
        // Contacts.
        map.reset();
        if (deliveries != nullptr) deliveries->Dispose();
        SceneObjectsRegistry::Clear();
    }

    // A group of the craft settings with the NPC look and its crafter entries (entry tasks by number).
    CraftersGroupSettings& Group(CraftersGroupId id, const TaskStandIn* task, const NpcStandIn* look,
                                 std::vector<Crafter> crafters = {}) {
        CraftersGroupSettings group;
        group._id = id;
        group._taskToUnlock = task;
        group._settings = look;
        group._crafterList = std::move(crafters);
        // Groups go straight into the recipe data in authoring order, and Open rebuilds the
        // lookups before the map reads them. Do not keep the returned reference across calls,
        // since a later append may move the groups.
        recipes._craftersGroups.push_back(std::move(group));
        return recipes._craftersGroups.back();
    }
    // The button name also ends the icon path, so an entry named TRADE carries Sprites/Types/TRADE
    // and a test can tell which entry a button came from. With a null task the button is active
    // from the start.
    static Crafter Entry(CrafterId id, const TaskStandIn* task = nullptr, const char* name = "GO") {
        Crafter entry;
        entry.CrafterId = id;
        entry.TaskToUnlock = task;
        entry.ButtonName = name;
        entry.TypeIcon = "Sprites/Types/" + std::string(name);
        return entry;
    }
    // A crafter NPC of the scene with the NPC look and its workshops.
    MultiCrafter* SceneCrafter(CrafterId id, CrafterType type, const NpcStandIn* look, const std::vector<WorkshopId>& workshops) {
        // Benches and crafter stay inactive while they are put together and are switched on last,
        // so activation finds the ids, type, bench list and NPC look already set.
        Engine::GameObject* object = Engine::GameObject::Create(std::string(Brask::EnumName(id)));
        object->SetActive(false);
        std::vector<Workshop*> benches;
        for (WorkshopId workshop : workshops) {
            Engine::GameObject* bench = Engine::GameObject::Create("Bench");
            bench->SetActive(false);
            benches.push_back(bench->AddComponent<Workshop>());
            benches.back()->SetId(workshop);
            bench->SetActive(true);
        }
        auto* crafter = object->AddComponent<MultiCrafter>();
        crafter->Setup(id, type, benches, false);
        crafter->SetNpcSettings(look);
        object->SetActive(true);
        return crafter;
    }
    DeliverySource* HuntressInScene() {
        auto* source = Engine::GameObject::Create("Huntress")->AddComponent<DeliverySource>();
        // The cast selects the interface part of an object with two bases, whose address can
        // differ from that of the component.
        SceneObjectsRegistry::IncludeInterfaceGuidOwner<ILootDeliverable>(*HuntressId.Value, static_cast<ILootDeliverable*>(source));
        return source;
    }
    // Builds the delivery model that Open passes on; without this call the map gets neither
    // deliveries nor their settings. Each test that calls it also checks that Trapper, who has no
    // source, stays off the map.
    void Contacts(const TaskStandIn* huntressTask) {
        LootDeliveryContactSettings huntress;
        huntress.deliverableId = HuntressId;
        huntress.SetName("Huntress");
        huntress.SetPicture("Sprites/Npc/Huntress");
        huntress.SetTaskToUnlock(huntressTask);
        LootDeliveryContactSettings absent;
        absent.deliverableId = AbsentId;
        absent.SetName("Trapper");
        deliverySettings.SetButton("Sprites/Types/Hunt", "Sprites/Types/HuntBg", "HUNT");
        deliverySettings.SetContacts({huntress, absent});
        LootDeliveryGeneratorModel::Collaborators c;
        c.time = &time;
        deliveries = std::make_unique<LootDeliveryGeneratorModel>(*inventory, c);
        deliveries->LoadSync();
    }

    // Crafts are started by the first Open unless a test called Ready itself. The lookups are
    // rebuilt on every call because groups may have been added since. A button reference taken
    // earlier ends with the map it came from.
    NpcMapWindowViewModel& Open() {
        if (crafts == nullptr) Ready();
        recipes.RebuildLookups();
        UI::NpcMapContext c;
        c.models = &models;
        c.crafts = crafts.get();
        c.recipes = &recipes;
        c.crafterWindows = &windows;
        c.toasts = &toasts;
        c.deliveries = deliveries.get();
        c.deliverySettings = deliveries != nullptr ? &deliverySettings : nullptr;
        // Captures `this` and not a copy of `reached`, so the map gets the value as it is when it
        // asks.
        c.latestReachedTaskNumber = [this] { return reached; };
        c.taskNumber = [this](const Engine::ScriptableObject* task) { return NumberOf(task); };
        // A null task has number -1 here, which is below any `reached` in these tests, so it
        // counts as completed. Task 7 does not while `reached` is 5, and does once it is 7.
        c.isTaskCompletedOrCurrent = [this](const Engine::ScriptableObject* task) { return NumberOf(task) <= reached; };
        map.reset();
        map = std::make_unique<NpcMapWindowViewModel>(c);
        return *map;
    }
    // A task's number is its index in `tasks`, found by comparing addresses; null or an unknown
    // task gives -1. The loop bound has to match the size of the array.
    int NumberOf(const Engine::ScriptableObject* task) const {
        for (size_t i = 0; i < 10; ++i)
            if (task == &tasks[i]) return static_cast<int>(i);
        return -1;
    }
    // Puts order, name and unlock number into one value, as in "Phil@3", so a single comparison
    // covers all three.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [number, item] : map->MapItems()) names.push_back(item->NpcName() + "@" + std::to_string(number));
        return names;
    }
    INpcMapItemButtonViewModel& Button(size_t entry, size_t button) { return *map->MapItems().at(entry).second->Buttons().at(button); }

    TaskStandIn tasks[10];
    NpcStandIn mechanic{"Mechanic"};
    NpcStandIn busDriver{"Bus driver"};
    NpcStandIn rob{"Rob"};
    NpcStandIn phil{"Phil"};
    NpcStandIn ruth{"Ruth"};
    CrafterWindows windows;
    Toasts toasts;
    LootDeliverySettings deliverySettings;
    std::unique_ptr<LootDeliveryGeneratorModel> deliveries;
    Tests::ModelsByType models;
    std::unique_ptr<NpcMapWindowViewModel> map;
    // By default tasks 2, 3 and 5 of the tests are reached, while 7 and 9 are not.
    int reached = 5;
};

TEST_F(NpcMapTest, GroupsAreListedByUnlockNumberTheLaterAuthoredOfEqualsFirstThenTheDeliveriesInTheScene) {
    Group(CraftersGroupId::Mechanic, &tasks[5], &mechanic);
    Group(CraftersGroupId::BusDriver, nullptr, &busDriver);
    Group(CraftersGroupId::Rob, &tasks[5], &rob);  // the current task: listed though not completed
    Group(CraftersGroupId::Thermosuit, nullptr, &mechanic);
    Group(CraftersGroupId::Ruth, &tasks[9], &ruth);  // later in the story
    Group(CraftersGroupId::Phil, &tasks[3], &phil);
    HuntressInScene();
    Contacts(&tasks[2]);
    Open();
    // Bus driver has no task and counts as 0; Phil follows at 3. Rob and Mechanic share 5, and
    // Rob, added later, comes first. Ruth at 9 is beyond `reached`, and the Thermosuit group is
    // left out although it has no task. Huntress has number 2 but stands last, because deliveries
    // follow the groups and are not sorted in among them.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Bus driver@0", "Phil@3", "Rob@5", "Mechanic@5", "Huntress@2"}));
    EXPECT_EQ(map->MapItems()[0].second->NpcIcon(), "Sprites/Npc/Bus driver");
    EXPECT_EQ(map->MapItems()[4].second->NpcIcon(), "Sprites/Npc/Huntress");
}

TEST_F(NpcMapTest, AGroupGetsAButtonPerCrafterTheSceneHasByItsKindAndAnEntryMayHaveNone) {
    Group(CraftersGroupId::Mechanic, nullptr, &mechanic,
          {Entry(CrafterId::MechanicTrade, nullptr, "TRADE"), Entry(CrafterId::MechanicCraft, nullptr, "CRAFT"),
           Entry(CrafterId::BaseLevelUpgrades, nullptr, "IMPROVE"), Entry(CrafterId::GunShop, nullptr, "GUNS")});
    Group(CraftersGroupId::Rob, nullptr, &rob, {Entry(CrafterId::GunShop)});
    SceneCrafter(CrafterId::MechanicTrade, CrafterType::Trader, &mechanic, {WorkshopId::MechanicTrade_WireCutters});
    SceneCrafter(CrafterId::MechanicCraft, CrafterType::Converter, &mechanic, {WorkshopId::MechanicCraft_Nails});
    SceneCrafter(CrafterId::BaseLevelUpgrades, CrafterType::BaseLevelUpgradesTrader, &mechanic, {WorkshopId::BL_Chest});
    SceneCrafter(CrafterId::GunShop, CrafterType::WeaponTrader, &phil, {WorkshopId::GunShop_Handgun_block2});  // another NPC's
    Open();
    // Both groups count as 0, so Rob, added second, is entry 0 and Mechanic entry 1. Two of
    // Mechanic's four entries get a button, in entry order: the converter gets none, and the gun
    // shop in the scene carries Phil's look.
    ASSERT_EQ(map->MapItems().size(), 2u);
    const auto& buttons = map->MapItems()[1].second->Buttons();
    ASSERT_EQ(map->MapItems()[1].second->NpcName(), "Mechanic");
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->ButtonText(), "TRADE");
    EXPECT_EQ(buttons[0]->TypeIcon(), "Sprites/Types/TRADE");
    EXPECT_EQ(buttons[1]->ButtonText(), "IMPROVE");
    EXPECT_TRUE(map->MapItems()[0].second->Buttons().empty()) << "Rob's gun shop is not his in this scene";

    buttons[0]->HandleActiveButtonClick();
    buttons[1]->HandleActiveButtonClick();
    EXPECT_EQ(windows.opened, (std::vector<std::string>{"Trader MechanicTrade", "BaseLevelUpgradesTrader BaseLevelUpgrades"}));
}

TEST_F(NpcMapTest, EachCrafterKindOpensItsOwnWindow) {
    struct Case {
        CrafterType type;
        const char* opened;
    };
    const Case cases[] = {{CrafterType::Trader, "Trader GunShop"},
                          {CrafterType::BigCrafter, "BigCrafter GunShop"},
                          {CrafterType::WeaponTrader, "WeaponTrader GunShop"},
                          {CrafterType::BaseLevelUpgradesTrader, "BaseLevelUpgradesTrader GunShop"}};
    Group(CraftersGroupId::Phil, nullptr, &phil, {Entry(CrafterId::GunShop)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opened);
        // Each pass puts the same crafter id into the scene with another type, so the previous
        // crafter has to leave the registry first.
        SceneObjectsRegistry::Clear();
        SceneCrafter(CrafterId::GunShop, c.type, &phil, {WorkshopId::BL_Sofa});
        windows.opened.clear();
        Open();
        ASSERT_EQ(map->MapItems().size(), 1u);
        ASSERT_EQ(map->MapItems()[0].second->Buttons().size(), 1u);
        Button(0, 0).HandleActiveButtonClick();
        EXPECT_EQ(windows.opened, std::vector<std::string>{c.opened});
    }
}

TEST_F(NpcMapTest, AButtonLockedByItsTaskOnlyAnswersWithTheToastAndShowsNoMark) {
    // The group has no task and is therefore listed; only its entry waits, for task 7 while
    // `reached` is 5.
    Group(CraftersGroupId::Mechanic, nullptr, &mechanic, {Entry(CrafterId::BaseLevelUpgrades, &tasks[7])});
    SceneCrafter(CrafterId::BaseLevelUpgrades, CrafterType::BaseLevelUpgradesTrader, &mechanic, {WorkshopId::BL_Chest});
    // The craft has to be started and finished before the map exists, so the start-up cannot be
    // left to Open.
    Ready();
    StartElsewhere(WorkshopId::BL_Chest);
    Advance(30);
    Open();
    INpcMapItemButtonViewModel& locked = Button(0, 0);
    EXPECT_FALSE(locked.IsActive());
    EXPECT_FALSE(locked.ShowCraftFinishedNotification()->Value());
    locked.HandleInactiveButtonClick();
    // Clicked both ways, the locked button gives one toast in total and opens no window, so the
    // active handler may not rely on the view to respect the lock.
    locked.HandleActiveButtonClick();
    EXPECT_EQ(toasts.shown, std::vector<std::string>{"Progress to unlock"});
    EXPECT_TRUE(windows.opened.empty());

    // Now 7 <= 7 makes the entry active, and the craft that finished earlier gets its mark.
    // `locked` belongs to the replaced map, so the button is fetched again.
    reached = 7;
    Open();
    EXPECT_TRUE(Button(0, 0).IsActive());
    EXPECT_TRUE(Button(0, 0).ShowCraftFinishedNotification()->Value());
}

TEST_F(NpcMapTest, TheMarkFollowsFinishedCraftsAtTheCraftersOwnWorkshops) {
    Group(CraftersGroupId::Mechanic, nullptr, &mechanic, {Entry(CrafterId::BaseLevelUpgrades)});
    SceneCrafter(CrafterId::BaseLevelUpgrades, CrafterType::BaseLevelUpgradesTrader, &mechanic,
                 {WorkshopId::BL_Chest, WorkshopId::BL_Sofa});
    Open();
    INpcMapItemButtonViewModel& button = Button(0, 0);
    EXPECT_FALSE(button.ShowCraftFinishedNotification()->Value());
    // The craft starts after the map was opened and at the second of the two benches, so the mark
    // must cover both and keep following. Advancing by 10 and then 20 adds up to the 30 it needs.
    StartElsewhere(WorkshopId::BL_Sofa);
    Advance(10);
    EXPECT_FALSE(button.ShowCraftFinishedNotification()->Value()) << "still running";
    Advance(20);
    EXPECT_TRUE(button.ShowCraftFinishedNotification()->Value());
    crafts->ClaimCraftResult(WorkshopId::BL_Sofa);
    EXPECT_FALSE(button.ShowCraftFinishedNotification()->Value());

    // Disposed with the map, it no longer follows.
    map->Dispose();
    // Only Dispose was called and the map object still exists, so `button` can still be read here.
    StartElsewhere(WorkshopId::BL_Sofa);
    Advance(30);
    EXPECT_FALSE(button.ShowCraftFinishedNotification()->Value());
}

TEST_F(NpcMapTest, ADeliveryButtonMarksADueDeliveryAndOpensItsSourcesWindow) {
    DeliverySource* huntress = HuntressInScene();
    Contacts(nullptr);
    Open();
    ASSERT_EQ(Names(), std::vector<std::string>{"Huntress@0"});
    INpcMapItemButtonViewModel& button = Button(0, 0);
    EXPECT_EQ(button.ButtonText(), "HUNT");
    EXPECT_EQ(button.TypeIcon(), "Sprites/Types/Hunt");
    EXPECT_EQ(button.TypeBgIcon(), "Sprites/Types/HuntBg");
    EXPECT_TRUE(button.IsActive());
    EXPECT_FALSE(button.ShowCraftFinishedNotification()->Value());

    ASSERT_TRUE(deliveries->StartGenerating(HuntressId, 60, {ItemTypeAmountPair(ItemId::Wood, 3)}));
    // The delivery takes 60 seconds; the clock is moved by hand and the tick lets the model
    // notice. The map is not reopened, so the mark has to follow both the due delivery and its
    // claim.
    Engine::Clock::Advance(60);
    deliveries->OnSecondsTick();
    EXPECT_TRUE(button.ShowCraftFinishedNotification()->Value());
    deliveries->Claim(HuntressId);
    EXPECT_FALSE(button.ShowCraftFinishedNotification()->Value());

    button.HandleActiveButtonClick();
    ASSERT_EQ(huntress->opened.size(), 1u);
    EXPECT_EQ(huntress->opened[0], &models);
}

TEST_F(NpcMapTest, AContactIsListedOnlyWithItsSourceInTheSceneAndActiveOnlyOnceItsTaskIsReached) {
    Contacts(&tasks[3]);
    // `reached` is 5 and the contact's task is 3, so the absent source is the only thing that
    // keeps it off the map. Afterwards the source is present and `reached` alone decides: 2 hides
    // the contact, 3 lists it.
    Open();
    EXPECT_TRUE(map->MapItems().empty()) << "no source in the scene";

    HuntressInScene();
    reached = 2;
    Open();
    EXPECT_TRUE(map->MapItems().empty()) << "not yet in the story";
    reached = 3;
    Open();
    ASSERT_EQ(Names(), std::vector<std::string>{"Huntress@3"});
    EXPECT_TRUE(Button(0, 0).IsActive());
}

}  // namespace NpcMapWindowTestsLocal
}  // namespace ScavengesTests
