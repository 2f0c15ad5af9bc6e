/*
 * Drives a station's upgrade window from offer to claimed level, partly through the real window
 * stack and partly through the view model alone. The fixture builds one plow station and the
 * models around it, and puts those models in a holder that the window code reads.
 * WalkUpToTheStation opens a window through the world windows model, while StandAtTheStation
 * builds the view model by hand so that tests can read its properties without drawing. Time comes
 * from two sources: the engine clock decides when an upgrade is done, and a hand-moved gameplay
 * clock decides when the upgraded panel leaves. Frames have to pass before a window or section
 * change can be seen on screen.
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

#include "framework/reactive/ReactiveProperty.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/IItemsForAd.h"
#include "hud/RegisterHudTypes.h"
#include "hud/UIModelPersistentAdapter.h"
#include "hud/windows/EmptyWorldWindow.h"
#include "hud/windows/UpgradedPanel.h"
#include "hud/worldwindows/WorldWindowRow.h"
#include "hud/worldwindows/WorldWindowsModel.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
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
#include "upgrades/ProgressableSettings.h"
#include "upgrades/ProgressablesModel.h"
#include "upgrades/ProgressablesSettings.h"
#include "upgrades/ProgressableWorkshop.h"
#include "upgrades/RegisterUpgradesTypes.h"
#include "upgrades/windows/IProgressableUpgradeAvailableViewModel.h"
#include "upgrades/windows/ProgressableTypeView.h"
#include "upgrades/windows/ProgressableTypeViewData.h"
#include "upgrades/windows/ProgressableUpgradeAvailableView.h"
#include "upgrades/windows/ProgressableUpgradeGoWindow.h"
#include "upgrades/windows/ProgressableUpgradeGoWindowViewModel.h"
#include "upgrades/windows/ProgressableUpgradeProgressView.h"
#include "upgrades/windows/ProgressableUpgradeRow.h"

namespace UpgradesTests {
namespace ProgressableUpgradeGoWindowTestsLocal {

using namespace Tundralis;
using Tundralis::UI::WorldWindowsModel;

// The fixture pins the engine clock here and tests move it with Advance, so the remaining times
// they compare, such as 1m 0s, come out exact.
constexpr std::int64_t T0 = 1'800'000'000;
constexpr auto Plow = ProgressableId::SnowmobilePlow;

// Both items a plow upgrade can ask for are listed. The Wood icon path is also what the advert
// button has to show, so the two must change together.
const char* const Catalogue = R"({
    "_resources": [
        {"_id": "Wood", "_namePlural": "Wood", "_icon": "Sprites/Items/Wood"},
        {"_id": "Metal", "_namePlural": "Metal", "_icon": "Sprites/Items/Metal"}]
})";

using ItemsForAd = Tests::WoodForAdverts;

using Adverts = Tests::ScriptedRewardedVideos;

// Stands still until a test changes now. It derives from ModelBase so that it can be put in the
// models holder beside the real models.
struct GameplayClock : ModelBase, IGameplayClock {
    float Time() const override { return now; }
    float now = 10.0f;
};

// Sets no level: an upgrade's level follows from its place in the _upgrades list, where the first
// entry leads to level 2.
ProgressableUpgradeSettings Upgrade(float duration, std::vector<ItemTypeAmountPair> items) {
    ProgressableUpgradeSettings upgrade;
    upgrade._duration = duration;
    upgrade._requiredItems = std::move(items);
    return upgrade;
}

// Runs as the argument of the FacadeWorld constructor, so every type is registered before that
// base class receives the templates. Moving the registrations into the fixture's constructor body
// would make them come too late for it.
std::vector<std::pair<std::string, std::string>> WindowTemplates() {
    auto& types = Engine::TypeRegistry::Global();
    Engine::RegisterPlatformUiInputTypes(types);
    UI::RegisterHudTypes(types);
    RegisterSpineTypes(types);
    RegisterPlayerTypes(types);
    RegisterUpgradesTypes(types);
    return {{"ProgressableUpgradeGoWindow", Tests::ShippedText("templates/ProgressableUpgradeGoWindow.json")},
            {"UpgradeRequirementView", Tests::ShippedText("templates/UpgradeRequirementView.json")},
            {"EmptyWorldWindow", Tests::ShippedText("templates/EmptyWorldWindow.json")},
            {"UpgradedPanel", Tests::ShippedText("templates/UpgradedPanel.json")}};
}

// The plow station (level 1; to level 2: 3 Wood and 1 Metal over 60 s; to level 3: 1 Wood) with its UI
// owner on a real window stack, over the models the row reads from the holder.
class ProgressableWindowTest : public ItemsTests::InventoryFixture, public FacadeTests::FacadeWorld {
protected:
    ProgressableWindowTest() : FacadeWorld(WindowTemplates()) {
        Engine::Clock::Set(T0);
        // The registry is shared by the whole process. Without this a station left by an earlier
        // test could still be listed when the plow station of this one is created.
        SceneObjectsRegistry::Clear();
        SceneObjectsRegistry::PauseExcluding(false);
        // The host needs its qualifier because both base classes have a member of that name; a
        // bare host would be ambiguous.
        SettingsTests::WriteSettingsContent(InventoryFixture::host,
                                            {{"Items", "Tundralis.ItemsSettings", Catalogue},
                                             {"Local", "Tundralis.LocalSettingsCollection", R"({"Items": "Items"})"}});
        // The settings model below is built on the object behind this handle. The handle is
        // therefore a member, declared before that model and so destroyed after it.
        localHandle = catalogue.LoadAsset<LocalSettingsCollection>("Local");
        auto* local = localHandle.ResultAs<LocalSettingsCollection>();
        // The gtest ASSERT macros return from the function they stand in, which a constructor does
        // not allow, so a failed load is reported by throwing.
        if (local == nullptr) throw std::runtime_error("the test settings did not load");
        settingsModel = std::make_unique<SettingsModel>(*local);
        inventory = std::make_unique<InventoryModel>(local->Items<ItemsSettings>(), nullptr);
        inventory->LoadSync();
        auto plow = std::make_unique<SimpleProgressableSettings>();
        plow->_id = Plow;
        plow->_category = ProgressableCategory::General;
        plow->_title = "PLOW";
        plow->_icon = "Sprites/Progressables/Plow";
        // Two upgrades give three levels. The first needs two kinds of item, so tests can leave
        // one kind short while the other is held.
        plow->_upgrades = {Upgrade(60.0f, {{ItemId::Wood, 3}, {ItemId::Metal, 1}}), Upgrade(5.0f, {{ItemId::Wood, 1}})};
        std::vector<std::unique_ptr<ProgressableSettings>> list;
        list.push_back(std::move(plow));
        settings.SetProgressables(std::move(list));
        Brask::UICore::UIOwner* owner = MakeOwner("PlowStation", {0, 0, 10});
        // The object is switched off while the workshop is added and given its id. Whatever the
        // workshop does when it becomes active then already sees the plow's id.
        owner->GetGameObject()->SetActive(false);
        station = owner->GetGameObject()->AddComponent<ProgressableWorkshop>();
        station->SetId(Plow);
        owner->GetGameObject()->SetActive(true);
        // Only the inventory is handed over; the other collaborators keep their defaults, since
        // these tests look at the window and not at effects, sounds or analytics.
        ProgressablesModel::Collaborators c;
        c.inventory = inventory.get();
        progressables = std::make_unique<ProgressablesModel>(settings, std::move(c));
        progressables->LoadSync();
        character = PlayerTests::MakeAvatarCharacter();
        interaction = std::make_unique<Gameplay::CharacterInteractionModel>(*character);
        adapter = std::make_unique<UI::UIModelPersistentAdapter>(*ui);
        // The window code finds its models through this holder, so a model that the upgrade row
        // reads has to be added before a window is opened.
        models.Add(*adapter);
        models.Add(*settingsModel);
        models.Add(*inventory);
        models.Add(*progressables);
        models.Add(time);
        models.Add(*interaction);
        models.Add(adverts);
        models.Add(itemsForAd);
        models.Add(clock);
        // Registers the row with the world windows in state that outlives this object, which is
        // why the destructor has a matching unregister call.
        RegisterProgressableUpgradeRow();
    }
    // The window model and the view model go first, while the station, the models and the
    // callbacks' targets they were given still exist. After that the shared state is put back: the
    // row, the registry and the device clock.
    ~ProgressableWindowTest() override {
        worldWindows.reset();
        viewModel.reset();
        UI::UnregisterWorldWindowRow(5);
        SceneObjectsRegistry::Clear();
        Engine::Clock::UseDeviceClock();
    }

    // Builds the model that opens and closes windows at stations. It is not part of the
    // constructor, so a test can first bring the inventory and the levels to the state it wants.
    WorldWindowsModel& Windows() {
        WorldWindowsModel::Collaborators c;
        c.models = &models;
        c.interaction = interaction.get();
        worldWindows = std::make_unique<WorldWindowsModel>(std::move(c));
        return *worldWindows;
    }
    // Gives a test the view model without a window. The entry is raised after the view model is
    // built, so it is alive to react to the event. The returned reference holds until the next
    // call or the fixture's end.
    ProgressableUpgradeGoWindowViewModel& StandAtTheStation() {
        ProgressableWindowContext c;
        c.progressables = progressables.get();
        c.inventory = inventory.get();
        c.items = settingsModel->Local().Items<ItemsSettings>();
        c.time = &time;
        c.interaction = interaction.get();
        c.adverts = &adverts;
        c.itemsForAd = &itemsForAd;
        c.ui = ui;
        // The two callbacks take the place of screens: they write down what was asked for, and a
        // test reads getMore and skipped afterwards.
        c.showGetMoreItems = [this](const std::vector<ItemTypeAmountPair>& missing, const std::string& placement) {
            getMore.push_back({placement, missing});
        };
        c.showSkip = [this](ProgressableId id) { skipped.push_back(id); };
        viewModel = std::make_unique<ProgressableUpgradeGoWindowViewModel>(*station, std::move(c));
        character->TriggerEntered.Raise(*station);
        return *viewModel;
    }
    // The world windows over the holder, the avatar walked up to the station
    // and three frames on: the station's window, or null while none shows.
    ProgressableUpgradeGoWindow* WalkUpToTheStation() {
        // Called for its effect only: the world windows model has to exist before the avatar's
        // entry is raised on the next line.
        Windows();
        character->TriggerEntered.Raise(*station);
        Frames(3);
        return WindowOn<ProgressableUpgradeGoWindow>();
    }
    // Asks for one window type at the station. Null means that this type is not there; another
    // type, such as the EmptyWorldWindow that follows a claim, may still be.
    template <typename W>
    W* WindowOn() {
        W* window = nullptr;
        return ui->TryGetWorldWindow<W>(station->GetComponent<Brask::UICore::UIOwner>(), window) ? window : nullptr;
    }
    // Finds a child by its slash-separated path below the entity, and returns null when there is
    // no such child.
    static Engine::GameObject* Part(Brask::UICore::UIEntity* entity, const std::string& path) {
        Engine::Transform* found = entity->GetGameObject()->GetTransform().Find(path);
        return found != nullptr ? found->GetGameObject() : nullptr;
    }
    // Looks at the part's own active flag and not at its parents, so a child of a hidden section
    // can still count as shown. A path that does not exist counts as not shown.
    static bool Shown(Brask::UICore::UIEntity* entity, const std::string& path) {
        Engine::GameObject* part = Part(entity, path);
        return part != nullptr && part->IsActiveSelf();
    }
    // The path has to exist and carry a Text, since neither pointer is tested here.
    static std::string TextOf(Brask::UICore::UIEntity* entity, const std::string& path) {
        return Part(entity, path)->GetComponent<Engine::Text>()->GetText();
    }
    // Invokes the button's event directly, without asking whether the button can be seen. The dog
    // bed test relies on this to click a button in a hidden type view.
    static void Click(Brask::UICore::UIEntity* entity, const std::string& path) {
        Part(entity, path)->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke();
    }

    // Members are destroyed from the last to the first, so the objects declared further down may
    // refer to those above them.
    Engine::AssetHandle localHandle;
    std::unique_ptr<SettingsModel> settingsModel;
    std::unique_ptr<InventoryModel> inventory;
    ProgressablesSettings settings;
    // Not owned: the component belongs to the station's game object.
    ProgressableWorkshop* station = nullptr;
    std::unique_ptr<ProgressablesModel> progressables;
    TimeModel time;
    Gameplay::Character* character = nullptr;
    std::unique_ptr<Gameplay::CharacterInteractionModel> interaction;
    std::unique_ptr<UI::UIModelPersistentAdapter> adapter;
    Tests::ModelsByType models;
    Adverts adverts;
    ItemsForAd itemsForAd;
    GameplayClock clock;
    std::unique_ptr<WorldWindowsModel> worldWindows;
    std::unique_ptr<ProgressableUpgradeGoWindowViewModel> viewModel;
    struct GetMore {
        std::string placement;
        std::vector<ItemTypeAmountPair> missing;
    };
    std::vector<GetMore> getMore;
    std::vector<ProgressableId> skipped;
};

// Follows one upgrade through every section of the window: offer, progress, complete, then the
// upgraded panel. The items added are exactly the cost of level 2, so nothing is missing at the
// start and nothing is left after the tap.
TEST_F(ProgressableWindowTest, TheOfferUpgradesWithEverythingHeldThenRunsFinishesAndTheClaimShowsTheUpgradedPanel) {
    inventory->Add(ItemId::Wood, 3, "Test");
    inventory->Add(ItemId::Metal, 1, "Test");
    auto* window = WalkUpToTheStation();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(window, "Panel/Offer"));
    EXPECT_EQ(TextOf(window, "Panel/Offer/Title"), "PLOW");
    // The offer names the level it leads to, here 2, while the type view further down names the
    // level already reached, which is one less.
    EXPECT_EQ(TextOf(window, "Panel/Offer/Level"), "TO LVL <size=120%><color=#f4c63f>2</color>");
    EXPECT_TRUE(Shown(window, "Panel/Offer/Types/General"));
    EXPECT_FALSE(Shown(window, "Panel/Offer/Types/NPC"));
    EXPECT_EQ(TextOf(window, "Panel/Offer/Types/General/Level"), "lvl 1");
    // One child for each required item: Wood and Metal.
    EXPECT_EQ(Part(window, "Panel/Offer/Requirements")->GetTransform().GetChildCount(), 2);
    EXPECT_TRUE(Shown(window, "Panel/Upgrade"));
    EXPECT_FALSE(Shown(window, "Panel/GetResource")) << "everything is held";

    Click(window, "Panel/Upgrade");
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 0) << "the items leave at once";
    // The inventory changes within the click itself, but the window needs a frame to swap its
    // sections.
    Frames(1);
    EXPECT_TRUE(Shown(window, "Panel/Progress"));
    EXPECT_FALSE(Shown(window, "Panel/Offer"));
    EXPECT_TRUE(Shown(window, "Panel/Skip"));
    // The clock has not moved since the tap, so the full 60 seconds are left.
    EXPECT_EQ(TextOf(window, "Panel/Progress/TimeLeft"), "1m 0s");

    // Passing the end time, 61 seconds against 60, is not enough by itself: the model finishes the
    // upgrade in Update, and one more frame brings the result to the window.
    Engine::Clock::Advance(61.0);
    progressables->Update();
    Frames(1);
    EXPECT_TRUE(Shown(window, "Panel/Complete"));
    EXPECT_EQ(Part(window, "Panel/Complete/Icon")->GetComponent<Engine::Image>()->GetSprite(), "Sprites/Progressables/Plow");
    ASSERT_TRUE(Shown(window, "Panel/Claim"));
    Click(window, "Panel/Claim");
    EXPECT_EQ(progressables->GetCurrentLevel(Plow), 2);
    Frames(3);
    // The panel is looked up by type among all live objects, which also proves that the claim made
    // exactly one. The qualifier picks the facade's host over the inventory fixture's.
    std::vector<UI::UpgradedPanel*> panels = FacadeWorld::host.GetRuntime().FindObjectsOfType<UI::UpgradedPanel>();
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(TextOf(panels.front(), "PreviousLevel"), "1");
    EXPECT_EQ(TextOf(panels.front(), "NewLevel"), "2");
    EXPECT_EQ(TextOf(panels.front(), "Header/Text"), "PLOW");
    // While the panel is up, an empty window holds the station's place; both have to be gone at
    // the end.
    EXPECT_NE(WindowOn<UI::EmptyWorldWindow>(), nullptr);
    // The panel's stay is measured on the gameplay clock, so that one is moved and not the engine
    // clock. The tick then gives the waiting code a chance to notice the new time.
    clock.now += 2.0f;
    time.FrameTick.Raise(1);
    Frames(3);
    EXPECT_FALSE(ui->HasUnderlyingPanel<UI::UpgradedPanel>());
    EXPECT_EQ(WindowOn<UI::EmptyWorldWindow>(), nullptr);
}

// One state of the inventory at the level 2 offer, with the two buttons expected to be visible for
// it.
struct StationCase {
    const char* name;
    int wood;
    int metal;
    bool upgradeButton;
    bool advertItem;
};

class StationButtons : public ProgressableWindowTest, public ::testing::WithParamInterface<StationCase> {};

// The upgrade button is not tied to holding everything: it also shows when an advert can supply
// the missing item. It disappears when the only thing missing is an item that adverts do not
// offer.
TEST_P(StationButtons, FollowWhatIsHeldAndWhatTheShopSells) {
    const StationCase& c = GetParam();
    inventory->Add(ItemId::Wood, c.wood, "Test");
    inventory->Add(ItemId::Metal, c.metal, "Test");
    ProgressableUpgradeGoWindowViewModel& vm = StandAtTheStation();
    EXPECT_TRUE(vm.IsUpgradeAvailableViewVisible()->Value());
    EXPECT_EQ(vm.IsUpgradeButtonVisible()->Value(), c.upgradeButton);
    EXPECT_EQ(vm.IsGetResourcesButtonVisible()->Value(), c.advertItem);
    if (c.advertItem) {
        // The same 50 Wood that a watched advert adds in the advert test; the missing 2 Wood do
        // not shrink the offer.
        EXPECT_EQ(vm.ItemsForAdAmount()->Value(), "+50");
        EXPECT_EQ(vm.ItemsForAdIcon()->Value(), "Sprites/Items/Wood");
    }
}

// Level 2 costs 3 Wood and 1 Metal. With 1 Wood and 1 Metal the Wood is short and can be had for
// an advert, so both buttons show. With 3 Wood and no Metal neither does.
INSTANTIATE_TEST_SUITE_P(Plow, StationButtons,
                         ::testing::Values(StationCase{"EverythingHeld", 3, 1, true, false},
                                           StationCase{"SoldWoodShort", 1, 1, true, true},
                                           StationCase{"OnlyUnsoldMetalShort", 3, 0, false, false}),
                         [](const ::testing::TestParamInfo<StationCase>& info) { return std::string(info.param.name); });

// With 1 Wood held out of 3 the list still says 3 and not the 2 that are lacking. The tap then
// only asks for the items: no upgrade record appears.
TEST_F(ProgressableWindowTest, TheUpgradeTapWithItemsMissingListsThemWithTheirFullAmounts) {
    inventory->Add(ItemId::Wood, 1, "Test");
    ProgressableUpgradeGoWindowViewModel& vm = StandAtTheStation();
    vm.HandleUpgradeButtonClick();
    ASSERT_EQ(getMore.size(), 1u);
    EXPECT_EQ(getMore[0].placement, "rew_GetRes_ProgressableUpgrade_Popup");
    EXPECT_EQ(getMore[0].missing, (std::vector<ItemTypeAmountPair>{{ItemId::Wood, 3}, {ItemId::Metal, 1}}));
    EXPECT_EQ(progressables->GetUpgradingProgressable(Plow), nullptr);
}

// The inventory starts empty, so both items are short and the button offers Wood. The click alone
// adds nothing; the items come when the advert reports its result.
TEST_F(ProgressableWindowTest, AWatchedAdvertAddsTheOfferedWoodWithTheAdvertsSource) {
    ProgressableUpgradeGoWindowViewModel& vm = StandAtTheStation();
    ASSERT_TRUE(vm.IsGetResourcesButtonVisible()->Value());
    vm.HandleGetResourceButtonClick(nullptr);
    ASSERT_EQ(adverts.shown, std::vector<std::string>{"rew_GetRes_ProgressableUpgrade"});
    std::vector<ItemsTests::ItemChange> changes;
    // Subscribed after the click, so the list holds just what the finished advert adds. It is
    // declared after changes and therefore ends before the vector its handler writes to.
    Engine::Subscription recorded(inventory->ItemChanged, [&changes](ItemId id, int delta, const std::string& source) {
        changes.push_back({id, delta, source});
    });
    // Completes the advert that the click left open, with true for a watched one.
    adverts.pending(true);
    EXPECT_EQ(changes, (std::vector<ItemsTests::ItemChange>{{ItemId::Wood, 50, "RewardedAd"}}));
    // Metal is still missing with 50 Wood held, but no advert offers it, so the button has no
    // reason to stay.
    EXPECT_FALSE(vm.IsGetResourcesButtonVisible()->Value()) << "the wood is held now";
}

// Leaving means two different things. Without an upgrade record the window closes; with a running
// upgrade the progress stays visible and just the skip button goes, because skipping needs the
// avatar at the station.
TEST_F(ProgressableWindowTest, AwayFromARunningUpgradeThereIsNoSkipAndLeavingAStationWithoutARecordClosesItsWindow) {
    inventory->Add(ItemId::Wood, 3, "Test");
    inventory->Add(ItemId::Metal, 1, "Test");
    Windows();
    character->TriggerEntered.Raise(*station);
    Frames(3);
    character->TriggerExited.Raise(*station);
    Frames(3);
    EXPECT_EQ(WindowOn<ProgressableUpgradeGoWindow>(), nullptr) << "no record: closed";

    // Started on the model directly, as the window that could have done it was closed by the exit
    // above.
    progressables->StartUpgrade(Plow);
    ProgressableUpgradeGoWindowViewModel& vm = StandAtTheStation();
    EXPECT_TRUE(vm.IsSkipButtonVisible()->Value());
    vm.HandleSkipTimeButtonClick();
    // The tap passes the station's id to the skip callback; the skip itself is left to whoever
    // handles it.
    EXPECT_EQ(skipped, std::vector<ProgressableId>{Plow});
    character->TriggerExited.Raise(*station);
    EXPECT_FALSE(vm.IsSkipButtonVisible()->Value());
    EXPECT_TRUE(vm.IsInProgressViewVisible()->Value()) << "a running upgrade keeps its window";
}

// The items cover both upgrades, 3 and 1 Wood plus 1 Metal. The two claims lead from level 1 to
// level 3, which is the maximum with two upgrades in the list.
TEST_F(ProgressableWindowTest, AtTheMaximumLevelTheStationOpensNothingAndWaits) {
    inventory->Add(ItemId::Wood, 4, "Test");
    inventory->Add(ItemId::Metal, 1, "Test");
    progressables->StartUpgrade(Plow);
    Engine::Clock::Advance(61.0);
    // Update has to come between moving the clock and claiming, since a claim on an unfinished
    // record is ignored.
    progressables->Update();
    progressables->ClaimUpgrade(Plow);
    progressables->StartUpgrade(Plow);
    Engine::Clock::Advance(10.0);
    progressables->Update();
    progressables->ClaimUpgrade(Plow);
    ASSERT_TRUE(progressables->CheckMaxLevelReached(Plow));
    WorldWindowsModel& windows = Windows();
    character->TriggerEntered.Raise(*station);
    Frames(3);
    EXPECT_EQ(WindowOn<ProgressableUpgradeGoWindow>(), nullptr);
    // Although no window opens, the windows model keeps the station on its waiting list.
    EXPECT_TRUE(windows.IsWaiting(*station));
}

// An offer of a category, as its station's view model hands it to the offer section.
struct Offer : IProgressableUpgradeAvailableViewModel {
    // The level is the one the offer leads to, as on the real offer, so the type view shows one
    // less.
    Offer(ProgressableId id, ProgressableCategory category, int level) : id(id), category(category), level(level) {}
    const std::string& Title() const override { return title; }
    int Level() const override { return level; }
    const std::string& Icon() const override { return icon; }
    ProgressableCategory Category() const override { return category; }
    ProgressableId Id() const override { return id; }
    const std::string& HeaderBackground() const override { return icon; }
    Engine::Color AccentColor() const override { return Engine::Color::White(); }
    const Requirements& RequirementsViewModels() const override { return requirements; }
    void Dispose() override {}
    ProgressableId id;
    ProgressableCategory category;
    int level;
    std::string title = "DOG BED";
    std::string icon = "Sprites/Progressables/DogBed";
    // Stays empty, so an offer of this kind brings no requirement views of its own.
    Requirements requirements;
};

// Calls Init on the offer section again and again inside an open window, to check that a type view
// connects its button when its category arrives and lets go when another category takes over.
TEST_F(ProgressableWindowTest, TheDogBedsTypeViewOpensTheCompanionsAbilitiesUntilAnotherCategoryTakesTheSection) {
    std::vector<ProgressableId> abilitiesOpened;
    // Screens are registered for the whole process, so the table is emptied before the test's own
    // opener goes in and again at the end.
    UI::UIFacadeModel::UnregisterScreens();
    UI::UIFacadeScreenOpener opener;
    opener.show = [&abilitiesOpened](IModelsHolder&, UI::UIFacadeModel&, const UI::UIFacadeRequest& request) {
        // The pointer form of any_cast gives null for another argument type, so a request without
        // a ProgressableId is passed over and does not throw.
        if (const auto* id = std::any_cast<ProgressableId>(&request.arguments)) abilitiesOpened.push_back(*id);
    };
    UI::UIFacadeModel::RegisterScreen(UI::UIFacadeScreen::CompanionAbilities, std::move(opener));
    UI::UIFacadeModel facade(models);
    // Added before the window opens, so that the holder given to the type view can supply it.
    models.Add(facade);
    inventory->Add(ItemId::Wood, 3, "Test");
    auto* window = WalkUpToTheStation();
    ASSERT_NE(window, nullptr);
    auto* offerView = Part(window, "Panel/Offer")->GetComponent<ProgressableUpgradeAvailableView>();
    ASSERT_NE(offerView, nullptr);

    offerView->Init(std::make_shared<Offer>(ProgressableId::DogBedLevel, ProgressableCategory::Companion, 3), *window,
                    &models);
    EXPECT_TRUE(Shown(window, "Panel/Offer/Types/Companion"));
    EXPECT_FALSE(Shown(window, "Panel/Offer/Types/General"));
    // The offer leads to level 3, so the dog bed stands at level 2.
    EXPECT_EQ(TextOf(window, "Panel/Offer/Types/Companion/Level"), "lvl 2");
    Click(window, "Panel/Offer/Types/Companion/Abilities");
    EXPECT_EQ(abilitiesOpened, std::vector<ProgressableId>{ProgressableId::DogBedLevel});

    // A second offer of the dog bed leaves one handler on the button.
    offerView->Init(std::make_shared<Offer>(ProgressableId::DogBedLevel, ProgressableCategory::Companion, 4), *window,
                    &models);
    // The second click brings the count from 1 to 2. Had the first Init left its handler on the
    // button, this click would count twice and give 3.
    Click(window, "Panel/Offer/Types/Companion/Abilities");
    EXPECT_EQ(abilitiesOpened.size(), 2u);

    offerView->Init(std::make_shared<Offer>(Plow, ProgressableCategory::General, 2), *window, &models);
    EXPECT_FALSE(Shown(window, "Panel/Offer/Types/Companion"));
    // The button sits in a hidden view now, but Click still invokes its event, so an unchanged
    // count proves that the handler was removed.
    Click(window, "Panel/Offer/Types/Companion/Abilities");
    EXPECT_EQ(abilitiesOpened.size(), 2u) << "the disposed type view let go of the button";
    // The facade is a local object, while the windows model would live until the fixture's
    // destructor. It is destroyed here so that no window outlasts the facade.
    worldWindows.reset();
    UI::UIFacadeModel::UnregisterScreens();
}

// The plow's upgrade runs 60 seconds, which makes the bar easy to follow: 30 seconds are 0.5, and
// 45 seconds are 0.75 with 15 left.
TEST_F(ProgressableWindowTest, TheRunningSectionFollowsTheClockOnScreenAndCatchesUpWhenItComesBack) {
    inventory->Add(ItemId::Wood, 3, "Test");
    inventory->Add(ItemId::Metal, 1, "Test");
    auto* window = WalkUpToTheStation();
    ASSERT_NE(window, nullptr);
    Click(window, "Panel/Upgrade");
    Frames(1);
    Engine::Image* fill = Part(window, "Panel/Progress/Fill")->GetComponent<Engine::Image>();
    EXPECT_EQ(Part(window, "Panel/Progress/Icon")->GetComponent<Engine::Image>()->GetSprite(), "Sprites/Progressables/Plow");
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.0f);

    Engine::Clock::Advance(30.0);
    // Moving the clock changes nothing on screen by itself; the bar and the text are refreshed on
    // this tick.
    time.FrameTick.Raise(1);
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.5f);
    EXPECT_EQ(TextOf(window, "Panel/Progress/TimeLeft"), "30s");

    window->ViewModel()->HandleVisibilityChanged(false);
    Engine::Clock::Advance(15.0);
    time.FrameTick.Raise(1);
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.5f) << "off screen nothing refreshes";
    // Coming back into view brings the section up to the current time, including the 15 seconds
    // that passed while it was hidden.
    window->ViewModel()->HandleVisibilityChanged(true);
    Frames(1);
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.75f);
    EXPECT_EQ(TextOf(window, "Panel/Progress/TimeLeft"), "15s");
}

// A running upgrade's progress as the section shows it.
struct RunningProgress : IProgresableUpgradeProgressViewModel {
    // Its values change only when a test sets them, which lets two of these be told apart in the
    // same section. Visibility is ignored, so nothing here stops or resumes.
    explicit RunningProgress(std::string icon) : icon(std::move(icon)) {}
    const std::string& Icon() const override { return icon; }
    Brask::Reactive::IReactiveProperty<float>* Progress() override { return &done; }
    Brask::Reactive::IReactiveProperty<std::string>* TimeLeft() override { return &left; }
    void SetVisibility(bool) override {}
    void Dispose() override {}
    std::string icon;
    Brask::Reactive::ReactiveProperty<float> done{0.0f};
    Brask::Reactive::ReactiveProperty<std::string> left;
};

// Init on a section already in use has to drop the bindings to the previous view model, or two
// upgrades would write to the same bar.
TEST_F(ProgressableWindowTest, ANewProgressTakesTheRunningSectionFromTheLastOne) {
    progressables->StartUpgrade(Plow);
    auto* window = WalkUpToTheStation();
    ASSERT_NE(window, nullptr);
    auto* view = Part(window, "Panel/Progress")->GetComponent<ProgressableUpgradeProgressView>();
    ASSERT_NE(view, nullptr);
    auto first = std::make_shared<RunningProgress>("First");
    auto second = std::make_shared<RunningProgress>("Second");
    view->Init(first, *window);
    view->Init(second, *window);
    EXPECT_EQ(view->ViewModel(), second.get());
    EXPECT_EQ(Part(window, "Panel/Progress/Icon")->GetComponent<Engine::Image>()->GetSprite(), "Second");
    // Changed after the second view model took over: the bar has to stay at the second one's 0.
    first->done.SetValue(0.9f);
    first->left.SetValue("first");
    Engine::Image* fill = Part(window, "Panel/Progress/Fill")->GetComponent<Engine::Image>();
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.0f) << "the last progress no longer reaches the bar";
    second->done.SetValue(0.25f);
    second->left.SetValue("second");
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.25f);
    EXPECT_EQ(TextOf(window, "Panel/Progress/TimeLeft"), "second");
    // A null view model is ignored and does not clear the section.
    view->Init(nullptr, *window);
    EXPECT_EQ(view->ViewModel(), second.get()) << "no progress keeps the one shown";
}

// Checks the lookup table by itself first, then the offer section that uses such a table. A
// category without a view must hide the type views but still let the rest of the offer be filled
// in.
TEST_F(ProgressableWindowTest, TheFirstTypeViewOfACategoryCountsAndACategoryWithoutOneShowsNone) {
    auto* first = Engine::GameObject::Create("First")->AddComponent<ProgressableTypeView>();
    auto* second = Engine::GameObject::Create("Second")->AddComponent<ProgressableTypeView>();
    ProgressableTypeViewData data;
    data.Add(ProgressableCategory::General, first);
    data.Add(ProgressableCategory::General, second);
    // A category listed with a null view and one that is not listed at all give the same answer,
    // null.
    data.Add(ProgressableCategory::NPC, nullptr);
    EXPECT_EQ(data.Find(ProgressableCategory::General), first);
    EXPECT_EQ(data.Find(ProgressableCategory::NPC), nullptr);
    EXPECT_EQ(data.Find(ProgressableCategory::Companion), nullptr);

    inventory->Add(ItemId::Wood, 3, "Test");
    auto* window = WalkUpToTheStation();
    ASSERT_NE(window, nullptr);
    auto* offerView = Part(window, "Panel/Offer")->GetComponent<ProgressableUpgradeAvailableView>();
    ASSERT_NE(offerView, nullptr);
    // The shipped template brings one entry for each of the three type views named in the loop
    // below.
    ASSERT_EQ(offerView->CategoryPerViews().Entries().size(), 3u);
    ASSERT_TRUE(Shown(window, "Panel/Offer/Types/General"));
    // None has no entry in the table, so the General view that was showing has to be hidden with
    // nothing to replace it.
    offerView->Init(std::make_shared<Offer>(Plow, ProgressableCategory::None, 2), *window, &models);
    for (const char* type : {"General", "NPC", "Companion"})
        EXPECT_FALSE(Shown(window, std::string("Panel/Offer/Types/") + type)) << type;
    EXPECT_EQ(TextOf(window, "Panel/Offer/Level"), "TO LVL <size=120%><color=#f4c63f>2</color>") << "the rest is still set";
}

}  // namespace ProgressableUpgradeGoWindowTestsLocal
}  // namespace UpgradesTests
