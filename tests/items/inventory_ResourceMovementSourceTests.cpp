/*
 * Walks the list of movement tags once and checks the two things that merging by tag depends on:
 * no text occurs twice, and a trailing underscore marks exactly the tags that are completed with a
 * name. One pass feeds both a set, for the duplicates and the total, and a vector of the
 * underscore tags.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "items/inventory/ResourceMovementSource.h"

namespace ItemsTests {
namespace ResourceMovementSourceTestsLocal {

using Tundralis::ResourceMovementSource;

// Analytics merges movements by their tag: two features sharing a text by
// mistake would be counted as one.
TEST(ResourceMovementSources, AreDistinctAndOnlyTheSixPrefixesEndInAnUnderscore) {
    std::set<std::string> seen;
    std::vector<std::string> prefixes;
    for (const char* tag : ResourceMovementSource::All) {
        const std::string text(tag);
        EXPECT_FALSE(text.empty());
        EXPECT_TRUE(seen.insert(text).second) << text << " is listed twice";
        if (text.back() == '_') prefixes.push_back(text);
    }
    // The set counts distinct texts, so a new tag has to raise this number.
    EXPECT_EQ(seen.size(), 84u);
    // Compared as vectors, so the order of the six within the list matters too.
    EXPECT_EQ(prefixes, (std::vector<std::string>{ResourceMovementSource::DailyDeal, ResourceMovementSource::PurchasedProduct,
                                                  ResourceMovementSource::UpgradeObject,
                                                  ResourceMovementSource::IdleLootHuntStart,
                                                  ResourceMovementSource::ShopDailyDealGem,
                                                  ResourceMovementSource::SceneCompletion}));
    EXPECT_EQ(std::string(ResourceMovementSource::UpgradeObject) + "Sawmill", "UpgradeObject_Sawmill");
}

}  // namespace ResourceMovementSourceTestsLocal
}  // namespace ItemsTests
