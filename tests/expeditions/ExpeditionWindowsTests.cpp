#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "expeditions/ui/ExpeditionLeaveWindowViewModel.h"
#include "expeditions/ui/ExpeditionsNavigationWindow.h"
#include "hud/UIModelPersistentAdapter.h"
#include "platform/ui/ScrollRect.h"
#include "tests/support/ModelsByType.h"
#include "expeditions/ui/LeaveWithResourcesInfoWindow.h"
#include "expeditions/ui/ReturnToExpeditionWindow.h"
#include "expeditions/ui/ReturnToExpeditionWindowViewModel.h"
#include "spine/root/Game.h"
#include "tests/expeditions/HubFixture.h"

namespace ExpeditionsTests {
namespace {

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
    ~ExpeditionWindows() override { Tundralis::Game::Pause(false); }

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
    controller->SetChosenExpeditionId(UnknownId);
    refused.HandleReturnButtonClick();
    EXPECT_FALSE(refused.IsAlreadyReturning());
    controller->SetChosenExpeditionId(ExpeditionId);
    refused.HandleReturnButtonClick();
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
    controller->TryExitExpedition([&closed] { ++closed; });
    controller->TryExitExpedition(nullptr);  // already up: nothing more
    LeaveWithResourcesInfoWindow* window = Shown<LeaveWithResourcesInfoWindow>();
    ASSERT_NE(window, nullptr);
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
    EXPECT_EQ(summary->ItemsViewModels()[0]->PreviewItemId(), ItemId::Metal);
    EXPECT_EQ(summary->ItemsViewModels()[1]->PreviewItemId(), ItemId::Wood);
    EXPECT_TRUE(Tundralis::Game::IsPaused());

    summary->HandleCloseButtonClick();
    host.StepFrames(3);
    EXPECT_FALSE(Tundralis::Game::IsPaused());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ui->GetWindow<LeaveWithResourcesInfoWindow>(), nullptr);
    EXPECT_TRUE(controller->IsExpeditionActive());  // closing is no exit
    EXPECT_TRUE(run.calls.empty());
}

TEST_F(ExpeditionWindows, ACompletedSegmentWithoutARescueShowsNoThemePicture) {
    ExpeditionLeaveWindowViewModel::Parameters parameters;
    parameters.completed = true;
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
    EXPECT_FALSE(Tundralis::Game::IsPaused());
    EXPECT_FALSE(controller->IsExpeditionActive());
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

class NavigationWindowScroll : public HubFixture, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(NavigationWindowScroll, TurnsOnPastItsThreshold) {
    withUi = true;
    std::string lines;
    for (int i = 0; i < GetParam().lines; ++i) {
        const std::string id = "00000000-0000-0000-0000-0000000001" + std::to_string(10 + i);
        lines += (i > 0 ? "," : "") + WoodRequirement(1, id.c_str());
    }
    Load(SegmentInfo(5, lines, GetParam().rewards));
    Choose(Segment1);
    Tundralis::UI::UIModelPersistentAdapter adapter(*ui);
    Tests::ModelsByType models;
    models.Add(*controller);
    models.Add(*cargo);
    models.Add(*inventory);
    models.Add(*settings);
    models.Add(adapter);
    ExpeditionsNavigationWindow::Open(models, nullptr);
    ExpeditionsNavigationWindow* window = nullptr;
    for (int i = 0; i < 10 && window == nullptr; ++i, host.StepFrames(1)) window = ui->GetWindow<ExpeditionsNavigationWindow>();
    ASSERT_NE(window, nullptr);
    ExpeditionsNavigationWindow::Open(models, nullptr);  // one is open: nothing more
    host.StepFrames(2);
    const auto* requirements = host.GetRuntime().FindByPath("UI/Canvas/Windows/ExpeditionsNavigationWindow/Requirements");
    const auto* rewards = host.GetRuntime().FindByPath("UI/Canvas/Windows/ExpeditionsNavigationWindow/Rewards");
    ASSERT_NE(requirements, nullptr);
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(requirements->GetComponent<Engine::ScrollRect>()->IsEnabled(), GetParam().linesScroll);
    EXPECT_EQ(rewards->GetComponent<Engine::ScrollRect>()->IsEnabled(), GetParam().rewardsScroll);
    EXPECT_EQ(window->RequirementViews().size(), static_cast<size_t>(GetParam().lines));
    EXPECT_EQ(window->RewardViews().size(), static_cast<size_t>(GetParam().rewards));
    window->ViewModel()->Dispose();
}

INSTANTIATE_TEST_SUITE_P(Windows, NavigationWindowScroll,
                         ::testing::Values(ScrollCase{"FourLinesSixRewards", 4, 6, false, false},
                                           ScrollCase{"FiveLinesSevenRewards", 5, 7, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ExpeditionsTests
