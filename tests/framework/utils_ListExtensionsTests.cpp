/*
 * Runs Shuffle and ShuffleOrdered over small lists under fixed seeds, so each outcome repeats from
 * run to run. The tests check that both work in place and return the list they were given, that
 * the same seed gives the same order, and that repeated shuffles reach each allowed order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/ListExtensions.h"
#include "platform/core/Random.h"

namespace ListExtensionsTestsLocal {

using Brask::ListExtensions;

TEST(Shuffle, ShortListsStayAndDrawNothing) {
    Engine::Random::InitState(11);
    std::vector<int> one{42};
    std::vector<int> none;
    EXPECT_EQ(&ListExtensions::Shuffle(one), &one);
    ListExtensions::Shuffle(none);
    EXPECT_EQ(one, std::vector<int>{42});
    // Had either shuffle taken a number, this would be a later draw of the sequence and would not
    // be expected to match the first draw taken after reseeding below.
    const int next = Engine::Random::Range(0, 1'000'000);

    Engine::Random::InitState(11);
    EXPECT_EQ(next, Engine::Random::Range(0, 1'000'000));
}

TEST(Shuffle, IsASeededPermutationReachingEveryOrder) {
    Engine::Random::InitState(3);
    std::vector<int> first{1, 2, 3, 4, 5, 6, 7, 8};
    ListExtensions::Shuffle(first);
    Engine::Random::InitState(3);
    std::vector<int> second{1, 2, 3, 4, 5, 6, 7, 8};
    ListExtensions::Shuffle(second);
    EXPECT_EQ(first, second);
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    // Every order of three, the unchanged one included, must turn up.
    std::set<std::vector<int>> seen;
    for (int i = 0; i < 600; ++i) {
        std::vector<int> three{1, 2, 3};
        seen.insert(ListExtensions::Shuffle(three));
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST(ShuffleOrdered, ShufflesWithinRunsOnly) {
    Engine::Random::InitState(5);
    // Neighbours with equal numbers form a run: a b c, then d, then e f, then g. The g shares 0
    // with the first run but is cut off from it, so it must stay last.
    const std::vector<std::pair<std::string, int>> original{{"a", 0}, {"b", 0}, {"c", 0}, {"d", 1}, {"e", 2}, {"f", 2}, {"g", 0}};
    std::set<std::vector<std::pair<std::string, int>>> seen;
    for (int i = 0; i < 400; ++i) {
        auto list = original;
        EXPECT_EQ(&ListExtensions::ShuffleOrdered(list), &list);
        for (size_t k = 0; k < list.size(); ++k) EXPECT_EQ(list[k].second, original[k].second);
        EXPECT_EQ(list[3].first, "d");
        EXPECT_EQ(list[6].first, "g");
        std::set<std::string> firstRun{list[0].first, list[1].first, list[2].first};
        EXPECT_EQ(firstRun, (std::set<std::string>{"a", "b", "c"}));
        seen.insert(list);
    }
    EXPECT_EQ(seen.size(), 12u);  // 3! orders of the first run times 2 of the third
}

}  // namespace ListExtensionsTestsLocal
