/*
 * Pins down when assigning to a reactive property counts as a change, and how its Changed event
 * treats listeners. Two helper templates build a property, count the raises of one SetValue and
 * feed a table that covers many kinds of value. The later tests check that the new value is stored
 * before listeners run, that SetForced skips the comparison, and what becomes of a raise when a
 * listener subscribes, unsubscribes or throws.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/reactive/ReactiveProperty.h"

namespace PropertyTestsLocal {

using Brask::Reactive::ReactiveProperty;

// NaN is not equal to itself under ==, so a plain comparison would report a change whenever NaN is
// assigned over NaN.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

enum class Mood { Calm = 0, Angry = 1 };

// A value type with its own equality: the defaulted operator compares both members, so {5, true}
// and {5, false} differ.
struct TimerChange {
    int Seconds = 0;
    bool Instant = false;
    friend bool operator==(const TimerChange&, const TimerChange&) = default;
};

struct Plain {};  // no equality of its own: identity decides
// Held through shared_ptr in the table, where two separate objects with value 3 count as the same
// value.
struct Valued {
    int value = 0;
    friend bool operator==(const Valued&, const Valued&) = default;
};

// How many times Changed is raised by one assignment of `next` over `initial`.
template <typename T>
int RaisesOnAssign(T initial, T next) {
    // Subscription comes after construction, so the count covers the SetValue alone.
    ReactiveProperty<T> property(std::move(initial));
    int raised = 0;
    property.Changed.Subscribe([&] { ++raised; });
    property.SetValue(std::move(next));
    return raised;
}

template <typename T>
int RaisesOnAssignToDefault(T next) {
    // Starts from a default-constructed property, so a result of 0 shows that next matches the
    // default by the rules of T.
    ReactiveProperty<T> property;
    int raised = 0;
    property.Changed.Subscribe([&] { ++raised; });
    property.SetValue(std::move(next));
    return raised;
}

struct ChangeCase {
    const char* name;
    // Deferred so that the helper runs inside the loop, where a failure is reported with the row's
    // name.
    std::function<int()> raises;
    int expected;
};

TEST(ReactivePropertyChangeRules, RaiseOnlyOnRealChangeByKind) {
    // Declared outside the rows so that both sides of a same-object assignment carry one address.
    auto shared = std::make_shared<Plain>();
    Plain raw;
    // Rules by kind: a float or a colour channel treats NaN as equal to NaN, while a glm vector
    // holding NaN differs from itself and raises. Assigning an empty pointer over an empty one
    // raises too, but inside a pair two empty pointers count as equal. With {NaN, null} over {NaN,
    // null} both members match, so nothing is raised.
    const std::vector<ChangeCase> cases = {
        {"bool same", [] { return RaisesOnAssign(true, true); }, 0},
        {"bool different", [] { return RaisesOnAssign(true, false); }, 1},
        {"int same", [] { return RaisesOnAssign(7, 7); }, 0},
        {"int different", [] { return RaisesOnAssign(7, 8); }, 1},
        {"enum same", [] { return RaisesOnAssign(Mood::Angry, Mood::Angry); }, 0},
        {"enum different", [] { return RaisesOnAssign(Mood::Calm, Mood::Angry); }, 1},
        {"float same", [] { return RaisesOnAssign(0.5f, 0.5f); }, 0},
        {"float NaN over NaN", [] { return RaisesOnAssign(kNaN, kNaN); }, 0},
        {"float -0 over +0", [] { return RaisesOnAssign(0.0f, -0.0f); }, 0},
        {"float number over NaN", [] { return RaisesOnAssign(kNaN, 1.0f); }, 1},
        {"colour NaN channel over same", [] { return RaisesOnAssign(Engine::Color(kNaN, 0, 0, 1), Engine::Color(kNaN, 0, 0, 1)); }, 0},
        {"colour different alpha", [] { return RaisesOnAssign(Engine::Color(1, 1, 1, 1), Engine::Color(1, 1, 1, 0.5f)); }, 1},
        {"vector3 same", [] { return RaisesOnAssign(glm::vec3(1, 2, 3), glm::vec3(1, 2, 3)); }, 0},
        {"vector3 with NaN over itself", [] { return RaisesOnAssign(glm::vec3(kNaN, 0, 0), glm::vec3(kNaN, 0, 0)); }, 1},
        {"vector3 -0 over +0", [] { return RaisesOnAssign(glm::vec3(0, 0, 0), glm::vec3(-0.0f, 0, 0)); }, 0},
        {"vector2 with NaN over itself", [] { return RaisesOnAssign(glm::vec2(0, kNaN), glm::vec2(0, kNaN)); }, 1},
        {"TimerChange same", [] { return RaisesOnAssign(TimerChange{5, true}, TimerChange{5, true}); }, 0},
        {"TimerChange other flag", [] { return RaisesOnAssign(TimerChange{5, true}, TimerChange{5, false}); }, 1},
        {"text abc over another abc", [] { return RaisesOnAssign(std::string("abc"), std::string("ab") + "c"); }, 0},
        {"text different", [] { return RaisesOnAssign(std::string("abc"), std::string("abd")); }, 1},
        {"object nothing over nothing", [] { return RaisesOnAssign<std::shared_ptr<Plain>>(nullptr, nullptr); }, 1},
        {"object same object", [&] { return RaisesOnAssign(shared, shared); }, 0},
        {"object another object", [&] { return RaisesOnAssign(shared, std::make_shared<Plain>()); }, 1},
        {"object nothing over an object", [&] { return RaisesOnAssign<std::shared_ptr<Plain>>(shared, nullptr); }, 1},
        {"object with own equality, equal content",
         [] { return RaisesOnAssign(std::make_shared<Valued>(Valued{3}), std::make_shared<Valued>(Valued{3})); }, 0},
        {"raw pointer nothing over nothing", [] { return RaisesOnAssign<Plain*>(nullptr, nullptr); }, 1},
        {"raw pointer same object", [&] { return RaisesOnAssign(&raw, &raw); }, 0},
        {"pair member by member",
         [] { return RaisesOnAssign(std::pair<float, std::shared_ptr<Plain>>{kNaN, nullptr},
                                    std::pair<float, std::shared_ptr<Plain>>{kNaN, nullptr}); }, 0},
        {"pair second member differs",
         [&] { return RaisesOnAssign(std::pair<float, std::shared_ptr<Plain>>{1, shared},
                                     std::pair<float, std::shared_ptr<Plain>>{1, nullptr}); }, 1},
        {"default int assigned 0", [] { return RaisesOnAssignToDefault(0); }, 0},
        {"default colour is transparent black", [] { return RaisesOnAssignToDefault(Engine::Color::Clear()); }, 0},
        {"default colour assigned opaque black", [] { return RaisesOnAssignToDefault(Engine::Color::Black()); }, 1},
        {"default vector assigned zero", [] { return RaisesOnAssignToDefault(glm::vec3(0)); }, 0},
        {"default object assigned nothing", [] { return RaisesOnAssignToDefault<std::shared_ptr<Plain>>(nullptr); }, 1},
    };
    for (const auto& row : cases) EXPECT_EQ(row.raises(), row.expected) << row.name;
}

TEST(ReactivePropertyChangeRules, ValueIsStoredBeforeListenersAndOnlyOnChange) {
    ReactiveProperty<int> property(1);
    std::vector<int> seen;
    // Reading the property back inside the listener proves the store comes first: 2 and 3 are
    // seen, and the repeated 2 raises nothing.
    property.Changed.Subscribe([&] { seen.push_back(property.Value()); });
    property.SetValue(2);
    property.SetValue(2);
    property.SetValue(3);
    EXPECT_EQ(seen, (std::vector<int>{2, 3}));

    auto first = std::make_shared<std::string>("a");
    ReactiveProperty<std::shared_ptr<std::string>> text(first);
    text.SetValue(std::make_shared<std::string>("a"));  // equal content: the stored object stays
    EXPECT_EQ(text.Value().get(), first.get());
}

TEST(ReactivePropertyChangeRules, SetForcedAlwaysRaisesOnce) {
    ReactiveProperty<float> property(kNaN);
    int raised = 0;
    property.Changed.Subscribe([&] { ++raised; });
    // SetValue would raise nothing for NaN over NaN; the forced path raises regardless.
    property.SetForced(kNaN);
    EXPECT_EQ(raised, 1);
    property.SetForced(2.0f);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(property.Value(), 2.0f);
}

TEST(ReactivePropertyChangeRules, ConstructionRaisesNothingAndEmptyReferenceStillRaisesLater) {
    ReactiveProperty<int> number(4);
    int raised = 0;
    number.Changed.Subscribe([&] { ++raised; });
    number.SetValue(4);
    EXPECT_EQ(raised, 0);

    ReactiveProperty<std::shared_ptr<Plain>> object(nullptr);
    int objectRaised = 0;
    object.Changed.Subscribe([&] { ++objectRaised; });
    object.SetValue(nullptr);
    object.SetValue(nullptr);
    // An empty pointer over an empty one does not count as unchanged, so both assignments raise.
    EXPECT_EQ(objectRaised, 2);
    auto held = std::make_shared<Plain>();
    object.SetValue(held);
    object.SetValue(held);
    // One more raise for storing held; assigning the same object again adds none.
    EXPECT_EQ(objectRaised, 3);
}

// The listener rules shared by every observable.
TEST(ReactivePropertyListeners, RaiseWalksTheListItStartedWith) {
    ReactiveProperty<int> property;
    std::vector<std::string> calls;
    // Both ids are captured by reference: removed gets its value after the first listener is
    // already subscribed.
    Engine::SubscriptionId late = 0;
    Engine::SubscriptionId removed = 0;
    bool firstRaise = true;
    property.Changed.Subscribe([&] {
        calls.push_back("first");
        // Without this guard the second raise would subscribe yet another late listener.
        if (!firstRaise) return;
        firstRaise = false;
        late = property.Changed.Subscribe([&] { calls.push_back("late"); });
        property.Changed.Unsubscribe(removed);
    });
    removed = property.Changed.Subscribe([&] { calls.push_back("removed"); });

    property.SetValue(1);
    // The late listener was added during this raise and waits for the next one, while removed
    // still gets its turn.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "removed"}));
    calls.clear();
    property.SetValue(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
    EXPECT_NE(late, 0u);
}

TEST(ReactivePropertyListeners, DoubleSubscriptionRunsTwiceAndUnsubscribeRemovesOne) {
    ReactiveProperty<int> property;
    int calls = 0;
    auto listener = [&] { ++calls; };
    property.Changed.Subscribe(listener);
    const auto second = property.Changed.Subscribe(listener);
    property.SetValue(1);
    EXPECT_EQ(calls, 2);
    property.Changed.Unsubscribe(second);
    property.SetValue(2);
    // Two calls from the first change plus one from the second: an id removes its own
    // subscription, not both.
    EXPECT_EQ(calls, 3);
}

TEST(ReactivePropertyListeners, ThrowingListenerStopsLaterOnesAndValueStaysStored) {
    ReactiveProperty<int> property(1);
    std::vector<int> calls;
    property.Changed.Subscribe([&] { calls.push_back(1); });
    property.Changed.Subscribe([&] { throw std::runtime_error("listener failed"); });
    property.Changed.Subscribe([&] { calls.push_back(3); });

    EXPECT_THROW(property.SetValue(5), std::runtime_error);
    EXPECT_EQ(property.Value(), 5);
    // The first listener ran before the throw, and the third was not reached.
    EXPECT_EQ(calls, (std::vector<int>{1}));
    // Stored, so the same value again is no change.
    property.SetValue(5);
    // A raise here would have added another 1 and let the exception out of the test.
    EXPECT_EQ(calls, (std::vector<int>{1}));
}

}  // namespace PropertyTestsLocal
