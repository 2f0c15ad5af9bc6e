/*
 * Drives the scavenge map through its shipped windows and its view models, and checks which places
 * are listed, open, hinted or hidden. A test fixes a story state with Context, which turns it into
 * the pointers and callbacks the view model reads. It then either questions the view model
 * directly or passes it to Open and inspects the objects of the shown window. Windows appear over
 * several frames, so the window tests step the host until one is there.
 */
#include <memory>
#include <string>
#include <vector>

#include "crafting/idleloot/ILootDeliverable.h"
#include "crafting/idleloot/ILootDeliveryContacts.h"
#include "hud/UIModelPersistentAdapter.h"
#include "items/catalogue/ItemBackgroundSettings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scavenges/ui/DeliveryMapLocationViewModel.h"
#include "scavenges/ui/ScavengeEntranceWindow.h"
#include "scavenges/ui/ScavengeMapLocationViewModel.h"
#include "scavenges/ui/ScavengeMapWindow.h"
#include "scavenges/ui/ScavengeMapWindowViewModel.h"
#include "tests/expeditions/ShippedUi.h"
#include "tests/scavenges/ScavengesFixture.h"
#include "tests/support/ModelsByType.h"

namespace ScavengesTests {
namespace ScavengeMapWindowTestsLocal {

using Tundralis::ScavengeMapLocationViewModel;
using Tundralis::ScavengeMapWindow;
using Tundralis::ScavengeMapWindowViewModel;
using TaskHintType = Tundralis::Gameplay::Tasks::TaskHintType;

class Deliverable : public Tundralis::ILootDeliverable {
public:
    explicit Deliverable(std::string id) : _id(std::move(id)) {}
    const SerializableGuid& Id() const override { return _id; }
    void InvokeDeliverableUI(Tundralis::IModelsHolder&) override { ++opened; }
    Engine::Transform* Placement() const override { return nullptr; }
    Brask::UICore::UIOwner* LootDeliverableUIOwner() const override { return nullptr; }
    int opened = 0;

private:
    SerializableGuid _id;
};

// Builds one contact from plain values. The icon comes before the name in this parameter list but
// after it in SetLocation, and both are const char*, so swapped arguments would still compile.
Tundralis::LootDeliveryContactSettings Contact(const char* id, const char* locationIcon, const char* locationName,
                                               const char* picture, const Engine::ScriptableObject* task,
                                               std::vector<ItemId> loot, const char* name) {
    Tundralis::LootDeliveryContactSettings contact;
    contact.deliverableId = SerializableGuid(id);
    contact.SetLocation(locationName, locationIcon);
    contact.SetPicture(picture);
    contact.SetTaskToUnlock(task);
    contact.SetPersistentLootToAcquire(std::move(loot));
    contact.SetName(name);
    return contact;
}

class ContactList : public Tundralis::ILootDeliveryContacts {
public:
    const std::vector<Tundralis::LootDeliveryContactSettings>& Contacts() const override { return list; }
    const Tundralis::LootDeliveryContactSettings* Get(const SerializableGuid& id) const override {
        for (const auto& contact : list)
            if (contact.deliverableId == id) return &contact;
        return nullptr;
    }
    std::vector<Tundralis::LootDeliveryContactSettings> list;
};

// Park (task 1 opens level 1 with five items, a blueprint and a rare
// resource among them; task 2 level 2 with three blueprints), Diner (task 3,
// level 0), Military (task 4); two delivery contacts, the first of which is
// in the scene.
class ScavengeMapTest : public ScavengesFixture {
protected:
    static constexpr const char* Items = R"({
        "_resources": [
            {"_id": "Wood", "_category": "Resource", "_icon": "Sprites/Wood"},
            {"_id": "Metal", "_category": "Resource", "_icon": "Sprites/Metal"},
            {"_id": "Rubber", "_category": "Resource", "_icon": "Sprites/Rubber"},
            {"_id": "Nail", "_category": "Resource", "_icon": "Sprites/Nail"}],
        "_blueprintItems": [{"_id": "PistolBlueprint", "_category": "Blueprint", "_icon": "Sprites/Pistol"},
                            {"_id": "ShotgunBlueprint", "_category": "Blueprint", "_icon": "Sprites/Shotgun"},
                            {"_id": "RifleBlueprint", "_category": "Blueprint", "_icon": "Sprites/Rifle"}],
        "_currencies": [{"_id": "Fuel", "_category": "Currency", "_icon": "Sprites/Fuel"}]
    })";

