#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "composition/session/ICloudUploadRequester.h"
#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/ICraftingItem.h"
#include "crafting/idleloot/IItemsPanelFlights.h"
#include "crafting/idleloot/IStoreBuyer.h"
#include "crafting/ISkipTimeWindows.h"
#include "crafting/MultiCrafter.h"
#include "crafting/RegisterCraftingTypes.h"
#include "crafting/views/IResourcesFlightDestination.h"
#include "crafting/Workshop.h"
#include "framework/BraskLogCapture.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/RegisterHudTypes.h"
#include "hud/windows/EquipmentCraftItemViewModel.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/Equipment.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/InventoryModel.h"
#include "items/inventory/InventoryModelPartsFactory.h"
#include "items/RegisterItemsTypes.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/Text.h"
#include "spine/RegisterSpineTypes.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/time/TimeModel.h"
#include "tests/items/EquipmentTestSupport.h"
#include "tests/spine/settings_TestContent.h"
#include "tests/support/ShippedContent.h"
#include "tests/ui_framework/facade_Fixture.h"
#include "ui_framework/widgets/UIButton.h"
#include "upgrades/weapontrader/WeaponTraderContext.h"
#include "upgrades/weapontrader/WeaponTraderScreen.h"
#include "upgrades/weapontrader/WeaponTraderWindow.h"
#include "upgrades/weapontrader/WeaponTraderWindowItemView.h"
#include "upgrades/weapontrader/WeaponTraderWindowItemViewModel.h"
#include "upgrades/weapontrader/WeaponTraderWindowViewModel.h"
#include "upgrades/WeaponTraderModel.h"
#include "upgrades/windows/CraftBonusItemView.h"
#include "upgrades/windows/ICraftBonusItemViewModel.h"

namespace WeaponTraderWindowTestsLocal {

using namespace Tundralis;
using State = Tundralis::UI::TraderWindowItemState;
using Row = Tundralis::UI::IWeaponTraderWindowItemViewModel;

// A fixed start makes progress depend only on Advance: 4 seconds into a 10 second craft is 0.4 on
// every run.
constexpr std::int64_t WeaponT0 = 1'800'000'000;

// Gives the two task paths in the recipes' lock settings an asset to resolve to. It needs no
// fields, because the context tells tasks apart by pointer alone.
class WeaponTaskStandIn : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(WeaponTaskStandIn, ScriptableObject)
};

// The gun shop: the shotgun and the block handgun to buy, the block's two upgrades (the second maxed out),
// the tactical handgun as a special offer with three bonus stacks, its upgrade, the shotgun's upgrade
// (locked until 40 weapon power) and the sniper scope's upgrade; the sniper shop sells the rifle and the
// scope's upgrade. The tactical upgrade shows from task 5 and goes at task 8.
const char* const WeaponRecipes = R"({
  "_equipment": [
    {"$type": "Tundralis.DefaultEquipmentCraftSettings", "fields": {"_itemId": "Shotgun_classic", "_workshopId": 620, "_duration": 10,
     "_requirements": {"_items": [{"_id": "Wood", "_count": 5}]}}},
    {"$type": "Tundralis.DefaultEquipmentCraftSettings", "fields": {"_itemId": "Handgun_block", "_workshopId": 603, "_duration": 10,
     "_requirements": {"_items": [{"_id": "Wood", "_count": 1}]}}},
    {"$type": "Tundralis.SpecialEquipmentCraftSettings", "fields": {"_itemId": "Handgun_tactical", "_workshopId": 681,
     "_craftType": "SpecialOffer", "_storeProductName": 152,
     "_bonusItems": [{"_id": "Wood", "_amount": 100}, {"_id": "Wood", "_amount": 50}, {"_id": "Wood", "_amount": 7}]}},
    {"$type": "Tundralis.DefaultEquipmentCraftSettings", "fields": {"_itemId": "Sniper_14", "_workshopId": 700, "_duration": 10}}],
  "_equipmentUpgrades": [
    {"$type": "Tundralis.WeaponUpgradeCraftSettings", "fields": {"_itemId": "Handgun_block", "_workshopId": 601, "_duration": 20,
     "_craftType": "WeaponUpgrade", "_weaponPowerGain": 5, "_requirements": {"_items": [{"_id": "Wood", "_count": 2}]}}},
    {"$type": "Tundralis.WeaponUpgradeCraftSettings", "fields": {"_itemId": "Handgun_block", "_workshopId": 602, "_duration": 20,
     "_craftType": "WeaponUpgrade", "_isMaxedOut": true}},
    {"$type": "Tundralis.WeaponUpgradeCraftSettings", "fields": {"_itemId": "Handgun_tactical", "_workshopId": 682, "_duration": 20,
     "_craftType": "WeaponUpgrade", "_weaponPowerGain": 7}},
    {"$type": "Tundralis.WeaponUpgradeCraftSettings", "fields": {"_itemId": "Shotgun_classic", "_workshopId": 621, "_duration": 20,
     "_craftType": "WeaponUpgrade"}},
    {"$type": "Tundralis.SniperUpgradeCraftSettings", "fields": {"_itemId": "SniperRifleScope", "_workshopId": 721, "_duration": 20,
     "_craftType": "SniperUpgrade", "_sniperLevelGain": 2}}],
  "_equipmentLockSettings": [
    {"_workshopId": 621, "_weaponPowerToUnlock": 40},
    {"_workshopId": 682, "_taskToUnlock": "Tasks/Unlock", "_taskToDisappear": "Tasks/Gone"}]})";

// Records each flight and adds nothing to the inventory, so the wood totals checked after a
// purchase come from the code under test and not from an arriving icon. Entries stay in call
// order, which the checks on the bonus cells depend on.
struct WeaponFlights : IItemsPanelFlights {
    void StartFlightToItemsPanel(ItemId id, int count, glm::vec3 from, int maxIcons) override {
        flown.push_back({id, count, maxIcons, from});
    }
    struct Flight {
        ItemId id;
        int count;
        int maxIcons;
        glm::vec3 from;
    };
    std::vector<Flight> flown;
};

// Leaves each purchase open until the test answers it by calling pending with true or false. Only
// the latest callback is kept, and answering does not clear it, so a test has to call it once per
// purchase it means to answer.
struct WeaponStore : IStoreBuyer {
    void BuyProduct(StoreProductName product, std::function<void(bool)> completed) override {
        asked.push_back(product);
        pending = std::move(completed);
    }
    // A single product has a price. An offer that asked for another product would show an empty
    // button text instead of "$4.99".
    std::string GetPrice(StoreProductName product) const override { return product == StoreProductName::ToolSkin ? "$4.99" : ""; }
    std::vector<StoreProductName> asked;
    std::function<void(bool)> pending;
};

