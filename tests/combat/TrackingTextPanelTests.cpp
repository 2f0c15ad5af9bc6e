/*
 * Checks the text that floats at a world point, in two independent halves. The first half drives
 * the real view model by raising frame ticks by hand and compares its published position with the
 * camera's own projection. The second half swaps in a fake view model whose properties the test
 * sets directly, steps the host's frames and reads the results from the label, the panel rect and
 * the canvas group. The panel fixture sets the views, sends the Created notification and only then
 * lets a test call Init. The time scale is global state, so the fixture puts it back afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "combat/player/ITrackingTextPanelViewModel.h"
#include "combat/player/TrackingTextPanel.h"
#include "combat/player/TrackingTextPanelViewModel.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "spine/time/TimeModel.h"
#include "tests/support/TestHost.h"
#include "ui_framework/entity/UIEntityNotification.h"

namespace CombatTests {
namespace TrackingTextPanelTestsLocal {

using Tundralis::UI::ITrackingTextPanelViewModel;
using Tundralis::UI::TrackingTextPanel;
using Tundralis::UI::TrackingTextPanelViewModel;

// ---- the view model ----

class TrackingViewModelTest : public ::testing::Test {
protected:
    TrackingViewModelTest() {
        // The view model takes the camera pointer in its constructor, so the camera has to exist
        // first. That is why both are made in the body and not in an initialiser list.
        camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        viewModel = std::make_unique<TrackingTextPanelViewModel>(nullptr, time, "+10", target, camera, false);
    }
    glm::vec3 Position() { return viewModel->PanelPosition()->Value(); }

    // Declared first so that it is alive before the constructor body creates the camera object,
    // and is destroyed last, after the view model and the time model.
    Tests::TestHost host;
    Tundralis::TimeModel time;
    Engine::Camera* camera = nullptr;
    const glm::vec3 target{1.0f, 2.0f, 10.0f};
    std::unique_ptr<TrackingTextPanelViewModel> viewModel;
};

TEST_F(TrackingViewModelTest, FollowsItsPointEachFrameTickKeepsTheLastOneBehindTheCameraAndStopsWhenDisposed) {
    EXPECT_EQ(viewModel->UpdatedTextInformation()->Value(), "+10");
    // Creating the view model computes nothing: the position stays zero until the first tick.
    EXPECT_EQ(Position(), glm::vec3(0.0f));
    time.FrameTick.Raise(1);
    const glm::vec3 first = camera->WorldToScreenPoint(target);
    // Depth is positive in front of the camera. If the target were not in front here, the later
    // comparisons would mean nothing, so the test stops at once.
    ASSERT_GT(first.z, 0.0f);
    EXPECT_EQ(Position(), first);

    camera->GetTransform()->SetPosition(glm::vec3(-2.0f, 0.0f, 0.0f));
    time.FrameTick.Raise(2);
    const glm::vec3 moved = Position();
    // Guards the next check: had the camera move not changed the projection, a view model stuck on
    // its first value would pass too.
    EXPECT_NE(moved, first);
    EXPECT_EQ(moved, camera->WorldToScreenPoint(target));

    // Turned away: the dummy is behind the camera.
    camera->GetTransform()->SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    // From the camera at (-2, 0, 0) the target lies at (3, 2, 10); the half turn makes that (-3,
    // 2, -10), so its depth is negative and the tick must leave the position alone.
    ASSERT_LT(camera->WorldToScreenPoint(target).z, 0.0f);
    time.FrameTick.Raise(3);
    EXPECT_EQ(Position(), moved);

    camera->GetTransform()->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    viewModel->Dispose();
    time.FrameTick.Raise(4);
    EXPECT_EQ(Position(), moved);
}

// ---- the panel ----

// A view model under the test's hand.
class FakeTrackingViewModel : public ITrackingTextPanelViewModel {
public:
    // The parameter hides the member of the same name, so the property needs "this->" while the
    // moved string is the parameter.
    FakeTrackingViewModel(std::string text, bool unscaled) : unscaled(unscaled) { this->text.SetValue(std::move(text)); }
    bool ShouldUseUnscaledTime() const override { return unscaled; }
    Brask::Reactive::IReactiveProperty<std::string>* UpdatedTextInformation() override { return &text; }
    Brask::Reactive::IReactiveProperty<glm::vec3>* PanelPosition() override { return &position; }
    // Counts instead of hiding anything, so a test can tell one request from none or from a
    // repeated one.
    void CompleteAnimation(Brask::UICore::UIEntity&) override { ++completed; }
    void Dispose() override {}

    bool unscaled;
    Brask::Reactive::ReactiveProperty<std::string> text;
    Brask::Reactive::ReactiveProperty<glm::vec3> position{glm::vec3(0.0f)};
    int completed = 0;
};

// One row of the clock test. The name becomes the test's suffix, so it has to be unique and made
// of letters, digits or underscores.
struct PanelClockCase {
    const char* name;
    bool unscaled;
    float timeScale;
    bool completes;
};

// A score panel built in code: the root with its fade, the rising panel, the label.
struct PanelWorld {
    PanelWorld() {
        auto* root = Engine::GameObject::Create("ScorePanel");
        auto* group = root->AddComponent<Engine::CanvasGroup>();
        auto* panelObject = Engine::GameObject::Create("Panel", &root->GetTransform());
        panelRect = panelObject->AddComponent<Engine::RectTransform>();
        auto* textObject = Engine::GameObject::Create("Text", &panelObject->GetTransform());
        textObject->AddComponent<Engine::RectTransform>();
        label = textObject->AddComponent<Engine::Text>();
        panel = root->AddComponent<TrackingTextPanel>();
        panel->SetViews(panelRect, label, group);
        // The lifecycle step is sent by hand because nothing in this fixture builds a UI manager
        // to send it.
        panel->Notify(Brask::UICore::UIEntityNotification::Created, nullptr);
        alpha = group;
    }
    // The clock test sets the scale to 0. Left that way, it would stop game time for the tests
    // that run after it in the same process.
    ~PanelWorld() { Engine::Time::SetTimeScale(1.0f); }

    Tests::TestHost host;
    Engine::RectTransform* panelRect = nullptr;
    Engine::Text* label = nullptr;
    Engine::CanvasGroup* alpha = nullptr;
    TrackingTextPanel* panel = nullptr;
};

// The panel setup is a separate base so that the plain and the parameterised fixture can share it,
// though they derive from different gtest classes.
class TrackingPanelTest : public ::testing::Test, protected PanelWorld {};
class TrackingPanelClockTest : public ::testing::TestWithParam<PanelClockCase>, protected PanelWorld {};

TEST_F(TrackingPanelTest, TheTextSitsOnTheFollowedPointGrowsInRisesAndFadesThenAsksToBeHidden) {
    auto viewModel = std::make_shared<FakeTrackingViewModel>("+25", false);
    viewModel->position.SetValue(glm::vec3(300.0f, 700.0f, 8.0f));
    panel->Init(viewModel);
    EXPECT_EQ(label->GetText(), "+25");
    EXPECT_EQ(label->GetTransform()->GetPosition(), glm::vec3(300.0f, 700.0f, 8.0f));
    // Init leaves the text invisible and at zero scale; both grow only as frames pass.
    EXPECT_FLOAT_EQ(alpha->GetAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(label->GetTransform()->GetLocalScale().x, 0.0f);

    viewModel->position.SetValue(glm::vec3(320.0f, 690.0f, 8.0f));
    EXPECT_EQ(label->GetTransform()->GetPosition(), glm::vec3(320.0f, 690.0f, 8.0f));

    host.StepFrames(54);  // 0.6 s: the out-sine timeline is past the fade-in
    EXPECT_FLOAT_EQ(alpha->GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(label->GetTransform()->GetLocalScale().x, 1.0f);
    // Only the rect rises by its anchored position, so the climb does not disturb the label's
    // following of the point checked above.
    EXPECT_GT(panelRect->GetAnchoredPosition().y, 0.0f);
    EXPECT_TRUE(panel->IsAnimating());
    host.StepFrames(180);  // 2.6 s
    EXPECT_FLOAT_EQ(panelRect->GetAnchoredPosition().y, 420.0f);
    EXPECT_FLOAT_EQ(alpha->GetAlpha(), 0.0f);
    EXPECT_EQ(viewModel->completed, 1);
}

// On a stopped clock only a panel on real time finishes.
TEST_P(TrackingPanelClockTest, ItsClockDecidesWhetherItFinishesWhileTheGameIsStopped) {
    const PanelClockCase& c = GetParam();
    auto viewModel = std::make_shared<FakeTrackingViewModel>("+5", c.unscaled);
    panel->Init(viewModel);
    // Set before any frame is stepped, so no part of the animation runs on a moving clock.
    Engine::Time::SetTimeScale(c.timeScale);
    // At the 90 frames a second used above, this is about 2.67 s, just past the 2.6 s by which a
    // running panel has finished.
    host.StepFrames(240);
    EXPECT_EQ(viewModel->completed, c.completes ? 1 : 0);
}

// Both rows stop the game clock and differ only in the unscaled flag, so a different outcome can
// come only from the panel's choice of clock.
INSTANTIATE_TEST_SUITE_P(Clocks, TrackingPanelClockTest,
                         ::testing::Values(PanelClockCase{"GameTimeStopped", false, 0.0f, false},
                                           PanelClockCase{"RealTimeWhileStopped", true, 0.0f, true}),
                         [](const ::testing::TestParamInfo<PanelClockCase>& info) { return std::string(info.param.name); });

}  // namespace TrackingTextPanelTestsLocal
}  // namespace CombatTests
