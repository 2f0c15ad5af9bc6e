/*
 * Drives the scavenge entrance window and the prompt that leads to it, from JSON settings through
 * the view models to the texts, sprites and active flags of the shipped UI. The fixture loads a
 * park with two levels, fills a models holder and replaces the get-more-items screen with a
 * handler that records offers. A view model is built for a set of done tasks, which decides the
 * level shown, and a window is opened over it. Tests then change fuel or click, and read back
 * widgets, inventory, the active scavenge and the offers. Windows may need a few frames to appear
 * or go, so the host is stepped around lookups.
 */
#include <memory>
#include <string>
#include <vector>

#include "framework/BraskLogCapture.h"
#include "hud/IGetMoreItemsWindowViewModel.h"
#include "hud/UIModelPersistentAdapter.h"
#include "hud/bar/ResourcesPanelViewModel.h"
#include "hud/facade/UIFacadeModel.h"
#include "items/catalogue/ItemBackgroundSettings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scavenges/ui/ScavengeEntranceGoWindow.h"
#include "scavenges/ui/ScavengeEntranceGoWindowViewModel.h"
#include "scavenges/ui/ScavengeEntranceWindow.h"
#include "scavenges/ui/ScavengeEntranceWindowViewModel.h"
#include "spine/time/TimeModel.h"
#include "tests/expeditions/ShippedUi.h"
#include "tests/scavenges/ScavengesFixture.h"
#include "tests/support/ModelsByType.h"
#include "ui_framework/world/UIOwner.h"

namespace ScavengesTests {
namespace ScavengeEntranceWindowsTestsLocal {

using Tundralis::ScavengeEntranceGoWindow;
using Tundralis::ScavengeEntranceGoWindowViewModel;
using Tundralis::ScavengeEntranceReward;
using Tundralis::ScavengeEntranceWindow;
using Tundralis::ScavengeEntranceWindowViewModel;

// Park level 1 (unlocked by task 1) lists four items, a blueprint among
// them; level 2 (task 2) one. Backgrounds: blueprints have their own, the
// rest the common one.
class ScavengeEntranceWindows : public ScavengesFixture {
protected:
    // Gems are in the catalogue so that their absence from the currency bar means they were left
    // out, not that they were unknown. PistolBlueprint is the one item with a category of its own
    // background.
    static constexpr const char* Items = R"({
        "_resources": [
            {"_id": "Wood", "_category": "Resource", "_icon": "Sprites/Wood"},
            {"_id": "Metal", "_category": "Resource", "_icon": "Sprites/Metal"},
            {"_id": "Rubber", "_category": "Resource", "_icon": "Sprites/Rubber"}],
        "_blueprintItems": [{"_id": "PistolBlueprint", "_category": "Blueprint", "_icon": "Sprites/PistolPrint"}],
        "_currencies": [{"_id": "Fuel", "_category": "Currency", "_icon": "Sprites/Fuel"},
                        {"_id": "Coins", "_category": "Currency", "_icon": "Sprites/Coins"},
                        {"_id": "Gems", "_category": "Currency", "_icon": "Sprites/Gems"}]
    })";

