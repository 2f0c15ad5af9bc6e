/*
 * Drives a CharacterMovementModel with joystick directions and checks the motion, the facing, the
 * speed multipliers and the events that come out. MovementTest records the events as letters in
 * one string, so a single comparison covers both their order and their number. Run is the common
 * path: it steps the host, feeds the direction to the InputModel and updates the movement. Two
 * tests on the InputModel alone check what counts as input and where it comes from.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

#include "platform/core/Input.h"
#include "player/IPlayerFollowCamera.h"
#include "player/character/CharacterMovementModel.h"
#include "player/character/CharacterSettings.h"
#include "player/character/IRvoController.h"
#include "player/character/InputModel.h"
#include "tests/player/player_fixture.h"

namespace MovementTestsLocal {

using namespace PlayerTests;
using Tundralis::Gameplay::CharacterMovementModel;
using Tundralis::Gameplay::CharacterSettings;
using Tundralis::Gameplay::InputModel;

class MovementTest : public ::testing::Test, public PlayerFixture {
protected:
    // The avatar and character come from the PlayerFixture base, which is constructed before the
    // members, so the model can already refer to them. The empty last argument leaves the model
    // without a camera, so stick up means world +z.
    MovementTest() : movement(settings, input, *character, {}) {
        avatar->SetActive(true);
        character->Init(100.0f);
        // S, N and E stand for started, near end and ended: a smooth walk and stop gives SNE, a
        // forced stop SE.
        started = Engine::Subscription(movement.MovementStarted, [this] { events += "S"; });
        nearEnd = Engine::Subscription(movement.MovementNearEnd, [this] { events += "N"; });
        ended = Engine::Subscription(movement.MovementEnded, [this] { events += "E"; });
        speed = Engine::Subscription(movement.OnMovementSpeedChanged, [this] { ++speedChanges; });
    }
    // Frames of the state's update with the joystick held at `direction`.
    void Run(glm::vec2 direction, int frames) {
        // The direction is handed over before Update in the same pass, so a new direction counts
        // from the first frame of a Run.
        for (int i = 0; i < frames; ++i) {
            host.StepFrames(1, kDelta);
            input.ProcessInputDirection(direction);
            movement.Update();
        }
    }

    // The order of these members matters: settings and input exist before the model that is built
    // from them, and the subscriptions come last so that they are dropped before the model and the
    // string their handlers write to.
    CharacterSettings settings;
    InputModel input;
    CharacterMovementModel movement;
    std::string events;
    int speedChanges = 0;
    Engine::Subscription started, nearEnd, ended, speed;
};

struct MultiplierCase {
    const char* name;
    std::vector<float> multipliers;
    float expectedTotal;
    bool expectedSlowedDown;
};

class MovementMultiplierTest : public MovementTest, public ::testing::WithParamInterface<MultiplierCase> {};

// The change event is expected once per added multiplier, even when the total stays the same:
// adding 1.2 after 0.5 leaves 0.5 but still counts.
TEST_P(MovementMultiplierTest, TheLowestApplies) {
    for (float multiplier : GetParam().multipliers) movement.AddUniqueMoveSpeedMultiplier(multiplier);
    EXPECT_FLOAT_EQ(movement.GetTotalUniqueMoveSpeedMultiplier(), GetParam().expectedTotal);
    EXPECT_EQ(movement.IsSlowedDown(), GetParam().expectedSlowedDown);
    EXPECT_EQ(speedChanges, static_cast<int>(GetParam().multipliers.size()));
}

// With 0.5 and 1.2 the lowest is 0.5 where a product would give 0.6. The last two cases fix the
// limit for being slowed down: 0.9 itself is not slowed, 0.89 is.
INSTANTIATE_TEST_SUITE_P(Cases, MovementMultiplierTest,
                         ::testing::Values(MultiplierCase{"None", {}, 1.0f, false},
                                           MultiplierCase{"LowestNotProduct", {0.5f, 1.2f}, 0.5f, true},
                                           MultiplierCase{"OrderDoesNotMatter", {0.8f, 0.5f}, 0.5f, true},
                                           MultiplierCase{"NinetyIsNotSlowed", {0.9f}, 0.9f, false},
                                           MultiplierCase{"EightyNineIsSlowed", {0.89f}, 0.89f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Raising the first entry to 0.95 makes 0.8 the lowest, and removing that one leaves 0.95. The
// removed key is dead afterwards: update and removal both return false and leave the total's
// listeners alone.
TEST_F(MovementTest, MultiplierKeysAreUpdatedAndRemovedByTheirOwner) {
    const int slow = movement.AddUniqueMoveSpeedMultiplier(0.5f);
    const int other = movement.AddUniqueMoveSpeedMultiplier(0.8f);
    EXPECT_NE(slow, other);
    EXPECT_TRUE(movement.UpdateUniqueMoveSpeedMultiplier(slow, 0.95f));
    EXPECT_FLOAT_EQ(movement.GetTotalUniqueMoveSpeedMultiplier(), 0.8f);
    EXPECT_TRUE(movement.RemoveUniqueMoveSpeedMultiplier(other));
    EXPECT_FLOAT_EQ(movement.GetTotalUniqueMoveSpeedMultiplier(), 0.95f);
    const int before = speedChanges;
    EXPECT_FALSE(movement.UpdateUniqueMoveSpeedMultiplier(other, 0.1f));
    EXPECT_FALSE(movement.RemoveUniqueMoveSpeedMultiplier(other));
    EXPECT_EQ(speedChanges, before) << "unknown keys raise nothing";
}

TEST_F(MovementTest, MultiplierSlowsTheWalk) {
    movement.AddUniqueMoveSpeedMultiplier(0.5f);
    // Long enough for the smoothed motion to settle at its final speed before it is compared.
    Run({0, 1}, 180);
    EXPECT_NEAR(glm::length(movement.InputMotion()), settings.MovementSpeed() * 0.5f, 1e-3f);
}

struct ZeroBoundCase {
    glm::vec2 direction;
    bool exists;
};

TEST(InputModelTest, InputBelowTheZeroBoundCountsAsNone) {
    // The bound applies to the squared length of the whole vector, not to one axis: 7.1e-6 on both
    // axes gives about 5.04e-11 twice, together just over 1e-10, and counts as input although 9e-6
    // on one axis does not.
    const ZeroBoundCase cases[] = {
        {{0, 0}, false},
        {{9e-6f, 0}, false},   // squared 8.1e-11
        {{1e-5f, 0}, true},    // squared 1e-10, at the bound
        {{0, -1}, true},
        {{7.1e-6f, 7.1e-6f}, true},
    };
    InputModel input;
    for (const ZeroBoundCase& c : cases) {
        input.ProcessInputDirection(c.direction);
        EXPECT_EQ(input.InputExists(), c.exists) << c.direction.x << "," << c.direction.y;
    }
}

// Only the HUD feeds the model: the engine's joystick vector reaches the
// avatar through the HUD window's stick, never directly.
TEST(InputModelTest, IgnoresTheEngineJoystick) {
    // Set before the model is constructed, so neither its constructor nor a later read may pick
    // the value up.
    Engine::Input::SetJoystick({0.5f, -0.5f});
    InputModel input;
    EXPECT_EQ(input.InputDirection(), glm::vec2(0.0f));
    EXPECT_FALSE(input.JoystickEngaged());
    EXPECT_FALSE(input.InputExists());
    input.ProcessInputDirection({0.5f, -0.5f});
    EXPECT_EQ(input.InputDirection(), glm::vec2(0.5f, -0.5f));
    // The joystick is static engine state and would otherwise carry over into later tests.
    Engine::Input::Reset();
}

// Smoothing makes the motion grow and fade over several frames, which is why one frame raises
// nothing. On the way down the near-end event has to come before the end, and the motion finishes
// at exactly zero rather than a small remainder.
TEST_F(MovementTest, SmoothedStartAndStopRaiseEachEventOnce) {
    Run({0, 1}, 1);
    EXPECT_EQ(events, "") << "the first frame is below the start bound";
    Run({0, 1}, 120);
    EXPECT_EQ(events, "S");
    EXPECT_NEAR(glm::length(movement.InputMotion()), settings.MovementSpeed(), 1e-3f);
    const glm::vec3 walked = character->GetTransform()->GetPosition();
    EXPECT_GT(walked.z, 4.0f) << "up on the joystick walks along world forward without a camera";
    EXPECT_NEAR(walked.x, 0.0f, 1e-4f);
    Run({0, 0}, 120);
    EXPECT_EQ(events, "SNE");
    EXPECT_EQ(movement.InputMotion(), glm::vec3(0.0f));
}

TEST_F(MovementTest, TurnsTowardItsWalkingDirection) {
    Run({1, 0}, 120);
    const glm::vec3 forward = character->GetTransform()->Forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-3f);
}

// The facing it turns to is worked out again when the walking direction changes.
TEST_F(MovementTest, TurnsAgainWhenTheDirectionChanges) {
    // A facing kept from the first walk would leave the avatar looking along +x; stick down has to
    // bring it round to -z.
    Run({1, 0}, 120);
    Run({0, -1}, 120);
    const glm::vec3 forward = character->GetTransform()->Forward();
    EXPECT_NEAR(forward.z, -1.0f, 1e-3f);
    EXPECT_NEAR(forward.x, 0.0f, 1e-3f);
}

// Lets a test point the camera by assigning forward; the follow and warp calls do nothing.
class TurningCamera : public Tundralis::Gameplay::IPlayerFollowCamera {
public:
    void FollowTarget(Engine::Transform&) override {}
    glm::vec3 MainCameraForward() const override { return forward; }
    void OnTargetObjectWarped(const glm::vec3&) override {}
    glm::vec3 forward{0, 0, 1};
};

// Up on the joystick walks where the camera looks, also after the camera turned.
TEST_F(MovementTest, TheJoystickFollowsTheCameraAsItTurns) {
    TurningCamera camera;
    // A second model on the same character, this one with a camera. The fixture's own model stays
    // idle because Run is not called. The camera is declared first so that it outlives the model
    // pointing to it.
    CharacterMovementModel followed(settings, input, *character, {nullptr, nullptr, nullptr, &camera});
    const auto walk = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            host.StepFrames(1, kDelta);
            input.ProcessInputDirection({0, 1});
            followed.Update();
        }
        // Normalised so that the checks concern direction alone, whatever speed has been reached.
        return glm::normalize(followed.InputMotion());
    };
    const glm::vec3 ahead = walk(120);
    EXPECT_NEAR(ahead.z, 1.0f, 1e-3f);
    camera.forward = {1, 0, 0};
    // A single frame must do: the turn of the camera takes effect at once and is not smoothed in
    // like a change of the stick.
    const glm::vec3 right = walk(1);
    EXPECT_NEAR(right.x, 1.0f, 1e-3f);
    EXPECT_NEAR(right.z, 0.0f, 1e-3f);
    // Looking down and back: without its y part, (0, -0.5, -1) becomes (0, 0, -1).
    camera.forward = {0, -0.5f, -1};
    const glm::vec3 back = walk(1);
    EXPECT_NEAR(back.z, -1.0f, 1e-3f) << "the camera's pitch is flattened away";
}

TEST_F(MovementTest, LockedOrDeadAvatarDoesNothingAndKeepsItsMotion) {
    Run({0, 1}, 60);
    const glm::vec3 motion = movement.InputMotion();
    const glm::vec3 position = character->GetTransform()->GetPosition();
    character->SetActionsLocked(true);
    // The stick is released here, so an update that still ran would smooth the motion towards
    // zero. The unchanged motion shows that the update was skipped entirely.
    Run({0, 0}, 60);
    EXPECT_EQ(movement.InputMotion(), motion);
    EXPECT_EQ(character->GetTransform()->GetPosition(), position);
    character->SetActionsLocked(false);
    // No update runs between unlocking and the fatal damage, so the motion to be kept is still the
    // one from the first walk. Neither the lock nor the death raises an end event.
    character->ApplyDamage(1000.0f);
    Run({0, 0}, 60);
    EXPECT_EQ(movement.InputMotion(), motion);
    EXPECT_EQ(events, "S");
}

// The forced end skips the near-end event. It clears the motion but keeps the smoothed direction,
// so one frame is enough for a new start, whereas a start from rest needs more than one.
TEST_F(MovementTest, ForceMovementEndThenHeldJoystickStartsAgain) {
    Run({0, 1}, 60);
    movement.ForceMovementEnd();
    EXPECT_EQ(events, "SE");
    Run({0, 1}, 1);
    EXPECT_EQ(events, "SES") << "the kept smoothed direction rebuilds the motion at once";
}

TEST_F(MovementTest, BlockedAvatarWithoutInputStopsAtOnce) {
    auto* wall = Engine::GameObject::Create("Wall");
    // The wall is 1 deep around z 2.5, so its near face is at z 2, well short of where an
    // unhindered walk of this length gets to.
    wall->GetTransform().SetPosition({0, 1, 2.5f});
    wall->AddComponent<Engine::BoxCollider>()->SetSize({10, 4, 1});
    Run({0, 1}, 120);
    EXPECT_EQ(events, "S") << "held against the wall, the motion stays above the bounds";
    // One frame after release the motion is exactly zero: a blocked avatar does not go through the
    // smoothed stop, so no near-end event appears.
    Run({0, 0}, 1);
    EXPECT_EQ(movement.InputMotion(), glm::vec3(0.0f));
    EXPECT_EQ(events, "SE");
}

// Switching off clears the smoothed direction too, unlike a forced end. The 10 frames with the
// stick held then show that a disabled model does not start again: the one S is from the first
// walk.
TEST_F(MovementTest, SwitchingOffZeroesTheMotionWithoutEvents) {
    Run({0, 1}, 60);
    movement.SetEnabled(false);
    EXPECT_EQ(movement.InputMotion(), glm::vec3(0.0f));
    EXPECT_EQ(movement.SmoothedMoveDir(), glm::vec3(0.0f));
    Run({0, 1}, 10);
    EXPECT_EQ(events, "S");
}

// A component as well, so that it can sit on an object, be named by the character and be
// destroyed. The counter shows that an agent hears one velocity per update.
class Avoidance : public Engine::Component, public Tundralis::Gameplay::IRvoController {
public:
    void SetVelocity(const glm::vec3& velocity) override {
        last = velocity;
        ++calls;
    }
    glm::vec3 last{0.0f};
    int calls = 0;
};

// The avoidance agent hears the avatar's velocity; the one it hears follows
// the view when the view names another, and a destroyed one is let go.
TEST_F(MovementTest, TheAvoidanceAgentTheViewNamesHearsTheVelocity) {
    auto* first = Engine::GameObject::Create("First")->AddComponent<Avoidance>();
    auto* second = Engine::GameObject::Create("Second")->AddComponent<Avoidance>();
    character->SetRvoController(first);
    Run({0, 1}, 5);
    EXPECT_EQ(first->calls, 5);
    // The agent is told the controller's velocity, compared here for exact equality; the check
    // after it rules out that both are merely zero.
    EXPECT_EQ(first->last, controller->GetVelocity());
    EXPECT_GT(glm::length(first->last), 0.0f);

    character->SetRvoController(second);
    Run({0, 1}, 3);
    EXPECT_EQ(first->calls, 5) << "the agent the view no longer names";
    EXPECT_EQ(second->calls, 3);

    Engine::Destroy(second);
    // The view still names the destroyed agent during these updates, which must get through
    // without calling it. No counter can be read here because the object is gone.
    Run({0, 1}, 2);
    auto* third = Engine::GameObject::Create("Third")->AddComponent<Avoidance>();
    character->SetRvoController(third);
    Run({0, 1}, 2);
    EXPECT_EQ(third->calls, 2);
    EXPECT_EQ(first->calls, 5);

    // Something that is no agent is fed nothing.
    character->SetRvoController(controller);
    // The third agent's count staying at 2 also shows that it was let go when the view named
    // something else.
    Run({0, 1}, 2);
    EXPECT_EQ(third->calls, 2);
}

}  // namespace MovementTestsLocal
