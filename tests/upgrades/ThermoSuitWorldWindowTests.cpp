/*
 * Drives the thermo-suit station from the player's entry to the claimed upgrade, over real
 * settings, inventory, crafting and window models. The fixture writes the settings and templates
 * as test content, loads them, builds the station and its models, and puts the models in one
 * lookup by type from which view models and windows take what they need. Tests then either build
 * the station's view model directly with StandAtStation, or create the window model with Windows
 * and move the player with Enter and Leave; ViewModel serves both routes. Time passes for upgrades
 * when a test advances Engine::Clock and updates the craft model.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/ICraftingItem.h"
#include "crafting/MultiCrafter.h"
#include "crafting/RegisterCraftingTypes.h"
#include "crafting/Workshop.h"
#include "hud/IItemsForAd.h"
#include "hud/RegisterHudTypes.h"
#include "hud/UIModelPersistentAdapter.h"
#include "hud/windows/IToolUpgradeAvailableViewModel.h"
#include "hud/windows/WorkshopRows.h"
#include "hud/worldwindows/WorldWindowRow.h"
#include "hud/worldwindows/WorldWindowsModel.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/Equipment.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/InventoryModel.h"
#include "items/inventory/InventoryModelPartsFactory.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/Text.h"
#include "player/character/Character.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/RegisterPlayerTypes.h"
#include "sdk/ads/IRewardedVideos.h"
#include "spine/connection/IGameplayClock.h"
#include "spine/models/ModelBase.h"
#include "spine/RegisterSpineTypes.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "spine/time/TimeModel.h"
#include "tasks/IItemSource.h"
#include "tests/items/ItemsTestSupport.h"
#include "tests/player/AvatarCharacter.h"
#include "tests/spine/settings_TestContent.h"
#include "tests/support/ModelsByType.h"
#include "tests/support/ScriptedRewardedVideos.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/WoodForAdverts.h"
#include "tests/ui_framework/facade_Fixture.h"
#include "ui_framework/widgets/UIButton.h"
#include "upgrades/RegisterUpgradesTypes.h"
#include "upgrades/windows/IThermoSuitUpgradeAvailableViewModel.h"
#include "upgrades/windows/ThermoSuitRow.h"
#include "upgrades/windows/ThermoSuitUpgradedPanelViewModel.h"
#include "upgrades/windows/ThermoSuitUpgradeWorldWindow.h"
#include "upgrades/windows/ThermoSuitWorldWindowViewModel.h"

namespace UpgradesTests {
namespace ThermoSuitWorldWindowTestsLocal {

using namespace Tundralis;
using Tundralis::UI::WorldWindowsModel;

// A fixed start for Engine::Clock, so that a run does not depend on the machine's own time. The
// tests rely on the seconds added to it, not on the instant itself.
constexpr std::int64_t T0 = 1'800'000'000;

// The suit starts at level 1; Wood and Metal are resources, Wood sold for adverts.
const char* const Catalogue = R"({
    "_resources": [
        {"_id": "Wood", "_category": "Resource", "_namePlural": "Wood", "_icon": "Sprites/Items/Wood"},
        {"_id": "Metal", "_category": "Resource", "_namePlural": "Metal", "_icon": "Sprites/Items/Metal"}],
    "_specialEquipmentItems": [
        {"$type": "Tundralis.ThermoSuitSettings", "_id": "ThermoSuit", "_category": "Equipment",
         "_icon": "Sprites/Items/ThermoSuit", "_equipmentType": "SpecialEquipment", "_equipmentSlot": "SpecialEquipment",
         "_startingLevel": 1, "headerBackground": "Sprites/Headers/ThermoSuit", "_accentColor": [0, 1, 0, 1]}]
})";

// Two upgrades of the suit: the first takes 3 Wood and 1 Metal at its start and 60 s, the second 5 Wood.
const char* const Recipes = R"({"_upgradableItemCraftSettings": [
    {"$type": "Tundralis.UpgradableItemCraftSettings", "fields": {"_itemId": "ThermoSuit",
     "_workshopId": "Workbench_Thermosuit", "_duration": 60,
     "_requirements": {"_items": [{"_id": "Wood", "_count": 3}, {"_id": "Metal", "_count": 1}]}}},
    {"$type": "Tundralis.UpgradableItemCraftSettings", "fields": {"_itemId": "ThermoSuit",
     "_workshopId": "Workbench_Thermosuit2", "_duration": 60,
     "_requirements": {"_items": [{"_id": "Wood", "_count": 5}]}}}]})";

// Called in the constructor's initializer list to feed the FacadeWorld base, so it runs before any
// fixture member exists and can use only globals. The types go into the global registry first,
// then the template texts are read and handed over by name.
std::vector<std::pair<std::string, std::string>> Templates() {
    auto& types = Engine::TypeRegistry::Global();
    Engine::RegisterPlatformUiInputTypes(types);
    UI::RegisterHudTypes(types);
    RegisterCraftingTypes(types);
    RegisterSpineTypes(types);
    RegisterPlayerTypes(types);
    RegisterUpgradesTypes(types);
    return {{"ThermoSuitUpgradeWorldWindow", Tests::RequiredShippedText("templates/ThermoSuitUpgradeWorldWindow.json")},
            {"EmptyWorldWindow", Tests::RequiredShippedText("templates/EmptyWorldWindow.json")},
            {"UpgradedPanel", Tests::RequiredShippedText("templates/UpgradedPanel.json")}};
}

using Adverts = Tests::ScriptedRewardedVideos;

using ItemsForAd = Tests::WoodForAdverts;

// Gameplay time stands still at 100 unless a test writes `now`. It is separate from Engine::Clock,
// which is the one CraftAndFinish advances to end an upgrade.
struct GameplayClock : ModelBase, IGameplayClock {
    float Time() const override { return now; }
    float now = 100.0f;
};

// The thermo-suit station (a crafter NPC over two upgrade workshops) with its shipped window on a real window stack.
class ThermoSuitTest : public ItemsTests::InventoryFixture, public FacadeTests::FacadeWorld {
protected:
    ThermoSuitTest() : FacadeWorld(Templates()) {
        Engine::Clock::Set(T0);
        // Both base classes have a member called host, so each use must name its base. Window
        // content goes to the FacadeWorld host and settings content to the InventoryFixture host;
        // an unqualified name would be ambiguous.
        FacadeWorld::host.WriteContent("templates/UpgradeRequirementView.json", Tests::RequiredShippedText("templates/UpgradeRequirementView.json"));
        // The "Local" collection refers to the other two by name, so "Items" leads to Catalogue
        // and "Craft" to Recipes. All three have to be written before LoadAsset is called for
        // "Local".
        SettingsTests::WriteSettingsContent(
            InventoryFixture::host,
            {{"Items", "Tundralis.ItemsSettings", Catalogue},
             {"Craft", "Tundralis.CraftSettings", Recipes},
             {"Local", "Tundralis.LocalSettingsCollection", R"({"Items": "Items", "Craft": "Craft"})"}});
        localHandle = catalogue.LoadAsset<LocalSettingsCollection>("Local");
        auto* local = localHandle.ResultAs<LocalSettingsCollection>();
        // GoogleTest's ASSERT macros cannot be used in a constructor, so a failed load is reported
        // by throwing, before the null pointer is used below.
        if (local == nullptr) throw std::runtime_error("the test settings did not load");
        settings = std::make_unique<SettingsModel>(*local);
        items = local->Items<ItemsSettings>();
        inventory = std::make_unique<InventoryModel>(items, nullptr, MakeInventoryModelParts(items, nullptr, {}));
        inventory->LoadSync();
        // The registry is shared by the whole process, so it is emptied before the station's own
        // objects are switched on.
        SceneObjectsRegistry::Clear();
        SceneObjectsRegistry::PauseExcluding(false);
        Brask::UICore::UIOwner* owner = MakeOwner("Station", {0, 0, 10});
        Engine::GameObject* object = owner->GetGameObject();
        // The object stays off while its components are added, so the workshop has its id and the
        // crafter its Setup before either becomes active. The second workshop's object is handled
        // the same way.
        object->SetActive(false);
        first = object->AddComponent<Workshop>();
        first->SetId(WorkshopId::Workbench_Thermosuit);
        Engine::GameObject* second = Engine::GameObject::Create("Second");
        second->SetActive(false);
        Workshop* next = second->AddComponent<Workshop>();
        next->SetId(WorkshopId::Workbench_Thermosuit2);
        second->SetActive(true);
        station = object->AddComponent<MultiCrafter>();
        // The workshops are listed in the order of the upgrades in Recipes: the one for 3 Wood and
        // 1 Metal, then the one for 5 Wood. Both already have their ids at this point.
        station->Setup(CrafterId::Thermosuit, CrafterType::Thermosuit, {first, next}, false);
        object->SetActive(true);
        CraftModel::Collaborators c;
        c.itemsSettings = items;
        // The craft model is built on the loaded inventory and the same ItemsSettings, after the
        // station is active. It takes the inventory by reference, so both must work on the one
        // object the tests later add items to.
        crafts = std::make_unique<CraftModel>(*local->Craft<CraftSettings>(), *inventory, std::move(c));
        crafts->LoadSync();
        character = PlayerTests::MakeAvatarCharacter();
        interaction = std::make_unique<Gameplay::CharacterInteractionModel>(*character);
        adapter = std::make_unique<UI::UIModelPersistentAdapter>(*ui);
        // Everything a view model or window looks up by type has to be added here before
        // StandAtStation or Windows runs, since both draw on this lookup.
        models.Add(*adapter);
        models.Add(*settings);
        models.Add(*inventory);
        models.Add(*crafts);
        models.Add(time);
        models.Add(*interaction);
        models.Add(clock);
        models.Add(adverts);
        models.Add(itemsForAd);
        RegisterThermoSuitRow();
    }
    // Members are destroyed only after this body has run, so the view model and the window model
    // are released by hand first, while the registry, the row and the test clock are still in
    // place. The global state is put back afterwards, so that the next test does not inherit it.
    ~ThermoSuitTest() override {
        direct.reset();
        worldWindows.reset();
        UI::UnregisterWorldWindowRow(9);
        SceneObjectsRegistry::Clear();
        Engine::Clock::UseDeviceClock();
    }

    // Each call makes a fresh window model, and the earlier one is destroyed only once the new one
    // is complete. Calling it a second time in a test therefore stands for a new scene start over
    // the same inventory and craft records.
    WorldWindowsModel& Windows() {
        WorldWindowsModel::Collaborators c;
        c.models = &models;
        c.interaction = interaction.get();
        worldWindows = std::make_unique<WorldWindowsModel>(std::move(c));
        return *worldWindows;
    }
    // Looks the window up by the station's UIOwner and gives null when none is shown, which the
    // tests read as "closed".
    ThermoSuitUpgradeWorldWindow* Window() {
        ThermoSuitUpgradeWorldWindow* window = nullptr;
        return ui->TryGetWorldWindow<ThermoSuitUpgradeWorldWindow>(station->GetComponent<Brask::UICore::UIOwner>(), window)
                   ? window
                   : nullptr;
    }
    // The window's view model, or the one built by StandAtStation.
    UI::ICraftWorldWindowViewModel& ViewModel() {
        // A directly built view model wins over the window. Otherwise the reference belongs to the
        // window on show, so fetch it again after anything that may close or reopen that window.
        if (direct != nullptr) return *direct;
        ThermoSuitUpgradeWorldWindow* window = Window();
        if (window == nullptr || window->ViewModel() == nullptr) throw std::runtime_error("no thermo-suit window");
        return *window->ViewModel();
    }
    // The station's view model built directly, the player standing there; the upgraded panel only counted.
    void StandAtStation() {
        UI::CraftWorldWindowCollaborators c = UI::CraftWorldWindowCollaboratorsOf(models, nullptr, nullptr);
        // Replaces the popup with a recorder, so a test can check which placement and which items
        // it would have been opened with.
        c.showGetMoreItems = [this](const std::vector<ItemTypeAmountPair>& missing, const std::string& placement) {
            getMore.push_back({placement, missing});
        };
        direct = std::make_unique<ThermoSuitWorldWindowViewModel>(std::move(c), *station, ui, [this] { ++panelsShown; });
        // The same signal that Enter raises, but without stepping frames, because no window takes
        // part when the view model is used directly.
        character->TriggerEntered.Raise(*station);
    }
    const IThermoSuitUpgradeAvailableViewModel* Offer() {
        // Gives null both when no offer is present and when the offer is of another kind, hence
        // the ASSERT_NE before it is used. Call it anew after a claim: the offer changes, for
        // example from level 1 to level 2.
        return dynamic_cast<const IThermoSuitUpgradeAvailableViewModel*>(ViewModel().ToolUpgradeAvailableViewModel()->Value().get());
    }
    static std::string Text(Brask::UICore::UIEntity* window, const std::string& path) {
        Engine::Transform* found = window->GetGameObject()->GetTransform().Find(path);
        return found != nullptr ? found->GetGameObject()->GetComponent<Engine::Text>()->GetText() : "<none>";
    }
    void Enter() {
        character->TriggerEntered.Raise(*station);
        // The frames let the window stack finish showing or closing the window before the test
        // looks at it.
        Frames(3);
    }
    void Leave() {
        character->TriggerExited.Raise(*station);
        Frames(3);
    }
    // Starts the current upgrade with its items held and lets it run out.
    void CraftAndFinish(int wood, int metal) {
        inventory->Add(ItemId::Wood, wood, "Test");
        // The second upgrade takes Wood alone, so its caller passes 0 and no Metal is added.
        if (metal > 0) inventory->Add(ItemId::Metal, metal, "Test");
        ViewModel().HandleCraftButtonClick();
        // One second past the 60 s that both recipes take, so the Update that follows finds the
        // upgrade finished.
        Engine::Clock::Advance(61.0);
        crafts->Update();
        Frames(1);
    }
    // Gives -1 when no suit is owned, which keeps "no suit" apart from a suit at level 0.
    // Otherwise it reads the first suit found.
    int SuitLevel() const {
        auto* equipment = dynamic_cast<EquipmentManager*>(inventory->EquipmentManager());
        const std::vector<Equipment*> owned = equipment->GetAllEquipmentWithId(ItemId::ThermoSuit);
        return owned.empty() ? -1 : owned.front()->Level();
    }

    // Declared ahead of the settings and models that use the loaded asset. Members are destroyed
    // in reverse order, so the handle is released after them.
    Engine::AssetHandle localHandle;
    std::unique_ptr<SettingsModel> settings;
    const ItemsSettings* items = nullptr;
    std::unique_ptr<InventoryModel> inventory;
    std::unique_ptr<CraftModel> crafts;
    TimeModel time;
    Gameplay::Character* character = nullptr;
    std::unique_ptr<Gameplay::CharacterInteractionModel> interaction;
    std::unique_ptr<UI::UIModelPersistentAdapter> adapter;
    Tests::ModelsByType models;
    Workshop* first = nullptr;
    MultiCrafter* station = nullptr;
    std::unique_ptr<WorldWindowsModel> worldWindows;
    // Null until StandAtStation is called; ViewModel uses this to choose between it and the
    // window's own view model.
    std::unique_ptr<ThermoSuitWorldWindowViewModel> direct;
    int panelsShown = 0;
    Adverts adverts;
    ItemsForAd itemsForAd;
    GameplayClock clock;
    struct GetMore {
        std::string placement;
        std::vector<ItemTypeAmountPair> missing;
    };
    std::vector<GetMore> getMore;
};

// Level by level: with no suit the offer shows the starting level 1, the first claim creates the
// suit at 1, the next offer shows 1 + 1 = 2, and the second claim raises the suit to 2. Recipes
// has no third upgrade, so the station then offers nothing.
TEST_F(ThermoSuitTest, WithoutASuitTheStationOffersToFixItThenEachClaimLevelsTheSuitAndMovesToTheNextUpgrade) {
    StandAtStation();
    ASSERT_NE(Offer(), nullptr);
    EXPECT_EQ(Offer()->ButtonLabel(), "Fix");
    EXPECT_EQ(Offer()->Level(), 1) << "the settings' starting level";
    EXPECT_EQ(Offer()->Icon(), "Sprites/Items/ThermoSuit");
    ASSERT_EQ(Offer()->RequirementsViewModels().size(), 2u) << "Wood and Metal of the first upgrade";

    CraftAndFinish(3, 1);
    // A finished upgrade waits for its claim: the offer stays hidden, and neither the suit nor the
    // next upgrade appears until the button is pressed.
    EXPECT_TRUE(ViewModel().IsClaimButtonVisible()->Value());
    EXPECT_FALSE(ViewModel().IsCraftAvailableViewVisible()->Value());
    ViewModel().HandleClaimButtonClick();
    EXPECT_EQ(panelsShown, 1);
    EXPECT_EQ(SuitLevel(), 1) << "the first claim creates the suit";
    EXPECT_TRUE(crafts->CheckWorkshopTraded(CrafterId::Thermosuit, WorkshopId::Workbench_Thermosuit));
    ASSERT_NE(Offer(), nullptr);
    EXPECT_EQ(Offer()->ButtonLabel(), "Upgrade");
    EXPECT_EQ(Offer()->Level(), 2) << "the owned suit's level + 1";
    EXPECT_EQ(Offer()->RequirementsViewModels().size(), 1u) << "the second upgrade's 5 Wood";

    CraftAndFinish(5, 0);
    ViewModel().HandleClaimButtonClick();
    EXPECT_EQ(SuitLevel(), 2);
    EXPECT_EQ(panelsShown, 2);
    for (auto* flag : {ViewModel().IsCraftAvailableViewVisible(), ViewModel().IsCraftCompletedViewVisible(),
                       ViewModel().IsClaimButtonVisible(), ViewModel().IsCraftButtonVisible()})
        EXPECT_FALSE(flag->Value()) << "every upgrade traded: nothing more";
    ViewModel().HandleClaimButtonClick();
    EXPECT_EQ(SuitLevel(), 2) << "a tap with nothing left claims nothing";
    EXPECT_EQ(panelsShown, 2);
}

TEST_F(ThermoSuitTest, AClaimTapBeforeTheUpgradeEndsTradesNothing) {
    StandAtStation();
    inventory->Add(ItemId::Wood, 3, "Test");
    inventory->Add(ItemId::Metal, 1, "Test");
    ViewModel().HandleCraftButtonClick();
    ASSERT_NE(crafts->GetCraftingItem(WorkshopId::Workbench_Thermosuit), nullptr);
    EXPECT_TRUE(ViewModel().IsSkipButtonVisible()->Value());
    // The clock has not moved since the start, so the 60 s are still running and the claim must be
    // ignored. The 3 Wood are gone all the same, because they are taken at the start and not at
    // the claim.
    ViewModel().HandleClaimButtonClick();
    EXPECT_FALSE(crafts->CheckWorkshopTraded(CrafterId::Thermosuit, WorkshopId::Workbench_Thermosuit));
    EXPECT_EQ(SuitLevel(), -1);
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 0) << "the start items were taken";
}

TEST_F(ThermoSuitTest, AMissingStartItemSoldForAdvertsShowsTheCraftButtonWhichOpensGetMoreForEveryShortStartItem) {
    // Leaves the first upgrade short of 2 of its 3 Wood and of its single Metal.
    inventory->Add(ItemId::Wood, 1, "Test");
    StandAtStation();
    EXPECT_TRUE(ViewModel().IsCraftButtonVisible()->Value()) << "Wood is short and sold for adverts";
    EXPECT_TRUE(ViewModel().IsGetResourcesButtonVisible()->Value());
    EXPECT_EQ(ViewModel().ItemsForAdAmount()->Value(), "+50");
    ViewModel().HandleCraftButtonClick();
    EXPECT_EQ(crafts->GetCraftingItem(WorkshopId::Workbench_Thermosuit), nullptr);
    ASSERT_EQ(getMore.size(), 1u);
    EXPECT_EQ(getMore[0].placement, "rew_GetRes_ThermoSuitUpgrade_Popup");
    // The list carries required amounts, not shortfalls: Wood appears as 3 although 1 is held and
    // only 2 are lacking.
    EXPECT_EQ(getMore[0].missing, (std::vector<ItemTypeAmountPair>{{ItemId::Wood, 3}, {ItemId::Metal, 1}}))
        << "the full amounts of every start item not held in full";

    ViewModel().HandleGetResourcesButtonClick(nullptr);
    ASSERT_EQ(adverts.shown, (std::vector<std::string>{"rew_GetRes_ThermoSuitUpgrade"}));
    // Completes the advert that the button started. The reward arrives on top of what was held: 1
    // + 50 = 51 Wood.
    adverts.pending(true);
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 51);
}

TEST_F(ThermoSuitTest, LeavingAnIdleStationClosesItsWindowARunningUpgradeKeepsItAndSceneStartReopensIt) {
    Windows();
    Enter();
    ASSERT_NE(Window(), nullptr);
    Leave();
    EXPECT_EQ(Window(), nullptr) << "idle: closed";
    // Two entries with no exit between them: the repeated signal must still leave the station with
    // its window.
    Enter();
    Enter();
    ASSERT_NE(Window(), nullptr) << "shown again on each entry";
    EXPECT_EQ(Text(Window(), "Panel/Offer/ButtonLabel"), "Fix");
    inventory->Add(ItemId::Wood, 3, "Test");
    inventory->Add(ItemId::Metal, 1, "Test");
    ViewModel().HandleCraftButtonClick();
    Leave();
    ASSERT_NE(Window(), nullptr) << "an upgrade runs";
    EXPECT_FALSE(ViewModel().IsSkipButtonVisible()->Value()) << "no buttons while away";
    EXPECT_TRUE(ViewModel().IsCraftProgressViewVisible()->Value());

    // Takes the window away without ending the upgrade. The new window model below gets no entry
    // signal, so the window can come back only because of the craft record.
    ui->HideWorldWindow<ThermoSuitUpgradeWorldWindow>(station->GetComponent<Brask::UICore::UIOwner>());
    Frames(3);
    ASSERT_EQ(Window(), nullptr);
    Windows();
    Frames(3);
    EXPECT_NE(Window(), nullptr) << "at scene start the station with an upgrade record shows its window";
}

TEST_F(ThermoSuitTest, TheUpgradedPanelShowsTheSuitsLevelsUnderItsHeaderAndNeverAPreviousLevelBelowZero) {
    auto* equipment = dynamic_cast<EquipmentManager*>(inventory->EquipmentManager());
    struct Row {
        const char* name;
        int raiseTo;  // -1: no suit; else the suit (made at the starting level 1) raised to this level
        int newLevel;
        int previousLevel;
    };
    // The rows share one inventory, so their order matters: the row without a suit must come
    // first, the next creates the suit at level 1, and the last raises that same suit to 3. The
    // previous level is one less than the new one but at least 0, giving 0, 0 and 2.
    for (const Row& row : {Row{"NoSuitYet", -1, 0, 0}, Row{"NewSuit", 1, 1, 0}, Row{"RaisedSuit", 3, 3, 2}}) {
        SCOPED_TRACE(row.name);
        if (row.raiseTo >= 0) {
            if (equipment->GetAllEquipmentWithId(ItemId::ThermoSuit).empty())
                equipment->CreateNewEquipment("Test", ItemId::ThermoSuit, true);
            Equipment* suit = equipment->GetAllEquipmentWithId(ItemId::ThermoSuit).front();
            while (suit->Level() < row.raiseTo) suit->IncreaseLevel();
        }
        ThermoSuitUpgradedPanelViewModel panel(ui, &time, &clock, *inventory, station);
        EXPECT_EQ(panel.HeaderText(), "Thermo Suit");
        EXPECT_EQ(panel.NewLevel(), row.newLevel);
        EXPECT_EQ(panel.PreviousLevel(), row.previousLevel);
        // Without a suit only the header text and the two levels are checked.
        if (row.raiseTo < 0) continue;
        EXPECT_EQ(panel.Icon(), "Sprites/Items/ThermoSuit");
        EXPECT_EQ(panel.PreviousIcon(), "Sprites/Items/ThermoSuit");
        EXPECT_EQ(panel.HeaderBackground(), "Sprites/Headers/ThermoSuit");
        EXPECT_EQ(panel.AccentColor(), Engine::Color(0, 1, 0, 1));
    }
}

}  // namespace ThermoSuitWorldWindowTestsLocal
}  // namespace UpgradesTests