    void SetUp() override {
        // The catalogue, the extra assets and the extra local fields are read while Load writes
        // the content, so they must be set before it.
        itemsCatalogue = Items;
        // Backgrounds are given to a whole category or to single items: the Blueprint category
        // gets one, and Nail alone among the resources gets RareResource. Context hands these
        // settings to the view model, and of Park's finds just those two kinds are expected as
        // icons; Wood, Metal and Rubber are left out.
        extraAssets.push_back({"Settings/Backgrounds", "Tundralis.ItemBackgroundSettings",
                               R"({"_types": [{"_type": "Common", "_background": "Bg/Common"}],
                                   "_categories": [{"_backgroundType": "Blueprint", "_itemCategories": ["Blueprint"]}],
                                   "_items": [{"_backgroundType": "RareResource", "_items": ["Nail"]}]})"});
        localExtraFields = R"(, "ItemBackground": "Settings/Backgrounds")";
        // Park's two levels hang on tasks 1 and 2, so completing only task 1 gives level 1 and
        // completing both gives level 2. Diner has level 0, the value whose text is empty, and
        // Military waits for task 4, which no test completes.
        Load(R"({"_scavenges": [
            {"_scavengeType": "Park", "_hintType": "Scav_Park", "_levelSettings": [
                {"_scene": "E2_Scav_Park", "_taskToUnlock": "Tasks/T1", "_level": 1, "_title": "Park", "_icon": "Sprites/Park",
                 "_itemsToFind": ["Wood", "PistolBlueprint", "Metal", "Nail", "Rubber"]},
                {"_scene": "E3_Scav_Park", "_taskToUnlock": "Tasks/T2", "_level": 2, "_title": "Big park",
                 "_itemsToFind": ["ShotgunBlueprint", "Wood", "RifleBlueprint", "PistolBlueprint"]}]},
            {"_scavengeType": "Diner", "_hintType": "Scav_Diner", "_levelSettings": [
                {"_scene": "E2_Scav_Diner", "_taskToUnlock": "Tasks/T3", "_level": 0, "_title": "Diner"}]},
            {"_scavengeType": "Military", "_hintType": "Scav_Military", "_levelSettings": [
                {"_scene": "E3_Scav_Military", "_taskToUnlock": "Tasks/T4", "_level": 3, "_title": "Camp"}]}]})");
        ui = ExpeditionsTests::MakeShippedUi(
            host, {"ScavengeMapWindow", "ScavengeMapResourceIcon", "ScavengeEntranceWindow", "ScavengeEntranceItemView",
                   "ResourcesPanel", "ResourcesPanelItemView"},
            {"ScavengeMapWindow", "ScavengeEntranceWindow"});
        ASSERT_NE(ui, nullptr);
        adapter = std::make_unique<Tundralis::UI::UIModelPersistentAdapter>(*ui);
        models.Add(*scavenges);
        models.Add(*inventory);
        models.Add(*settings);
        models.Add(*adapter);
        // Pete's contact carries the id of dock and opens with task 2. Ann's id belongs to no
        // deliverable, so findDeliverable gives null for it and it drops out of the list.
        contacts.list = {Contact(Here, "Sprites/Dock", "Dock", "Sprites/Pete", Task(2), {ItemId::Wood, ItemId::Nail}, "Pete"),
                         Contact(Elsewhere, "Sprites/Farm", "Farm", "Sprites/Ann", Task(1), {ItemId::Metal}, "Ann")};
    }

    static constexpr const char* Here = "de000000-0000-0000-0000-000000000001";
    static constexpr const char* Elsewhere = "de000000-0000-0000-0000-000000000002";

    // The story with these tasks completed, task `current` current, and the
    // hint types the current task lists; the latest reached task is `reached`.
    ScavengeMapWindowViewModel::Context Context(std::set<int> completed, int current, std::vector<TaskHintType> hints = {},
                                                int reached = 0) {
        ScavengeMapWindowViewModel::Context c;
        c.models = &models;
        c.scavenges = scavenges.get();
        c.story = Story(completed, current);
        c.isCurrentTaskHint = [hints](TaskHintType type) {
            return std::find(hints.begin(), hints.end(), type) != hints.end();
        };
        c.items = settings->Local().Items<Tundralis::ItemsSettings>();
        c.backgrounds = settings->Local().ItemBackground<Tundralis::ItemBackgroundSettings>();
        c.ui = ui;
        c.contacts = &contacts;
        c.findDeliverable = [this](const Tundralis::LootDeliveryContactSettings& contact) -> Tundralis::ILootDeliverable* {
            return contact.deliverableId == dock.Id() ? &dock : nullptr;
        };
        // This number is independent of the completed and current tasks. The default 0 lies below
        // each task number, so a contact's task does not count as reached unless the test passes a
        // value.
        c.latestReachedTaskNumber = [reached] { return reached; };
        // Tasks are recognised by pointer, which relies on the same address giving the same asset
        // each time it is loaded. A pointer that matches none of the four gives -1.
        c.taskNumber = [this](const Tundralis::Gameplay::Tasks::TaskSettings* task) {
            for (int number : {1, 2, 3, 4})
                if (task == Task(number)) return number;
            return -1;
        };
        return c;
    }

    // Shows the map and gives it the view model through the callback of ShowWindow. Showing takes
    // a few frames, so this steps at most ten and stops as soon as the window is registered; if it
    // does not come the result is null, which callers check first.
    ScavengeMapWindow* Open(std::shared_ptr<ScavengeMapWindowViewModel> viewModel) {
        ui->ShowWindow<ScavengeMapWindow>([viewModel](ScavengeMapWindow* window) { window->Init(viewModel); });
        for (int i = 0; i < 10 && ui->GetWindow<ScavengeMapWindow>() == nullptr; ++i) host.StepFrames(1);
        return ui->GetWindow<ScavengeMapWindow>();
    }
    static Engine::GameObject* Child(Engine::Component& root, const std::string& path) {
        Engine::Transform* found = root.GetGameObject()->GetTransform().Find(path);
        return found != nullptr ? found->GetGameObject() : nullptr;
    }
    // A missing object counts as not active, so the path has to be right for a false answer to
    // mean hidden. Just the object's own flag is read; an inactive parent does not change the
    // answer.
    static bool Active(Engine::Component& root, const std::string& path) {
        Engine::GameObject* object = Child(root, path);
        return object != nullptr && object->IsActiveSelf();
    }
    // The shown resource icons of a location view.
    static std::vector<std::string> Resources(Engine::Component& view) {
        std::vector<std::string> sprites;
        for (const auto& child : Child(view, "Resources")->Children())
            if (child->IsActiveSelf()) sprites.push_back(child->GetComponent<Engine::Image>()->GetSprite());
        return sprites;
    }

    Brask::UICore::UIModel* ui = nullptr;
    std::unique_ptr<Tundralis::UI::UIModelPersistentAdapter> adapter;
    Tests::ModelsByType models;
    ContactList contacts;
    Deliverable dock{Here};
};

