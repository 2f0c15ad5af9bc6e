/*
 * Drives the window of an upgradable object from both ends: some tests walk a character into an
 * object and read the window's parts, others build the view models directly and read their values.
 * In the first kind a raised trigger goes through the interaction model and the world windows to
 * the registered row, which opens a window, and the tests let frames pass before they look at it.
 * In the second kind the fixture's context links the view models to the same models and records
 * requests for other windows instead of opening them. Time moves only as the tests need it, by
 * advancing the engine clock and then ticking or updating by hand.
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

#include "crafting/views/IResourcesFlightDestination.h"
#include "hud/IItemsForAd.h"
#include "hud/RegisterHudTypes.h"
#include "hud/UIModelPersistentAdapter.h"
#include "hud/worldwindows/WorldWindowRow.h"
#include "hud/worldwindows/WorldWindowsModel.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/Text.h"
#include "platform/ui/VideoPlayer.h"
#include "player/character/Character.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/RegisterPlayerTypes.h"
#include "sdk/ads/IRewardedVideos.h"
#include "spine/models/ModelBase.h"
#include "spine/RegisterSpineTypes.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "spine/time/TimeModel.h"
#include "tasks/IItemSource.h"
#include "tests/items/ItemsTestSupport.h"
#include "tests/spine/settings_TestContent.h"
#include "tests/support/ModelsByType.h"
#include "tests/support/ShippedContent.h"
#include "tests/ui_framework/facade_Fixture.h"
#include "tests/upgrades/ObjectWindowFixture.h"
#include "ui_framework/widgets/UIButton.h"
#include "upgrades/RegisterUpgradesTypes.h"
#include "upgrades/UpgradableBlocker.h"
#include "upgrades/UpgradableObject.h"
#include "upgrades/UpgradableObjectData.h"
#include "upgrades/UpgradableObjectLevel.h"
#include "upgrades/UpgradableObjectsModel.h"
#include "upgrades/UpgradableObjectsSettings.h"
#include "upgrades/windows/ApplyItemsView.h"
#include "upgrades/windows/IApplyItemsViewModel.h"
#include "upgrades/windows/ItemsForAdViewModel.h"
#include "upgrades/windows/ItemView.h"
#include "upgrades/windows/ItemViewModel.h"
#include "upgrades/windows/UpgradeObjectGoWindow.h"
#include "upgrades/windows/UpgradeObjectGoWindowViewModel.h"
#include "upgrades/windows/UpgradeObjectRow.h"

namespace UpgradesTests {
namespace UpgradeObjectGoWindowTestsLocal {

using namespace Tundralis;
using Tundralis::UI::WorldWindowsModel;

constexpr auto Kitchen = UpgradableObjectId::Kitchen;
constexpr auto Furnace = UpgradableObjectId::Furnace;
constexpr auto Cabinet = UpgradableObjectId::Cabinet;
constexpr auto Boxes = UpgradableObjectId::Boxes;

// Durations are in seconds: 60 is shown as "1m 0s" right after the start. Fields not set here keep
// their defaults, so a plain upgrade has just a level, a time and a price.
ObjectUpgradeSettings Upgrade(int level, float duration, std::vector<ItemTypeAmountPair> items) {
    ObjectUpgradeSettings upgrade;
    upgrade._level = level;
    upgrade._duration = duration;
    upgrade._requiredItems = std::move(items);
    return upgrade;
}

// The icon path is built from the name, so "Kitchen" gives "Sprites/Objects/Kitchen", the sprite
// the complete panel is checked against. A changed name therefore changes the titles and the icon
// that the tests expect.
UpgradableObjectSettings Object(UpgradableObjectId id, const char* name, std::vector<ObjectUpgradeSettings> upgrades) {
    UpgradableObjectSettings settings;
    settings._id = id;
    settings._name = name;
    settings._icon = std::string("Sprites/Objects/") + name;
    settings._upgrades = std::move(upgrades);
    return settings;
}

// The kitchen (level 0: 5 Wood and 2 Metal for 60 s; level 1: 1 Wood), a furnace asking 10 Wood for a
// milestone, a cabinet
// asking a toolbox, and boxes asking three items, then one, then two; each with its UI owner, on a real
// window stack, over the models the row reads from the holder.
class UpgradeWindowTest : public ObjectWindowFixtureShared::ObjectWindowFixture {
protected:
    UpgradeWindowTest() {
        itemsForAd.toolbox = 3;  // and the toolbox, 3 per advert; Metal and Rope not at all
        // Built apart from the others because the milestone fields lie outside what Object()
        // fills. The 10 s duration matters to the timer checks: 4 s into it the window must read
        // "6s" and a fill of 0.4.
        UpgradableObjectSettings furnaceSettings = Object(Furnace, "Furnace", {Upgrade(0, 10.0f, {{ItemId::Wood, 10}})});
        furnaceSettings._milestoneVideClip = "Videos/Furnace";
        furnaceSettings._milestoneName = "FIRST FIRE";
        furnaceSettings._milestoneVideoFirstFrame = "Videos/FurnaceFirstFrame";
        furnaceSettings._contentOffset = {12.0f, -4.0f};
        settings.SetObjects({Object(Kitchen, "Kitchen", {Upgrade(0, 60.0f, {{ItemId::Wood, 5}, {ItemId::Metal, 2}}),
                                                         Upgrade(1, 10.0f, {{ItemId::Wood, 1}})}),
                             furnaceSettings,
                             Object(Cabinet, "Cabinet", {Upgrade(0, 10.0f, {{ItemId::Toolbox, 1}})}),
                             Object(Boxes, "Boxes", {Upgrade(0, 1.0f, {{ItemId::Wood, 1}, {ItemId::Metal, 1}, {ItemId::Rope, 1}}),
                                                     Upgrade(1, 1.0f, {{ItemId::Wood, 1}}),
                                                     Upgrade(2, 1.0f, {{ItemId::Wood, 1}, {ItemId::Metal, 1}})})});
        kitchen = SceneObject(Kitchen, {0, 0, 10});
        furnace = SceneObject(Furnace, {4, 0, 10});
        cabinet = SceneObject(Cabinet, {-4, 0, 10});
        boxes = SceneObject(Boxes, {8, 0, 10});
        // Of the collaborators only the inventory is supplied; the others stay at their defaults.
        UpgradableObjectsModel::Collaborators c;
        c.inventory = inventory.get();
        objects = std::make_unique<UpgradableObjectsModel>(settings, static_cast<Scene>(13),
                                                           std::vector<UpgradableObjectId>{Kitchen, Furnace, Cabinet, Boxes},
                                                           std::move(c));
        objects->LoadSync();
        MakeAvatar();
        // The inventory, objects, time, interaction, adverts and itemsForAd added here are the
        // same instances that Context() hands out. A change made by a test is therefore seen alike
        // by a window opened through the row and by a view model built directly.
        models.Add(*adapter);
        models.Add(*settingsModel);
        models.Add(*inventory);
        models.Add(*objects);
        models.Add(time);
        models.Add(*interaction);
        models.Add(adverts);
        models.Add(itemsForAd);
        RegisterUpgradeObjectRow();
    }
    ~UpgradeWindowTest() override {
        // The windows and the view model go first, while the objects model they work on still
        // exists. worldWindows comes from the base fixture, so without this reset it would outlive
        // objects, which is destroyed with this class's own members.
        worldWindows.reset();
        viewModel.reset();
        // Takes back the registration made at the end of the constructor, so that it does not
        // carry over into the next test.
        UI::UnregisterWorldWindowRow(1);
    }

    // Turns the game object of a fresh UI owner into an upgradable object. It is inactive while
    // the component is added and given its id and levels, and is activated only when both are set,
    // so nothing that runs on activation meets a half-configured object.
    UpgradableObject* SceneObject(UpgradableObjectId id, const glm::vec3& at) {
        Brask::UICore::UIOwner* owner = MakeOwner(("Upgradable" + UpgradableObjectIdName(id)).c_str(), at);
        Engine::GameObject* object = owner->GetGameObject();
        object->SetActive(false);
        std::vector<UpgradableObjectLevel*> visuals;
        for (int i = 0; i < 4; ++i) {
            auto* visual = Engine::GameObject::Create("Level" + std::to_string(i), &object->GetTransform());
            // Only the first of the four visuals starts active, matching an object that is still
            // at level 0.
            visual->SetActive(i == 0);
            visuals.push_back(visual->AddComponent<UpgradableObjectLevel>());
        }
        auto* upgradable = object->AddComponent<UpgradableObject>();
        upgradable->SetId(id);
        upgradable->SetLevels(visuals);
        object->SetActive(true);
        return upgradable;
    }
    // Gathers the fixture's models for a view model. The two callbacks capture the fixture and
    // only write down what they are asked, so a test can check a request for the get-more or the
    // skip window without either opening.
    UpgradeObjectWindowContext Context() {
        UpgradeObjectWindowContext c;
        c.objects = objects.get();
        c.inventory = inventory.get();
        c.items = items;
        c.time = &time;
        c.interaction = interaction.get();
        c.adverts = &adverts;
        c.itemsForAd = &itemsForAd;
        c.itemSource = &source;
        c.ui = ui;
        c.showGetMoreItems = [this](const std::vector<ItemTypeAmountPair>& missing, const std::string& placement) {
            // The list is copied into the record, so it can still be compared after the call that
            // passed it has returned.
            getMore.push_back({placement, missing});
        };
        c.showSkip = [this](UpgradableObjectId id) { skipped.push_back(id); };
        return c;
    }
    // Builds a view model without any window. The fixture owns it, and a second call destroys the
    // one before, so a reference returned earlier must not be used after that.
    UpgradeObjectGoWindowViewModel& ViewModelFor(UpgradableObject* object) {
        viewModel = std::make_unique<UpgradeObjectGoWindowViewModel>(*object, Context());
        return *viewModel;
    }
    // Goes straight to the objects model, so the inventory need not hold the items and is not
    // charged for them. A failed assertion leaves only this helper; the calling test goes on.
    void HandOver(UpgradableObjectId id, ItemId item, int amount) {
        ASSERT_TRUE(objects->ApplyItem(id, ItemTypeAmountPair(item, amount)));
    }
    // Hands over everything the object's current level asks, starts and finishes its upgrade and claims it.
    void UpgradeOnce(UpgradableObjectId id) {
        for (const ItemTypeAmountPair& required : objects->GetUpgradableObject(id, false)->RequiredItems())
            HandOver(id, required.Id(), required.Amount());
        objects->Upgrade(id);
        // One second more than the longest duration in the settings, the kitchen's 60 s, so the
        // same step finishes an upgrade of any object here.
        Engine::Clock::Advance(61.0);
        // The update lets the model notice that the time is over. It has to come between the clock
        // step and the claim, since a claim needs a finished upgrade.
        objects->Update();
        objects->ConfirmUpgrade(id);
    }

    // Declared ahead of the model that is built over it, so it is destroyed after that model.
    UpgradableObjectsSettings settings;
    std::unique_ptr<UpgradableObjectsModel> objects;
    UpgradableObject* kitchen = nullptr;
    UpgradableObject* furnace = nullptr;
    UpgradableObject* cabinet = nullptr;
    UpgradableObject* boxes = nullptr;
    std::unique_ptr<UpgradeObjectGoWindowViewModel> viewModel;
    // One entry for each time a view model asks for the get-more window: the advert placement it
    // names and the items it wants to be offered there.
    struct GetMore {
        std::string placement;
        std::vector<ItemTypeAmountPair> missing;
    };
    std::vector<GetMore> getMore;
    std::vector<UpgradableObjectId> skipped;
};

// --- the row and the window ---

TEST_F(UpgradeWindowTest, EnteringAnObjectWithEverythingHandedOverOffersTheUpgradeAndItsTapShowsTheRunningUpgrade) {
    // 5 Wood and 2 Metal are the full price of level 0, so nothing is left to fetch and the
    // upgrade can be offered as soon as the window opens.
    HandOver(Kitchen, ItemId::Wood, 5);
    HandOver(Kitchen, ItemId::Metal, 2);
    // The world windows are set up before the trigger is raised, because a raise reaches only the
    // listeners subscribed by then.
    WorldWindowsModel& windows = Windows();
    character->TriggerEntered.Raise(*kitchen);
    // An object that waits is one to be tried again later. Here the row accepts the kitchen at the
    // first attempt, so it must not be waiting.
    EXPECT_FALSE(windows.IsWaiting(*kitchen));
    Frames(3);
    UpgradeObjectGoWindow* window = WindowOn(kitchen);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(window, "Panel/Items"));
    EXPECT_EQ(TextOf(window, "Panel/Items/Title"), "THE Kitchen");
    EXPECT_TRUE(Shown(window, "Panel/Upgrade"));
    EXPECT_FALSE(Shown(window, "Panel/Progress"));
    EXPECT_FALSE(Shown(window, "Panel/GetItem")) << "nothing is missing";

    Click(window, "Panel/Upgrade");
    // The model changes state within the click itself, while the window's parts are read only
    // after a further frame.
    EXPECT_EQ(objects->GetUpgradableObjectState(Kitchen), UpgradableObjectState::Upgrading);
    Frames(1);
    EXPECT_TRUE(Shown(window, "Panel/Progress"));
    EXPECT_FALSE(Shown(window, "Panel/Items"));
    EXPECT_FALSE(Shown(window, "Panel/Upgrade"));
    EXPECT_TRUE(Shown(window, "Panel/Skip"));
    EXPECT_EQ(TextOf(window, "Panel/Progress/Basic/TimeLeft"), "1m 0s");
    EXPECT_TRUE(Shown(window, "Panel/Progress/Basic"));
    EXPECT_FALSE(Shown(window, "Panel/Progress/Milestone")) << "the kitchen has no milestone";

    // 29.5 of the 60 seconds remain, shown as "30s" and not cut to 29. The fill follows the time
    // passed: 30.5 / 60 is about 0.508, which the tolerance of 0.01 around 0.5 still accepts.
    Engine::Clock::Advance(30.5);
    // Raised by hand after the clock has moved, so that the open window reads the new time.
    time.FrameTick.Raise(1);
    EXPECT_EQ(TextOf(window, "Panel/Progress/Basic/TimeLeft"), "30s");
    EXPECT_NEAR(Part(window, "Panel/Progress/Basic/Fill")->GetComponent<Engine::Image>()->GetFillAmount(), 0.5f, 0.01f);

    // Brings the total to 60.5 s, just past the duration; the update that follows turns the
    // running upgrade into a finished one.
    Engine::Clock::Advance(30.0);
    objects->Update();
    Frames(1);
    EXPECT_TRUE(Shown(window, "Panel/Complete"));
    EXPECT_EQ(TextOf(window, "Panel/Complete/Label"), "THE Kitchen");
    EXPECT_EQ(Part(window, "Panel/Complete/Icon")->GetComponent<Engine::Image>()->GetSprite(), "Sprites/Objects/Kitchen");
    EXPECT_TRUE(Shown(window, "Panel/Claim"));
    Click(window, "Panel/Claim");
    // The level rises only with the claim, not when the time runs out. Level 1 asks 1 Wood, so the
    // same window goes back to its items section.
    EXPECT_EQ(objects->GetUpgradableObject(Kitchen, false)->Level(), 1);
    Frames(1);
    EXPECT_TRUE(Shown(window, "Panel/Items")) << "the next level's items";
}

TEST_F(UpgradeWindowTest, ABlockedObjectOpensNothingAndAShownWindowMakesTheObjectWait) {
    // The blocker sits on the same game object as the upgradable object and is there before the
    // player arrives.
    kitchen->GetGameObject()->AddComponent<UpgradableBlocker>();
    WorldWindowsModel& windows = Windows();
    character->TriggerEntered.Raise(*kitchen);
    Frames(3);
    EXPECT_EQ(WindowOn(kitchen), nullptr);
    EXPECT_FALSE(windows.IsWaiting(*kitchen)) << "a blocked object is handled, not retried";

    character->TriggerEntered.Raise(*furnace);
    Frames(3);
    ASSERT_NE(WindowOn(furnace), nullptr);
    // Calls the handler directly, as though the interaction had started again while the window is
    // open. No second window can be shown for the furnace, so it is put among the waiting objects.
    windows.OnInteractionStarted(*furnace);
    EXPECT_TRUE(windows.IsWaiting(*furnace)) << "its window already shows";
}

TEST_F(UpgradeWindowTest, LeavingAnIdleObjectClosesItsWindowWhileARunningUpgradeKeepsItWithoutItsButtons) {
    Windows();
    // The player is at two objects at once, so both windows exist and the two exits can be
    // compared within one test.
    character->TriggerEntered.Raise(*kitchen);
    character->TriggerEntered.Raise(*furnace);
    Frames(3);
    ASSERT_NE(WindowOn(kitchen), nullptr);
    // 10 Wood is the furnace's whole price. It is running when the player leaves, while the
    // kitchen has nothing handed over and stays idle, and this difference decides which window
    // survives.
    HandOver(Furnace, ItemId::Wood, 10);
    objects->Upgrade(Furnace);
    Frames(1);
    character->TriggerExited.Raise(*kitchen);
    character->TriggerExited.Raise(*furnace);
    Frames(3);
    EXPECT_EQ(WindowOn(kitchen), nullptr);
    UpgradeObjectGoWindow* running = WindowOn(furnace);
    ASSERT_NE(running, nullptr);
    EXPECT_TRUE(Shown(running, "Panel/Progress"));
    EXPECT_FALSE(Shown(running, "Panel/Skip"));
    // The window pointer taken while the player was away is used again after the return, so the
    // skip button has to come back on that same window and not on a new one.
    character->TriggerEntered.Raise(*furnace);
    Frames(1);
    EXPECT_TRUE(Shown(running, "Panel/Skip")) << "back at the object";
}

// A raise runs the listeners it started with: a view model that an earlier
// listener of the same start or end disposed is still called, and must not act.
TEST_F(UpgradeWindowTest, AViewModelDisposedByAnEarlierListenerOfTheSameRaiseIgnoresIt) {
    bool disposeOnRaise = false;
    auto disposeFirst = [this, &disposeOnRaise](Gameplay::IInteractable&) {
        // The pointer is null until ViewModelFor() has run. The flag keeps this listener idle
        // during the first round, which has to show a view model that still works.
        if (disposeOnRaise && viewModel != nullptr) viewModel->Dispose();
    };
    // Both subscriptions are made before the view model exists. Listeners run in the order they
    // subscribed, so disposeFirst comes ahead of the view model's own listener in the same raise.
    Engine::Subscription started(interaction->InteractionStarted, disposeFirst);
    Engine::Subscription ended(interaction->InteractionEnded, disposeFirst);
    UpgradeObjectGoWindowViewModel& model = ViewModelFor(kitchen);
    character->TriggerEntered.Raise(*kitchen);
    ASSERT_TRUE(model.IsPlayerNearby()) << "a live view model follows the start";
    character->TriggerExited.Raise(*kitchen);
    ASSERT_FALSE(model.IsPlayerNearby()) << "and the end";
    disposeOnRaise = true;
    // The exit above left the player marked as away, so a start that is ignored keeps
    // IsPlayerNearby() false, while one that was still handled would turn it true.
    character->TriggerEntered.Raise(*kitchen);
    EXPECT_FALSE(model.IsPlayerNearby()) << "disposed within the raise, it ignored the start";
}

TEST_F(UpgradeWindowTest, AMilestoneUpgradeShowsTheMilestoneLookWithItsNameOffsetAndOwnTimer) {
    // The upgrade is already running when the window first opens, so the milestone look has to
    // come from the state found at opening and not from a tap in the window.
    HandOver(Furnace, ItemId::Wood, 10);
    objects->Upgrade(Furnace);
    Windows();
    character->TriggerEntered.Raise(*furnace);
    Frames(3);
    UpgradeObjectGoWindow* window = WindowOn(furnace);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(window, "Panel/Progress/Milestone"));
    EXPECT_FALSE(Shown(window, "Panel/Progress/Basic"));
    EXPECT_EQ(TextOf(window, "Panel/Progress/Milestone/Name"), "FIRST FIRE");
    EXPECT_EQ(Part(window, "Panel/Progress/Milestone/Video")->GetComponent<Engine::RectTransform>()->GetAnchoredPosition(),
              glm::vec2(12.0f, -4.0f));
    // The clip plays silently behind its first frame until it is ready.
    auto* video = Part(window, "Panel/Progress/Milestone/Video")->GetComponent<Engine::VideoPlayer>();
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->GetClip(), "Videos/Furnace");
    EXPECT_EQ(video->GetAudioOutputMode(), Engine::VideoAudioOutputMode::None);
    EXPECT_TRUE(video->IsPlaying());
    auto* still = Part(window, "Panel/Progress/Milestone/Video/Placeholder")->GetComponent<Engine::Image>();
    EXPECT_EQ(still->GetSprite(), "Videos/FurnaceFirstFrame");
    EXPECT_FALSE(still->IsEnabled());
    // 4 of the furnace's 10 seconds pass: 6 s are left and the fill is 4 / 10 = 0.4. The milestone
    // look has its own time text and fill, apart from those of the basic look.
    Engine::Clock::Advance(4.0);
    time.FrameTick.Raise(1);
    EXPECT_EQ(TextOf(window, "Panel/Progress/Milestone/TimeLeft"), "6s");
    EXPECT_NEAR(Part(window, "Panel/Progress/Milestone/Fill")->GetComponent<Engine::Image>()->GetFillAmount(), 0.4f, 0.01f);
}

TEST_F(UpgradeWindowTest, AtSceneStartARunningOrFinishedUpgradeShowsItsWindowFromAfar) {
    HandOver(Furnace, ItemId::Wood, 10);
    objects->Upgrade(Furnace);
    // No trigger is raised in this test. The furnace gets a window from its running upgrade alone,
    // and the kitchen, with nothing started, shows that an idle object gets none.
    Windows();
    Frames(3);
    EXPECT_NE(WindowOn(furnace), nullptr);
    EXPECT_EQ(WindowOn(kitchen), nullptr);
}

TEST_F(UpgradeWindowTest, OneItemUsesTheSingleCellAndFewerItemsKeepTheSurplusCellsHidden) {
    Windows();
    // The boxes ask three items, then one, then two, so one open window passes through a full row
    // of cells, the single cell and a partly used row.
    character->TriggerEntered.Raise(*boxes);
    Frames(3);
    UpgradeObjectGoWindow* window = WindowOn(boxes);
    ASSERT_NE(window, nullptr);
    auto* section = Part(window, "Panel/Items")->GetComponent<ApplyItemsView>();
    // Counts the cells of the row by their own active flag, so a hidden parent does not change the
    // result. The single cell is not among them and is checked on its own.
    const auto activeCells = [section] {
        int active = 0;
        for (const auto& cell : section->ItemViewsInstances()) active += cell.Get()->GetGameObject()->IsActiveSelf() ? 1 : 0;
        return active;
    };
    ASSERT_EQ(section->ItemViewsInstances().size(), 3u);
    EXPECT_EQ(activeCells(), 3);
    EXPECT_FALSE(section->SingleItemView()->GetGameObject()->IsActiveSelf());

    // Level 1 asks one item. The single cell takes over and all three cells of the row are hidden,
    // though they stay in the list.
    UpgradeOnce(Boxes);
    Frames(1);
    EXPECT_TRUE(section->SingleItemView()->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(activeCells(), 0);

    // Level 2 asks two items, so two of the three existing cells are shown again, the third stays
    // hidden and no new one is made.
    UpgradeOnce(Boxes);
    Frames(1);
    EXPECT_EQ(section->ItemViewsInstances().size(), 3u) << "made once, reused";
    EXPECT_EQ(activeCells(), 2);
    EXPECT_FALSE(section->SingleItemView()->GetGameObject()->IsActiveSelf());
}

// --- the window's view model ---

struct ButtonCase {
    // Becomes the suffix of the test's name, so each case needs a different one, made of letters,
    // digits or underscores as GoogleTest requires.
    const char* name;
    int woodHandedOver;
    int metalHandedOver;
    int woodOwned;
    int metalOwned;
    bool upgradeButton;
    // The item offered for an advert; Undefined stands for no offer, and then the get-item button
    // has to be hidden too.
    ItemId offered;
};

class UpgradeButton : public UpgradeWindowTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(UpgradeButton, FollowsWhatIsHandedOverOwnedAndSold) {
    const ButtonCase& c = GetParam();
    if (c.woodHandedOver > 0) HandOver(Kitchen, ItemId::Wood, c.woodHandedOver);
    if (c.metalHandedOver > 0) HandOver(Kitchen, ItemId::Metal, c.metalHandedOver);
    // Stock is added before the view model is built, so its first reading already sees the final
    // amounts.
    inventory->Add(ItemId::Wood, c.woodOwned, "Test");
    inventory->Add(ItemId::Metal, c.metalOwned, "Test");
    UpgradeObjectGoWindowViewModel& vm = ViewModelFor(kitchen);
    character->TriggerEntered.Raise(*kitchen);
    EXPECT_TRUE(vm.IsApplyItemsStateVisible()->Value());
    EXPECT_EQ(vm.IsUpgradeButtonVisible()->Value(), c.upgradeButton);
    EXPECT_EQ(vm.ItemsGivenForAd(), c.offered);
    EXPECT_EQ(vm.IsGetItemButtonVisible()->Value(), c.offered != ItemId::Undefined);
}

// The kitchen asks 5 Wood and 2 Metal, and only Wood is sold. With both handed over the upgrade
// can start. With 2 Wood owned of 5 it is still offered, because the rest can be had, and Wood is
// the advert's item. With everything missing already owned, the player has only to hand it over,
// so there is neither button nor offer. With Metal alone missing nothing can be sold to help, so
// again neither shows.
INSTANTIATE_TEST_SUITE_P(
    Kitchen, UpgradeButton,
    ::testing::Values(ButtonCase{"EverythingHandedOver", 5, 2, 0, 0, true, ItemId::Undefined},
                      ButtonCase{"SoldWoodShort", 0, 2, 2, 0, true, ItemId::Wood},
                      ButtonCase{"EverythingMissingIsOwned", 0, 0, 5, 2, false, ItemId::Undefined},
                      ButtonCase{"OnlyUnsoldMetalShort", 5, 0, 0, 0, false, ItemId::Undefined}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

TEST_F(UpgradeWindowTest, TheUpgradeTapWithItemsStillMissingOpensTheGetMoreWindowForTheSoldOnes) {
    // The 2 Wood owned are not handed over, and they do not lower the request: the get-more window
    // is asked for all 5 that the kitchen still needs, not for 3.
    inventory->Add(ItemId::Wood, 2, "Test");
    UpgradeObjectGoWindowViewModel& vm = ViewModelFor(kitchen);
    character->TriggerEntered.Raise(*kitchen);
    ASSERT_TRUE(vm.IsUpgradeButtonVisible()->Value());
    vm.HandleUpgradeButtonClick();
    ASSERT_EQ(getMore.size(), 1u);
    EXPECT_EQ(getMore[0].placement, "rew_GetRes_ObjectUpgrade_Popup");
    EXPECT_EQ(getMore[0].missing, (std::vector<ItemTypeAmountPair>{{ItemId::Wood, 5}})) << "Metal is not sold";
    // A tap that leads to the get-more window must not start the upgrade as well.
    EXPECT_EQ(objects->GetUpgradableObjectState(Kitchen), UpgradableObjectState::UpgradingNotStarted);
}

// The cabinet asks one Toolbox, which the shop does give, 3 at a time. That is enough to show the
// upgrade button, but the item is still kept out of the advert offer, so the two decisions follow
// different rules.
TEST_F(UpgradeWindowTest, AMissingStoryItemAloneMakesNoAdvertOffer) {
    UpgradeObjectGoWindowViewModel& vm = ViewModelFor(cabinet);
    character->TriggerEntered.Raise(*cabinet);
    EXPECT_EQ(vm.ItemsGivenForAd(), ItemId::Undefined);
    EXPECT_FALSE(vm.IsGetItemButtonVisible()->Value());
    EXPECT_TRUE(vm.IsUpgradeButtonVisible()->Value()) << "the shop gives the toolbox: the get-more window fetches it";
}

TEST_F(UpgradeWindowTest, NothingIsRebuiltOffScreenAndTheViewsAreRebuiltOnceBackOnScreen) {
    UpgradeObjectGoWindowViewModel& vm = ViewModelFor(kitchen);
    character->TriggerEntered.Raise(*kitchen);
    // A rebuild replaces the items view model with a new object, so comparing the values held
    // before and after tells whether one took place.
    const auto first = vm.ApplyItemsViewModel()->Value();
    ASSERT_NE(first, nullptr);
    inventory->Add(ItemId::Wood, 1, "Test");
    const auto rebuilt = vm.ApplyItemsViewModel()->Value();
    EXPECT_NE(rebuilt, first) << "an inventory change at the object rebuilds";

    vm.HandleVisibilityChanged(false);
    // This change arrives off screen and leaves the old views in place. It is not lost, since
    // becoming visible again rebuilds them without another inventory change.
    inventory->Add(ItemId::Wood, 1, "Test");
    EXPECT_EQ(vm.ApplyItemsViewModel()->Value(), rebuilt);
    vm.HandleVisibilityChanged(true);
    EXPECT_NE(vm.ApplyItemsViewModel()->Value(), rebuilt);
}

TEST_F(UpgradeWindowTest, TheAdvertOfferShowsLoadingUntilReadyAndAWatchedAdvertAddsTheShopsAmountOnce) {
    // This one Wood explains the final amount: 1 owned plus 40 from the advert makes 41.
    inventory->Add(ItemId::Wood, 1, "Test");
    UpgradeObjectGoWindowViewModel& vm = ViewModelFor(kitchen);
    character->TriggerEntered.Raise(*kitchen);
    auto offer = vm.ItemsForAdViewModel()->Value();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->ItemsForAdAmount(), "+50");
    EXPECT_EQ(offer->ItemsForAdSprite(), "Sprites/Items/Wood");
    EXPECT_TRUE(offer->IsGetItemsAdLoadingVisible()->Value());
    offer->HandleGetItemButtonClick(nullptr);
    EXPECT_TRUE(adverts.shown.empty()) << "no advert ready";

    // Availability is announced by placement name, and the offer reacts only to its own,
    // "rew_GetRes_ObjectUpgrade"; news about the crafting placement leaves the loading badge on.
    adverts.availability.Raise("rew_GetRes_Craft", true);
    EXPECT_TRUE(offer->IsGetItemsAdLoadingVisible()->Value()) << "another placement";
    // The readiness flag is set before the event is raised, so a listener that asks whether an
    // advert is ready gets an answer that agrees with the event.
    adverts.ready = true;
    adverts.availability.Raise("rew_GetRes_ObjectUpgrade", true);
    EXPECT_FALSE(offer->IsGetItemsAdLoadingVisible()->Value());

    std::vector<ItemsTests::ItemChange> changes;
    // Subscribed after the first Wood was added, so the list holds only what the advert brings.
    Engine::Subscription recorded(inventory->ItemChanged, [&changes](ItemId id, int delta, const std::string& source) {
        changes.push_back({id, delta, source});
    });
    itemsForAd.wood = 40;  // the amount as the shop says when the advert ends
    offer->HandleGetItemButtonClick(nullptr);
    ASSERT_EQ(adverts.shown, std::vector<std::string>{"rew_GetRes_ObjectUpgrade"});
    // Runs the callback that the advert was shown with, here reporting it as watched. The reward
    // is the shop's present 40, not the 50 that the label was built with.
    adverts.pending(true);
    EXPECT_EQ(changes, (std::vector<ItemsTests::ItemChange>{{ItemId::Wood, 40, "UpgradeObjectRewardAdReward"}}));
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 41);
    // Calling the same callback again with false must add nothing, so the list still has one
    // change.
    adverts.pending(false);
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(UpgradeWindowTest, OnceTheUpgradeRunsAdvertAvailabilityNoLongerChangesTheBadge) {
    auto context = Context();
    // Built on its own for the furnace, with no window or player involved, so only the offer's own
    // reaction to the event is seen.
    ItemsForAdViewModel offer(context, ItemId::Wood, 50, Furnace);
    ASSERT_TRUE(offer.IsGetItemsAdLoadingVisible()->Value());
    HandOver(Furnace, ItemId::Wood, 10);
    objects->Upgrade(Furnace);
    // The event names the offer's own placement, and still the badge must stay as it was, because
    // the furnace is no longer collecting items.
    adverts.availability.Raise("rew_GetRes_ObjectUpgrade", true);
    EXPECT_TRUE(offer.IsGetItemsAdLoadingVisible()->Value());
}

TEST_F(UpgradeWindowTest, WalkingAwayDuringTheTimerHidesTheSkipAndComingBackShowsIt) {
    HandOver(Furnace, ItemId::Wood, 10);
    objects->Upgrade(Furnace);
    UpgradeObjectGoWindowViewModel& vm = ViewModelFor(furnace);
    EXPECT_TRUE(vm.IsUpgradingStateVisible()->Value()) << "a running upgrade shows from afar";
    EXPECT_FALSE(vm.IsSkipUpgradeButtonVisible()->Value());
    character->TriggerEntered.Raise(*furnace);
    EXPECT_TRUE(vm.IsSkipUpgradeButtonVisible()->Value());
    // The tap only passes the furnace's id to showSkip. It does not end the upgrade itself, which
    // is why the upgrading state is still visible at the end of the test.
    vm.HandleSkipTimeButtonClick();
    EXPECT_EQ(skipped, std::vector<UpgradableObjectId>{Furnace});
    character->TriggerExited.Raise(*furnace);
    EXPECT_FALSE(vm.IsSkipUpgradeButtonVisible()->Value());
    EXPECT_TRUE(vm.IsUpgradingStateVisible()->Value());
}

// --- the cells ---

struct CellCase {
    const char* name;
    // Wood given to the furnace beforehand, out of the 10 it asks; it forms the left part of the
    // count, so 4 reads "4/10".
    int handedOver;
    int owned;
    const char* countBefore;
    ItemActionState stateBefore;
    const char* countAfter;
    ItemActionState stateAfter;
    int taken;           // from the inventory by the tap
    int getMoreAmount;   // the get-more window's amount, 0 when it stays shut
};

class HandOverCell : public UpgradeWindowTest, public ::testing::WithParamInterface<CellCase> {};

TEST_P(HandOverCell, ATapHandsOverWhatIsOwnedAndStillNeeded) {
    const CellCase& c = GetParam();
    if (c.handedOver > 0) HandOver(Furnace, ItemId::Wood, c.handedOver);
    // Comes before the cell is built, since the action state checked first depends on what the
    // player owns.
    inventory->Add(ItemId::Wood, c.owned, "Test");
    ItemViewModel cell(Context(), Furnace, ItemId::Wood);
    EXPECT_EQ(cell.Count()->Value(), c.countBefore);
    EXPECT_EQ(cell.CurrentActionState()->Value(), c.stateBefore);
    EXPECT_EQ(cell.ResourceMovementSource(), "UpgradeObject_Furnace");

    // Recording starts after the stock was added, so only the changes made by the tap are listed.
    std::vector<ItemsTests::ItemChange> changes;
    Engine::Subscription recorded(inventory->ItemChanged, [&changes](ItemId id, int delta, const std::string& source) {
        changes.push_back({id, delta, source});
    });
    // Gives null for every item, so the tap has nowhere to send a flying resource and the
    // hand-over has to work without one.
    struct NoDestination : UI::IResourcesFlightDestination {
        Engine::RectTransform* GetDestination(ItemId) override { return nullptr; }
    } destination;
    cell.HandleActionButtonClick(destination, cell.ResourceMovementSource());
    EXPECT_EQ(cell.Count()->Value(), c.countAfter);
    EXPECT_EQ(cell.CurrentActionState()->Value(), c.stateAfter);
    // With nothing taken there must be no event at all, not one with a change of 0.
    if (c.taken > 0)
        EXPECT_EQ(changes, (std::vector<ItemsTests::ItemChange>{{ItemId::Wood, -c.taken, "UpgradeObject_Furnace"}}));
    else
        EXPECT_TRUE(changes.empty());
    if (c.getMoreAmount > 0) {
        ASSERT_EQ(getMore.size(), 1u);
        EXPECT_EQ(getMore[0].missing, (std::vector<ItemTypeAmountPair>{{ItemId::Wood, c.getMoreAmount}}));
        EXPECT_EQ(getMore[0].placement, "rew_GetRes_ObjectUpgrade_Popup");
    } else {
        EXPECT_TRUE(getMore.empty());
    }
}

// With 4 of 10 handed over, 6 are needed and a tap takes the smaller of owned and needed. Owning 3
// gives 7/10, and the emptied stock leaves CannotDo. Owning 50 takes only 6 and ends Done. Owning
// none takes nothing and asks the get-more window for the missing 6. With all 10 handed over, the
// 5 owned are left alone and no window is asked for.
INSTANTIATE_TEST_SUITE_P(
    TenWood, HandOverCell,
    ::testing::Values(
        CellCase{"OwnsLessThanNeeded", 4, 3, "4/10", ItemActionState::CanDo, "7/10", ItemActionState::CannotDo, 3, 0},
        CellCase{"OwnsMoreThanNeeded", 4, 50, "4/10", ItemActionState::CanDo, "10/10", ItemActionState::Done, 6, 0},
        CellCase{"OwnsNone", 4, 0, "4/10", ItemActionState::CannotDo, "4/10", ItemActionState::CannotDo, 0, 6},
        CellCase{"AllHandedOver", 10, 5, "10/10", ItemActionState::Done, "10/10", ItemActionState::Done, 0, 0}),
    [](const ::testing::TestParamInfo<CellCase>& info) { return std::string(info.param.name); });

TEST_F(UpgradeWindowTest, ACellNamesOneItemSingularAndMorePluralAndFindsItsSource) {
    ItemViewModel ten(Context(), Furnace, ItemId::Wood);
    UpgradeOnce(Kitchen);  // level 1 asks 1 Wood
    // Has to be built after the kitchen's upgrade: before it the kitchen asks 5 Wood, which would
    // give the plural name. The name follows the amount required, so 10 gives "Wood" and 1 gives
    // "Log".
    ItemViewModel one(Context(), Kitchen, ItemId::Wood);
    EXPECT_EQ(ten.ItemName(), "Wood");
    EXPECT_EQ(one.ItemName(), "Log");
    EXPECT_EQ(one.ItemIcon(), "Sprites/Items/Wood");
    // The cell does not look for the item itself; it passes the item's id on to the item source,
    // which records it here.
    one.HandleFindButtonClick();
    EXPECT_EQ(source.asked, std::vector<ItemId>{ItemId::Wood});
}

}  // namespace UpgradeObjectGoWindowTestsLocal
}  // namespace UpgradesTests
