/*
 * Pins down the rules of the core building blocks: events and their subscriptions, an
 * insertion-ordered map, a hash index, a type registry, number text, rotations and seeded random
 * numbers. The event tests centre on one idea: a raise or snapshot walks the list of listeners as
 * it stood at its start, whatever handlers do meanwhile. The index and the float text are compared
 * with a standard library counterpart over many generated inputs, while the rest use small
 * hand-worked cases. Each test builds its own objects, so no state passes between them.
 */
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "platform/core/FlatIndex.h"
#include "platform/core/Invariant.h"
#include "platform/core/Math.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Random.h"
#include "platform/core/TypeRegistry.h"

namespace BasicsTestsLocal {

TEST(EventRules, ListenerAddedDuringRaiseRunsFromNextRaise) {
    Engine::Event<int> event;
    std::vector<std::string> calls;
    bool added = false;
    event.Subscribe([&](int) {
        calls.push_back("first");
        // The flag limits the handler to one addition; without it, the second raise would
        // subscribe another listener.
        if (!added) {
            added = true;
            event.Subscribe([&](int) { calls.push_back("late"); });
        }
    });
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "late"}));
}

TEST(EventRules, ListenerRemovedDuringRaiseStillRunsThatRaise) {
    Engine::Event<> event;
    int second = 0;
    Engine::SubscriptionId secondId = 0;
    // The id is captured by reference because the second listener does not exist yet; the handler
    // reads it only when the event is raised. On the second raise the id is already gone and the
    // call changes nothing.
    event.Subscribe([&] { event.Unsubscribe(secondId); });
    secondId = event.Subscribe([&] { ++second; });
    event.Raise();
    event.Raise();
    EXPECT_EQ(second, 1);
}

TEST(EventRules, HandlerRemovingItselfRunsOnceAndTheOthersGoOn) {
    Engine::Event<> event;
    std::vector<std::string> calls;
    Engine::SubscriptionId selfId = 0;
    event.Subscribe([&] { calls.push_back("before"); });
    selfId = event.Subscribe([&] {
        calls.push_back("self");
        // The first call removes the handler while it is still running, and the second shows that
        // the id is dead at once, not only when the raise ends.
        EXPECT_TRUE(event.Unsubscribe(selfId));
        EXPECT_FALSE(event.Unsubscribe(selfId));
    });
    event.Subscribe([&] { calls.push_back("after"); });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "self", "after", "before", "after"}));
    EXPECT_EQ(event.ListenerCount(), 2u);
}

TEST(EventRules, SnapshotTakenBeforeAChangeKeepsTheOldList) {
    Engine::Event<int> event;
    std::vector<std::string> calls;
    const Engine::SubscriptionId oldId = event.Subscribe([&](int) { calls.push_back("old"); });
    // The snapshot is a callable of its own holding the list of this moment. It still runs "old"
    // after that listener is unsubscribed, and never sees "new".
    const auto snapshot = event.Snapshot();
    event.Subscribe([&](int) { calls.push_back("new"); });
    EXPECT_TRUE(event.Unsubscribe(oldId));
    snapshot(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"old"}));
    calls.clear();
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"new"}));
}

TEST(EventRules, ChangesMadeBetweenRaisesKeepOrderAndIds) {
    // Subscribes and unsubscribes made while nothing walks the list change it
    // in place: the order of the rest and every id must survive that.
    Engine::Event<> event;
    std::string calls;
    std::vector<Engine::SubscriptionId> ids;
    // The name is captured by value, since the loop variable is gone by the time the handlers run.
    for (const char name : std::string("abcde")) ids.push_back(event.Subscribe([&calls, name] { calls += name; }));
    EXPECT_TRUE(event.Unsubscribe(ids[1]));
    EXPECT_TRUE(event.Unsubscribe(ids[3]));
    EXPECT_FALSE(event.Unsubscribe(ids[3]));
    event.Subscribe([&] { calls += 'f'; });
    // Taking out the first entry shifts the rest: of a to e, with b and d gone and f added, c, e
    // and f remain in that order.
    EXPECT_TRUE(event.Unsubscribe(ids[0]));
    event.Raise();
    EXPECT_EQ(calls, "cef");
    // This id was given out before the earlier removals, so it must still find 'e' although its
    // position in the list has changed.
    EXPECT_TRUE(event.Unsubscribe(ids[4]));
    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, "cf");
}