// Task 1 is complete and task 4 is not, so Park is open at level 1 and Military is locked. Park's
// finds keep the order of the settings, pistol blueprint before nail. Views follow the view
// models: Park, Diner, Military, dock.
TEST_F(ScavengeMapTest, OpenAndLockedPlacesShowTheirLooksPathsAndRareFinds) {
    ScavengeMapWindow* window = Open(std::make_shared<ScavengeMapWindowViewModel>(Context({1}, 3, {}, 3), false, ScavengeType::None));
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->ViewModel()->LocationViewModels().size(), 4u) << "three scavenges and the contact in this scene";
    Tundralis::ScavengeMapLocationView& park = *window->LocationViews()[0].Get();
    EXPECT_EQ(Child(park, "Title")->GetComponent<Engine::Text>()->GetText(), "Park");
    EXPECT_EQ(Child(park, "Icon")->GetComponent<Engine::Image>()->GetSprite(), "Sprites/Park");
    EXPECT_TRUE(Active(park, "Button"));
    EXPECT_TRUE(Active(park, "Level"));
    EXPECT_FALSE(Active(park, "Locked"));
    EXPECT_EQ(Child(park, "Level/Text")->GetComponent<Engine::Text>()->GetText(), "1");
    EXPECT_EQ(Resources(park), (std::vector<std::string>{"Sprites/Pistol", "Sprites/Nail"}));
    EXPECT_TRUE(Active(*window, "Paths/P0"));
    const auto& parkModel = dynamic_cast<ScavengeMapLocationViewModel&>(*window->ViewModel()->LocationViewModels()[0]);
    ASSERT_NE(parkModel.LevelSettings(), nullptr);
    EXPECT_EQ(parkModel.LevelSettings()->Level(), 1) << "the level that applies now";

    Tundralis::ScavengeMapLocationView& camp = *window->LocationViews()[2].Get();
    EXPECT_EQ(Child(camp, "Locked/Title")->GetComponent<Engine::Text>()->GetText(), "Camp");
    EXPECT_TRUE(Active(camp, "Locked"));
    EXPECT_FALSE(Active(camp, "Button"));
    EXPECT_FALSE(Active(camp, "Level"));
    EXPECT_FALSE(Active(camp, "Resources"));
    EXPECT_FALSE(Active(*window, "Paths/P2"));
    // Four view models fill views 0 to 3; the fifth view has nothing to show and must be switched
    // off.
    EXPECT_FALSE(window->LocationViews()[4]->GetGameObject()->IsActiveSelf());
}