struct WeaponCloud : ICloudUploadRequester {
    void RequestUpload() override { ++uploads; }
    int uploads = 0;
};

// Only craft skips are recorded, as the trader's rows skip crafts; the other two overrides merely
// satisfy the interface.
struct WeaponSkips : ISkipTimeWindows {
    void ShowCraftSkip(WorkshopId workshop) override { skipped.push_back(workshop); }
    void ShowIdleLootSkip(IdleLootGeneratorGroupId) override {}
    void ShowLootDeliverySkip(const SerializableGuid&) override {}
    std::vector<WorkshopId> skipped;
};

// Compared by address only: a claim has to pass on the same destination it was given, so no real
// transform is needed.
struct WeaponTarget : UI::IResourcesFlightDestination {
    Engine::RectTransform* GetDestination(ItemId) override { return nullptr; }
};

class WeaponTraderWindowTest : public ItemsTests::InventoryFixture {
protected:
    WeaponTraderWindowTest() {
        // Set before any model exists, so a time read while loading already comes from the test
        // clock.
        Engine::Clock::Set(WeaponT0);
        RegisterCraftingTypes(Engine::TypeRegistry::Global());
        // This name has to match the type string of the two "Tasks/..." entries below, and the
        // type has to be registered before the catalogue loads them.
        Engine::TypeRegistry::Global().Register<WeaponTaskStandIn>("Tests.Upgrades.WeaponTaskStandIn");
        // The registry is static, so it is cleared here and again in the destructor to keep one
        // test's scene objects out of the next.
        SceneObjectsRegistry::Clear();
        // One catalogue for the items, the recipes and the tasks the locks name.
        SettingsTests::WriteSettingsContent(host, {{"Items", "Tundralis.ItemsSettings", ItemsTests::EquipmentCatalogueFields},
                                                   {"Craft", "Tundralis.CraftSettings", WeaponRecipes},
                                                   {"Tasks/Unlock", "Tests.Upgrades.WeaponTaskStandIn", "{}"},
                                                   {"Tasks/Gone", "Tests.Upgrades.WeaponTaskStandIn", "{}"}});
        itemsHandle = catalogue.LoadAsset<ItemsSettings>("Items");
        items = itemsHandle.ResultAs<ItemsSettings>();
        craftHandle = catalogue.LoadAsset<CraftSettings>("Craft");
        recipes = craftHandle.ResultAs<CraftSettings>();
        // A fatal gtest assertion cannot be used in a constructor, so a failed load throws. The
        // logged errors are added as failures first, because the exception text alone would not
        // tell which asset or field was at fault.
        if (items == nullptr || recipes == nullptr) {
            for (const auto& m : host.GetLog().Messages(Engine::LogLevel::Error)) ADD_FAILURE() << m;
            throw std::runtime_error("the recipes did not load");
        }
        // Each model is loaded before the next one receives it: the craft model takes the
        // inventory, and the trader model takes the craft model.
        inventory = std::make_unique<InventoryModel>(items, nullptr, MakeInventoryModelParts(items, nullptr, nullptr));
        inventory->LoadSync();
        CraftModel::Collaborators c;
        c.itemsSettings = items;
        crafts = std::make_unique<CraftModel>(*recipes, *inventory, std::move(c));
        crafts->LoadSync();
        trader = std::make_unique<WeaponTraderModel>(crafts.get(), recipes);
        trader->LoadSync();
        // The order of the numbers matters. The buy tab lists its offers in this order (620, 603,
        // 681), and on the upgrade tab the first untraded workshop of an item hides that item's
        // later ones, so a buy offer has to stand before its upgrades. Workshop 721 is in both
        // shops on purpose, to show that the gun shop leaves sniper upgrades out.
        gunShop = Crafter(CrafterId::GunShop, {620, 603, 601, 602, 681, 682, 621, 721});
        sniperShop = Crafter(CrafterId::SniperRiflesShop, {700, 721});
    }
    // Goes in reverse of construction: the trader holds a pointer to the craft model, so it is
    // disposed first. The clock is given back last, so later tests do not inherit the fixed time.
    ~WeaponTraderWindowTest() override {
        trader->Dispose();
        crafts->Dispose();
        SceneObjectsRegistry::Clear();
        Engine::Clock::UseDeviceClock();
    }

