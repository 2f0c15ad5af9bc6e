/*
 * Tests the gameplay window's view model against fake models placed in a shared holder. Set-up
 * comes first: scene, tasks, remote keys and fakes are arranged, then Build creates the view
 * model, and later changes reach it through raised events or stepped frames. The visibility rules
 * are covered by one table, the task panel by its own fixture with a counted panel class, and the
 * handlers by recording screens, store and inventory. Several tests dispose the view model and
 * then raise events or call handlers to see what still gets through.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/reactive/ReactiveListProperty.h"
#include "framework/reactive/ReactiveProperty.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/gameplay/ShopCategory.h"
#include "hud/gameplay/TaskViewModelTypes.h"
#include "items/IInventory.h"
#include "player/character/InputModel.h"
#include "sdk/ads/GameAdButtonViewModel.h"
#include "spine/root/Game.h"
#include "tasks/view_models/ITaskViewModel.h"
#include "tests/hud/gameplay_HudFixture.h"
#include "tests/support/CaseNames.h"

namespace HudViewModelTests {
namespace GameplayWindowViewModelTestsLocal {

using Tundralis::SpecialOffer;
using Tundralis::UI::GameplayWindowViewModel;

// ---- the visibility rules, as one table ---------------------------------------------------

// The flags the rules set, by name; a case lists those that must be on, all others must be off.
std::map<std::string, bool> RuleFlags(GameplayWindowViewModel& vm) {
    // Reads every flag once, so the map is a snapshot: a change made later in the view model does
    // not show in it. ScavengeView comes from a plain bool, the others from reactive properties.
    return {
        {"Shop", vm.IsShopAvailable().Value()},
        {"Boosters", vm.IsBoostersButtonAvailable().Value()},
        {"NoAds", vm.IsNoAdsPurchaseAvailable().Value()},
        {"ToolDamageOffer", vm.IsToolDamageOfferVisible().Value()},
        {"ResourcesPacks", vm.IsResourcesPacksButtonVisible().Value()},
        {"IdleLoot", vm.IsIdleLootButtonVisible().Value()},
        {"DailyMissions", vm.AreDailyMissionsVisible().Value()},
        {"BattlePass", vm.IsBattlePassVisible().Value()},
        {"ScavengePass", vm.IsScavengePassVisible().Value()},
        {"PassesCompact", vm.IsBattlePassesCompactButtonVisible().Value()},
        {"ScavengeButton", vm.IsScavengeButtonVisible().Value()},
        {"Crafter", vm.IsCrafterButtonVisible().Value()},
        {"NpcCrafter", vm.IsNpcCrafterButtonVisible().Value()},
        {"Expedition", vm.IsExpeditionButtonVisible().Value()},
        {"LeaveExpedition", vm.IsLeaveExpeditionButtonVisible().Value()},
        {"DogScavenge", vm.IsDogScavengeButtonVisible().Value()},
        {"ScavengeView", vm.IsScavengeViewVisible()},
    };
}

// Keys name story tasks by their index in the story (0..11); the task with
// absolute number 10 and the real default GUIDs are reached through the set-up.
struct RuleCase {
    // Each field has a default, so a case names just what matters to it. Designated initializers
    // must keep the order of these declarations.
    std::string name = {};
    Scene scene = Scene::E1_TheBeginning;
    int current = 0;              // index of the current task; -1 for none
    // Read by the test when it is 0 or more; -1 leaves the session's latest task as the fixture
    // set it.
    int latest = -1;              // latest reached task without a current one
    std::set<int> completed = {};
    bool scavenge = false;
    bool expedition = false;
    bool dogCanSpawn = false;
    std::set<SpecialOffer> offers = {};
    // Receives the remote config to edit and a function that turns a story index into a task GUID.
    // Null leaves the default keys.
    std::function<void(Brask::RemoteGameConfig&, const std::function<std::string(int)>& guid)> keys = nullptr;
    std::set<std::string> on = {};
};

// Lets GoogleTest print a failing case by its name.
std::ostream& operator<<(std::ostream& out, const RuleCase& c) { return out << c.name; }

class RulesTest : public HudViewModelFixture, public ::testing::WithParamInterface<RuleCase> {};

// Everything a rule may read is in place before Build, because the flags are compared straight
// after it with no frame or event in between.
TEST_P(RulesTest, FlagsFollowStoryProgressSceneAndRemoteKeys) {
    const RuleCase& c = GetParam();
    scenes->SetCurrentScene(c.scene);
    // Shop gates count absolute numbers: index 0 is the task numbered 10 unless a case says otherwise.
    SetCurrent(c.current);
    if (c.latest >= 0) {
        // The GUID and the index are set together so that they name the same task, whichever of
        // the two a rule looks at.
        session->latestGuid = GuidOf(c.latest);
        session->latestIndex = c.latest;
    }
    for (int index : c.completed) session->completed.insert(GuidOf(index));
    session->dogCanSpawn = c.dogCanSpawn;
    auto& scavenges = models.Add<FakeScavenges>();
    scavenges.active = c.scavenge;
    auto& expeditions = models.Add<FakeExpeditions>();
    expeditions.active = c.expedition;
    // Set in every case, so index 6 is the expedition's task throughout the table. Cases that
    // expect the Expedition flag therefore use 6 as the current or a completed task.
    expeditions.activateTask = settingsOf[6];
    models.Add<FakeOffers>().showable = c.offers;
    if (c.keys) c.keys(Remote(), [this](int index) { return GuidOf(index); });

    GameplayWindowViewModel& vm = Build();
    // Both directions are checked: a flag missing from the list must be off, so a rule that
    // switches on something extra fails too. The flag's name is added to the message because one
    // case checks them all.
    for (const auto& [flag, value] : RuleFlags(vm))
        EXPECT_EQ(value, c.on.count(flag) > 0) << flag;
}

// The shop's gate: the story below task number 10 with the default key.
void ShopFromNumberTen(Brask::RemoteGameConfig&, const std::function<std::string(int)>&) {}

// Each case lists the complete set of flags that are on. Side effects of a set-up must therefore
// be listed as well: an active scavenge brings Shop and ScavengeView, an active expedition Shop
// and LeaveExpedition. ShopFromNumberTen has an empty body, so the first case runs with default
// keys.
INSTANTIATE_TEST_SUITE_P(
    GameplayWindowViewModel, RulesTest,
    ::testing::Values(
        RuleCase{.name = "DefaultKeysHideBoostersAndPacks", .current = 11, .keys = ShopFromNumberTen, .on = {"Shop"}},
        RuleCase{.name = "ShopHiddenBeforeTaskTenAtTheBase", .current = 3, .on = {}},
        RuleCase{.name = "ShopShownInAScavengeBeforeTaskTen", .current = 3, .scavenge = true,
                 .on = {"Shop", "ScavengeView"}},
        RuleCase{.name = "ShopShownInAnExpeditionBeforeTaskTen", .current = 3, .expedition = true,
                 .on = {"Shop", "LeaveExpedition"}},
        RuleCase{.name = "PassesCompactAtTheBase", .current = 4, .completed = {1, 2},
                 .keys = [](auto& r, auto& guid) {
                     // Both pass tasks, 1 and 2, are completed, so at the base the compact button
                     // stands in for the two separate ones, whose flags must be off.
                     r.taskIDToShowBattlePassButton = guid(1);
                     r.taskIDToShowScavengePassButton = guid(2);
                 },
                 .on = {"PassesCompact"}},
        RuleCase{.name = "BattlePassAloneBeforeTheScavengePassTask", .current = 1, .completed = {},
                 .keys = [](auto& r, auto& guid) {
                     // Task 1 is current and not completed, which is enough to count as reached.
                     // Task 2 is neither, so there is one pass to show and no need for the compact
                     // button.
                     r.taskIDToShowBattlePassButton = guid(1);
                     r.taskIDToShowScavengePassButton = guid(2);
                 },
                 .on = {"BattlePass"}},
        RuleCase{.name = "ScavengePassAloneInAScavenge", .current = 4, .completed = {1, 2}, .scavenge = true,
                 .keys = [](auto& r, auto& guid) {
                     // Same keys and progress as the compact case; the active scavenge alone drops
                     // the battle pass and leaves the scavenge pass on its own.
                     r.taskIDToShowBattlePassButton = guid(1);
                     r.taskIDToShowScavengePassButton = guid(2);
                 },
                 .on = {"ScavengePass", "Shop", "ScavengeView"}},
        RuleCase{.name = "NoPassInAnExpedition", .current = 4, .completed = {1, 2}, .expedition = true,
                 .keys = [](auto& r, auto& guid) {
                     // Both pass tasks are completed here too, so it is the expedition that hides
                     // them.
                     r.taskIDToShowBattlePassButton = guid(1);
                     r.taskIDToShowScavengePassButton = guid(2);
                 },
                 .on = {"Shop", "LeaveExpedition"}},
        RuleCase{.name = "NoEpisodeButtonsOutsideEpisodes", .scene = Scene::E2_TheRoad, .current = 5,
                 .completed = {1, 2, 3},
                 .keys = [](auto& r, auto& guid) {
                     // Tasks 1 and 2 are completed, so progress would allow both buttons. The
                     // scene is what keeps them off.
                     r.taskToShowScavengeButton = guid(1);
                     r.taskToShowCrafterButton = guid(2);
                 },
                 .on = {}},
        RuleCase{.name = "CrafterAndScavengeButtonsInAnEpisode", .current = 5, .completed = {1, 2},
                 .keys = [](auto& r, auto& guid) {
                     r.taskToShowScavengeButton = guid(1);
                     r.taskToShowCrafterButton = guid(2);
                     // Task 8 is neither current nor completed at index 5, so the plain crafter
                     // button stays.
                     r.taskToShowNpcCrafterButton = guid(8);
                 },
                 .on = {"ScavengeButton", "Crafter"}},
        RuleCase{.name = "NpcCrafterReplacesTheCrafter", .current = 9, .completed = {2, 8},
                 .keys = [](auto& r, auto& guid) {
                     // Both crafter tasks are completed; once the later one is reached its button
                     // takes over and the two are not shown together.
                     r.taskToShowCrafterButton = guid(2);
                     r.taskToShowNpcCrafterButton = guid(8);
                 },
                 .on = {"NpcCrafter"}},
        RuleCase{.name = "ExpeditionButtonWhileItsTaskIsCurrent", .current = 6, .on = {"Expedition"}},
        RuleCase{.name = "ExpeditionButtonOnceItsTaskIsCompleted", .current = 8, .completed = {6},
                 .on = {"Expedition"}},
        RuleCase{.name = "LatestReachedTaskGatesAfterTheSceneEnd", .current = -1, .latest = 4,
                 .keys = [](auto& r, auto& guid) {
                     // With no current task the latest reached one, index 4, satisfies the idle
                     // loot key.
                     r.taskIDToShowIdleLoot = guid(4);
                     // Index 0 would be met by latest index 4, yet Boosters is not in the expected
                     // list: without a current task this rule stays off.
                     r.taskIndexToShowBoostersButton = 0;
                 },
                 .on = {"IdleLoot"}},
        RuleCase{.name = "BoostersFromTheirTaskIndex", .current = 5,
                 .keys = [](auto& r, auto&) { r.taskIndexToShowBoostersButton = 5; }, .on = {"Boosters"}},
        RuleCase{.name = "IdleLootHiddenInAScavengeDailyMissionsNot", .current = 4, .scavenge = true,
                 .keys = [](auto& r, auto& guid) {
                     // Both keys name the current task, so progress treats the two buttons alike
                     // and the difference in the result comes from the scavenge.
                     r.taskIDToShowIdleLoot = guid(4);
                     r.taskIDToShowDailyMissionsButton = guid(4);
                 },
                 .on = {"DailyMissions", "Shop", "ScavengeView"}},
        RuleCase{.name = "ResourcesPacksButtonByItsSwitch", .current = 3,
                 .keys = [](auto& r, auto&) { r.enableResourcesPacksWindow = 1; }, .on = {"ResourcesPacks"}},
        RuleCase{.name = "OffersShowWhenTheOffersModelAllowsThem", .current = 3,
                 .offers = {SpecialOffer::NoAds, SpecialOffer::ToolDamageBoost}, .on = {"NoAds", "ToolDamageOffer"}},
        RuleCase{.name = "DogScavengeInAScavengeOnceTheDogCanSpawn", .current = 3, .scavenge = true,
                 .dogCanSpawn = true, .on = {"DogScavenge", "Shop", "ScavengeView"}},
        RuleCase{.name = "NoDogScavengeAtTheBase", .current = 3, .dogCanSpawn = true, .on = {}}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return info.param.name; });

// The table's premise: index 11 is past task number 10 and index 3 before it.
TEST_F(HudViewModelFixture, TheStoryNumbersItsTasksInOrder) {
    EXPECT_GE(settings->GetAbsoluteTaskNumber(std::string_view(GuidOf(11))), 10);
    // Index 9 is a tighter bound than the index 3 used in the table: with numbers rising along the
    // story, 3 lies below ten as well.
    EXPECT_LT(settings->GetAbsoluteTaskNumber(std::string_view(GuidOf(9))), 10);
}

// ---- the task panel -----------------------------------------------------------------------

class PanelViewModel : public Tundralis::UI::ITaskViewModel, public Brask::IDisposable {
public:
    // Takes the task's GUID so a test can tell which task the panel was built for, and counts the
    // construction so a test can tell how often one was built.
    PanelViewModel(Task& task, Tundralis::IModelsHolder&) : guid(task.Settings().Guid()) { ++Built(); }
    void ViewModelCreated() override { created = true; }
    void Dispose() override { disposed = true; }
    bool HasRequirements() const override { return false; }
    bool IsToolLevelRequirementVisible() const override { return false; }
    const std::string& TaskDescription() const override { return guid; }
    const std::string& MainIcon() const override { return guid; }
    Tundralis::UI::Tasks::IToolLevelRequirementViewModel* ToolRequirementViewModel() const override { return nullptr; }
    // This and IsProgressBarVisible return the same property, so a change through one shows in the
    // other. The tests here read neither.
    Brask::Reactive::IReactiveProperty<bool>& ShowCompletedState() override { return flag; }
    Brask::Reactive::IReactiveProperty<bool>& IsProgressBarVisible() override { return flag; }
    Brask::Reactive::IReactiveProperty<float>& Progress() override { return progress; }
    Brask::Reactive::IReactiveProperty<std::string>& ProgressText() override { return text; }
    Rows& TaskItemRequirementViewModels() override { return rows; }
    void HandleShowGoalButtonClick() override {}
    Brask::Reactive::ReactiveProperty<bool> flag;
    Brask::Reactive::ReactiveProperty<float> progress;
    Brask::Reactive::ReactiveProperty<std::string> text;
    Brask::Reactive::ReactiveListProperty<std::shared_ptr<Tundralis::UI::Tasks::ITaskItemRequirementViewModel>> rows;
    // The counter is shared by all instances and lives as long as the process, so the fixture sets
    // it back to zero for each test.
    static int& Built() {
        static int built = 0;
        return built;
    }
    std::string guid;
    bool created = false;
    bool disposed = false;
};

class TaskPanelTest : public HudViewModelFixture {
protected:
    // Panels are created by type: the class is registered first, then every story task is pointed
    // at it, so whichever task becomes current can be built. A test that needs an unknown class
    // overrides the type of its own task afterwards.
    TaskPanelTest() {
        Tundralis::UI::TaskViewModelTypes::Register<PanelViewModel>();
        PanelViewModel::Built() = 0;
        for (auto& task : tasks) task->viewModelType = typeid(PanelViewModel);
    }
    // The registry is static, so an entry left behind would still be there for the next test.
    ~TaskPanelTest() override { Tundralis::UI::TaskViewModelTypes::Unregister(typeid(PanelViewModel)); }

    // Null when there is no panel or when it has another type. The raw pointer does not own the
    // panel and is good only while something else holds it.
    PanelViewModel* Panel(GameplayWindowViewModel& vm) {
        return dynamic_cast<PanelViewModel*>(vm.TaskViewModel().Value().get());
    }
    // Does what the session would do on a change. The new task is stored before the event is
    // raised, so a listener that reads the session instead of the arguments sees it too.
    void ChangeTask(int index) {
        Task* previous = session->current;
        SetCurrent(index);
        session->changed.Raise(previous, session->current);
    }
};

TEST_F(TaskPanelTest, TheFirstFrameBuildsThePanelAtOnce) {
    SetCurrent(2);
    GameplayWindowViewModel& vm = Build();
    // Build alone creates no panel; the first frame does.
    EXPECT_FALSE(vm.IsTaskViewVisible().Value());
    Frame();
    ASSERT_NE(Panel(vm), nullptr);
    EXPECT_EQ(Panel(vm)->guid, GuidOf(2));
    EXPECT_TRUE(Panel(vm)->created);
    EXPECT_TRUE(vm.IsTaskViewVisible().Value());
    // No rebuild is left scheduled after the first one, so later frames do not build the panel
    // again.
    EXPECT_EQ(vm.UpdateTaskViewModelTime(), GameplayWindowViewModel::Never);
}

TEST_F(TaskPanelTest, TwoTaskChangesOneSecondApartRebuildOnce) {
    SetCurrent(2);
    GameplayWindowViewModel& vm = Build();
    Frame();
    ASSERT_EQ(PanelViewModel::Built(), 1);
    // Kept: the rebuild lets go of the old panel.
    const std::shared_ptr<Tundralis::UI::ITaskViewModel> kept = vm.TaskViewModel().Value();
    // The raw pointer stays valid after the rebuild because kept shares ownership, which lets the
    // last line read the old panel's disposed flag.
    PanelViewModel* first = Panel(vm);

    ChangeTask(3);
    Seconds(1.0f);
    ChangeTask(4);
    // Now 3.4 s after the first change and 2.4 s after the second. A timer that did not restart
    // would have fired at 2.5 s, so an unchanged count shows that the second change pushed the
    // rebuild back.
    Seconds(2.4f);
    EXPECT_EQ(PanelViewModel::Built(), 1) << "the rebuild waits 2.5 s after the latest change";
    EXPECT_EQ(Panel(vm), first) << "until then the old panel stays";
    // Reaches 2.6 s after the second change, just past the wait. The total of two means the first
    // change never got a panel of its own.
    Seconds(0.2f);
    EXPECT_EQ(PanelViewModel::Built(), 2);
    ASSERT_NE(Panel(vm), nullptr);
    EXPECT_EQ(Panel(vm)->guid, GuidOf(4));
    EXPECT_TRUE(first->disposed);
}

TEST_F(TaskPanelTest, TheRulesChangeAtOnceOnATaskChange) {
    Remote().taskIDToShowIdleLoot = GuidOf(4);
    SetCurrent(3);
    GameplayWindowViewModel& vm = Build();
    EXPECT_FALSE(vm.IsIdleLootButtonVisible().Value());
    // No frame is stepped before the check, so the flag must be updated inside the event itself,
    // unlike the panel, which waits.
    ChangeTask(4);
    EXPECT_TRUE(vm.IsIdleLootButtonVisible().Value());
}

TEST_F(TaskPanelTest, WithoutATaskThePanelHides) {
    SetCurrent(2);
    GameplayWindowViewModel& vm = Build();
    Frame();
    ChangeTask(-1);
    // Just past the 2.5 s wait. Losing the task goes through the same delayed update as changing
    // it.
    Seconds(2.6f);
    EXPECT_FALSE(vm.IsTaskViewVisible().Value());
}

TEST_F(TaskPanelTest, InAScavengeThePanelShowsTheScavengesOwnTask) {
    auto& scavenges = models.Add<FakeScavenges>();
    scavenges.active = true;
    // The session's current task is 2, so a panel for 7 shows that an active scavenge's task takes
    // precedence. The fake must be set before Build and the first frame.
    scavenges.task = tasks[7].get();
    SetCurrent(2);
    GameplayWindowViewModel& vm = Build();
    Frame();
    ASSERT_NE(Panel(vm), nullptr);
    EXPECT_EQ(Panel(vm)->guid, GuidOf(7));
}

TEST_F(TaskPanelTest, AnUnknownPanelClassShowsNoPanelAndOneErrorNamingIt) {
    // A local type cannot have been registered elsewhere, and its name is what the error text is
    // searched for.
    struct Unregistered {};
    tasks[2]->viewModelType = typeid(Unregistered);
    SetCurrent(2);
    GameplayWindowViewModel& vm = Build();
    Frame();
    // The second frame checks that a failed build is not tried and logged again; the error count
    // below must still be one.
    Frame();
    EXPECT_FALSE(vm.IsTaskViewVisible().Value());
    EXPECT_EQ(vm.TaskViewModel().Value(), nullptr);
    const auto errors = host.GetLog().Messages(Engine::LogLevel::Error);
    // ASSERT, because errors[0] is read next. The message must name both the class and the task,
    // so the wrong entry can be found from the log.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Unregistered"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(GuidOf(2)), std::string::npos) << errors[0];
}

// ---- character, offers, purchases, defence -------------------------------------------------

TEST_F(HudViewModelFixture, TheDamageFlagIsClearedOnTheFirstFrameWithoutAChange) {
    GameplayWindowViewModel& vm = Build();
    // Declared before the subscription, so it is destroyed after it and the callback has a vector
    // to write to for as long as it is connected.
    std::vector<bool> seen;
    Engine::Subscription watch(vm.IsDamageReceivedViewVisible().Changed,
                               [&] { seen.push_back(vm.IsDamageReceivedViewVisible().Value()); });
    Frame();
    EXPECT_TRUE(seen.empty()) << "false over false is no change";
    EXPECT_FALSE(vm.IsDamageReceivedViewVisible().Value());
}

TEST_F(HudViewModelFixture, DefenceEventsShowAndHideTheDefenceBar) {
    auto& defense = models.Add<FakeDefense>();
    GameplayWindowViewModel& vm = Build();
    defense.started.Raise(FakeDefense::Id{4});
    EXPECT_TRUE(vm.IsDefenseObjectViewVisible().Value());
    // The id differs from the one that started, yet the bar hides: the view model does not match
    // ids between the events.
    defense.destroyed.Raise(FakeDefense::Id{9});
    EXPECT_FALSE(vm.IsDefenseObjectViewVisible().Value());
    // Starting again brings the bar back up, so the finished event has something to hide. Without
    // this the last check would pass on the flag left by the destroyed event.
    defense.started.Raise(FakeDefense::Id{4});
    defense.finished.Raise(FakeDefense::Id{4});
    EXPECT_FALSE(vm.IsDefenseObjectViewVisible().Value());
}

TEST_F(HudViewModelFixture, AShownNoAdsOfferAndANoAdsPurchaseReevaluateTheButton) {
    auto& offers = models.Add<FakeOffers>();
    auto& store = models.Add<FakeStore>();
    GameplayWindowViewModel& vm = Build();
    EXPECT_FALSE(vm.IsNoAdsPurchaseAvailable().Value());
    offers.showable = {SpecialOffer::NoAds};
    // The model already allows the no-ads offer at this point, so a refresh on any offer would
    // turn the button on. It has to stay off until the matching event.
    offers.shown.Raise(SpecialOffer::ToolDamageBoost);
    EXPECT_FALSE(vm.IsNoAdsPurchaseAvailable().Value()) << "other offers are ignored";
    offers.shown.Raise(SpecialOffer::NoAds);
    EXPECT_TRUE(vm.IsNoAdsPurchaseAvailable().Value());
    // Replaces the set, so no-ads is gone and the tool damage offer is in. The button follows only
    // once the purchase event makes the view model read the offers again.
    offers.showable = {SpecialOffer::ToolDamageBoost};
    store.completed.Raise(Tundralis::StoreProductCategory::NoAds);
    EXPECT_FALSE(vm.IsNoAdsPurchaseAvailable().Value());
    store.completed.Raise(Tundralis::StoreProductCategory::Boosters);
    // Read after both purchase events, so it shows that the offer was picked up by then, not which
    // of the two did it.
    EXPECT_TRUE(vm.IsToolDamageOfferVisible().Value());
}

TEST_F(HudViewModelFixture, ADisposedViewModelNoLongerFollowsItsModels) {
    auto& defense = models.Add<FakeDefense>();
    Remote().taskIDToShowIdleLoot = GuidOf(4);
    SetCurrent(3);
    GameplayWindowViewModel& vm = Build();
    vm.Dispose();
    // Disposing twice is allowed, so an owner need not track whether it has already done so.
    vm.Dispose();
    defense.started.Raise(FakeDefense::Id{1});
    // Task 4 is the idle loot key, so a view model still connected would switch that button on, as
    // the started event would the defence bar. Both keep the values they had at disposal.
    SetCurrent(4);
    session->changed.Raise(nullptr, session->current);
    EXPECT_FALSE(vm.IsDefenseObjectViewVisible().Value());
    EXPECT_FALSE(vm.IsIdleLootButtonVisible().Value());
}

TEST_F(HudViewModelFixture, TheCrossPromotionButtonIsAlwaysBuiltForSaltmere) {
    SetCurrent(3);
    GameplayWindowViewModel& vm = Build();
    // The cast gives null for any other button class, so the ASSERT checks the type as well as the
    // presence.
    const auto* button = dynamic_cast<const Tundralis::UI::GameAdButtonViewModel*>(vm.GameAdButtonViewModel());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Type(), Tundralis::GameAdType::Saltmere);
}

// ---- handlers -----------------------------------------------------------------------------

TEST_F(HudViewModelFixture, InputAndTheJoystickReachTheInputModel) {
    auto& input = models.Add<Tundralis::Gameplay::InputModel>();
    GameplayWindowViewModel& vm = Build();
    // The vector arrives unchanged, negative part included; nothing is clamped or normalised for
    // this input.
    vm.HandleInput({0.25f, -1.0f});
    EXPECT_EQ(input.InputDirection(), glm::vec2(0.25f, -1.0f));
    vm.HandleJoystickPointerDown();
    EXPECT_TRUE(input.JoystickEngaged());
    vm.HandleJoystickPointerUp();
    EXPECT_FALSE(input.JoystickEngaged());
    vm.HandleJoystickPointerUp();
    EXPECT_FALSE(input.JoystickEngaged()) << "a release without a press still leaves it off";
}

// The input model is looked up once; a disposed view model lets go of it, so a
// window's last reset after the state's models are gone touches nothing.
TEST_F(HudViewModelFixture, ADisposedViewModelNoLongerReachesTheInputModel) {
    auto& input = models.Add<Tundralis::Gameplay::InputModel>();
    GameplayWindowViewModel& vm = Build();
    // Leaves known values in the model, a direction and a pressed joystick, so that calls after
    // disposal would be visible as a difference.
    vm.HandleInput({0.5f, 0.5f});
    vm.HandleJoystickPointerDown();
    vm.Dispose();
    vm.HandleInput({1.0f, 0.0f});
    // A release that got through would set the flag to false, so the expected true is the proof
    // that it did not.
    vm.HandleJoystickPointerUp();
    EXPECT_EQ(input.InputDirection(), glm::vec2(0.5f, 0.5f));
    EXPECT_TRUE(input.JoystickEngaged());
}

// The input model is optional: with none in the holder the handlers return quietly, and the log is
// checked so that a per-frame call cannot fill it with messages.
TEST_F(HudViewModelFixture, WithoutAnInputModelTheJoystickHandlersDoNothing) {
    GameplayWindowViewModel& vm = Build();
    vm.HandleInput({1.0f, 0.0f});
    vm.HandleJoystickPointerDown();
    vm.HandleJoystickPointerUp();
    EXPECT_TRUE(host.GetLog().Messages(Engine::LogLevel::Error).empty());
    EXPECT_TRUE(host.GetLog().Messages(Engine::LogLevel::Warning).empty());
}

// A screen opener the facade reaches, counting shows; on the stack once shown.
struct CountingScreen {
    int shows = 0;
    std::string strategy;
    std::any arguments;
    // The second callback turns true after the first show and stays so, since shows never goes
    // down. That is what lets the pause test see a second click refused. Both callbacks point at
    // this object, which must outlive the registration.
    Tundralis::UI::UIFacadeScreenOpener Opener() {
        return {[this](Tundralis::IModelsHolder&, Tundralis::UI::UIFacadeModel&, const Tundralis::UI::UIFacadeRequest& r) {
                    ++shows;
                    strategy = r.strategy;
                    arguments = r.arguments;
                },
                [this](Tundralis::IModelsHolder&) { return shows > 0; }};
    }
};

class FakeInventory : public Tundralis::ModelBase, public Tundralis::IInventory {
public:
    std::vector<std::string> changes;
    void Add(Tundralis::ItemId id, int amount, const std::string& source) override {
        // One line per grant, as item, amount and source separated by spaces, so a test can
        // compare all three at once.
        changes.push_back(Tundralis::ItemIdText(id) + " " + std::to_string(amount) + " " + source);
    }
    // Removals are not recorded, so an empty list of changes says nothing about them.
    void Remove(const Tundralis::ItemTypeAmountPair&, const std::string&) override {}
    int GetAmount(Tundralis::ItemId) const override { return 0; }
};

class HandlersTest : public HudViewModelFixture {
protected:
    // Both screens are registered before a test builds the view model, and the facade model must
    // be in the holder for the handlers to reach them.
    HandlersTest() {
        models.Add<Tundralis::UI::UIFacadeModel>(static_cast<Tundralis::IModelsHolder&>(models));
        Tundralis::UI::UIFacadeModel::RegisterScreen(Tundralis::UI::UIFacadeScreen::Settings, settingsScreen.Opener());
        Tundralis::UI::UIFacadeModel::RegisterScreen(Tundralis::UI::UIFacadeScreen::Shop, shopScreen.Opener());
    }
    // Undoes static state that would otherwise carry over into the next test. Unblocking here also
    // covers a test that ends while the pause window is still blocked.
    ~HandlersTest() override {
        Tundralis::UI::UIFacadeModel::UnregisterScreens();
        Tundralis::Game::UnblockPauseWindow();
    }
    CountingScreen settingsScreen;
    CountingScreen shopScreen;
};

TEST_F(HandlersTest, PauseOpensOneSettingsWindowOnTopAndNoneWhileBlocked) {
    GameplayWindowViewModel& vm = Build();
    Tundralis::Game::BlockPauseWindow();
    vm.HandlePauseButtonClick();
    EXPECT_EQ(settingsScreen.shows, 0);
    Tundralis::Game::UnblockPauseWindow();
    // Clicked twice on purpose: the first opens the window, after which the screen reports itself
    // shown, and the second must leave the count at one.
    vm.HandlePauseButtonClick();
    vm.HandlePauseButtonClick();
    EXPECT_EQ(settingsScreen.shows, 1) << "a settings window shown or queued is not opened again";
    EXPECT_EQ(settingsScreen.strategy, "OnTop");
}

TEST_F(HandlersTest, TheShopOpensOnTopWithoutACategory) {
    GameplayWindowViewModel& vm = Build();
    vm.HandleShopButtonClick();
    ASSERT_EQ(shopScreen.shows, 1);
    EXPECT_EQ(shopScreen.strategy, "OnTop");
    // The argument is a bare ShopCategory, with None for "no category"; any_cast would throw on
    // any other type.
    EXPECT_EQ(std::any_cast<Tundralis::ShopCategory>(shopScreen.arguments), Tundralis::ShopCategory::None);
}

TEST_F(HandlersTest, WithTheDefaultKeyNoAdsOpensTheOfferWindowAndBuysNothing) {
    auto& offers = models.Add<FakeOffers>();
    auto& store = models.Add<FakeStore>();
    offers.showable = {SpecialOffer::NoAds};
    GameplayWindowViewModel& vm = Build();
    vm.HandleNoAdsButtonClick({1, 2, 3});
    // The offer window and the store are alternatives chosen by the remote key, so the test checks
    // that one was used and the other was not.
    EXPECT_EQ(offers.windowsShown, std::vector<SpecialOffer>{SpecialOffer::NoAds});
    EXPECT_TRUE(store.bought.empty());
}

TEST_F(HandlersTest, AtKeyZeroNoAdsBuysAndAddsTheGemsReward) {
    // Zero turns the extra offer window off, so the click goes straight to the store.
    Remote().additionalNoAdsPopupWhenTryToBuy = 0;
    auto& offers = models.Add<FakeOffers>();
    offers.showable = {SpecialOffer::NoAds};
    auto& store = models.Add<FakeStore>();
    std::vector<std::string>& changes = models.Add<FakeInventory>().changes;
    GameplayWindowViewModel& vm = Build();
    ASSERT_TRUE(vm.IsNoAdsPurchaseAvailable().Value());
    vm.HandleNoAdsButtonClick({1, 2, 3});
    // ASSERT, because the answers given below through store.pending make sense only if a purchase
    // was started.
    ASSERT_EQ(store.bought, std::vector<Tundralis::StoreProductName>{Tundralis::StoreProductName::NoAds});
    EXPECT_TRUE(offers.windowsShown.empty());

    // Cleared before the answer arrives, because the button is worked out from the offers model.
    // Were the offer still showable, the last visibility check would find the button on.
    offers.showable.clear();  // the store records the purchase
    // The same pending answer is given twice, first as a failure and then as a success, so one
    // purchase covers both outcomes.
    store.pending(false);
    EXPECT_TRUE(changes.empty()) << "a failed purchase grants nothing";
    store.pending(true);
    // The line reads as item Gems, amount 250 and source "Ads disabled!", and there is exactly
    // one, so the success granted the reward once.
    EXPECT_EQ(changes, std::vector<std::string>{"Gems 250 Ads disabled!"});
    EXPECT_FALSE(vm.IsNoAdsPurchaseAvailable().Value()) << "the button hides once the purchase is recorded";

    // A late answer after the HUD went uses only the holder.
    vm.HandleNoAdsButtonClick({0, 0, 0});
    vm.Dispose();
    store.pending(true);
    // One grant from before and one from the late answer. A reward tied to the view model's
    // lifetime would leave the count at one, and the player would have paid without receiving it.
    EXPECT_EQ(changes.size(), 2u);
}

}  // namespace GameplayWindowViewModelTestsLocal
}  // namespace HudViewModelTests