TEST(EventRules, RemovedHandlerWhoseEndReachesTheEventFindsTheListWhole) {
    // A handler holding another listener's subscription: removing the handler
    // ends that subscription too, from inside the first removal.
    Engine::Event<> event;
    std::string calls;
    event.Subscribe([&] { calls += 'a'; });
    auto held = std::make_shared<Engine::Subscription>(event, [&] { calls += 'h'; });
    const Engine::SubscriptionId holderId = event.Subscribe([&calls, held] { calls += 'o'; });
    // Leaves the handler's capture as the only owner of the subscription, so destroying that
    // handler is what ends the 'h' listener.
    held.reset();
    for (const char name : std::string("xyz")) event.Subscribe([&calls, name] { calls += name; });
    event.Raise();
    EXPECT_EQ(calls, "ahoxyz");
    // One call removes two of the six listeners: destroying 'o' releases the held subscription,
    // which unsubscribes 'h' while the outer removal is still under way. The list must be
    // consistent by then, or the wrong entries would be dropped.
    EXPECT_TRUE(event.Unsubscribe(holderId));
    EXPECT_EQ(event.ListenerCount(), 4u);
    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, "axyz");
}

TEST(EventRules, RemovalsDuringARaiseHoldForEveryWalkStartedAfterThem) {
    // Removed inside a raise: that raise still runs it; a raise nested after
    // the removal and a snapshot taken after it do not; a snapshot taken
    // before it does; the count drops at once.
    Engine::Event<> event;
    std::vector<std::string> calls;
    Engine::SubscriptionId removedId = 0;
    std::function<void()> before, after;
    // The depth changes only the labels and keeps the first handler from acting again when it is
    // reached by a nested raise or by a snapshot called later.
    int depth = 0;
    bool removed = false;
    event.Subscribe([&] {
        calls.push_back(depth == 0 ? "first" : "nested first");
        // The exchange sets the flag and returns its old value, so the removal happens on the
        // first outermost call and not in the final raise.
        if (depth > 0 || std::exchange(removed, true)) return;
        // The order matters: one snapshot before the removal and one after it, both taken while
        // the outer raise is still walking the list.
        before = event.Snapshot();
        EXPECT_TRUE(event.Unsubscribe(removedId));
        EXPECT_FALSE(event.Unsubscribe(removedId));
        EXPECT_EQ(event.ListenerCount(), 1u);
        after = event.Snapshot();
        ++depth;
        event.Raise();
        --depth;
    });
    removedId = event.Subscribe([&] { calls.push_back(depth == 0 ? "removed" : "nested removed"); });
    event.Raise();
    // The nested raise finishes inside the first handler, so its entry comes before "removed",
    // which the outer raise reaches only afterwards.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "nested first", "removed"}));
    calls.clear();
    // Raised by hand so that the handlers reached through the snapshots use the nested labels and
    // the first one returns early.
    ++depth;
    before();
    EXPECT_EQ(calls, (std::vector<std::string>{"nested first", "nested removed"}));
    calls.clear();
    after();
    EXPECT_EQ(calls, (std::vector<std::string>{"nested first"}));
    --depth;
    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"})) << "the removed one is gone for good";
}

