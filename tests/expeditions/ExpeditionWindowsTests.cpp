/*
 * Checks the expedition windows over a controller and a UI root: the offer to return to an
 * interrupted run, the summary shown on leaving, and the navigation window with its requirements,
 * rewards and radar. Fixtures derived from HubFixture load the UI and choose a segment; a test
 * then calls the controller or clicks through a view model. Windows come and go over frames, so
 * the lookups step the host and wait instead of expecting a result at once. The last fixture
 * builds a navigation window from a small template to check only its close channel.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "expeditions/ui/ExpeditionLeaveWindowViewModel.h"
#include "expeditions/RegisterExpeditionsTypes.h"
#include "expeditions/ui/ExpeditionsNavigationWindow.h"
#include "framework/RegisterFrameworkTypes.h"
#include "framework/channels/VoidEventChannelSO.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "hud/UIModelPersistentAdapter.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "crafting/IRadioCoordinates.h"
#include "platform/ui/Text.h"
#include "spine/models/ModelBase.h"
#include "tests/support/ModelsByType.h"
#include "hud/windows/LeaveWithResourcesInfoWindow.h"
#include "expeditions/ui/ReturnToExpeditionWindow.h"
#include "expeditions/ui/ReturnToExpeditionWindowViewModel.h"
#include "spine/root/Game.h"
#include "tests/expeditions/HubFixture.h"

namespace ExpeditionsTests {
namespace ExpeditionWindowsTestsLocal {

using Tundralis::Gameplay::ExpeditionLeaveWindowViewModel;
using Tundralis::Gameplay::ExpeditionsNavigationWindow;
using Tundralis::Gameplay::LeaveWithResourcesInfoWindow;
using Tundralis::Gameplay::ReturnToExpeditionWindow;
using Tundralis::Gameplay::ReturnToExpeditionWindowViewModel;

// The controller over the shipped UI root with the expedition windows.
class ExpeditionWindows : public HubFixture {
protected:
    void SetUp() override {
        withUi = true;
        Load();
        Choose(Segment1);
    }
    // Pausing is global to the game, so without this a test that stops early with a window up
    // would leave later tests paused.
    ~ExpeditionWindows() override { Tundralis::Game::Pause(false); }

    // Gives the window up to ten frames to appear and returns null if it does not, so callers
    // assert on the result. A window already up costs no frame.
    template <typename W>
    W* Shown() {
        for (int i = 0; i < 10 && ui->GetWindow<W>() == nullptr; ++i) host.StepFrames(1);
        return ui->GetWindow<W>();
    }
};

TEST_F(ExpeditionWindows, AHubStartAfterARunTheGameClosedInOffersTheReturnOnce) {
    LoadRun();
    runActive = false;  // the game closed during the run
    controller->InitializeExpeditionAvailability();
    ReturnToExpeditionWindow* window = Shown<ReturnToExpeditionWindow>();
    ASSERT_NE(window, nullptr);
    // The data no longer counts the run as active once the window is up, and the second hub start
    // below offers nothing.
    EXPECT_FALSE(controller->Data().IsExpeditionActive());
    window->ViewModel()->HandleCloseButtonClick();
    host.StepFrames(3);
    EXPECT_EQ(ui->GetWindow<ReturnToExpeditionWindow>(), nullptr);
    controller->InitializeExpeditionAvailability();
    host.StepFrames(3);
    EXPECT_EQ(ui->GetWindow<ReturnToExpeditionWindow>(), nullptr);
}

TEST_F(ExpeditionWindows, AHubStartWithoutAnInterruptedRunOffersNothing) {
    controller->InitializeExpeditionAvailability();
    host.StepFrames(3);
    EXPECT_EQ(ui->GetWindow<ReturnToExpeditionWindow>(), nullptr);
}

TEST_F(ExpeditionWindows, TheReturnButtonStartsOnceAndTriesAgainAfterARefusal) {
    int starts = 0;
    controller->ExpeditionStarted.Subscribe([&](const SerializableGuid&, const SerializableGuid&, const std::string&) { ++starts; });
    ReturnToExpeditionWindowViewModel refused(*controller, *ui);
    // An unknown expedition makes the start fail. The view model must not count that click as a
    // return, or the button would be dead for the valid try that follows.
    controller->SetChosenExpeditionId(UnknownId);
    refused.HandleReturnButtonClick();
    EXPECT_FALSE(refused.IsAlreadyReturning());
    controller->SetChosenExpeditionId(ExpeditionId);
    refused.HandleReturnButtonClick();
    // The second click is ignored because the first one already set the returning state, so starts
    // stays at 1.
    refused.HandleReturnButtonClick();
    EXPECT_TRUE(refused.IsAlreadyReturning());
    EXPECT_EQ(starts, 1);
}

TEST_F(ExpeditionWindows, TheLeaveSummaryGroupsTheItemsAndPausesWhileFullyShown) {
    LoadRun();
    inventory->Add(ItemId::Wood, 2, "GatheringDrop");
    inventory->Add(ItemId::Metal, 3, "EnemyDrop");
    run.completed = true;
    run.savingNpc = true;
    int closed = 0;
    // The callback belongs to the close of the summary, not to an exit: it has run once by the
    // time the window is gone, while the run is still active.
    controller->TryExitExpedition([&closed] { ++closed; });
    controller->TryExitExpedition(nullptr);  // already up: nothing more
    LeaveWithResourcesInfoWindow* window = Shown<LeaveWithResourcesInfoWindow>();
    ASSERT_NE(window, nullptr);
    // The pause is checked only after these frames, since it goes with the fully shown window and
    // not with its creation.
    host.StepFrames(3);
    auto* summary = window->ViewModel();
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->Title(), "STAGE COMPLETE 1/3");
    EXPECT_EQ(summary->NpcName(), "Pete");
    EXPECT_EQ(summary->NPCAvatar(), "Sprites/Pete");
    EXPECT_TRUE(summary->UseThemeImage());
    EXPECT_EQ(summary->ThemeSprite(), "Sprites/Rescued");
    EXPECT_TRUE(summary->ShowCompletedGraphic());
    ASSERT_EQ(summary->ItemsViewModels().size(), 2u);
    // Wood was added before metal yet metal is listed first, so the view models are not in the
    // order of adding.
    EXPECT_EQ(summary->ItemsViewModels()[0]->PreviewItemId(), ItemId::Metal);
    EXPECT_EQ(summary->ItemsViewModels()[1]->PreviewItemId(), ItemId::Wood);
    EXPECT_TRUE(Tundralis::Game::IsPaused());
    // The window: the rescued NPC's picture and the theme show, the leave button has its completed look.
    auto child = [window](const char* path) { return window->GetGameObject()->GetTransform().Find(path)->GetGameObject(); };
    EXPECT_TRUE(child("NpcAvatar")->IsActiveSelf());
    EXPECT_EQ(child("NpcAvatar")->GetComponent<Engine::Image>()->GetSprite(), "Sprites/Pete");
    EXPECT_TRUE(child("Theme")->IsActiveSelf());
    EXPECT_EQ(child("Leave")->GetComponent<Engine::Image>()->GetSprite(), "UI/Buttons/Green");
    EXPECT_FALSE(child("NoItems")->IsActiveSelf());

    summary->HandleCloseButtonClick();
    host.StepFrames(3);
    EXPECT_FALSE(Tundralis::Game::IsPaused());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ui->GetWindow<LeaveWithResourcesInfoWindow>(), nullptr);
    EXPECT_TRUE(controller->IsExpeditionActive());  // closing is no exit
    // No exit step ran; a real exit would list "before exit", "snapshot" and "dispose" here, as
    // the leave test below expects.
    EXPECT_TRUE(run.calls.empty());
}

TEST_F(ExpeditionWindows, ACompletedSegmentWithoutARescueShowsNoThemePicture) {
    ExpeditionLeaveWindowViewModel::Parameters parameters;
    parameters.completed = true;
    // Only completed is set, so the completed look shows by itself, while the theme picture needs
    // a rescue too.
    ExpeditionLeaveWindowViewModel summary(*controller, *ui, settings.get(), parameters);
    EXPECT_FALSE(summary.UseThemeImage());
    EXPECT_TRUE(summary.ShowCompletedGraphic());
    EXPECT_TRUE(summary.ItemsViewModels().empty());
}

TEST_F(ExpeditionWindows, LeavingFromTheSummaryExits) {
    LoadRun();
    controller->TryExitExpedition(nullptr);
    LeaveWithResourcesInfoWindow* window = Shown<LeaveWithResourcesInfoWindow>();
    ASSERT_NE(window, nullptr);
    window->ViewModel()->HandleLeaveButtonClick();
    // Checked with no frame in between: the click itself ends the pause and the run.
    EXPECT_FALSE(Tundralis::Game::IsPaused());
    EXPECT_FALSE(controller->IsExpeditionActive());
    // The order counts: the snapshot is taken before the run is disposed.
    EXPECT_EQ(run.calls, (std::vector<std::string>{"before exit", "snapshot", "dispose"}));
}

TEST_F(ExpeditionWindows, WithoutARunningExpeditionThereIsNoSummary) {
    controller->TryExitExpedition(nullptr);
    host.StepFrames(3);
    EXPECT_EQ(ui->GetWindow<LeaveWithResourcesInfoWindow>(), nullptr);
}

// The navigation window's two lists scroll only past 4 lines and 6 rewards.
struct ScrollCase {
    const char* name;
    int lines;
    int rewards;
    bool linesScroll;
    bool rewardsScroll;
};

void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.name; }

// The navigation window opened over the real UI root.
class NavigationWindowView : public HubFixture {
protected:
    // Runs before the members and the HubFixture base are destroyed, so the view model is disposed
    // while the models still exist. After Close the window pointer is null and there is nothing to
    // dispose.
    ~NavigationWindowView() override {
        if (window != nullptr && window->ViewModel() != nullptr) window->ViewModel()->Dispose();
    }
    // Meant to be called once per test, since it loads the hub and fills models; Reopen opens
    // further windows over the same models. Load comes before the rest because ui, controller,
    // cargo and the others are dereferenced right after it.
    ExpeditionsNavigationWindow* OpenWindow(const std::string& segmentInfo) {
        withUi = true;
        Load(segmentInfo);
        Choose(Segment1);
        adapter = std::make_unique<Tundralis::UI::UIModelPersistentAdapter>(*ui);
        models.Add(*controller);
        models.Add(*cargo);
        models.Add(*inventory);
        models.Add(*settings);
        models.Add(*adapter);
        return Reopen();
    }
    ExpeditionsNavigationWindow* Reopen() {
        ExpeditionsNavigationWindow::Open(models, nullptr);
        window = nullptr;
        // A frame is stepped after each lookup, so one more frame runs even after the window is
        // found. After ten failed lookups the result is null.
        for (int i = 0; i < 10 && window == nullptr; ++i, host.StepFrames(1)) window = ui->GetWindow<ExpeditionsNavigationWindow>();
        return window;
    }
    void Close() {
        window->ViewModel()->HandleCloseButtonClick();
        // Waits for the UI root to forget the window, so that a later Reopen does not pick up the
        // old one, then clears the pointer the destructor would use.
        for (int i = 0; i < 10 && ui->GetWindow<ExpeditionsNavigationWindow>() != nullptr; ++i) host.StepFrames(1);
        window = nullptr;
    }
    std::unique_ptr<Tundralis::UI::UIModelPersistentAdapter> adapter;
    Tests::ModelsByType models;
    ExpeditionsNavigationWindow* window = nullptr;
};

class NavigationWindowScroll : public NavigationWindowView, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(NavigationWindowScroll, TurnsOnPastItsThreshold) {
    std::string lines;
    for (int i = 0; i < GetParam().lines; ++i) {
        const std::string id = "00000000-0000-0000-0000-0000000001" + std::to_string(10 + i);
        lines += (i > 0 ? "," : "") + WoodRequirement(1, id.c_str());
    }
    ASSERT_NE(OpenWindow(SegmentInfo(5, lines, GetParam().rewards)), nullptr);
    ExpeditionsNavigationWindow::Open(models, nullptr);  // one is open: nothing more
    host.StepFrames(2);
    const auto* requirements = host.GetRuntime().FindByPath("UI/Canvas/Windows/ExpeditionsNavigationWindow/Requirements");
    const auto* rewards = host.GetRuntime().FindByPath("UI/Canvas/Windows/ExpeditionsNavigationWindow/Rewards");
    ASSERT_NE(requirements, nullptr);
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(requirements->GetComponent<Engine::ScrollRect>()->IsEnabled(), GetParam().linesScroll);
    EXPECT_EQ(rewards->GetComponent<Engine::ScrollRect>()->IsEnabled(), GetParam().rewardsScroll);
    // The views match the data whether or not the list scrolls, and the second Open above has not
    // doubled them.
    EXPECT_EQ(window->RequirementViews().size(), static_cast<size_t>(GetParam().lines));
    EXPECT_EQ(window->RewardViews().size(), static_cast<size_t>(GetParam().rewards));
}

INSTANTIATE_TEST_SUITE_P(Windows, NavigationWindowScroll,
                         ::testing::Values(ScrollCase{"FourLinesSixRewards", 4, 6, false, false},
                                           ScrollCase{"FiveLinesSevenRewards", 5, 7, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavigationWindowView, AnUnmetLineAppearsAnimatedOncePerSegmentAndAMetOneNever) {
    // The met line is written first, needing 0 wood, and the unmet one second, needing 3, so
    // finding the unmet view at index 0 proves the sorting.
    const std::string lines = WoodRequirement(0, "00000000-0000-0000-0000-00000000a101") + "," +
                              WoodRequirement(3, "00000000-0000-0000-0000-00000000a102");
    ASSERT_NE(OpenWindow(SegmentInfo(5, lines)), nullptr);
    ASSERT_EQ(window->RequirementViews().size(), 2u);
    // Unmet first.
    Tundralis::Gameplay::ExpeditionRequirementItemView* unmet = window->RequirementViews()[0].Get();
    Tundralis::Gameplay::ExpeditionRequirementItemView* met = window->RequirementViews()[1].Get();
    ASSERT_NE(unmet, nullptr);
    ASSERT_NE(met, nullptr);
    EXPECT_EQ(unmet->InfoText()->GetText(), "0/3");
    EXPECT_FALSE(unmet->Checkmark()->IsActiveSelf());
    EXPECT_TRUE(met->Checkmark()->IsActiveSelf());
    EXPECT_FALSE(met->AddButton()->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(met->SearchButton()->Interactable());
    EXPECT_TRUE(unmet->IsAnimating());
    EXPECT_FALSE(met->IsAnimating());

    Close();
    ASSERT_NE(Reopen(), nullptr);
    // The window was closed and opened again, so the memory of the animation has to lie outside
    // it, in the controller's data read below.
    EXPECT_FALSE(window->RequirementViews()[0].Get()->IsAnimating());
    EXPECT_FALSE(window->RequirementViews()[1].Get()->IsAnimating());
    // The record says the unmet line has played; the met one was never asked.
    auto& record = controller->Data().ExpeditionIU();
    // False means the line's animation has played, true that it has not. The id ending in a102 is
    // the unmet line, a101 the met one.
    EXPECT_FALSE(record.CheckIRequirementItemAnimationState(ExpeditionId.ToGuid(), Segment1.ToGuid(),
                                                            SerializableGuid("00000000-0000-0000-0000-00000000a102").ToGuid()));
    EXPECT_TRUE(record.CheckIRequirementItemAnimationState(ExpeditionId.ToGuid(), Segment1.ToGuid(),
                                                           SerializableGuid("00000000-0000-0000-0000-00000000a101").ToGuid()));
}

TEST_F(NavigationWindowView, TheAttentionAnimationPlaysOnTheUnmetLine) {
    ASSERT_NE(OpenWindow(SegmentInfo(0, R"({"$type": "Tundralis.Gameplay.ExpeditionGatheringToolRequirement", "fields":
        {"_requirementId": "00000000-0000-0000-0000-00000000b101", "_requirementKey": "Main", "_value": 2}})")), nullptr);
    // Lets the appearing animation run out, so the animation seen after the click can only be the
    // attention one.
    host.StepFrames(60);
    Tundralis::Gameplay::ExpeditionRequirementItemView* line = window->RequirementViews().front().Get();
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->IsAnimating());
    window->ViewModel()->HandleStartButtonClick();
    EXPECT_TRUE(line->IsAnimating());
    // The click itself sets the scale to 0, with no frame in between, and the 60 frames that
    // follow bring it back to full size.
    EXPECT_EQ(line->GetTransform()->GetLocalScale(), glm::vec3(0.0f));
    host.StepFrames(60);
    EXPECT_EQ(line->GetTransform()->GetLocalScale(), glm::vec3(1.0f));
}

class FixedRadio : public Tundralis::ModelBase, public Tundralis::IRadioCoordinates {
public:
    const std::vector<Tundralis::RadioCoordinates>& RadioData() const override { return data; }
    int CurrentRadioDataIndex() const override { return current; }
    std::vector<Tundralis::RadioCoordinates> data;
    int current = -1;
};

TEST_F(NavigationWindowView, TheRadarPointsAtTheTargetAndTheStripMarksTheNpcToRescue) {
    FixedRadio radio;
    radio.data = {{1.5, 2.0, {3.0f, 4.0f}, {0.0f, 0.0f}}};
    radio.current = 0;
    models.Add(radio);
    ASSERT_NE(OpenWindow(SegmentInfo(5, "")), nullptr);
    Engine::Runtime& runtime = host.GetRuntime();
    auto text = [&runtime](const char* path) {
        auto* object = runtime.FindByPath(std::string("UI/Canvas/Windows/ExpeditionsNavigationWindow/") + path);
        return object != nullptr ? object->GetComponent<Engine::Text>()->GetText() : std::string("<none>");
    };
    // False covers an inactive object and a missing one alike. Only the object's own flag is read,
    // not its parents'.
    auto active = [&runtime](const char* path) {
        auto* object = runtime.FindByPath(std::string("UI/Canvas/Windows/ExpeditionsNavigationWindow/") + path);
        return object != nullptr && object->IsActiveSelf();
    };
    auto width = [&runtime](const char* path) {
        auto* object = runtime.FindByPath(std::string("UI/Canvas/Windows/ExpeditionsNavigationWindow/") + path);
        return object != nullptr ? object->GetComponent<Engine::RectTransform>()->GetSizeDelta().x : -1.0f;
    };
    EXPECT_EQ(text("Title"), "Expedition 1");
    EXPECT_EQ(text("Start/Price"), "5");
    EXPECT_EQ(text("Radar/Segment"), "STAGE 1/3");
    // The numbers carry no trailing zeros: 1.5 stays 1.5 and 2.0 becomes 2.
    EXPECT_EQ(text("Radar/Coordinates"), "COORDS:   1.5   2");
    EXPECT_EQ(text("Radar/Timer"), "");
    EXPECT_TRUE(active("Radar/CampUp"));
    EXPECT_FALSE(active("Radar/CampDown"));
    EXPECT_TRUE(active("Radar/TargetLeft"));
    EXPECT_FALSE(active("Radar/TargetRight"));
    EXPECT_FLOAT_EQ(width("Radar/Background"), 400.0f);
    // At stage 1 of 3 the filler takes a quarter of the strip, 100 of 400, not a third.
    EXPECT_FLOAT_EQ(width("Radar/Background/Filler"), 100.0f);
    EXPECT_TRUE(active("Npcs/Pete"));
    EXPECT_TRUE(active("Npcs/Pete/Circle"));
    EXPECT_FALSE(active("Npcs/Pete/Checkmark"));
    EXPECT_FALSE(active("Npcs/Policeman"));
}

// A navigation window from a template that names its close channel by
// catalogue address, as the inspect-entrance task's settings do.
class NavigationCloseChannel : public ::testing::Test {
protected:
    NavigationCloseChannel() {
        // The registry is global to the process and an earlier test may have filled it, so each
        // group is registered only if one of its types is not there yet.
        auto& types = Engine::TypeRegistry::Global();
        if (!types.Contains("Engine.RectTransform")) Engine::RegisterPlatformUiTypes(types);
        if (!types.Contains("Tundralis.VoidEventChannelSO")) Brask::RegisterFrameworkTypes(types);
        if (!types.Contains("Tundralis.Gameplay.ExpeditionsNavigationWindow"))
            Tundralis::Gameplay::RegisterExpeditionsTypes(types);
        host.WriteContent("catalogue.json", R"({"entries": [{"address": "Channels/NavigationClosed",
            "type": "Tundralis.VoidEventChannelSO", "file": "channels/NavigationClosed.json"}]})");
        host.WriteContent("channels/NavigationClosed.json", R"({"$type": "Tundralis.VoidEventChannelSO", "fields": {}})");
        // Built in the body, after both files are written, so catalogue.json is in place when the
        // catalogue is created.
        catalogue = std::make_unique<Engine::AssetCatalogue>(host.GetRuntime());
    }
    ExpeditionsNavigationWindow* Make(const std::string& channel) {
        // Writes the same file on each call, so the template holds the latest channel address. The
        // window is instantiated directly, without Open and its models, and the result is null if
        // the template could not be instantiated.
        host.WriteContent("templates/Navigation.json", R"({"name": "Navigation", "components": [
            {"$type": "Engine.RectTransform"},
            {"$type": "Tundralis.Gameplay.ExpeditionsNavigationWindow", "fields": {"_hideWindowEventChannel": ")" +
                                                              channel + R"("}}]})");
        Engine::GameObject* object = Engine::Instantiate(host.GetRuntime().LoadTemplate("Navigation"));
        return object != nullptr ? object->GetComponent<ExpeditionsNavigationWindow>() : nullptr;
    }

    Tests::TestHost host;
    std::unique_ptr<Engine::AssetCatalogue> catalogue;
};

TEST_F(NavigationCloseChannel, TheCloseRaisesTheNamedChannelTheTasksLoadToo) {
    ExpeditionsNavigationWindow* window = Make("Channels/NavigationClosed");
    ASSERT_NE(window, nullptr);
    Engine::AssetHandle shared = catalogue->LoadAsset<Tundralis::VoidEventChannelSO>("Channels/NavigationClosed");
    ASSERT_TRUE(shared.IsValid());
    auto* channel = shared.ResultAs<Tundralis::VoidEventChannelSO>();
    EXPECT_EQ(window->HideWindowEventChannel(), channel) << "one asset for the window and its listeners";
    int raised = 0;
    const Engine::SubscriptionId listener = channel->AddListener([&raised] { ++raised; });
    window->OnCloseClicked();
    EXPECT_EQ(raised, 1);
    // The listener captures a local counter by reference, so it is removed before that counter
    // goes out of scope.
    channel->RemoveListener(listener);
}

TEST_F(NavigationCloseChannel, AnUnknownChannelIsLoggedAndTheCloseStillWorks) {
    ExpeditionsNavigationWindow* window = Make("Channels/NotShipped");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->HideWindowEventChannel(), nullptr);
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "Channels/NotShipped"));
    // With no channel to raise there is nothing to compare; the check is that the call returns.
    window->OnCloseClicked();
    ExpeditionsNavigationWindow* none = Make("");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->HideWindowEventChannel(), nullptr);
}

}  // namespace ExpeditionWindowsTestsLocal
}  // namespace ExpeditionsTests
