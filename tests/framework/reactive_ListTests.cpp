/*
 * Pins down when a reactive list raises Changed, what its listeners see and whose storage it works
 * on. A table runs one operation per row on a fresh list and compares the number of raises, the
 * resulting content and whether the operation throws. Further tests cover the vector shared with
 * the caller, the comparison of pointer items, and copying out to an array.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/reactive/ReactiveListProperty.h"

namespace ListTestsLocal {

using Brask::Reactive::ReactiveListProperty;
using Ints = std::vector<int>;

std::vector<int> Content(const ReactiveListProperty<int>& list) { return {list.begin(), list.end()}; }

// One row: operation runs once on a list holding initial, then raises and content are compared.
// With throws set, std::out_of_range is expected and the other two are still checked, so a refused
// operation must leave the list as it was.
struct ListCase {
    const char* name;
    Ints initial;
    std::function<void(ReactiveListProperty<int>&)> operation;
    int raises;
    Ints content;
    bool throws = false;
};

TEST(ReactiveListChangeRules, EachOperationRaisesByTheTable) {
    // Clear on an empty list raises nothing, yet Set with an equal item and UpdateContent of
    // nothing over nothing raise once each: an unchanged result does not silence those two.
    const std::vector<ListCase> cases = {
        {"Clear on empty", {}, [](auto& l) { l.Clear(); }, 0, {}},
        {"Clear on one item", {4}, [](auto& l) { l.Clear(); }, 1, {}},
        {"Add", {1}, [](auto& l) { l.Add(2); }, 1, {1, 2}},
        {"Insert at front", {1}, [](auto& l) { l.Insert(0, 0); }, 1, {0, 1}},
        {"Insert at Count", {1}, [](auto& l) { l.Insert(1, 2); }, 1, {1, 2}},
        {"Insert past Count fails", {1}, [](auto& l) { l.Insert(2, 2); }, 0, {1}, true},
        {"RemoveAt", {1, 2, 3}, [](auto& l) { l.RemoveAt(1); }, 1, {1, 3}},
        {"RemoveAt Count fails", {1, 2}, [](auto& l) { l.RemoveAt(2); }, 0, {1, 2}, true},
        {"RemoveAt negative fails", {1}, [](auto& l) { l.RemoveAt(-1); }, 0, {1}, true},
        {"Remove absent", {1, 2}, [](auto& l) { EXPECT_FALSE(l.Remove(9)); }, 0, {1, 2}},
        {"Remove present takes the first equal", {2, 1, 2}, [](auto& l) { EXPECT_TRUE(l.Remove(2)); }, 1, {1, 2}},
        {"Set to an equal item", {5}, [](auto& l) { l.Set(0, 5); }, 1, {5}},
        {"Set out of range fails", {5}, [](auto& l) { l.Set(1, 5); }, 0, {5}, true},
        {"UpdateContent empty over empty", {}, [](auto& l) { l.UpdateContent({}); }, 1, {}},
        {"UpdateContent replaces all", {1, 2}, [](auto& l) { l.UpdateContent({3, 4, 5}); }, 1, {3, 4, 5}},
        {"read out of range fails", {1}, [](auto& l) { (void)l[1]; }, 0, {1}, true},
        {"searches raise nothing", {1, 2},
         [](auto& l) {
             EXPECT_TRUE(l.Contains(2));
             EXPECT_EQ(l.IndexOf(2), 1);
             EXPECT_EQ(l.IndexOf(7), -1);
             EXPECT_EQ(l.Find([](int v) { return v > 1; }), 2);
             // No match yields 0, the same result a stored 0 would give.
             EXPECT_EQ(l.Find([](int v) { return v > 5; }), 0);
             EXPECT_FALSE(l.IsReadOnly());
         },
         0, {1, 2}},
    };
    for (const auto& row : cases) {
        // The row's vector is copied, because the list works directly on the vector it is given
        // and the rows are const.
        ReactiveListProperty<int> list(std::make_shared<Ints>(row.initial));
        int raised = 0;
        list.Changed.Subscribe([&] { ++raised; });
        if (row.throws) EXPECT_THROW(row.operation(list), std::out_of_range) << row.name;
        else row.operation(list);
        EXPECT_EQ(raised, row.raises) << row.name;
        EXPECT_EQ(Content(list), row.content) << row.name;
    }
}

TEST(ReactiveListChangeRules, ListenersSeeTheNewContent) {
    ReactiveListProperty<int> list;
    std::vector<int> counts;
    list.Changed.Subscribe([&] { counts.push_back(list.Count()); });
    list.Add(1);
    list.Add(2);
    list.RemoveAt(0);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 1}));
}

TEST(ReactiveListAdoption, ListTakingConstructorSharesTheCallersVector) {
    auto callers = std::make_shared<Ints>(Ints{1});
    ReactiveListProperty<int> list(callers);
    int raised = 0;
    list.Changed.Subscribe([&] { ++raised; });

    callers->push_back(2);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list[1], 2);
    EXPECT_EQ(raised, 0);

    list.Add(3);
    EXPECT_EQ(*callers, (Ints{1, 2, 3}));

    // Copying from its own vector empties first, so nothing is left.
    list.UpdateContent(*callers);
    EXPECT_EQ(list.Count(), 0);
    // One raise from Add and one from UpdateContent; the caller's own push_back went unnoticed.
    EXPECT_EQ(raised, 2);

    // A null vector pointer is refused at construction.
    EXPECT_THROW(ReactiveListProperty<int>(std::shared_ptr<Ints>()), Brask::ArgumentNullError);
}

TEST(ReactiveListItems, ObjectItemsCompareByIdentityAndEmptyMatchesEmpty) {
    auto a = std::make_shared<int>(1);
    ReactiveListProperty<std::shared_ptr<int>> list;
    list.Add(nullptr);
    list.Add(a);
    EXPECT_EQ(list.IndexOf(a), 1);
    // Takes the empty item at index 0 and leaves a, so the second attempt finds nothing.
    EXPECT_TRUE(list.Remove(nullptr));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_FALSE(list.Remove(nullptr));
}

TEST(ReactiveListItems, CopyToWritesFromTheIndexAndRefusesShortArrays) {
    ReactiveListProperty<int> list(std::make_shared<Ints>(Ints{7, 8}));
    std::vector<int> target(4, 0);
    list.CopyTo(target, 1);
    EXPECT_EQ(target, (Ints{0, 7, 8, 0}));
    // Two items from index 3 need five slots, and target has four.
    EXPECT_THROW(list.CopyTo(target, 3), Brask::ArgumentError);
    EXPECT_THROW(list.CopyTo(target, -1), Brask::ArgumentError);
}

}  // namespace ListTestsLocal
