/*
 * Tests how a WorldSpaceUIModel takes elements from a TypesPool, puts them on an owner's canvas,
 * ends them by time or on request and gives them back to the pool. Show picks the element type
 * from the pointer it fills and returns true when it took a new element, false when it renewed one
 * or had none to give. Update expires elements and starts their hides, the end of a hide releases
 * the element, and LateUpdate turns the shown ones to the camera. The cases rest on two elements
 * defined here, one with animations of fixed length and one without, and on a fixture that runs
 * both passes after each host step.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "framework/RegisterFrameworkTypes.h"
#include "framework/pools/TypesPool.h"
#include "hud/RegisterHudTypes.h"
#include "hud/worldspace/FloatingHpModel.h"
#include "hud/worldspace/GunRequiredView.h"
#include "hud/worldspace/LowLevelView.h"
#include "hud/worldspace/WorldSpaceUIEntity.h"
#include "hud/worldspace/WorldSpaceUIModel.h"
#include "hud/worldspace/WorldSpaceUIOwner.h"
#include "platform/camera/Camera.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "platform/ui/Text.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TestHost.h"

namespace HudTests {
namespace WorldSpaceUIModelTestsLocal {

using Tundralis::UI::GunRequiredView;
using Tundralis::UI::HideCompletion;
using Tundralis::UI::LowLevelView;
using Tundralis::UI::WorldSpaceUIEntity;
using Tundralis::UI::WorldSpaceUIModel;
using Tundralis::UI::WorldSpaceUIOwner;

// An element whose show runs 0.3 s and whose hide runs 0.5 s, counting both.
class TimedElement : public WorldSpaceUIEntity {
public:
    ENGINE_CLASS(TimedElement, WorldSpaceUIEntity)
    int shows = 0;
    // Counts hides that were started, including one that then throws, because the counter goes up
    // before the check of failHide.
    int hides = 0;
    bool failHide = false;

protected:
    // Called when the model wants the show animation played, so shows staying at 1 proves that a
    // renewed element did not replay it.
    std::optional<Engine::Sequence> PlayShowAnimation() override {
        ++shows;
        Engine::Sequence sequence = Engine::Tweens::NewSequence();
        sequence.AppendInterval(0.3f);
        return sequence;
    }
    // The completion is what reports the hide as ended. It is appended after the 0.5 s interval,
    // so the element is released only then; a sequence without it would leave the element shown.
    std::optional<Engine::Sequence> PlayHideAnimation(HideCompletion completion) override {
        ++hides;
        // Leaves before any sequence exists, so the completion is not run for this hide and the
        // exception reaches the model's own pass.
        if (failHide) throw std::runtime_error("hide went wrong");
        Engine::Sequence sequence = Engine::Tweens::NewSequence();
        sequence.AppendInterval(0.5f);
        sequence.AppendCallback(completion);
        return sequence;
    }
};

// An element with the default (instant) hide.
class PlainElement : public WorldSpaceUIEntity {
public:
    // Overrides neither animation, so hiding it ends in the same call.
    ENGINE_CLASS(PlainElement, WorldSpaceUIEntity)
};

// A pool with one prototype per element type, one owner over a canvas, and
// frames of 0.1 s that run the model's passes as a gameplay state does.
class WorldSpaceUITest : public ::testing::Test {
protected:
    static constexpr float Frame = 0.1f;

    WorldSpaceUITest() {
        // The registry lasts for the whole process while the fixture is built for each test, hence
        // the checks before each registration.
        auto& types = Engine::TypeRegistry::Global();
        if (!types.Contains("Engine.RectTransform")) Engine::RegisterPlatformUiTypes(types);
        if (!types.Contains("Brask.TypesPool")) Brask::RegisterFrameworkTypes(types);
        if (!types.Contains("Tundralis.UI.LowLevelView")) Tundralis::UI::RegisterHudTypes(types);
        // The names have to match the "$type" strings in the two templates written next.
        if (!types.Contains("Tests.TimedElement")) types.Register<TimedElement, Engine::Component>("Tests.TimedElement");
        if (!types.Contains("Tests.PlainElement")) types.Register<PlainElement, Engine::Component>("Tests.PlainElement");
        host.WriteContent("templates/Timed.json", R"({"name": "Timed", "components": [
            {"$type": "Tests.TimedElement"}, {"$type": "Engine.RectTransform"}]})");
        host.WriteContent("templates/Plain.json", R"({"name": "Plain", "components": [
            {"$type": "Tests.PlainElement"}, {"$type": "Engine.RectTransform"}]})");
        host.WriteContent("templates/Gun.json", R"({"name": "Gun", "components": [
            {"$type": "Tundralis.UI.GunRequiredView", "fields": {"_canvasGroup": "."}},
            {"$type": "Engine.RectTransform"}, {"$type": "Engine.CanvasGroup"}]})");
        // Root is laid out at a height of 20, the resting place that the rise test expects the
        // badge to come back to. No icon is assigned, so Init also runs here on a badge without
        // one.
        host.WriteContent("templates/LowLevel.json", R"({"name": "LowLevel", "components": [
            {"$type": "Tundralis.UI.LowLevelView", "fields": {"_root": "Root", "_canvasGroup": ".",
             "_levelRequirementLabel": "Root/Label"}},
            {"$type": "Engine.RectTransform"}, {"$type": "Engine.CanvasGroup"}],
            "children": [{"name": "Root", "components": [{"$type": "Engine.RectTransform", "fields": {
                "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "anchoredPosition": [0, 20]}}],
                          "children": [{"name": "Label", "components": [{"$type": "Engine.Text"}]}]}]})");
        Engine::Runtime& runtime = host.GetRuntime();
        pool = Engine::GameObject::Create("WorldSpaceUIPool")->AddComponent<Brask::TypesPool>();
        // One prototype for each element type: Show and the counts find an element by its class,
        // not by the template's name.
        pool->SetPrototypes({&runtime.LoadTemplate("Timed"), &runtime.LoadTemplate("Plain"),
                             &runtime.LoadTemplate("Gun"), &runtime.LoadTemplate("LowLevel")});
        canvas = Engine::GameObject::Create("Canvas");
        camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        model = std::make_unique<WorldSpaceUIModel>(pool, camera);
        model->LoadSync();
        owner = std::make_unique<WorldSpaceUIOwner>(*canvas);
    }

    // A test may already have disposed the model, as DisposeDropsPendingReleases does, so Dispose
    // has to stand a second call.
    ~WorldSpaceUITest() override {
        if (model) model->Dispose();
    }

    // Time moves first, then elements expire, and facing comes last, so a change made by the host
    // step or by Update is already in place when the elements are turned.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            host.StepFrames(1, Frame);
            model->Update();
            model->LateUpdate();
        }
    }

    // Includes elements whose hide is still running; the number drops when they are released.
    template <typename T>
    size_t Shown() const {
        return model->ShownCount(std::type_index(typeid(T)));
    }
    // Counts the elements lying unused in the pool, so a release shows up as one more.
    template <typename T>
    size_t Free() const {
        return pool->InactiveCount(std::type_index(typeid(T)));
    }

    Tests::TestHost host;
    Brask::TypesPool* pool = nullptr;
    Engine::GameObject* canvas = nullptr;
    Engine::Camera* camera = nullptr;
    std::unique_ptr<WorldSpaceUIModel> model;
    std::unique_ptr<WorldSpaceUIOwner> owner;
};

// With the unique flag set, a second Show finds the owner's element of that type, gives it the new
// lifetime and returns false. It is tried once while the 0.3 s show animation runs and once after
// it has ended, since neither may start it again.
TEST_F(WorldSpaceUITest, UniqueShowTwiceReusesTheElementWithTheNewLifetimeAndNoReplay) {
    TimedElement* first = nullptr;
    ASSERT_TRUE(model->Show(*owner, 2.0f, true, first));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->shows, 1);
    EXPECT_EQ(first->Owner(), owner.get());
    EXPECT_TRUE(first->IsAlive());
    Frames(1);

    TimedElement* second = nullptr;
    EXPECT_FALSE(model->Show(*owner, 5.0f, true, second));
    EXPECT_EQ(second, first);
    // The end is a point in scaled time counted from the latest call, not added to the old end:
    // renewed at 0.1 s with 5 s it is 5.1 s, not 7 s.
    EXPECT_FLOAT_EQ(second->LifetimeEnd(), Engine::Time::ScaledTime() + 5.0f);
    Frames(5);  // the first show animation has ended and been discarded
    EXPECT_FALSE(model->Show(*owner, 5.0f, true, second));
    EXPECT_EQ(first->shows, 1);
    EXPECT_EQ(Shown<TimedElement>(), 1u);
    EXPECT_EQ(owner->ViewCount(), 1u);
}

TEST_F(WorldSpaceUITest, PlainShowTakesAnotherElementEachTime) {
    TimedElement* first = nullptr;
    TimedElement* second = nullptr;
    EXPECT_TRUE(model->Show(*owner, 2.0f, false, first));
    EXPECT_TRUE(model->Show(*owner, 2.0f, false, second));
    EXPECT_NE(first, second);
    EXPECT_EQ(Shown<TimedElement>(), 2u);
    EXPECT_EQ(owner->ViewCount(), 2u);
    // Being shown makes the element a child of the owner's canvas object, so it moves with the
    // canvas and is destroyed with it.
    EXPECT_EQ(first->GetTransform()->GetParent(), &canvas->GetTransform());
}

// The element expires at 1.0 s, is shown again at 1.1 s in the middle of its hide, and so gets the
// new end 3.1 s. The stopped hide must not release it at its old finish, around 1.6 s.
TEST_F(WorldSpaceUITest, TimedHideShownAgainIsCancelledAndExpiresAtItsNewEnd) {
    TimedElement* element = nullptr;
    ASSERT_TRUE(model->Show(*owner, 1.0f, true, element));
    Frames(11);  // expired at 1 s: its 0.5 s hide runs
    ASSERT_EQ(element->hides, 1);
    EXPECT_EQ(model->HidingByTimeCount(), 1u);
    EXPECT_TRUE(element->IsHideAnimationPlaying());

    TimedElement* again = nullptr;
    // False although the show animation plays again: the result tells whether the element is new,
    // not whether an animation was started.
    EXPECT_FALSE(model->Show(*owner, 2.0f, true, again));
    EXPECT_EQ(again, element);
    EXPECT_FALSE(element->IsHideAnimationPlaying());
    EXPECT_EQ(model->HidingByTimeCount(), 0u);
    EXPECT_EQ(element->shows, 2);  // the first show after a hide plays again

    // Reaches 1.9 s, when the first hide would long have run its completion had it not been
    // stopped.
    Frames(8);  // past the end of the stopped hide: still shown
    EXPECT_TRUE(element->IsAlive());
    EXPECT_EQ(owner->ViewCount(), 1u);
    EXPECT_EQ(element->hides, 1);

    // Reaches 3.9 s, past the end at 3.1 s and the second 0.5 s hide. Release also clears the
    // element's link to its owner.
    Frames(20);  // expires at its new end and is released after its hide
    EXPECT_EQ(element->hides, 2);
    EXPECT_FALSE(element->IsAlive());
    EXPECT_EQ(Shown<TimedElement>(), 0u);
    EXPECT_EQ(owner->ViewCount(), 0u);
    EXPECT_EQ(element->Owner(), nullptr);
}

// Show without a lifetime sets the end to Endless, and ten seconds of frames start no hide.
TEST_F(WorldSpaceUITest, AnElementWithoutTimeLimitIsNeverExpired) {
    TimedElement* element = nullptr;
    ASSERT_TRUE(model->Show(*owner, false, element));
    EXPECT_EQ(element->LifetimeEnd(), WorldSpaceUIEntity::Endless);
    Frames(100);
    EXPECT_EQ(element->hides, 0);
    EXPECT_TRUE(element->IsAlive());
}

TEST_F(WorldSpaceUITest, TheOwnersCanvasIsActiveExactlyWhileItHoldsAnElement) {
    EXPECT_FALSE(canvas->IsActiveSelf());
    PlainElement* first = nullptr;
    PlainElement* second = nullptr;
    model->Show(*owner, false, first);
    EXPECT_TRUE(canvas->IsActiveSelf());
    model->Show(*owner, false, second);
    // The flag true hides at once, with no frame needed. The owner goes from two views to one here
    // and its canvas stays on; only the last view to leave turns it off.
    model->HideEntity(*first, true);
    EXPECT_TRUE(canvas->IsActiveSelf());
    model->HideEntity(*second, true);
    EXPECT_FALSE(canvas->IsActiveSelf());
    EXPECT_EQ(owner->ViewCount(), 0u);
}

TEST_F(WorldSpaceUITest, AnElementWithoutHideAnimationIsReleasedInTheFrameItExpiresAndComesBackFromThePool) {
    PlainElement* element = nullptr;
    ASSERT_TRUE(model->Show(*owner, 0.5f, false, element));
    // Read after the element was taken, so it isn't counted here and its return must raise the
    // number by exactly one.
    const size_t freeBefore = Free<PlainElement>();
    Frames(4);
    EXPECT_TRUE(element->IsAlive());
    // The fifth frame reaches the end at 0.5 s. With no hide to wait for, the same Update expires
    // and releases it, so it doesn't stay in the list of hiding elements.
    Frames(1);  // 0.5 s
    EXPECT_FALSE(element->IsAlive());
    EXPECT_FALSE(element->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(Free<PlainElement>(), freeBefore + 1);
    EXPECT_EQ(model->HidingByTimeCount(), 0u);
    EXPECT_EQ(Shown<PlainElement>(), 0u);

    // The pool hands out first in, first out: take the prewarmed ones first.
    PlainElement* next = nullptr;
    // The released element is last in the queue. With 3 free before it, the fourth Show hands it
    // out, which is why the loop runs once more than freeBefore.
    for (size_t i = 0; i < freeBefore + 1; ++i) ASSERT_TRUE(model->Show(*owner, 0.5f, false, next));
    EXPECT_EQ(next, element);
    // The element in its second use must expire by its new end just as in its first.
    Frames(5);
    EXPECT_FALSE(element->IsAlive());
    EXPECT_EQ(Shown<PlainElement>(), 0u);
}

TEST_F(WorldSpaceUITest, HideEntityAnimatedReleasesWhenItsHideEnds) {
    TimedElement* element = nullptr;
    model->Show(*owner, false, element);
    model->HideEntity(*element, false);
    // A second call that restarted the hide would raise hides to 2 and push the release back.
    model->HideEntity(*element, false);  // a hide already running is left alone
    EXPECT_EQ(element->hides, 1);
    // 0.4 s into the 0.5 s hide; two more frames pass its end.
    Frames(4);
    EXPECT_TRUE(element->IsAlive());
    Frames(2);
    EXPECT_FALSE(element->IsAlive());
    EXPECT_EQ(Shown<TimedElement>(), 0u);
}

// Callers may hold only the interface, so HideEntity has to lead from it to the same element, and
// the completed event has to fire once per hide.
TEST_F(WorldSpaceUITest, AnElementReachedThroughItsInterfaceHidesBackToThePoolOnce) {
    TimedElement* element = nullptr;
    ASSERT_TRUE(model->Show(*owner, false, element));
    Tundralis::UI::IWorldSpaceUIEntity& entity = *element;
    EXPECT_EQ(&entity.Component(), element);
    EXPECT_EQ(entity.Owner(), owner.get());
    EXPECT_EQ(entity.LifetimeEnd(), WorldSpaceUIEntity::Endless);
    std::vector<WorldSpaceUIEntity*> completed;
    // The handler writes to a local vector through a reference, so it is unsubscribed below before
    // that vector goes out of scope.
    const Engine::SubscriptionId id =
        entity.HideAnimationCompletedEvent().Subscribe([&completed](WorldSpaceUIEntity& done) { completed.push_back(&done); });
    model->HideEntity(entity, false);
    Frames(6);
    entity.HideAnimationCompletedEvent().Unsubscribe(id);
    // Comparing the whole vector checks both that the event names this element and that it came
    // exactly once.
    EXPECT_EQ(completed, std::vector<WorldSpaceUIEntity*>{element});
    EXPECT_FALSE(element->IsAlive());
    EXPECT_EQ(entity.Owner(), nullptr);
    EXPECT_EQ(Shown<TimedElement>(), 0u);
}

// Needs no model or pool: a template that names the marker's type must load and give an object
// carrying that component.
TEST_F(WorldSpaceUITest, AFloatingHealthBarsMarkerIsMadeFromAuthoredContent) {
    host.WriteContent("templates/FloatingBar.json", R"({"name": "FloatingBar", "components": [
        {"$type": "Tundralis.UI.FloatingHpModel"}, {"$type": "Engine.RectTransform"}]})");
    Engine::GameObject* bar = Engine::Instantiate(host.GetRuntime().LoadTemplate("FloatingBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(bar->GetComponent<Tundralis::UI::FloatingHpModel>(), nullptr);
}

// Guards what has to be set up anew for each use of a pooled element: if the link from the end of
// a hide to the release were made only for the first use, the second hide would end without a
// release.
TEST_F(WorldSpaceUITest, AnElementBackFromThePoolIsReleasedAgainByItsNextAnimatedHide) {
    TimedElement* element = nullptr;
    model->Show(*owner, false, element);
    model->HideEntity(*element, false);
    Frames(6);
    ASSERT_FALSE(element->IsAlive());
    const size_t freeAfterFirst = Free<TimedElement>();

    // First in, first out: take the free ones until the same element comes back.
    TimedElement* again = nullptr;
    std::vector<TimedElement*> taken;
    // The free count already includes the element, which joined the queue last, so the last of
    // these calls returns it and the pool is left with none free.
    for (size_t i = 0; i < freeAfterFirst; ++i) {
        ASSERT_TRUE(model->Show(*owner, false, again));
        taken.push_back(again);
    }
    ASSERT_EQ(again, element);
    model->HideEntity(*element, false);
    Frames(6);
    EXPECT_FALSE(element->IsAlive());
    // The loop emptied the pool, so the one free element can only be the one just hidden; the
    // others taken are still shown.
    EXPECT_EQ(Free<TimedElement>(), 1u);
    EXPECT_EQ(Shown<TimedElement>(), taken.size() - 1);
}

TEST_F(WorldSpaceUITest, ATypeThePoolHasNoPrototypeOfShowsNothing) {
    TimedElement* element = nullptr;
    // Gives the pointer a real value first, so the null checks below prove that a failed Show
    // clears it and doesn't leave the old element in it.
    ASSERT_TRUE(model->Show(*owner, 1.0f, false, element));
    model->HideEntity(*element, true);
    auto* emptyPool = Engine::GameObject::Create("EmptyPool")->AddComponent<Brask::TypesPool>();
    WorldSpaceUIModel bare(emptyPool, camera);
    bare.LoadSync();
    EXPECT_FALSE(bare.Show(*owner, 1.0f, false, element));
    EXPECT_EQ(element, nullptr);
    // A model without a pool or a camera is allowed: Show reports false, just as for a pool with
    // no prototype.
    WorldSpaceUIModel noPool(nullptr, nullptr);
    EXPECT_FALSE(noPool.Show(*owner, 1.0f, true, element));
    EXPECT_EQ(element, nullptr);
    // The failed calls added no view, so they must not have switched the owner's canvas on.
    EXPECT_FALSE(canvas->IsActiveSelf());
}

TEST_F(WorldSpaceUITest, ReleaseAfterTheOwnerWentLogsAndStillPoolsTheElement) {
    PlainElement* element = nullptr;
    model->Show(*owner, false, element);
    // Destroying the owner clears the link in the elements it held, so they are left with a null
    // owner and not a dangling one.
    owner.reset();
    EXPECT_EQ(element->Owner(), nullptr);
    // The missing owner is reported as an error, but the release still runs to its end; stopping
    // early would keep the element out of the pool and in the shown list.
    model->HideEntity(*element, true);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, WorldSpaceUIModel::OwnerNullOnReleaseMessage));
    EXPECT_FALSE(element->IsAlive());
    EXPECT_EQ(Shown<PlainElement>(), 0u);
}

// Both elements are children of the canvas and are destroyed with it, one in the middle of its
// hide and one without a time limit. The model has to drop them from its lists and the owner from
// its views, without logging an error.
TEST_F(WorldSpaceUITest, ElementsDestroyedWithTheirOwnersObjectLeaveTheLists) {
    TimedElement* timed = nullptr;
    PlainElement* endless = nullptr;
    model->Show(*owner, 1.0f, false, timed);
    model->Show(*owner, false, endless);
    Frames(11);  // the timed one is hiding
    ASSERT_EQ(model->HidingByTimeCount(), 1u);
    Engine::Destroy(canvas);
    // The destroyed elements' pointers are not used from here on; only the lists and counts are
    // checked.
    Frames(2);
    EXPECT_EQ(Shown<TimedElement>(), 0u);
    EXPECT_EQ(Shown<PlainElement>(), 0u);
    EXPECT_EQ(model->HidingByTimeCount(), 0u);
    EXPECT_EQ(owner->ViewCount(), 0u);
    EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Error), 0u);

    // The pool forgets them too once it hands out the next one.
    Engine::GameObject* other = Engine::GameObject::Create("OtherCanvas");
    WorldSpaceUIOwner otherOwner(*other);
    TimedElement* next = nullptr;
    ASSERT_TRUE(model->Show(otherOwner, false, next));
    // The destroyed element had been counted as active. One is left after the next Show, the new
    // element alone.
    EXPECT_EQ(pool->ActiveCount(std::type_index(typeid(TimedElement))), 1u);
}

TEST_F(WorldSpaceUITest, AFailureInTheExpiryPassIsLoggedAndLaterFramesGoOn) {
    TimedElement* failing = nullptr;
    model->Show(*owner, 0.2f, false, failing);
    // Set after Show and before the end at 0.2 s, so the throw happens inside Update when the
    // element expires, not in a call made by the test.
    failing->failHide = true;
    Frames(3);
    // The text of the exception has to reach the log behind the model's own prefix, and it must
    // not leave Update, or Frames would end the test.
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, "WorldSpaceUIModel: Update crashed: hide went wrong"));
    TimedElement* later = nullptr;
    model->Show(*owner, 0.2f, false, later);
    // One second covers the 0.2 s life and the 0.5 s hide, so the later element being released
    // proves that the expiry pass still works after the failure.
    Frames(10);
    EXPECT_FALSE(later->IsAlive());
}

// The camera is moved as well as turned, because only its direction counts: elements take its
// forward vector and do not aim at the place where it stands.
TEST_F(WorldSpaceUITest, ShownElementsFaceAlongTheCameraViewAfterEachFrame) {
    camera->GetTransform()->SetPosition(glm::vec3(3.0f, 10.0f, -8.0f));
    camera->GetTransform()->SetRotation(glm::quat(glm::radians(glm::vec3(40.0f, 25.0f, 0.0f))));
    canvas->GetTransform().SetPosition(glm::vec3(-4.0f, 0.0f, 6.0f));
    PlainElement* element = nullptr;
    model->Show(*owner, false, element);
    Frames(1);
    const glm::quat expected =
        Engine::Math::LookRotation(camera->GetTransform()->Forward(), glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::vec3 forward = element->GetTransform()->Forward();
    const glm::vec3 cameraForward = camera->GetTransform()->Forward();
    // Two unit vectors have a dot product of 1 when they point the same way. That leaves the roll
    // open, which the comparison of whole rotations after it settles.
    EXPECT_NEAR(glm::dot(forward, cameraForward), 1.0f, 1e-4f);
    // The absolute value is needed because a quaternion and its negative are the same rotation, so
    // a correct result may give -1.
    EXPECT_NEAR(std::abs(glm::dot(element->GetTransform()->GetRotation(), expected)), 1.0f, 1e-4f);
}

// The facing and each element's turn are kept between frames while nothing
// they came from changed: a camera that turns, a parent that turns or is
// swapped, or an element turned by someone else, is faced again that frame.
TEST_F(WorldSpaceUITest, AKeptFacingIsTurnedAgainWhenWhatItCameFromChanges) {
    // Takes degrees for the three axes and converts them, since the quaternion constructor expects
    // radians.
    const auto turn = [](float x, float y, float z) { return glm::quat(glm::radians(glm::vec3(x, y, z))); };
    camera->GetTransform()->SetRotation(turn(40.0f, 25.0f, 0.0f));
    PlainElement* element = nullptr;
    model->Show(*owner, false, element);
    ASSERT_NE(element, nullptr);
    Engine::Transform* parent = element->GetTransform()->GetParent();
    ASSERT_NE(parent, nullptr);
    Engine::GameObject* other = Engine::GameObject::Create("OtherParent");
    other->GetTransform().SetRotation(turn(0.0f, -70.0f, 10.0f));
    // Works out the expected rotation from the camera at each call, so the same check serves after
    // the camera has turned.
    const auto facesTheCamera = [&] {
        const glm::quat expected =
            Engine::Math::LookRotation(camera->GetTransform()->Forward(), glm::vec3(0.0f, 1.0f, 0.0f));
        return std::abs(glm::dot(element->GetTransform()->GetRotation(), expected)) > 1.0f - 1e-4f;
    };
    Frames(1);
    ASSERT_TRUE(facesTheCamera());
    struct Row {
        const char* what;
        std::function<void()> change;
    };
    // The rows run in order on one element and build on each other: the last one turns the parent
    // set by the row before it. The first changes nothing and checks that a kept facing still
    // holds.
    const Row rows[] = {
        {"nothing", [] {}},
        {"the camera turns", [&] { camera->GetTransform()->SetRotation(turn(10.0f, -60.0f, 0.0f)); }},
        {"the parent turns", [&] { parent->SetRotation(turn(0.0f, 90.0f, 0.0f)); }},
        {"the element is turned", [&] { element->GetTransform()->SetLocalRotation(turn(5.0f, 0.0f, 30.0f)); }},
        {"another parent", [&] { element->GetTransform()->SetParent(&other->GetTransform(), false); }},
        {"that parent turns", [&] { other->GetTransform().SetRotation(turn(20.0f, 0.0f, 0.0f)); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.change();
        // A single frame, so a change that was noticed only one frame later would fail its row.
        Frames(1);
        EXPECT_TRUE(facesTheCamera());
    }
}

// The second call finds the badge already there and adds none. The fade in starts from alpha 0
// before a frame has run and is complete by 0.8 s.
TEST_F(WorldSpaceUITest, TheGunRequiredBadgeFadesInAndOutAsTheOwnersUniqueView) {
    model->ShowGunRequired(*owner);
    model->ShowGunRequired(*owner);
    EXPECT_TRUE(model->HasGunRequired(*owner));
    EXPECT_EQ(Shown<GunRequiredView>(), 1u);
    auto* group = owner->GetView<GunRequiredView>()->GetComponent<Engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.0f);
    Frames(8);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1.0f);
    model->HideGunRequired(*owner);
    Frames(2);
    // The badge still counts as the owner's while it fades, so HasGunRequired turns false at the
    // release and not at the call to hide. That lies between 0.2 s and 0.6 s after the call.
    EXPECT_TRUE(model->HasGunRequired(*owner));
    EXPECT_LT(group->GetAlpha(), 1.0f);
    Frames(4);
    EXPECT_FALSE(model->HasGunRequired(*owner));
    EXPECT_FALSE(canvas->IsActiveSelf());
}

// The hide animation itself is not stopped, but its end no longer reaches the model: the element
// stays alive and stays in its owner's views.
TEST_F(WorldSpaceUITest, DisposeDropsPendingReleases) {
    TimedElement* element = nullptr;
    model->Show(*owner, false, element);
    model->HideEntity(*element, false);
    model->Dispose();
    // Frames goes on calling Update and LateUpdate, so both have to cope with a model that has
    // been disposed.
    Frames(6);  // the hide ends after the model let go: nothing is released
    EXPECT_TRUE(element->IsAlive());
    EXPECT_EQ(owner->ViewCount(), 1u);
}

struct LabelCase {
    // Becomes the last part of the test's name, so it must be unique among the cases and hold only
    // letters, digits and underscores.
    const char* name;
    // Written into the label as a percentage: 1.5 becomes size=150%.
    float ratio;
    const char* color;
    int level;
    const char* label;
};

// Builds on the fixture for its registered types and its runtime; the pool and the model are not
// used by these cases.
class LowLevelLabelTest : public WorldSpaceUITest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(LowLevelLabelTest, TheLabelNamesTheLevelInItsSizeAndColour) {
    const LabelCase& c = GetParam();
    // The ratio goes in as a bare JSON number, 1.5 as 1.500000, and the colour as a quoted string,
    // so each case loads its own template with other field values.
    host.WriteContent("templates/Badge.json", std::string(R"({"name": "Badge", "components": [
        {"$type": "Tundralis.UI.LowLevelView", "fields": {"_levelNumberSizeRatio": )") +
                                                  std::to_string(c.ratio) + R"(, "_levelNumberColor": ")" + c.color +
                                                  R"("}}]})");
    Engine::GameObject* badge = host.GetRuntime().Instantiate(host.GetRuntime().LoadTemplate("Badge"));
    EXPECT_EQ(badge->GetComponent<LowLevelView>()->GetRequirementLabel(c.level), c.label);
}

// The cases cover the default style, a changed ratio and colour with a two-digit level, and a
// colour with eight digits, of which the label keeps the first six: #10203040 becomes #102030.
INSTANTIATE_TEST_SUITE_P(
    Cases, LowLevelLabelTest,
    ::testing::Values(
        LabelCase{"DefaultWhiteLevel7", 1.2f, "#FFFFFF", 7,
                  "LVL <size=120%><color=#FFFFFF>7</color><size=100%> REQUIRED"},
        LabelCase{"LargerOrangeLevel12", 1.5f, "#FF8000", 12,
                  "LVL <size=150%><color=#FF8000>12</color><size=100%> REQUIRED"},
        LabelCase{"AlphaIsLeftOut", 1.0f, "#10203040", 3,
                  "LVL <size=100%><color=#102030>3</color><size=100%> REQUIRED"}),
    [](const ::testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

// The badge's content starts 50 below the element and rises back to where it was laid out.
TEST_F(WorldSpaceUITest, TheLowLevelBadgeShowsItsLabelAndRisesIntoPlace) {
    LowLevelView* badge = nullptr;
    ASSERT_TRUE(model->Show(*owner, 1.7f, true, badge));
    // Show only takes and places the badge; the level and the icon come from Init, so the label is
    // read after it.
    badge->Init(7, "Icons/Axe");
    auto* label = badge->GetGameObject()->GetTransform().Find("Root/Label")->GetGameObject()->GetComponent<Engine::Text>();
    EXPECT_EQ(label->GetText(), "LVL <size=120%><color=#FFFFFF>7</color><size=100%> REQUIRED");
    auto* root = badge->GetGameObject()->GetTransform().Find("Root")->GetGameObject()->GetComponent<Engine::RectTransform>();
    // Read before any frame has run, so the starting height and half scale have to be set by
    // showing the badge, not by the first step of its animation.
    EXPECT_FLOAT_EQ(root->GetAnchoredPosition().y, -50.0f);
    EXPECT_FLOAT_EQ(root->GetTransform()->GetLocalScale().x, 0.5f);
    // After 0.3 s the rise is over: the height is back at the 20 set in the LowLevel template and
    // the scale is back at 1.
    Frames(3);
    EXPECT_NEAR(root->GetAnchoredPosition().y, 20.0f, 1e-4f);
    EXPECT_NEAR(root->GetTransform()->GetLocalScale().x, 1.0f, 1e-4f);
    // Brings the total to 2.8 s, past the end at 1.7 s and the fade that finishes around 2.2 s.
    Frames(25);  // expired at 1.7 s, faded out over 0.5 s
    EXPECT_FALSE(badge->IsAlive());
}

}  // namespace WorldSpaceUIModelTestsLocal
}  // namespace HudTests
