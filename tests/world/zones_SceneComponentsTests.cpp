/*
 * Tests zone components that work on an animator or a material without the zone model. The base
 * fixture builds a tagged player with a two-layer animator, and the tests call the trigger methods
 * themselves with its controller while the zones stand 50 m away. Time moves in fixed steps of
 * kFrame, so headings, fades and clocks can be checked against exact values. The last tests cover
 * a driver that writes its own looping or stopping clock into a material.
 */
#include <cmath>
#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "platform/animation/AnimationWorld.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "tests/support/TestHost.h"
#include "world/zones/AnimatorZoneSwitcher.h"
#include "world/zones/LocalTimeDriver.h"
#include "world/zones/PlayerAnimationHandler.h"
#include "world/zones/WallHeadingZone.h"

namespace SceneComponentsTestsLocal {

using namespace Tundralis::Gameplay;

// One eighth of a second is exact in binary, so sums such as 4 * 0.125 = 0.5 carry no rounding
// error.
constexpr float kFrame = 0.125f;

// Crouch is the second layer, index 1, and starts at weight 0, which is where the layer switcher's
// fade begins. Heading is the parameter that the wall zone writes.
constexpr const char* kController = R"({
  "name": "Player",
  "parameters": [{"name": "Heading", "type": "Float"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "clip": "animation/Still.json"}]},
             {"name": "Crouch", "weight": 0, "states": [{"name": "Low", "clip": "animation/Still.json"}]}]})";

// A player object tagged "Player" with a controller and an animator, named
// by its animation handler.
class SceneComponentsTest : public ::testing::Test {
protected:
    // The files are written first, since loading the controller reads them: it names the clip by
    // its path. The animator is complete before the handler gets it.
    SceneComponentsTest() {
        host.WriteContent("animation/Still.json", R"({"name": "Still", "length": 1, "loop": true})");
        host.WriteContent("animation/Player.controller.json", kController);
        player = Engine::GameObject::Create("Player");
        player->SetTag("Player");
        controller = player->AddComponent<Engine::CharacterController>();
        animator = player->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(
            Engine::AnimationWorld::For(host.GetRuntime()).LoadAnyController("animation/Player.controller.json"));
        handler = player->AddComponent<PlayerAnimationHandler>();
        handler->SetAnimator(animator);
    }
    ~SceneComponentsTest() override = default;
    void Frames(int count) { host.StepFrames(count, kFrame); }

    Tests::TestHost host;
    Engine::GameObject* player = nullptr;
    Engine::CharacterController* controller = nullptr;
    Engine::Animator* animator = nullptr;
    PlayerAnimationHandler* handler = nullptr;
};

// The wall 10 m ahead along +z at the player's height.
class WallHeadingTest : public SceneComponentsTest {
protected:
    WallHeadingTest() {
        wall = Engine::GameObject::Create("Wall");
        wall->GetTransform().SetPosition({0, 0, 10});
        auto* object = Engine::GameObject::Create("Corridor");
        object->GetTransform().SetPosition({50, 0, 0});  // the test reports the contacts itself
        object->AddComponent<Engine::BoxCollider>()->SetSize({4, 2, 20});
        zone = object->AddComponent<WallHeadingZone>();
        // The heading may change by 1 per second, which is 0.125 per step.
        zone->Setup(&wall->GetTransform(), 1.0f, false);
    }
    Engine::GameObject* wall = nullptr;
    WallHeadingZone* zone = nullptr;
};

struct HeadingCase {
    const char* name;
    glm::vec3 velocity;
    float heading;
};

class WallHeadingTarget : public WallHeadingTest, public ::testing::WithParamInterface<HeadingCase> {};

// Calls the calculation directly from the origin, so the way to the wall is exactly +z and the
// result is the z part of the walk's direction.
TEST_P(WallHeadingTarget, IsTheCosineBetweenTheWalkAndTheWayToTheWall) {
    EXPECT_NEAR(zone->TargetHeading({0, 0, 0}, GetParam().velocity), GetParam().heading, 1e-4f);
}

