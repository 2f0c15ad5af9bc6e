#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/NodePool.h"
#include "platform/core/OrderedMap.h"

namespace NodePoolTestsLocal {

struct Node {
    std::uint64_t words[5];
};

std::uintptr_t Address(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

// Whether every address lies in one run of `count` nodes of `size` bytes.
bool InOneRun(const std::vector<const void*>& nodes, std::size_t size, std::size_t count) {
    std::uintptr_t low = Address(nodes.front()), high = low;
    for (const void* node : nodes) {
        low = std::min(low, Address(node));
        high = std::max(high, Address(node));
    }
    return high - low < size * count;
}

TEST(NodePoolTest, ReservedNodesComeFromOneBlockAndFreedOnesAreHandedOutAgain) {
    Engine::NodePool pool;
    pool.Reserve(100);  // before the first node: the first block is made that large
    std::vector<const void*> nodes;
    for (int i = 0; i < 100; ++i) nodes.push_back(pool.Allocate(sizeof(Node), alignof(Node)));
    EXPECT_EQ(std::set<const void*>(nodes.begin(), nodes.end()).size(), 100u) << "a node handed out twice";
    EXPECT_TRUE(InOneRun(nodes, sizeof(Node), 100));
    for (const void* node : nodes) EXPECT_EQ(Address(node) % alignof(Node), 0u);

    // Freed nodes serve the next ones before any new block.
    pool.Deallocate(const_cast<void*>(nodes[7]), sizeof(Node), alignof(Node));
    pool.Deallocate(const_cast<void*>(nodes[42]), sizeof(Node), alignof(Node));
    const std::set<const void*> again = {pool.Allocate(sizeof(Node), alignof(Node)),
                                         pool.Allocate(sizeof(Node), alignof(Node))};
    EXPECT_EQ(again, (std::set<const void*>{nodes[7], nodes[42]}));

    // Room for 300 in all: 200 more come from one more block.
    pool.Reserve(300);
    std::vector<const void*> more;
    for (int i = 0; i < 200; ++i) more.push_back(pool.Allocate(sizeof(Node), alignof(Node)));
    EXPECT_TRUE(InOneRun(more, sizeof(Node), 200));
    for (const void* node : more) EXPECT_FALSE(InOneRun({nodes.front(), node}, sizeof(Node), 100));

    // Another size is not the pool's: it goes to the heap and back, and is
    // never handed out as a node afterwards.
    void* other = pool.Allocate(3 * sizeof(Node), alignof(Node));
    pool.Deallocate(other, 3 * sizeof(Node), alignof(Node));
    const void* next = pool.Allocate(sizeof(Node), alignof(Node));
    EXPECT_NE(next, other) << "a block of another size was kept as a node";
}

// The map's entries come from its pool: after a reserve they lie in one run,
// in the order they were added, and keep their addresses through moves and
// swaps; a copy has entries of its own.
TEST(NodePoolTest, AMapsEntriesLieTogetherAndStayWhereTheyAreAcrossMovesAndSwaps) {
    using Map = Engine::OrderedMap<std::string, std::string>;
    Map map;
    map.reserve(500);
    std::vector<const void*> entries;
    for (int i = 0; i < 500; ++i)
        entries.push_back(&*map.insert("Destructible_10_" + std::to_string(i), std::string(40, 'v')).first);
    ASSERT_GT(entries.size(), 1u);
    const std::size_t stride = Address(entries[1]) - Address(entries[0]);
    EXPECT_GE(stride, sizeof(Map::value_type));
    EXPECT_TRUE(InOneRun(entries, stride, 500));
    for (std::size_t i = 1; i < entries.size(); ++i)
        ASSERT_EQ(Address(entries[i]) - Address(entries[i - 1]), stride) << "entry " << i;

    Map copy(map);
    EXPECT_NE(&*copy.find("Destructible_10_0"), entries[0]);
    EXPECT_EQ(copy.size(), 500u);

    Map moved(std::move(map));
    EXPECT_EQ(&*moved.find("Destructible_10_0"), entries[0]);
    Map swapped;
    swapped.insert("alone", "1");
    std::swap(swapped, moved);
    EXPECT_EQ(&*swapped.find("Destructible_10_499"), entries[499]);
    EXPECT_EQ(moved.at("alone"), "1");

    // Emptied and filled again, the map reuses its entries' room.
    swapped.clear();
    std::set<const void*> reused;
    for (int i = 0; i < 500; ++i) reused.insert(&*swapped.insert("again " + std::to_string(i), "x").first);
    EXPECT_EQ(reused, std::set<const void*>(entries.begin(), entries.end()));

    // The moved-from map starts over on its own.
    EXPECT_TRUE(map.empty());
    map.reserve(10);
    map.insert("fresh", "2");
    EXPECT_EQ(map.at("fresh"), "2");
    EXPECT_EQ(copy.at("Destructible_10_7"), std::string(40, 'v'));
}

}  // namespace NodePoolTestsLocal