    // Builds a crafter with one bench per workshop number. Every object stays inactive until its
    // id or setup is in place, so nothing that runs on activation meets a half-configured
    // component. The benches keep the order of the argument.
    MultiCrafter* Crafter(CrafterId id, const std::vector<int>& workshops) {
        Engine::GameObject* object = Engine::GameObject::Create("Trader");
        object->SetActive(false);
        std::vector<Workshop*> benches;
        for (int workshop : workshops) {
            Engine::GameObject* bench = Engine::GameObject::Create("Bench");
            bench->SetActive(false);
            benches.push_back(bench->AddComponent<Workshop>());
            benches.back()->SetId(static_cast<WorkshopId>(workshop));
            bench->SetActive(true);
        }
        auto* crafter = object->AddComponent<MultiCrafter>();
        crafter->Setup(id, CrafterType::WeaponTrader, benches, false);
        object->SetActive(true);
        return crafter;
    }
    UI::WeaponTraderContext Context() {
        UI::WeaponTraderContext c;
        c.crafts = crafts.get();
        c.inventory = inventory.get();
        c.items = items;
        c.recipes = recipes;
        c.time = &time;
        c.flights = &flights;
        c.skipWindows = &skips;
        c.views.items = items;
        c.weaponTrader = trader.get();
        c.store = &store;
        c.cloud = &cloud;
        c.showGetMoreItems = [this](const std::vector<ItemTypeAmountPair>& asked, const std::string& placement) {
            getMore.push_back({placement, asked});
        };
        c.flyToDestination = [this](ItemId item, int count, glm::vec3 from, UI::IResourcesFlightDestination& to) {
            toTarget.push_back({item, count, from, &to});
        };
        // The unlock task is found through the lock of workshop 682, so its pointer is the very
        // one the recipes hold. That task gets number 5 and any other task 8, which opens 682 from
        // task 5 up to, but not including, task 8.
        const WorkshopLockSettings* lock = recipes->GetEquipmentWorkshopLock(static_cast<WorkshopId>(682));
        const Engine::ScriptableObject* unlock = lock != nullptr ? lock->TaskToUnlock() : nullptr;
        // Reads the member at call time, so a test can change reached after the context is made
        // and before the lock is evaluated.
        c.latestReachedTaskNumber = [this] { return reached; };
        c.taskNumber = [unlock](const Engine::ScriptableObject* task) { return task == unlock ? 5 : 8; };
        return c;
    }
    EquipmentManager& Equipment() { return *dynamic_cast<EquipmentManager*>(inventory->EquipmentManager()); }
    // Puts a weapon straight into the inventory without trading its workshop or registering it as
    // acquired. Tests that need those states too have to add them through AddTradedWorkshop and
    // RegisterWeaponAcquired.
    void Own(ItemId item, bool equip = false) { Equipment().CreateNewEquipment("Test", item, equip); }
    // The order is clock, craft model, frame tick: crafts that are now due finish first, and the
    // rows then refresh from the updated records.
    void Advance(double seconds) {
        Engine::Clock::Advance(seconds);
        crafts->Update();
        time.FrameTick.Raise(1);
    }
    // Reduces the current list to its workshop numbers, so one comparison checks both content and
    // order. The reference cast throws if a row is of another type.
    static std::vector<int> Listed(UI::IWeaponTraderWindowViewModel& window) {
        std::vector<int> listed;
        for (const auto& row : window.ItemsViewModels()->Value())
            listed.push_back(static_cast<int>(dynamic_cast<Row&>(*row).WorkshopId()));
        return listed;
    }
    // Fetches the row from the list as it is now. The index is checked, so a list that is too
    // short throws, and the reference should not be kept across an action that rebuilds the rows.
    static Row& RowAt(UI::IWeaponTraderWindowViewModel& window, size_t i) {
        return dynamic_cast<Row&>(*window.ItemsViewModels()->Value().at(i));
    }
    // Makes a single row without a window. Locked and maxed are given by the caller instead of
    // being worked out, and a claim only adds to claims, so the row's own behaviour is seen apart
    // from what the window does afterwards.
    std::shared_ptr<Row> Offer(int workshop, bool locked = false, bool maxed = false) {
        return std::make_shared<UI::WeaponTraderWindowItemViewModel>(
            Context(), [this](WorkshopId id) { claims.push_back(id); }, static_cast<WorkshopId>(workshop),
            recipes->GetEquipmentItem(static_cast<WorkshopId>(workshop)), locked, maxed, false, false, "BUY");
    }
    // Gives a flight a recognizable start: the position set here is what the tests expect as the
    // flight's from value.
    Engine::RectTransform* Icon(const glm::vec3& at) {
        Engine::GameObject* icon = Engine::GameObject::Create("Icon");
        icon->GetTransform().SetPosition(at);
        return icon->AddComponent<Engine::RectTransform>();
    }

    // Members are destroyed in reverse order, so the handles declared first outlive the models,
    // which work with raw pointers into the loaded assets. The same rule lets the inventory
    // outlive the craft model, and the craft model outlive the trader.
    Engine::AssetHandle itemsHandle;
    Engine::AssetHandle craftHandle;
    const ItemsSettings* items = nullptr;
    const CraftSettings* recipes = nullptr;
    std::unique_ptr<InventoryModel> inventory;
    std::unique_ptr<CraftModel> crafts;
    std::unique_ptr<WeaponTraderModel> trader;
    TimeModel time;
    WeaponFlights flights;
    WeaponStore store;
    WeaponCloud cloud;
    WeaponSkips skips;
    WeaponTarget target;
    MultiCrafter* gunShop = nullptr;
    MultiCrafter* sniperShop = nullptr;
    // Lies between the unlock task (5) and the end task (8), so the tactical upgrade is open
    // unless a test changes it.
    int reached = 6;
    struct GetMore {
        std::string placement;
        std::vector<ItemTypeAmountPair> asked;
    };
    std::vector<GetMore> getMore;
    struct ToTarget {
        ItemId item;
        int count;
        glm::vec3 from;
        UI::IResourcesFlightDestination* to;
    };
    std::vector<ToTarget> toTarget;
    // Filled only by rows made with Offer; a window handles the claims of its own rows itself.
    std::vector<WorkshopId> claims;
};

// --- the lists ---

TEST_F(WeaponTraderWindowTest, TheBuyTabListsUnownedWeaponsAndTheUpgradeTabTheFirstUntradedLevelOfOwnedOnes) {
    // Owned but not traded: the buy tab goes by ownership, while the upgrade tab goes by trades.
    // The next steps depend on that difference.
    Own(ItemId::Shotgun_classic);
    UI::WeaponTraderWindowViewModel window(Context(), *gunShop);
    EXPECT_EQ(window.TitleText(), "GUNSHOP");
    EXPECT_TRUE(window.IsBuyTab()->Value());
    EXPECT_EQ(Listed(window), (std::vector<int>{603, 681})) << "the owned shotgun is not for sale";
    EXPECT_EQ(RowAt(window, 0).TradeButtonText(), "BUY");

    window.SwitchTab(false);
    EXPECT_EQ(window.TitleText(), "WORKSHOP");
    EXPECT_TRUE(window.ItemsViewModels()->Value().empty())
        << "the shotgun's untraded buy offer, listed first, takes its item id; no sniper upgrades at the gun shop";
    // With 620 traded, the first untraded shotgun workshop becomes 621. The tab is selected again
    // so that the list is read after the trade.
    crafts->AddTradedWorkshop(CrafterId::GunShop, static_cast<WorkshopId>(620));
    window.SwitchTab(false);
    EXPECT_EQ(Listed(window), (std::vector<int>{621}));
    EXPECT_EQ(RowAt(window, 0).TradeButtonText(), "UPGRADE");
    EXPECT_TRUE(RowAt(window, 0).IsLocked()) << "below 40 weapon power";

    Own(ItemId::Handgun_block);
    EXPECT_EQ(Listed(window), (std::vector<int>{621})) << "any inventory change rebuilds; the block's buy offer takes its id";
    crafts->AddTradedWorkshop(CrafterId::GunShop, static_cast<WorkshopId>(603));
    window.SwitchTab(false);
    EXPECT_EQ(Listed(window), (std::vector<int>{601, 621})) << "level 1 before the shotgun's level 2";
}