// With tasks 1 and 2 complete, level 2 applies. It lists three blueprints besides Wood, so the
// view model has three sprites, but the view shows just the first two, shotgun and rifle.
TEST_F(ScavengeMapTest, AtMostTwoFindsShowAndAReopenedMapHidesTheSurplus) {
    ScavengeMapWindow* window = Open(std::make_shared<ScavengeMapWindowViewModel>(Context({1, 2}, 3), false, ScavengeType::None));
    ASSERT_NE(window, nullptr);
    Tundralis::ScavengeMapLocationView& park = *window->LocationViews()[0].Get();
    EXPECT_EQ(park.ViewModel()->ItemsSprites().size(), 3u);
    EXPECT_EQ(Resources(park), (std::vector<std::string>{"Sprites/Shotgun", "Sprites/Rifle"}));
    // Init runs a second time on the same window, now with only task 1 complete, so the view must
    // replace the old sprites and not add to them: still two images, with pistol and nail.
    window->Init(std::make_shared<ScavengeMapWindowViewModel>(Context({1}, 3), false, ScavengeType::None));
    EXPECT_EQ(Resources(park), (std::vector<std::string>{"Sprites/Pistol", "Sprites/Nail"}));
    EXPECT_EQ(park.ResourceImages().size(), 2u) << "the icons are reused";
}

// The Diner at index 1 has level 0 and is open because task 3 is complete, so an empty level text
// does not mean a locked place.
TEST_F(ScavengeMapTest, TheLevelTextHasNoDigitsForLevelZero) {
    for (const auto& [level, text] : std::vector<std::pair<int, std::string>>{{0, ""}, {3, "3"}, {12, "12"}})
        EXPECT_EQ(ScavengeMapLocationViewModel::FormatLevel(level), text) << level;
    ScavengeMapWindowViewModel map(Context({3}, 4), false, ScavengeType::None);
    EXPECT_EQ(map.LocationViewModels()[1]->LevelString(), "");
    EXPECT_TRUE(map.LocationViewModels()[1]->IsUnlocked());
}

// Which scavenge locations hint as the map opens.
struct HintCase {
    const char* name;
    bool wasButtonHintActive;
    ScavengeType overrideType;
    std::vector<TaskHintType> taskHints;
    std::set<int> completed;
    std::vector<bool> hinted;  // Park, Diner, Military
};

void PrintTo(const HintCase& c, std::ostream* out) { *out << c.name; }

class MapHints : public ScavengeMapTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(MapHints, OnlyTheMeantUnlockedPlaceHints) {
    const HintCase& c = GetParam();
    ScavengeMapWindowViewModel map(Context(c.completed, 0, c.taskHints), c.wasButtonHintActive, c.overrideType);
    std::vector<bool> hinted;
    // The first three entries are the scavenge places; the fourth is the dock contact, which has
    // no part in the expected values.
    for (size_t i = 0; i < 3; ++i)
        hinted.push_back(dynamic_cast<ScavengeMapLocationViewModel&>(*map.LocationViewModels()[i]).ShowHintOnOpen());
    EXPECT_EQ(hinted, c.hinted);
}

// The four cases separate the conditions. In the first, Park is open and hinted by the task, yet
// the Diner override wins; in the second, Diner lacks task 3 and stays silent. In the third, Park
// and Military are both hinted but Military still needs task 4, so Park alone remains. In the
// last, Diner is open and named, but the button was not hinting.
INSTANTIATE_TEST_SUITE_P(
    Scavenges, MapHints,
    ::testing::Values(
        HintCase{"TheOverrideHintsOnlyThatPlace", true, ScavengeType::Diner, {TaskHintType::Scav_Park}, {1, 3}, {false, true, false}},
        HintCase{"ALockedOverridePlaceDoesNotHint", true, ScavengeType::Diner, {}, {1}, {false, false, false}},
        HintCase{"WithoutOverrideTheTasksHintsCount", true, ScavengeType::None,
                 {TaskHintType::Scav_Park, TaskHintType::Scav_Military}, {1, 3}, {true, false, false}},
        HintCase{"AButtonThatWasNotHintingHintsNothing", false, ScavengeType::Diner, {}, {1, 3}, {false, false, false}}),
    [](const ::testing::TestParamInfo<HintCase>& info) { return std::string(info.param.name); });

