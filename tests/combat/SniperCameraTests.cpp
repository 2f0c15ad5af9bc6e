/*
 * Drives the sniper scope camera frame by frame through drags, edge turning, zoom, recoil and sky
 * rotation, and checks the angles, velocities and field of view it ends on. The base fixture
 * builds a position and an accessor over one rifle; a test activates the camera, gives it an
 * input, steps the host and reads the container for the aim and the lens for zoom and recoil.
 * Touches, render settings, the scene registry and the time scale are shared by the whole process,
 * so each must be back at rest before the next test.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/sniper/SniperComponentAccessor.h"
#include "items/catalogue/SniperRifleSettings.h"
#include "platform/core/Time.h"
#include "platform/input/Touches.h"
#include "platform/render/Material.h"
#include "platform/services/RenderSettings.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Screen.h"
#include "tests/combat/SniperTestSupport.h"

namespace CombatTests {
namespace SniperCameraTestsLocal {

constexpr float Frame = 1.0f / 60.0f;

// A position's scope camera, activated without gameplay cameras (no flight),
// over a rifle whose zoom takes 0.15 s and whose recoil kicks 3 degrees up.
class SniperCameraTest : public ::testing::Test {
protected:
    // The body runs once the members exist, so the global state is emptied with the host already
    // standing but before the position is made. The accessor is built over settings and rifle,
    // which are declared ahead of it and therefore outlive it.
    SniperCameraTest() {
        Tundralis::SceneObjectsRegistry::Clear();
        Engine::Touches::Reset();
        Engine::RenderSettings::Reset();
        parts = MakeSniperPosition();
        accessor = std::make_unique<SniperComponentAccessor>(&settings, rifle, nullptr);
    }
    ~SniperCameraTest() override {
        Engine::Touches::Reset();
        Engine::RenderSettings::Reset();
        Tundralis::SceneObjectsRegistry::Clear();
    }
    // With no gameplay cameras to fly from, the arrival callback fires inside this call; no frame
    // has to pass before arrivals reads 1.
    void Activate() {
        parts.camera->Activate(accessor.get(), &settings, nullptr, [this] { ++arrivals; });
    }
    // Folds pitch and yaw into the range above -180 up to 180, because an angle may read back a
    // full turn away from the one set. Both 350 and -10 pass through 350 and end at -10, so a turn
    // up or left can be compared with a negative limit.
    glm::vec2 Aim() const {
        glm::vec3 euler = parts.container->GetLocalEulerAngles();
        auto signedAngle = [](float a) {
            a -= std::floor(a / 360.0f) * 360.0f;
            return a > 180.0f ? a - 360.0f : a;
        };
        return {signedAngle(euler.x), signedAngle(euler.y)};
    }
    // Reads the lens's own pitch, apart from the container's aim, so recoil and the zoom pose show
    // up while the aim rests. A kick upward is negative.
    float CameraPitch() const {
        float x = parts.lens->GetTransform()->GetLocalEulerAngles().x;
        x -= std::floor(x / 360.0f) * 360.0f;
        return x > 180.0f ? x - 360.0f : x;
    }

    Tests::TestHost host;
    SniperModeSettings settings;
    Tundralis::SniperRifleSettings rifle;
    std::unique_ptr<SniperComponentAccessor> accessor;
    PositionParts parts;
    int arrivals = 0;
};

struct LimitCase {
    std::string name;
    glm::vec2 velocity;  // degrees per second, held by the screen edge or set
    bool zoomed;
    // Signed distance from the rest angle, pitch then yaw; 0 on an axis the drag leaves still.
    glm::vec2 limit;
};

class SniperCameraLimitTest : public SniperCameraTest, public ::testing::WithParamInterface<LimitCase> {};

// A long drag one way stops exactly at half of the authored range from the rest angle.
TEST_P(SniperCameraLimitTest, TurningStopsAtHalfTheRangeOnEitherSide) {
    const LimitCase& c = GetParam();
    // A rest angle other than zero shows that the limits count from it: up and left has to end at
    // 4 - 10 = -6 and 90 - 30 = 60.
    parts.camera->SetRotationOffset({4.0f, 90.0f, 0.0f});
    Activate();
    if (c.zoomed) parts.camera->UpdateZoomStatus(true);
    Engine::Screen::SetResolution(1080, 1920);
    Engine::Touches::Begin(0, {500.0f, 900.0f});
    host.StepFrames(1, Frame);
    glm::vec2 finger{500.0f, 900.0f};
    for (int i = 0; i < 120; ++i) {
        // Vertical travel gives pitch and horizontal travel gives yaw: {20, 20} moves the finger
        // by (20, -20) a frame, 2400 pixels each way over the loop, so the drag runs well past the
        // limit.
        finger += glm::vec2(c.velocity.y, -c.velocity.x);
        Engine::Touches::Move(0, finger);
        host.StepFrames(1, Frame);
    }
    const glm::vec2 aim = Aim();
    EXPECT_NEAR(aim.x, 4.0f + c.limit.x, 1e-3f);
    EXPECT_NEAR(aim.y, 90.0f + c.limit.y, 1e-3f);
    EXPECT_NEAR(parts.container->GetLocalEulerAngles().z, 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, SniperCameraLimitTest,
    ::testing::Values(LimitCase{"DownAndRightUnscoped", {20.0f, 20.0f}, false, {10.0f, 30.0f}},
                      LimitCase{"UpAndLeftUnscoped", {-20.0f, -20.0f}, false, {-10.0f, -30.0f}},
                      LimitCase{"RightScopedIsNarrower", {0.0f, 20.0f}, true, {0.0f, 15.0f}},
                      LimitCase{"UpScoped", {-20.0f, 0.0f}, true, {-10.0f, 0.0f}}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return info.param.name; });

// The clamp follows the zoom state as it changes. Two seconds of edge turning stop at the scoped
// 15 degrees; with the direction still held, the first frame after scoping out already passes 15
// and the turn goes on to 30.
TEST_F(SniperCameraTest, ScopingOutWidensTheYawLimitOnTheNextFrame) {
    Activate();
    parts.camera->UpdateZoomStatus(true);
    parts.camera->UpdateAdditionalHorizontalMovementDirection(1);
    host.StepFrames(120, Frame);
    EXPECT_NEAR(Aim().y, 15.0f, 1e-3f);
    parts.camera->UpdateZoomStatus(false);
    host.StepFrames(1, Frame);
    EXPECT_GT(Aim().y, 15.0f);
    host.StepFrames(120, Frame);
    EXPECT_NEAR(Aim().y, 30.0f, 1e-3f);
}

// With a 1/60 s frame k is 0.5, so the velocity climbs 0, 5, 7.5, 8.75 and closes in on 10, where
// adding 10 and halving changes nothing. After release it only halves: 30 frames leave about 10 /
// 2^30, far below the 1e-5 bound.
TEST_F(SniperCameraTest, HoldingTheRightEdgeSettlesWhereTheAdditionMatchesTheDecay) {
    Activate();
    parts.camera->UpdateAdditionalHorizontalMovementDirection(1);
    host.StepFrames(200, Frame);
    // v = (v + E) k with k = 0.5 ^ (60 x frame): v = E k / (1 - k) = 10 for a 60 fps frame.
    const float k = std::pow(0.5f, 60.0f * Frame);
    EXPECT_NEAR(parts.camera->CurrentRotationVelocity().y, 10.0f * k / (1.0f - k), 1e-3f);
    EXPECT_NEAR(parts.camera->CurrentRotationVelocity().x, 0.0f, 1e-6f);
    parts.camera->UpdateAdditionalHorizontalMovementDirection(0);
    host.StepFrames(30, Frame);
    EXPECT_LT(parts.camera->CurrentRotationVelocity().y, 1e-5f);
}

TEST_F(SniperCameraTest, WithoutTheSettingsAssetTheScopeStillTurnsWithTheDefaults) {
    // Only the settings argument is null here; the accessor still reaches the rifle, which is
    // where the 0.15 s comes from. The same steady velocity of 10 shows that the defaults match
    // the settings used in the previous test.
    parts.camera->Activate(accessor.get(), nullptr, nullptr, nullptr);
    parts.camera->UpdateAdditionalHorizontalMovementDirection(1);
    host.StepFrames(200, Frame);
    const float k = std::pow(0.5f, 60.0f * Frame);
    EXPECT_NEAR(parts.camera->CurrentRotationVelocity().y, 10.0f * k / (1.0f - k), 1e-3f);
    // Leaving lets go of the rifle: its timings read as none afterwards.
    EXPECT_FLOAT_EQ(parts.camera->FovChangeAnimTime(), 0.15f);
    parts.camera->Deactivate(nullptr);
    EXPECT_FLOAT_EQ(parts.camera->FovChangeAnimTime(), 0.0f);
}

TEST_F(SniperCameraTest, AFrozenCameraDoesNotTurn) {
    Activate();
    parts.camera->SetIsCameraActive(false);
    parts.camera->UpdateAdditionalHorizontalMovementDirection(1);
    host.StepFrames(30, Frame);
    EXPECT_NEAR(Aim().y, 0.0f, 1e-5f);
    // Compared exactly: a frozen camera gathers no velocity at all, so nothing is stored up to be
    // released when it is thawed.
    EXPECT_EQ(parts.camera->CurrentRotationVelocity().y, 0.0f);
}

TEST_F(SniperCameraTest, ATouchInAPausedFrameLeavesTheAimAsItWas) {
    Activate();
    Engine::Touches::Begin(0, {100.0f, 100.0f});
    host.StepFrames(1, Frame);
    // A paused frame lasts zero scaled seconds, so a speed taken as travel over time would come
    // out infinite or NaN and spoil the aim for good. The finger moves 300 pixels during the
    // pause, and the scale goes back to 1 before the checks because it is global.
    Engine::Time::SetTimeScale(0.0f);
    Engine::Touches::Move(0, {400.0f, 100.0f});
    host.StepFrames(3, Frame);
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_TRUE(std::isfinite(parts.camera->CurrentRotationVelocity().y));
    EXPECT_NEAR(Aim().y, 0.0f, 1e-5f);
}

// The 0.15 s zoom spans 9 frames: after 5 it is still under way, after 11 it is over. Being
// activated is not enough to shoot, as the check before the zoom shows.
TEST_F(SniperCameraTest, TheScopeIsReadyToShootOnlyOnceTheZoomHasFinished) {
    Activate();
    EXPECT_EQ(arrivals, 1);
    EXPECT_FLOAT_EQ(parts.lens->Lens().fieldOfView, 40.0f);
    EXPECT_FALSE(parts.camera->ReadyToShoot());
    parts.camera->UpdateZoomStatus(true);
    host.StepFrames(5, Frame);
    EXPECT_FALSE(parts.camera->ReadyToShoot());
    host.StepFrames(6, Frame);
    EXPECT_TRUE(parts.camera->ReadyToShoot());
    // The camera sits at the zoom reference's pose.
    EXPECT_NEAR(parts.lens->GetTransform()->GetLocalPosition().z, 0.2f, 1e-4f);
    EXPECT_NEAR(CameraPitch(), 2.0f, 1e-3f);
}

// The zoom in is cut off at 0.05 s of 0.15 s. Its completion must not arrive later and mark the
// scope ready, so the test waits half a second, long enough for either zoom to have ended.
TEST_F(SniperCameraTest, ZoomingOutBeforeTheZoomInEndedLetsTheNewerZoomDecide) {
    Activate();
    parts.camera->UpdateZoomStatus(true);
    host.StepFrames(3, Frame);
    parts.camera->UpdateZoomStatus(false);
    host.StepFrames(30, Frame);
    EXPECT_FLOAT_EQ(parts.lens->Lens().fieldOfView, 40.0f);
    EXPECT_FALSE(parts.camera->ReadyToShoot());
    EXPECT_NEAR(glm::length(parts.lens->GetTransform()->GetLocalPosition()), 0.0f, 1e-4f);
}

// A new shot puts the lens back on the aim at once instead of adding its kick to the old one, so
// quick fire cannot walk the view upward. Dropping the first callback also keeps one restarted
// recoil from reporting two completions.
TEST_F(SniperCameraTest, ASecondShotDuringTheRecoilRestartsFromTheAimAndTheFirstNeverCompletes) {
    Activate();
    int first = 0;
    int second = 0;
    parts.camera->PlayShootAnimation([&] { ++first; });
    host.StepFrames(6, Frame);  // mid kick
    EXPECT_LT(CameraPitch(), -1.0f);
    parts.camera->PlayShootAnimation([&] { ++second; });
    EXPECT_NEAR(CameraPitch(), 0.0f, 1e-4f);
    host.StepFrames(12, Frame);  // the kick's end
    EXPECT_NEAR(CameraPitch(), -3.0f, 0.05f);
    host.StepFrames(40, Frame);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_NEAR(CameraPitch(), 0.0f, 1e-4f);
}

// The turn is written into the sky material itself, which other code may share, so the value found
// at activation has to be put back when the scope closes.
TEST_F(SniperCameraTest, TheSkyTurnsWhileTheScopeIsOnAndComesBackExactly) {
    auto sky = std::make_shared<Engine::Material>(nullptr, "Sky");
    sky->SetFloat("_Rotation", 17.25f);
    Engine::RenderSettings::SetSkybox(sky);
    parts.camera->SetSkyBoxRotation(130.0f);
    Activate();
    EXPECT_FLOAT_EQ(sky->GetFloat("_Rotation"), 130.0f);
    parts.camera->Deactivate(nullptr);
    EXPECT_FLOAT_EQ(sky->GetFloat("_Rotation"), 17.25f);
    EXPECT_FALSE(parts.camera->IsCameraActive());
    EXPECT_FALSE(parts.lens->IsEnabled());
}

// Neither activating nor restoring may add the property to a material that lacks it.
TEST_F(SniperCameraTest, ASkyWithoutTheRotationIsLeftAlone) {
    auto sky = std::make_shared<Engine::Material>(nullptr, "FlatSky");
    Engine::RenderSettings::SetSkybox(sky);
    Activate();
    parts.camera->Deactivate(nullptr);
    EXPECT_FALSE(sky->HasFloat(Engine::Shader::PropertyToID("_Rotation")));
}

TEST_F(SniperCameraTest, TheHandsFollowAShareOfThePitchAndAllOfTheYaw) {
    settings.HandsPitchSensitivity = 0.5f;
    parts.position->Activate(accessor.get(), &settings, nullptr, nullptr);
    // A share of 0.5 turns the pitch of -8 into -4 for the hands, while the yaw of 12 passes
    // whole.
    parts.container->SetLocalEulerAngles({-8.0f, 12.0f, 0.0f});
    parts.camera->SetIsCameraActive(false);  // no aiming step moves it meanwhile
    host.StepFrames(1, Frame);
    glm::vec3 hands = parts.handsContainer->GetLocalEulerAngles();
    hands.x -= std::floor(hands.x / 360.0f) * 360.0f;
    EXPECT_NEAR(hands.x > 180.0f ? hands.x - 360.0f : hands.x, -4.0f, 1e-3f);
    EXPECT_NEAR(hands.y, 12.0f, 1e-3f);
    // Once deactivated the hands stop following: the container's yaw goes to 0, yet theirs stays
    // at 12.
    parts.position->Deactivate(nullptr);
    parts.container->SetLocalEulerAngles({6.0f, 0.0f, 0.0f});
    host.StepFrames(1, Frame);
    EXPECT_NEAR(parts.handsContainer->GetLocalEulerAngles().y, 12.0f, 1e-3f);
}

}  // namespace SniperCameraTestsLocal
}  // namespace CombatTests