    void SetUp() override {
        // The catalogue, the extra asset and the extra settings field are members of the base
        // fixture, so they are set before Load runs; Load itself is given the scavenge settings
        // alone.
        itemsCatalogue = Items;
        // Only the Blueprint category is mapped to a background type. Wood, a Resource, has no
        // mapping and is expected on Bg/Common, while PistolBlueprint is expected on Bg/Blueprint.
        extraAssets.push_back({"Settings/Backgrounds", "Tundralis.ItemBackgroundSettings",
                               R"({"_types": [{"_type": "Common", "_background": "Bg/Common"},
                                              {"_type": "Blueprint", "_background": "Bg/Blueprint"}],
                                   "_categories": [{"_backgroundType": "Blueprint", "_itemCategories": ["Blueprint"]}]})"});
        // Ties the background asset above to the local settings under the name that ViewModel
        // later reads with Local().ItemBackground.
        localExtraFields = R"(, "ItemBackground": "Settings/Backgrounds")";
        // The two levels differ in scene, cost, title, icon and item count, so a check on one of
        // these tells which level is on show: cost 5 is level 1, cost 8 is level 2.
        Load(R"({"_scavenges": [
            {"_scavengeType": "Park", "_levelSettings": [
                {"_scene": "E2_Scav_Park", "_taskToUnlock": "Tasks/T1", "_level": 1, "_cost": 5, "_title": "Park",
                 "_icon": "Sprites/Park1", "_itemsToFind": ["Wood", "PistolBlueprint", "Metal", "Rubber"]},
                {"_scene": "E3_Scav_Park", "_taskToUnlock": "Tasks/T2", "_level": 2, "_cost": 8, "_title": "Big park",
                 "_icon": "Sprites/Park2", "_itemsToFind": ["Metal"]}]}]})");
        // The first list names the prefabs to provide, entry views included; the second repeats
        // just the two that are opened as windows.
        ui = ExpeditionsTests::MakeShippedUi(
            host, {"ScavengeEntranceGoWindow", "ScavengeEntranceWindow", "ScavengeEntranceItemView", "ResourcesPanel",
                   "ResourcesPanelItemView"},
            {"ScavengeEntranceGoWindow", "ScavengeEntranceWindow"});
        // A fatal failure here ends SetUp and the test body is skipped, but TearDown still runs.
        ASSERT_NE(ui, nullptr);
        adapter = std::make_unique<Tundralis::UI::UIModelPersistentAdapter>(*ui);
        facade = std::make_unique<Tundralis::UI::UIFacadeModel>(models);
        models.Add(*scavenges);
        models.Add(*inventory);
        models.Add(*settings);
        models.Add(*adapter);
        models.Add(*facade);
        models.Add(time);
        // The registration is static and its handler captures this fixture, so it must not outlive
        // the test; TearDown removes it. The handler notes the request and returns null, so an
        // offer is seen in the list and not as another window.
        Tundralis::UI::UIFacadeModel::RegisterGetMoreItems(
            {[this](const std::vector<Tundralis::ItemTypeAmountPair>& items, const std::string& placement,
                    Tundralis::IModelsHolder&) -> std::shared_ptr<Tundralis::UI::IGetMoreItemsWindowViewModel> {
                 offers.push_back({items, placement});
                 return nullptr;
             },
             [](std::shared_ptr<Tundralis::UI::IGetMoreItemsWindowViewModel>, Tundralis::IModelsHolder&) {}});
    }
    // Without this the registered handler would keep a pointer to a destroyed fixture when the
    // next test runs.
    void TearDown() override { Tundralis::UI::UIFacadeModel::UnregisterScreens(); }

    // The view model over the story with these tasks done (task 3 current, or no current task).
    std::shared_ptr<ScavengeEntranceWindowViewModel> ViewModel(std::set<int> completed, bool withCurrentTask = true) {
        ScavengeEntranceWindowViewModel::Collaborators c;
        c.scavenges = scavenges.get();
        // The story has task 3 as current whatever withCurrentTask says. The flag changes only
        // what the currentTask callback returns, so the level can be unlocked while there is no
        // task to copy.
        c.story = Story(completed, 3);
        const auto* current = withCurrentTask ? Task(3) : nullptr;
        // The pointer is captured by value, because the callback is called long after this local
        // has gone.
        c.currentTask = [current] { return current; };
        c.inventory = inventory.get();
        c.items = settings->Local().Items<Tundralis::ItemsSettings>();
        c.backgrounds = settings->Local().ItemBackground<Tundralis::ItemBackgroundSettings>();
        c.ui = ui;
        c.facade = facade.get();
        // The currency bar has its own set of collaborators, filled here with the same inventory
        // as the window so both see the same amounts.
        c.bar.inventory = inventory.get();
        c.bar.time = &time;
        return std::make_shared<ScavengeEntranceWindowViewModel>(ScavengeType::Park, std::move(c));
    }

    // The entrance window shown with that view model.
    ScavengeEntranceWindow* Open(std::shared_ptr<ScavengeEntranceWindowViewModel> viewModel) {
        // The callback holds its own share of the view model, which keeps it alive however many
        // frames pass before the window is made and initialised.
        ui->ShowWindow<ScavengeEntranceWindow>([viewModel](ScavengeEntranceWindow* window) { window->Init(viewModel); });
        return Shown();
    }
    // Looks before it steps, so a window that is already open costs no frames. After ten frames
    // without one it returns null, which the callers assert on instead of waiting forever.
    ScavengeEntranceWindow* Shown() {
        for (int i = 0; i < 10 && ui->GetWindow<ScavengeEntranceWindow>() == nullptr; ++i) host.StepFrames(1);
        return ui->GetWindow<ScavengeEntranceWindow>();
    }

    // The window's object at a path below its root.
    static Engine::GameObject* Child(Engine::Component& root, const std::string& path) {
        Engine::Transform* found = root.GetGameObject()->GetTransform().Find(path);
        return found != nullptr ? found->GetGameObject() : nullptr;
    }
    // The same lookup for a plain object, used for the parts of one item entry, where the path
    // starts at the entry and not at the window.
    static Engine::GameObject* Child(Engine::GameObject& root, const std::string& path) {
        Engine::Transform* found = root.GetTransform().Find(path);
        return found != nullptr ? found->GetGameObject() : nullptr;
    }
    // Gives null when the path leads nowhere, so an object that must exist is looked up with its
    // exact path below the window's root.
    template <typename T>
    T* Part(Engine::Component& window, const std::string& path) {
        Engine::GameObject* object = Child(window, path);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    // Reads the object's own flag, not that of its parents. A missing path also gives false; the
    // fuel test sees both start buttons active at some point, so a false there means hidden.
    bool Active(ScavengeEntranceWindow& window, const std::string& path) {
        Engine::GameObject* object = Child(window, path);
        return object != nullptr && object->IsActiveSelf();
    }
    // The active item entries: (shown icon, background), the big icon counted for blueprints.
    std::vector<std::string> ShownItems(ScavengeEntranceWindow& window) {
        // Gives one string per active entry, in child order, such as "big Sprites/PistolPrint on
        // Bg/Blueprint" for a blueprint and "Sprites/Wood on Bg/Common" for a resource.
        std::vector<std::string> shown;
        Engine::GameObject* holder = Child(window, "Panel/Items");
        for (const auto& child : holder->Children()) {
            Engine::GameObject* entry = child.get();
            // Entries kept for reuse stay under the holder but inactive, so they are not part of
            // what the player sees.
            if (!entry->IsActiveSelf()) continue;
            const bool big = Child(*entry, "IconBig")->IsActiveSelf();
            const bool small = Child(*entry, "Icon")->IsActiveSelf();
            const auto* icon = Child(*entry, big ? "IconBig" : "Icon")->GetComponent<Engine::Image>();
            const auto* background = Child(*entry, "Background")->GetComponent<Engine::Image>();
            // Exactly one of the two icons should be active. If both or neither are, big equals
            // small and the text gains "both ", which matches no expected string and so fails the
            // comparison.
            shown.push_back(std::string(big ? "big " : "") + (big == small ? "both " : "") + icon->GetSprite() + " on " +
                            background->GetSprite());
        }
        return shown;
    }
    // Counts inactive entries too, unlike ShownItems, and the difference between the two is the
    // number of hidden spares.
    size_t MadeItems(ScavengeEntranceWindow& window) {
        return Child(window, "Panel/Items")->Children().size();
    }

    Brask::UICore::UIModel* ui = nullptr;
    std::unique_ptr<Tundralis::UI::UIModelPersistentAdapter> adapter;
    std::unique_ptr<Tundralis::UI::UIFacadeModel> facade;
    Tundralis::TimeModel time;
    Tests::ModelsByType models;
    // One request for more items as the handler received it, copied so that it can be checked
    // after the click has returned.
    struct Offer {
        std::vector<Tundralis::ItemTypeAmountPair> items;
        std::string placement;
    };
    std::vector<Offer> offers;
};