// For the diagonal, 2 / sqrt(4 + 4) = 0.70711. The standing case has the same direction but a
// speed of about 0.014, which counts as no walk. Falling has no horizontal part, so it gives 0 as
// well.
INSTANTIATE_TEST_SUITE_P(Walks, WallHeadingTarget,
                         ::testing::Values(HeadingCase{"StraightAtTheWall", {0, 0, 3}, 1.0f},
                                           HeadingCase{"DiagonallyAt45Degrees", {2, 0, 2}, 0.70711f},
                                           HeadingCase{"AwayFromIt", {0, 0, -3}, -1.0f},
                                           HeadingCase{"AlongIt", {3, 0, 0}, 0.0f},
                                           HeadingCase{"StandingStill", {0.01f, 0, 0.01f}, 0.0f},
                                           HeadingCase{"FallingOnly", {0, -9, 0}, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WallHeadingTest, TheHeadingMovesAtItsRateAndIsWrittenToTheAnimator) {
    zone->OnTriggerEnter(*controller);
    ASSERT_TRUE(zone->IsPlayerInside());
    // Sets the frame time without running a frame, so the heading moves only through the calls
    // below.
    Engine::Time::BeginFrame(kFrame);
    for (int i = 0; i < 4; ++i) zone->MoveHeadingTowards(0.70711f);
    EXPECT_FLOAT_EQ(zone->CurrentHeading(), 0.5f) << "1 per second over half a second";
    // The fifth step reaches 0.625 and the sixth would reach 0.75, so it is cut off at the target.
    zone->MoveHeadingTowards(0.70711f);
    zone->MoveHeadingTowards(0.70711f);
    EXPECT_FLOAT_EQ(zone->CurrentHeading(), 0.70711f) << "never past the target";
    EXPECT_FLOAT_EQ(animator->GetFloat("Heading"), 0.70711f);
    // Three steps take off 0.375: 0.70711 - 0.375 = 0.33211.
    for (int i = 0; i < 3; ++i) zone->MoveHeadingTowards(0.0f);
    EXPECT_NEAR(zone->CurrentHeading(), 0.33211f, 1e-5f) << "standing still drives it back at the same rate";
    // Leaving resets the zone's own heading but writes nothing to the animator, so the two values
    // differ from here on.
    zone->OnTriggerExit(*controller);
    EXPECT_FLOAT_EQ(zone->CurrentHeading(), 0.0f);
    EXPECT_NEAR(animator->GetFloat("Heading"), 0.33211f, 1e-5f) << "the animator keeps its last value";
}

TEST_F(WallHeadingTest, EntriesThatCannotDriveAnAnimatorAreLoggedAndIgnored) {
    auto* stranger = Engine::GameObject::Create("Crate");
    auto* crate = stranger->AddComponent<Engine::BoxCollider>();
    zone->OnTriggerEnter(*crate);
    EXPECT_FALSE(zone->IsPlayerInside()) << "not tagged Player";
    // With the tag the crate passes the first check, and the missing handler is found next. An
    // untagged object is just ignored, a tagged one without a handler is an error.
    stranger->SetTag("Player");
    zone->OnTriggerEnter(*crate);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error,
                                       "[WallHeadingZone] PlayerAnimationHandler or its Animator is missing on 'Crate'."));
    auto* lonely = Engine::GameObject::Create("Lonely");
    // The object is inactive while the component is added and Setup is never called, so it is
    // switched on without a wall.
    lonely->SetActive(false);
    lonely->AddComponent<WallHeadingZone>();
    lonely->SetActive(true);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, "[WallHeadingZone] No wallReference assigned on 'Lonely'."));
}

TEST_F(SceneComponentsTest, LeavingTheLayerSwitcherDuringItsFadeInFadesBackFromWhereItIs) {
    auto* object = Engine::GameObject::Create("Attic");
    object->GetTransform().SetPosition({50, 0, 0});  // the test reports the contacts itself
    object->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    auto* switcher = object->AddComponent<AnimatorZoneSwitcher>();
    switcher->SetLayer(1, 0.5f);
    // The fade takes its first step inside OnTriggerEnter, so a frame of kFrame has to run before
    // it. One step is 0.125 / 0.5 = 0.25 of the fade.
    Frames(1);
    switcher->OnTriggerEnter(*controller);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.25f) << "the first step runs in the starting frame";
    Frames(1);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.5f);
    switcher->OnTriggerExit(*controller);
    // The way back takes the full half second again from the current weight, so one step removes a
    // quarter of 0.5, which is 0.125.
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.375f) << "from 0.5 toward 0, no jump";
    // Three more steps reach 0, and the fourth shows that the weight stays there.
    Frames(4);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.0f);
}