// Workshops 620, 603 and 681 are traded first, so each weapon's first untraded workshop is an
// upgrade. The two handguns tie at level 1 and the tactical one, registered second, comes first;
// the shotgun starts at level 2 and goes last. The crafter's own order would have put 601 before
// 682.
TEST_F(WeaponTraderWindowTest, UpgradesSortByLevelThenTheLatestAcquiredFirst) {
    for (int bought : {620, 603, 681}) crafts->AddTradedWorkshop(CrafterId::GunShop, static_cast<WorkshopId>(bought));
    Own(ItemId::Handgun_block);
    Own(ItemId::Handgun_tactical);
    Own(ItemId::Shotgun_classic);
    trader->RegisterWeaponAcquired(ItemId::Handgun_block);
    trader->RegisterWeaponAcquired(ItemId::Handgun_tactical);
    UI::WeaponTraderWindowViewModel window(Context(), *gunShop);
    EXPECT_TRUE(window.ItemsViewModels()->Value().empty()) << "every weapon is owned";
    window.SwitchTab(false);
    EXPECT_EQ(Listed(window), (std::vector<int>{682, 601, 621})) << "both handguns at level 1, the tactical acquired later";
}

// Follows one gun through both tabs, with the window open all the time. The start takes 1 of 10
// wood, 4 of 10 seconds give 0.4 and "6s", and 11 seconds complete the craft. Completion alone
// grants nothing here: it is the claim that starts the flight and is followed by checks for the
// gun, the trade and the acquire index.
TEST_F(WeaponTraderWindowTest, BuyingAGunCraftsItThenTheClaimFliesItTradesTheWorkshopAndOffersItsUpgrade) {
    inventory->Add(ItemId::Wood, 10, "Test");
    UI::WeaponTraderWindowViewModel window(Context(), *gunShop);
    ASSERT_EQ(Listed(window), (std::vector<int>{620, 603, 681}));
    RowAt(window, 1).HandleStartButtonClick();
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 9);
    EXPECT_EQ(RowAt(window, 1).CurrentState()->Value(), State::InProgress) << "the rebuilt row follows the record";
    Advance(4);
    EXPECT_FLOAT_EQ(RowAt(window, 1).Progress()->Value(), 0.4f);
    EXPECT_EQ(RowAt(window, 1).TimeLeft()->Value(), "6s");
    Advance(7);
    EXPECT_EQ(RowAt(window, 1).CurrentState()->Value(), State::Completed);

    RowAt(window, 1).HandleClaimButtonClick(Icon({1, 2, 3}), &target);
    ASSERT_EQ(toTarget.size(), 1u);
    EXPECT_EQ(toTarget[0].item, ItemId::Handgun_block);
    EXPECT_EQ(toTarget[0].count, 1);
    EXPECT_EQ(toTarget[0].from, glm::vec3(1, 2, 3));
    EXPECT_EQ(toTarget[0].to, &target);
    EXPECT_EQ(Equipment().GetAllEquipmentWithId(ItemId::Handgun_block).size(), 1u);
    EXPECT_TRUE(crafts->CheckWorkshopTraded(CrafterId::GunShop, static_cast<WorkshopId>(603)));
    // The first weapon acquired gets index 0.
    EXPECT_EQ(trader->GetWeaponAcquireIndex(ItemId::Handgun_block), 0);
    EXPECT_EQ(Listed(window), (std::vector<int>{620, 681}));
    window.SwitchTab(false);
    EXPECT_EQ(Listed(window), (std::vector<int>{601}));

    // The upgrade: nothing flies, the level rises and the next level (maxed out) takes its place.
    inventory->Add(ItemId::Wood, 2, "Test");
    RowAt(window, 0).HandleStartButtonClick();
    Advance(21);
    RowAt(window, 0).HandleClaimButtonClick(Icon({0, 0, 0}), &target);
    // Still the one flight from the purchase: claiming an upgrade changes the gun already owned,
    // so there is no new item to fly.
    EXPECT_EQ(toTarget.size(), 1u);
    EXPECT_EQ(Equipment().GetAllEquipmentWithId(ItemId::Handgun_block).front()->Level(), 2);
    EXPECT_EQ(Listed(window), (std::vector<int>{602}));
    EXPECT_TRUE(RowAt(window, 0).IsMaxLevelReached()->Value());
}

// The claim comes 3 seconds into a 10 second craft. It must neither fly nor trade anything, and
// the offer has to stay in the list so it can be claimed later.
TEST_F(WeaponTraderWindowTest, AClaimWithoutAFinishedCraftChangesNothing) {
    inventory->Add(ItemId::Wood, 10, "Test");
    UI::WeaponTraderWindowViewModel window(Context(), *gunShop);
    RowAt(window, 1).HandleStartButtonClick();
    Advance(3);
    RowAt(window, 1).HandleClaimButtonClick(Icon({0, 0, 0}), &target);
    EXPECT_TRUE(toTarget.empty());
    EXPECT_FALSE(crafts->CheckWorkshopTraded(CrafterId::GunShop, static_cast<WorkshopId>(603)));
    EXPECT_EQ(Listed(window), (std::vector<int>{620, 603, 681}));
}

// One lock situation. The locked field is the expectation for the tactical upgrade only; the
// shotgun upgrade's lock is worked out from the weapon power in the test body.
struct LockCase {
    const char* name;
    int reached;
    int power;  // extra power over the owned tactical handgun's 15
    bool locked;
};

class WeaponTraderLocks : public WeaponTraderWindowTest, public ::testing::WithParamInterface<LockCase> {};

