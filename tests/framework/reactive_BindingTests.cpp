/*
 * Exercises how views bind callbacks to reactive properties through an observer component, and
 * when those bindings end. A view first registers its source with the observer and then subscribes
 * to that source's properties; the observer's controller tracks both for each view pointer. The
 * bindings come from a static pool shared by the tests, so its counts are compared with an earlier
 * reading and not with fixed totals. Bindings end by unsubscribing, by a new source, by an
 * inactive or not-alive observer or by destruction, and listener counts and Dispose counters show
 * which effects took place.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/BraskLogCapture.h"
#include "framework/reactive/ComponentReactiveObserver.h"
#include "framework/reactive/IPoolable.h"
#include "framework/reactive/OnDestroyDisposer.h"
#include "framework/reactive/ReactiveListProperty.h"
#include "framework/reactive/ReactiveProperty.h"
#include "framework/reactive/ReactivePropertyHandlersPool.h"
#include "platform/core/GameObject.h"
#include "tests/support/TestHost.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature query is nested inside the defined check because a preprocessor without
// __has_feature could not parse both in one condition.
#define BINDING_TESTS_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define BINDING_TESTS_SANITIZED 1
#endif

namespace BindingTestsLocal {

using namespace Brask::Reactive;

class PlainObserver : public ComponentReactiveObserver {};

class PoolableObserver : public ComponentReactiveObserver, public IPoolable {
public:
    bool IsAlive() const override { return _alive; }
    void MarkAlive(bool isAlive) override { _alive = isAlive; }

private:
    // Starts alive, so a binding delivers without a pool having marked the observer first.
    bool _alive = true;
};

// Dispose only counts its calls, so the tests can tell none, one and two apart. The properties
// keep working after it, which lets a test change a disposed model and see that nobody listens.
struct ViewModel : Brask::IDisposable {
    ReactiveProperty<int> Count;
    ReactiveListProperty<std::string> Names;
    int disposed = 0;
    void Dispose() override { ++disposed; }
};

// A view that is no component: its address identifies it to the observer and its callback captures
// it. It must therefore stay in place for as long as values can be delivered.
struct ChildView {
    std::shared_ptr<ViewModel> _viewModel;
    std::vector<int> seen;
    void Bind(IReactivePropertyObserver& observer, std::shared_ptr<ViewModel> viewModel) {
        // Registering stores the new model in _viewModel, so it has to come before the
        // subscription. In the other order the next line would dereference null on the first bind,
        // or listen to the old model on a later one.
        observer.RegisterReactiveSource(_viewModel, viewModel, this);
        observer.Subscribe(&_viewModel->Count, this, [this](int value) { seen.push_back(value); });
    }
};

class ReactiveBinding : public ::testing::Test {
protected:
    ReactiveBinding() { _host.GetRuntime().CreateScene("Test"); }

    template <typename T>
    T* MakeObserver(const char* name = "Observer") {
        return Engine::GameObject::Create(name)->AddComponent<T>();
    }

    Tests::TestHost _host;
};

TEST_F(ReactiveBinding, SubscribeCallsAtOnceThenOnEveryRealChange) {
    auto* observer = MakeObserver<PlainObserver>();
    auto viewModel = std::make_shared<ViewModel>();
    viewModel->Count.SetValue(3);
    std::shared_ptr<ViewModel> field;
    observer->RegisterReactiveSource(field, viewModel, observer);
    EXPECT_EQ(field, viewModel);

    std::vector<int> immediate, later;
    observer->Subscribe(&viewModel->Count, observer, [&](int value) { immediate.push_back(value); });
    observer->SubscribeWithoutImmediateCall(&viewModel->Count, observer, [&](int value) { later.push_back(value); });
    const IReactiveListProperty<std::string>* handed = nullptr;
    int listCalls = 0;
    // Runs once at subscription and once for Add, which gives two calls. Keeping the address shows
    // that the callback receives the property itself and not a copy.
    observer->Subscribe(&viewModel->Names, observer, [&](const IReactiveListProperty<std::string>& list) {
        handed = &list;
        ++listCalls;
    });

    // Setting 3 again is no change and notifies nobody. The change to 4 reaches both, so the
    // immediate subscriber has 3 and 4 and the other just 4.
    viewModel->Count.SetValue(3);
    viewModel->Count.SetValue(4);
    viewModel->Names.Add("a");

    EXPECT_EQ(immediate, (std::vector<int>{3, 4}));
    EXPECT_EQ(later, (std::vector<int>{4}));
    EXPECT_EQ(listCalls, 2);
    EXPECT_EQ(handed, &viewModel->Names);
}

TEST_F(ReactiveBinding, SubscribeWithoutSourceReportsItAndStillDelivers) {
    auto* observer = MakeObserver<PlainObserver>();
    ReactiveProperty<float> progress;
    auto& controller = observer->GetReactiveSubscriptionsController();
    EXPECT_FALSE(controller.HasSource(observer));

    // Has to exist before the subscription, because the error is reported while Subscribe runs.
    Brask::BraskLogCapture framework;
    std::vector<float> seen;
    observer->Subscribe(&progress, observer, [&](float value) { seen.push_back(value); });
    progress.SetValue(0.5f);
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.5f}));
    EXPECT_EQ(framework.Messages(Engine::LogLevel::Error),
              std::vector<std::string>{"ReactiveSubscriptionsController.Subscribe<Single>() error: there is no "
                                       "_reactiveSource! Call RegisterSource() before subscription"});
}

TEST_F(ReactiveBinding, KindNamesInMessagesAreTheValueKinds) {
    EXPECT_EQ(ReactiveKindName<int>::Get(), "Int32");
    EXPECT_EQ(ReactiveKindName<bool>::Get(), "Boolean");
    EXPECT_EQ(ReactiveKindName<std::string>::Get(), "String");
    EXPECT_EQ(ReactiveKindName<glm::vec3>::Get(), "Vector3");
    // A shared pointer is named after the type it points to, without the namespace.
    EXPECT_EQ(ReactiveKindName<std::shared_ptr<ViewModel>>::Get(), "ViewModel");
}

TEST_F(ReactiveBinding, BindingsDieWithTheirObserver) {
    auto* observer = MakeObserver<PlainObserver>();
    ReactiveProperty<int> value;
    int calls = 0;
    observer->SubscribeWithoutImmediateCall(&value, observer, [&](int) { ++calls; });
    ASSERT_EQ(value.Changed.ListenerCount(), 1u);

    Engine::Destroy(observer->GetGameObject());
    _host.StepFrames(1);  // freed at the end of the frame
    // The property outlives its observer here. A listener left on it would run a callback on
    // behalf of a freed component.
    value.SetValue(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(value.Changed.ListenerCount(), 0u);
}

// An observer made where a freed one lived (the allocator hands the same
// memory back) binds as itself, never as the freed one it replaced.
TEST_F(ReactiveBinding, AnObserverMadeAfterAFreedOneBindsAsItself) {
    ReactiveProperty<int> value;
    bool reused = false;
    const void* previous = nullptr;
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        auto* observer = MakeObserver<PlainObserver>();
        // Compares addresses only; the old pointer is not dereferenced, since its object has been
        // freed.
        reused = reused || observer == previous;
        previous = observer;
        int calls = 0;
        observer->SubscribeWithoutImmediateCall(&value, observer, [&](int) { ++calls; });
        // The rounds set 1, 2, 3 and 4 with -1 in between, so each call is a real change. An equal
        // value would notify nobody and the counts would prove nothing.
        value.SetValue(round + 1);
        EXPECT_EQ(calls, 1);
        Engine::Destroy(observer->GetGameObject());
        _host.StepFrames(1);
        value.SetValue(-1);
        EXPECT_EQ(calls, 1);
    }
    // The case above needs the memory handed back at least once; the address
    // sanitizer's quarantine never hands it back.
#if !defined(BINDING_TESTS_SANITIZED)
    EXPECT_TRUE(reused);
#else
    (void)reused;
#endif
}

TEST_F(ReactiveBinding, InactivePlainObserverDropsTheBindingForGood) {
    auto* observer = MakeObserver<PlainObserver>();
    ReactiveProperty<int> value;
    int calls = 0;
    observer->SubscribeWithoutImmediateCall(&value, observer, [&](int) { ++calls; });

    observer->GetGameObject()->SetActive(false);
    EXPECT_EQ(observer->GetReactiveSubscriptionsController().BindingCount(observer), 1u);  // kept while disabled
    // This change finds the observer inactive and drops the binding for good instead of skipping
    // one delivery. Switching the object back on therefore does not bring the change to 2 through.
    value.SetValue(1);
    observer->GetGameObject()->SetActive(true);
    value.SetValue(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(value.Changed.ListenerCount(), 0u);
}

TEST_F(ReactiveBinding, DisabledPoolableObserverLosesBindingsAndDisposesSources) {
    auto* observer = MakeObserver<PoolableObserver>();
    ChildView child;
    auto own = std::make_shared<ViewModel>();
    auto childModel = std::make_shared<ViewModel>();
    std::shared_ptr<ViewModel> field;
    observer->RegisterReactiveSource(field, own, observer);
    child.Bind(*observer, childModel);

    // For a poolable observer, switching off is enough: bindings and sources go at once, including
    // those of the child view, without waiting for a value to change as a plain observer does.
    observer->GetGameObject()->SetActive(false);
    EXPECT_EQ(own->disposed, 1);
    EXPECT_EQ(childModel->disposed, 1);
    EXPECT_EQ(childModel->Count.Changed.ListenerCount(), 0u);
    EXPECT_FALSE(observer->GetReactiveSubscriptionsController().HasSource(&child));
}

TEST_F(ReactiveBinding, NotAliveProviderStopsDeliveryEvenWhileActive) {
    auto* observer = MakeObserver<PoolableObserver>();
    ReactiveProperty<int> value;
    int calls = 0;
    observer->SubscribeWithoutImmediateCall(&value, observer, [&](int) { ++calls; });
    // The object stays active, so the liveness flag alone has to stop the delivery.
    observer->MarkAlive(false);
    value.SetValue(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(value.Changed.ListenerCount(), 0u);
}

TEST_F(ReactiveBinding, NewSourceForTheObserverReleasesEveryView) {
    auto* observer = MakeObserver<PlainObserver>();
    ChildView first, second;
    auto firstModel = std::make_shared<ViewModel>();
    auto secondModel = std::make_shared<ViewModel>();
    first.Bind(*observer, firstModel);
    second.Bind(*observer, secondModel);

    std::shared_ptr<ViewModel> field;
    // With the observer itself as the view, a new source resets everything bound through it. Both
    // child models are disposed and their bindings go, although the field was empty before; the 9
    // set below reaches neither view.
    observer->RegisterReactiveSource(field, std::make_shared<ViewModel>(), observer);
    EXPECT_EQ(firstModel->disposed, 1);
    EXPECT_EQ(secondModel->disposed, 1);
    firstModel->Count.SetValue(9);
    secondModel->Count.SetValue(9);
    EXPECT_EQ(first.seen, (std::vector<int>{0}));
    EXPECT_EQ(second.seen, (std::vector<int>{0}));
}

TEST_F(ReactiveBinding, NewSourceForAChildViewTouchesOnlyThatView) {
    auto* observer = MakeObserver<PlainObserver>();
    ChildView first, second;
    auto firstModel = std::make_shared<ViewModel>();
    auto secondModel = std::make_shared<ViewModel>();
    first.Bind(*observer, firstModel);
    second.Bind(*observer, secondModel);

    auto replacement = std::make_shared<ViewModel>();
    // With a child as the view only its own model is disposed and unbound; the neighbour keeps
    // both.
    first.Bind(*observer, replacement);
    EXPECT_EQ(firstModel->disposed, 1);
    EXPECT_EQ(secondModel->disposed, 0);
    EXPECT_EQ(firstModel->Count.Changed.ListenerCount(), 0u);

    replacement->Count.SetValue(1);
    secondModel->Count.SetValue(2);
    // The zeros are the immediate calls of the two Bind calls, one for each model, and the 1 is
    // the change to the replacement.
    EXPECT_EQ(first.seen, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(second.seen, (std::vector<int>{0, 2}));
}

// Equal content is not the same source: only the same object keeps the bindings.
struct EqualModel : Brask::IDisposable {
    ReactiveProperty<int> Count;
    int disposed = 0;
    void Dispose() override { ++disposed; }
    // Claims that any two models are equal. A comparison by content would then take the lookalike
    // for the current source and keep the old bindings.
    [[maybe_unused]] friend bool operator==(const EqualModel&, const EqualModel&) { return true; }
};

TEST_F(ReactiveBinding, SameSourceIsDecidedByIdentity) {
    auto* observer = MakeObserver<PlainObserver>();
    auto model = std::make_shared<EqualModel>();
    std::shared_ptr<EqualModel> field;
    observer->RegisterReactiveSource(field, model, observer);
    int calls = 0;
    observer->SubscribeWithoutImmediateCall(&model->Count, observer, [&](int) { ++calls; });

    // Registering the object already in place changes nothing: the binding still fires once and
    // the model is not disposed.
    observer->RegisterReactiveSource(field, model, observer);
    model->Count.SetValue(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(model->disposed, 0);

    auto lookalike = std::make_shared<EqualModel>();
    observer->RegisterReactiveSource(field, lookalike, observer);
    EXPECT_EQ(field, lookalike);
    EXPECT_EQ(model->disposed, 1);
    model->Count.SetValue(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(ReactiveBinding, UnsubscribeKeepsTheSourceRecorded) {
    auto* observer = MakeObserver<PlainObserver>();
    ChildView child;
    auto model = std::make_shared<ViewModel>();
    child.Bind(*observer, model);
    auto& controller = observer->GetReactiveSubscriptionsController();

    // Ends the callbacks only. The source stays registered and is not disposed, unlike when it is
    // replaced.
    observer->Unsubscribe(&child);
    EXPECT_EQ(controller.BindingCount(&child), 0u);
    EXPECT_EQ(model->Count.Changed.ListenerCount(), 0u);
    EXPECT_TRUE(controller.HasSource(&child));
    EXPECT_EQ(model->disposed, 0);
}

TEST_F(ReactiveBinding, EmptySourceOverAPresentOneDisposesAndLeavesNoSource) {
    auto* observer = MakeObserver<PlainObserver>();
    ChildView child;
    auto model = std::make_shared<ViewModel>();
    child.Bind(*observer, model);
    // An empty pointer replaces the old source as another model would: the old one is disposed and
    // the field cleared. Unlike Unsubscribe, this leaves the view without a source.
    observer->RegisterReactiveSource(child._viewModel, std::shared_ptr<ViewModel>(), &child);
    EXPECT_EQ(model->disposed, 1);
    EXPECT_EQ(child._viewModel, nullptr);
    EXPECT_FALSE(observer->GetReactiveSubscriptionsController().HasSource(&child));
}

TEST_F(ReactiveBinding, ReleasedDuringANotificationItIsStillReachedAndDoesNothing) {
    auto* observer = MakeObserver<PlainObserver>();
    ReactiveProperty<int> value;
    ChildView child;
    int calls = 0;
    // Subscribed before the child's binding, so it runs first in the same notification and
    // releases a binding that is still due to be called. In the other order the callback would
    // have run already.
    value.Changed.Subscribe([&] { observer->Unsubscribe(&child); });
    observer->SubscribeWithoutImmediateCall(&value, &child, [&](int) { ++calls; });
    value.SetValue(1);
    EXPECT_EQ(calls, 0);
}

TEST_F(ReactiveBinding, ReusedDuringANotificationItGetsNoCallOfItsPreviousOwner) {
    auto* observer = MakeObserver<PlainObserver>();
    ReactiveProperty<int> value;
    ReactiveProperty<int> other;
    ChildView oldView, newView;
    int oldCalls = 0, newCalls = 0;
    size_t createdBeforeReuse = 0;
    // Runs ahead of the old view's binding. It releases that binding to the pool, and the next
    // subscription takes it out again for another view and another property, all while the first
    // notification is still under way.
    value.Changed.Subscribe([&] {
        observer->Unsubscribe(&oldView);
        // Read between the release and the new subscription, so an unchanged count afterwards
        // means that the subscription made no binding of its own.
        createdBeforeReuse = ReactivePropertyHandlersPool::CreatedCount();
        observer->SubscribeWithoutImmediateCall(&other, &newView, [&](int) { ++newCalls; });
    });
    observer->SubscribeWithoutImmediateCall(&value, &oldView, [&](int) { ++oldCalls; });

    value.SetValue(1);
    // Stops the test if there was no reuse, since the checks below would then not cover the case.
    ASSERT_EQ(ReactivePropertyHandlersPool::CreatedCount(), createdBeforeReuse) << "the released binding was reused";
    EXPECT_EQ(oldCalls, 0);
    EXPECT_EQ(newCalls, 0);
    other.SetValue(1);
    EXPECT_EQ(newCalls, 1);
}

TEST_F(ReactiveBinding, HandlerMayReleaseOrRebindItsOwnBinding) {
    auto* observer = MakeObserver<PlainObserver>();
    ReactiveProperty<int> value;
    ChildView view;
    std::vector<int> seen;
    // Declared before it is assigned, because the lambda captures this variable to subscribe
    // itself again.
    std::function<void(int)> handler;
    handler = [&](int v) {
        seen.push_back(v);
        if (v == 1) {
            // Releases the binding whose callback is running at this moment, then binds the same
            // handler anew. The new binding must not be called for the change under way, or 1
            // would be recorded more than once.
            observer->Unsubscribe(&view);
            observer->SubscribeWithoutImmediateCall(&value, &view, handler);
        }
        if (v == 2) value.SetValue(3);  // a nested change reaches the handler too
    };
    observer->SubscribeWithoutImmediateCall(&value, &view, handler);
    value.SetValue(1);
    value.SetValue(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

// Bindings made ahead serve the next subscriptions, which make none, and
// bind and fire as made ones do; reserving what waits already makes nothing.
TEST_F(ReactiveBinding, ReservedBindingsServeTheNextSubscriptions) {
    auto* observer = MakeObserver<PlainObserver>();
    ReactiveProperty<int> values[3];
    ChildView view;
    const size_t pooled = ReactivePropertyHandlersPool::PooledCount();
    const size_t created = ReactivePropertyHandlersPool::CreatedCount();
    ReactivePropertyHandlersPool::Reserve(pooled + 3);
    EXPECT_EQ(ReactivePropertyHandlersPool::PooledCount(), pooled + 3);
    EXPECT_EQ(ReactivePropertyHandlersPool::CreatedCount(), created + 3);
    // Reserve sets a minimum for the bindings that wait and does not add to them: pooled + 3
    // already covers pooled + 1.
    ReactivePropertyHandlersPool::Reserve(pooled + 1);
    EXPECT_EQ(ReactivePropertyHandlersPool::CreatedCount(), created + 3);

    std::vector<int> seen;
    // The tens digit tells which property called: the immediate calls give 0, 10 and 20, then 4 on
    // the second property gives 14 and 5 on the third gives 25.
    for (int i = 0; i < 3; ++i) observer->Subscribe(&values[i], &view, [&seen, i](int v) { seen.push_back(i * 10 + v); });
    EXPECT_EQ(ReactivePropertyHandlersPool::CreatedCount(), created + 3) << "the reserved bindings were taken";
    EXPECT_EQ(ReactivePropertyHandlersPool::PooledCount(), pooled);
    values[1].SetValue(4);
    values[2].SetValue(5);
    EXPECT_EQ(seen, (std::vector<int>{0, 10, 20, 14, 25}));
    observer->Unsubscribe(&view);
    EXPECT_EQ(ReactivePropertyHandlersPool::PooledCount(), pooled + 3);
    values[0].SetValue(6);
    EXPECT_EQ(seen.size(), 5u) << "released with the view";
}

TEST_F(ReactiveBinding, ReleasingTwicePoolsTheBindingOnce) {
    auto* observer = MakeObserver<PlainObserver>();
    ReactiveProperty<int> value;
    // Taken straight from the pool, without a controller, so that the test holds the handler and
    // can release it twice.
    ReactivePropertyHandler* handler = ReactivePropertyHandlersPool::Get(observer, &value, [] {}, false);
    const size_t pooled = ReactivePropertyHandlersPool::PooledCount();
    Brask::BraskLogCapture framework;
    ReactivePropertyHandlersPool::ReleaseAndDispose(handler);
    EXPECT_TRUE(framework.Entries().empty()) << "a first release is no mistake";
    // A second entry in the pool would let two later subscriptions share one binding, so the
    // repeat is reported and the count stays one above the start. The handler's id can still be
    // read because the pool keeps the object.
    ReactivePropertyHandlersPool::ReleaseAndDispose(handler);
    EXPECT_EQ(ReactivePropertyHandlersPool::PooledCount(), pooled + 1);
    EXPECT_EQ(framework.Messages(Engine::LogLevel::Error),
              std::vector<std::string>{"ReactivePropertyHandlersPool.ReleaseAndDispose(): Pool already has a handler with hashcode " +
                                       std::to_string(handler->Id())});
}

TEST_F(ReactiveBinding, DestroyingTheObserverDisposesItsSourceTwice) {
    auto* observer = MakeObserver<PlainObserver>();
    auto model = std::make_shared<ViewModel>();
    std::shared_ptr<ViewModel> field;
    observer->RegisterReactiveSource(field, model, observer);
    // Registering a source also put this component on the observer's object.
    ASSERT_NE(observer->GetComponent<OnDestroyDisposer>(), nullptr);

    Engine::Destroy(observer->GetGameObject());
    _host.StepFrames(1);
    // Destruction reaches Dispose twice for one source, so a source's Dispose has to stand
    // repeated calls.
    EXPECT_EQ(model->disposed, 2);
}

TEST_F(ReactiveBinding, FailingFirstCallLeavesNothingBound) {
    auto* observer = MakeObserver<PlainObserver>();
    ReactiveProperty<int> value;
    // Both counts are needed because the pool may start empty or not. With a free binding at hand
    // both differences are 0; with none, one is made and returned and both are 1.
    const size_t pooled = ReactivePropertyHandlersPool::PooledCount();
    const size_t created = ReactivePropertyHandlersPool::CreatedCount();
    // The callback throws during the immediate call, and the exception passes through Subscribe to
    // the caller after the binding has been undone.
    EXPECT_THROW(observer->Subscribe(&value, observer, [](int) { throw std::runtime_error("view failed"); }),
                 std::runtime_error);
    EXPECT_EQ(observer->GetReactiveSubscriptionsController().BindingCount(observer), 0u);
    EXPECT_EQ(value.Changed.ListenerCount(), 0u);
    // Whether taken from the pool or made new, the binding is back in the pool.
    EXPECT_EQ(ReactivePropertyHandlersPool::PooledCount() - pooled, ReactivePropertyHandlersPool::CreatedCount() - created);
    EXPECT_GE(ReactivePropertyHandlersPool::PooledCount(), 1u);
}

// A missing observable is reported; the immediate call runs on the empty value
// and the binding waits in the view's list for its release.
TEST_F(ReactiveBinding, MissingObservableIsReportedAndTheImmediateCallRunsOnTheEmptyValue) {
    auto* observer = MakeObserver<PlainObserver>();
    std::shared_ptr<ViewModel> field;
    observer->RegisterReactiveSource(field, std::make_shared<ViewModel>(), observer);
    Brask::BraskLogCapture framework;
    std::vector<int> values;
    std::vector<int> listSizes;
    // The type is spelled out because a bare null pointer gives the compiler nothing to deduce it
    // from.
    observer->Subscribe<int>(nullptr, observer, [&](int value) { values.push_back(value); });
    observer->Subscribe<std::string>(static_cast<IReactiveListProperty<std::string>*>(nullptr), observer,
                                     [&](const IReactiveListProperty<std::string>& list) { listSizes.push_back(list.Count()); });
    // Records the value plus one, so an unwanted immediate call would show up as a 1 in the list.
    observer->SubscribeWithoutImmediateCall<int>(nullptr, observer, [&](int value) { values.push_back(value + 1); });
    EXPECT_EQ(values, std::vector<int>{0});
    EXPECT_EQ(listSizes, std::vector<int>{0});
    EXPECT_EQ(observer->GetReactiveSubscriptionsController().BindingCount(observer), 3u);
    EXPECT_EQ(framework.Messages(Engine::LogLevel::Error), std::vector<std::string>(3, "observableProperty is null"));
}

TEST_F(ReactiveBinding, ObserverFreedWithoutOnDestroyReturnsItsBindings) {
    auto* object = Engine::GameObject::Create("Sleeping");
    object->SetActive(false);
    auto* observer = object->AddComponent<PlainObserver>();  // never awoken, so no OnDestroy
    ReactiveProperty<int> value;
    observer->SubscribeWithoutImmediateCall(&value, observer, [](int) {});
    // Read after subscribing, so the one extra afterwards is this binding coming back. With no
    // OnDestroy call, freeing the component itself has to return it.
    const size_t pooled = ReactivePropertyHandlersPool::PooledCount();
    Engine::Destroy(object);
    _host.StepFrames(1);
    EXPECT_EQ(ReactivePropertyHandlersPool::PooledCount(), pooled + 1);
    EXPECT_EQ(value.Changed.ListenerCount(), 0u);
}

}  // namespace BindingTestsLocal