// A renderer with its own material instance driven by a local clock.
class LocalTimeDriverTest : public SceneComponentsTest {
protected:
    // The object stays inactive until Setup is done, so the clock first starts with the given
    // range, speed and offset. The renderer is kept in the fixture for Written, which therefore
    // reads the driver made last.
    LocalTimeDriver* Driver(float max, float speed, bool loop, float start) {
        auto* object = Engine::GameObject::Create("Flames");
        object->SetActive(false);
        renderer = object->AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterial(std::make_shared<Engine::Material>(nullptr, "Flames"));
        auto* driver = object->AddComponent<LocalTimeDriver>();
        driver->Setup(max, speed, loop, start);
        object->SetActive(true);
        return driver;
    }
    float Written() { return renderer->GetMaterial()->GetFloat(LocalTimeDriver::LocalTimeID()); }
    Engine::MeshRenderer* renderer = nullptr;
};

// The clock runs at speed 1 in these cases, so it has advanced by frames * 0.125 s unless it
// stopped at max.
struct ClockCase {
    const char* name;
    float max;
    bool loop;
    float start;
    int frames;
    float written;
};

class LocalClock : public LocalTimeDriverTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(LocalClock, WritesTheClockPlusTheStartFrameWrappedIntoItsRange) {
    const ClockCase& c = GetParam();
    Driver(c.max, 1.0f, c.loop, c.start);
    Frames(c.frames);
    EXPECT_NEAR(Written(), c.written, 1e-5f);
}

// Twelve frames are 1.5 s, so a clock that does not loop stops at 1. That wraps to 0, and with an
// offset of 0.25 the sum 1.25 wraps to 0.25. Ten looping frames give 1.25, so 0.25. The last case
// adds 0.75 and 1.5 to 2.25, which wraps at 2 to 0.25.
INSTANTIATE_TEST_SUITE_P(Clocks, LocalClock,
                         ::testing::Values(ClockCase{"HalfWay", 1.0f, false, 0.0f, 4, 0.5f},
                                           ClockCase{"StoppedAtTheEndWritesTheStartFrame", 1.0f, false, 0.0f, 12, 0.0f},
                                           ClockCase{"StoppedAtTheEndWithAnOffset", 1.0f, false, 0.25f, 12, 0.25f},
                                           ClockCase{"LoopingWraps", 1.0f, true, 0.0f, 10, 0.25f},
                                           ClockCase{"OffsetWrapsToo", 2.0f, true, 1.5f, 6, 0.25f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain fmod keeps the sign and would return -0.25 for the first value. The range is added once
// to bring it to 0.75.
TEST_F(LocalTimeDriverTest, ModIsPositiveForNegativeValues) {
    EXPECT_FLOAT_EQ(LocalTimeDriver::Mod(-0.25f, 1.0f), 0.75f);
    EXPECT_FLOAT_EQ(LocalTimeDriver::Mod(2.5f, 1.0f), 0.5f);
}

TEST_F(LocalTimeDriverTest, ReEnablingRestartsTheClock) {
    LocalTimeDriver* driver = Driver(4.0f, 1.0f, false, 0.0f);
    Frames(8);
    ASSERT_FLOAT_EQ(driver->CurrentTime(), 1.0f);
    driver->GetGameObject()->SetActive(false);
    driver->GetGameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(driver->CurrentTime(), 0.0f);
    // No frame is stepped after switching back on, so the restart itself has to write the value to
    // the material.
    EXPECT_FLOAT_EQ(Written(), 0.0f);
}

TEST_F(LocalTimeDriverTest, ANonPositiveMaxValueIsLoggedAndOneIsUsed) {
    LocalTimeDriver* driver = Driver(0.0f, 1.0f, true, 0.0f);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, "[LocalTimeDriver] maxValue must be positive, 1 used on 'Flames'."));
    // Ten frames are 1.25 s, and with the range of 1 used instead of 0 that wraps to 0.25. A
    // remainder by 0 would be NaN, which the last check rules out.
    Frames(10);
    EXPECT_NEAR(driver->CurrentTime(), 0.25f, 1e-5f);
    EXPECT_TRUE(std::isfinite(Written()));
}

}  // namespace SceneComponentsTestsLocal
