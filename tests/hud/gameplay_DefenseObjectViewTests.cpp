/*
 * Drives a defense panel through a fake view model and reads the results back from the widgets.
 * The fixture builds the icon, label and two-part health bar by hand, hands them to the view and
 * binds it, so each test starts with the initial values already shown. Tests then set the fake's
 * reactive properties, advance game time through the host in fixed frames, and compare the bar's
 * main value with the trail that lags behind it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/reactive/ComponentReactiveObserver.h"
#include "framework/reactive/ReactiveProperty.h"
#include "hud/gameplay/DefenseObjectView.h"
#include "hud/gameplay/IDefenseObjectViewModel.h"
#include "hud/windows/TwoFillersSlider.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/support/TestHost.h"

namespace HudTests {
namespace DefenseObjectViewTestsLocal {

using Tundralis::UI::DefenseObjectView;

class DefenseObserver : public Brask::Reactive::ComponentReactiveObserver {};

class FakeDefenseViewModel : public Tundralis::UI::IDefenseObjectViewModel {
public:
    Brask::Reactive::IReactiveProperty<std::string>& Icon() override { return icon; }
    Brask::Reactive::IReactiveProperty<float>& HealthBarFillRatio() override { return ratio; }
    Brask::Reactive::IReactiveProperty<std::string>& HealthLabelText() override { return label; }
    Brask::Reactive::ReactiveProperty<std::string> icon{std::string("Sprites/Tower")};
    Brask::Reactive::ReactiveProperty<float> ratio{1.0f};
    Brask::Reactive::ReactiveProperty<std::string> label{std::string("100/100")};
};

class DefenseObjectViewTest : public ::testing::Test {
protected:
    // The order matters: the bar gets its slider and trail first, the view then gets its finished
    // widgets, and Init comes last because it needs both the view model and the observer. The
    // first test reads the widgets with no frame stepped, so binding must already have filled
    // them.
    DefenseObjectViewTest() {
        Engine::GameObject* panel = Engine::GameObject::Create("DefensePanel");
        observer = panel->AddComponent<DefenseObserver>();
        view = panel->AddComponent<DefenseObjectView>();
        icon = Engine::GameObject::Create("Icon")->AddComponent<Engine::Image>();
        label = Engine::GameObject::Create("Label")->AddComponent<Engine::Text>();
        Engine::GameObject* bar = Engine::GameObject::Create("HealthBar");
        auto* fill = Engine::GameObject::Create("Fill")->AddComponent<Engine::RectTransform>();
        auto* trail = Engine::GameObject::Create("Trail")->AddComponent<Engine::RectTransform>();
        auto* slider = bar->AddComponent<Engine::Slider>();
        slider->SetFillRect(fill);
        bar_ = bar->AddComponent<Tundralis::UI::TwoFillersSlider>();
        bar_->SetParts(slider, trail);
        view->SetViews(icon, bar_, label);
        view->Init(viewModel, *observer);
    }

    // Tenths of a second of game time.
    void Tenths(int count) { host.StepFrames(count, 0.1f); }

    // Members are built in declaration order, so the host exists before the constructor body
    // creates game objects and is destroyed after the view model.
    Tests::TestHost host;
    std::shared_ptr<FakeDefenseViewModel> viewModel = std::make_shared<FakeDefenseViewModel>();
    DefenseObserver* observer = nullptr;
    DefenseObjectView* view = nullptr;
    Engine::Image* icon = nullptr;
    Engine::Text* label = nullptr;
    Tundralis::UI::TwoFillersSlider* bar_ = nullptr;
};

TEST_F(DefenseObjectViewTest, ShowsTheBuildingAndFollowsItsViewModel) {
    EXPECT_EQ(icon->GetSprite(), "Sprites/Tower");
    EXPECT_EQ(label->GetText(), "100/100");
    EXPECT_FLOAT_EQ(bar_->Value(), 1.0f);
    viewModel->label.SetValue("38/100");
    viewModel->icon.SetValue("Sprites/Gate");
    EXPECT_EQ(label->GetText(), "38/100");
    EXPECT_EQ(icon->GetSprite(), "Sprites/Gate");
}

TEST_F(DefenseObjectViewTest, TheTrailWaitsThenDrainsAtHalfABarPerSecondDownToTheHealth) {
    Tenths(1);
    viewModel->ratio.SetValue(0.4f);
    EXPECT_FLOAT_EQ(bar_->Value(), 0.4f);
    EXPECT_FLOAT_EQ(bar_->SecondaryValue(), 1.0f) << "the health before the hit";

    // Within the delay the trail holds.
    host.StepFrames(1, 0.05f);
    EXPECT_FLOAT_EQ(bar_->SecondaryValue(), 1.0f);
    // Past it, each tenth takes 0.05 of the bar.
    Tenths(2);
    // The tolerance accepts 0.899 to 1.001, so one drained tenth (0.95) or two (0.90) both pass.
    // The next check rules out a trail that has not started moving.
    EXPECT_NEAR(bar_->SecondaryValue(), 0.95f, 0.051f);
    EXPECT_LT(bar_->SecondaryValue(), 1.0f);
    // Twenty tenths are 2 s, enough to drain a whole bar at half a bar per second. The trail has
    // at most 0.6 to go, so without a stop at the health it would fall below 0.4.
    Tenths(20);
    EXPECT_FLOAT_EQ(bar_->SecondaryValue(), 0.4f) << "stops at the health, never below";
    EXPECT_FLOAT_EQ(bar_->Value(), 0.4f);
}

TEST_F(DefenseObjectViewTest, ARiseMovesTheBarUpAndLeavesTheTrailBelowIt) {
    viewModel->ratio.SetValue(0.2f);
    // Draining from 1.0 to 0.2 takes 1.6 s after the delay, so 3 s leaves the trail settled. The
    // rise below means nothing unless it starts from there, hence the ASSERT.
    Tenths(30);
    ASSERT_FLOAT_EQ(bar_->SecondaryValue(), 0.2f);
    viewModel->ratio.SetValue(1.0f);
    Tenths(30);
    EXPECT_FLOAT_EQ(bar_->Value(), 1.0f);
    // A trail that followed rises would have reached 1.0 by now.
    EXPECT_FLOAT_EQ(bar_->SecondaryValue(), 0.2f);
}

}  // namespace DefenseObjectViewTestsLocal
}  // namespace HudTests