TEST_F(ScavengeEntranceWindows, TheWindowShowsTheLevelItsItemsItsCostAndTheCurrenciesButGems) {
    ScavengeEntranceWindow* window = Open(ViewModel({1}));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Part<Engine::Text>(*window, "Panel/Title")->GetText(), "Park");
    EXPECT_EQ(Part<Engine::Image>(*window, "Panel/Icon")->GetSprite(), "Sprites/Park1");
    // Cost and icon are checked on both start buttons, since a change of fuel swaps one for the
    // other and the hidden one has to be ready.
    for (const char* button : {"Panel/Start", "Panel/StartInactive"}) {
        EXPECT_EQ(Part<Engine::Text>(*window, std::string(button) + "/Cost")->GetText(), "5") << button;
        EXPECT_EQ(Part<Engine::Image>(*window, std::string(button) + "/FuelIcon")->GetSprite(), "Sprites/Fuel") << button;
    }
    EXPECT_EQ(ShownItems(*window),
              (std::vector<std::string>{"Sprites/Wood on Bg/Common", "big Sprites/PistolPrint on Bg/Blueprint",
                                        "Sprites/Metal on Bg/Common", "Sprites/Rubber on Bg/Common"}));
    // The view model's pair keeps the item category beside the sprites; index 1 is the blueprint,
    // second in the level's list.
    EXPECT_EQ(window->ViewModel()->ItemIconBackgroundPairs()[1],
              (ScavengeEntranceReward{"Sprites/PistolPrint", "Bg/Blueprint", Tundralis::ItemCategory::Blueprint}));

    // The window's view model hands the bar out under a more general type, so a cast is needed to
    // reach its items.
    auto bar = std::dynamic_pointer_cast<Tundralis::UI::ResourcesPanelViewModel>(window->ViewModel()->ResourcesPanelViewModel());
    ASSERT_NE(bar, nullptr);
    std::vector<ItemId> currencies;
    for (const auto& item : bar->StaticItemViewModels()) currencies.push_back(item->GetItemId());
    // The order is the bar's own: the catalogue has Fuel before Coins, yet Coins is expected
    // first.
    EXPECT_EQ(currencies, (std::vector<ItemId>{ItemId::Coins, ItemId::Fuel}));
}