// Checks two independent locks in one list: row 0 depends on tasks, row 1 on weapon power. Both
// weapons are owned and their buy offers traded, so that the upgrades are what the tab shows.
TEST_P(WeaponTraderLocks, AnOfferIsLockedBeforeItsTaskAfterItsEndTaskOrBelowItsWeaponPower) {
    Own(ItemId::Handgun_tactical);
    Own(ItemId::Shotgun_classic);
    for (int bought : {620, 681}) crafts->AddTradedWorkshop(CrafterId::GunShop, static_cast<WorkshopId>(bought));
    reached = GetParam().reached;
    if (GetParam().power > 0) Equipment().GetAllEquipmentWithId(ItemId::Shotgun_classic).front()->IncreasePowerLevel(GetParam().power);
    // The power was raised on the item itself, so the stats are refreshed before the window reads
    // the total.
    Equipment().RefreshStats();
    UI::WeaponTraderWindowViewModel window(Context(), *gunShop);
    window.SwitchTab(false);
    ASSERT_EQ(Listed(window), (std::vector<int>{682, 621}));
    EXPECT_EQ(RowAt(window, 0).IsLocked(), GetParam().locked) << "the tactical upgrade, tasks 5 to 8";
    const int power = Equipment().GetCombatStatValue(CombatStat::WeaponPower);
    // Guards the test data: cases without extra power must end below 40 and the case with it at 40
    // or more. Otherwise the last check would cover only one side of the limit.
    ASSERT_EQ(power >= 40, GetParam().power > 0) << "the case's weapon power: " << power;
    EXPECT_EQ(RowAt(window, 1).IsLocked(), power < 40) << "the shotgun upgrade needs 40 weapon power";
}

// The range is closed at the start and open at the end: 4 is locked, 5 is open, 6 is open and 8 is
// locked again. Each case name becomes part of the test name, so it has to be unique and plain
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(Cases, WeaponTraderLocks,
                         ::testing::Values(LockCase{"BeforeTheUnlockTask", 4, 0, true}, LockCase{"AtTheUnlockTask", 5, 0, false},
                                           LockCase{"AfterTheEndTask", 8, 0, true}, LockCase{"WithPower", 6, 20, false}),
                         [](const ::testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

// --- one offer ---

struct OfferStartCase {
    // One start attempt on the shotgun offer, which costs 5 wood. The crafting field means a craft
    // was already running before the tap; asksMore and starts are the expected results, and no
    // case sets both.
    const char* name;
    int wood;
    bool locked;
    bool maxed;
    bool crafting;
    bool asksMore;
    bool starts;
};

class WeaponOfferStarts : public WeaponTraderWindowTest, public ::testing::WithParamInterface<OfferStartCase> {};

TEST_P(WeaponOfferStarts, StartAsksForTheFullAmountWhenShortElseCraftsAFreeOpenOffer) {
    const OfferStartCase& c = GetParam();
    inventory->Add(ItemId::Wood, c.wood, "Test");
    // This craft takes no wood: the AlreadyCrafting case expects all 5 still there afterwards.
    if (c.crafting) crafts->StartCraft(static_cast<WorkshopId>(620), "Test", "Test", true);
    auto row = Offer(620, c.locked, c.maxed);
    row->HandleStartButtonClick();
    if (c.asksMore) {
        ASSERT_EQ(getMore.size(), 1u);
        EXPECT_EQ(getMore[0].placement, "rew_GetRes_Craft_Popup");
        // The request names the full price, not the missing part: with 4 wood in stock it still
        // asks for 5.
        EXPECT_EQ(getMore[0].asked, (std::vector<ItemTypeAmountPair>{{ItemId::Wood, 5}}));
    } else {
        EXPECT_TRUE(getMore.empty());
    }
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), c.starts ? c.wood - 5 : c.wood);
    // A record exists either because the tap started it or because it was running before. In the
    // second case the wood check above shows that the tap did not pay again.
    EXPECT_EQ(crafts->GetCraftingItem(static_cast<WorkshopId>(620)) != nullptr, c.starts || c.crafting);
}

// LockedShort pins the order of the checks: a shortage is answered with the request for more even
// on a locked offer, and only with enough wood does the lock stop the start silently.
INSTANTIATE_TEST_SUITE_P(Cases, WeaponOfferStarts,
                         ::testing::Values(OfferStartCase{"Free", 5, false, false, false, false, true},
                                           OfferStartCase{"Short", 4, false, false, false, true, false},
                                           OfferStartCase{"LockedShort", 0, true, false, false, true, false},
                                           OfferStartCase{"Locked", 5, true, false, false, false, false},
                                           OfferStartCase{"MaxLevel", 5, false, true, false, false, false},
                                           OfferStartCase{"AlreadyCrafting", 5, false, false, true, false, false}),
                         [](const ::testing::TestParamInfo<OfferStartCase>& info) { return std::string(info.param.name); });

// Covers the four kinds of offer. For a new weapon (620, 700) the recipe text names no gain, so
// the numbers come from the item. For an upgrade (601, 721) the level is the owned item's and the
// gain is the recipe's, 5 and 2. That is why the handgun and the scope have to be owned first.
TEST_F(WeaponTraderWindowTest, TheProductShowsANewWeaponAtItsStartAndAnUpgradeAtTheCurrentLevelWithTheGain) {
    Brask::BraskLogCapture log;
    Own(ItemId::Handgun_block);
    Equipment().CreateNewGunComponent("Test", ItemId::SniperRifleScope, true);
    struct Expected {
        int workshop;
        int level;
        int gain;
        CombatStat stat;
    };
    for (const Expected& e : {Expected{620, 2, 12, CombatStat::WeaponPower}, Expected{700, 1, 3, CombatStat::SniperLevel},
                              Expected{601, 1, 5, CombatStat::WeaponPower}, Expected{721, 1, 2, CombatStat::SniperLevel}}) {
        auto product = std::dynamic_pointer_cast<UI::EquipmentCraftItemViewModel>(Offer(e.workshop)->ResultingItemViewModel());
        ASSERT_NE(product, nullptr) << e.workshop;
        EXPECT_EQ(product->Level(), e.level) << e.workshop;
        EXPECT_EQ(product->CombatStatGain(), e.gain) << e.workshop;
        EXPECT_EQ(product->Stat(), e.stat) << e.workshop;
    }
    // An upgrade needs an owned item to read its level from. Without one the row gives no product
    // and logs an error, so callers have to accept null.
    EXPECT_EQ(Offer(682)->ResultingItemViewModel(), nullptr) << "the tactical handgun is not owned";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Gun Handgun_tactical is not in our inventory."));
    EXPECT_EQ(Offer(602, false, true)->RequiredItemsViewModels().size(), 0u);
    EXPECT_EQ(Offer(601)->RequiredItemsViewModels().size(), 1u);
}

