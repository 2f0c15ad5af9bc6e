/*
 * Covers the cloud login warning's view model and three small view helpers: the cinematic header,
 * the bar with two fills and the advert icon. In the login tests the view model starts linking on
 * a fake whose answer is held back by a gate, so the sync window can be seen while linking is
 * under way. Opening the gate and stepping frames then lets the outcome reach the game's pause
 * state and the reload count. The helper tests need no UI facade: they build components by hand
 * and switch their objects off and on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "hud/windows/AdIcon.h"
#include "hud/windows/CinematicWindow.h"
#include "hud/windows/CloudLoginWarningWindow.h"
#include "hud/windows/CloudLoginWarningWindowViewModel.h"
#include "hud/windows/CloudSaveSyncWindow.h"
#include "hud/windows/ICinematicWindowViewModel.h"
#include "hud/windows/ICloudAccountLinking.h"
#include "hud/windows/TwoFillersSlider.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "spine/root/Game.h"
#include "tests/ui_framework/facade_Fixture.h"

namespace HudTests {
namespace SmallScreenWindowsTestsLocal {

using Brask::UICore::ShowInHierarchyStrategy;
using Tundralis::AccountLinkResult;
using Tundralis::UI::CloudLoginWarningWindow;
using Tundralis::UI::CloudLoginWarningWindowViewModel;
using Tundralis::UI::CloudSaveSyncWindow;

// Registers the three window types before making the templates that name two of them. The
// cinematic window has no template here, since its test adds the component directly.
std::vector<std::pair<std::string, std::string>> SmallWindowTemplates() {
    auto& types = Engine::TypeRegistry::Global();
    types.Register<CloudSaveSyncWindow>("Tundralis.UI.CloudSaveSyncWindow");
    types.Register<CloudLoginWarningWindow>("Tundralis.UI.CloudLoginWarningWindow");
    types.Register<Tundralis::UI::CinematicWindow>("Tundralis.UI.CinematicWindow");
    return {{"Sync", UiTests::EntityTemplate("Sync", "Tundralis.UI.CloudSaveSyncWindow", false)},
            {"Warning", UiTests::EntityTemplate("Warning", "Tundralis.UI.CloudLoginWarningWindow", false)}};
}

// The run model's linking: answers when the test opens the gate, or fails;
// its windows are the cloud save's, on the test's UI facade.
class Linking : public Tundralis::ICloudAccountLinking {
public:
    explicit Linking(Brask::UICore::UIModel* uiModel) : ui(uiModel) {}
    // Counts the call at once, then hands copies of the result and the failure flag to the
    // coroutine. A test therefore has to set both before it calls Login; a later change would not
    // reach the answer.
    Engine::Task<void> LinkAccountAsync(std::function<void(AccountLinkResult)> onComplete) override {
        ++links;
        return Answer(gate, std::move(onComplete), result, fails);
    }
    void ProceedStatusUpdate(bool reinitializationRequired) override {
        // The check sits in the fake, so a status update that asks for reinitialization fails
        // whichever test caused it.
        EXPECT_FALSE(reinitializationRequired);
        ++reloads;
    }

    void ShowSyncWindow() override { ui->ShowWindow<CloudSaveSyncWindow>(ShowInHierarchyStrategy::OnTop); }
    void HideSyncWindow() override { ui->HideWindow<CloudSaveSyncWindow>(); }
    void HideLoginWarningWindow() override {
        ui->HideWindow<CloudLoginWarningWindow>(Brask::UICore::HideInHierarchyStrategy::ActivateAllPreviousCut);
    }

    Brask::UICore::UIModel* ui;
    // Stays open-ended until a test calls TrySetResult, which is what lets Login look at the
    // windows in the middle of linking.
    Engine::TaskCompletionSource<> gate;
    AccountLinkResult result = AccountLinkResult::Linked;
    bool fails = false;
    int links = 0;
    int reloads = 0;

private:
    // A static coroutine with parameters by value keeps what it needs in its own frame, so the
    // resumed code does not reach back into Linking. The copied gate still answers to the member,
    // since completing the member resumes the wait.
    static Engine::Task<void> Answer(Engine::TaskCompletionSource<> gate, std::function<void(AccountLinkResult)> done,
                                     AccountLinkResult result, bool fails) {
        co_await gate.GetTask();
        // Thrown after the gate opens and before done is called, so the caller learns of the
        // failure through the task and gets no result.
        if (fails) throw std::runtime_error("no network");
        done(result);
    }
};

// Starts with the warning open and the game paused. The pause is what the tests measure against: a
// finished linking lifts it, a failed one leaves it.
class CloudLoginTest : public ::testing::Test, public FacadeTests::FacadeWorld {
protected:
    CloudLoginTest() : FacadeWorld(SmallWindowTemplates()) {
        ui->ShowWindow<CloudLoginWarningWindow>(ShowInHierarchyStrategy::OnTop);
        Frames(3);
        Tundralis::Game::Pause(true);
    }
    // The pause is static state of Game, so it is lifted here or it would carry over into the next
    // test.
    ~CloudLoginTest() override { Tundralis::Game::Pause(false); }

    // The login button, then frames until the sync window shows.
    void Login() {
        viewModel.HandleLoginButtonClick();
        Frames(3);
        // A fatal assertion in a helper ends the helper and not the test that called it, so the
        // test goes on after a failure here.
        ASSERT_NE(ui->GetWindow<CloudSaveSyncWindow>(), nullptr) << "the sync window covers the linking";
        ASSERT_EQ(ui->GetWindow<CloudLoginWarningWindow>(), nullptr) << "the warning closes at once";
    }

    // Declared before the view model, which takes a reference to it: members are built in this
    // order and destroyed in reverse.
    Linking linking{ui};
    CloudLoginWarningWindowViewModel viewModel{ui, linking};
};

struct LinkCase {
    const char* name;
    AccountLinkResult result;
    // Stands for both expected effects. True means one reload and a game that runs again; false
    // means no reload and a game still paused.
    bool reloads;
    friend void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }
};

// Adds the link case as a parameter to the paused login setup.
class LinkResults : public CloudLoginTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkResults, EveryResultButFailedResumesAndReloadsTheGame) {
    // Set before Login because the fake copies the result when linking starts.
    linking.result = GetParam().result;
    Login();
    EXPECT_EQ(linking.links, 1);
    // Opening the gate makes the fake report its result; the frames after it give the waiting code
    // time to finish and the window time to close.
    linking.gate.TrySetResult();
    Frames(3);
    EXPECT_EQ(ui->GetWindow<CloudSaveSyncWindow>(), nullptr) << "hidden whatever the result";
    EXPECT_EQ(linking.reloads, GetParam().reloads ? 1 : 0);
    EXPECT_EQ(Tundralis::Game::IsPaused(), !GetParam().reloads) << "Failed leaves the game as it was";
}

INSTANTIATE_TEST_SUITE_P(Results, LinkResults,
                         ::testing::Values(LinkCase{"Linked", AccountLinkResult::Linked, true},
                                           LinkCase{"Conflicted", AccountLinkResult::Conflicted, true},
                                           LinkCase{"Unknown", AccountLinkResult::Unknown, true},
                                           LinkCase{"Failed", AccountLinkResult::Failed, false}),
                         [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

TEST_F(CloudLoginTest, ALinkingCallThatFailsStillHidesTheSyncWindowAndChangesNothingElse) {
    // The failure comes as an exception, unlike the Failed result, which arrives through the
    // callback. Both have to end with the game paused and no reload.
    linking.fails = true;
    Login();
    linking.gate.TrySetResult();
    Frames(3);
    EXPECT_EQ(ui->GetWindow<CloudSaveSyncWindow>(), nullptr);
    EXPECT_EQ(linking.reloads, 0);
    EXPECT_TRUE(Tundralis::Game::IsPaused());
    // The logged text is a fixed prefix followed by the message of the exception thrown in the
    // fake.
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "Account linking failed: no network"));
}

// Closing must not start linking, so the link count stays 0 and no sync window opens.
TEST_F(CloudLoginTest, TheCloseButtonOnlyClosesTheWarning) {
    viewModel.HandleCloseButtonClick();
    Frames(3);
    EXPECT_EQ(ui->GetWindow<CloudLoginWarningWindow>(), nullptr);
    EXPECT_EQ(ui->GetWindow<CloudSaveSyncWindow>(), nullptr);
    EXPECT_EQ(linking.links, 0);
}

// --- view helpers ---

class FixedHeader : public Tundralis::UI::ICinematicWindowViewModel {
public:
    explicit FixedHeader(std::string text) : _text(std::move(text)) {}
    std::string Header() const override { return _text; }

private:
    std::string _text;
};

TEST(CinematicWindow, AWindowShownAgainHasNoHeaderUntilItIsGivenOne) {
    Tests::TestHost host;
    Engine::GameObject* object = Engine::GameObject::Create("Cinematic");
    // The label sits on an object of its own, so its text can still be read while the window's
    // object is inactive.
    auto* text = Engine::GameObject::Create("Header")->AddComponent<Engine::Text>();
    auto* window = object->AddComponent<Tundralis::UI::CinematicWindow>();
    window->SetHeaderText(text);
    window->Init(std::make_shared<FixedHeader>("Day 1"));
    EXPECT_EQ(text->GetText(), "Day 1");
    object->SetActive(false);
    EXPECT_EQ(text->GetText(), "") << "cleared when the window goes";
    // Reactivating does not bring back "Day 1" from the earlier view model; another Init would
    // have to supply a header.
    object->SetActive(true);
    EXPECT_EQ(text->GetText(), "");
}

TEST(TwoFillersSlider, AShownAgainBarHasNoTrailingFill) {
    Tests::TestHost host;
    Engine::GameObject* bar = Engine::GameObject::Create("HealthBar");
    auto* fill = Engine::GameObject::Create("Fill")->AddComponent<Engine::RectTransform>();
    auto* trail = Engine::GameObject::Create("Trail")->AddComponent<Engine::RectTransform>();
    auto* slider = bar->AddComponent<Engine::Slider>();
    slider->SetFillRect(fill);
    auto* twoFillers = bar->AddComponent<Tundralis::UI::TwoFillersSlider>();
    twoFillers->SetParts(slider, trail);

    // Both fills start full, so that the drop below leaves the trail at 0.7 ahead of the main fill
    // at 0.4.
    twoFillers->SetValue(1.0f);
    twoFillers->SetSecondaryValue(1.0f);
    // The trail is moved away on purpose; otherwise the later check for a zero position would pass
    // without anything having been put back.
    trail->SetAnchoredPosition({4, 2});
    twoFillers->SetValue(0.4f);
    twoFillers->SetSecondaryValue(0.7f);
    EXPECT_FLOAT_EQ(twoFillers->Value(), 0.4f);
    // The main fill is drawn through its right anchor, which equals the value: 0.4 of the bar's
    // width.
    EXPECT_FLOAT_EQ(fill->GetAnchorMax().x, 0.4f);
    EXPECT_FLOAT_EQ(twoFillers->SecondaryValue(), 0.7f) << "trailing behind the hit";
    EXPECT_EQ(trail->GetAnchoredPosition(), glm::vec2(0.0f)) << "put back in place";

    // Switching the bar off and on drops the trail from 0.7 to the main value of 0.4 and leaves
    // the main value alone.
    bar->SetActive(false);
    bar->SetActive(true);
    EXPECT_FLOAT_EQ(twoFillers->SecondaryValue(), 0.4f);
    EXPECT_FLOAT_EQ(twoFillers->Value(), 0.4f);
}

TEST(AdIcon, TheLoadingLookShowsExactlyWhileNoAdvertIsReady) {
    Tests::TestHost host;
    Engine::GameObject* loading = Engine::GameObject::Create("Loading");
    Engine::GameObject* ready = Engine::GameObject::Create("Ready");
    auto* icon = Engine::GameObject::Create("AdIcon")->AddComponent<Tundralis::UI::AdIcon>();
    icon->SetRoots(loading, ready);
    // Going true, false, true covers the switch in both directions as well as the first setup.
    for (bool notReady : {true, false, true}) {
        icon->Setup(notReady);
        EXPECT_EQ(loading->IsActiveSelf(), notReady);
        EXPECT_EQ(ready->IsActiveSelf(), !notReady);
    }
}

}  // namespace SmallScreenWindowsTestsLocal
}  // namespace HudTests