TEST_F(ScavengeEntranceWindows, ALevelWithFewerItemsReusesTheEntriesAndHidesTheSurplus) {
    ScavengeEntranceWindow* window = Open(ViewModel({1}));
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(MadeItems(*window), 4u);
    // A second Init on the open window swaps level 1 for level 2. Four entries exist and one item
    // is needed, so one is refilled with Metal and three are hidden, with none made or destroyed.
    window->Init(ViewModel({1, 2}));
    EXPECT_EQ(MadeItems(*window), 4u);
    EXPECT_EQ(ShownItems(*window), std::vector<std::string>{"Sprites/Metal on Bg/Common"});
    EXPECT_EQ(Part<Engine::Text>(*window, "Panel/Title")->GetText(), "Big park");
    EXPECT_EQ(Part<Engine::Text>(*window, "Panel/Start/Cost")->GetText(), "8");
}

TEST_F(ScavengeEntranceWindows, FuelArrivingOrGoingWhileOpenSwitchesTheStartButtons) {
    // Level 1 costs 5, so 4 is one short. The steps below go 4, 5, 4: exactly the cost is enough,
    // and one less is not.
    inventory->Add(ItemId::Fuel, 4, "Test");
    ScavengeEntranceWindow* window = Open(ViewModel({1}));
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Active(*window, "Panel/Start"));
    EXPECT_TRUE(Active(*window, "Panel/StartInactive"));
    inventory->Add(ItemId::Wood, 10, "Test");  // not fuel: nothing changes
    EXPECT_TRUE(Active(*window, "Panel/StartInactive"));
    inventory->Add(ItemId::Fuel, 1, "Test");
    EXPECT_TRUE(Active(*window, "Panel/Start"));
    EXPECT_FALSE(Active(*window, "Panel/StartInactive"));
    inventory->Remove(ItemId::Fuel, 1, "Test");
    EXPECT_FALSE(Active(*window, "Panel/Start"));
    EXPECT_TRUE(Active(*window, "Panel/StartInactive"));
}

TEST_F(ScavengeEntranceWindows, TheStartPaysAndCopiesTheCurrentStoryTask) {
    inventory->Add(ItemId::Fuel, 7, "Test");
    auto viewModel = ViewModel({1});
    // Clicks on the view model directly, as no window is needed to pay and start. Of 7 fuel the
    // cost of 5 is taken and 2 remain.
    viewModel->HandleStartButtonClick();
    ASSERT_TRUE(scavenges->IsScavengeActive());
    EXPECT_EQ(scavenges->ActiveScavenge()->ScavengeLevel().GetScene(), Scene::E2_Scav_Park);
    // The scavenge runs on the story's current task, task 3, and not on task 1 that unlocked the
    // level.
    EXPECT_EQ(scavenges->ActiveScavenge()->GetTaskSettings(), Task(3));
    EXPECT_EQ(inventory->GetAmount(ItemId::Fuel), 2);
    EXPECT_EQ(scavenges->GetScavengeAttemptCount(Scene::E2_Scav_Park), 1);
    // With enough fuel the start must not go through the offer of more.
    EXPECT_TRUE(offers.empty());
}

TEST_F(ScavengeEntranceWindows, WithoutACurrentStoryTaskTheStartIsRefusedWithALogBeforeAnythingIsPaid) {
    // The same 7 fuel as in the paying test, so lack of fuel cannot be the reason for the refusal.
    inventory->Add(ItemId::Fuel, 7, "Test");
    auto viewModel = ViewModel({1}, false);
    // Created before the click so that the error is logged while the capture is listening.
    Brask::BraskLogCapture log;
    viewModel->HandleStartButtonClick();
    EXPECT_FALSE(scavenges->IsScavengeActive());
    // Fuel and attempt count are both untouched, which shows that the task is checked before the
    // first change is made.
    EXPECT_EQ(inventory->GetAmount(ItemId::Fuel), 7);
    EXPECT_EQ(scavenges->GetScavengeAttemptCount(Scene::E2_Scav_Park), 0);
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Error, "no current task")) << "the refusal is told";
}

TEST_F(ScavengeEntranceWindows, TheInactiveStartOffersTheLevelsFuelAndTheCloseHidesTheWindow) {
    ScavengeEntranceWindow* window = Open(ViewModel({1, 2}));
    ASSERT_NE(window, nullptr);
    // No fuel was added, and tasks 1 and 2 are done, so the offer is for level 2's whole cost of 8
    // fuel.
    window->OnStartInactiveClicked();
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].items, (std::vector<Tundralis::ItemTypeAmountPair>{{ItemId::Fuel, 8}}));
    EXPECT_EQ(offers[0].placement, "rew_GetRes_Scavenge_Popup");
    EXPECT_FALSE(scavenges->IsScavengeActive());
    window->OnCloseClicked();
    // The close takes effect over frames, so the lookup waits for them.
    host.StepFrames(3);
    EXPECT_EQ(ui->GetWindow<ScavengeEntranceWindow>(), nullptr);
}

// The level-unlocked note shows until the level's scene is first entered.
struct LevelUpCase {
    // Becomes the end of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::set<int> completed;
    std::vector<Scene> entered;
    bool shown;
    const char* text;
};

// GoogleTest finds this by the argument's namespace and prints the case name on failure instead of
// the raw bytes of the struct.
void PrintTo(const LevelUpCase& c, std::ostream* out) { *out << c.name; }

// The base fixture is not parameterised, so the parameter interface is mixed in here and the plain
// TEST_F tests stay as they are.
class LevelUpNote : public ScavengeEntranceWindows, public ::testing::WithParamInterface<LevelUpCase> {};

TEST_P(LevelUpNote, ShowsUntilTheLevelIsFirstEntered) {
    const LevelUpCase& c = GetParam();
    // Attempts are counted before the view model is built, so the window opens with them already
    // in place.
    for (Scene scene : c.entered) scavenges->IncrementAttemptCount(scene);
    ScavengeEntranceWindow* window = Open(ViewModel(c.completed));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Active(*window, "Panel/LevelUp"), c.shown);
    // The text is checked even where the note is hidden, because it is filled in either way.
    EXPECT_EQ(Part<Engine::Text>(*window, "Panel/LevelUp")->GetText(), c.text);
}

