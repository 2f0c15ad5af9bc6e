/*
 * Checks how the HUD window shows, binds, taps and disposes the buttons of the battle pass, the
 * scavenge pass, both passes together and the daily missions. PassSources hands out four recording
 * view models, which the HUD's view model picks up through the models holder; without it the HUD's
 * getters return null. The fixture sets the tasks that open the buttons, ShowWindow() binds the
 * window to a new view model and Reach() moves the story on. Tests set values in the recorders and
 * look for them in the window by path, then tap the window and look for the count in the
 * recorders.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "crafting/RegisterCraftingTypes.h"
#include "framework/reactive/ReactiveProperty.h"
#include "hud/RegisterHudTypes.h"
#include "hud/gameplay/GameplayWindow.h"
#include "hud/gameplay/IBattlePassViewModel.h"
#include "hud/gameplay/IBattlePassViewModelSource.h"
#include "hud/gameplay/IBattlePassesCompactViewModel.h"
#include "hud/gameplay/IDailyMissionsViewModel.h"
#include "hud/gameplay/IDailyMissionsViewModelSource.h"
#include "hud/gameplay/IScavengePassViewModelSource.h"
#include "passes/RegisterPassesTypes.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "platform/ui/Text.h"
#include "tests/hud/HudWorld.h"
#include "tests/hud/gameplay_HudFixture.h"
#include "tests/support/ShippedContent.h"
#include "ui_framework/RegisterUiFrameworkTypes.h"
#include "ui_framework/entity/UIEntityNotification.h"
#include "ui_framework/widgets/UIButton.h"

namespace HudViewModelTests {
namespace PassButtonsTestsLocal {

using Brask::Reactive::IReactiveProperty;
using Brask::Reactive::ReactiveProperty;

// Serves for either pass. The properties are handed out by reference, so a value a test sets
// reaches whatever is bound to them, and the counters record taps and disposals.
class PassButton final : public Tundralis::UI::IBattlePassViewModel {
public:
    IReactiveProperty<std::string>& TitleText() override { return title; }
    IReactiveProperty<std::string>& TimeLeftText() override { return timeLeft; }
    IReactiveProperty<bool>& IsPassRunning() override { return running; }
    IReactiveProperty<bool>& IsClaimAvailable() override { return claim; }
    void HandleButtonClick() override { ++taps; }
    void Dispose() override { ++disposed; }

    ReactiveProperty<std::string> title;
    ReactiveProperty<std::string> timeLeft;
    ReactiveProperty<bool> running;
    ReactiveProperty<bool> claim;
    int taps = 0;
    int disposed = 0;
};

class CompactButton final : public Tundralis::UI::IBattlePassesCompactViewModel {
public:
    IReactiveProperty<bool>& IsExpanded() override { return expanded; }
    IReactiveProperty<bool>& IsClaimAvailable() override { return claim; }
    // Flips the state itself, so a tap in the window comes back to it as a change of IsExpanded():
    // false becomes true and the passes unfold.
    void HandleButtonClick() override { expanded.SetValue(!expanded.Value()); }
    void Dispose() override { ++disposed; }

    ReactiveProperty<bool> expanded;
    ReactiveProperty<bool> claim;
    int disposed = 0;
};

class MissionsButton final : public Tundralis::UI::IDailyMissionsViewModel {
public:
    IReactiveProperty<std::string>& TimeLeftText() override { return timeLeft; }
    IReactiveProperty<bool>& IsClaimAvailable() override { return claim; }
    void HandleButtonClick() override { ++taps; }
    void Dispose() override { ++disposed; }

    ReactiveProperty<std::string> timeLeft;
    ReactiveProperty<bool> claim;
    int taps = 0;
    int disposed = 0;
};

// The passes' and missions' models as the HUD reaches them: each hands out its button.
class PassSources final : public Tundralis::ModelBase,
                          public Tundralis::UI::IBattlePassViewModelSource,
                          public Tundralis::UI::IScavengePassViewModelSource,
                          public Tundralis::UI::IDailyMissionsViewModelSource {
public:
    std::shared_ptr<Tundralis::UI::IBattlePassViewModel> CreateBattlePassViewModel(Tundralis::IModelsHolder&) override {
        return battlePass;
    }
    std::shared_ptr<Tundralis::UI::IBattlePassesCompactViewModel> CreateBattlePassesCompactViewModel(
        std::shared_ptr<Tundralis::UI::IBattlePassViewModel> battle,
        std::shared_ptr<Tundralis::UI::IBattlePassViewModel> scavenge) override {
        // Compares the pointers, so it holds only when the HUD passes on the very view models made
        // here, battle pass first. Swapped or newly made ones leave it false.
        compactMadeOver = battle == battlePass && scavenge == scavengePass;
        return compact;
    }
    std::shared_ptr<Tundralis::UI::IBattlePassViewModel> CreateScavengePassViewModel(Tundralis::IModelsHolder&) override {
        return scavengePass;
    }
    std::shared_ptr<Tundralis::UI::IDailyMissionsViewModel> CreateDailyMissionsViewModel(Tundralis::IModelsHolder&) override {
        return missions;
    }

    // Made with the source itself, so tests can fill in values before any window exists. Shared
    // ownership keeps them readable after the HUD has disposed them.
    std::shared_ptr<PassButton> battlePass = std::make_shared<PassButton>();
    std::shared_ptr<PassButton> scavengePass = std::make_shared<PassButton>();
    std::shared_ptr<CompactButton> compact = std::make_shared<CompactButton>();
    std::shared_ptr<MissionsButton> missions = std::make_shared<MissionsButton>();
    bool compactMadeOver = false;
};

class PassButtonsTest : public HudViewModelFixture {
protected:
    // Task 1 opens the battle pass and the missions, task 2 the scavenge pass. Reaching 1
    // therefore shows a single pass button, and reaching 2 swaps it for the compact one.
    PassButtonsTest() {
        Remote().taskIDToShowBattlePassButton = GuidOf(1);
        Remote().taskIDToShowScavengePassButton = GuidOf(2);
        Remote().taskIDToShowDailyMissionsButton = GuidOf(1);
    }
    // The window's release disposes the HUD's view model while the models it watched still live.
    ~PassButtonsTest() override {
        // Stays null in a test that only calls Build(). This body runs before the base fixture is
        // destroyed, and the models go with that base.
        if (window != nullptr) window->Init(nullptr);
    }

    // The shipped HUD window as the window stack makes it, bound to a new HUD view model.
    Tundralis::UI::GameplayWindow& ShowWindow() {
        // The templates have to be written before the runtime loads one by name.
        HudTests::WriteHudWindowTemplates(host);
        Engine::Runtime& runtime = host.GetRuntime();
        window = runtime.Instantiate(runtime.LoadTemplate("GameplayWindow"))->GetComponent<Tundralis::UI::GameplayWindow>();
        // The Created notification comes before Init(), which binds the view model; the frame
        // stepped afterwards lets the window act on it before a test reads it.
        window->Notify(Brask::UICore::UIEntityNotification::Created, nullptr);
        window->Init(std::make_shared<Tundralis::UI::GameplayWindowViewModel>(models));
        host.StepFrames(1);
        return *window;
    }
    // Takes a path below the window's root, with slashes between names, and returns null when
    // nothing is there.
    Engine::GameObject* Part(const std::string& path) const {
        const Engine::Transform* part = window->GetGameObject()->GetTransform().Find(path);
        return part != nullptr ? part->GetGameObject() : nullptr;
    }
    // Reads the part's own active flag, not that of its parents. A missing part counts as not
    // shown.
    bool Shown(const std::string& path) const {
        Engine::GameObject* part = Part(path);
        return part != nullptr && part->IsActiveSelf();
    }
    std::string TextOf(const std::string& path) const {
        Engine::GameObject* part = Part(path);
        auto* text = part != nullptr ? part->GetComponent<Engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : std::string("<none>");
    }
    void Tap(const std::string& path) {
        Engine::GameObject* part = Part(path);
        auto* button = part != nullptr ? part->GetComponent<Brask::UICore::UIButton>() : nullptr;
        // A failed ASSERT leaves only this helper, not the test that called it, so the path is
        // printed to tell which tap went wrong.
        ASSERT_NE(button, nullptr) << path;
        button->onClick().Invoke();
    }
    // Completes the current task, makes the given one current and only then raises the change, so
    // listeners find the new state. Starting at 0, Reach(1) and Reach(2) leave tasks 0 and 1
    // completed.
    void Reach(int index) {
        if (session->current != nullptr) session->completed.insert(session->current->Settings().Guid());
        SetCurrent(index);
        session->changed.Raise(nullptr, nullptr);
        host.StepFrames(1);
    }

    Tundralis::UI::GameplayWindow* window = nullptr;
};

TEST_F(PassButtonsTest, WithoutThePassesModelsTheHudHasNoPassOrMissionButtons) {
    // Standing at task 2 with task 1 completed passes both gates, so the compact button is the one
    // due.
    SetCurrent(2);
    session->completed.insert(GuidOf(1));
    auto& vm = Build();
    EXPECT_EQ(vm.BattlePassViewModel(), nullptr);
    EXPECT_EQ(vm.ScavengePassViewModel(), nullptr);
    EXPECT_EQ(vm.BattlePassesCompactViewModel(), nullptr);
    EXPECT_EQ(vm.DailyMissionsViewModel(), nullptr);
    // The flags still follow the story; the window shows the empty buttons.
    EXPECT_TRUE(vm.IsBattlePassesCompactButtonVisible().Value());
    // This makes a second view model over the same models, apart from the one Build() returned.
    ShowWindow();
    EXPECT_TRUE(Shown("Panels/BattlePassesCompactView"));
    // With no view model behind the button the tap has to pass without effect, and the passes stay
    // folded.
    Tap("Panels/BattlePassesCompactView");
    EXPECT_FALSE(Shown("Panels/BattlePassesCompactView/Passes"));
}

TEST_F(PassButtonsTest, ThePassButtonsBindWhenTheyShowAndTapsReachTheirViewModels) {
    auto& sources = models.Add<PassSources>();
    // Set before the window exists, so the texts show up only if binding takes over the current
    // value and does not wait for a change.
    sources.battlePass->timeLeft.SetValue("3d");
    sources.scavengePass->timeLeft.SetValue("5h");
    sources.missions->timeLeft.SetValue("17h");
    SetCurrent(0);
    ShowWindow();
    EXPECT_TRUE(sources.compactMadeOver);
    // Before the gates no button shows; the missions' button is bound all the same.
    EXPECT_FALSE(Shown("Panels/BattlePassView"));
    EXPECT_FALSE(Shown("Panels/DailyMissionsView"));
    EXPECT_EQ(TextOf("Panels/DailyMissionsView/TimeLeft"), "17h");
    // Empty, not "3d": the pass button takes its texts when it first shows, while the missions'
    // button has "17h" though it is hidden.
    EXPECT_EQ(TextOf("Panels/BattlePassView/TimeLeft"), "");

    Reach(1);
    ASSERT_TRUE(Shown("Panels/BattlePassView"));
    EXPECT_FALSE(Shown("Panels/BattlePassesCompactView"));
    EXPECT_TRUE(Shown("Panels/DailyMissionsView"));
    EXPECT_EQ(TextOf("Panels/BattlePassView/TimeLeft"), "3d");
    EXPECT_FALSE(Shown("Panels/BattlePassView/ClaimMark"));
    // No frame is stepped between setting the claim and reading the mark, so the mark has to
    // follow at once.
    sources.battlePass->claim.SetValue(true);
    EXPECT_TRUE(Shown("Panels/BattlePassView/ClaimMark"));
    Tap("Panels/BattlePassView");
    EXPECT_EQ(sources.battlePass->taps, 1);
    sources.missions->claim.SetValue(true);
    EXPECT_TRUE(Shown("Panels/DailyMissionsView/ClaimMark"));
    Tap("Panels/DailyMissionsView");
    EXPECT_EQ(sources.missions->taps, 1);

    // Both passes reached: the one button unfolds to both.
    Reach(2);
    // The single button gives way to the compact one, which starts folded.
    EXPECT_FALSE(Shown("Panels/BattlePassView"));
    ASSERT_TRUE(Shown("Panels/BattlePassesCompactView"));
    EXPECT_FALSE(Shown("Panels/BattlePassesCompactView/Passes"));
    sources.compact->claim.SetValue(true);
    EXPECT_TRUE(Shown("Panels/BattlePassesCompactView/ClaimMark"));
    Tap("Panels/BattlePassesCompactView");
    ASSERT_TRUE(Shown("Panels/BattlePassesCompactView/Passes"));
    // The unfolded buttons show the same two view models as the single ones, hence the same "3d"
    // and "5h".
    EXPECT_EQ(TextOf("Panels/BattlePassesCompactView/Passes/BattlePass/TimeLeft"), "3d");
    EXPECT_EQ(TextOf("Panels/BattlePassesCompactView/Passes/ScavengePass/TimeLeft"), "5h");
    // The unfolded buttons get a frame before they are tapped.
    host.StepFrames(1);
    Tap("Panels/BattlePassesCompactView/Passes/ScavengePass");
    EXPECT_EQ(sources.scavengePass->taps, 1);
    // Still the 1 from the single button's tap, so the scavenge pass's tap did not reach the
    // battle pass. The next tap makes it 2.
    EXPECT_EQ(sources.battlePass->taps, 1);
    Tap("Panels/BattlePassesCompactView/Passes/BattlePass");
    EXPECT_EQ(sources.battlePass->taps, 2);
}

TEST_F(PassButtonsTest, TheHudDisposesEveryPassButtonItMadeShownOrNot) {
    auto& sources = models.Add<PassSources>();
    // At task 1 the scavenge pass and the compact button are not due, yet the HUD has made them
    // and has to dispose them too.
    SetCurrent(1);
    auto& vm = Build();
    EXPECT_EQ(vm.BattlePassViewModel(), sources.battlePass);
    EXPECT_EQ(vm.ScavengePassViewModel(), sources.scavengePass);
    EXPECT_EQ(vm.BattlePassesCompactViewModel(), sources.compact);
    EXPECT_EQ(vm.DailyMissionsViewModel(), sources.missions);
    vm.Dispose();
    // Asks for at least one disposal, so a view model disposed by more than one holder still
    // passes.
    EXPECT_GE(sources.battlePass->disposed, 1);
    EXPECT_GE(sources.scavengePass->disposed, 1);
    EXPECT_GE(sources.compact->disposed, 1);
    EXPECT_GE(sources.missions->disposed, 1);
}

}  // namespace PassButtonsTestsLocal
}  // namespace HudViewModelTests