// Runs a failed purchase and then a successful one on the same row. The counts at the end cover
// both, so the single upload, single weapon flight and three bonus flights also show that the
// failure caused none.
TEST_F(WeaponTraderWindowTest, ASpecialOfferIsBoughtInTheStoreAndBringsItsBonusItemsFromTheCells) {
    auto offer = Offer(681);
    EXPECT_TRUE(offer->IsSpecialOffer());
    EXPECT_EQ(offer->TradeButtonText(), "$4.99");
    EXPECT_TRUE(offer->RequiredItemsViewModels().empty());
    ASSERT_EQ(offer->BonusItemsViewModels().size(), 3u);
    EXPECT_EQ(offer->BonusItemsViewModels()[2]->ItemCount(), 7);

    Engine::RectTransform* weapon = Icon({1, 1, 1});
    // Two cells for three bonus stacks, to reach the case where a stack has no cell of its own.
    std::vector<Engine::RectTransform*> cells{Icon({2, 0, 0}), Icon({3, 0, 0})};
    offer->HandleSpecialPurchase(weapon, &target, cells);
    ASSERT_EQ(store.asked, (std::vector<StoreProductName>{StoreProductName::ToolSkin}));
    store.pending(false);
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 0) << "a failed purchase changes nothing";
    EXPECT_TRUE(claims.empty());

    offer->HandleSpecialPurchase(weapon, &target, cells);
    // The store still holds the callback at this point, so the answer must not depend on the row
    // being alive.
    offer.reset();  // the answer may come after the row is gone
    store.pending(true);
    // All three stacks are added: 100 + 50 + 7 = 157.
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 157);
    ASSERT_EQ(toTarget.size(), 1u);
    EXPECT_EQ(toTarget[0].item, ItemId::Handgun_tactical);
    EXPECT_EQ(toTarget[0].from, glm::vec3(1, 1, 1));
    ASSERT_EQ(flights.flown.size(), 3u);
    EXPECT_EQ(flights.flown[0].from, glm::vec3(2, 0, 0));
    EXPECT_EQ(flights.flown[1].from, glm::vec3(3, 0, 0));
    EXPECT_EQ(flights.flown[2].from, glm::vec3(2, 0, 0)) << "past the last cell: the first cell";
    EXPECT_EQ(flights.flown[2].count, 7);
    EXPECT_EQ(flights.flown[2].maxIcons, 10);
    EXPECT_EQ(claims, (std::vector<WorkshopId>{static_cast<WorkshopId>(681)}));
    EXPECT_EQ(cloud.uploads, 1);
}

// Here the row belongs to a window, so its claim reaches the window's handling: the workshop is
// traded, the weapon registered as acquired and the offer dropped from the list. Null transforms
// and an empty cell list are valid input and only leave out the bonus flights.
TEST_F(WeaponTraderWindowTest, ABoughtSpecialOfferIsTradedAndAcquiredByTheWindow) {
    UI::WeaponTraderWindowViewModel window(Context(), *gunShop);
    ASSERT_EQ(Listed(window), (std::vector<int>{620, 603, 681}));
    RowAt(window, 2).HandleSpecialPurchase(nullptr, nullptr, {});
    store.pending(true);
    EXPECT_TRUE(crafts->CheckWorkshopTraded(CrafterId::GunShop, static_cast<WorkshopId>(681)));
    EXPECT_EQ(trader->GetWeaponAcquireIndex(ItemId::Handgun_tactical), 0);
    EXPECT_EQ(Listed(window), (std::vector<int>{620, 603}));
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 157) << "no cells: the bonus items come without flights";
    EXPECT_TRUE(flights.flown.empty());
}

// The inner scope destroys the window while the purchase is still open. The trade and the acquire
// index must be recorded all the same, because a later window builds its buy list from the models.
TEST_F(WeaponTraderWindowTest, ASpecialOfferGrantedAfterTheWindowClosedIsStillTradedAndAcquired) {
    {
        UI::WeaponTraderWindowViewModel window(Context(), *gunShop);
        ASSERT_EQ(Listed(window), (std::vector<int>{620, 603, 681}));
        RowAt(window, 2).HandleSpecialPurchase(nullptr, nullptr, {});
    }
    ASSERT_TRUE(store.pending);
    store.pending(true);
    EXPECT_TRUE(crafts->CheckWorkshopTraded(CrafterId::GunShop, static_cast<WorkshopId>(681)));
    EXPECT_EQ(trader->GetWeaponAcquireIndex(ItemId::Handgun_tactical), 0);
    UI::WeaponTraderWindowViewModel reopened(Context(), *gunShop);
    EXPECT_EQ(Listed(reopened), (std::vector<int>{620, 603})) << "the bought offer is not offered again";
}

// The second tap is dropped before it reaches the store. Any answer, even a failed one, has to
// lift that block, or the offer could not be bought again; the third tap checks this.
TEST_F(WeaponTraderWindowTest, ASecondTapWhileAPurchaseIsInFlightBuysNothingMore) {
    UI::WeaponTraderWindowViewModel window(Context(), *gunShop);
    RowAt(window, 2).HandleSpecialPurchase(nullptr, nullptr, {});
    RowAt(window, 2).HandleSpecialPurchase(nullptr, nullptr, {});
    EXPECT_EQ(store.asked.size(), 1u);
    store.pending(false);
    RowAt(window, 2).HandleSpecialPurchase(nullptr, nullptr, {});
    EXPECT_EQ(store.asked.size(), 2u) << "once the store answered, a new tap buys again";
    store.pending(true);
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 157) << "one purchase, one set of bonus items";
}

// --- the sniper shop, badges and the selector ---

TEST_F(WeaponTraderWindowTest, SniperUpgradesShowOnlyWithARifleAndTheUpgradeTabMarksTheBadgesSeen) {
    // No rifle is owned yet, so the upgrade tab stays empty although 721 is untraded, and there is
    // no selected rifle.
    UI::WeaponTraderWindowViewModel empty(Context(), *sniperShop);
    empty.SwitchTab(false);
    EXPECT_TRUE(empty.ItemsViewModels()->Value().empty());
    EXPECT_EQ(empty.GetSelectedSniperRifleSettings(), nullptr);

    Own(ItemId::Sniper_14);
    Own(ItemId::Handgun_block);
    crafts->AddTradedWorkshop(CrafterId::GunShop, static_cast<WorkshopId>(603));
    UI::WeaponTraderWindowViewModel guns(Context(), *gunShop);
    EXPECT_TRUE(guns.ShowNewUpgradeNotification()->Value()) << "the block's upgrade is unseen";
    // The gun shop has no selector: the index is -1 even though a rifle is owned.
    EXPECT_EQ(guns.SelectedSniperIndex(), -1);

    UI::WeaponTraderWindowViewModel snipers(Context(), *sniperShop);
    EXPECT_TRUE(snipers.ItemsViewModels()->Value().empty()) << "the owned rifle is not for sale";
    EXPECT_TRUE(snipers.ShowNewUpgradeNotification()->Value()) << "the rifle is new here";
    EXPECT_NE(snipers.GetSelectedSniperRifleSettings(), nullptr);
    snipers.SwitchTab(false);
    // Workshop 700 is still untraded, yet it does not hide 721, because the two are for different
    // items: the rifle and the scope.
    EXPECT_EQ(Listed(snipers), (std::vector<int>{721}));
    EXPECT_TRUE(snipers.ShowNewSniperNotification()->Value());
    EXPECT_FALSE(RowAt(snipers, 0).ShowNewUpgradeNotification()->Value()) << "sniper upgrades carry no badge";
    snipers.SwitchTab(true);
    EXPECT_FALSE(snipers.ShowNewUpgradeNotification()->Value()) << "the rifle was marked seen";

    guns.SwitchTab(false);
    ASSERT_EQ(Listed(guns), (std::vector<int>{601}));
    // The order is build, then mark as seen. The first visit to the tab shows the badge, and the
    // rows built by the second visit no longer do.
    EXPECT_TRUE(RowAt(guns, 0).ShowNewUpgradeNotification()->Value()) << "the rows just built keep their badge";
    guns.SwitchTab(false);
    EXPECT_FALSE(RowAt(guns, 0).ShowNewUpgradeNotification()->Value());
}

// With one rifle, next and previous both lead back to index 0. Selecting the rifle that is already
// selected must not count as seeing it, so the badge stays.
TEST_F(WeaponTraderWindowTest, CyclingASingleRifleKeepsItAndChangesNoBadge) {
    Own(ItemId::Sniper_14);
    UI::WeaponTraderWindowViewModel window(Context(), *sniperShop);
    window.SwitchTab(false);
    EXPECT_TRUE(window.ShowNewSniperNotification()->Value());
    window.SelectNextSniper();
    window.SelectPreviousSniper();
    EXPECT_EQ(window.SelectedSniperIndex(), 0);
    EXPECT_TRUE(window.ShowNewSniperNotification()->Value()) << "the same rifle: the badge stays as the tab set it";
}

// Owns three rifles of one model, with the second equipped, so selection starts at index 1. Next
// wraps from 2 to 0, and previous wraps from 0 back to 2.
TEST_F(WeaponTraderWindowTest, TheSelectorCyclesTheRiflesFromTheEquippedOneAndATabSwitchReturnsToIt) {
    Own(ItemId::Sniper_14);
    Own(ItemId::Sniper_14, true);
    Own(ItemId::Sniper_14);
    UI::WeaponTraderWindowViewModel window(Context(), *sniperShop);
    EXPECT_EQ(window.SelectedSniperIndex(), 1) << "the equipped one";
    EXPECT_FALSE(window.ShowNewSniperNotification()->Value()) << "the buy tab leaves it";
    window.SelectNextSniper();
    EXPECT_EQ(window.SelectedSniperIndex(), 2);
    EXPECT_TRUE(window.ShowNewSniperNotification()->Value()) << "a rifle model not seen yet";
    window.SelectNextSniper();
    EXPECT_EQ(window.SelectedSniperIndex(), 0);
    // The badge belongs to the model, not to the single rifle: selecting index 2 marked the model
    // as seen, so index 0 of the same model shows none.
    EXPECT_FALSE(window.ShowNewSniperNotification()->Value()) << "seen by its model since the last selection";
    window.SelectPreviousSniper();
    window.SelectPreviousSniper();
    EXPECT_EQ(window.SelectedSniperIndex(), 1);
    // Moves away from the equipped rifle first; otherwise the tab switch would have nothing to
    // reset.
    window.SelectNextSniper();
    window.SwitchTab(true);
    EXPECT_EQ(window.SelectedSniperIndex(), 1) << "back to the equipped rifle";
}

// The craft is started on the model and not through a row, so row 0 can only have learned of it
// from the craft event. Row 1 stays idle, which shows that events are matched by workshop.
TEST_F(WeaponTraderWindowTest, CraftEventsMoveOnlyTheirRowAndTheRowsSkipThroughTheSkipWindow) {
    inventory->Add(ItemId::Wood, 20, "Test");
    UI::WeaponTraderWindowViewModel window(Context(), *gunShop);
    crafts->StartCraft(static_cast<WorkshopId>(620), "Test", "Test", true);
    EXPECT_EQ(RowAt(window, 0).CurrentState()->Value(), State::InProgress);
    EXPECT_EQ(RowAt(window, 1).CurrentState()->Value(), State::Idle);
    RowAt(window, 0).HandleSkipButtonClick();
    EXPECT_EQ(skips.skipped, (std::vector<WorkshopId>{static_cast<WorkshopId>(620)}));
    crafts->StartCraft(static_cast<WorkshopId>(721), "Test", "Test", true);
    EXPECT_EQ(Listed(window), (std::vector<int>{620, 603, 681})) << "another trader's offer has no row here";
    // The craft is due after 10 seconds. Moving 11 would complete a row that still listens, so
    // InProgress proves that Dispose ended the updates while the rows stayed readable.
    window.Dispose();
    Advance(11);
    EXPECT_EQ(RowAt(window, 0).CurrentState()->Value(), State::InProgress) << "disposed: no longer follows";
}

// --- the window over its shipped templates ---

std::vector<std::pair<std::string, std::string>> WeaponTemplates() {
    // Registers the component types as well as returning the template. It is called for the
    // FacadeWorld constructor's argument, so the types are known before that world is built.
    auto& types = Engine::TypeRegistry::Global();
    Engine::RegisterPlatformUiInputTypes(types);
    UI::RegisterHudTypes(types);
    RegisterItemsTypes(types);
    RegisterSpineTypes(types);
    UI::RegisterWeaponTraderScreen(types);
    return {{"WeaponTraderWindow", Tests::RequiredShippedText("templates/WeaponTraderWindow.json")}};
}

