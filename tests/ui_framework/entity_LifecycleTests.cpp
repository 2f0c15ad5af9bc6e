/*
 * Checks how a UI entity reacts to lifecycle notifications: its state flags, the order of its
 * events, its particles and its choice of transitions. Some tests send notifications straight to a
 * window built in code, which isolates a single step; others go through show and hide requests and
 * frames, which brings in the stack and the pool. The flags are derived from the sequence of
 * notifications, so a test has to send them in the order a real show or hide would.
 */
#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/ParticleRenderer.h"
#include "tests/ui_framework/UiFixture.h"
#include "ui_framework/transitions/UITransitionFadeIn.h"
#include "ui_framework/transitions/UITransitionScaleUp.h"

namespace UiTests {
namespace LifecycleTestsLocal {

using N = UIEntityNotification;

class EntityLifecycle : public UiFixture {
protected:
    // A window assembled in code, outside the pool.
    WindowA* MakeWindow() {
        // The canvas is handed over explicitly because no template fills the window's fields here.
        Engine::GameObject* object = Engine::GameObject::Create("W");
        auto* window = object->AddComponent<WindowA>();
        window->SetCanvas(object->AddComponent<Engine::Canvas>());
        return window;
    }
};

struct FlagsCase {
    const char* name;
    // Makes GoogleTest print the case name in failure output instead of the bytes of the struct.
    friend void PrintTo(const FlagsCase& c, std::ostream* os) { *os << c.name; }
    // Sent in this order to a fresh entity; the three flags are what must hold after the last one.
    std::vector<N> notifications;
    bool created, visible, fullyVisible;
};

class EntityFlags : public ::testing::TestWithParam<FlagsCase> {};

TEST_P(EntityFlags, FollowTheNotifications) {
    UiWorld world;
    auto* entity = Engine::GameObject::Create("E")->AddComponent<WindowA>();
    for (N notification : GetParam().notifications) entity->Notify(notification, &world.bridge);
    EXPECT_EQ(entity->IsCreated(), GetParam().created);
    EXPECT_EQ(entity->IsVisible(), GetParam().visible);
    EXPECT_EQ(entity->IsFullyVisible(), GetParam().fullyVisible);
    // The observer for reactive bindings lives exactly as long as the created state, so it has no
    // column of its own in the table.
    EXPECT_EQ(entity->IsReactivePropertyObserverAlive(), GetParam().created);
}

// A window stays visible while it hides but stops being fully visible at once. HidingCompleted
// leaves it created, so it can be shown again without a second Created, as ReactivatedAfterHide
// does. Released clears all three flags even when no hide came first.
const FlagsCase kFlags[] = {
    {"Idle", {}, false, false, false},
    {"Created", {N::Created}, true, false, false},
    {"ShowingStarted", {N::Created, N::ShowingStarted}, true, true, false},
    {"Shown", {N::Created, N::ShowingStarted, N::ShowingCompleted}, true, true, true},
    {"HidingStarted", {N::Created, N::ShowingStarted, N::ShowingCompleted, N::HidingStarted}, true, true, false},
    {"Hidden", {N::Created, N::ShowingStarted, N::ShowingCompleted, N::HidingStarted, N::HidingCompleted}, true,
     false, false},
    {"ReleasedWhileShown", {N::Created, N::ShowingStarted, N::ShowingCompleted, N::Released}, false, false, false},
    {"ReactivatedAfterHide",
     {N::Created, N::ShowingStarted, N::ShowingCompleted, N::HidingStarted, N::HidingCompleted, N::ShowingStarted,
      N::ShowingCompleted},
     true, true, true},
};

INSTANTIATE_TEST_SUITE_P(Entity, EntityFlags, ::testing::ValuesIn(kFlags),
                         [](const ::testing::TestParamInfo<FlagsCase>& info) { return std::string(info.param.name); });

// The recorded full or partial state pins down when the flag changes. On completion the bridge is
// told first and still sees a partly visible window, while the entity's own event already sees a
// full one. On hiding, the entity's event still sees it full, so the flag drops after that event.
TEST_F(EntityLifecycle, EachStepRaisesHookBridgeAndEntityEventsInOrder) {
    WindowA* window = MakeWindow();
    std::vector<std::string> seen;
    window->ShowingStarted.Subscribe([&] { seen.push_back("entity started"); });
    window->ShowingCompleted.Subscribe([&](UIEntity* e) {
        seen.push_back(std::string("entity completed ") + (e->IsFullyVisible() ? "full" : "partial"));
    });
    window->HidingStarted.Subscribe([&](UIEntity* e) {
        seen.push_back(std::string("entity hiding ") + (e->IsFullyVisible() ? "full" : "partial"));
    });
    window->TooltipOwnerHidingStarted.Subscribe([&](ITooltipsOwner* owner) {
        seen.push_back(owner == static_cast<ITooltipsOwner*>(window) ? "tooltips" : "other");
    });
    window->HintsOwnerHidingStarted.Subscribe([&](IHintsOwner*) { seen.push_back("hints"); });
    bridge.UIEntityShowingCompleted.Subscribe([&](UIEntity* e) {
        seen.push_back(std::string("bridge completed ") + (e->IsFullyVisible() ? "full" : "partial"));
    });
    bridge.UIEntityHidingStarted.Subscribe([&](UIEntity*) { seen.push_back("bridge hiding"); });
    bridge.UIEntityShowingStarted.Subscribe([&](UIEntity*) { seen.push_back("bridge started"); });

    for (N n : {N::Created, N::ShowingStarted, N::ShowingCompleted, N::HidingStarted}) window->Notify(n, &bridge);
    EXPECT_EQ(seen, (std::vector<std::string>{"bridge started", "entity started", "bridge completed partial",
                                              "entity completed full", "tooltips", "hints", "bridge hiding",
                                              "entity hiding full"}));
}

TEST_F(EntityLifecycle, AWindowTellsItsTooltipsAndHintsBeforeItsHideTransitionPlays) {
    Show<WindowB>(ShowInHierarchyStrategy::OnTop);
    Frames();
    auto* window = static_cast<Window*>(Stack().GetLeaf());
    window->TooltipOwnerHidingStarted.Subscribe([](ITooltipsOwner*) { Journal().push_back("tooltips"); });
    window->HintsOwnerHidingStarted.Subscribe([](IHintsOwner*) { Journal().push_back("hints"); });
    // The comparison below starts with the hide, so what the show wrote to the journal must not
    // count.
    Mark();
    Hide<WindowB>(HideInHierarchyStrategy::Default);
    Frames();
    // Tooltips and hints come before the bridge event and the transition, so whatever hangs on the
    // window can go before it starts to move. Released precedes HidingCompleted.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"tooltips", "hints", "HidingStarted B", "B.hide", "Released B",
                                                   "HidingCompleted B"}));
}