// The third case has level 1's scene entered and level 2 unlocked. Attempts count per scene, so
// E3_Scav_Park is still new and the note returns with level 2's title and number.
INSTANTIATE_TEST_SUITE_P(
    Scavenges, LevelUpNote,
    ::testing::Values(
        LevelUpCase{"ANewLevelShowsIt", {1}, {}, true,
                    "Park level <size=55><color=yellow>1</color></size> unlocked.\n<color=yellow>New</color> resources "
                    "available!"},
        LevelUpCase{"AnEnteredLevelDoesNot", {1}, {Scene::E2_Scav_Park}, false,
                    "Park level <size=55><color=yellow>1</color></size> unlocked.\n<color=yellow>New</color> resources "
                    "available!"},
        LevelUpCase{"TheNextLevelsNewSceneShowsItAgain", {1, 2}, {Scene::E2_Scav_Park}, true,
                    "Big park level <size=55><color=yellow>2</color></size> unlocked.\n<color=yellow>New</color> "
                    "resources available!"}),
    [](const ::testing::TestParamInfo<LevelUpCase>& info) { return std::string(info.param.name); });

TEST_F(ScavengeEntranceWindows, ADisposedViewModelNoLongerFollowsTheFuel) {
    auto viewModel = ViewModel({1});
    EXPECT_FALSE(viewModel->HasEnoughFuel().Value());
    viewModel->Dispose();
    // Five fuel meets the cost exactly, so a view model still listening would turn true here.
    inventory->Add(ItemId::Fuel, 5, "Test");
    EXPECT_FALSE(viewModel->HasEnoughFuel().Value());
    // A second Dispose must do no harm.
    viewModel->Dispose();
}

// Walking in shows the prompt over the entrance; its button opens the full
// window on top, built over the state's models; walking out hides the prompt.
TEST_F(ScavengeEntranceWindows, TheEntrancePromptOpensTheEntranceWindow) {
    Engine::GameObject* object = Engine::GameObject::Create("ParkEntrance");
    auto* owner = object->AddComponent<Brask::UICore::UIOwner>();
    auto* entrance = object->AddComponent<ScavengeEntrance>();
    entrance->Configure(ScavengeType::Park, Scene::E2_Scav_Park);
    entrance->SetUIOwner(owner);
    host.StepFrames(1);  // started: the state's bridge is asked first, the test's holder last
    // The holder supplies the models from which the entrance builds its view models; this test
    // never calls ViewModel.
    entrance->AddRetriveModels([this]() -> Tundralis::IModelsHolder* { return &models; });

    EXPECT_TRUE(entrance->TryStartInteract());
    host.StepFrames(3);
    ScavengeEntranceGoWindow* prompt = nullptr;
    // The prompt is a world window, looked up by the owner it belongs to, unlike the full window,
    // which is found by type alone.
    ASSERT_TRUE(ui->TryGetWorldWindow<ScavengeEntranceGoWindow>(owner, prompt));
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->ViewModel()->TitleText(), "Park");
    EXPECT_EQ(prompt->ViewModel()->Icon(), "Sprites/Park1");
    EXPECT_EQ(Part<Engine::Text>(*prompt, "Panel/Title")->GetText(), "Park");

    prompt->OnEnterClicked();
    ScavengeEntranceWindow* window = Shown();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ViewModel()->TitleText(), "Park");
    // Cost and currency bar come from the settings and inventory in the holder, which shows that
    // the models were found.
    EXPECT_EQ(window->ViewModel()->Cost(), 5);
    EXPECT_NE(window->ViewModel()->ResourcesPanelViewModel(), nullptr);

    entrance->EndInteract();
    host.StepFrames(3);
    EXPECT_FALSE(ui->TryGetWorldWindow<ScavengeEntranceGoWindow>(owner, prompt));
}

}  // namespace ScavengeEntranceWindowsTestsLocal
}  // namespace ScavengesTests
