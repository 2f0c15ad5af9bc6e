/*
 * Drives the window flow of an upgradable scene object: items are put in, a timer runs, the result
 * is claimed, and a loot box then drops its contents. A shared test class builds such an object on
 * a window stack and registers the models its behaviour looks up. Some tests go through the opened
 * window by entering a trigger, letting frames run and clicking; others build a view model
 * directly with counting callbacks, or call the behaviour itself. Time moves by advancing the
 * engine clock, so a test has to run frames or raise a tick before expecting timers to react.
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

#include "crafting/IProgressViewModel.h"
#include "crafting/views/IExpeditionActivity.h"
#include "crafting/views/IResourcesFlightDestination.h"
#include "hud/IItemsForAd.h"
#include "hud/RegisterHudTypes.h"
#include "hud/UIModelPersistentAdapter.h"
#include "hud/worldwindows/WorldWindowsModel.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "platform/async/Routine.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/MethodRegistry.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/Text.h"
#include "player/RegisterPlayerTypes.h"
#include "player/character/Character.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/destructibles/ItemsDropModel.h"
#include "sdk/ads/IRewardedVideos.h"
#include "sdk/analytics/IUpgradeAnalytics.h"
#include "sdk/statistics/DailyStatistics.h"
#include "sdk/statistics/IStatisticsStorage.h"
#include "sdk/statistics/StatisticsMonitoringModel.h"
#include "spine/RegisterSpineTypes.h"
#include "spine/models/ModelBase.h"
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
#include "upgrades/StateChangeableObject.h"
#include "upgrades/StatefullObjectData.h"
#include "upgrades/StatfullObjectCompletionTimeProvider.h"
#include "upgrades/UpgradableObjectLevel.h"
#include "upgrades/stateful/DefaultLootBoxUpgradableBehaviour.h"
#include "upgrades/stateful/ILootBoxDropOverride.h"
#include "upgrades/stateful/LightOnFireBehaviour.h"
#include "upgrades/stateful/LootBoxUpgradableWithExpeditionSettingsOverrideBehaviour.h"
#include "upgrades/stateful/StatefulObjectItemViewModel.h"
#include "upgrades/stateful/StatefulObjectWithTimerBehaviour.h"
#include "upgrades/stateful/StatefulOneTimeLoopObjectInteractWindowViewModel.h"
#include "upgrades/stateful/StatefullObjectItemsForAdViewModel.h"
#include "upgrades/stateful/StatefullObjectUpdateCompletedViewModel.h"
#include "upgrades/windows/IApplyItemsViewModel.h"
#include "upgrades/windows/UpgradeObjectGoWindow.h"

namespace UpgradesTests {
namespace StatefulObjectWindowTestsLocal {

using namespace Tundralis;

// Start of test time, in whole seconds; done times below are written as offsets from it, for
// example T0 + 90.
constexpr std::int64_t T0 = ObjectWindowFixtureShared::ObjectWindowT0;

// Keeps whole start events but just the item name of a claim, which is all the claim checks
// compare. Skipped time is accepted and dropped.
struct StatefulAnalytics : ModelBase, IUpgradeAnalytics {
    void AddUpgradeStart(const UpgradeStartEvent& event) override { starts.push_back(event); }
    void AddUpgradeClaim(const UpgradeClaimEvent& event) override { claims.push_back(event.Item); }
    void AddUpgradeTimeSkipped(const UpgradeTimeSkippedEvent&) override {}
    std::vector<UpgradeStartEvent> starts;
    std::vector<std::string> claims;
};

struct StatefulStatisticsStorage : IStatisticsStorage {
    // The return type is written with its namespace because this method has the same name as the
    // type and hides it inside the struct. Returning a reference to the one stored object lets a
    // test read the counts the models have written.
    Tundralis::DailyStatistics& DailyStatistics() override { return daily; }
    Tundralis::DailyStatistics daily;
};

// The chunk's loot for one spawn point.
struct ChunkLoot : ModelBase, Gameplay::Expeditions::IExpeditionActivity, Gameplay::Expeditions::ILootBoxDropOverride {
    bool IsExpeditionActive() const override { return true; }
    // Returns false without touching the drop list when the point differs, so the caller's list
    // stays as it was. On a match the list is replaced, not appended to.
    bool TryGetLootBoxDropOverride(const SerializableGuid& spawnPointId, std::vector<ItemTypeAmountPair>& drop) const override {
        if (spawnPointId != SerializableGuid(point)) return false;
        drop = loot;
        return true;
    }
    std::string point = "point-7";
    std::vector<ItemTypeAmountPair> loot{{ItemId::Metal, 4}};
};

// Stands in for the place where flying item icons land. Its null destination means the tap tests
// check counts and need no target on screen.
struct StatefulFlightTarget : UI::IResourcesFlightDestination {
    Engine::RectTransform* GetDestination(ItemId) override { return nullptr; }
};

// Inserts in the order given, and the tests rely on it: cell 0 is the first pair listed, cell 1
// the second.
StateChangeableObjectSettings::ItemPerAmount Required(const std::vector<ItemTypeAmountPair>& pairs) {
    StateChangeableObjectSettings::ItemPerAmount required;
    for (const ItemTypeAmountPair& pair : pairs) required.insert(pair.Id(), pair.Amount());
    return required;
}

// The 10 second default serves cases that look at items and buttons and let no timer run out.
StateChangeableObjectSettings FirePitSettings(const std::vector<ItemTypeAmountPair>& required, float duration = 10.0f) {
    return StateChangeableObjectSettings("Fire pit", duration, "Sprites/FirePit", Required(required));
}

// A fire pit (5 Wood and 2 Metal, 90.9 s) on a real window stack, with its
// behaviour reaching the test's models; the player stands elsewhere until a
// test walks it in.
class StatefulWindowTest : public ObjectWindowFixtureShared::ObjectWindowFixture {
protected:
    // Registers the models that a behaviour from Make can look up. The chunk's loot is left out on
    // purpose: a test that wants an expedition adds it itself, so its absence means no expedition.
    StatefulWindowTest() {
        Gameplay::ItemsDropModel::Collaborators dropsWith;
        dropsWith.inventory = inventory.get();
        drops = std::make_unique<Gameplay::ItemsDropModel>(std::move(dropsWith));
        statistics = std::make_unique<StatisticsMonitoringModel>(storage, StatisticsMonitoringModel::Sources{});
        MakeAvatar();
        models.Add(*adapter);
        models.Add(*settingsModel);
        models.Add(*inventory);
        models.Add(time);
        models.Add(*interaction);
        models.Add(adverts);
        models.Add(itemsForAd);
        models.Add(analytics);
        models.Add(*drops);
        models.Add(*statistics);
    }
    // The order matters: the window model goes first, then the windows still open, then the
    // objects they stood over. The last frame runs while the members are still alive, because a
    // destructor body finishes before its members are destroyed, and callbacks made here capture
    // this.
    ~StatefulWindowTest() override {
        worldWindows.reset();
        ui->ReleaseAllWorldWindows();
        for (Engine::GameObject* root : roots) Engine::Destroy(root);
        Frames(1);
    }

    // An object of `states` states driven by a behaviour of type B: a scene object with that GUID, or,
    // given `entityPoint`, an object spawned on that point (with a GUID of its own).
    template <typename B = StatefulObjectWithTimerBehaviour>
    StateChangeableObject* Make(int states = 3, const std::string& guid = "fire-1", const char* entityPoint = nullptr) {
        Brask::UICore::UIOwner* owner = MakeOwner(("Object " + guid).c_str(), {0, 0, 10});
        Engine::GameObject* root = owner->GetGameObject();
        roots.push_back(root);
        // The root stays inactive while components, GUID, states and behaviour are wired together,
        // and is switched on at line's end of that wiring, so that activation finds a complete
        // object.
        root->SetActive(false);
        std::vector<UpgradableObjectLevel*> levels;
        for (int i = 0; i < states; ++i) {
            auto* state = Engine::GameObject::Create("State" + std::to_string(i), &root->GetTransform());
            // Only the first state starts visible, matching a current state index of 0.
            state->SetActive(i == 0);
            levels.push_back(state->AddComponent<UpgradableObjectLevel>());
        }
        auto* behaviourOf = root->AddComponent<B>();
        StateChangeableObject* object = nullptr;
        // The two kinds start differently. A spawned entity gets its point before anything else
        // and later runs spawn, injection and settings in that order; a scene object takes the
        // GUID passed in and needs a single OnInit call.
        if (entityPoint != nullptr) {
            auto* entity = root->AddComponent<StateChangableObjectEntity>();
            entity->SetSpawnPointID(entityPoint);
            object = entity;
        } else {
            object = root->AddComponent<SceneStateChangableObject>();
        }
        if (entityPoint == nullptr) object->SetGuid(guid);
        object->SetUpgradableIdValue(UpgradableObjectId::FirePit1);
        object->SetStates(levels);
        object->SetBehaviourObject(root);
        behaviourOf->SetUp(object, owner);
        // Routines of the behaviour run on the ui object, so they advance as Frames is called. The
        // lambda captures this, so the test instance has to outlive them.
        behaviourOf->SetRoutineRunner([this](Engine::Routine routine) { return Engine::StartRoutine(*ui, std::move(routine)); });
        root->SetActive(true);
        if (entityPoint != nullptr) {
            auto* entity = static_cast<StateChangableObjectEntity*>(object);
            entity->OnEntitySpawned();
            entity->InjectAndInit(models);
            entity->SetupEntityWithSettings(settings);
        } else {
            // Hands over the settings member as it stands now, so a test that wants other
            // requirements assigns settings before calling Make.
            static_cast<SceneStateChangableObject*>(object)->OnInit(settings, models);
        }
        // After the bridge's own retriever (registered by the start), which answers none here: the last answer wins.
        Frames(1);
        behaviourOf->AddRetriveModels([this] { return static_cast<IModelsHolder*>(&models); });
        // Holds the behaviour of the latest Make call; with two objects in a test it refers to the
        // second. The stored type is the timer base class, so B has to derive from it, and loot
        // box tests cast back down.
        behaviour = behaviourOf;
        return object;
    }
    StatefulObjectWindowContext Context() {
        // Gives the view model the same models the behaviour reaches, while the two popups are
        // replaced by lists: getMore keeps the placement and missing items, skipped keeps the
        // GUID.
        StatefulObjectWindowContext c;
        c.inventory = inventory.get();
        c.items = settingsModel->Local().Items<ItemsSettings>();
        c.time = &time;
        c.interaction = interaction.get();
        c.adverts = &adverts;
        c.itemsForAd = &itemsForAd;
        c.itemSource = &source;
        c.ui = ui;
        c.analytics = &analytics;
        c.showGetMoreItems = [this](const std::vector<ItemTypeAmountPair>& missing, const std::string& placement) {
            getMore.push_back({placement, missing});
        };
        c.showSkip = [this](const std::string& guid, UpgradableObjectId) { skipped.push_back(guid); };
        c.startRoutine = [this](Engine::Routine routine) { return Engine::StartRoutine(*ui, std::move(routine)); };
        return c;
    }
    // A window view model of its own over the object, with callbacks that only count.
    StatefulOneTimeLoopObjectInteractWindowViewModel& ViewModelFor(const std::string& guid = "fire-1") {
        // Each call replaces the view model held by the test, so a reference returned by an
        // earlier call must not be used afterwards. The three callbacks count starts, finishes and
        // claims, in that order, and leave the object's state index alone.
        viewModel = std::make_unique<StatefulOneTimeLoopObjectInteractWindowViewModel>(
            guid, [this] { ++started; }, [this] { ++finished; }, [this] { ++claimed; }, Context());
        return *viewModel;
    }
    // The first cell of the view model's hand-over section.
    static IItemViewModel& Cell(StatefulOneTimeLoopObjectInteractWindowViewModel& model, size_t index = 0) {
        // Needs an existing hand-over section, since its value is dereferenced unchecked; for an
        // unknown GUID that value is null. An index past the last cell throws from at.
        return *model.ApplyItemsViewModel()->Value()->ItemsViewModels().at(index);
    }
    void Give(ItemId item, int amount) { inventory->Add(item, amount, "Test"); }
    // Writes straight into the object's data and bypasses the inventory, so a test can start with
    // items put in without owning them first.
    void PutIn(StateChangeableObject* object, ItemId item, int amount) { object->ObjectData()->ApplyItems(item, amount); }

    std::unique_ptr<Gameplay::ItemsDropModel> drops;
    // Declared before the statistics model that is built on it. Members are destroyed in reverse
    // order, so the model goes first and the storage outlives it.
    StatefulStatisticsStorage storage;
    std::unique_ptr<StatisticsMonitoringModel> statistics;
    // The odd fraction is deliberate input for rounding: the done time and reported duration use
    // 90 whole seconds, while progress still divides by 90.9.
    StateChangeableObjectSettings settings = FirePitSettings({{ItemId::Wood, 5}, {ItemId::Metal, 2}}, 90.9f);
    StatefulAnalytics analytics;
    ChunkLoot chunk;
    std::unique_ptr<StatefulOneTimeLoopObjectInteractWindowViewModel> viewModel;
    StatefulObjectWithTimerBehaviour* behaviour = nullptr;
    std::vector<Engine::GameObject*> roots;
    struct GetMore {
        std::string placement;
        std::vector<ItemTypeAmountPair> missing;
    };
    std::vector<GetMore> getMore;
    std::vector<std::string> skipped;
    int started = 0;
    int finished = 0;
    int claimed = 0;
};

// --- the one-time loop through the window the behaviour opens ---

TEST_F(StatefulWindowTest, TheLoopPutsItemsInStartsTheTimerAndClaimsOnceTheTimeIsUp) {
    // Wood is more than enough, 7 for 5, while Metal is one short, 1 for 2. That gives one cell
    // that fills in a single tap and one that needs a second tap after more arrives.
    Give(ItemId::Wood, 7);
    Give(ItemId::Metal, 1);
    std::vector<std::pair<int, std::string>> taken;
    // Keeps losses alone, so the Metal given later in the test does not show up among the amounts
    // taken for the object.
    Engine::Subscription changes(inventory->ItemChanged, [&taken](ItemId, int delta, const std::string& why) {
        if (delta < 0) taken.emplace_back(delta, why);
    });
    StateChangeableObject* pit = Make();
    Windows();
    // Raising the trigger stands for the player walking in. The window stack is set up beforehand,
    // and a few frames pass before the window is looked up.
    character->TriggerEntered.Raise(*pit);
    Frames(3);
    UpgradeObjectGoWindow* window = WindowOn(pit);
    ASSERT_NE(window, nullptr);
    auto* model = dynamic_cast<StatefulOneTimeLoopObjectInteractWindowViewModel*>(window->ViewModel());
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->IsPlayerNearby());
    EXPECT_EQ(model->ApplyItemsViewModel()->Value()->Title(), "Fire pit");
    EXPECT_TRUE(Shown(window, "Panel/Items"));
    EXPECT_FALSE(model->IsUpgradeButtonVisible()->Value()) << "only Metal is short, and it is not sold";

    StatefulFlightTarget target;
    // A tap moves the smaller of what is missing and what is owned: 5 of 7 Wood, then 1 of 1
    // Metal. The cell is fetched anew for each use, because an inventory change rebuilds the cells
    // while the player is nearby and an older reference could be stale.
    Cell(*model, 0).HandleActionButtonClick(target, Cell(*model, 0).ResourceMovementSource());
    Cell(*model, 1).HandleActionButtonClick(target, Cell(*model, 1).ResourceMovementSource());
    EXPECT_EQ(Cell(*model, 1).Count()->Value(), "1/2");
    Give(ItemId::Metal, 1);
    Cell(*model, 1).HandleActionButtonClick(target, Cell(*model, 1).ResourceMovementSource());
    // Every loss carries the fixed prefix followed by the object's GUID as its reason. The two
    // Metal entries are the two separate taps, before and after the extra piece arrived.
    EXPECT_EQ(taken, (std::vector<std::pair<int, std::string>>{{-5, "SimpleUpgradableObjectfire-1"},
                                                                {-1, "SimpleUpgradableObjectfire-1"},
                                                                {-1, "SimpleUpgradableObjectfire-1"}}));
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 2);
    // The view model answers at once after the last item goes in; the panel in the window is
    // checked one frame later.
    ASSERT_TRUE(model->IsUpgradeButtonVisible()->Value());
    Frames(1);
    EXPECT_TRUE(Shown(window, "Panel/Upgrade"));

    Click(window, "Panel/Upgrade");
    // Starting moves the state from 0 to 1 and closes the object to interaction until the timer
    // ends. The claim further down moves it from 1 to 2, the last of three states.
    EXPECT_EQ(pit->CurrentStateIndex(), 1);
    EXPECT_FALSE(pit->IsInteractable());
    // The 90.9 seconds lose their fraction, giving T0 + 90, and the 90 seconds left read as "1m
    // 30s" below.
    EXPECT_EQ(pit->ObjectData()->UpgradeDoneTime(), T0 + 90);
    ASSERT_EQ(analytics.starts.size(), 1u);
    const UpgradeStartEvent& start = analytics.starts[0];
    EXPECT_EQ(start.Duration, 90);
    EXPECT_EQ(start.Item, "FirePit1");
    EXPECT_EQ(start.Source, "UpgradeObject_");
    ASSERT_EQ(start.Resources.size(), 2u);
    EXPECT_EQ(start.Resources[0].Item, ItemId::Wood);
    EXPECT_EQ(start.Resources[0].AmountBefore, 2 - 5);
    EXPECT_EQ(start.Resources[0].AmountAfter, 2);
    EXPECT_TRUE(model->IsUpgradingStateVisible()->Value());
    EXPECT_TRUE(model->IsSkipUpgradeButtonVisible()->Value());
    EXPECT_FALSE(model->IsApplyItemsStateVisible()->Value());
    EXPECT_EQ(model->UpgradingProgressViewModel()->Value()->TimeLeft()->Value(), "1m 30s");
    model->HandleSkipTimeButtonClick();  // no facade in this world: nothing opens, nothing breaks

    Engine::Clock::Advance(45.0);
    // Raising the tick by hand refreshes the progress without running frames.
    time.FrameTick.Raise(1);
    // The divisor is the full 90.9, so halfway gives 1 - 0.495 = 0.505. Dividing by the rounded 90
    // would give 0.5, which the tolerance rejects.
    EXPECT_NEAR(model->UpgradingProgressViewModel()->Value()->Progress()->Value(), 1.0f - 45.0f / 90.9f, 1e-4f);
    EXPECT_FALSE(behaviour->IsUpgraded());
    // Two steps of 45 land exactly on the done time of T0 + 90, so reaching that second is enough.
    // The frames let the timer routine notice it.
    Engine::Clock::Advance(45.0);
    Frames(2);
    EXPECT_TRUE(behaviour->IsUpgraded());
    EXPECT_TRUE(pit->IsInteractable()) << "the claim can be made";
    EXPECT_TRUE(model->IsClaimButtonVisible()->Value());
    EXPECT_TRUE(model->IsCompletedStateVisible()->Value());
    EXPECT_EQ(model->CompleteViewModel()->Value()->LabelText(), "Fire pit");
    EXPECT_EQ(model->CompleteViewModel()->Value()->ObjectIcon(), "Sprites/FirePit");
    EXPECT_FALSE(pit->TryStartInteract()) << "its window still shows: nothing new starts";

    Click(window, "Panel/Claim");
    EXPECT_EQ(pit->CurrentStateIndex(), 2);
    EXPECT_TRUE(pit->MaxState());
    EXPECT_FALSE(pit->IsInteractable());
    EXPECT_EQ(analytics.claims, std::vector<std::string>{"FirePit1"});
    Frames(3);
    EXPECT_EQ(WindowOn(pit), nullptr);
}

// Covers what happens when the player walks away from two objects in different phases: the one
// still waiting for items loses its window, the one with a running timer keeps the very same
// window but not its skip button.
TEST_F(StatefulWindowTest, LeavingAWaitingObjectClosesItsWindowWhileARunningTimerKeepsItWithoutTheSkip) {
    StateChangeableObject* idle = Make(3, "fire-1");
    StateChangeableObject* running = Make(3, "fire-2");
    // The second object is filled up front so that one click on its upgrade button starts the
    // timer. The first is left empty and therefore stays in its waiting state.
    PutIn(running, ItemId::Wood, 5);
    PutIn(running, ItemId::Metal, 2);
    Windows();
    character->TriggerEntered.Raise(*idle);
    character->TriggerEntered.Raise(*running);
    Frames(3);
    ASSERT_NE(WindowOn(idle), nullptr);
    UpgradeObjectGoWindow* window = WindowOn(running);
    ASSERT_NE(window, nullptr);
    Click(window, "Panel/Upgrade");
    auto* model = dynamic_cast<StatefulOneTimeLoopObjectInteractWindowViewModel*>(window->ViewModel());
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(model->IsSkipUpgradeButtonVisible()->Value());

    character->TriggerExited.Raise(*idle);
    character->TriggerExited.Raise(*running);
    Frames(3);
    EXPECT_EQ(WindowOn(idle), nullptr);
    ASSERT_EQ(WindowOn(running), window);
    EXPECT_FALSE(model->IsSkipUpgradeButtonVisible()->Value());
    EXPECT_TRUE(model->IsUpgradingStateVisible()->Value());
    EXPECT_TRUE(model->IsTimerRunning());
    // No frame passes between walking back in and the check, so the skip button has to return
    // within the event itself.
    character->TriggerEntered.Raise(*running);
    EXPECT_TRUE(model->IsSkipUpgradeButtonVisible()->Value()) << "back at the object";
}

// Calls the view model's handlers directly instead of clicking, which bypasses button visibility.
// The protection against a double tap therefore has to sit behind the buttons, in the handlers or
// the behaviour.
TEST_F(StatefulWindowTest, ASecondTapOnUpgradeOrClaimDoesNotMoveTheObjectOnAgain) {
    // With four states the claim ends at 2 and leaves 3 for the emptied box, so a second claim
    // that wrongly advanced it would be visible as 3.
    StateChangeableObject* box = Make<DefaultLootBoxUpgradableBehaviour>(4);
    PutIn(box, ItemId::Wood, 5);
    PutIn(box, ItemId::Metal, 2);
    Windows();
    character->TriggerEntered.Raise(*box);
    Frames(3);
    ASSERT_NE(WindowOn(box), nullptr);
    auto* model = dynamic_cast<StatefulOneTimeLoopObjectInteractWindowViewModel*>(WindowOn(box)->ViewModel());
    ASSERT_NE(model, nullptr);
    model->HandleUpgradeButtonClick();
    model->HandleUpgradeButtonClick();
    EXPECT_EQ(box->CurrentStateIndex(), 1);
    EXPECT_EQ(analytics.starts.size(), 1u);
    model->HandleClaimButtonClick();
    EXPECT_EQ(box->CurrentStateIndex(), 1) << "nothing to claim while the timer runs";
    // 91 seconds passes the done time at 90 and also the full 90.9.
    Engine::Clock::Advance(91.0);
    Frames(2);
    ASSERT_TRUE(behaviour->IsUpgraded());
    model->HandleClaimButtonClick();
    model->HandleClaimButtonClick();
    EXPECT_EQ(box->CurrentStateIndex(), 2) << "the box waits for its drop, not for a second claim";
}

// --- the window view model on its own ---

struct UpgradeButtonCase {
    // One starting situation and what it should show. An advertised item of Undefined means no
    // advert offer. The items asked for on a tap are the requirement less what is already in the
    // object, without subtracting what the player owns: 5 needed and 2 owned still asks for 5.
    const char* name;
    std::vector<ItemTypeAmountPair> required;
    std::vector<ItemTypeAmountPair> putIn;
    std::vector<ItemTypeAmountPair> owned;
    bool upgradeButton;
    ItemId advertised;
    std::vector<ItemTypeAmountPair> getMoreOnTap;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in
// failures instead of a dump of the struct.
void PrintTo(const UpgradeButtonCase& c, std::ostream* out) { *out << c.name; }

class StatefulUpgradeButton : public StatefulWindowTest, public ::testing::WithParamInterface<UpgradeButtonCase> {};

TEST_P(StatefulUpgradeButton, ShowsWhenEverythingIsInOrWhenASoldItemOfSeveralIsShort) {
    const UpgradeButtonCase& c = GetParam();
    // Settings are replaced before the object is made, and items are put in and given before the
    // view model is built, so it starts from the complete situation of the case.
    settings = FirePitSettings(c.required);
    StateChangeableObject* pit = Make();
    for (const ItemTypeAmountPair& pair : c.putIn) PutIn(pit, pair.Id(), pair.Amount());
    for (const ItemTypeAmountPair& pair : c.owned) Give(pair.Id(), pair.Amount());
    StatefulOneTimeLoopObjectInteractWindowViewModel& model = ViewModelFor();
    EXPECT_EQ(model.IsUpgradeButtonVisible()->Value(), c.upgradeButton);
    EXPECT_EQ(model.ItemsGivenForAd(), c.advertised);
    EXPECT_EQ(model.IsGetItemButtonVisible()->Value(), c.advertised != ItemId::Undefined);
    // The tap is made even where the button is hidden, so each case also pins what the handler
    // does: start when everything is in, otherwise ask for the missing items.
    model.HandleUpgradeButtonClick();
    if (pit->ObjectData()->AreAllRequiredItemsApplied()) {
        EXPECT_EQ(started, 1);
        EXPECT_TRUE(getMore.empty());
        return;
    }
    EXPECT_EQ(started, 0);
    ASSERT_EQ(getMore.size(), 1u);
    EXPECT_EQ(getMore[0].placement, "rew_GetRes_ObjectUpgrade_Popup");
    EXPECT_EQ(getMore[0].missing, c.getMoreOnTap);
}

// One kind that is short hides the button even though Wood is advertised. With two kinds, Wood at
// 1 in plus 3 owned is one short of 5, so the button shows and a tap asks for 5 - 1 = 4; Metal is
// left out because the 2 owned cover it. When Metal or the Toolbox is the short one, no advert is
// offered and the button hides. Case names become test names, so they must be unique and hold
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatefulUpgradeButton,
    ::testing::Values(
        UpgradeButtonCase{"OneKindShortHidesIt", {{ItemId::Wood, 5}}, {}, {{ItemId::Wood, 2}}, false, ItemId::Wood,
                          {{ItemId::Wood, 5}}},
        UpgradeButtonCase{"OneKindFullyInShowsIt", {{ItemId::Wood, 5}}, {{ItemId::Wood, 5}}, {}, true, ItemId::Undefined, {}},
        UpgradeButtonCase{"TwoKindsWithTheSoldOneShortShowIt",
                          {{ItemId::Wood, 5}, {ItemId::Metal, 2}},
                          {{ItemId::Wood, 1}},
                          {{ItemId::Wood, 3}, {ItemId::Metal, 2}},
                          true,
                          ItemId::Wood,
                          {{ItemId::Wood, 4}}},
        UpgradeButtonCase{"TwoKindsWithOnlyAnUnsoldOneShortHideIt",
                          {{ItemId::Wood, 5}, {ItemId::Metal, 2}},
                          {},
                          {{ItemId::Wood, 5}},
                          false,
                          ItemId::Undefined,
                          {{ItemId::Metal, 2}}},
        UpgradeButtonCase{"AShortStoryItemOffersNoAdvert",
                          {{ItemId::Toolbox, 1}, {ItemId::Wood, 1}},
                          {},
                          {{ItemId::Wood, 1}},
                          false,
                          ItemId::Undefined,
                          {{ItemId::Toolbox, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Amounts of Wood before and after one tap, against a requirement of 3. Put in plus owned is the
// same before and after in each case, since a tap moves items and creates none.
struct CellTapCase {
    const char* name;
    int putIn;
    int owned;
    ItemActionState before;
    int putInAfter;
    int ownedAfter;
    std::vector<ItemTypeAmountPair> getMore;
};

void PrintTo(const CellTapCase& c, std::ostream* out) { *out << c.name; }

class StatefulCellTap : public StatefulWindowTest, public ::testing::WithParamInterface<CellTapCase> {};

TEST_P(StatefulCellTap, PutsInWhatIsOwnedAndStillMissing) {
    const CellTapCase& c = GetParam();
    settings = FirePitSettings({{ItemId::Wood, 3}});
    StateChangeableObject* pit = Make();
    // Zero amounts are skipped, so an empty start makes no calls to the object's data or the
    // inventory.
    if (c.putIn > 0) PutIn(pit, ItemId::Wood, c.putIn);
    if (c.owned > 0) Give(ItemId::Wood, c.owned);
    // The player has not walked in here, so one reference to the cell is kept across the tap and
    // its count is read from it afterwards.
    IItemViewModel& cell = Cell(ViewModelFor());
    EXPECT_EQ(cell.CurrentActionState()->Value(), c.before);
    StatefulFlightTarget target;
    cell.HandleActionButtonClick(target, cell.ResourceMovementSource());
    EXPECT_EQ(pit->ObjectData()->GetAppliedItemsCount(ItemId::Wood), c.putInAfter);
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), c.ownedAfter);
    EXPECT_EQ(cell.Count()->Value(), std::to_string(c.putInAfter) + "/3");
    // The popup is asked for exactly once when nothing is owned, and not at all in the other
    // cases, including the one that fills the cell partly.
    ASSERT_EQ(getMore.size(), c.getMore.empty() ? 0u : 1u);
    if (!c.getMore.empty()) {
        EXPECT_EQ(getMore[0].missing, c.getMore);
    }
}

// The amount moved is the smaller of missing and owned: 3 missing and 5 owned moves 3 and leaves
// 2, while 1 owned moves 1 and leaves the cell at 1/3. With 5 already in against 3 asked, the
// missing amount does not turn negative and pull items back.
INSTANTIATE_TEST_SUITE_P(Cases, StatefulCellTap,
                         ::testing::Values(CellTapCase{"FullyInDoesNothing", 3, 5, ItemActionState::Done, 3, 5, {}},
                                           CellTapCase{"ThreeMissingFiveOwnedPutsInThree", 0, 5, ItemActionState::CanDo, 3, 2, {}},
                                           CellTapCase{"ThreeMissingOneOwnedPutsInOne", 0, 1, ItemActionState::CanDo, 1, 0, {}},
                                           CellTapCase{"NoneOwnedAsksForTheMissingThree", 0, 0, ItemActionState::CannotDo, 0, 0,
                                                       {{ItemId::Wood, 3}}},
                                           // A lowered requirement keeps the surplus where it is.
                                           CellTapCase{"MoreInThanAskedTakesAndGivesNothing", 5, 2, ItemActionState::Done, 5, 2, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatefulWindowTest, CellsNameOneItemInTheSingularAndSeveralInThePluralAndFindTheirSource) {
    // The required amount picks the name form: 1 Wood reads "Log", while 2 Metal uses the plural
    // entry, "Metal".
    settings = FirePitSettings({{ItemId::Wood, 1}, {ItemId::Metal, 2}});
    Make();
    StatefulOneTimeLoopObjectInteractWindowViewModel& model = ViewModelFor();
    EXPECT_EQ(Cell(model, 0).ItemName(), "Log");
    EXPECT_EQ(Cell(model, 0).ItemIcon(), "Sprites/Items/Wood");
    EXPECT_EQ(Cell(model, 1).ItemName(), "Metal");
    EXPECT_EQ(Cell(model, 1).ResourceMovementSource(), "SimpleUpgradableObjectfire-1");
    // The find button passes its own cell's item to the item source, so the second cell asks for
    // Metal.
    Cell(model, 1).HandleFindButtonClick();
    EXPECT_EQ(source.asked, std::vector<ItemId>{ItemId::Metal});
}

// What is left is the requirement less what was put in less what is owned. Wood gives 5 - 1 - 3 =
// 1 and falls short; Metal gives 2 - 0 - 2 = 0 and is enough.
TEST_F(StatefulWindowTest, WhatTheInventoryLacksCountsWhatWasPutIn) {
    StateChangeableObject* pit = Make();
    PutIn(pit, ItemId::Wood, 1);
    Give(ItemId::Wood, 3);
    Give(ItemId::Metal, 2);
    StatefulOneTimeLoopObjectInteractWindowViewModel& model = ViewModelFor();
    const ItemsLeft wood = model.CheckHasEnoughItems(ItemId::Wood);
    EXPECT_EQ(wood.ItemsLeftCount, 1);
    EXPECT_FALSE(wood.HasEnough);
    const ItemsLeft metal = model.CheckHasEnoughItems(ItemId::Metal);
    EXPECT_EQ(metal.ItemsLeftCount, 0);
    EXPECT_TRUE(metal.HasEnough);
}

// Walks the advert offer through its outcomes: no advert ready, a video broken off, and a video
// watched to the end. Items arrive in the last one alone.
TEST_F(StatefulWindowTest, TheAdvertOfferGivesTheShopsAmountOnlyForAWatchedVideo) {
    Make();
    StatefulOneTimeLoopObjectInteractWindowViewModel& model = ViewModelFor();
    ASSERT_TRUE(model.IsGetItemButtonVisible()->Value());
    IItemsForAdViewModel* offer = model.ItemsForAdViewModel()->Value().get();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->ItemsForAdAmount(), "+50");
    EXPECT_EQ(offer->ItemsForAdSprite(), "Sprites/Items/Wood");
    EXPECT_TRUE(offer->IsGetItemsAdLoadingVisible()->Value());
    offer->HandleGetItemButtonClick(nullptr);
    EXPECT_TRUE(adverts.shown.empty()) << "no advert is ready";
    // The flag is set before the event is raised, so a listener that checks readiness while
    // handling the event already finds an advert.
    adverts.ready = true;
    adverts.availability.Raise("rew_GetRes_ObjectUpgrade", true);
    EXPECT_FALSE(offer->IsGetItemsAdLoadingVisible()->Value());

    std::vector<std::string> sources;
    Engine::Subscription changes(inventory->ItemChanged,
                                 [&sources](ItemId, int, const std::string& why) { sources.push_back(why); });
    offer->HandleGetItemButtonClick(nullptr);
    // Stops the test here if no advert was shown, because the next line calls the pending callback
    // that showing it leaves behind. Passing false reports a video that was not watched through.
    ASSERT_EQ(adverts.shown, std::vector<std::string>{"rew_GetRes_ObjectUpgrade"});
    adverts.pending(false);
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 0);
    // The amount is read when the reward is granted, not when the offer was built: the label said
    // +50, yet 60 are given.
    itemsForAd.wood = 60;  // the table changed while the advert played
    offer->HandleGetItemButtonClick(nullptr);
    adverts.pending(true);
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 60);
    // A single entry shows that the broken-off video caused no inventory change and that the
    // reward came in one piece.
    EXPECT_EQ(sources, std::vector<std::string>{"UpgradeObjectRewardAdReward"});
}

TEST_F(StatefulWindowTest, OffScreenNothingIsRebuiltAndComingBackRefreshesAtOnce) {
    StateChangeableObject* pit = Make();
    character->TriggerEntered.Raise(*pit);
    StatefulOneTimeLoopObjectInteractWindowViewModel& model = ViewModelFor();
    ASSERT_TRUE(model.IsPlayerNearby());
    // The section's address serves as its identity: a different address means it was rebuilt. The
    // old pointers are compared and not dereferenced, as the section behind them may be gone.
    const IApplyItemsViewModel* first = model.ApplyItemsViewModel()->Value().get();
    Give(ItemId::Metal, 1);
    const IApplyItemsViewModel* rebuilt = model.ApplyItemsViewModel()->Value().get();
    EXPECT_NE(rebuilt, first) << "an inventory change rebuilds the cells while the player is there";
    model.HandleVisibilityChanged(false);
    // This second Metal arrives while the window is off screen, so the section stays the same
    // object. Coming back rebuilds it at once, without a frame, and with 2 owned for 2 needed the
    // cell can now be filled.
    Give(ItemId::Metal, 1);
    EXPECT_EQ(model.ApplyItemsViewModel()->Value().get(), rebuilt);
    model.HandleVisibilityChanged(true);
    EXPECT_NE(model.ApplyItemsViewModel()->Value().get(), rebuilt);
    EXPECT_EQ(Cell(model, 1).CurrentActionState()->Value(), ItemActionState::CanDo);
}

TEST_F(StatefulWindowTest, ADoneTimeAlreadyPastEndsTheTimerOnTheFrameAfterTheStart) {
    StateChangeableObject* pit = Make();
    // The done time is set before the start, which keeps it and does not replace it with a new
    // one. Five seconds in the past leaves nothing to wait for.
    pit->ObjectData()->SetUpgradeDoneTime(T0 - 5);
    StatefulOneTimeLoopObjectInteractWindowViewModel& model = ViewModelFor();
    model.StartUpgradingObject();
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(model.IsTimerRunning());
    // Finishing is held back to the next frame, so the finish callback does not run inside the
    // start call. The three extra frames at the end show that it fires just once.
    EXPECT_EQ(finished, 0);
    Frames(1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(model.IsTimerRunning());
    Frames(3);
    EXPECT_EQ(finished, 1);
}

TEST_F(StatefulWindowTest, ADisposedWindowStopsItsTimer) {
    StateChangeableObject* pit = Make();
    // One second remains and the clock later moves five, so without the disposal the finish
    // callback would have been due.
    pit->ObjectData()->SetUpgradeDoneTime(T0 + 1);
    StatefulOneTimeLoopObjectInteractWindowViewModel& model = ViewModelFor();
    model.StartUpgradingObject();
    model.Dispose();
    Engine::Clock::Advance(5.0);
    Frames(3);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(model.IsTimerRunning());
}

// A real object exists alongside, so the unknown GUID is a failed lookup and not an empty
// registry. Handlers then do nothing, texts come back empty and the completion time is 0.
TEST_F(StatefulWindowTest, AGuidNoObjectHasLeavesEverythingEmpty) {
    Make();
    StatefulOneTimeLoopObjectInteractWindowViewModel& model = ViewModelFor("nobody");
    EXPECT_EQ(model.ApplyItemsViewModel()->Value(), nullptr);
    EXPECT_FALSE(model.IsApplyItemsStateVisible()->Value());
    model.HandleUpgradeButtonClick();
    model.StartUpgradingObject();
    Frames(2);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(analytics.starts.empty());
    StatefullObjectUpdateCompletedViewModel completed("nobody");
    EXPECT_TRUE(completed.LabelText().empty());
    EXPECT_TRUE(completed.ObjectIcon().empty());
    EXPECT_EQ(StatfullObjectCompletionTimeProvider("nobody").GetCompletionTimeStamp(), 0);
}

// --- the behaviours ---

struct RestoreTimerCase {
    // doneIn is the saved done time in seconds relative to T0; a negative value lies in the past.
    const char* name;
    std::int64_t doneIn;
    bool claimableAfterThreeFrames;
};

void PrintTo(const RestoreTimerCase& c, std::ostream* out) { *out << c.name; }

class StatefulRestoredTimer : public StatefulWindowTest, public ::testing::WithParamInterface<RestoreTimerCase> {};

TEST_P(StatefulRestoredTimer, ReopensTheWindowWithoutThePlayerAndResumesTheSavedTime) {
    // The player is not walked in at any point, so the window has to come from restoring the saved
    // record alone.
    StateChangeableObject* pit = Make();
    ChangeableObjectSaveData record;
    record.Id = "fire-1";
    // State 1 is where a start leaves the object, so the record describes an upgrade under way
    // with all its items already in.
    record.CurrentStateIndex = 1;
    record.AppliedItems = {{ItemId::Wood, 5}, {ItemId::Metal, 2}};
    record.UpgradeDoneTime = T0 + GetParam().doneIn;
    // Set to true in both cases, yet the one with 30 seconds to go is not claimable. The saved
    // time decides, not this flag.
    record.UpgradeProcessDone = true;
    pit->SetupWithData(record);
    Frames(3);
    ASSERT_NE(WindowOn(pit), nullptr);
    EXPECT_EQ(pit->ObjectData()->UpgradeDoneTime(), T0 + GetParam().doneIn) << "no new done time";
    EXPECT_EQ(analytics.starts.size(), 1u) << "the resumed start is reported again";
    EXPECT_EQ(behaviour->IsUpgraded(), GetParam().claimableAfterThreeFrames);
    EXPECT_EQ(pit->IsInteractable(), GetParam().claimableAfterThreeFrames);
    EXPECT_EQ(pit->CurrentStateIndex(), 1);
}

// With -10 the timer ends within the three frames and the claim opens; with 30 the clock has not
// moved, so it keeps counting. Both stay in state 1, since the claim itself is left to the player.
INSTANTIATE_TEST_SUITE_P(Cases, StatefulRestoredTimer,
                         ::testing::Values(RestoreTimerCase{"APastDoneTimeIsClaimableAtOnce", -10, true},
                                           RestoreTimerCase{"AFutureDoneTimeKeepsCounting", 30, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatefulWindowTest, EveryFireClaimCountsOneLitFire) {
    StateChangeableObject* fire = Make<LightOnFireBehaviour>();
    PutIn(fire, ItemId::Wood, 5);
    PutIn(fire, ItemId::Metal, 2);
    Windows();
    character->TriggerEntered.Raise(*fire);
    Frames(3);
    ASSERT_NE(WindowOn(fire), nullptr);
    Click(WindowOn(fire), "Panel/Upgrade");
    // Checked after the start to show that lighting the fire does not count yet; the count rises
    // with the claim.
    EXPECT_EQ(storage.daily.FiresLitCount(), 0);
    Engine::Clock::Advance(91.0);
    Frames(2);
    Click(WindowOn(fire), "Panel/Claim");
    EXPECT_EQ(storage.daily.FiresLitCount(), 1);
    EXPECT_TRUE(fire->MaxState());
}

struct LootBoxCase {
    // Pairs where the box comes from with whether the chunk's loot is registered. The dropped list
    // is the full expected content, so its length also gives the number of inventory changes.
    const char* name;
    const char* spawnPoint;  // null: a box placed in the scene
    bool chunkOverrides;
    std::vector<ItemTypeAmountPair> dropped;
};

void PrintTo(const LootBoxCase& c, std::ostream* out) { *out << c.name; }

class StatefulLootBox : public StatefulWindowTest, public ::testing::WithParamInterface<LootBoxCase> {};

TEST_P(StatefulLootBox, DropsItsLootAfterTheClaimAndEndsInItsLastState) {
    const LootBoxCase& c = GetParam();
    // Registered before the box is made, so the override is already there when the behaviour comes
    // to look it up.
    if (c.chunkOverrides) models.Add(chunk);
    StateChangeableObject* box =
        Make<LootBoxUpgradableWithExpeditionSettingsOverrideBehaviour>(4, "box-1", c.spawnPoint);
    auto* loot = static_cast<DefaultLootBoxUpgradableBehaviour*>(behaviour);
    loot->SetLoot({{ItemId::Wood, 5}, {ItemId::Rope, 1}});
    int finishes = 0;
    Engine::Subscription done(box->AllStatesFinishedEvent, [&finishes](StateChangeableObject&) { ++finishes; });
    std::vector<std::string> sources;
    Engine::Subscription changes(inventory->ItemChanged,
                                 [&sources](ItemId, int, const std::string& why) { sources.push_back(why); });
    // Calls the behaviour's steps directly, with no items, window or clock. Start and claim take
    // the box from state 0 to 2; the finish between them marks the upgrade done without moving the
    // state.
    loot->OnStartUpgrade();
    loot->OnUpgradeFinished();
    loot->OnClaimUpgrade();
    ASSERT_EQ(box->CurrentStateIndex(), 2);
    EXPECT_EQ(finishes, 0);
    // The claim leaves the box waiting in state 2. The drop gives out the loot, moves it to 3 and
    // raises the finished event once.
    loot->DropLootBoxItems();
    EXPECT_EQ(box->CurrentStateIndex(), 3);
    EXPECT_TRUE(box->MaxState());
    EXPECT_EQ(finishes, 1);
    // The inventory starts without these items, so the amounts held equal the amounts dropped.
    for (const ItemTypeAmountPair& pair : c.dropped) EXPECT_EQ(inventory->GetAmount(pair.Id()), pair.Amount());
    EXPECT_EQ(sources, std::vector<std::string>(c.dropped.size(), "WorldChestDrop"));
}

// The chunk's 4 Metal replace the box's own 5 Wood and 1 Rope just when the box was spawned, its
// point is the chunk's "point-7" and the chunk is registered. Each other case breaks one of these
// conditions and keeps the box's own loot.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatefulLootBox,
    ::testing::Values(LootBoxCase{"ASceneBoxDropsItsOwn", nullptr, true, {{ItemId::Wood, 5}, {ItemId::Rope, 1}}},
                      LootBoxCase{"ASpawnedBoxOnAnOverriddenPointDropsTheChunks", "point-7", true, {{ItemId::Metal, 4}}},
                      LootBoxCase{"ASpawnedBoxOnAnotherPointDropsItsOwn", "point-8", true,
                                  {{ItemId::Wood, 5}, {ItemId::Rope, 1}}},
                      LootBoxCase{"ASpawnedBoxOutsideAnExpeditionDropsItsOwn", "point-7", false,
                                  {{ItemId::Wood, 5}, {ItemId::Rope, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Reaches the drop by name through the method registry instead of a direct call. The lookup uses
// the concrete behaviour type, and the call goes through a reference to the base type.
TEST_F(StatefulWindowTest, AClipEventNamedDropLootBoxItemsReachesTheBoxKind) {
    models.Add(chunk);
    StateChangeableObject* box = Make<LootBoxUpgradableWithExpeditionSettingsOverrideBehaviour>(4, "box-1", "point-7");
    behaviour->OnStartUpgrade();
    behaviour->OnClaimUpgrade();
    const Engine::MethodInfo* drop = Engine::MethodRegistry::Global().FindCallable(
        typeid(LootBoxUpgradableWithExpeditionSettingsOverrideBehaviour), "DropLootBoxItems");
    // Ends the test if the name is not registered, since the entry is dereferenced right after.
    ASSERT_NE(drop, nullptr);
    drop->invoke(*behaviour, Engine::MethodValue{});
    EXPECT_EQ(inventory->GetAmount(ItemId::Metal), 4) << "the expedition kind's own drop ran";
    EXPECT_TRUE(box->MaxState());
}

TEST_F(StatefulWindowTest, ABoxRestoredEmptiedHasItsLidOpen) {
    StateChangeableObject* box = Make<DefaultLootBoxUpgradableBehaviour>(4, "box-1");
    Engine::GameObject* lid = Engine::GameObject::Create("Lid", &box->GetGameObject()->GetTransform());
    // A turn of -110 degrees about the x axis gives x = sin(-55°), about -0.819, and w =
    // cos(-55°), about 0.574. The y and z parts are zero, so comparing x and w below covers the
    // parts that change.
    const glm::quat open = glm::angleAxis(glm::radians(-110.0f), glm::vec3(1.0f, 0.0f, 0.0f));
    // The lid and its open rotation are set before the record is applied, because restoring into
    // the last state is what turns it.
    static_cast<DefaultLootBoxUpgradableBehaviour*>(behaviour)->SetLid(&lid->GetTransform(), open);
    ChangeableObjectSaveData record;
    record.Id = "box-1";
    // 3 is the last of the four states, the one a box reaches after its drop.
    record.CurrentStateIndex = 3;
    box->SetupWithData(record);
    EXPECT_FLOAT_EQ(lid->GetTransform().GetLocalRotation().x, open.x);
    EXPECT_FLOAT_EQ(lid->GetTransform().GetLocalRotation().w, open.w);
    EXPECT_FALSE(box->IsInteractable());
}

TEST_F(StatefulWindowTest, ADisposedBehaviourNoLongerMovesItsObject) {
    StateChangeableObject* pit = Make();
    // Marks the upgrade as done without a start, so the object is still in state 0 and any later
    // move by the claim would show.
    behaviour->OnUpgradeFinished();
    ASSERT_TRUE(behaviour->IsUpgraded());
    // Disposing the object also clears the behaviour's done flag, and the claim that follows
    // leaves the index at 0.
    pit->Dispose();
    EXPECT_FALSE(behaviour->IsUpgraded());
    behaviour->OnClaimUpgrade();
    EXPECT_EQ(pit->CurrentStateIndex(), 0);
}

}  // namespace StatefulObjectWindowTestsLocal
}  // namespace UpgradesTests