TEST(EventRules, AHandlerRemovedDuringARaiseIsFreedWhenTheRaiseEnds) {
    Engine::Event<> event;
    auto held = std::make_shared<int>(0);
    Engine::SubscriptionId holderId = 0;
    bool ranAfterRemoval = false;
    event.Subscribe([&] { event.Unsubscribe(holderId); });
    holderId = event.Subscribe([held, &ranAfterRemoval] { ranAfterRemoval = true; });
    event.Raise();
    EXPECT_TRUE(ranAfterRemoval);
    // Only the test's own pointer is left. The handler had to outlive its removal, because it
    // still ran in that raise, but it must not linger once the raise is over.
    EXPECT_EQ(held.use_count(), 1) << "its captures went with the raise";
    // While a snapshot holds the list, a removal waits for it; a subscribe copies.
    auto snapshot = event.Snapshot();
    const Engine::SubscriptionId lateId = event.Subscribe([held] {});
    // One reference is the test's and one is the new handler's. The list held by the snapshot was
    // not changed, so it adds none.
    EXPECT_EQ(held.use_count(), 2);
    EXPECT_TRUE(event.Unsubscribe(lateId));
    EXPECT_EQ(held.use_count(), 1) << "the late one was only in the copy";
    EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST(EventRules, AnEventDestroyedByItsOwnListenerAfterARemovalEndsTheRaiseSafely) {
    auto event = std::make_unique<Engine::Event<>>();
    std::vector<std::string> calls;
    Engine::Subscription removed, later;
    event->Subscribe([&] {
        calls.push_back("destroyer");
        // The removal comes before the destruction on purpose: the event goes away with a removal
        // still pending from the raise in progress.
        removed.Reset();
        // Destroys the event while its own Raise is on the stack. The two listeners after this one
        // still run, so the list being walked has to outlive the event.
        event.reset();
    });
    removed = Engine::Subscription(*event, [&] { calls.push_back("removed"); });
    later = Engine::Subscription(*event, [&] { calls.push_back("later"); });
    event->Raise();
    // Subscribed when the raise began, so each still ran in it.
    EXPECT_EQ(calls, (std::vector<std::string>{"destroyer", "removed", "later"}));
    later.Reset();  // the event is gone: must not touch it
    EXPECT_FALSE(later.IsActive());
}

TEST(EventRules, DoubleSubscriptionRunsTwiceAndThrowingListenerEndsRaise) {
    Engine::Event<> event;
    int count = 0;
    auto handler = [&] { ++count; };
    // The same callable is subscribed three times in all and each is an entry of its own; equal
    // handlers are not merged.
    event.Subscribe(handler);
    event.Subscribe(handler);
    event.Subscribe([] { throw std::runtime_error("listener failed"); });
    event.Subscribe(handler);
    // The exception passes out of Raise to the caller, and the walk stops where it was thrown.
    EXPECT_THROW(event.Raise(), std::runtime_error);
    EXPECT_EQ(count, 2);  // the one after the thrower did not run
}

TEST(EventRules, SubscriptionUnsubscribesAndOutlivesEvent) {
    int count = 0;
    Engine::Subscription outer;
    {
        Engine::Event<> event;
        {
            Engine::Subscription scoped(event, [&] { ++count; });
            event.Raise();
        }
        // The scoped subscription ended with its block, so this raise reaches nobody and the count
        // stays at 1.
        event.Raise();
        EXPECT_EQ(count, 1);
        // Assigned to a variable declared outside the event's block, so this subscription is still
        // held when the event is destroyed.
        outer = Engine::Subscription(event, [&] { ++count; });
    }
    outer.Reset();  // the event is gone: must not touch it
    EXPECT_FALSE(outer.IsActive());
}

TEST(OrderedMapTest, IteratesInInsertionOrderAfterEraseAndReinsert) {
    Engine::OrderedMap<std::string, int> map;
    map.insert("a", 1);
    map.insert("b", 2);
    map.insert("c", 3);
    EXPECT_FALSE(map.insert("a", 9).second);  // first value stays
    // Erasing gives up the key's place, so the next insert puts "a" at the end, after "c".
    map.erase("a");
    map.insert("a", 4);
    map.insert_or_assign("b", 5);  // keeps its place
    std::vector<std::pair<std::string, int>> seen(map.begin(), map.end());
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"b", 5}, {"c", 3}, {"a", 4}}));
    int value = 0;
    EXPECT_TRUE(map.TryGetValue("c", value));
    EXPECT_EQ(value, 3);
    EXPECT_FALSE(map.contains("z"));
    EXPECT_THROW(map.at("z"), std::out_of_range);
}

