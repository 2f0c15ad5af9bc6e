#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>

#include "hud/RegisterHudTypes.h"
#include "hud/flying/FlyingResourceView.h"
#include "hud/flying/IFlyingResourceViewModel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "tests/support/TestHost.h"

namespace FlyingResourceViewTestsLocal {

using Tundralis::UI::FlyingResourceView;

// Any icon the view is handed, not only the model's own.
class IconStandIn : public Tundralis::UI::IFlyingResourceViewModel {
public:
    const std::string& ResourceSprite() const override { return sprite; }
    glm::vec3 Destination() const override { return destination; }
    float Delay() const override { return delay; }
    bool MoveInCircleRadius() const override { return false; }
    glm::vec2 SizeDelta() const override { return size; }
    void HandleFlightEnd() override { ++ended; }
    void HandleResourceAppeared() override { ++appeared; }

    std::string sprite = "Sprites/Items/Rope";
    glm::vec3 destination{300.0f, 200.0f, 0.0f};
    float delay = 1.0f;
    glm::vec2 size{64.0f, 48.0f};
    int ended = 0;
    int appeared = 0;
};

struct FlightCase {
    const char* name;
    bool smooth;
    float stillAt;      // seconds at which the icon still waits at its start
    float movingAt;     // seconds at which it is on its way
    float landedAfter;  // seconds after which it has landed
};

class FlyingResourceViewFixture : public ::testing::Test {
protected:
    static constexpr float Frame = 0.01f;

    FlyingResourceViewFixture() {
        auto& types = Engine::TypeRegistry::Global();
        if (!types.Contains("Engine.RectTransform")) Engine::RegisterPlatformUiTypes(types);
        if (!types.Contains("Tundralis.UI.FlyingResourceView")) Tundralis::UI::RegisterHudTypes(types);
        Engine::Random::InitState(7);
        Engine::GameObject* icon = Engine::GameObject::Create("Icon");
        rect = icon->AddComponent<Engine::RectTransform>();
        image = icon->AddComponent<Engine::Image>();
        view = icon->AddComponent<FlyingResourceView>();
        icon->GetTransform().SetLocalPosition(start);
    }

    // Steps frames until `seconds` of game time have passed since the start.
    void RunTo(float seconds) {
        while (elapsed + Frame * 0.5f < seconds) {
            host.StepFrames(1, Frame);
            elapsed += Frame;
        }
    }

    glm::vec3 Position() const { return rect->GetTransform()->GetLocalPosition(); }

    // Before the host: the view keeps a pointer to it until the scene goes.
    IconStandIn icon;
    Tests::TestHost host;
    glm::vec3 start{-50.0f, 10.0f, 0.0f};
    Engine::RectTransform* rect = nullptr;
    Engine::Image* image = nullptr;
    FlyingResourceView* view = nullptr;
    float elapsed = 0.0f;
};

class FlyingResourceViewTest : public FlyingResourceViewFixture, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(FlyingResourceViewTest, TheIconWaitsItsDelayFliesToItsDestinationAndReportsBothEndsOnce) {
    const FlightCase& c = GetParam();
    view->Init(icon, c.smooth);
    EXPECT_EQ(image->GetSprite(), "Sprites/Items/Rope");
    EXPECT_EQ(rect->GetSizeDelta(), glm::vec2(64.0f, 48.0f));

    RunTo(c.stillAt);
    EXPECT_EQ(Position(), start) << "still waiting at " << c.stillAt << " s";
    RunTo(c.movingAt);
    EXPECT_NE(Position(), start) << "on its way at " << c.movingAt << " s";
    EXPECT_EQ(icon.appeared, 1);
    EXPECT_EQ(icon.ended, 0);

    RunTo(c.landedAfter);
    EXPECT_NEAR(Position().x, icon.destination.x, 1e-3f);
    EXPECT_NEAR(Position().y, icon.destination.y, 1e-3f);
    EXPECT_EQ(icon.ended, 1);
    EXPECT_EQ(icon.appeared, 1);
    EXPECT_FALSE(view->IsFlying());
}

// Regular: the whole delay, 0.1 s grow, 0.6 s jump, 0.1 s shrink. Smooth: at
// most 0.6 s of delay, then 0.1 s, 0.5 s and 0.1 s.
INSTANTIATE_TEST_SUITE_P(Flights, FlyingResourceViewTest,
                         ::testing::Values(FlightCase{"Regular", false, 1.05f, 1.3f, 1.9f},
                                           FlightCase{"Smooth", true, 0.65f, 0.9f, 1.4f}),
                         [](const ::testing::TestParamInfo<FlightCase>& info) { return std::string(info.param.name); });

TEST_F(FlyingResourceViewFixture, AKilledFlightNeverLandsNorReportsItsEnd) {
    view->Init(icon, false);
    RunTo(1.3f);
    view->KillFlight();
    const glm::vec3 stopped = Position();
    RunTo(3.0f);
    EXPECT_EQ(Position(), stopped);
    EXPECT_EQ(icon.ended, 0);
}

}  // namespace FlyingResourceViewTestsLocal
