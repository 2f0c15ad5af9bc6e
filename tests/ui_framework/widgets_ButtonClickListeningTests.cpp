/*
 * Checks that a ButtonClickListening keeps at most one listener on one button and takes it away
 * when stopped, retargeted, overwritten or destroyed. ClickCountingView ties it to a component's
 * life: enabling starts the listening, disabling stops it, and clicks are counted in between. The
 * tests mostly read the button's listener count, then invoke its click event to see who is still
 * called. Buttons and views are also destroyed in either order.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "tests/ui_framework/widgets_Fixture.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"

namespace ButtonClickListeningTestsLocal {

using Brask::UICore::ButtonClickListening;
using Brask::UICore::UIButton;
using Brask::UICore::UIButtonEvent;

// A view that listens to its button while enabled, as the HUD's views do.
class ClickCountingView : public Engine::Component {
public:
    ENGINE_CLASS(ClickCountingView, Component)
    void OnClick() { ++clicks; }

    Engine::Ref<UIButton> button;
    ButtonClickListening listening;
    int clicks = 0;
    int enables = 0;

protected:
    void OnEnable() override {
        ++enables;
        // Enabling again repeats this call with the same object and method, so the earlier
        // listener must be gone or replaced for a click to count once.
        listening.Listen(button.Get(), {this, &ClickCountingView::OnClick});
    }
    void OnDisable() override { listening.Stop(); }
};

class ButtonClickListenings : public WidgetTests::WidgetWorld {
protected:
    UIButton* MakeButton(const char* name = "Button") { return MakeWidget<UIButton>(name, canvas); }

    // A view, on an object of its own, that listens to `target`.
    ClickCountingView* MakeView(UIButton* target) {
        // Kept inactive until the button is set, because OnEnable reads it. On an active object it
        // would run inside AddComponent, with no button to listen to.
        Engine::GameObject* object = MakeInactive("View", canvas);
        auto* view = object->AddComponent<ClickCountingView>();
        view->button = target;
        object->SetActive(true);
        return view;
    }
};

TEST_F(ButtonClickListenings, ListeningTwiceAddsOnceWhateverTheAction) {
    UIButton* button = MakeButton();
    int calls = 0;
    const UIButtonEvent::Action counting([&] { ++calls; });
    struct Case {
        const char* name;
        UIButtonEvent::Action first;
        UIButtonEvent::Action second;
    };
    // A lambda action equals only its copies, so the second of two fresh ones
    // must take the first one's place, not join it.
    const std::vector<Case> cases = {
        {"same action", counting, counting},
        {"fresh lambdas", UIButtonEvent::Action([&] { ++calls; }), UIButtonEvent::Action([&] { ++calls; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls = 0;
        // Scoped to the loop body, so its destructor removes the listener before the next case
        // counts from zero. The check after the loop sees the same for the last case.
        ButtonClickListening listening;
        listening.Listen(button, c.first);
        listening.Listen(button, c.second);
        EXPECT_TRUE(listening.IsListening());
        EXPECT_EQ(button->onClick().ListenerCount(), 1u);
        button->onClick().Invoke();
        EXPECT_EQ(calls, 1);
    }
    EXPECT_EQ(button->onClick().ListenerCount(), 0u);
}

TEST_F(ButtonClickListenings, AViewListensOnlyWhileEnabledAndOnceAfterEveryReEnable) {
    UIButton* button = MakeButton();
    ClickCountingView* view = MakeView(button);
    button->onClick().Invoke();
    EXPECT_EQ(view->clicks, 1);

    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE(cycle);
        view->SetEnabled(false);
        EXPECT_FALSE(view->listening.IsListening());
        EXPECT_EQ(button->onClick().ListenerCount(), 0u);
        const int before = view->clicks;
        button->onClick().Invoke();
        EXPECT_EQ(view->clicks, before);

        view->SetEnabled(true);
        EXPECT_EQ(button->onClick().ListenerCount(), 1u);
        button->onClick().Invoke();
        EXPECT_EQ(view->clicks, before + 1);
    }
    // One enable from MakeView plus one for each of the three cycles.
    EXPECT_EQ(view->enables, 4);
}

TEST_F(ButtonClickListenings, ListeningToAnotherButtonLeavesTheFirst) {
    UIButton* first = MakeButton("First");
    UIButton* second = MakeButton("Second");
    ClickCountingView* view = MakeView(first);
    // The view already listens to the first button through OnEnable, so this has to remove that
    // listener as well as add the new one.
    view->listening.Listen(second, {view, &ClickCountingView::OnClick});
    EXPECT_EQ(first->onClick().ListenerCount(), 0u);
    EXPECT_EQ(second->onClick().ListenerCount(), 1u);
    // A missing button only stops.
    view->listening.Listen(nullptr, {view, &ClickCountingView::OnClick});
    EXPECT_FALSE(view->listening.IsListening());
    EXPECT_EQ(second->onClick().ListenerCount(), 0u);
}

TEST_F(ButtonClickListenings, StoppingOrDisablingAfterTheButtonIsFreedIsSafe) {
    UIButton* button = MakeButton();
    ClickCountingView* view = MakeView(button);
    UIButton* other = MakeButton("Other");
    // Held by pointer so that the test can run its destructor at a chosen moment, after its button
    // is gone and after Stop has already been called.
    auto kept = std::make_unique<ButtonClickListening>(other, UIButtonEvent::Action([] {}));
    Engine::Destroy(button->GetGameObject());
    Engine::Destroy(other->GetGameObject());
    host.StepFrames(1);

    view->SetEnabled(false);
    EXPECT_FALSE(view->listening.IsListening());
    // And the view enabled again with its button gone listens to nothing.
    view->SetEnabled(true);
    EXPECT_FALSE(view->listening.IsListening());
    kept->Stop();
    EXPECT_FALSE(kept->IsListening());
    kept.reset();
}

TEST_F(ButtonClickListenings, DestroyingTheListeningOrItsViewStopsIt) {
    UIButton* button = MakeButton();
    {
        ButtonClickListening scoped(button, UIButtonEvent::Action([] {}));
        EXPECT_EQ(button->onClick().ListenerCount(), 1u);
    }
    EXPECT_EQ(button->onClick().ListenerCount(), 0u);

    // Moved into a list that grows, each still stops its own once cleared.
    std::vector<ButtonClickListening> list;
    for (int i = 0; i < 5; ++i) list.emplace_back(button, UIButtonEvent::Action([] {}));
    EXPECT_EQ(button->onClick().ListenerCount(), 5u);
    ButtonClickListening moved = std::move(list.front());
    // Erasing shifts the others down by move assignment, over the moved-from front. Four stay in
    // the list and one lives in `moved`, so the button still has 5 listeners; clearing the list
    // then leaves 1.
    list.erase(list.begin());
    EXPECT_EQ(button->onClick().ListenerCount(), 5u);
    list.clear();
    EXPECT_EQ(button->onClick().ListenerCount(), 1u);
    // Assigning an empty listening over a live one has to stop the live one first, or its listener
    // would stay on the button with no owner.
    moved = ButtonClickListening();
    EXPECT_EQ(button->onClick().ListenerCount(), 0u);

    ClickCountingView* view = MakeView(button);
    EXPECT_EQ(button->onClick().ListenerCount(), 1u);
    // Here the button outlives the view, the reverse of the test above, so a listener left behind
    // would show in the count.
    Engine::Destroy(view->GetGameObject());
    host.StepFrames(1);
    EXPECT_EQ(button->onClick().ListenerCount(), 0u);
}

}  // namespace ButtonClickListeningTestsLocal
