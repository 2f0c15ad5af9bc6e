/*
 * Checks how long the bindings between a window and its view models live. The fixture shows window
 * B and, in its created callback, registers one view model for the window itself and one for a
 * child view that binds through the window. The tests then change counts and read the recorded
 * values and the disposal counters to see which bindings survive a hide, a release, a rebind, a
 * reuse or a destroy. Registration has to come before subscription, since registering fills the
 * field that the subscription reads.
 */
#include <memory>
#include <string>
#include <vector>

#include "framework/IDisposable.h"
#include "framework/reactive/ReactiveProperty.h"
#include "tests/ui_framework/UiFixture.h"

namespace UiTests {
namespace BindingTestsLocal {

using Brask::Reactive::ReactiveProperty;

struct CounterViewModel : Brask::IDisposable {
    ReactiveProperty<int> Count;
    // A counter rather than a flag, so that a second disposal would show up as 2 where the tests
    // expect 1.
    int disposed = 0;
    void Dispose() override { ++disposed; }
    // Two view models with the same count compare equal; they are still two sources.
    friend bool operator==(const CounterViewModel& a, const CounterViewModel& b) {
        return a.Count.Value() == b.Count.Value();
    }
};

// A view inside a window that binds through the window.
struct CounterView {
    // Null until the first Bind; RegisterReactiveSource takes this field by name and leaves the
    // new view model in it.
    std::shared_ptr<CounterViewModel> _viewModel;
    std::vector<int> seen;
    void Bind(UIEntity& observer, std::shared_ptr<CounterViewModel> viewModel) {
        // The view passes itself as the owner of the source, so its binding can be told apart from
        // the window's own although both live in the same observer.
        observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
        // Subscribing also delivers the current value at once, so seen starts with 0 before
        // anything has changed. The handler captures this view, which therefore has to outlive the
        // binding.
        observer.Subscribe(&_viewModel->Count, this, [this](int value) { seen.push_back(value); });
    }
};

class EntityBinding : public UiFixture {
protected:
    // Shows B with its own view model and a child view bound in onCreated.
    WindowB* ShowBound() {
        Show<WindowB>(ShowInHierarchyStrategy::OnTop, [this](WindowB* window) {
            window->RegisterReactiveSource(_windowModel, windowModel, window);
            window->Subscribe(&_windowModel->Count, window, [this](int value) { windowSeen.push_back(value); });
            child.Bind(*window, childModel);
        });
        // The show is a request that needs a frame to run; before that, B is not the leaf and
        // nothing is bound.
        Frames();
        return static_cast<WindowB*>(Stack().GetLeaf());
    }