// Four hashes for every key: long runs of colliding entries that wrap past
// the table's end, where a removal must move later entries back into its place.
TEST(FlatIndexTest, CollidingEntriesStayFindableThroughManyInsertsAndErases) {
    Engine::FlatIndex<int> index;
    std::set<int> expected;
    // Reduces 300 possible keys to four hashes, up to 75 keys each. The hash alone therefore
    // cannot identify an entry, and each lookup also needs the predicate below.
    auto hash = [](int key) { return static_cast<std::size_t>(key % 4); };
    auto is = [](int key) { return [key](int value) { return value == key; }; };
    // A fixed seed, and a generator whose sequence the standard defines, repeat the same steps on
    // every run, so a reported step number can be reproduced.
    std::mt19937 random(7);
    for (int step = 0; step < 4000; ++step) {
        const int key = static_cast<int>(random() % 300);
        const bool held = expected.count(key) == 1;
        // About a third of the steps erase, whether or not the key is held, so the result for a
        // missing key is checked too. Otherwise the key is inserted only if absent, which keeps
        // duplicates out of the index.
        if (random() % 3 == 0) {
            EXPECT_EQ(index.Erase(hash(key), is(key)), held) << "erase " << key << " at step " << step;
            expected.erase(key);
        } else if (!held) {
            index.Insert(hash(key), key);
            expected.insert(key);
        }
        ASSERT_EQ(index.Size(), expected.size());
    }
    // Goes through the whole key range, not just the held keys, so an erased entry that can still
    // be found shows up as well as a lost one.
    for (int key = 0; key < 300; ++key) {
        const int* found = index.Find(hash(key), is(key));
        ASSERT_EQ(found != nullptr, expected.count(key) == 1) << "key " << key;
        if (found != nullptr) {
            EXPECT_EQ(*found, key);
        }
    }

    // Moved away, the index is empty and fills again on its own.
    Engine::FlatIndex<int> moved(std::move(index));
    EXPECT_EQ(moved.Size(), expected.size());
    // The source is used again below, so being moved from must leave it a working empty index and
    // not merely one that can be destroyed.
    EXPECT_EQ(index.Size(), 0u);
    EXPECT_EQ(index.Find(hash(*expected.begin()), is(*expected.begin())), nullptr);
    index.Insert(hash(5), 5);
    EXPECT_NE(index.Find(hash(5), is(5)), nullptr);
    EXPECT_NE(moved.Find(hash(*expected.begin()), is(*expected.begin())), nullptr);
}

// Returns 0 where the derived types return something else, so a value read through a Base pointer
// tells which type was really created.
struct Base {
    virtual ~Base() = default;
    virtual int Value() const { return 0; }
};
struct Derived : Base {
    ENGINE_CLASS(Derived, Base)
    int Value() const override { return 7; }
};
// Has no default constructor, so it can be created by name only through the constructor registered
// for an int argument.
struct WithArgs : Base {
    ENGINE_CLASS(WithArgs, Base)
    explicit WithArgs(int v) : v(v) {}
    int v;
    int Value() const override { return v; }
};

TEST(TypeRegistryTest, CreatesKnownTypesAndRefusesUnknownOnes) {
    Engine::TypeRegistry registry;
    registry.Register<Base>("Tests.Base");
    registry.Register<Derived>("Tests.Derived");
    registry.Register<WithArgs>("Tests.WithArgs");
    // The tuple carries only the list of argument types; no tuple value is built.
    registry.RegisterConstructor<WithArgs, Base>(std::type_identity<std::tuple<int>>{});

    EXPECT_EQ(registry.Create<Base>("Tests.Derived")->Value(), 7);
    EXPECT_EQ((registry.Create<Base, int>("Tests.WithArgs", 12)->Value()), 12);
    // The question is directional: a Derived is a Base, but a Base is not a Derived.
    EXPECT_TRUE(registry.Is("Tests.Derived", typeid(Base)));
    EXPECT_FALSE(registry.Is("Tests.Base", typeid(Derived)));
    EXPECT_EQ(registry.NameOf(typeid(Derived)), "Tests.Derived");
    EXPECT_THROW(registry.Create<Base>("Tests.Unknown"), Engine::TypeError);
    EXPECT_THROW(registry.Create<Base>("Tests.WithArgs"), Engine::TypeError);  // no default constructor
    EXPECT_THROW(registry.Create<Derived>("Tests.Base"), Engine::TypeError);   // not a Derived
}

