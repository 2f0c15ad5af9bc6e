/*
 * Follows floating toasts from their first frame until they hide themselves, reading text, scale,
 * height and alpha from the panel's objects. The fixture subscribes to the UI's showing and hiding
 * events in its constructor and records the toasts in order of completion, so a test can tell from
 * two lists which toast ended and when. A toast gets its text, place and clock from the view model
 * passed to Init, and stepped frames then carry it through its timeline.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hud/toast/FloatingTextPanel.h"
#include "hud/toast/FloatingTextPanelViewModel.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/hud/HudWorld.h"
#include "ui_framework/entity/IUICallbacksBridge.h"

namespace HudTests {
namespace FloatingTextPanelTestsLocal {

using Tundralis::UI::FloatingTextPanel;
using Tundralis::UI::FloatingTextPanelViewModel;

class ToastTest : public HudFixture {
protected:
    ToastTest() {
        MakeModels();
        Frames();
        ui->Events().SubscribeUIEntityShowingCompleted([this](Brask::UICore::UIEntity* entity) {
            // The event passes a general UIEntity, so the cast keeps other kinds of entity out of
            // the lists.
            if (dynamic_cast<FloatingTextPanel*>(entity) != nullptr) shown.push_back(entity);
        });
        ui->Events().SubscribeUIEntityHidingCompleted([this](Brask::UICore::UIEntity* entity) {
            if (dynamic_cast<FloatingTextPanel*>(entity) != nullptr) hidden.push_back(entity);
        });
    }
    // The time scale is global. A test that ends while it is 0 would otherwise leave the game
    // clock stopped for the tests after it.
    ~ToastTest() override { Engine::Time::SetTimeScale(1.0f); }

    FloatingTextPanel* Show(const std::string& text, bool unscaled = false) {
        // ASSERT cannot be used in a function that returns a value, so the null check is an EXPECT
        // followed by a guard, and callers get the null back. The `false` and the zero vector mean
        // that no custom position is used.
        FloatingTextPanel* panel = ui->ShowOverlayingPanel<FloatingTextPanel>();
        EXPECT_NE(panel, nullptr);
        if (panel != nullptr)
            panel->Init(std::make_shared<FloatingTextPanelViewModel>(*ui, text, false, glm::vec3(0.0f), unscaled));
        return panel;
    }

    static Engine::Text& Label(FloatingTextPanel& panel) {
        return *panel.GetGameObject()->GetTransform().Find("Panel/Text")->GetGameObject()->GetComponent<Engine::Text>();
    }
    static Engine::RectTransform& Rise(FloatingTextPanel& panel) {
        return *panel.GetGameObject()->GetTransform().Find("Panel")->GetGameObject()->GetComponent<Engine::RectTransform>();
    }
    static float Alpha(FloatingTextPanel& panel) {
        return panel.GetGameObject()->GetComponent<Engine::CanvasGroup>()->GetAlpha();
    }

    // Frames of 1/90 s until the elapsed seconds.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 90.0f + 0.5f)); }

    std::vector<Brask::UICore::UIEntity*> shown;
    std::vector<Brask::UICore::UIEntity*> hidden;
};

TEST_F(ToastTest, FadesAndGrowsInRisesFadesOutAndHidesAfterTwoAndAHalfSeconds) {
    FloatingTextPanel* panel = Show("Find this item at the location.");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Label(*panel).GetText(), "Find this item at the location.");
    // Checked before any frame has run: Init itself has to set the hidden start state, or the
    // toast would flash at full size.
    EXPECT_FLOAT_EQ(Alpha(*panel), 0.0f);
    EXPECT_FLOAT_EQ(Label(*panel).GetTransform()->GetLocalScale().x, 0.0f);

    // Out-sine over the whole timeline: the fade-in's 0.83 s of timeline are
    // reached after 2.5 * asin(1/3) * 2 / pi = 0.54 s.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Alpha(*panel), 1.0f);
    EXPECT_FLOAT_EQ(Label(*panel).GetTransform()->GetLocalScale().x, 1.0f);
    const float earlyY = Rise(*panel).GetAnchoredPosition().y;
    EXPECT_GT(earlyY, 0.0f);
    EXPECT_LT(earlyY, FloatingTextPanel::RiseY);

    Seconds(1.5f);  // 2.1 s: fading out, still rising
    // The easing puts the timeline at 2.5 * sin(2.1 / 2.5 * pi / 2), about 2.42 s, so a little of
    // the rise is still left.
    EXPECT_GT(Rise(*panel).GetAnchoredPosition().y, earlyY);
    EXPECT_LT(Alpha(*panel), 1.0f);
    EXPECT_TRUE(hidden.empty());

    Seconds(0.5f);  // 2.6 s
    EXPECT_FLOAT_EQ(Rise(*panel).GetAnchoredPosition().y, FloatingTextPanel::RiseY);
    EXPECT_FLOAT_EQ(Alpha(*panel), 0.0f);
    // Each list holds the panel exactly once, so neither event is repeated during the toast's
    // life.
    EXPECT_EQ(shown, std::vector<Brask::UICore::UIEntity*>{panel});
    EXPECT_EQ(hidden, std::vector<Brask::UICore::UIEntity*>{panel});
}

TEST_F(ToastTest, TwoToastsInOneFrameAreTwoPanelsThatEndOnTheirOwn) {
    FloatingTextPanel* first = Show("one");
    Seconds(1.0f);
    FloatingTextPanel* second = Show("two");
    FloatingTextPanel* third = Show("three");
    ASSERT_NE(second, third);
    EXPECT_NE(first, second);
    EXPECT_EQ(Label(*second).GetText(), "two");
    EXPECT_EQ(Label(*third).GetText(), "three");
    // The first toast is now 2.6 s old and past its 2.5 s, the other two only 1.6 s; one more
    // second ends those as well.
    Seconds(1.6f);
    EXPECT_EQ(hidden, std::vector<Brask::UICore::UIEntity*>{first});
    EXPECT_TRUE(second->IsAnimating());
    Seconds(1.0f);
    EXPECT_EQ(hidden.size(), 3u);
}

TEST_F(ToastTest, AToastOnTheGameClockStandsStillWhileTheGameIsStoppedAndAnUnscaledOneGoesOn) {
    FloatingTextPanel* scaled = Show("scaled");
    FloatingTextPanel* unscaled = Show("unscaled", true);
    Seconds(0.3f);
    // Both toasts are 0.3 s old here. During the next 3 s the unscaled one runs to its end, while
    // the scaled one keeps its age and needs the final 2.3 s to reach 2.6 s.
    Engine::Time::SetTimeScale(0.0f);
    const float y = Rise(*scaled).GetAnchoredPosition().y;
    Seconds(3.0f);
    EXPECT_FLOAT_EQ(Rise(*scaled).GetAnchoredPosition().y, y);
    EXPECT_TRUE(scaled->IsAnimating());
    EXPECT_EQ(hidden, std::vector<Brask::UICore::UIEntity*>{unscaled});
    Engine::Time::SetTimeScale(1.0f);
    Seconds(2.3f);
    EXPECT_EQ(hidden, (std::vector<Brask::UICore::UIEntity*>{unscaled, scaled}));
}

TEST_F(ToastTest, ACustomPositionPlacesTheTextThereAndTheAdapterShowsAToastAtTheCentre) {
    FloatingTextPanel* panel = ui->ShowOverlayingPanel<FloatingTextPanel>();
    ASSERT_NE(panel, nullptr);
    // Built directly rather than through Show, which always passes `false` for the custom
    // position.
    panel->Init(std::make_shared<FloatingTextPanelViewModel>(*ui, "Headshot", true, glm::vec3(5, 6, 0), false));
    EXPECT_EQ(Label(*panel).GetTransform()->GetPosition(), glm::vec3(5, 6, 0));

    adapter->ShowToast("ID COPIED");
    Frames();
    ASSERT_EQ(shown.size(), 2u);
    // The adapter's toast is reached through the list of shown entities: the panel above is the
    // first entry and the toast the last.
    auto* toast = dynamic_cast<FloatingTextPanel*>(shown.back());
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(Label(*toast).GetText(), "ID COPIED");
    EXPECT_EQ(Label(*toast).GetTransform()->GetLocalPosition(), glm::vec3(0.0f));
}

}  // namespace FloatingTextPanelTestsLocal
}  // namespace HudTests
