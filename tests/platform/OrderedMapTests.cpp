/*
 * Runs OrderedMap side by side with a plain vector of pairs and demands the same contents in the
 * same order after every random step. The same operations are repeated with hash functions that
 * collide more and more, so the lookup index is tested where it is most strained. A second test
 * holds on to the address of one entry while the map grows, is moved and is move-assigned, and
 * checks that the emptied source can be used again.
 */
#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/OrderedMap.h"

namespace OrderedMapTestsLocal {

// Hashes that crowd keys together, so runs of the index overlap, wrap round
// its end and hold equal hashes of different keys.
struct IdentityHash {
    // Neighbouring keys get neighbouring hashes, so their runs in the index can touch.
    size_t operator()(int key) const { return static_cast<size_t>(key); }
};
struct ThreeHashes {
    // Keys 0 to 96 share the hashes 0, 1 and 2: 4 and 7 both give 1, so only comparing the keys
    // tells them apart.
    size_t operator()(int key) const { return static_cast<size_t>(key % 3); }
};
struct OneHash {
    // Every key collides, so a lookup gets no help from the hash at all.
    size_t operator()(int) const { return 0; }
};

// The map's contents in order, against a plain list of pairs doing the same.
template <typename Map>
void ExpectSame(const Map& map, const std::vector<std::pair<int, int>>& model, const std::string& step) {
    // Iterating the map gives pairs with a const key; copying them into plain pairs lets the whole
    // sequence be compared, order included.
    std::vector<std::pair<int, int>> seen(map.begin(), map.end());
    ASSERT_EQ(seen, model) << step;
    ASSERT_EQ(map.size(), model.size()) << step;
    // Iteration alone would not notice a broken index, so each key is looked up as well.
    for (const auto& [key, value] : model) {
        auto it = map.find(key);
        ASSERT_TRUE(it != map.end()) << step << ": key " << key << " not found";
        ASSERT_EQ(it->second, value) << step;
    }
}

template <typename Hash>
void RunRandomOperations(unsigned seed) {
    using Map = Engine::OrderedMap<int, int, Hash>;
    Map map;
    std::vector<std::pair<int, int>> model;
    // The standard fixes the output of mt19937 for a given seed, and taking remainders avoids the
    // library's own distributions, so a failing seed and step can be repeated anywhere.
    std::mt19937 random(seed);
    // A linear search by key. The iterator it returns is no longer valid once the model grows or
    // loses an element, so it is fetched anew at each use.
    auto inModel = [&](int key) {
        return std::find_if(model.begin(), model.end(), [key](const auto& p) { return p.first == key; });
    };
    for (int step = 0; step < 4000; ++step) {
        // Only 97 keys over 4000 steps, about 41 draws for each, so inserts often meet a held key
        // and erases often find one.
        const int key = static_cast<int>(random() % 97);
        const int value = static_cast<int>(random() % 1000);
        const std::string name = "step " + std::to_string(step);
        switch (random() % 10) {
            case 0:
            case 1: {
                bool added = map.insert(key, value).second;
                // The model is asked before it is changed; after the emplace below the key would
                // always be found.
                ASSERT_EQ(added, inModel(key) == model.end()) << name;
                if (added) model.emplace_back(key, value);
                break;
            }
            case 2: {
                // Made in place under the map's own hash of the key; a held key keeps its value.
                const auto [entry, added] = map.try_emplace_hashed(key, Map::HashOf(key), value);
                ASSERT_EQ(added, inModel(key) == model.end()) << name;
                ASSERT_EQ(entry->first, key) << name;
                if (added) model.emplace_back(key, value);
                // For a key that was already held this is the older value, not the one drawn in
                // this step.
                ASSERT_EQ(entry->second, inModel(key)->second) << name;
                break;
            }
            case 3: {
                // A held key gets the new value but keeps its place, as in the model; moving it to
                // the end would fail the order check.
                map.insert_or_assign(key, value);
                auto it = inModel(key);
                if (it == model.end())
                    model.emplace_back(key, value);
                else
                    it->second = value;
                break;
            }
            case 4:
            case 5: {
                auto it = inModel(key);
                ASSERT_EQ(map.erase(key), it != model.end()) << name;
                if (it != model.end()) model.erase(it);
                break;
            }
            case 6: {
                auto it = map.find(key);
                auto modelIt = inModel(key);
                ASSERT_EQ(it != map.end(), modelIt != model.end()) << name;
                if (it != map.end()) {
                    // Erasing through an iterator returns the following entry, just as the vector
                    // does, and both must reach the end together.
                    auto next = map.erase(it);
                    auto modelNext = model.erase(modelIt);
                    if (modelNext == model.end())
                        ASSERT_TRUE(next == map.end()) << name;
                    else
                        ASSERT_EQ(next->first, modelNext->first) << name;
                }
                break;
            }
            case 7: {
                ASSERT_EQ(map.contains(key), inModel(key) != model.end()) << name;
                break;
            }
            case 8: {
                Map copy(map);
                ExpectSame(copy, model, name + " (copy)");
                // The copy takes the map's place, so the remaining steps run on a copied and then
                // moved index.
                map = std::move(copy);
                break;
            }
            default:
                // Clears at steps 9, 509, 1009 and so on, and only if the draw lands here, so the
                // map has time to fill up. Other draws that land here change nothing.
                if (step % 500 == 9) {
                    map.clear();
                    model.clear();
                }
                break;
        }
        ExpectSame(map, model, name);
    }
}

TEST(OrderedMapIndex, AgreesWithAPlainListOfPairsUnderCrowdedHashes) {
    struct Case {
        const char* name;
        // Each instance of the template has the same signature, so the hash types can sit in one
        // table.
        void (*run)(unsigned);
    };
    const Case cases[] = {
        {"spread hashes", &RunRandomOperations<std::hash<int>>},
        {"identity hashes", &RunRandomOperations<IdentityHash>},
        {"three hashes for all keys", &RunRandomOperations<ThreeHashes>},
        {"one hash for all keys", &RunRandomOperations<OneHash>},
    };
    for (const Case& c : cases) {
        for (unsigned seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            c.run(seed);
            // A failed ASSERT returns only from the function it stands in, so the loop has to look
            // for it here and stop.
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

TEST(OrderedMapIndex, EntriesKeepTheirAddressesAsTheIndexGrowsAndMoves) {
    Engine::OrderedMap<std::string, std::string> map;
    // The address is taken while the map holds one entry, before 20000 more force the index to
    // grow.
    auto* first = &*map.insert("first", "1").first;
    for (int i = 0; i < 20000; ++i) map.insert("key " + std::to_string(i), std::to_string(i));
    EXPECT_EQ(&*map.find("first"), first);
    EXPECT_EQ(map.find("key 19999")->second, "19999");

    Engine::OrderedMap<std::string, std::string> moved(std::move(map));
    EXPECT_EQ(&*moved.find("first"), first);
    EXPECT_EQ(moved.size(), 20001u);
    // The source is empty and fills again on its own.
    EXPECT_TRUE(map.empty());
    EXPECT_FALSE(map.contains("first"));
    map.insert("again", "2");
    EXPECT_EQ(map.at("again"), "2");
    // An insert into the emptied source must not show up in the map that took its entries.
    EXPECT_FALSE(moved.contains("again"));

    Engine::OrderedMap<std::string, std::string> assigned;
    assigned.insert("old", "0");
    // Move assignment drops what the target held and takes over the entries themselves, so the
    // address noted at the start still holds.
    assigned = std::move(moved);
    EXPECT_EQ(&*assigned.find("first"), first);
    EXPECT_FALSE(assigned.contains("old"));
    EXPECT_TRUE(moved.empty());
    EXPECT_TRUE(moved.find("first") == moved.end());
}

}  // namespace OrderedMapTestsLocal