TEST(InvariantText, FloatsRoundTripAndParseStrictly) {
    // The subtraction lands on the float just below 0.8f, so the text needs eight digits to tell
    // it from its neighbour.
    EXPECT_EQ(Engine::Invariant::ToString(0.8f - 0.00000005f), "0.79999995");
    EXPECT_EQ(Engine::Invariant::ToString(12.5f), "12.5");
    EXPECT_EQ(Engine::Invariant::ToString(1e20f), "1E+20");
    EXPECT_EQ(Engine::Invariant::ToString(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(Engine::Invariant::ToFixed(2.5, 0), "2");  // half to even
    // The value rounds to zero and the minus sign goes with it, so no "-0.00" appears.
    EXPECT_EQ(Engine::Invariant::ToFixed(-0.0001, 2), "0.00");
    float value = 0;
    // Spaces around the number are accepted, but a comma as decimal separator and an empty text
    // are not.
    EXPECT_TRUE(Engine::Invariant::TryParse(" 12.25 ", value));
    EXPECT_FLOAT_EQ(value, 12.25f);
    EXPECT_FALSE(Engine::Invariant::TryParse("12,5", value));
    EXPECT_FALSE(Engine::Invariant::TryParse("", value));
    int number = 0;
    // The number is beyond the range of a 32-bit int, so parsing fails instead of wrapping round.
    EXPECT_FALSE(Engine::Invariant::TryParse("99999999999", number));
}

// The library's shortest form with the exponent written the managed way
// ("1E+06", "1E-05"): what every float text must match.
std::string LibraryFloatText(float value) {
    char buffer[64];
    const std::string_view text(buffer, static_cast<std::size_t>(std::to_chars(buffer, buffer + sizeof buffer, value).ptr - buffer));
    const std::size_t e = text.find('e');
    if (e == std::string_view::npos) return std::string(text);
    // The exponent's sign sits at e + 1 and its digits start at e + 2. For "1e+20" the parts are
    // "1", '+' and "20", joined again as "1E+20".
    std::string exponent(text.substr(e + 2));
    if (exponent.size() < 2) exponent.insert(0, 1, '0');
    return std::string(text.substr(0, e)) + 'E' + text[e + 1] + exponent;
}

TEST(InvariantText, FloatsAreTheShortestTextThatReadsBack) {
    struct Case {
        float value;
        const char* text;
    };
    // Fixed beside exponent form (the shorter wins, fixed on a tie), powers
    // of two (a nearer lower neighbour), the smallest and largest of the
    // cheap range and just past it.
    const Case cases[] = {
        {0.1f, "0.1"},           {0.5f, "0.5"},         {1.0f, "1"},
        {-2.75f, "-2.75"},       {100.0f, "100"},       {12345.0f, "12345"},
        {100000.0f, "1E+05"},    {1000000.0f, "1E+06"}, {1234000.0f, "1234000"},
        {0.001f, "0.001"},       {0.0001f, "1E-04"},    {0.00012f, "0.00012"},
        {1.0f / 3.0f, "0.33333334"}, {142.0f / 7.0f, "20.285715"}, {8388607.5f, "8388607.5"},
        {8388608.0f, "8388608"}, {16777216.0f, "16777216"}, {1.5e-11f, "1.5E-11"},
        {0.0f, "0"},             {-0.0f, "-0"},         {1e-40f, "1E-40"},
    };
    for (const Case& c : cases) EXPECT_EQ(Engine::Invariant::ToString(c.value), c.text) << c.text;
    // Every exponent, a spread of significands each, both signs: the same
    // text as the library's and one that reads back to the same bits.
    std::string text;
    int mismatches = 0;
    // Stops before 255, the exponent of infinities and NaN. Exponent 0 covers zero and the
    // subnormals.
    for (std::uint32_t exponent = 0; exponent < 255; ++exponent) {
        // The step gives 210 significands per exponent, starting with 0, so every exact power of
        // two in the normal range is among them.
        for (std::uint32_t significand = 0; significand < (1u << 23); significand += 40009) {
            for (std::uint32_t sign = 0; sign < 2; ++sign) {
                const std::uint32_t bits = sign << 31 | exponent << 23 | significand;
                float value = 0;
                std::memcpy(&value, &bits, sizeof value);
                text.clear();
                Engine::Invariant::AppendTo(text, value);
                float back = 0;
                // Written in place, it keeps within its room.
                char room[Engine::Invariant::MaxFloatText + 16];
                // Fills the 16 characters past the allowed length as well; if any of them is no
                // longer '#' afterwards, the writer went beyond MaxFloatText.
                std::memset(room, '#', sizeof room);
                const char* end = Engine::Invariant::PutTo(room, value);
                const bool inRoom = std::string_view(room, static_cast<std::size_t>(end - room)) == text &&
                                    std::string_view(room + Engine::Invariant::MaxFloatText, 16) == std::string(16, '#');
                // The bytes are compared because == treats 0 and -0 as equal and would miss a lost
                // sign.
                const bool same = text == LibraryFloatText(value) && Engine::Invariant::TryParse(text, back) &&
                                  std::memcmp(&back, &value, sizeof back) == 0 && inRoom;
                // Every mismatch is counted but only the first five are printed, so a broad
                // failure does not flood the log.
                if (!same && ++mismatches <= 5) ADD_FAILURE() << std::hex << bits << ": " << text;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// The floats written by exact integer arithmetic (magnitudes from about
// 1e-11 to 8e6), with one to nine digits: zeros inside and at either end of
// the digits, the point anywhere in them or before them, the exponent form.
// Then a dense sweep of that range against the library's text.
TEST(InvariantText, CommonFloatsOfEveryDigitCountAreTheLibrarysText) {
    struct Case {
        std::uint32_t bits;
        const char* text;
    };
    // Given as bits so that each case is one exact float. 0x4120000b has exponent 130 and
    // significand 2097163, which is (8388608 + 2097163) / 1048576, about 10.0000105.
    const Case cases[] = {
        {0x4120000b, "10.0000105"},   {0x42f60002, "123.000015"},      {0x3c4a0001, "0.0123291025"},
        {0x49742410, "1000001"},      {0x3dccccce, "0.10000001"},      {0x47c34fff, "99999.99"},
        {0x3f7fffff, "0.99999994"},   {0x4a800001, "4194304.5"},       {0x47800001, "65536.01"},
        {0x38d1b717, "1E-04"},        {0x36645ba9, "3.4028E-06"},      {0x2edbe701, "1.00000015E-10"},
        {0xc2f60006, "-123.000046"},  {0x3e99999a, "0.3"},             {0x41200001, "10.000001"},
    };
    for (const Case& c : cases) {
        float value = 0;
        std::memcpy(&value, &c.bits, sizeof value);
        EXPECT_EQ(Engine::Invariant::ToString(value), c.text) << std::hex << c.bits;
        // Checks the table itself against the library, so a wrong expected text is told apart from
        // a wrong writer.
        EXPECT_EQ(LibraryFloatText(value), c.text) << std::hex << c.bits;
    }
    int mismatches = 0;
    char room[Engine::Invariant::MaxFloatText];
    // Exponents are biased by 127: 91 begins at 2^-36, about 1.46e-11, and 149 ends just below
    // 2^23 = 8388608.
    for (std::uint32_t exponent = 91; exponent <= 149; ++exponent) {
        // The start shifts by 0 to 6 with the exponent, so neighbouring exponents are not sampled
        // at the same significands.
        for (std::uint32_t significand = exponent % 7; significand < (1u << 23); significand += 2999) {
            for (std::uint32_t sign = 0; sign < 2; ++sign) {
                const std::uint32_t bits = sign << 31 | exponent << 23 | significand;
                float value = 0;
                std::memcpy(&value, &bits, sizeof value);
                const char* end = Engine::Invariant::PutTo(room, value);
                if (std::string_view(room, static_cast<std::size_t>(end - room)) != LibraryFloatText(value) &&
                    ++mismatches <= 5)
                    ADD_FAILURE() << std::hex << bits << ": " << std::string_view(room, static_cast<std::size_t>(end - room));
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(MathTest, EulerRoundTripsInEngineOrder) {
    const glm::vec3 angles(30, 45, 60);
    // The angles are in degrees and go through a quaternion and back, so the two conversions must
    // agree on the order of the axes.
    const glm::vec3 back = Engine::Math::ToEuler(Engine::Math::Euler(angles));
    EXPECT_NEAR(back.x, 30, 1e-3);
    EXPECT_NEAR(back.y, 45, 1e-3);
    EXPECT_NEAR(back.z, 60, 1e-3);
    // A quarter turn about Y takes forward to right.
    const glm::vec3 turned = Engine::Math::Euler({0, 90, 0}) * glm::vec3(0, 0, 1);
    EXPECT_NEAR(turned.x, 1, 1e-5);
    EXPECT_NEAR(turned.z, 0, 1e-5);
    // The look rotation must carry +Z, the engine's forward, onto the requested direction, here
    // +X.
    const glm::quat look = Engine::Math::LookRotation({1, 0, 0});
    const glm::vec3 forward = look * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.x, 1, 1e-5);
}

TEST(RandomTest, SeededRangesStayInBounds) {
    // Equal seeds must give equal sequences, so the second generator serves as the expected value
    // for the first.
    Engine::Random a(42), b(42);
    bool sawLow = false;
    for (int i = 0; i < 1000; ++i) {
        const int x = a.NextRange(0, 3);
        EXPECT_EQ(x, b.NextRange(0, 3));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 3);  // upper bound excluded
        sawLow |= x == 0;
        const float f = a.NextRange(1.0f, 2.0f);
        // The result is dropped, but the draw is needed: both generators must make the same calls
        // in the same order, or the next integers would differ.
        b.NextRange(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        // Unlike the integer range, the float range may return its upper bound.
        EXPECT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawLow);
    // An empty range returns its lower bound.
    EXPECT_EQ(a.NextRange(5, 5), 5);
}

}  // namespace BasicsTestsLocal
