/*
 * Plays UI transitions on a small engine scene and checks when they report their end and what they
 * leave on screen. TransitionWorld owns the host, builds the scene and counts the finish calls
 * made through its Play. Two tables feed the parameterised tests: one brackets a run between two
 * frame counts, the other interrupts it early and expects silence. The fixture tests after them
 * cover restarts, overshoot, scaled time and bars shared by two transitions. A test adds a
 * component, hands it its targets, plays it, then steps frames.
 */
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/support/TestHost.h"
#include "ui_framework/transitions/UITransitionFadeIn.h"
#include "ui_framework/transitions/UITransitionFadeOut.h"
#include "ui_framework/transitions/UITransitionMovieAppearance.h"
#include "ui_framework/transitions/UITransitionMovieDisappearance.h"
#include "ui_framework/transitions/UITransitionMovieInstantAppearance.h"
#include "ui_framework/transitions/UITransitionMovieWithoutBlackBarsAppearance.h"
#include "ui_framework/transitions/UITransitionNone.h"
#include "ui_framework/transitions/UITransitionScaleUp.h"

namespace UiTests {
namespace TransitionTestsLocal {

using namespace Brask::UICore;

// An entity-like object with a canvas group, two letter-box bars and a header.
struct TransitionWorld {
    // Root comes first because Bar() and the header hang themselves under its transform. The host
    // is a member and so already exists when this body runs.
    TransitionWorld() {
        root = Engine::GameObject::Create("Movie");
        root->AddComponent<Engine::RectTransform>()->SetSizeDelta(glm::vec2(1080.0f, 1920.0f));
        group = root->AddComponent<Engine::CanvasGroup>();
        top = Bar("Top", 300.0f);
        bottom = Bar("Bottom", -300.0f);
        header = Engine::GameObject::Create("Header", &root->GetTransform())->AddComponent<Engine::Text>();
        header->SetText("<color=#FFFFFFFF>Chapter</color>");
    }

    template <typename T>
    T* Add() {
        return root->AddComponent<T>();
    }
    // Plays and counts the finish calls.
    void Play(UITransitionBase* transition) {
        // The callback captures this world, so the world has to outlive the run. Two transitions
        // played in one test add to the same counter.
        transition->Play([this] { ++finished; });
    }
    void Frames(int count) { host.StepFrames(count); }

    Engine::RectTransform* Bar(const char* name, float y) {
        auto* rect = Engine::GameObject::Create(name, &root->GetTransform())->AddComponent<Engine::RectTransform>();
        rect->SetAnchoredPosition(glm::vec2(0.0f, y));
        return rect;
    }