// The contact's task has number 2. With 1 as the latest reached task the dock is locked and its
// picture is empty; with 2 it opens, although task 2 is not among the completed ones. The list has
// four entries both times because Ann's contact has no deliverable.
TEST_F(ScavengeMapTest, OnlyContactsInTheSceneAreListedUnlockedOnceTheirTaskIsReached) {
    ScavengeMapWindowViewModel before(Context({1}, 1, {}, 1), false, ScavengeType::None);
    ASSERT_EQ(before.LocationViewModels().size(), 4u);
    const auto& locked = *before.LocationViewModels()[3];
    EXPECT_EQ(locked.LocationTitle(), "Dock");
    EXPECT_FALSE(locked.IsUnlocked());
    EXPECT_EQ(locked.NpcIcon(), "");

    ScavengeMapWindowViewModel reached(Context({1}, 2, {}, 2), false, ScavengeType::None);
    const auto& dockLocation = *reached.LocationViewModels()[3];
    EXPECT_TRUE(dockLocation.IsUnlocked()) << "reached, not yet completed";
    EXPECT_EQ(dockLocation.NpcIcon(), "Sprites/Pete");
    EXPECT_EQ(dockLocation.LocationIcon(), "Sprites/Dock");
    // The contact is given no level here, so this 1 comes from the view model. Its loot is not
    // filtered either: Wood appears, unlike in Park's finds.
    EXPECT_EQ(dockLocation.LevelString(), "1");
    EXPECT_EQ(dockLocation.ItemsSprites(), (std::vector<std::string>{"Sprites/Wood", "Sprites/Nail"}));
    reached.LocationViewModels()[3]->HandleButtonClick();
    EXPECT_EQ(dock.opened, 1);
}

// The map stays registered while the entrance shows over it, so the two are closed one after the
// other, entrance first. Hiding takes frames as well, hence the steps after each click.
TEST_F(ScavengeMapTest, APlaceOpensItsEntranceWindowOnTopAndBackHidesTheMap) {
    ScavengeMapWindow* window = Open(std::make_shared<ScavengeMapWindowViewModel>(Context({1}, 3), false, ScavengeType::None));
    ASSERT_NE(window, nullptr);
    window->LocationViews()[0]->OnButtonClick();
    for (int i = 0; i < 10 && ui->GetWindow<Tundralis::ScavengeEntranceWindow>() == nullptr; ++i) host.StepFrames(1);
    auto* entrance = ui->GetWindow<Tundralis::ScavengeEntranceWindow>();
    ASSERT_NE(entrance, nullptr);
    EXPECT_EQ(entrance->ViewModel()->TitleText(), "Park");
    EXPECT_NE(ui->GetWindow<ScavengeMapWindow>(), nullptr) << "the map stays under it";
    entrance->OnCloseClicked();
    host.StepFrames(3);
    window->OnBackClicked();
    host.StepFrames(3);
    EXPECT_EQ(ui->GetWindow<ScavengeMapWindow>(), nullptr);
}

// Opens the map from the models alone, without the Context of the other tests. Neither contacts
// nor a story are available then, so the list has just the three scavenges and even the first is
// locked.
TEST_F(ScavengeMapTest, AMapOverTheStatesModelsListsEveryScavenge) {
    ScavengeMapWindow::Open(models, false, ScavengeType::None);
    for (int i = 0; i < 10 && ui->GetWindow<ScavengeMapWindow>() == nullptr; ++i) host.StepFrames(1);
    ScavengeMapWindow* window = ui->GetWindow<ScavengeMapWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->ViewModel()->LocationViewModels().size(), 3u) << "no contacts asset: no deliveries";
    EXPECT_FALSE(window->ViewModel()->LocationViewModels()[0]->IsUnlocked()) << "no story: nothing open";
}

}  // namespace ScavengeMapWindowTestsLocal
}  // namespace ScavengesTests
