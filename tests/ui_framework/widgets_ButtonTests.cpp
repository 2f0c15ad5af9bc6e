/*
 * Drives buttons with simulated pointer input and checks which events, sounds, scales and sprites
 * result. Buttons builds its widgets in code and covers press animation, dragging inside a scroll
 * view, the listener list of UIButtonEvent and sprite swapping. AuthoredButtons loads a scene from
 * JSON instead and finds its buttons by path, so field loading and canvas groups take part too. In
 * a press, onTap fires on the way down, and the sound and then onClick on release. Animation
 * checks have to let time pass between the two.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScrollRect.h"
#include "tests/ui_framework/widgets_Fixture.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"
#include "ui_framework/widgets/UIButtonWithVisuals.h"

namespace ButtonTestsLocal {

using namespace WidgetTests;
using Brask::UICore::UIButton;
using Brask::UICore::UIButtonEvent;

class Buttons : public WidgetWorld {
protected:
    UIButton* MakeAnimatedButton(const std::function<void(UIButton&)>& more = {}) {
        return MakeWidget<UIButton>("Button", canvas, [&](UIButton& button) {
            button.SetResizingTransform(button.GetTransform());
            // Calling an empty std::function throws, so the default argument has to be tested
            // before use.
            if (more) more(button);
        });
    }
    float Scale(const UIButton& button) const { return button.GetTransform()->GetLocalScale().x; }

    std::vector<std::string> journal;
};

TEST_F(Buttons, APressAndReleaseTapsShrinksComesBackAndClicks) {
    FakeClickSound sound(&journal);
    KorvaneAudio::IUiClickSound::SetCurrent(&sound);
    UIButton* button = MakeAnimatedButton();
    button->onTap().AddListener(UIButtonEvent::Action([&] { journal.push_back("tap"); }));
    button->onClick().AddListener(UIButtonEvent::Action([&] { journal.push_back("click"); }));

    Press();
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(journal, std::vector<std::string>{"tap"});
    host.StepFrames(9);  // 0.1 s: on the way (the out-back ease overshoots)
    EXPECT_LT(Scale(*button), 1.0f);
    EXPECT_NE(Scale(*button), 0.9f);
    Wait(0.2f);
    EXPECT_FLOAT_EQ(Scale(*button), 0.9f);

    Release();
    EXPECT_FALSE(button->IsPressed());
    // The order matters as much as the contents: the click sound is played before the click
    // listeners run.
    EXPECT_EQ(journal, (std::vector<std::string>{"tap", "sound", "click"}));
    EXPECT_EQ(sound.lastContext, button);
    Wait(0.2f);
    EXPECT_FLOAT_EQ(Scale(*button), 1.0f);
}

// With game time stopped an eased animation would not move, so the scale has to jump to 0.9 and
// back to 1 within the calls. That is why the comparisons are exact and no frame is stepped.
TEST_F(Buttons, WhileThePressAnimationIsPausedItSnaps) {
    UIButton* button = MakeAnimatedButton();
    Engine::Time::SetTimeScale(0.0f);
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        Press();
        EXPECT_EQ(Scale(*button), 0.9f);
        Release();
        // The release callback ran at once, so the next press shrinks again.
        EXPECT_EQ(Scale(*button), 1.0f);
    }
}

TEST_F(Buttons, ANonInteractableButtonReactsToNothing) {
    FakeClickSound sound;
    KorvaneAudio::IUiClickSound::SetCurrent(&sound);
    UIButton* button = MakeAnimatedButton();
    button->SetInteractable(false);
    int listened = 0;
    // The events are returned by reference, so their addresses are listed to attach one counter to
    // the four of them.
    for (UIButtonEvent* event : {&button->onTap(), &button->onClick(), &button->onDrag(), &button->onEndDrag()})
        event->AddListener(UIButtonEvent::Action([&] { ++listened; }));

    Press();
    MoveTo(ScreenCentre + glm::vec2(40.0f, 0.0f));
    Release();
    Wait(0.2f);
    EXPECT_EQ(listened, 0);
    EXPECT_EQ(sound.plays, 0);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(Scale(*button), 1.0f);
}

TEST_F(Buttons, AClickAfterADragCountsOnlyWhenTheButtonAllowsIt) {
    // The button sits in a scroll view's content in each case. `inScrollView` decides whether the
    // button is told about that ScrollRect and passes its drags on; without it the content must
    // stay where it is.
    struct Case {
        const char* name;
        bool ignoreClickAfterDrag;
        bool inScrollView;
        bool clicked;
    };
    const Case cases[] = {
        {"plain button: a drag keeps the click", false, false, true},
        {"ignoring clicks after drags", true, false, false},
        {"a drag forwarded to the scroll view", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject* view = MakeInactive("View", canvas, glm::vec2(400.0f));
        auto* scroll = view->AddComponent<Engine::ScrollRect>();
        Engine::GameObject* contentObject = MakeInactive("Content", view, glm::vec2(1200.0f, 400.0f));
        scroll->SetContent(contentObject->GetComponent<Engine::RectTransform>());
        scroll->SetVertical(false);
        // Inertia would let the content glide on after the release and blur the distance measured
        // below.
        scroll->SetInertia(false);
        contentObject->SetActive(true);
        view->SetActive(true);
        int clicks = 0, endDrags = 0;
        UIButton* button = MakeWidget<UIButton>("Button", contentObject, [&](UIButton& b) {
            b.SetIgnoreClickIfThereWasADrag(c.ignoreClickAfterDrag);
            if (c.inScrollView) b.SetParentScrollRect(scroll);
        });
        button->onClick().AddListener(UIButtonEvent::Action([&] { ++clicks; }));
        button->onEndDrag().AddListener(UIButtonEvent::Action([&] { ++endDrags; }));
        const float contentStart = contentObject->GetComponent<Engine::RectTransform>()->GetAnchoredPosition().x;

        Press();
        MoveTo(ScreenCentre + glm::vec2(-20.0f, 0.0f));
        // The first move starts the drag at -20 and this one carries it to -60, so a forwarded
        // drag shifts the content by -60 - (-20) = -40, not by the full 60.
        MoveTo(ScreenCentre + glm::vec2(-60.0f, 0.0f));
        Release();
        EXPECT_EQ(clicks, c.clicked ? 1 : 0);
        const float moved = contentObject->GetComponent<Engine::RectTransform>()->GetAnchoredPosition().x - contentStart;
        EXPECT_NEAR(moved, c.inScrollView ? -40.0f : 0.0f, 1e-3f);
        EXPECT_EQ(endDrags, c.inScrollView ? 1 : 0);

        // One frame later the drag is forgotten: a plain press clicks again.
        host.StepFrames(1);
        // This click adds one to whatever the drag gave: 2 where the drag kept its click, 1 where
        // it was dropped.
        Press();
        Release();
        EXPECT_EQ(clicks, c.clicked ? 2 : 1);
        // The next case puts its button at the same spot, so the old view has to be gone before
        // the pointer presses there again.
        Engine::Destroy(view);
        host.StepFrames(1);
    }
}

TEST_F(Buttons, AListenerIsAddedOnceAndTheListRunsAsItWasAtTheCall) {
    UIButtonEvent event;
    std::vector<std::string> calls;
    UIButtonEvent::Action first([&] { calls.push_back("first"); });
    // Declared empty first so that the lambda can capture it by reference and name itself. It is
    // assigned before it is added, so the stored copy equals the one passed to RemoveListener.
    UIButtonEvent::Action selfRemoving;
    selfRemoving = UIButtonEvent::Action([&] {
        calls.push_back("self");
        event.RemoveListener(selfRemoving);
    });
    UIButtonEvent::Action last([&] { calls.push_back("last"); });
    event.AddListener(first);
    event.AddListener(first);
    event.AddListener(selfRemoving);
    event.AddListener(last);
    EXPECT_EQ(event.ListenerCount(), 3u);

    // The first call runs all three although the second listener removes itself midway, so `last`
    // is not skipped. The second call runs the two that remain, which gives five entries.
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "self", "last", "first", "last"}));
}

TEST_F(Buttons, AMemberListenerEqualsItselfAndIsSkippedOnceItsObjectIsGone) {
    UIButton* target = MakeWidget<UIButton>("Target", canvas);
    UIButton* other = MakeWidget<UIButton>("Other", canvas);
    int clicks = 0;
    target->onClick().AddListener(UIButtonEvent::Action([&] { ++clicks; }));
    UIButtonEvent event;
    // A member listener that forwards a click to the target.
    struct Forwarder : Engine::Component {
        UIButton* to = nullptr;
        void Forward() {
            Engine::PointerEventData data;
            to->OnPointerClick(data);
        }
    };
    auto* forwarder = other->GetGameObject()->AddComponent<Forwarder>();
    forwarder->to = target;
    const UIButtonEvent::Action forward(forwarder, &Forwarder::Forward);
    event.AddListener(forward);
    // Built afresh from the same object and method, it equals `forward` and is not added again,
    // unlike two separately made lambda actions.
    event.AddListener(UIButtonEvent::Action(forwarder, &Forwarder::Forward));
    EXPECT_EQ(event.ListenerCount(), 1u);
    event.Invoke();
    EXPECT_EQ(clicks, 1);

    Engine::Destroy(other->GetGameObject());
    host.StepFrames(1);
    // The forwarder is gone with its object while `target` still exists, so a call that did get
    // through would raise clicks to 2.
    event.Invoke();
    EXPECT_EQ(clicks, 1);
    // An action can still be matched and removed after its object has been destroyed.
    event.RemoveListener(forward);
    EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST_F(Buttons, VisualsFollowInteractableOrLogWithoutAnImage) {
    using Brask::UICore::UIButtonWithVisuals;
    auto* button = MakeWidget<UIButtonWithVisuals>("Visual", canvas, [](UIButtonWithVisuals& b) {
        b.SetSprites("button_on", "button_off");
        b.SetButtonImage(b.GetComponent<Engine::Image>());
    });
    auto* image = button->GetComponent<Engine::Image>();
    button->SetInteractable(false);
    EXPECT_EQ(image->GetSprite(), "button_off");
    button->SetInteractable(true);
    EXPECT_EQ(image->GetSprite(), "button_on");

    // Without an image the state must still change, and the missing image is logged. The log is
    // compared as a whole, so the sprite swaps above must not have logged any error either.
    button->SetButtonImage(nullptr);
    button->SetInteractable(false);
    EXPECT_FALSE(button->Interactable());
    EXPECT_EQ(host.GetLog().Messages(Engine::LogLevel::Error),
              std::vector<std::string>{"UIButtonWithVisuals has no image to show its sprite on"});
}

// Authored buttons, tapped by object path as the host does.
class AuthoredButtons : public WidgetWorld {
protected:
    // The scene has to be written before LoadScene asks for it by name. PlayButton names its own
    // path as the transform to resize, while ShopButton's lock comes from its parent's
    // CanvasGroup.
    AuthoredButtons() {
        host.WriteContent("scenes/Menu.json", R"({"objects": [
          {"name": "UI", "components": [{"$type": "Engine.RectTransform"}, {"$type": "Engine.Canvas"}],
           "children": [
             {"name": "PlayButton", "components": [
               {"$type": "Engine.RectTransform", "fields": {"sizeDelta": [300, 120]}},
               {"$type": "Engine.Image"},
               {"$type": "Brask.UICore.UIButton", "fields": {"_resizingTransform": "UI/PlayButton", "_soundEffect": "SimpleClick"}}]},
             {"name": "Locked", "components": [
               {"$type": "Engine.RectTransform"},
               {"$type": "Engine.CanvasGroup", "fields": {"interactable": false}}],
              "children": [
                {"name": "ShopButton", "components": [
                  {"$type": "Engine.RectTransform", "fields": {"sizeDelta": [300, 120], "anchoredPosition": [0, 400]}},
                  {"$type": "Engine.Image"},
                  {"$type": "Brask.UICore.UIButton"}]}]}]}]})");
        host.GetRuntime().LoadScene("Menu");
    }

    // Gives null both when the path finds no object and when that object has no UIButton, so
    // callers assert before using it.
    UIButton* ButtonAt(const char* path) {
        Engine::GameObject* object = host.GetRuntime().FindByPath(path);
        return object != nullptr ? object->GetComponent<UIButton>() : nullptr;
    }
};

TEST_F(AuthoredButtons, ATapOnAButtonByPathRunsItsClickHandler) {
    FakeClickSound sound;
    KorvaneAudio::IUiClickSound::SetCurrent(&sound);
    UIButton* button = ButtonAt("UI/PlayButton");
    ASSERT_NE(button, nullptr);
    int clicks = 0;
    button->onClick().AddListener(UIButtonEvent::Action([&] { ++clicks; }));

    // Tap covers the whole press and release, so the button must not be left pressed afterwards.
    EXPECT_TRUE(Engine::EventSystem::Tap(*button->GetGameObject()));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sound.plays, 1);
    EXPECT_FALSE(button->IsPressed());
}

TEST_F(AuthoredButtons, AClickUnderANonInteractableCanvasGroupDoesNothing) {
    UIButton* button = ButtonAt("UI/Locked/ShopButton");
    ASSERT_NE(button, nullptr);
    int reactions = 0;
    button->onTap().AddListener(UIButtonEvent::Action([&] { ++reactions; }));
    button->onClick().AddListener(UIButtonEvent::Action([&] { ++reactions; }));

    // Tried both ways: Tap reports that it was refused, and a pointer press at the button's
    // anchored position of (0, 400) gets no reaction either.
    EXPECT_FALSE(Engine::EventSystem::Tap(*button->GetGameObject()));
    Press(ScreenCentre + glm::vec2(0.0f, 400.0f));
    Release();
    EXPECT_EQ(reactions, 0);

    // The same button clicks once its group lets it.
    host.GetRuntime().FindByPath("UI/Locked")->GetComponent<Engine::CanvasGroup>()->SetInteractable(true);
    // One press now raises the counter twice, for onTap and for onClick. A total of exactly 2 also
    // shows that the refused attempts were not delivered late.
    Press(ScreenCentre + glm::vec2(0.0f, 400.0f));
    Release();
    EXPECT_EQ(reactions, 2);
}

}  // namespace ButtonTestsLocal