    // The fixture keeps its own references to both models, so their counters can still be read
    // after the window has dropped its bindings.
    std::shared_ptr<CounterViewModel> windowModel = std::make_shared<CounterViewModel>();
    std::shared_ptr<CounterViewModel> childModel = std::make_shared<CounterViewModel>();
    std::shared_ptr<CounterViewModel> _windowModel;
    std::vector<int> windowSeen;
    CounterView child;
};

TEST_F(EntityBinding, BoundViewsFollowChangesWhileShown) {
    ShowBound();
    windowModel->Count.SetValue(2);
    childModel->Count.SetValue(7);
    EXPECT_EQ(windowSeen, (std::vector<int>{0, 2}));
    EXPECT_EQ(child.seen, (std::vector<int>{0, 7}));
}

TEST_F(EntityBinding, ReleaseDropsEveryBindingAndDisposesEveryViewModel) {
    WindowB* window = ShowBound();
    // Starts as true so that the test also fails if the event is not raised at all.
    bool aliveAtHidingCompleted = true;
    bridge.UIEntityHidingCompleted.Subscribe(
        [&](UIEntity* entity) { aliveAtHidingCompleted = entity->IsReactivePropertyObserverAlive(); });
    Hide<WindowB>(HideInHierarchyStrategy::DefaultCut);
    Frames();

    EXPECT_FALSE(aliveAtHidingCompleted);
    EXPECT_EQ(windowModel->disposed, 1);
    EXPECT_EQ(childModel->disposed, 1);
    // Changes made after the release must not arrive: both lists stay at the single 0 delivered on
    // subscribing.
    windowModel->Count.SetValue(5);
    childModel->Count.SetValue(5);
    EXPECT_EQ(windowSeen, (std::vector<int>{0}));
    EXPECT_EQ(child.seen, (std::vector<int>{0}));
    EXPECT_EQ(window->GetReactiveSubscriptionsController().BindingCount(window), 0u);
    EXPECT_FALSE(windowModel->Count.Changed.HasListeners());
}

TEST_F(EntityBinding, AHideThatKeepsTheWindowKeepsItsBindings) {
    ShowBound();
    // HideAllCut hides B but keeps it in the stack, so B is not released and the change to 3 still
    // reaches it.
    Show<WindowC>(ShowInHierarchyStrategy::HideAllCut);
    Frames();
    windowModel->Count.SetValue(3);
    EXPECT_EQ(windowSeen, (std::vector<int>{0, 3}));
    EXPECT_EQ(windowModel->disposed, 0);
}

TEST_F(EntityBinding, TheSameViewModelAgainKeepsTheBindings) {
    WindowB* window = ShowBound();
    // The pointer is the same as the registered one, so nothing is disposed and the old
    // subscription stays. The new one delivers 0 again, and then both report the 4.
    child.Bind(*window, childModel);
    childModel->Count.SetValue(4);
    EXPECT_EQ(childModel->disposed, 0);
    // The second Bind subscribed once more on top of the kept binding.
    EXPECT_EQ(child.seen, (std::vector<int>{0, 0, 4, 4}));
}

TEST_F(EntityBinding, AnEqualButDistinctViewModelReplacesTheOldOne) {
    WindowB* window = ShowBound();
    auto twin = std::make_shared<CounterViewModel>();
    ASSERT_TRUE(*twin == *childModel);
    child.Bind(*window, twin);
    EXPECT_EQ(child._viewModel, twin);
    EXPECT_EQ(childModel->disposed, 1);
    // The old model's 9 must not appear: the list gets 0 from the first bind, 0 from the twin's
    // and then the twin's 8.
    childModel->Count.SetValue(9);
    twin->Count.SetValue(8);
    EXPECT_EQ(child.seen, (std::vector<int>{0, 0, 8}));
}

TEST_F(EntityBinding, ANewViewModelForTheWindowDropsItsChildViewsToo) {
    WindowB* window = ShowBound();
    auto replacement = std::make_shared<CounterViewModel>();
    // The owner here is the window itself, so replacing its source also drops and disposes what
    // the child view had bound through it. Nothing subscribes to the replacement, so both lists
    // stay at 0.
    window->RegisterReactiveSource(_windowModel, replacement, window);
    EXPECT_EQ(windowModel->disposed, 1);
    EXPECT_EQ(childModel->disposed, 1);
    childModel->Count.SetValue(1);
    windowModel->Count.SetValue(1);
    EXPECT_EQ(child.seen, (std::vector<int>{0}));
    EXPECT_EQ(windowSeen, (std::vector<int>{0}));
}

TEST_F(EntityBinding, AReusedWindowBindsAfreshAfterItsNextCreated) {
    WindowB* window = ShowBound();
    Hide<WindowB>(HideInHierarchyStrategy::DefaultCut);
    Frames();
    EXPECT_FALSE(window->IsReactivePropertyObserverAlive());

    auto nextModel = std::make_shared<CounterViewModel>();
    std::vector<int> seen;
    Show<WindowB>(ShowInHierarchyStrategy::OnTop, [&](WindowB* shown) {
        // The same instance comes back after its release, so bindings left over from its first use
        // would show up here.
        EXPECT_EQ(shown, window);
        std::shared_ptr<CounterViewModel> field;
        shown->RegisterReactiveSource(field, nextModel, shown);
        shown->Subscribe(&nextModel->Count, shown, [&](int value) { seen.push_back(value); });
    });
    Frames();
    nextModel->Count.SetValue(6);
    EXPECT_TRUE(window->IsReactivePropertyObserverAlive());
    EXPECT_EQ(seen, (std::vector<int>{0, 6}));
}

TEST_F(EntityBinding, DestroyingTheWindowDisposesItsViewModels) {
    WindowB* window = ShowBound();
    // No hide is requested, so disposal has to follow from the destruction alone, once for each
    // model.
    Engine::Destroy(window->GetGameObject());
    Frames();
    EXPECT_EQ(windowModel->disposed, 1);
    EXPECT_EQ(childModel->disposed, 1);
}

}  // namespace BindingTestsLocal
}  // namespace UiTests