    Tests::TestHost host;
    Engine::GameObject* root = nullptr;
    Engine::CanvasGroup* group = nullptr;
    Engine::RectTransform* top = nullptr;
    Engine::RectTransform* bottom = nullptr;
    Engine::Text* header = nullptr;
    int finished = 0;
};

// One row of the timing table. `make` adds and configures the transition without playing it, and
// the two frame counts bracket the end, so a run that is too short fails as well as one that is
// too long.
struct TimedCase {
    const char* name;
    // gtest finds this by argument-dependent lookup and shows the name in failures; without it the
    // struct would print as raw bytes.
    friend void PrintTo(const TimedCase& c, std::ostream* os) { *os << c.name; }
    std::function<UITransitionBase*(TransitionWorld&)> make;
    int stillRunningAfter;  // frames of 1/90 s
    // Counted from Play, not from stillRunningAfter, and not smaller than it, because the test
    // steps the difference.
    int doneBy;
    std::function<void(TransitionWorld&)> checkEnd;
};

class TimedTransitions : public ::testing::TestWithParam<TimedCase> {};

// With the time scale at 0, a transition that counted game time would not advance. FadeIn steps 5
// frames (0.056 s) without a report, 6 more to reach 11 (0.122 s) with one, then 30 extra that
// would expose a second.
TEST_P(TimedTransitions, EndOnceOnRealTimeWhileTheGameIsPaused) {
    TransitionWorld world;
    Engine::Time::SetTimeScale(0.0f);
    UITransitionBase* transition = GetParam().make(world);
    world.Play(transition);
    world.Frames(GetParam().stillRunningAfter);
    EXPECT_EQ(world.finished, 0);
    world.Frames(GetParam().doneBy - GetParam().stillRunningAfter);
    EXPECT_EQ(world.finished, 1);
    world.Frames(30);
    EXPECT_EQ(world.finished, 1);
    GetParam().checkEnd(world);
}

const TimedCase kTimed[] = {
    {"FadeIn",
     [](TransitionWorld& w) {
         auto* fade = w.Add<UITransitionFadeIn>();
         fade->SetCanvasGroup(w.group);
         return fade;
     },
     5, 11, [](TransitionWorld& w) { EXPECT_FLOAT_EQ(w.group->GetAlpha(), 1.0f); }},
    {"FadeOut",
     [](TransitionWorld& w) {
         auto* fade = w.Add<UITransitionFadeOut>();
         fade->SetCanvasGroup(w.group);
         w.group->SetAlpha(0.6f);
         return fade;
     },
     5, 11, [](TransitionWorld& w) { EXPECT_FLOAT_EQ(w.group->GetAlpha(), 0.0f); }},
    {"ScaleUp", [](TransitionWorld& w) { return w.Add<UITransitionScaleUp>(); }, 20, 33,
     [](TransitionWorld& w) { EXPECT_EQ(w.root->GetTransform().GetLocalScale(), glm::vec3(1.0f)); }},
    {"MovieAppearance",
     [](TransitionWorld& w) {
         auto* movie = w.Add<UITransitionMovieAppearance>();
         movie->SetDecorations(w.top, w.bottom, w.header);
         return movie;
     },
     80, 92,
     [](TransitionWorld& w) {
         EXPECT_EQ(w.top->GetAnchoredPosition().y, 0.0f);
         EXPECT_EQ(w.bottom->GetAnchoredPosition().y, 0.0f);
         EXPECT_FLOAT_EQ(w.header->GetAlpha(), 1.0f);
         EXPECT_TRUE(w.top->GetGameObject()->IsActiveSelf());
     }},
    {"MovieDisappearance",
     [](TransitionWorld& w) {
         auto* movie = w.Add<UITransitionMovieDisappearance>();
         movie->SetDecorations(w.top, w.bottom, w.header);
         // The bars were handed over at 300 and -300. Moving them to 0 now gives the transition a
         // distance to cover back to those two places.
         w.top->SetAnchoredPosition(glm::vec2(0.0f));
         w.bottom->SetAnchoredPosition(glm::vec2(0.0f));
         return movie;
     },
     80, 92,
     [](TransitionWorld& w) {
         EXPECT_EQ(w.top->GetAnchoredPosition().y, 300.0f);
         EXPECT_EQ(w.bottom->GetAnchoredPosition().y, -300.0f);
         EXPECT_FLOAT_EQ(w.header->GetAlpha(), 0.0f);
         EXPECT_FALSE(w.top->GetGameObject()->IsActiveSelf());
         EXPECT_FALSE(w.bottom->GetGameObject()->IsActiveSelf());
     }},
};

INSTANTIATE_TEST_SUITE_P(Transitions, TimedTransitions, ::testing::ValuesIn(kTimed),
                         [](const ::testing::TestParamInfo<TimedCase>& info) { return std::string(info.param.name); });

struct InterruptCase {
    const char* name;
    friend void PrintTo(const InterruptCase& c, std::ostream* os) { *os << c.name; }
    std::function<UITransitionBase*(TransitionWorld&)> make;
};

class InterruptedTransitions : public ::testing::TestWithParam<InterruptCase> {};

// Two frames leave even the fades running, since the timing table has them unfinished at 5. The
// 200 frames after the interrupt are more than twice the longest window of 92, so a late report
// would still be counted.
TEST_P(InterruptedTransitions, NeverReportTheirEnd) {
    TransitionWorld world;
    UITransitionBase* transition = GetParam().make(world);
    world.Play(transition);
    world.Frames(2);
    transition->Interrupt();
    world.Frames(200);
    EXPECT_EQ(world.finished, 0);
}

// Transitions that report inside Play can't be rows here: their count would be 1 before Interrupt
// is even called.
const InterruptCase kInterrupted[] = {
    {"FadeIn",
     [](TransitionWorld& w) {
         auto* fade = w.Add<UITransitionFadeIn>();
         fade->SetCanvasGroup(w.group);
         return fade;
     }},
    {"FadeOut",
     [](TransitionWorld& w) {
         auto* fade = w.Add<UITransitionFadeOut>();
         fade->SetCanvasGroup(w.group);
         return fade;
     }},
    {"ScaleUp", [](TransitionWorld& w) { return w.Add<UITransitionScaleUp>(); }},
    {"MovieAppearance",
     [](TransitionWorld& w) {
         auto* movie = w.Add<UITransitionMovieAppearance>();
         movie->SetDecorations(w.top, w.bottom, w.header);
         return movie;
     }},
    {"MovieDisappearance",
     [](TransitionWorld& w) {
         auto* movie = w.Add<UITransitionMovieDisappearance>();
         movie->SetDecorations(w.top, w.bottom, w.header);
         return movie;
     }},
};

INSTANTIATE_TEST_SUITE_P(Transitions, InterruptedTransitions, ::testing::ValuesIn(kInterrupted),
                         [](const ::testing::TestParamInfo<InterruptCase>& info) {
                             return std::string(info.param.name);
                         });

class Transitions : public ::testing::Test {
protected:
    TransitionWorld world;
};

// Play and Interrupt each call the stored callback, hence 1 and then 2. Playing with nullptr
// replaces that callback with an empty one, so the next Interrupt has nothing to call and the
// count stays at 2.
TEST_F(Transitions, NoneReportsBeforePlayReturnsAndAgainOnInterrupt) {
    auto* none = world.Add<UITransitionNone>();
    world.Play(none);
    EXPECT_EQ(world.finished, 1);
    none->Interrupt();
    EXPECT_EQ(world.finished, 2);
    none->Play(nullptr);
    none->Interrupt();
    EXPECT_EQ(world.finished, 2);
}

TEST_F(Transitions, AFadeInStartsTransparentAndAFadeOutFromWhereItIs) {
    auto* in = world.Add<UITransitionFadeIn>();
    in->SetCanvasGroup(world.group);
    world.Play(in);
    EXPECT_EQ(world.group->GetAlpha(), 0.0f);
    // 20 frames go past the fade-in's window of 11, so it has stopped writing the alpha before the
    // fade-out takes over.
    world.Frames(20);

    auto* out = world.Add<UITransitionFadeOut>();
    out->SetCanvasGroup(world.group);
    world.group->SetAlpha(0.5f);
    world.Play(out);
    EXPECT_EQ(world.group->GetAlpha(), 0.5f);
    world.Frames(1);
    EXPECT_LT(world.group->GetAlpha(), 0.5f);
    EXPECT_GT(world.group->GetAlpha(), 0.0f);
}

TEST_F(Transitions, AFadeOutIsOpaqueAgainOnceItsObjectIsDeactivated) {
    auto* out = world.Add<UITransitionFadeOut>();
    out->SetCanvasGroup(world.group);
    world.Play(out);
    world.Frames(20);
    ASSERT_EQ(world.group->GetAlpha(), 0.0f);
    // No frame is stepped after this, so the alpha has to come back during the deactivation
    // itself, not in a later update.
    world.root->SetActive(false);
    EXPECT_EQ(world.group->GetAlpha(), 1.0f);
}

TEST_F(Transitions, ANewPlayDropsTheCallbackOfTheRunningOne) {
    auto* in = world.Add<UITransitionFadeIn>();
    in->SetCanvasGroup(world.group);
    int first = 0;
    in->Play([&] { ++first; });
    world.Frames(3);
    // Three frames are short of the fade's end, so this restarts a running transition. The 20
    // frames that follow cover one whole new run.
    world.Play(in);
    world.Frames(20);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(world.finished, 1);
}

TEST_F(Transitions, AScaleUpGrowsFromItsStartingScaleAndOvershoots) {
    auto* scale = world.Add<UITransitionScaleUp>();
    scale->SetScalingObject(world.top);
    world.Play(scale);
    EXPECT_EQ(world.top->GetTransform()->GetLocalScale(), glm::vec3(0.0f));
    float largest = 0.0f;
    for (int i = 0; i < 40; ++i) {
        world.Frames(1);
        // The peak lies somewhere inside the run, so the scale is sampled after each frame; the
        // end value of 1 alone would hide the overshoot.
        largest = std::max(largest, world.top->GetTransform()->GetLocalScale().x);
    }
    EXPECT_GT(largest, 1.0f);
    EXPECT_EQ(world.top->GetTransform()->GetLocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(world.root->GetTransform().GetLocalScale(), glm::vec3(1.0f));
}

// On game time, 90 frames at scale 0 add nothing, although the timing table has an unscaled run
// over by frame 33. Once the scale is 1 again, 40 frames are enough.
TEST_F(Transitions, AScaleUpOnScaledTimeWaitsForTheGame) {
    auto* scale = world.Add<UITransitionScaleUp>();
    scale->SetUnscaled(false);
    Engine::Time::SetTimeScale(0.0f);
    world.Play(scale);
    world.Frames(90);
    EXPECT_EQ(world.finished, 0);
    Engine::Time::SetTimeScale(1.0f);
    world.Frames(40);
    EXPECT_EQ(world.finished, 1);
}

TEST_F(Transitions, AnAppearanceAfterADisappearanceSlidesTheBarsBackFromOffScreen) {
    auto* away = world.Add<UITransitionMovieDisappearance>();
    away->SetDecorations(world.top, world.bottom, world.header);
    auto* back = world.Add<UITransitionMovieAppearance>();
    back->SetDecorations(world.top, world.bottom, world.header);
    // Both transitions received the bars at their outer places. The top bar moves to 0 afterwards,
    // standing as if it were on screen.
    world.top->SetAnchoredPosition(glm::vec2(0.0f));
    world.Play(away);
    world.Frames(100);
    ASSERT_EQ(world.top->GetAnchoredPosition().y, 300.0f);

    world.Play(back);
    EXPECT_TRUE(world.top->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(world.header->GetAlpha(), 0.0f);
    // 45 frames are about halfway, hence the strict bounds on both sides. With 50 more the run is
    // at 95, past its window of 92, and each transition has reported once.
    world.Frames(45);
    EXPECT_GT(world.top->GetAnchoredPosition().y, 0.0f);
    EXPECT_LT(world.top->GetAnchoredPosition().y, 300.0f);
    EXPECT_LT(world.bottom->GetAnchoredPosition().y, 0.0f);
    world.Frames(50);
    EXPECT_EQ(world.top->GetAnchoredPosition().y, 0.0f);
    EXPECT_EQ(world.finished, 2);
}

TEST_F(Transitions, TheDisappearanceFadesTheHeaderOnlyInItsSecondHalf) {
    auto* away = world.Add<UITransitionMovieDisappearance>();
    away->SetDecorations(world.top, world.bottom, world.header);
    world.header->SetAlpha(1.0f);
    world.Play(away);
    // 40 frames are 0.44 s of a run of about 1 s, still the first half. After 30 more, at 0.78 s,
    // the header must be partly faded.
    world.Frames(40);
    EXPECT_EQ(world.header->GetAlpha(), 1.0f);
    world.Frames(30);
    EXPECT_LT(world.header->GetAlpha(), 1.0f);
    EXPECT_GT(world.header->GetAlpha(), 0.0f);
}

TEST_F(Transitions, TheInstantAppearanceReportsAtOnceWhileItsHeaderFadesIn) {
    auto* instant = world.Add<UITransitionMovieInstantAppearance>();
    instant->SetDecorations(world.top, world.bottom, world.header);
    // A hidden bar and an opaque header are the opposite of what Play has to set up, so the checks
    // can't pass on leftover state.
    world.top->GetGameObject()->SetActive(false);
    world.header->SetAlpha(1.0f);
    world.Play(instant);
    EXPECT_EQ(world.finished, 1);
    EXPECT_TRUE(world.top->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(world.top->GetAnchoredPosition().y, 0.0f);
    EXPECT_EQ(world.bottom->GetAnchoredPosition().y, 0.0f);
    EXPECT_EQ(world.header->GetAlpha(), 0.0f);
    world.Frames(45);
    EXPECT_GT(world.header->GetAlpha(), 0.0f);
    EXPECT_LT(world.header->GetAlpha(), 1.0f);
    EXPECT_EQ(world.header->GetText(), "<color=#FFFFFFFF>Chapter</color>");
}

TEST_F(Transitions, WithoutBlackBarsHidesTheBarsAndReportsAtOnce) {
    auto* bare = world.Add<UITransitionMovieWithoutBlackBarsAppearance>();
    bare->SetDecorations(world.top, world.bottom);
    world.Play(bare);
    EXPECT_EQ(world.finished, 1);
    EXPECT_FALSE(world.top->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(world.bottom->GetGameObject()->IsActiveSelf());
}

TEST_F(Transitions, AnInterruptedAppearanceTakesItsDecorationsAway) {
    auto* movie = world.Add<UITransitionMovieAppearance>();
    movie->SetDecorations(world.top, world.bottom, world.header);
    world.Play(movie);
    world.Frames(30);
    // At 30 frames the appearance is still under way. The decorations have to go within this call,
    // as no frame follows before the checks.
    movie->Interrupt();
    EXPECT_FALSE(world.top->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(world.header->GetAlpha(), 0.0f);
}

}  // namespace TransitionTestsLocal
}  // namespace UiTests
