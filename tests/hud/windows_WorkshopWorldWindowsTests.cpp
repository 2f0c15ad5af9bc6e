/*
 * Tests the workshop windows from the player's arrival at a bench to the claimed product. One
 * fixture loads test settings, builds the inventory, craft, scene and gathering models over them
 * and puts three benches into a UI facade. Some tests go through the world windows model, which
 * opens and closes windows as the player enters and leaves. Others build a view model directly and
 * read its properties. Crafts run on a clock that the tests advance, followed by an update of the
 * craft model. The benches have to exist before the craft model, and a model under test has to
 * exist before the event it should hear.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/idleloot/IItemsPanelFlights.h"
#include "crafting/IItems2dDrop.h"
#include "crafting/IProgressViewModel.h"
#include "crafting/RegisterCraftingTypes.h"
#include "crafting/Workshop.h"
#include "framework/BraskLogCapture.h"
#include "framework/reactive/ComponentReactiveObserver.h"
#include "hud/ICompleteViewModel.h"
#include "hud/IItemsForAd.h"
#include "hud/RegisterHudTypes.h"
#include "hud/UIModelPersistentAdapter.h"
#include "hud/windows/CraftAvailableView.h"
#include "hud/windows/CraftAvailableViewModel.h"
#include "hud/windows/CraftWorldWindow.h"
#include "hud/windows/CraftWorldWindowViewModel.h"
#include "hud/windows/EmptyWorldWindow.h"
#include "hud/windows/GatheringToolUpgradeWorldWindow.h"
#include "hud/windows/ShovelUpgradeWorldWindow.h"
#include "hud/windows/ToolUpgradeAvailableView.h"
#include "hud/windows/ToolUpgradeAvailableViewModel.h"
#include "hud/windows/ToolUpgradedPanelViewModel.h"
#include "hud/windows/ToolUpgradeWorldWindowViewModel.h"
#include "hud/windows/UpgradedPanel.h"
#include "hud/windows/UpgradeRequirementView.h"
#include "hud/windows/UpgradeRequirementViewModel.h"
#include "hud/windows/WorkshopRows.h"
#include "hud/worldwindows/WorldWindowRow.h"
#include "hud/worldwindows/WorldWindowsModel.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/catalogue/ShovelToolItemSettings.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/Slider.h"
#include "player/character/Character.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/gathering/CharacterGatheringModel.h"
#include "player/gathering/ShovelTool.h"
#include "player/RegisterPlayerTypes.h"
#include "sdk/ads/IRewardedVideos.h"
#include "spine/connection/IGameplayClock.h"
#include "spine/models/ModelBase.h"
#include "spine/RegisterSpineTypes.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/scenes/ScenesModel.h"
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

namespace HudTests {
namespace WorkshopWorldWindowsTestsLocal {

using namespace Tundralis;
using Tundralis::UI::CraftWorldWindowCollaborators;
using Tundralis::UI::GatheringToolUpgradeWorldWindow;
using Tundralis::UI::ShovelUpgradeWorldWindow;
using Tundralis::UI::ToolUpgradeWorldWindow;
using Tundralis::UI::ToolUpgradeWorldWindowViewModel;
using Tundralis::UI::WorldWindowsModel;

// Fixed starting point of the engine clock. The tests advance it in seconds, so a craft ends
// without real waiting.
constexpr std::int64_t T0 = 1'800'000'000;

// Axes of levels 0 to 3 and shovels 0 and 1; the next axe (level 2) takes 3
// Wood and 2 Metal at its start and 60 s; the shovel 1 Wood; a nail 2 Wood
// and 20 s; rope 1 Wood and 3 Metal.
const char* const Catalogue = R"({
    "_resources": [
        {"_id": "Wood", "_category": "Resource", "_namePlural": "Wood", "_icon": "Sprites/Items/Wood"},
        {"_id": "Metal", "_category": "Resource", "_namePlural": "Metal", "_icon": "Sprites/Items/Metal"},
        {"_id": "Nail", "_category": "Resource", "_namePlural": "Nails", "_icon": "Sprites/Items/Nail"},
        {"_id": "Rope", "_category": "Resource", "_namePlural": "Rope"}],
    "_gatheringTools": [
        {"_id": "GatheringTool0", "_category": "GatheringTool", "_type": "Main", "_level": 0},
        {"_id": "GatheringTool1", "_category": "GatheringTool", "_type": "Main", "_level": 1},
        {"_id": "GatheringTool2", "_category": "GatheringTool", "_type": "Main", "_level": 2,
         "_namePlural": "Axes", "_icon": "Sprites/Items/Axe2"},
        {"_id": "GatheringTool3", "_category": "GatheringTool", "_type": "Main", "_level": 3}],
    "_shovelTools": [
        {"_id": "Shovel0", "_category": "Shovel", "_type": "Shovel", "_level": 0, "_icon": "Sprites/Items/Shovel0"},
        {"_id": "Shovel1", "_category": "Shovel", "_type": "Shovel", "_level": 1, "_icon": "Sprites/Items/Shovel1"}]
})";

// Counts and durations are for one unit. Two nails therefore take 4 Wood and 40 s, and 8 Wood are
// enough for four nails. The axe of level 3 has a recipe as well, so its bench can be held back by
// the scene's cap and not by a lack of a recipe.
const char* const Recipes = R"({"_items": [
    {"_itemId": "GatheringTool2", "_workshopId": "Workbench_Axe", "_duration": 60,
     "_requirements": {"_items": [{"_id": "Wood", "_count": 3}, {"_id": "Metal", "_count": 2}]}},
    {"_itemId": "GatheringTool3", "_workshopId": "Workbench_Axe", "_duration": 60,
     "_requirements": {"_items": [{"_id": "Wood", "_count": 5}]}},
    {"_itemId": "Shovel1", "_workshopId": "Workbench_Shovel", "_duration": 30,
     "_requirements": {"_items": [{"_id": "Wood", "_count": 1}]}},
    {"_itemId": "Nail", "_workshopId": "MechanicCraft_Nails", "_duration": 20,
     "_requirements": {"_items": [{"_id": "Wood", "_count": 2}]}},
    {"_itemId": "Rope", "_workshopId": "MechanicCraft_Bolts", "_duration": 20,
     "_requirements": {"_items": [{"_id": "Wood", "_count": 1}, {"_id": "Metal", "_count": 3}]}}]})";

// In E1 the axe may reach level 2, the shovel level 1.
const char* const Caps = R"({"_capsByScene": [
    {"_scene": "E1_TheBeginning", "_maxGatheringToolLevel": 2, "_maxShovelLevel": 1}],
    "_settingsByType": [{"_type": "Shovel", "_windowHeaderBackground": "UI/Headers/Shovel", "_windowAccentColor": [0, 0.5, 1, 1]}]})";

// The shipped window and row templates.
std::vector<std::pair<std::string, std::string>> BenchTemplates() {
    // The registrations come first so that the component types named in the shipped templates are
    // known when the templates are used.
    auto& types = Engine::TypeRegistry::Global();
    Engine::RegisterPlatformUiInputTypes(types);
    UI::RegisterHudTypes(types);
    RegisterCraftingTypes(types);
    RegisterSpineTypes(types);
    RegisterPlayerTypes(types);
    return {{"CraftWorldWindow", Tests::RequiredShippedText("templates/CraftWorldWindow.json")},
            {"EmptyWorldWindow", Tests::RequiredShippedText("templates/EmptyWorldWindow.json")},
            {"UpgradedPanel", Tests::RequiredShippedText("templates/UpgradedPanel.json")},
            {"GatheringToolUpgradeWorldWindow", Tests::RequiredShippedText("templates/GatheringToolUpgradeWorldWindow.json")},
            {"ShovelUpgradeWorldWindow", Tests::RequiredShippedText("templates/ShovelUpgradeWorldWindow.json")}};
}

// Records which items a requirement row asks to be found and reports success for each request, so
// a test can compare the list.
struct ItemSource : IItemSource {
    bool CheckCanBeObtained(ItemId, const std::vector<IDestructibleObject*>&) const override { return false; }
    bool TryShowItemSource(ItemId item) override {
        asked.push_back(item);
        return true;
    }
    std::vector<ItemId> asked;
};

using Adverts = Tests::ScriptedRewardedVideos;

using ItemsForAd = Tests::WoodForAdverts;

// The gameplay clock, set by the test.
struct GameplayClock : ModelBase, IGameplayClock {
    float Time() const override { return now; }
    // Separate from the engine clock that crafts run on: advancing one does not move the other.
    // The upgraded panel's two seconds are measured on this one.
    float now = 100.0f;
};

// Counts calls and not items, since the claim test merely needs to know that no drop took place.
struct Drops : Gameplay::IItems2dDrop {
    void Drop2dItem(ItemId, int, const glm::vec3&, bool, bool) override { ++dropped; }
    int dropped = 0;
};

// Derives from ModelBase so that it can also be placed in the model holder, as the nail bench test
// does. The start position is ignored; item, count and icon limit are kept.
struct Flights : ModelBase, IItemsPanelFlights {
    void StartFlightToItemsPanel(ItemId id, int count, glm::vec3, int maxIcons) override {
        flown.push_back({id, count, maxIcons});
    }
    struct Flight {
        ItemId id;
        int count;
        int maxIcons;
        // Lets a test compare the whole list of flights in one expectation.
        bool operator==(const Flight&) const = default;
    };
    std::vector<Flight> flown;
};

// The two tool workbenches and a nail bench with their shipped windows on a real window stack, over the settings,
// inventory, craft and gathering models the rows read from the holder.
class ToolBenchTest : public ItemsTests::InventoryFixture, public FacadeTests::FacadeWorld {
protected:
    // Builds the world in order of dependence: clock, content, settings, inventory, benches, craft
    // model, player, model holder and finally the window rows. Both base classes have a member
    // named host, so each use has to say which one is meant.
    ToolBenchTest() : FacadeWorld(BenchTemplates()) {
        Engine::Clock::Set(T0);
        // The requirement row's template goes into the facade's host, from which the offer views
        // are made. The settings below go into the inventory fixture's host.
        FacadeWorld::host.WriteContent("templates/UpgradeRequirementView.json", Tests::RequiredShippedText("templates/UpgradeRequirementView.json"));
        // The asset "Local" ties the others together by name: its entry GatheringTools, for
        // example, points to the asset written as "Tools".
        SettingsTests::WriteSettingsContent(
            InventoryFixture::host,
            {{"Items", "Tundralis.ItemsSettings", Catalogue},
             {"Craft", "Tundralis.CraftSettings", Recipes},
             {"Tools", "Tundralis.Gameplay.GatheringToolsSettings", Caps},
             {"Local", "Tundralis.LocalSettingsCollection", R"({"Items": "Items", "Craft": "Craft", "GatheringTools": "Tools"})"}});
        // The handle is a member because the settings, the items and the recipes are reached
        // through this asset for as long as the fixture lives.
        localHandle = catalogue.LoadAsset<LocalSettingsCollection>("Local");
        auto* local = localHandle.ResultAs<LocalSettingsCollection>();
        // GoogleTest's fatal assertions cannot be used in a constructor, so a failed load throws,
        // before the null pointer is used below.
        if (local == nullptr) throw std::runtime_error("the test settings did not load");
        settings = std::make_unique<SettingsModel>(*local);
        items = local->Items<ItemsSettings>();
        inventory = std::make_unique<InventoryModel>(items, nullptr);
        inventory->LoadSync();
        // The registry is static, so benches from an earlier test are removed before this fixture
        // adds its own.
        SceneObjectsRegistry::Clear();
        SceneObjectsRegistry::PauseExcluding(false);
        // Made before the craft model: it takes the scene's workshops when made.
        axeBench = Bench("AxeBench", WorkshopId::Workbench_Axe, {0, 0, 10});
        shovelBench = Bench("ShovelBench", WorkshopId::Workbench_Shovel, {3, 0, 10});
        nailBench = Bench("NailBench", WorkshopId::MechanicCraft_Nails, {-3, 0, 10});
        CraftModel::Collaborators c;
        c.itemsSettings = items;
        c.drops = &drops;
        crafts = std::make_unique<CraftModel>(*local->Craft<CraftSettings>(), *inventory, std::move(c));
        crafts->LoadSync();
        // This is the scene named in Caps. The axe of level 2 and the shovel of level 1 set below
        // are exactly at its limits, so both benches may open.
        scenes.SetCurrentScene(Scene::E1_TheBeginning);
        character = PlayerTests::MakeAvatarCharacter();
        interaction = std::make_unique<Gameplay::CharacterInteractionModel>(*character);
        // The gathering model has no collaborators here and the tests play its part: they set the
        // next tool by hand whenever the game would move it on.
        gathering.NextGatheringTool.SetId(ItemId::GatheringTool2);
        gathering.NextShovel.SetId(ItemId::Shovel1);
        adapter = std::make_unique<UI::UIModelPersistentAdapter>(*ui);
        // The holder gives models out by type. Adverts and flights are left out, so a test that
        // wants flights from a window opened by a row has to add them itself.
        models.Add(*adapter);
        models.Add(*settings);
        models.Add(*inventory);
        models.Add(*crafts);
        models.Add(scenes);
        models.Add(time);
        models.Add(*interaction);
        models.Add(gathering);
        models.Add(clock);
        // Fills the global table of rows; the destructor takes out rows 2, 3 and 4 again.
        UI::RegisterWorkshopRows();
    }
    ~ToolBenchTest() override {
        // The window model and the view model go first, while the craft model, the inventory and
        // the UI they point to still exist. The shared state is put back after that: rows, scene
        // registry and clock.
        worldWindows.reset();
        viewModel.reset();
        UI::UnregisterWorldWindowRow(2);
        UI::UnregisterWorldWindowRow(3);
        UI::UnregisterWorldWindowRow(4);
        SceneObjectsRegistry::Clear();
        Engine::Clock::UseDeviceClock();
    }

    // The object is inactive while the component is added, so the bench already has its id when it
    // becomes active. An owner made at the given position serves as the anchor for the bench's
    // windows.
    Workshop* Bench(const char* name, WorkshopId id, const glm::vec3& at) {
        Brask::UICore::UIOwner* owner = MakeOwner(name, at);
        Engine::GameObject* object = owner->GetGameObject();
        object->SetActive(false);
        auto* bench = object->AddComponent<Workshop>();
        bench->SetId(id);
        object->SetActive(true);
        return bench;
    }
    // Called by the tests and not by the constructor, so that stock, running crafts and next tools
    // can be arranged first. It has to come before the player's trigger, or the model would miss
    // the entry. The model is handed the event for a reached tool cap by pointer and so shares it
    // with the gathering fixture.
    WorldWindowsModel& Windows() {
        WorldWindowsModel::Collaborators c;
        c.models = &models;
        c.interaction = interaction.get();
        c.toolCapReached = &gathering.ToolCapForLocationReached;
        worldWindows = std::make_unique<WorldWindowsModel>(std::move(c));
        return *worldWindows;
    }
    // Uses the owner the bench reports and falls back on the component of its object when there is
    // none yet. The result is null when no window of type W is on that owner, which the tests use
    // to show that a bench is closed.
    template <typename W>
    W* WindowOn(Workshop* bench) {
        W* window = nullptr;
        return ui->TryGetWorldWindow<W>(bench->UIOwner() != nullptr ? bench->UIOwner()
                                                                    : bench->GetComponent<Brask::UICore::UIOwner>(),
                                        window)
                   ? window
                   : nullptr;
    }
    static Engine::GameObject* Part(Brask::UICore::UIEntity* window, const std::string& path) {
        Engine::Transform* found = window->GetGameObject()->GetTransform().Find(path);
        return found != nullptr ? found->GetGameObject() : nullptr;
    }
    // A path that is not found counts as not shown. Just the part's own active flag is read, so a
    // part inside a hidden parent can still count as shown.
    static bool Shown(Brask::UICore::UIEntity* window, const std::string& path) {
        Engine::GameObject* part = Part(window, path);
        return part != nullptr && part->IsActiveSelf();
    }
    // The path must lead to a button, since neither the part nor the component is checked before
    // the event is invoked.
    static void Click(Brask::UICore::UIEntity* window, const std::string& path) {
        Part(window, path)->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke();
    }
    // The axe bench's view model built directly, the player standing at it.
    ToolUpgradeWorldWindowViewModel& StandAtAxeBench() {
        // The view model is made before the trigger is raised, so that it is already listening
        // when the player arrives.
        viewModel = std::make_unique<ToolUpgradeWorldWindowViewModel>(Collaborators(), ui);
        character->TriggerEntered.Raise(*axeBench);
        return *viewModel;
    }
    // Describes the axe bench in full; the nail tests take the result and replace the workshop.
    // The product is a pointer to the gathering model's next tool, so a view model can follow it
    // when a test moves it on.
    CraftWorldWindowCollaborators Collaborators() {
        CraftWorldWindowCollaborators c;
        c.crafts = crafts.get();
        c.inventory = inventory.get();
        c.items = items;
        c.recipes = settings->Local().Craft<CraftSettings>();
        c.interaction = interaction.get();
        c.time = &time;
        c.adverts = &adverts;
        c.itemsForAd = itemsForAd;
        c.flights = &flights;
        c.itemSource = &source;
        // Stands in for the get-more window: it notes the placement and the missing items, so a
        // test can see what would have been asked for.
        c.showGetMoreItems = [this](const std::vector<ItemTypeAmountPair>& missing, const std::string& placement) {
            getMore.push_back({placement, missing});
        };
        c.workshop = axeBench;
        c.product = &gathering.NextGatheringTool;
        return c;
    }
    // The axe takes 60 s, so 61 s carry the clock past its end. The advance by itself is not
    // enough: the update lets the craft model act on the new time.
    void FinishCraft() {
        Engine::Clock::Advance(61.0);
        crafts->Update();
    }

    Drops drops;
    Engine::AssetHandle localHandle;
    std::unique_ptr<SettingsModel> settings;
    const ItemsSettings* items = nullptr;
    std::unique_ptr<InventoryModel> inventory;
    std::unique_ptr<CraftModel> crafts;
    ScenesModel scenes{nullptr};
    TimeModel time;
    Gameplay::Character* character = nullptr;
    std::unique_ptr<Gameplay::CharacterInteractionModel> interaction;
    Gameplay::CharacterGatheringModel gathering{Gameplay::CharacterGatheringModel::Collaborators{}};
    std::unique_ptr<UI::UIModelPersistentAdapter> adapter;
    Tests::ModelsByType models;
    Workshop* axeBench = nullptr;
    Workshop* shovelBench = nullptr;
    Workshop* nailBench = nullptr;
    std::unique_ptr<WorldWindowsModel> worldWindows;
    std::unique_ptr<ToolUpgradeWorldWindowViewModel> viewModel;
    Adverts adverts;
    ItemsForAd itemsForAdModel;
    IItemsForAd* itemsForAd = &itemsForAdModel;
    Flights flights;
    ItemSource source;
    GameplayClock clock;
    // One request for missing items: the advert placement it was made under and the items in the
    // order they were passed.
    struct GetMore {
        std::string placement;
        std::vector<ItemTypeAmountPair> missing;
    };
    std::vector<GetMore> getMore;
};

// --- the rows ---

TEST_F(ToolBenchTest, TheAxeBenchWithinTheCapOpensItsWindowWithTheNextToolsOffer) {
    // Covers the recipe's 3 Wood but none of its 2 Metal, so one row has to show enough and the
    // other a shortage.
    inventory->Add(ItemId::Wood, 3, "Test");
    // Made before the player enters, because the model opens the window in answer to that event.
    WorldWindowsModel& windows = Windows();
    character->TriggerEntered.Raise(*axeBench);
    // Read right after the entry: a bench that may open is not put on the waiting list, even
    // though its window is looked up three frames later.
    EXPECT_FALSE(windows.IsWaiting(*axeBench));
    Frames(3);
    auto* window = WindowOn<GatheringToolUpgradeWorldWindow>(axeBench);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(window, "Panel/Offer"));
    EXPECT_EQ(Part(window, "Panel/Offer/Level")->GetComponent<Engine::Text>()->GetText(),
              "TO LVL <size=120%><color=#f4c63f>2</color>");
    EXPECT_EQ(Part(window, "Panel/Offer/Icon")->GetComponent<Engine::Image>()->GetSprite(), "Sprites/Items/Axe2");
    auto* offer = Part(window, "Panel/Offer")->GetComponent<UI::ToolUpgradeAvailableView>();
    ASSERT_EQ(offer->RequirementViews().size(), 2u) << "Wood and Metal";
    // The rows follow the order of the recipe, so index 0 is Wood and index 1 is Metal. The count
    // shown is the amount needed, and the colour tells whether it is held.
    Engine::Text* wood = offer->RequirementViews()[0]->GetGameObject()->GetTransform().Find("Count")->GetGameObject()->GetComponent<Engine::Text>();
    Engine::Text* metal = offer->RequirementViews()[1]->GetGameObject()->GetTransform().Find("Count")->GetGameObject()->GetComponent<Engine::Text>();
    EXPECT_EQ(wood->GetText(), "3");
    EXPECT_EQ(wood->GetColor(), Engine::Color(1, 1, 1, 1)) << "3 Wood held";
    EXPECT_EQ(metal->GetText(), "2");
    EXPECT_EQ(metal->GetColor(), Engine::Color(1, 0, 0, 1)) << "no Metal";
    EXPECT_FALSE(Shown(window, "Panel/Craft")) << "Metal is short and the shop does not sell it";
    // The lookup asks for the exact window type, which shows that the axe bench did not get the
    // shovel's window.
    EXPECT_EQ(WindowOn<ShovelUpgradeWorldWindow>(axeBench), nullptr);
}

struct WaitCase {
    const char* name;
    ItemId next;  // the next axe
    // True puts a window on the bench before the player arrives, so the bench is blocked although
    // its next tool is allowed.
    bool windowAlreadyShown;
    friend void PrintTo(const WaitCase& c, std::ostream* out) { *out << c.name; }
};

class BenchWaits : public ToolBenchTest, public ::testing::WithParamInterface<WaitCase> {};

// Sets up a reason against opening, brings the player in, removes the reason and follows the
// opening step by step. Neither the removal nor the task change opens the window; the update after
// the change does.
TEST_P(BenchWaits, TheBenchWaitsWithoutAWindowAndOpensOnTheFrameAfterATaskChangeOnceItMay) {
    gathering.NextGatheringTool.SetId(GetParam().next);
    WorldWindowsModel& windows = Windows();
    windows.Update();
    if (GetParam().windowAlreadyShown) {
        // A shovel window on the axe bench is enough to block it, since both kinds derive from the
        // same tool window. For the same reason it can be hidden below through that common type.
        ui->ShowWorldWindow<ShovelUpgradeWorldWindow>(axeBench->GetComponent<Brask::UICore::UIOwner>());
        Frames(3);
    }
    character->TriggerEntered.Raise(*axeBench);
    Frames(3);
    EXPECT_TRUE(windows.IsWaiting(*axeBench));
    EXPECT_EQ(WindowOn<GatheringToolUpgradeWorldWindow>(axeBench), nullptr);

    if (GetParam().windowAlreadyShown) ui->HideWorldWindow<ToolUpgradeWorldWindow>(axeBench->GetComponent<Brask::UICore::UIOwner>());
    // Level 2 is within the scene's cap of 2, so this lifts the first two reasons; in the third
    // case the tool was allowed from the start.
    gathering.NextGatheringTool.SetId(ItemId::GatheringTool2);
    Frames(3);
    windows.OnCurrentTaskChanged(nullptr, nullptr);
    EXPECT_EQ(WindowOn<GatheringToolUpgradeWorldWindow>(axeBench), nullptr) << "not at the change itself";
    // The bench is looked at again in this update, and it leaves the waiting list once its window
    // opens.
    windows.Update();
    Frames(3);
    EXPECT_NE(WindowOn<GatheringToolUpgradeWorldWindow>(axeBench), nullptr);
    EXPECT_FALSE(windows.IsWaiting(*axeBench));
}

// The second case offers the axe of level 3 in a scene whose cap is 2, so a next tool exists but
// may not be made there.
INSTANTIATE_TEST_SUITE_P(Reasons, BenchWaits,
                         ::testing::Values(WaitCase{"NoNextTool", ItemId::Undefined, false},
                                           WaitCase{"NextToolAboveTheScenesCap", ItemId::GatheringTool3, false},
                                           WaitCase{"AToolWindowOfEitherKindShowsThere", ItemId::GatheringTool2, true}),
                         [](const ::testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

TEST_F(ToolBenchTest, TheShovelBenchOpensTheShovelWindowAndTheShovelsCapHidesIt) {
    WorldWindowsModel& windows = Windows();
    // Without this link to the cap event, the raise further down would reach nobody and the test
    // could not show the hiding.
    ASSERT_TRUE(windows.FollowsToolCap());
    // Both benches are entered and neither is left, so two windows are open when the cap is
    // reported.
    character->TriggerEntered.Raise(*shovelBench);
    character->TriggerEntered.Raise(*axeBench);
    Frames(3);
    ASSERT_NE(WindowOn<ShovelUpgradeWorldWindow>(shovelBench), nullptr);
    ASSERT_NE(WindowOn<GatheringToolUpgradeWorldWindow>(axeBench), nullptr);

    // A shovel at level 1 is at the scene's cap for shovels. Its type decides which window goes:
    // the shovel's closes and the axe's stays.
    ShovelToolItemSettings shovelSettings;
    shovelSettings.SetType(GatheringToolType::Shovel);
    shovelSettings.SetLevel(1);
    Gameplay::ShovelTool shovel(shovelSettings, nullptr, 1, 1, true, false);
    gathering.ToolCapForLocationReached.Raise(&shovel);
    Frames(3);
    EXPECT_EQ(WindowOn<ShovelUpgradeWorldWindow>(shovelBench), nullptr);
    EXPECT_NE(WindowOn<GatheringToolUpgradeWorldWindow>(axeBench), nullptr) << "the axe is not at its cap";
}

TEST_F(ToolBenchTest, LeavingAnIdleBenchClosesItsWindowWhileARunningCraftKeepsItWithoutItsButtons) {
    // Exactly the price of one axe, so the craft button is offered and the start leaves nothing in
    // stock.
    inventory->Add(ItemId::Wood, 3, "Test");
    inventory->Add(ItemId::Metal, 2, "Test");
    WorldWindowsModel& windows = Windows();
    character->TriggerEntered.Raise(*axeBench);
    Frames(3);
    auto* window = WindowOn<GatheringToolUpgradeWorldWindow>(axeBench);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(window, "Panel/Craft"));
    character->TriggerExited.Raise(*axeBench);
    Frames(3);
    EXPECT_EQ(WindowOn<GatheringToolUpgradeWorldWindow>(axeBench), nullptr);

    character->TriggerEntered.Raise(*axeBench);
    Frames(3);
    // Looked up again because the first window was closed when the player left; the old pointer
    // must not be used.
    window = WindowOn<GatheringToolUpgradeWorldWindow>(axeBench);
    ASSERT_NE(window, nullptr);
    Click(window, "Panel/Craft");
    Frames(3);
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 0) << "the start takes the items";
    EXPECT_TRUE(Shown(window, "Panel/Progress"));
    EXPECT_TRUE(Shown(window, "Panel/Skip"));
    EXPECT_FALSE(Shown(window, "Panel/Offer"));
    // Leaving during a craft takes away the buttons and not the window, so the progress can be
    // watched from a distance.
    character->TriggerExited.Raise(*axeBench);
    Frames(3);
    // Compares the pointer with the earlier window, so closing it and opening another would not
    // pass.
    ASSERT_EQ(WindowOn<GatheringToolUpgradeWorldWindow>(axeBench), window) << "a running craft keeps its window";
    EXPECT_TRUE(Shown(window, "Panel/Progress"));
    EXPECT_FALSE(Shown(window, "Panel/Skip")) << "no skip from afar";
    EXPECT_EQ(windows.WaitingCount(), 0u);
}

TEST_F(ToolBenchTest, AtSceneStartABenchWithACraftRunningShowsItsWindowFromAfar) {
    inventory->Add(ItemId::Wood, 3, "Test");
    inventory->Add(ItemId::Metal, 2, "Test");
    // The craft begins before the window model exists and no trigger is raised, so the running
    // record is the sole reason for a window to open.
    crafts->StartCraft(WorkshopId::Workbench_Axe, ItemId::GatheringTool2, 1);
    Windows();
    Frames(3);
    auto* window = WindowOn<GatheringToolUpgradeWorldWindow>(axeBench);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(window, "Panel/Progress"));
    EXPECT_EQ(WindowOn<ShovelUpgradeWorldWindow>(shovelBench), nullptr) << "an idle bench far away stays closed";
}


// --- an ordinary workshop (row 4) ---

struct OfferCase {
    const char* name;
    int wood;  // a nail takes 2
    // The Wood divided by 2 and rounded down. The chosen amount is half of this, rounded down,
    // plus one, and 0 when nothing can be made.
    int maximum;
    int amount;
    bool slider;
    const char* requiredCount;  // the chosen amount's need when enough, else what is owned
    friend void PrintTo(const OfferCase& c, std::ostream* out) { *out << c.name; }
};

class NailOffers : public ToolBenchTest, public ::testing::WithParamInterface<OfferCase> {};

// Builds the view model without a window, so the numbers are checked apart from the widgets that
// show them.
TEST_P(NailOffers, TheSliderStartsAtHalfTheMaximumPlusOneAndTheCellsShowThatAmount) {
    const OfferCase& c = GetParam();
    inventory->Add(ItemId::Wood, c.wood, "Test");
    CraftWorldWindowCollaborators in = Collaborators();
    // The collaborators describe the axe bench, so the workshop is replaced; the product is passed
    // to the constructor as a fixed item.
    in.workshop = nailBench;
    UI::CraftWorldWindowViewModel vm(std::move(in), ItemId::Nail, ui);
    // Raised on the interaction model directly, so this test does not involve the character's
    // trigger.
    interaction->InteractionStarted.Raise(*nailBench);
    ASSERT_TRUE(vm.IsCraftAvailableViewVisible()->Value());
    const auto& offer = vm.CraftAvailableViewModel()->Value();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->MaxSliderValue()->Value(), c.maximum);
    // The slider runs from 1, except when nothing can be made: then both ends are 0.
    EXPECT_EQ(offer->MinSliderValue()->Value(), std::min(c.maximum, 1));
    EXPECT_EQ(offer->SliderValue()->Value(), c.amount);
    EXPECT_EQ(offer->IsSliderVisible()->Value(), c.slider);
    EXPECT_EQ(offer->DoesHaveEnoughResources()->Value(), c.maximum > 0);
    EXPECT_EQ(offer->ResultingItemViewModel()->Value()->Count(), std::to_string(c.amount));
    EXPECT_EQ(offer->ResultingItemViewModel()->Value()->HasEnough()->Value(), c.maximum > 0);
    EXPECT_EQ(offer->RequiredItemViewModel()->Value()->Count(), c.requiredCount);
    EXPECT_EQ(offer->TooMuchItemsText(), "You don't need that many nails.");
    // The collaborators set no limit, so being able to make a single nail already brings up the
    // notice.
    EXPECT_EQ(offer->IsTooMuchItemsObjectVisible()->Value(), c.maximum >= 1) << "no limit configured counts as 0";
}

// With 15 Wood the maximum is 7, the start amount is 7 / 2 + 1 = 4 and the cell shows 8. With 1
// Wood nothing can be made, so the cell shows the 1 that is owned.
INSTANTIATE_TEST_SUITE_P(Maximums, NailOffers,
                         ::testing::Values(OfferCase{"NothingToMake", 1, 0, 0, false, "1"},
                                           OfferCase{"One", 2, 1, 1, false, "2"},
                                           OfferCase{"Four", 8, 4, 3, true, "6"},
                                           OfferCase{"Seven", 15, 7, 4, true, "8"}),
                         [](const ::testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.name); });

TEST_F(ToolBenchTest, AnOfferOfSeveralRequirementsLogsThatOneIsSupportedAndCountsThemAll) {
    // The capture has to exist before the offer does, because the error is logged while the offer
    // is being constructed.
    Brask::BraskLogCapture log;
    inventory->Add(ItemId::Wood, 10, "Test");
    inventory->Add(ItemId::Metal, 6, "Test");
    UI::CraftAvailableViewModel::Inputs in;
    in.crafts = crafts.get();
    in.inventory = inventory.get();
    in.items = items;
    in.workshop = WorkshopId::MechanicCraft_Bolts;
    in.product = ItemId::Rope;
    in.craftLimit = 10;
    // Despite the error, the maximum is the smallest over all the requirements: 10 Wood would
    // allow 10 ropes and 6 Metal allow 2.
    UI::CraftAvailableViewModel offer(std::move(in), *settings->Local().Craft<CraftSettings>()->Get(ItemId::Rope, false));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, UI::CraftAvailableViewModel::SingleRequirementError));
    EXPECT_EQ(offer.MaxSliderValue()->Value(), 2) << "6 Metal at 3 each runs out before 10 Wood";
    EXPECT_FALSE(offer.IsTooMuchItemsObjectVisible()->Value()) << "2 of a limit of 10";
}

TEST_F(ToolBenchTest, TheNailBenchsWindowCraftsTheChosenAmountAndAStopFliesTheItemsBackFromItsCells) {
    inventory->Add(ItemId::Wood, 8, "Test");
    // Added before the windows are made, so that the row can find the flights in the holder when
    // it builds the view model.
    models.Add(flights);
    Windows();
    character->TriggerEntered.Raise(*nailBench);
    Frames(3);
    auto* window = WindowOn<UI::CraftWorldWindow>(nailBench);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Shown(window, "Panel/Offer"));
    EXPECT_EQ(Part(window, "Panel/Offer/Title")->GetComponent<Engine::Text>()->GetText(), nailBench->Name());
    auto* slider = Part(window, "Panel/Offer/Slider")->GetComponent<Engine::Slider>();
    EXPECT_FLOAT_EQ(slider->GetValue(), 3.0f) << "4 can be made: 3 by default";
    // Moves the choice from 3 nails to 2. The cells have to follow at once, without a frame: 2
    // nails made from 4 Wood.
    slider->SetValue(2.0f);  // the player's drag
    EXPECT_EQ(Part(window, "Panel/Offer/Resulting/Count")->GetComponent<Engine::Text>()->GetText(), "2");
    EXPECT_EQ(Part(window, "Panel/Offer/Required/Count")->GetComponent<Engine::Text>()->GetText(), "4");
    Click(window, "Panel/Craft");
    Frames(3);
    // The record carries the amount chosen on the slider, and 8 - 4 = 4 Wood are left in stock.
    const ICraftingItem* record = crafts->GetCraftingItem(WorkshopId::MechanicCraft_Nails);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Count(), 2);
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 4);
    EXPECT_TRUE(Shown(window, "Panel/Stop"));
    EXPECT_FALSE(Shown(window, "Panel/Offer"));

    Click(window, "Panel/Stop");
    Frames(3);
    EXPECT_EQ(crafts->GetCraftingItem(WorkshopId::MechanicCraft_Nails), nullptr);
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 8) << "a stop at once returns the items";
    // Just the 4 Wood paid for this craft fly back, not the 8 held afterwards, with a limit of 10
    // icons.
    EXPECT_EQ(flights.flown, (std::vector<Flights::Flight>{{ItemId::Wood, 4, 10}})) << "from the requirement cell";
    EXPECT_TRUE(Shown(window, "Panel/Offer")) << "the offer is back";
    character->TriggerExited.Raise(*nailBench);
    Frames(3);
    EXPECT_EQ(WindowOn<UI::CraftWorldWindow>(nailBench), nullptr) << "an idle workshop closes when left";
}

// Takes one craft from running to finished and compares what the labels and images show with the
// view model behind them.
TEST_F(ToolBenchTest, TheNailBenchsRunningAndFinishedCraftShowTheProductsIconTierAndCountOnTheSharedViews) {
    inventory->Add(ItemId::Wood, 8, "Test");
    Windows();
    character->TriggerEntered.Raise(*nailBench);
    Frames(3);
    auto* window = WindowOn<UI::CraftWorldWindow>(nailBench);
    ASSERT_NE(window, nullptr);
    Part(window, "Panel/Offer/Slider")->GetComponent<Engine::Slider>()->SetValue(2.0f);
    Click(window, "Panel/Craft");
    Frames(3);
    ASSERT_TRUE(Shown(window, "Panel/Progress"));
    // A plain pointer into the property's current value, so it is read while the craft is still
    // running and not after the finished view has taken over.
    auto* progress = window->ViewModel()->CraftProgressViewModel()->Value().get();
    ASSERT_NE(progress, nullptr);
    // Returns a marker for a part or component that is not there, so the comparison fails with a
    // readable text and the test does not crash.
    const auto image = [&](const char* path) {
        Engine::GameObject* part = Part(window, path);
        return part != nullptr && part->GetComponent<Engine::Image>() != nullptr ? part->GetComponent<Engine::Image>()->GetSprite()
                                                                                 : std::string("<none>");
    };
    const auto text = [&](const char* path) {
        Engine::GameObject* part = Part(window, path);
        return part != nullptr && part->GetComponent<Engine::Text>() != nullptr ? part->GetComponent<Engine::Text>()->GetText()
                                                                                : std::string("<none>");
    };
    EXPECT_EQ(image("Panel/Progress/Basic/Icon"), "Sprites/Items/Nail");
    // The icon is compared with the catalogue's text, while tier, count and time are compared with
    // the view model. That checks the binding without fixing those texts here.
    EXPECT_EQ(image("Panel/Progress/Basic/Tier"), progress->TierSprite());
    EXPECT_EQ(text("Panel/Progress/Basic/Count"), progress->CountText());
    EXPECT_EQ(text("Panel/Progress/Basic/TimeLeft"), progress->TimeLeft()->Value());

    Engine::Clock::Advance(45.0);  // past the 2 x 20 s craft
    // The finished panel depends on this update after the advance, and on the frames that follow
    // for the window to redraw.
    crafts->Update();
    Frames(3);
    ASSERT_TRUE(Shown(window, "Panel/Complete"));
    const auto* complete = window->ViewModel()->CraftCompletedViewModel()->Value().get();
    ASSERT_NE(complete, nullptr);
    EXPECT_EQ(image("Panel/Complete/Icon"), "Sprites/Items/Nail");
    EXPECT_EQ(image("Panel/Complete/Tier"), complete->TierIcon());
    // The label is the item's plural name from the catalogue.
    EXPECT_EQ(text("Panel/Complete/Label"), "Nails");
    EXPECT_EQ(text("Panel/Complete/Count"), complete->CountText());
}

// --- the view model ---

struct StateCase {
    const char* name;
    // Stock added after the price of a craft has been paid, so for a running or finished craft it
    // is what is held beside it.
    int wood;
    int metal;
    enum { Idle, Running, Finished } craft;
    // Whether the player's trigger is raised at the bench. Between two cases that differ in this
    // alone, the panels stay the same and just a button goes.
    bool near;
    // offer, progress, completed, craft, skip, claim, get resources
    std::vector<bool> shown;
    friend void PrintTo(const StateCase& c, std::ostream* out) { *out << c.name; }
};

class BenchStates : public ToolBenchTest, public ::testing::WithParamInterface<StateCase> {};

// Compares all seven flags as one list, so a case also fails when a panel or button appears that
// should not.
TEST_P(BenchStates, PanelsAndButtonsFollowTheRecordAndThePlayersPlace) {
    const StateCase& c = GetParam();
    if (c.craft != StateCase::Idle) {
        // The exact price of the axe is added and spent at once, so the amounts given by the case
        // are not mixed with it.
        inventory->Add(ItemId::Wood, 3, "Test");
        inventory->Add(ItemId::Metal, 2, "Test");
        crafts->StartCraft(WorkshopId::Workbench_Axe, ItemId::GatheringTool2, 1);
        if (c.craft == StateCase::Finished) FinishCraft();
    }
    inventory->Add(ItemId::Wood, c.wood, "Test");
    inventory->Add(ItemId::Metal, c.metal, "Test");
    // Both branches store the view model in the fixture, whose destructor releases it before the
    // models it uses. The second leaves out the trigger, so the player counts as away.
    ToolUpgradeWorldWindowViewModel& vm = c.near ? StandAtAxeBench()
                                                 : *(viewModel = std::make_unique<ToolUpgradeWorldWindowViewModel>(Collaborators(), ui));
    // The order has to match the one described at StateCase::shown, because the lists are compared
    // position by position.
    const std::vector<bool> shown{vm.IsCraftAvailableViewVisible()->Value(), vm.IsCraftProgressViewVisible()->Value(),
                                  vm.IsCraftCompletedViewVisible()->Value(), vm.IsCraftButtonVisible()->Value(),
                                  vm.IsSkipButtonVisible()->Value(),         vm.IsClaimButtonVisible()->Value(),
                                  vm.IsGetResourcesButtonVisible()->Value()};
    EXPECT_EQ(shown, c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    States, BenchStates,
    ::testing::Values(
        // Wood is short and sold for adverts: the craft button leads to the get-more window, the advert offers Wood.
        StateCase{"ShortOfWoodThatAdvertsGive", 1, 2, StateCase::Idle, true, {true, false, false, true, false, false, true}},
        // Metal is short and sold nowhere: no craft button, and Wood is held, so no advert.
        StateCase{"ShortOfMetalSoldNowhere", 3, 0, StateCase::Idle, true, {true, false, false, false, false, false, false}},
        // Everything held: no advert resource on a tool bench.
        StateCase{"EverythingHeld", 3, 2, StateCase::Idle, true, {true, false, false, true, false, false, false}},
        StateCase{"RunningWithThePlayerAtTheBench", 0, 0, StateCase::Running, true, {false, true, false, false, true, false, false}},
        StateCase{"RunningWithThePlayerAway", 0, 0, StateCase::Running, false, {false, true, false, false, false, false, false}},
        StateCase{"FinishedWithThePlayerAtTheBench", 0, 0, StateCase::Finished, true, {false, false, true, false, false, true, false}},
        StateCase{"FinishedWithThePlayerAway", 0, 0, StateCase::Finished, false, {false, false, true, false, false, false, false}}),
    [](const ::testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

TEST_F(ToolBenchTest, TheCraftTapStartsOneToolWhenEverythingIsHeldElseAsksForTheMissingStartItems) {
    // One Wood and no Metal, so both requirements of the axe are short.
    inventory->Add(ItemId::Wood, 1, "Test");
    ToolUpgradeWorldWindowViewModel& vm = StandAtAxeBench();
    vm.HandleCraftButtonClick();
    EXPECT_EQ(crafts->GetCraftingItem(WorkshopId::Workbench_Axe), nullptr);
    ASSERT_EQ(getMore.size(), 1u);
    EXPECT_EQ(getMore[0].placement, "rew_GetRes_ToolUpgrade_Popup");
    // The request names 3 Wood although 1 is held and 2 would be enough; the full amount of the
    // recipe is passed on.
    EXPECT_EQ(getMore[0].missing, (std::vector<ItemTypeAmountPair>{{ItemId::Wood, 3}, {ItemId::Metal, 2}}))
        << "each missing item in its full amount, in recipe order";

    // Together with the 1 Wood from before this makes 3, the exact price, so the same tap now
    // starts the craft.
    inventory->Add(ItemId::Wood, 2, "Test");
    inventory->Add(ItemId::Metal, 2, "Test");
    vm.HandleCraftButtonClick();
    const ICraftingItem* record = crafts->GetCraftingItem(WorkshopId::Workbench_Axe);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->ItemId(), ItemId::GatheringTool2);
    EXPECT_EQ(record->Count(), 1);
    EXPECT_TRUE(vm.IsCraftProgressViewVisible()->Value());
    ASSERT_NE(vm.CraftProgressViewModel()->Value(), nullptr);
    // Still 1: the second tap started the craft and made no further request.
    EXPECT_EQ(getMore.size(), 1u);
}

TEST_F(ToolBenchTest, StoppingAToolCraftOnlyLogsItsErrorAndTheClaimHandsTheToolOverWithoutADroppedCopy) {
    inventory->Add(ItemId::Wood, 3, "Test");
    inventory->Add(ItemId::Metal, 2, "Test");
    ToolUpgradeWorldWindowViewModel& vm = StandAtAxeBench();
    vm.HandleCraftButtonClick();
    // Tapped while the craft is running. A tool craft refuses the stop, so the record is still
    // there afterwards.
    vm.HandleStopCraftButtonClick();
    // Each base class has a host with its own log. The test accepts the message in either one, so
    // it does not depend on which host is current.
    EXPECT_TRUE(InventoryFixture::host.GetLog().Contains(Engine::LogLevel::Error, "Crafting of tools cannot be stopped!") ||
                FacadeWorld::host.GetLog().Contains(Engine::LogLevel::Error, "Crafting of tools cannot be stopped!"));
    ASSERT_NE(crafts->GetCraftingItem(WorkshopId::Workbench_Axe), nullptr) << "the craft runs on";

    FinishCraft();
    EXPECT_TRUE(vm.IsClaimButtonVisible()->Value());
    ASSERT_NE(vm.CraftCompletedViewModel()->Value(), nullptr);
    EXPECT_EQ(vm.CraftCompletedViewModel()->Value()->LabelText(), "Axes");
    // The gathering model moves the next tool on once the axe is held.
    gathering.NextGatheringTool.SetId(ItemId::GatheringTool3);
    std::vector<ItemId> claimed;
    // The subscription is bound to this object and ends with the test. It is declared after the
    // list it fills, so it is destroyed first.
    Engine::Subscription onClaim(crafts->CraftedItemsClaimed(),
                                 [&claimed](WorkshopId, ItemId item, int count) { claimed.insert(claimed.end(), count, item); });
    vm.HandleClaimButtonClick();
    EXPECT_EQ(claimed, (std::vector<ItemId>{ItemId::GatheringTool2}));
    EXPECT_EQ(drops.dropped, 0) << "a workbench hands the tool over without a dropped copy";
    EXPECT_EQ(crafts->GetCraftingItem(WorkshopId::Workbench_Axe), nullptr);
    EXPECT_TRUE(vm.IsCraftAvailableViewVisible()->Value());
    ASSERT_NE(vm.ToolUpgradeAvailableViewModel()->Value(), nullptr);
    // The next tool was moved on before the claim, so the offer that returns is for level 3. The
    // scene's cap keeps a bench from opening, not an offer in a view model that already exists.
    EXPECT_EQ(vm.ToolUpgradeAvailableViewModel()->Value()->Level(), 3) << "the offer moved to the next level";
}

// Plays three adverts on one view model: one ended without a reward, one watched to the end, and
// one that ends after the view model was disposed.
TEST_F(ToolBenchTest, AWatchedAdvertGrantsTheOfferedWoodAndFliesItAnUnwatchedOrLateOneGrantsNothing) {
    ToolUpgradeWorldWindowViewModel& vm = StandAtAxeBench();
    ASSERT_TRUE(vm.IsGetResourcesButtonVisible()->Value());
    // The badge announces the same 50 Wood that the watched advert adds below.
    EXPECT_EQ(vm.ItemsForAdAmount()->Value(), "+50");
    EXPECT_EQ(vm.ItemsForAdSprite()->Value(), "Sprites/Items/Wood");
    auto* origin = Engine::GameObject::Create("Origin")->AddComponent<Engine::RectTransform>();

    vm.HandleGetResourcesButtonClick(origin);
    ASSERT_EQ(adverts.shown, (std::vector<std::string>{"rew_GetRes_ToolUpgrade"}));
    // The fake keeps the callback of the advert on show, and calling it ends that advert. False
    // means that it was not watched, so nothing is granted.
    adverts.pending(false);
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 0);
    vm.HandleGetResourcesButtonClick(origin);
    adverts.pending(true);
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 50);
    // The whole grant flies to the items panel as one flight of 50 with at most 10 icons.
    EXPECT_EQ(flights.flown, (std::vector<Flights::Flight>{{ItemId::Wood, 50, 10}}));
    EXPECT_FALSE(vm.IsGetResourcesButtonVisible()->Value()) << "Wood is held now and Metal is not sold";

    // Taking the Wood away makes it short again, so the third tap has something to offer.
    inventory->Remove(ItemId::Wood, 50, "Test");
    vm.HandleGetResourcesButtonClick(origin);
    // Disposed between the tap and the end of the advert. The callback can still be called, and it
    // has to leave the inventory alone.
    viewModel->Dispose();
    adverts.pending(true);
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 0) << "the window went before the advert ended";

    // Another advert event after the disposal shows that the view model has let go of its
    // subscription to availability as well.
    adverts.availability.Raise("rew_GetRes_ToolUpgrade", false);
    EXPECT_FALSE(vm.IsGetItemsAdLoadingVisible()->Value()) << "a disposed view model follows nothing";
}

TEST_F(ToolBenchTest, TheAdvertBadgeFollowsOnlyTheToolUpgradePlacement) {
    ToolUpgradeWorldWindowViewModel& vm = StandAtAxeBench();
    EXPECT_FALSE(vm.IsGetItemsAdLoadingVisible()->Value());
    // An advert of another placement becoming unavailable must not change the badge; the same
    // event for the tool placement does.
    adverts.availability.Raise("rew_GetRes_Craft", false);
    EXPECT_FALSE(vm.IsGetItemsAdLoadingVisible()->Value());
    adverts.availability.Raise("rew_GetRes_ToolUpgrade", false);
    EXPECT_TRUE(vm.IsGetItemsAdLoadingVisible()->Value());
}

// --- the offer panel's rows ---

TEST_F(ToolBenchTest, ARequirementRowFollowsTheInventoryAndItsFindTapWorksOnlyWhileShort) {
    // One of the two Metal needed, so the row starts out short and its find tap is active.
    inventory->Add(ItemId::Metal, 1, "Test");
    auto row = std::make_shared<UI::UpgradeRequirementViewModel>(items, *inventory, &source,
                                                                 ItemTypeAmountPair(ItemId::Metal, 2));
    Engine::GameObject* object = Engine::GameObject::Create("Row");
    auto* view = object->AddComponent<UI::UpgradeRequirementView>();
    UI::UpgradeRequirementView::Parts parts;
    // Just the label and the two colours are given, so the row has to work without its other
    // parts.
    parts.countLabel = Engine::GameObject::Create("Count")->AddComponent<Engine::Text>();
    parts.enoughColor = Engine::Color(0, 1, 0, 1);
    parts.notEnoughColor = Engine::Color(1, 0, 0, 1);
    view->SetParts(parts);
    auto* observer = object->AddComponent<Brask::Reactive::ComponentReactiveObserver>();
    // The view's subscriptions go through the observer on the same object, which is why the later
    // change of colour needs no second Init.
    view->Init(row, *observer);
    EXPECT_EQ(parts.countLabel->GetText(), "2");
    EXPECT_EQ(parts.countLabel->GetColor(), Engine::Color(1, 0, 0, 1));
    view->OnFindButtonClick();
    EXPECT_EQ(source.asked, (std::vector<ItemId>{ItemId::Metal}));

    // Reaches the needed 2, and the label's colour has to change with the inventory at once.
    inventory->Add(ItemId::Metal, 1, "Test");
    EXPECT_EQ(parts.countLabel->GetColor(), Engine::Color(0, 1, 0, 1));
    view->OnFindButtonClick();
    EXPECT_EQ(source.asked.size(), 1u) << "nothing to find once held";
}

TEST_F(ToolBenchTest, AShorterOfferHidesTheSurplusRowsAndKeepsThem) {
    Engine::GameObject* object = Engine::GameObject::Create("Offer");
    auto* view = object->AddComponent<UI::ToolUpgradeAvailableView>();
    UI::ToolUpgradeAvailableView::Parts parts;
    // Loaded from the facade's host, because that is where the constructor wrote this template.
    parts.requirementViewPrototype = &FacadeWorld::host.GetRuntime().LoadTemplate("UpgradeRequirementView");
    parts.requirementsHolder = Engine::GameObject::Create("Rows")->AddComponent<Engine::RectTransform>();
    view->SetParts(parts);
    auto* observer = object->AddComponent<Brask::Reactive::ComponentReactiveObserver>();
    // Makes a list of the given length whose rows ask for 1, 2, 3 and so on Wood, so that the rows
    // differ from one another.
    const auto rows = [this](int count) {
        UI::IToolUpgradeAvailableViewModel::Requirements list;
        for (int i = 0; i < count; ++i)
            list.push_back(std::make_shared<UI::UpgradeRequirementViewModel>(items, *inventory, &source,
                                                                             ItemTypeAmountPair(ItemId::Wood, i + 1)));
        return list;
    };
    // Five rows are made first, then three are asked for. The first three stay active, and the
    // rows at index 3 and 4 are hidden and kept.
    view->RedrawRequirements(rows(5), *observer);
    ASSERT_EQ(view->RequirementViews().size(), 5u);
    view->RedrawRequirements(rows(3), *observer);
    ASSERT_EQ(view->RequirementViews().size(), 5u) << "rows are hidden, never removed";
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(view->RequirementViews()[i]->GetGameObject()->IsActiveSelf(), i < 3) << "row " << i;
    EXPECT_EQ(view->GetLevelText(3), "TO LVL <size=120%><color=#f4c63f>3</color>");
}

}  // namespace WorkshopWorldWindowsTestsLocal
}  // namespace HudTests

namespace HudTests {
namespace WorkshopWorldWindowsTestsLocal {

// Follows a shovel from craft to claim and then the panel that celebrates it, checking what the
// panel shows, what it covers and when it goes.
TEST_F(ToolBenchTest, AClaimedShovelShowsTheUpgradedPanelOverACoveredBenchUntilTwoGameplaySecondsAfterItIsIn) {
    // The full price of the shovel, so the start through the view model succeeds.
    inventory->Add(ItemId::Wood, 1, "Test");
    Windows();
    character->TriggerEntered.Raise(*shovelBench);
    Frames(3);
    auto* window = WindowOn<ShovelUpgradeWorldWindow>(shovelBench);
    ASSERT_NE(window, nullptr);
    window->ViewModel()->HandleCraftButtonClick();
    // One second past the shovel's 30 s, after which the update marks the craft as finished.
    Engine::Clock::Advance(31.0);
    crafts->Update();
    // The gathering model holds the new shovel once it is handed over, and has no next shovel then.
    ShovelToolItemSettings shovelSettings;
    shovelSettings.SetType(GatheringToolType::Shovel);
    shovelSettings.SetLevel(1);
    shovelSettings.SetIcon("Sprites/Items/Shovel1");
    Gameplay::ShovelTool shovel(shovelSettings, nullptr, 1, 1, true, false);
    gathering.SetTool(shovel);
    gathering.NextShovel.SetId(ItemId::Undefined);
    ASSERT_TRUE(window->ViewModel()->IsClaimButtonVisible()->Value());
    window->ViewModel()->HandleClaimButtonClick();
    // Read before any frame passes, so the claim itself has to put the panel on show.
    EXPECT_TRUE(ui->HasUnderlyingPanel<UI::UpgradedPanel>());
    Frames(3);

    // The panel is not tied to a bench, so it is found by searching the facade's runtime. Exactly
    // one must exist.
    std::vector<UI::UpgradedPanel*> panels = FacadeWorld::host.GetRuntime().FindObjectsOfType<UI::UpgradedPanel>();
    ASSERT_EQ(panels.size(), 1u);
    UI::UpgradedPanel* panel = panels.front();
    const auto text = [panel](const char* path) {
        return panel->GetGameObject()->GetTransform().Find(path)->GetGameObject()->GetComponent<Engine::Text>()->GetText();
    };
    const auto image = [panel](const char* path) {
        return panel->GetGameObject()->GetTransform().Find(path)->GetGameObject()->GetComponent<Engine::Image>();
    };
    // The panel names the step from level 0 to level 1, the two shovels in the catalogue.
    EXPECT_EQ(text("PreviousLevel"), "0");
    EXPECT_EQ(text("NewLevel"), "1");
    EXPECT_EQ(text("Header/Text"), "SHOVEL");
    // The header picture and the accent colour come from the entry for the type Shovel in Caps.
    EXPECT_EQ(image("Header")->GetSprite(), "UI/Headers/Shovel");
    EXPECT_EQ(image("Decoration")->GetColor(), Engine::Color(0, 0.5f, 1, 1));
    EXPECT_EQ(image("Icon")->GetSprite(), "Sprites/Items/Shovel0") << "the old shovel first";
    // Called directly here to make the change from the old picture to the new one, so the test can
    // read the icon on both sides of it.
    panel->ShowNewToolSprite();
    EXPECT_EQ(image("Icon")->GetSprite(), "Sprites/Items/Shovel1");
    EXPECT_NE(WindowOn<UI::EmptyWorldWindow>(shovelBench), nullptr) << "the bench's windows are covered";
    // The bench's own window is switched off and not destroyed, so its pointer is still valid
    // while the empty window stands in its place.
    EXPECT_FALSE(window->GetGameObject()->IsActiveSelf());

    // Stops 0.1 s short of the two seconds. The clock alone does nothing: the tick makes the panel
    // compare the time, and the panel has to stay.
    clock.now += 1.9f;
    time.FrameTick.Raise(1);
    Frames(2);
    EXPECT_TRUE(ui->HasUnderlyingPanel<UI::UpgradedPanel>());
    // Now 1.9 + 0.1 = 2 s have passed, so the next tick closes the panel and the empty window
    // leaves the bench with it.
    clock.now += 0.1f;
    time.FrameTick.Raise(1);
    Frames(3);
    EXPECT_FALSE(ui->HasUnderlyingPanel<UI::UpgradedPanel>());
    EXPECT_EQ(WindowOn<UI::EmptyWorldWindow>(shovelBench), nullptr);
}

// The header text depends on the kind of tool alone, and a kind without a name of its own falls
// back to "TOOL".
TEST_F(ToolBenchTest, TheUpgradedPanelsHeaderNamesTheToolKind) {
    EXPECT_STREQ(UI::ToolUpgradedPanelViewModel::GetHeaderText(GatheringToolType::Main), "AXE");
    EXPECT_STREQ(UI::ToolUpgradedPanelViewModel::GetHeaderText(GatheringToolType::Shovel), "SHOVEL");
    EXPECT_STREQ(UI::ToolUpgradedPanelViewModel::GetHeaderText(GatheringToolType::Undefined), "TOOL");
}

}  // namespace WorkshopWorldWindowsTestsLocal
}  // namespace HudTests