TEST_F(EntityLifecycle, ParticlesSortAboveTheCanvasWhileShownAndStopWhenHidden) {
    WindowA* window = MakeWindow();
    Engine::GameObject* sparks = Engine::GameObject::Create("Sparks", window->GetTransform());
    auto* renderer = sparks->AddComponent<Engine::ParticleRenderer>();
    // Switched off first, so that finding it enabled later proves that the notification did it.
    renderer->SetEnabled(false);
    window->SetParticles({renderer});
    window->GetCanvas()->SetSortingOrder(15);

    window->Notify(N::ShowingStarted, &bridge);
    EXPECT_TRUE(renderer->IsEnabled());
    // Particles sort one above the canvas of their window: 15 + 1 = 16.
    EXPECT_EQ(renderer->GetSortingOrder(), 16);
    window->Notify(N::HidingCompleted, &bridge);
    EXPECT_FALSE(renderer->IsEnabled());
    // Gaining focus switches the particles on again, even without a new ShowingStarted.
    window->OnFocus(true);
    EXPECT_TRUE(renderer->IsEnabled());
}

TEST_F(EntityLifecycle, AReactivatedWindowRestartsItsParticlesAboveItsCanvas) {
    Show<WindowA>(ShowInHierarchyStrategy::OnTop);
    Frames();
    UIEntity* a = Stack().GetLeaf();
    auto* renderer = Engine::GameObject::Create("Sparks", a->GetTransform())->AddComponent<Engine::ParticleRenderer>();
    // The particles are attached after A has been shown, so their order is first set when A is
    // reactivated.
    a->SetParticles({renderer});
    // HideAllCut keeps A in the stack, so hiding B later brings the same A back rather than
    // creating a new one.
    Show<WindowB>(ShowInHierarchyStrategy::HideAllCut);
    Frames();
    ASSERT_FALSE(renderer->IsEnabled());
    Hide<WindowB>(HideInHierarchyStrategy::DefaultCut);
    Frames();
    // A was at 5 when reactivated; its canvas keeps that order.
    EXPECT_EQ(renderer->GetSortingOrder(), 6);
    EXPECT_TRUE(renderer->IsEnabled());
}

TEST_F(EntityLifecycle, TransitionChoiceOverridesAndDefaults) {
    WindowA* window = MakeWindow();
    auto* recording = Engine::GameObject::Create("R", window->GetTransform())->AddComponent<RecordingTransition>();
    auto* fade = Engine::GameObject::Create("F", window->GetTransform())->AddComponent<UITransitionFadeIn>();
    window->SetShowTransitions({recording, fade});
    window->SetHideTransitions({recording, fade});

    // Without an override the first transition in the list is used.
    EXPECT_EQ(window->GetShowTransition(), recording);
    window->OverrideShowTransition<UITransitionFadeIn>();
    EXPECT_EQ(window->GetShowTransition(), fade);
    // An override lasts for one show; completing it returns the choice to the first in the list.
    window->Notify(N::ShowingCompleted, &bridge);
    EXPECT_EQ(window->GetShowTransition(), recording);

    window->OverrideShowTransition<UITransitionFadeIn>();
    // The window has no scale-up transition. For a show, asking for a missing type also drops the
    // earlier fade override, so the choice falls back to the first in the list.
    window->OverrideShowTransition<UITransitionScaleUp>();
    EXPECT_EQ(window->GetShowTransition(), recording);

    window->OverrideHideTransition<UITransitionFadeIn>();
    // For a hide, a missing type leaves the earlier override in place, so the fade is still chosen
    // until HidingCompleted clears it.
    window->OverrideHideTransition<UITransitionScaleUp>();
    EXPECT_EQ(window->GetHideTransition(), fade);
    window->Notify(N::HidingCompleted, &bridge);
    EXPECT_EQ(window->GetHideTransition(), recording);
}

TEST_F(EntityLifecycle, AnEntityWithoutTransitionsGetsOneInstantTransitionForBoth) {
    WindowA* window = MakeWindow();
    EXPECT_EQ(window->GetComponent<UITransitionNone>(), nullptr);
    // The instant transition is added on the first request, not when the window is made, so this
    // call must come before the lookup below.
    UITransitionBase* show = window->GetShowTransition();
    EXPECT_EQ(show, window->GetComponent<UITransitionNone>());
    EXPECT_EQ(window->GetHideTransition(), show);
    // Counting the components shows that asking for the hide transition reused the one already
    // added instead of adding a second.
    std::vector<UITransitionNone*> instants;
    window->GetGameObject()->GetComponents(instants);
    EXPECT_EQ(instants.size(), 1u);
}

}  // namespace LifecycleTestsLocal
}  // namespace UiTests
