/*
 * Checks tweens that drive transforms and the properties of other objects: which space they work
 * in, which way rotations travel, and what happens when a target is killed or freed. Tests start a
 * tween, advance it with Step or Tweens::Update, and read the owner back part way and at the end.
 * Linear easing is set wherever a midway value is compared with a plain fraction. The target
 * pointer ties a tween to its owner, and Kill and IsTweening look tweens up by it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/tween/PropertyTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "tests/platform/tween_fixture.h"
#include "tests/support/TestHost.h"

namespace TargetsTestsLocal {

using Engine::Ease;
using Engine::GameObject;
using Engine::Transform;
using Engine::Tween;
using Engine::Tweens;
namespace TransformTweens = Engine::TransformTweens;
namespace PropertyTweens = Engine::PropertyTweens;

// A failure is reported at these lines rather than at the caller, so callers that loop over cases
// need a SCOPED_TRACE to show which case failed.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TweenTargets : public TweenTests::TweenFixture {
protected:
    // Tweens are stepped by hand here, so the frame must not step them too.
    Tests::TestHost host{std::filesystem::path{}, false};
};

// The child sits under a parent moved to (10, 0, 0) and scaled 2x, so world
// and local forms differ.
TEST_F(TweenTargets, TransformPositionAndScaleHalfWay) {
    // start and read have to use the same space. Move is checked through the world position and
    // LocalMove through the local one, because under this parent the two differ.
    struct Case {
        const char* name;
        std::function<Tween(Transform&)> start;
        std::function<glm::vec3(Transform&)> read;
        glm::vec3 expected;
    };
    // Expected values are the midpoints from the child's start. Move goes from world 12 to 14 and
    // passes 13; LocalMove goes from (1, 0, 0) to (0, 4, 0) and passes (0.5, 2, 0); the scales
    // start at 1.
    const Case cases[] = {
        {"Move", [](Transform& t) { return TransformTweens::Move(t, {14, 0, 0}, 1.0f); },
         [](Transform& t) { return t.GetPosition(); }, {13, 0, 0}},
        {"LocalMove", [](Transform& t) { return TransformTweens::LocalMove(t, {0, 4, 0}, 1.0f); },
         [](Transform& t) { return t.GetLocalPosition(); }, {0.5f, 2, 0}},
        {"Scale", [](Transform& t) { return TransformTweens::Scale(t, glm::vec3(3, 1, 1), 1.0f); },
         [](Transform& t) { return t.GetLocalScale(); }, {2, 1, 1}},
        {"Scale uniform", [](Transform& t) { return TransformTweens::Scale(t, 0.0f, 1.0f); },
         [](Transform& t) { return t.GetLocalScale(); }, {0.5f, 0.5f, 0.5f}},
    };
    auto* parent = GameObject::Create("Parent");
    parent->GetTransform().SetPosition({10, 0, 0});
    parent->GetTransform().SetLocalScale(glm::vec3(2.0f));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new child for each case gives every tween a fresh start pose and its own target.
        // Tweens of earlier cases are only half done and move on with later steps, but they act on
        // other transforms.
        auto* child = GameObject::Create(c.name, &parent->GetTransform());
        Transform& transform = child->GetTransform();
        transform.SetLocalPosition({1, 0, 0});  // world (12, 0, 0)
        Tween tween = c.start(transform).SetEase(Ease::Linear);
        EXPECT_EQ(tween.Target(), &transform);
        Step(0.5f);
        ExpectNear(c.read(transform), c.expected);
    }
}

// Both objects go from 350 to 10 degrees. The quaternion form covers the 20 degrees through 0,
// while the Euler form interpolates the number itself, so its halfway value is (350 + 10) / 2 =
// 180.
TEST_F(TweenTargets, RotationTakesTheShortArcAndEulerAnglesDoNotWrap) {
    auto* turned = GameObject::Create("Turned");
    auto* spun = GameObject::Create("Spun");
    turned->GetTransform().SetEulerAngles({0, 350, 0});
    spun->GetTransform().SetEulerAngles({0, 350, 0});
    const glm::quat tenDegrees = glm::angleAxis(glm::radians(10.0f), glm::vec3(0, 1, 0));
    TransformTweens::Rotate(turned->GetTransform(), tenDegrees, 1.0f).SetEase(Ease::Linear);
    TransformTweens::RotateEuler(spun->GetTransform(), {0, 10, 0}, 1.0f).SetEase(Ease::Linear);
    Step(0.5f);
    ExpectNear(turned->GetTransform().Forward(), {0, 0, 1});   // through 0 degrees
    ExpectNear(spun->GetTransform().Forward(), {0, 0, -1});    // through 180 degrees
    Step(0.5f);
    // A quaternion and its negation are the same rotation, so the absolute value of the dot
    // product is what must be 1.
    EXPECT_NEAR(std::abs(glm::dot(turned->GetTransform().GetRotation(), tenDegrees)), 1.0f, 1e-5f);
    EXPECT_NEAR(std::abs(glm::dot(spun->GetTransform().GetRotation(), tenDegrees)), 1.0f, 1e-5f);
}

TEST_F(TweenTargets, LocalRotationFormsTurnUnderAParent) {
    auto* parent = GameObject::Create("Parent");
    parent->GetTransform().SetEulerAngles({0, 90, 0});
    auto* a = GameObject::Create("A", &parent->GetTransform());
    auto* b = GameObject::Create("B", &parent->GetTransform());
    const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    TransformTweens::LocalRotate(a->GetTransform(), quarter, 1.0f);
    TransformTweens::LocalRotateEuler(b->GetTransform(), {0, 90, 0}, 1.0f);
    // One step covers the whole duration, so the default ease does not affect the result.
    Step(1.0f);
    ExpectNear(a->GetTransform().Forward(), {0, 0, -1});  // 90 from the parent plus 90 local
    ExpectNear(b->GetTransform().Forward(), {0, 0, -1});
}

TEST_F(TweenTargets, PunchScaleComesBackToTheStartScale) {
    auto* button = GameObject::Create("Button");
    button->GetTransform().SetLocalScale(glm::vec3(1.0f));
    TransformTweens::PunchScale(button->GetTransform(), glm::vec3(0.05f), 0.5f, 1, 0.1f);
    Step(0.125f);
    // 0.125 is a quarter of the 0.5-second punch, where 0.75 of the 0.05 is expected: a scale of
    // 1.0375.
    ExpectNear(button->GetTransform().GetLocalScale(), glm::vec3(1.0f + 0.05f * 0.75f));
    Step(0.375f);
    // Compared exactly, because any remainder would add up when the same button is punched again
    // and again.
    EXPECT_EQ(button->GetTransform().GetLocalScale(), glm::vec3(1.0f));
}

TEST_F(TweenTargets, KillByTransformStopsOnlyItsTweens) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    TransformTweens::Move(a->GetTransform(), {1, 0, 0}, 1.0f);
    TransformTweens::Scale(a->GetTransform(), 2.0f, 1.0f);
    Tween other = TransformTweens::Move(b->GetTransform(), {1, 0, 0}, 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(&a->GetTransform()));
    // The count covers the move and the scale, which share one transform as target.
    EXPECT_EQ(Tweens::Kill(&a->GetTransform()), 2);
    Step(1.0f);
    // Killed tweens leave their values where they were. No step ran before the kill, so the
    // position is still 0 and the scale still 1 after a full second.
    EXPECT_EQ(a->GetTransform().GetPosition(), glm::vec3(0.0f));
    EXPECT_EQ(a->GetTransform().GetLocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(b->GetTransform().GetPosition(), glm::vec3(1, 0, 0));
    // This one ended by completing, not by the kill, as b having reached (1, 0, 0) shows.
    EXPECT_FALSE(other.IsActive());
}

TEST_F(TweenTargets, ATweenOnAFreedObjectIsKilledWithoutCompleting) {
    auto* doomed = GameObject::Create("Doomed");
    // The same doomed transform gets a free-standing tween here and another inside the sequence
    // below, because the two react differently to losing their target.
    Tween tween = TransformTweens::Move(doomed->GetTransform(), {5, 0, 0}, 1.0f)
                      .OnComplete([&] { events.push_back("complete"); })
                      .OnKill([&] { events.push_back("kill"); });
    Engine::Sequence sequence = Tweens::NewSequence();
    // Join runs the survivor's move alongside the appended one, so the sequence still has work to
    // do after the doomed half drops out.
    auto* survivor = GameObject::Create("Survivor");
    sequence.Append(TransformTweens::Move(doomed->GetTransform(), {5, 0, 0}, 1.0f).SetEase(Ease::Linear))
        .Join(TransformTweens::Move(survivor->GetTransform(), {4, 0, 0}, 1.0f).SetEase(Ease::Linear));
    Step(0.5f);
    Engine::Destroy(doomed);
    // The host does not step tweens, so this frame only frees the object and tween time stays at
    // 0.5.
    host.StepFrames(1);  // freed at the end of the frame
    Step(0.25f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(events, (std::vector<std::string>{"kill"}));
    // Inside a sequence the dead target is skipped and the rest plays on.
    EXPECT_TRUE(sequence.IsPlaying());
    // At 0.75 seconds the survivor has covered three quarters of its way to 4.
    EXPECT_FLOAT_EQ(survivor->GetTransform().GetPosition().x, 3.0f);
    Step(0.25f);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(survivor->GetTransform().GetPosition(), glm::vec3(4, 0, 0));
}

// Stand-ins with the member functions that materials, canvas groups and UI rectangles offer.
struct FakeMaterial {
    std::map<int, Engine::Color> colors;
    std::map<int, float> floats;
    Engine::Color GetColor(int id) const { return colors.at(id); }
    void SetColor(int id, const Engine::Color& color) { colors[id] = color; }
    float GetFloat(int id) const { return floats.at(id); }
    void SetFloat(int id, float value) { floats[id] = value; }
};

struct FakeCanvasGroup {
    float alpha = 1.0f;
    float GetAlpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
};

// Only the whole vector can be read or written, so a tween of y alone has to carry the current x
// along with each write.
struct FakeRect {
    glm::vec2 anchored{0.0f};
    glm::vec2 GetAnchoredPosition() const { return anchored; }
    void SetAnchoredPosition(const glm::vec2& value) { anchored = value; }
};

TEST_F(TweenTargets, PropertyTweensGoThroughTheOwnersAccessors) {
    FakeMaterial material;
    material.colors[7] = Engine::Color::White();
    material.colors[8] = Engine::Color::Black();
    material.floats[3] = 0.0f;
    FakeCanvasGroup group;
    FakeRect bar;
    bar.anchored = {5.0f, 300.0f};

    PropertyTweens::MaterialColor(material, 7, Engine::Color(1, 1, 1, 0), 1.0f).SetEase(Ease::Linear);
    PropertyTweens::MaterialFloat(material, 3, 2.0f, 1.0f).SetEase(Ease::Linear);
    // SetUnscaled makes this tween follow real time. The updates below pass the same value for
    // both deltas, so it stays level with the others.
    PropertyTweens::Alpha(group, 0.0f, 1.0f).SetEase(Ease::Linear).SetUnscaled();
    Tween slide = PropertyTweens::AnchoredPositionY(bar, 0.0f, 1.0f).SetEase(Ease::Linear);
    EXPECT_EQ(slide.Target(), &bar);
    Tweens::Update(0.5f, 0.5f);
    // Changed in the middle of the slide: a tween that had stored x at its start would put 5 back,
    // and the check for 9 would fail.
    bar.anchored.x = 9.0f;  // x is not the tween's
    Tweens::Update(0.25f, 0.25f);

    // After 0.75 seconds a quarter of each distance is left: the color's alpha is 0.25, the float
    // has gone from 0 to 1.5, and y has gone from 300 to 75.
    EXPECT_EQ(material.colors[7], Engine::Color(1, 1, 1, 0.25f));
    EXPECT_EQ(material.colors[8], Engine::Color::Black());
    EXPECT_FLOAT_EQ(material.floats[3], 1.5f);
    EXPECT_FLOAT_EQ(group.alpha, 0.25f);
    EXPECT_EQ(bar.anchored, glm::vec2(9.0f, 75.0f));

    Tween move = PropertyTweens::AnchoredPosition(bar, {0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    // Both property ids belong to one material, and the material is the target, so a single Kill
    // removes the two tweens. Those on the bar keep running.
    EXPECT_EQ(Tweens::Kill(&material), 2);
    Step(1.0f);
    EXPECT_EQ(bar.anchored, glm::vec2(0.0f));
    EXPECT_FALSE(move.IsActive());
}

}  // namespace TargetsTestsLocal
