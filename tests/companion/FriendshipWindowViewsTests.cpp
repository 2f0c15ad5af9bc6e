/*
 * Runs the dog's friendship windows and the abilities window from their shipped templates and
 * checks what they show and what their buttons do. The fixture builds inventory, friendship model
 * and window owner, then its Open helpers show a window over a real view model whose callbacks are
 * mostly written to one shared list. Tests find labels and buttons by their path in the template,
 * tap them, and compare texts, sprites, points and that list. Showing and hiding need frames to
 * pass before the result is read. The last test opens the windows through triggers instead, by way
 * of the world windows model.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "companion/FriendshipableObject.h"
#include "companion/abilities/CompanionAbilitiesWindow.h"
#include "companion/abilities/CompanionAbilityWindowViewModel.h"
#include "companion/abilities/RegisterAbilitiesTypes.h"
#include "companion/friendship/CompanionFriendshipWindowTrigger.h"
#include "companion/friendship/FriendshipModel.h"
#include "companion/friendship/FriendshipableObjectsSettings.h"
#include "companion/friendship/RegisterFriendshipTypes.h"
#include "companion/windows/AbilitiesGroupView.h"
#include "companion/windows/AbilityView.h"
#include "companion/windows/CompanionFriendshipIncreaseViewModel.h"
#include "companion/windows/CompanionFriendshipUpgradeWindow.h"
#include "companion/windows/CompanionFriendshipUpgradeWindowViewModel.h"
#include "companion/windows/FriendshipIncreaseWindow.h"
#include "companion/windows/FriendshipInspectViewModel.h"
#include "companion/windows/FriendshipInspectWindow.h"
#include "companion/windows/HiddenAbilitiesGroupView.h"
#include "companion/windows/LockedAbilitiesGroupView.h"
#include "companion/windows/UnlockedAbilitiesGroupView.h"
#include "crafting/views/IScavengeActivity.h"
#include "hud/UIModelPersistentAdapter.h"
#include "hud/anim/FloatWithFadeAnimation.h"
#include "hud/anim/PunchAnimation.h"
#include "hud/worldwindows/WorldWindowRow.h"
#include "hud/worldwindows/WorldWindowsModel.h"
#include "items/catalogue/IVisualEffects.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "items/inventory/InventoryModelPartsFactory.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Image.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"
#include "spine/models/ModelBase.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/companion/InspectedDogSettings.h"
#include "tests/items/ItemsTestSupport.h"
#include "tests/support/ModelsByType.h"
#include "tests/support/ShippedContent.h"
#include "tests/ui_framework/facade_Fixture.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonWithVisuals.h"
#include "upgrades/windows/ProgressBarViewAnimated.h"

namespace FriendshipWindowViewsTestsLocal {

using namespace Tundralis;
using Gameplay::Companion::CompanionFriendshipInspectTrigger;
using Gameplay::Companion::CompanionFriendshipUpgradeTrigger;
using Gameplay::Companion::FriendshipableObject;
using Lines = std::vector<std::string>;

// A fixed start for the clock, so that the remaining cooldown comes out the same on each run.
constexpr std::int64_t T0 = 1'800'000'000;
constexpr FriendshipableObjectId Dog = FriendshipableObjectId::DogCompanion;
// Follows the number in the points labels. The leading space belongs to the expected text, so one
// point reads "+1", a space and the sprite tag.
constexpr const char* Heart = " <sprite=\"heart\" index=0>";

// Counts the engagements that reach the dog itself, which the friendship points alone would not
// show.
class PettedDog : public FriendshipableObject {
public:
    void OnBaseInteractionEngaged(Gameplay::Character*) override { ++pettings; }
    int pettings = 0;
};

// Keeps the type of the effects played through the VisualEffectInfo overload, in order. The
// destructible overload is required by the interface but leaves no trace in the list.
struct RecordingEffects : ModelBase, Gameplay::IVisualEffects {
    void Play(const Gameplay::VisualEffectInfo& info) override { played.push_back(info.Type); }
    void Play(const Gameplay::DestructibleVfxInfo&) override {}
    std::vector<Gameplay::VisualEffectType> played;
};

// Lets a test say whether a scavenge is running by setting one flag, even after the world windows
// model has been built.
struct Scavenging : ModelBase, IScavengeActivity {
    bool IsScavengeActive() const override { return active; }
    bool active = false;
};

// What the abilities window is given, as a progressable's view model would list it.
struct ListedAbilities : ICompanionAbilityWindowViewModel {
    int CurrentLevel() const override { return level; }
    const std::vector<std::string>& UnlockedAbilities() const override { return unlocked; }
    const LockedPerLevel& LockedAbilitiesPerLevel() const override { return locked; }
    void HandleBackButtonClick() override { ++backs; }
    void Dispose() override {}
    int level = 0;
    std::vector<std::string> unlocked;
    LockedPerLevel locked;
    int backs = 0;
};

// Registers the component types and returns each window's name with the text of its template. It
// is called for the argument of the FacadeWorld base, so the types are registered before that base
// and the fixture's own constructor body run.
std::vector<std::pair<std::string, std::string>> ShippedWindows() {
    auto& types = Engine::TypeRegistry::Global();
    RegisterFriendshipTypes(types);
    RegisterAbilitiesTypes(types);
    // These types are registered one by one, next to the friendship, abilities and platform sets.
    // The names are strings, so renaming a class leaves them unchanged.
    types.Register<ProgressBarViewAnimated>("Tundralis.ProgressBarViewAnimated");
    types.Register<UI::FloatWithFadeAnimation>("Tundralis.UI.FloatWithFadeAnimation");
    types.Register<UI::PunchAnimation>("Tundralis.UI.PunchAnimation");
    types.Register<Brask::UICore::UIButtonWithVisuals>("Brask.UICore.UIButtonWithVisuals");
    Engine::RegisterPlatformUiInputTypes(types);
    std::vector<std::pair<std::string, std::string>> windows;
    for (const char* name : {"FriendshipInspectWindow", "FriendshipIncreaseWindow", "CompanionFriendshipUpgradeWindow",
                             "CompanionAbilitiesWindow"})
        windows.emplace_back(name, Tests::ShippedText(std::string("templates/") + name + ".json"));
    return windows;
}

// The dog's friendship windows from their shipped templates on a real window
// stack: levels at 1, 3, 6 and 10 points, a 90 s cooldown, upgrades attack
// +10 % (level 1), loot +20 % (2), attack +30 % (3), loot +40 % (4), pettings
// worth 1 and 5 points, the paid one for 5 food cans of which the player holds 3.
class FriendshipWindowViewsTest : public ItemsTests::InventoryFixture, public FacadeTests::FacadeWorld {
protected:
    // The order matters here: the clock is set and the registry emptied first, then the catalogue,
    // the inventory, the dog and its settings are made, and the friendship model comes after the
    // settings it points to.
    FriendshipWindowViewsTest() : FacadeWorld(ShippedWindows()) {
        Engine::Clock::Set(T0);
        SceneObjectsRegistry::Clear();
        SceneObjectsRegistry::PauseExcluding(false);
        // The row and group views are not windows of the stack, so they are written as content
        // files under the same templates path instead of being passed to the base.
        for (const char* name : {"AbilityView", "UnlockedAbilitiesGroupView", "LockedAbilitiesGroupView",
                                 "HiddenAbilitiesGroupView"})
            FacadeWorld::host.WriteContent(std::string("templates/") + name + ".json",
                                           Tests::ShippedText(std::string("templates/") + name + ".json"));
        // The catalogue holds only the currency of the paid option. Its icon is the sprite the
        // upgrade window is later expected to show beside the price.
        const ItemsSettings* items =
            LoadCatalogue(R"({"_resources": [{"_id": "FoodCans", "_namePlural": "Food cans", "_icon": "Sprites/FoodCans"}]})");
        inventory = std::make_unique<InventoryModel>(items, nullptr, MakeInventoryModelParts(items, nullptr, {}));
        inventory->LoadSync();
        // Three cans against a price of five leave the paid option two short, which the upgrade
        // test later makes up with exactly two more.
        inventory->Add(ItemId::FoodCans, 3, "Test");
        itemsSettings = items;

        // Fills the settings before the model below is given their address and loaded.
        CompanionTests::SetInspectedDog(friendshipSettings);
        petted = Engine::GameObject::Create("Dog")->AddComponent<PettedDog>();
        friendship = std::make_unique<FriendshipModel>(&friendshipSettings, nullptr);
        friendship->LoadSync();
        owner = MakeOwner("DogAnchor", {0, 0, 10});
    }
    // Tears down from the users to the used. The view models made by the Open helpers hold a raw
    // pointer to the friendship model, so the windows are released and two frames pass before that
    // model is destroyed. The registry and the clock are shared by the whole process, so both are
    // put back for the next test.
    ~FriendshipWindowViewsTest() override {
        worldWindows.reset();
        ui->ReleaseAllWorldWindows();
        Frames(2);
        friendship.reset();
        SceneObjectsRegistry::Clear();
        Engine::Clock::UseDeviceClock();
    }

    // Gives the window of type W shown on the given owner, or on the fixture's owner by default,
    // and null when there is none. Tests use the null to prove that a window has closed.
    template <typename W>
    W* Shown(Brask::UICore::UIOwner* on = nullptr) {
        W* window = nullptr;
        return ui->TryGetWorldWindow<W>(on != nullptr ? on : owner, window) ? window : nullptr;
    }
    // Looks up a child by its path below the window and returns the wanted component on it, or
    // null when the path leads nowhere. Callers that use the result directly need a path that
    // exists in the template.
    template <typename T>
    static T* Part(Engine::Component* window, const char* path) {
        Engine::Transform* found = window->GetGameObject()->GetTransform().Find(path);
        return found != nullptr ? found->GetGameObject()->GetComponent<T>() : nullptr;
    }
    static std::string TextOf(Engine::Component* window, const char* path) {
        Engine::Text* text = Part<Engine::Text>(window, path);
        return text != nullptr ? text->GetText() : "<none>";
    }
    // Judges a button by its sprite alone: the green one counts as enabled. Any other sprite gives
    // false, and so does a missing image.
    static bool LooksEnabled(Engine::Component* window, const char* path) {
        Engine::Image* image = Part<Engine::Image>(window, path);
        return image != nullptr && image->GetSprite() == "UI/Buttons/Green";
    }
    // Invokes the button's click event directly, with no pointer input and no check of its look.
    // That is how tests tap a button that looks disabled. The path must lead to a UIButton, as the
    // result is used without a null check.
    static void Tap(Engine::Component* window, const char* path) {
        Part<Brask::UICore::UIButton>(window, path)->onClick().Invoke();
    }
    // Collects a group's row texts from first to last. When a list is passed, it also notes for
    // each row whether the label is centred, which is how a locked row differs from an unlocked
    // one. That list is appended to and not emptied, so a caller that uses it again clears it
    // first.
    static Lines RowsOf(const AbilitiesGroupView& group, std::vector<bool>* locked = nullptr) {
        Lines rows;
        for (const auto& row : group.Rows()) {
            rows.push_back(row->Label()->GetText());
            if (locked != nullptr) locked->push_back(row->Label()->GetAlignment() == Engine::TextAnchor::MiddleCenter);
        }
        return rows;
    }

    // Shows the inspect window over the real dog view model, with the shop, the hiding and the
    // increase window replaced by entries in the list. The window therefore stays open after a
    // petting and its redraw can be checked. The result is null if the window is not shown after
    // three frames.
    FriendshipInspectWindow* OpenInspect() {
        FriendshipInspectViewModel::Context context;
        context.friendship = friendship.get();
        context.companionIcon = "Sprites/Companions/Dog";
        context.openShop = [this] { calls.push_back("shop"); };
        DogInspectWindowViewModel::DogContext dog;
        dog.dog = petted;
        dog.hideWindow = [this] { calls.push_back("hidden"); };
        dog.openIncreaseWindow = [this](int points) { calls.push_back("increase +" + std::to_string(points)); };
        auto viewModel = std::make_shared<DogInspectWindowViewModel>(std::move(context), std::move(dog));
        // The lambda captures the shared pointer by value, so the view model stays alive even if
        // the window is initialised after this function has moved on.
        ui->ShowWorldWindow<FriendshipInspectWindow>(owner, [viewModel](FriendshipInspectWindow* w) { w->Init(viewModel); });
        Frames(3);
        return Shown<FriendshipInspectWindow>();
    }

    // Shows the upgrade window over the real view model, inventory and catalogue, so a paid tap
    // really spends cans and adds points. Only the follow-up windows are replaced by entries in
    // the list.
    CompanionFriendshipUpgradeWindow* OpenUpgrade() {
        CompanionFriendshipUpgradeWindowViewModel::Context context;
        context.friendship = friendship.get();
        context.inventory = inventory.get();
        context.items = itemsSettings;
        context.headerIcon = "Sprites/Companions/Dog";
        context.openIncreaseWindow = [this](int points) { calls.push_back("increase +" + std::to_string(points)); };
        // Notes the amount of the first offered item and the placement. With three cans held and a
        // price of five the entry says 5, so the offer names the whole price and not the two that
        // are missing. The list of items must not be empty.
        context.showGetMoreItems = [this](const std::vector<ItemTypeAmountPair>& items, const std::string& placement) {
            calls.push_back("offer " + std::to_string(items.front().Amount()) + " " + placement);
        };
        auto viewModel = std::make_shared<DogCompanionFriendshipUpgradeWindowViewModel>(std::move(context));
        ui->ShowWorldWindow<CompanionFriendshipUpgradeWindow>(owner,
                                                              [viewModel](CompanionFriendshipUpgradeWindow* w) { w->Init(viewModel); });
        Frames(3);
        return Shown<CompanionFriendshipUpgradeWindow>();
    }

    // The world windows over the rows, with the friendship and the inventory in the holder.
    UI::WorldWindowsModel& Rows() {
        // The adapter is made first, since the holder takes it by reference along with the models,
        // and the world windows model then gets the holder's address. Call this once per test: a
        // second call would replace the adapter that was already added to the holder.
        adapter = std::make_unique<UI::UIModelPersistentAdapter>(*ui);
        models.Add(*adapter);
        models.Add(*friendship);
        models.Add(*inventory);
        models.Add(scavenging);
        UI::WorldWindowsModel::Collaborators c;
        c.models = &models;
        worldWindows = std::make_unique<UI::WorldWindowsModel>(std::move(c));
        return *worldWindows;
    }
    // Builds a trigger below the window owner, with a marker child and a collider of its own. The
    // parts and the start state are set before Init, because Init applies the start state to them.
    template <typename Trigger>
    Trigger* MakeTrigger() {
        Engine::GameObject* object = Engine::GameObject::Create("Trigger", &owner->GetGameObject()->GetTransform());
        Engine::GameObject* marker = Engine::GameObject::Create("Paw", &object->GetTransform());
        auto* collider = object->AddComponent<Engine::BoxCollider>();
        auto* trigger = object->AddComponent<Trigger>();
        trigger->SetParts(marker, collider, nullptr, owner);
        trigger->SetActiveAtStart(true);
        trigger->Init(Dog);
        return trigger;
    }

    // Declared before the friendship model that points to it. Members are destroyed in reverse
    // order, so the settings outlive the model.
    FriendshipableObjectsSettings friendshipSettings;
    const ItemsSettings* itemsSettings = nullptr;
    std::unique_ptr<InventoryModel> inventory;
    PettedDog* petted = nullptr;
    std::unique_ptr<FriendshipModel> friendship;
    Brask::UICore::UIOwner* owner = nullptr;
    // What the replaced callbacks of both Open helpers wrote, in order. Several tests compare the
    // whole list, so an extra entry in a callback changes their expectations.
    std::vector<std::string> calls;
    // Holds the models that Rows adds. It is declared before the world windows model, which keeps
    // working through its address.
    Tests::ModelsByType models;
    Scavenging scavenging;
    std::unique_ptr<UI::UIModelPersistentAdapter> adapter;
    std::unique_ptr<UI::WorldWindowsModel> worldWindows;
};

TEST_F(FriendshipWindowViewsTest, TheInspectWindowShowsTheLevelTheUpgradeGroupsAndTheFreePetting) {
    friendship->AddFriendshipPoints(Dog, 5);  // level 2, one point short of level 3
    FriendshipInspectWindow* window = OpenInspect();
    ASSERT_NE(window, nullptr);
    // Five points lie between the thresholds of 3 and 6, hence level 2. The number is compared
    // with its colour and size tags, as the label holds rich text.
    EXPECT_EQ(TextOf(window, "Panel/Level"), "Level <color=#FFDC7D><size=52>2</size></color>");
    EXPECT_EQ(TextOf(window, "Panel/Free/Label"), "Free");
    EXPECT_TRUE(LooksEnabled(window, "Panel/Free"));
    EXPECT_EQ(TextOf(window, "Panel/Free/Amount"), std::string("+1") + Heart);
    EXPECT_EQ(TextOf(window, "Panel/Shop/Label"), "Pet Shop");
    EXPECT_EQ(Part<Engine::Image>(window, "Panel/Shop/Icon")->GetSprite(), "Sprites/Companions/Dog");

    // One unlocked group without a level, first; level 3 listed, level 4 a single "Locked" line.
    const AbilityGroupsList& groups = window->Groups();
    ASSERT_NE(groups.Unlocked(), nullptr);
    EXPECT_NE(dynamic_cast<UnlockedAbilitiesGroupView*>(groups.Unlocked()), nullptr);
    // The level label exists but is switched off here, while the abilities window in a later test
    // shows the level of its unlocked group.
    EXPECT_FALSE(groups.Unlocked()->LevelLabel()->GetGameObject()->IsActiveSelf());
    std::vector<bool> locked;
    // Levels 1 and 2 are reached and differ in kind, so both lines stand, and neither is centred.
    EXPECT_EQ(RowsOf(*groups.Unlocked(), &locked), (Lines{"Attack +10%", "Loot +20%"}));
    EXPECT_EQ(locked, (std::vector<bool>{false, false}));
    EXPECT_EQ(groups.Unlocked()->GetTransform()->GetSiblingIndex(), 0);
    ASSERT_EQ(groups.Locked().size(), 2u);
    EXPECT_NE(dynamic_cast<LockedAbilitiesGroupView*>(groups.Locked()[0].Get()), nullptr);
    EXPECT_EQ(groups.Locked()[0]->LevelLabel()->GetText(), "Lv 3");
    // RowsOf appends, so without this the flags of the two unlocked rows would still be in front
    // of the new one.
    locked.clear();
    EXPECT_EQ(RowsOf(*groups.Locked()[0], &locked), (Lines{"Attack +30%"}));
    EXPECT_EQ(locked, (std::vector<bool>{true}));
    // Level 4 is two above the current level 2. Only the next level shows its upgrades, and the
    // ones after it get the hidden kind of group.
    EXPECT_NE(dynamic_cast<HiddenAbilitiesGroupView*>(groups.Locked()[1].Get()), nullptr);
    EXPECT_EQ(groups.Locked()[1]->LevelLabel()->GetText(), "Lv 4");
    EXPECT_EQ(RowsOf(*groups.Locked()[1]), (Lines{"Locked"}));

    // A petting reaches level 3: the lists are drawn again and the button counts the cooldown down.
    Tap(window, "Panel/Free");
    // The petting asks for the hiding first and for the increase window second, with the points it
    // brought.
    EXPECT_EQ(calls, (Lines{"hidden", "increase +1"}));
    // 5 + 1 = 6 is exactly the threshold of level 3, so reaching a threshold is enough to gain its
    // level.
    EXPECT_EQ(friendship->GetCurrentPoints(Dog), 6);
    // The test calls the model's Update itself. The cooldown has only just begun, so its 90
    // seconds read as 01m 30s.
    friendship->Update();
    Seconds(3.0f);
    EXPECT_EQ(TextOf(window, "Panel/Free/Label"), "01m 30s");
    EXPECT_FALSE(LooksEnabled(window, "Panel/Free"));
    EXPECT_EQ(TextOf(window, "Panel/Level"), "Level <color=#FFDC7D><size=52>3</size></color>");
    ASSERT_NE(window->Groups().Unlocked(), nullptr);
    // Attack +30% takes the place of attack +10% in the same first row instead of adding a third
    // line. The loot line stays as it was.
    EXPECT_EQ(RowsOf(*window->Groups().Unlocked()), (Lines{"Attack +30%", "Loot +20%"}));
    ASSERT_EQ(window->Groups().Locked().size(), 1u);
    EXPECT_EQ(window->Groups().Locked()[0]->LevelLabel()->GetText(), "Lv 4");
    // Level 4 has become the next level, so the line that read "Locked" before now shows the
    // upgrade.
    EXPECT_EQ(RowsOf(*window->Groups().Locked()[0]), (Lines{"Loot +40%"}));

    // A tap during the cooldown pets nothing; the shop button opens the pet shop.
    Tap(window, "Panel/Free");
    Tap(window, "Panel/Shop");
    EXPECT_EQ(calls, (Lines{"hidden", "increase +1", "shop"}));
    EXPECT_EQ(friendship->GetCurrentPoints(Dog), 6);

    ui->HideWorldWindow<FriendshipInspectWindow>(owner);
    Frames(3);
    // The pointer from before the hide is still read here, so the check depends on the window
    // object outliving its hiding. Only its groups are expected to be gone.
    EXPECT_EQ(window->Groups().Unlocked(), nullptr) << "a hidden window keeps no groups";
    EXPECT_TRUE(window->Groups().Locked().empty());
}

TEST_F(FriendshipWindowViewsTest, AtTheMaximumLevelTheInspectButtonReadsMaxLevelWithTheDisabledLook) {
    // Ten points are the threshold of level 4, the last one, so no locked level is left to list.
    friendship->AddFriendshipPoints(Dog, 10);
    FriendshipInspectWindow* window = OpenInspect();
    ASSERT_NE(window, nullptr);
    friendship->Update();
    EXPECT_EQ(TextOf(window, "Panel/Free/Label"), "Max level");
    EXPECT_FALSE(LooksEnabled(window, "Panel/Free"));
    // Four upgrades of two kinds are unlocked, but a later one replaces an earlier one of its
    // kind, which leaves two rows.
    EXPECT_EQ(window->Groups().Unlocked()->Rows().size(), 2u) << "one line per upgrade kind";
    EXPECT_TRUE(window->Groups().Locked().empty());
    Tap(window, "Panel/Free");
    // Not even the hiding is asked for, so the tap is dropped before any callback runs.
    EXPECT_TRUE(calls.empty());
}

// Plays the increase window twice with its real closing callback, once for a plain point and once
// for a new level, and then cuts a third run short.
TEST_F(FriendshipWindowViewsTest, TheIncreaseWindowFloatsThePointsThenClosesAndPlaysTheEffect) {
    struct Row {
        const char* name;
        int pointsBefore;  // one more reaches level 2 at 3 points, or not
        Gameplay::VisualEffectType effect;
    };
    const Row rows[] = {
        {"short of a level", 1, Gameplay::VisualEffectType::CompanionDog_IncreaseFriendshipPoints},
        {"reaching one", 2, Gameplay::VisualEffectType::CompanionDog_IncreaseFriendshipLevel},
    };
    for (const Row& row : rows) {
        // Adds only the difference to the wanted total. The first row goes from 0 to 1 and ends at
        // 2 after its petting, so the second row starts with 2 - 2 = 0 points to add.
        friendship->AddFriendshipPoints(Dog, row.pointsBefore - friendship->GetCurrentPoints(Dog));
        RecordingEffects effects;
        // Asked before the point is added. In the second row 2 + 1 = 3 reaches level 2, so the
        // answer is true. Asked afterwards, 3 + 1 = 4 would reach nothing and the wrong effect
        // would be chosen.
        const bool willReach = friendship->WillReachNewLevel(Dog, 1);
        CompanionFriendshipIncreaseViewModel::Context c;
        c.friendship = friendship.get();
        c.runner = ui;
        c.effects = &effects;
        // Really hides the window, unlike the recording callbacks of the inspect helper, because
        // the closing itself is checked below.
        c.hideWindow = [this] { ui->HideWorldWindow<FriendshipIncreaseWindow>(owner); };
        auto viewModel = std::make_shared<CompanionFriendshipIncreaseViewModel>(Dog, willReach, std::move(c));
        ui->ShowWorldWindow<FriendshipIncreaseWindow>(owner, [viewModel](FriendshipIncreaseWindow* w) { w->Init(viewModel); });
        Frames(3);
        FriendshipIncreaseWindow* window = Shown<FriendshipIncreaseWindow>();
        ASSERT_NE(window, nullptr) << row.name;
        friendship->AddFriendshipPoints(Dog, 1);
        // The point is already in the model when the animation starts, and the window is told
        // separately how many points to float.
        window->AnimateIncrease(1, nullptr, nullptr);
        Frames(1);
        EXPECT_EQ(TextOf(window, "Panel/Points"), std::string("+1") + Heart) << row.name;
        // Read after a single frame, while the points are still in the air. After the three
        // seconds below the window is gone.
        EXPECT_TRUE(Part<UI::FloatWithFadeAnimation>(window, "Panel/Points")->IsFlying()) << row.name;
        Seconds(3.0f);
        EXPECT_EQ(Shown<FriendshipIncreaseWindow>(), nullptr) << row.name;
        // Exactly one effect per run: a new level plays its own effect in place of the one for
        // points, not in addition to it.
        EXPECT_EQ(effects.played, (std::vector<Gameplay::VisualEffectType>{row.effect})) << row.name;
    }

    // Released before its bar is full: no close, no effect.
    RecordingEffects effects;
    CompanionFriendshipIncreaseViewModel::Context c;
    c.friendship = friendship.get();
    c.runner = ui;
    c.effects = &effects;
    auto viewModel = std::make_shared<CompanionFriendshipIncreaseViewModel>(Dog, false, std::move(c));
    ui->ShowWorldWindow<FriendshipIncreaseWindow>(owner, [viewModel](FriendshipIncreaseWindow* w) { w->Init(viewModel); });
    Frames(3);
    ASSERT_NE(Shown<FriendshipIncreaseWindow>(), nullptr);
    Shown<FriendshipIncreaseWindow>()->AnimateIncrease(1, nullptr, nullptr);
    // Releases the window right after its animation has started. The three seconds that follow
    // were enough for the complete run above, so an empty list shows that the effect was dropped
    // and not merely late.
    ui->ReleaseAllWorldWindows();
    Seconds(3.0f);
    EXPECT_TRUE(effects.played.empty());
}

TEST_F(FriendshipWindowViewsTest, TheUpgradeWindowWarnsWhileThePriceIsShortAndFollowsTheInventory) {
    CompanionFriendshipUpgradeWindow* window = OpenUpgrade();
    ASSERT_NE(window, nullptr);
    // The label is kept in a variable and read again after the purchase of cans, so the open
    // window must update the same label in place.
    Engine::Text* paidLabel = Part<Engine::Text>(window, "Panel/Paid/Label");
    EXPECT_EQ(TextOf(window, "Panel/Content"), "Pet your dog to increase bonding level");
    EXPECT_EQ(paidLabel->GetText(), "5");
    EXPECT_EQ(paidLabel->GetColor(), window->WarningColor());
    EXPECT_FALSE(LooksEnabled(window, "Panel/Paid"));
    // The free option does not depend on the price, so it stays enabled while the paid one is
    // short.
    EXPECT_TRUE(LooksEnabled(window, "Panel/Free"));
    EXPECT_EQ(TextOf(window, "Panel/Free/Points"), std::string("+1") + Heart);
    EXPECT_EQ(TextOf(window, "Panel/Paid/Points"), std::string("+5") + Heart);
    EXPECT_EQ(Part<Engine::Image>(window, "Panel/Paid/Price")->GetSprite(), "Sprites/FoodCans");
    EXPECT_EQ(Part<Engine::Image>(window, "Panel/Header")->GetSprite(), "Sprites/Companions/Dog");

    Tap(window, "Panel/Paid");
    // A tap on the short option is not ignored. It leads to the offer, and no points are added and
    // no increase is recorded.
    EXPECT_EQ(calls, (Lines{"offer 5 rew_GetRes_FriendshipUpgrade"}));
    // 3 + 2 = 5 matches the price exactly, which is enough. No frame passes before the next check,
    // so the window has to react to the inventory change at once.
    inventory->Add(ItemId::FoodCans, 2, "Test");
    EXPECT_TRUE(LooksEnabled(window, "Panel/Paid"));
    EXPECT_EQ(paidLabel->GetColor(), window->InitialLabelColor());
    // If the two colours were equal, the colour checks before and after the change would pass
    // without the label ever changing.
    EXPECT_NE(window->InitialLabelColor(), window->WarningColor());
    Tap(window, "Panel/Paid");
    EXPECT_EQ(calls.back(), "increase +5");
    // The five cans are spent, 5 - 5 = 0, and the five points arrive together with the call for
    // the increase window.
    EXPECT_EQ(inventory->GetAmount(ItemId::FoodCans), 0);
    EXPECT_EQ(friendship->GetCurrentPoints(Dog), 5);
}

TEST_F(FriendshipWindowViewsTest, AnUpgradeWindowOpenedAtTheMaximumLevelShowsMaxLevelAndIgnoresTaps) {
    friendship->AddFriendshipPoints(Dog, 10);
    // Brings the cans to 3 + 10 = 13, well above the price of 5, so only the level can be the
    // reason for the disabled look.
    inventory->Add(ItemId::FoodCans, 10, "Test");
    CompanionFriendshipUpgradeWindow* window = OpenUpgrade();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window, "Panel/Paid/Label"), "Max level");
    EXPECT_EQ(TextOf(window, "Panel/Free/Label"), "Max level");
    // With no price left to pay, the price icon is switched off and the label carries the text
    // alone.
    EXPECT_FALSE(Part<Engine::Image>(window, "Panel/Paid/Price")->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(LooksEnabled(window, "Panel/Paid"));
    EXPECT_FALSE(LooksEnabled(window, "Panel/Free"));
    Tap(window, "Panel/Paid");
    Tap(window, "Panel/Free");
    EXPECT_TRUE(calls.empty());
    // All 13 cans are still there, so the paid tap was stopped before anything was spent.
    EXPECT_EQ(inventory->GetAmount(ItemId::FoodCans), 13);
}

TEST_F(FriendshipWindowViewsTest, TheAbilitiesWindowListsTheUnlockedLevelTheNextOneAndLocksTheRest) {
    auto abilities = std::make_shared<ListedAbilities>();
    abilities->level = 1;
    abilities->unlocked = {"Sniffs out caches", "Abilities 10% more often"};
    // Given in the order 4, 2, 3 and expected on screen as 2, 3, 4, with only level 2 written out
    // because it follows the current level 1.
    abilities->locked = {{4, {"Attacks Wolves"}}, {2, {"Attacks your target", "Abilities 25% more often"}},
                         {3, {"Finds rarer caches"}}};
    ui->ShowWindow<CompanionAbilitiesWindow>([abilities](CompanionAbilitiesWindow* w) { w->Init(abilities); });
    Frames(3);
    // This window is shown without an owner, so Shown cannot find it and the test searches the
    // running objects. Exactly one must exist.
    auto found = FacadeWorld::host.GetRuntime().FindObjectsOfType<CompanionAbilitiesWindow>();
    ASSERT_EQ(found.size(), 1u);
    CompanionAbilitiesWindow* window = found.front();
    const AbilityGroupsList& groups = window->Groups();
    ASSERT_NE(groups.Unlocked(), nullptr);
    EXPECT_EQ(groups.Unlocked()->LevelLabel()->GetText(), "Lv <color=#FFDC7D>1</color>");
    EXPECT_EQ(RowsOf(*groups.Unlocked()), abilities->unlocked);
    ASSERT_EQ(groups.Locked().size(), 3u);
    EXPECT_EQ(groups.Locked()[0]->LevelLabel()->GetText(), "Lv 2");
    // Both abilities of the next level are listed, while the levels after it shrink to a single
    // "Locked" row however many abilities they hold.
    EXPECT_EQ(RowsOf(*groups.Locked()[0]), (Lines{"Attacks your target", "Abilities 25% more often"}));
    EXPECT_EQ(groups.Locked()[1]->LevelLabel()->GetText(), "Lv 3");
    EXPECT_EQ(RowsOf(*groups.Locked()[1]), (Lines{"Locked"}));
    EXPECT_EQ(RowsOf(*groups.Locked()[2]), (Lines{"Locked"}));
    Tap(window, "Panel/Back");
    EXPECT_EQ(abilities->backs, 1);

    // Nothing unlocked at level 0: no unlocked group, and its level label would be hidden anyway.
    auto none = std::make_shared<ListedAbilities>();
    none->locked = {{1, {"Sniffs out caches"}}};
    // Init runs a second time on the open window with another view model. The old unlocked group
    // and the three locked ones must give way to the new list instead of staying beside it.
    window->Init(none);
    EXPECT_EQ(window->Groups().Unlocked(), nullptr);
    ASSERT_EQ(window->Groups().Locked().size(), 1u);
    // At level 0 the next level is 1, so its ability is written out and not hidden.
    EXPECT_EQ(RowsOf(*window->Groups().Locked()[0]), (Lines{"Sniffs out caches"}));
}

TEST_F(FriendshipWindowViewsTest, TheDogsTriggersOpenOneWindowEachAndPettingsAwayFromTheBaseKeepTheCooldown) {
    UI::WorldWindowsModel& windows = Rows();
    auto* inspect = MakeTrigger<CompanionFriendshipInspectTrigger>();
    const auto rows = UI::WorldWindowRows();
    // The rows are addressed by position, so putting a row in front of these two would shift them.
    // The inspect trigger must match the first and not the second, or one interaction could open
    // two windows.
    ASSERT_TRUE(rows[12].IsFilled());
    ASSERT_TRUE(rows[13].IsFilled());
    EXPECT_TRUE(rows[12].matches(*inspect));
    EXPECT_FALSE(rows[13].matches(*inspect));

    windows.OnInteractionStarted(*inspect);
    Frames(3);
    // Starts the same interaction again while the window is open. The count below must still be
    // one.
    windows.OnInteractionStarted(*inspect);
    Frames(3);
    ASSERT_NE(Shown<FriendshipInspectWindow>(), nullptr);
    EXPECT_EQ(FacadeWorld::host.GetRuntime().FindObjectsOfType<FriendshipInspectWindow>().size(), 1u);
    EXPECT_EQ(TextOf(Shown<FriendshipInspectWindow>(), "Panel/Level"), "Level <color=#FFDC7D><size=52>0</size></color>");
    // Ending the interaction closes the window, but the hiding needs frames before Shown gives
    // null.
    windows.OnInteractionEnded(*inspect);
    Frames(3);
    EXPECT_EQ(Shown<FriendshipInspectWindow>(), nullptr);

    struct Row {
        const char* name;
        bool scavenging;
        bool cooldownStarted;
    };
    auto* upgrade = MakeTrigger<CompanionFriendshipUpgradeTrigger>();
    // The order of the rows matters. The petting in the scavenge leaves the cooldown unstarted, so
    // the second one can follow at once. The other way round, the cooldown begun at the base would
    // still be running in the scavenge row.
    for (const Row row : {Row{"in a scavenge", true, false}, Row{"at the base", false, true}}) {
        // Switched while the windows model is already built, so the state has to be read when it
        // is needed and not kept from the start.
        scavenging.active = row.scavenging;
        windows.OnInteractionStarted(*upgrade);
        Frames(3);
        CompanionFriendshipUpgradeWindow* window = Shown<CompanionFriendshipUpgradeWindow>();
        ASSERT_NE(window, nullptr) << row.name;
        const int before = friendship->GetCurrentPoints(Dog);
        Tap(window, "Panel/Free");
        EXPECT_EQ(friendship->GetCurrentPoints(Dog), before + 1) << row.name;
        // Pettings and points both start at 0 and each free petting brings one of each, so the
        // same expected number serves both: 1 after the first row and 2 after the second.
        EXPECT_EQ(petted->pettings, before + 1) << row.name;
        // The petting counts in both places, but only the one at the base closes the dog to a
        // further engagement.
        EXPECT_EQ(friendship->CanEngageWithFriendshipableObject(Dog), !row.cooldownStarted) << row.name;
        windows.OnInteractionEnded(*upgrade);
        Frames(3);
        EXPECT_EQ(Shown<CompanionFriendshipUpgradeWindow>(), nullptr) << row.name;
    }
}

}  // namespace FriendshipWindowViewsTestsLocal