// Joins the model fixture and a UI world. WeaponTraderWindowTest is the first base, so the models
// and the clock are ready before FacadeWorld is constructed, and they are torn down after it. Both
// bases have a host, which is why the one that receives the templates is named in full.
class WeaponTraderViewTest : public WeaponTraderWindowTest, public FacadeTests::FacadeWorld {
protected:
    WeaponTraderViewTest() : FacadeWorld(WeaponTemplates()) {
        for (const char* name : {"WeaponTraderWindowItemView", "TraderRequiredItemView", "CraftBonusItemView"})
            FacadeWorld::host.WriteContent(std::string("templates/") + name + ".json",
                                           Tests::RequiredShippedText(std::string("templates/") + name + ".json"));
        // The traders in this world's runtime.
        gunShop = Crafter(CrafterId::GunShop, {620, 603, 601, 602, 681, 682, 621, 721});
    }
    ~WeaponTraderViewTest() override { UI::UIFacadeModel::UnregisterScreens(); }

    // Shows the window with a view model built on the UI world's context and runs three frames so
    // it can load and be initialized. The lambda shares ownership of the view model until Init has
    // it. The result may be null, so tests assert on it first.
    UI::WeaponTraderWindow* Open() {
        UI::WeaponTraderContext c = Context();
        c.ui = ui;
        auto viewModel = std::make_shared<UI::WeaponTraderWindowViewModel>(c, *gunShop);
        ui->ShowWindow<UI::WeaponTraderWindow>(Brask::UICore::ShowInHierarchyStrategy::OnTop,
                                               [viewModel](UI::WeaponTraderWindow* window) { window->Init(viewModel); });
        Frames(3);
        return ui->GetWindow<UI::WeaponTraderWindow>();
    }
    // Gives null when the path does not exist; callers that use the result directly rely on the
    // template having that part.
    static Engine::GameObject* Part(const Engine::Component* view, const char* path) {
        const Engine::Transform* found = view->GetGameObject()->GetTransform().Find(path);
        return found != nullptr ? found->GetGameObject() : nullptr;
    }
    static std::string TextOf(const Engine::Component* view, const char* path) {
        Engine::GameObject* part = Part(view, path);
        const Engine::Text* label = part != nullptr ? part->GetComponent<Engine::Text>() : nullptr;
        return label != nullptr ? label->GetText() : "<none>";
    }
};

// Row 0 is the shotgun, paid for in wood, and row 2 the special offer, so the two show that
// exactly one of the Required and Bonus groups is active on a row.
TEST_F(WeaponTraderViewTest, TheBuyTabShowsRequirementsOrBonusCellsAndTheUpgradeTabItsEmptyText) {
    UI::WeaponTraderWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->ViewModel()->IsBuyTab()->Value());
    EXPECT_EQ(TextOf(window, "Panel/Header/Title"), "GUNSHOP");
    ASSERT_EQ(window->RowViews().size(), 3u);
    UI::WeaponTraderWindowItemView* shotgun = window->RowViews()[0].Get();
    UI::WeaponTraderWindowItemView* special = window->RowViews()[2].Get();
    EXPECT_EQ(TextOf(shotgun, "NotStarted/Start/Label"), "BUY");
    EXPECT_EQ(TextOf(shotgun, "Resulting/Stat/Gain"), "+12");
    ASSERT_EQ(shotgun->RequiredItemViews().size(), 1u);
    EXPECT_TRUE(Part(shotgun, "Required")->IsActiveSelf());
    EXPECT_FALSE(Part(shotgun, "Bonus")->IsActiveSelf());
    EXPECT_EQ(TextOf(special, "NotStarted/Start/Label"), "$4.99");
    EXPECT_FALSE(Part(special, "Required")->IsActiveSelf());
    EXPECT_TRUE(Part(special, "Bonus")->IsActiveSelf());
    ASSERT_EQ(special->BonusItemViews().size(), 3u);
    EXPECT_EQ(TextOf(special->BonusItemViews()[1].Get(), "Count"), "50");

    // Clicks the real button, which also checks that the template's tab is wired to the view
    // model. No weapon is owned, so the upgrade tab has no rows.
    Part(window, "Panel/Tabs/Upgrade")->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke();
    EXPECT_FALSE(window->ViewModel()->IsBuyTab()->Value());
    EXPECT_EQ(TextOf(window, "Panel/Header/Title"), "WORKSHOP");
    EXPECT_TRUE(Part(window, "Panel/NoContent")->IsActiveSelf());
    EXPECT_EQ(TextOf(window, "Panel/NoContent"), "nothing to upgrade");
    for (const auto& row : window->RowViews()) EXPECT_FALSE(row->GetGameObject()->IsActiveSelf());
    // Rows that are no longer needed are switched off and not destroyed, so the special pointer
    // taken before the tab switch is still valid here.
    EXPECT_EQ(special->BonusItemViews().size(), 3u) << "views are kept";
}

// All three guns are owned, which leaves the buy tab empty, and every gun workshop except 602 is
// traded. The maxed-out block level is therefore the only row, and the window has to pick the
// upgrade tab by itself.
TEST_F(WeaponTraderViewTest, WithNothingToBuyItOpensOnTheUpgradeTabAndAMaxedRowShowsItsGainAndNoStart) {
    Own(ItemId::Handgun_block);
    Own(ItemId::Handgun_tactical);
    Own(ItemId::Shotgun_classic);
    for (int traded : {620, 603, 681, 601, 682, 621})
        crafts->AddTradedWorkshop(CrafterId::GunShop, static_cast<WorkshopId>(traded));
    UI::WeaponTraderWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->ViewModel()->IsBuyTab()->Value());
    ASSERT_EQ(window->RowViews().size(), 1u);
    UI::WeaponTraderWindowItemView* maxed = window->RowViews()[0].Get();
    EXPECT_TRUE(maxed->GetGameObject()->IsActiveSelf());
    // The recipe text for 602 names no gain, so this number is not one written in WeaponRecipes.
    EXPECT_EQ(TextOf(maxed, "Resulting/Stat/Gain"), "+10");
    EXPECT_TRUE(Part(maxed, "MaxLevel")->IsActiveSelf());
    EXPECT_FALSE(Part(maxed, "NotStarted/Start")->IsActiveSelf());
    EXPECT_FALSE(Part(maxed, "Required")->IsActiveSelf());
    EXPECT_FALSE(Part(window, "Panel/NoContent")->IsActiveSelf());

    Part(window, "Panel/Back")->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke();
    // Closing takes effect over the following frames, so they have to run before the window is
    // looked up again.
    Frames(3);
    EXPECT_EQ(ui->GetWindow<UI::WeaponTraderWindow>(), nullptr);
}

}  // namespace WeaponTraderWindowTestsLocal
