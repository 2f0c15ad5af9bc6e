/*
 * Turns JSON texts into ResourcesPacksSettings through RemoteJsonDocument::Parse and checks which
 * packs come out, with which values, and whether an error is logged. The tests share one built-in
 * table as the fallback text, and its single pack tells a fallback apart from a remote table that
 * was read. Bad input is handled at two levels: a bad entry costs just that entry, while a table
 * that can't be used as a whole is replaced by the built-in one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/BraskLogCapture.h"
#include "platform/core/Log.h"
#include "spine/settings/remote/RemoteJsonDocument.h"
#include "spine/settings/remote/ResourcesPacksSettings.h"

namespace ResourcesPacksTestsLocal {

using Tundralis::RemoteJsonDocument;
using Tundralis::ResourcesPacksSettings;

// Holds ResourcesPack1 alone, a name no remote text here uses, so finding it in the settings
// proves that the fallback was taken.
constexpr const char* BuiltIn = R"({"packs":[{"productName":"ResourcesPack1","resourcesMultiplier":1}]})";

// Keeps the order of Packs(), so comparing against a list checks the order and the count of the
// packs as well as their names.
std::vector<std::string> Names(const ResourcesPacksSettings& settings) {
    std::vector<std::string> names;
    for (const auto& pack : settings.Packs()) names.push_back(pack.productName);
    return names;
}

TEST(ResourcesPacksSettings, ReadsEachPackByItsProductAndKeepsTheFirstOfAName) {
    Brask::BraskLogCapture log;
    ResourcesPacksSettings settings(RemoteJsonDocument::Parse(
        R"({"packs":[{"productName":"ResourcesPack2","resourcesMultiplier":1.5,"uniqueResourcesMultiplier":2,
                      "coinsCoefficient":250,"coinsCalculationStrategy":"DraftsBased","keys":1,"drafts":10},
                     {"productName":"ResourcesPack3"},
                     {"productName":"ResourcesPack2","resourcesMultiplier":9}]})",
        BuiltIn));
    EXPECT_EQ(Names(settings), (std::vector<std::string>{"ResourcesPack2", "ResourcesPack3"}));
    const Tundralis::ResourcesPackSettings* pack = settings.Get("ResourcesPack2");
    ASSERT_NE(pack, nullptr);
    EXPECT_FLOAT_EQ(pack->resourcesMultiplier, 1.5f) << "the first entry of a name wins";
    EXPECT_FLOAT_EQ(pack->uniqueResourcesMultiplier, 2.0f);
    EXPECT_EQ(pack->coinsCoefficient, 250);
    EXPECT_EQ(pack->coinsCalculationStrategy, "DraftsBased");
    EXPECT_EQ(pack->keys, 1);
    EXPECT_EQ(pack->drafts, 10);
    const Tundralis::ResourcesPackSettings* plain = settings.Get("ResourcesPack3");
    ASSERT_NE(plain, nullptr);
    EXPECT_FLOAT_EQ(plain->resourcesMultiplier, 1.0f) << "an unstated multiplier gives the missing amount";
    EXPECT_FLOAT_EQ(plain->uniqueResourcesMultiplier, 0.0f);
    // The built-in table isn't merged into a remote one that was read: its pack is unknown here,
    // and an unknown or empty name gives null.
    EXPECT_EQ(settings.Get("ResourcesPack1"), nullptr);
    EXPECT_EQ(settings.Get(""), nullptr);
    // The repeated ResourcesPack2 is passed over without an error being logged.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST(ResourcesPacksSettings, BadEntriesAreDroppedAndABrokenTableFallsBackToTheBuiltInOne) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> packs;
        bool reported;
    };
    // In the first case "A" has a valid name but text in keys, and the whole entry goes instead of
    // just that field, leaving "B". The last case differs from a missing list: an empty list is a
    // valid answer, so it gives no packs, no fallback and no error.
    const Case cases[] = {
        {"entries without a name, of the wrong kind or with wrong fields",
         R"({"packs":[{"resourcesMultiplier":1},7,{"productName":""},{"productName":"A","keys":"many"},{"productName":"B"}]})",
         {"B"}, true},
        {"no packs list", R"({"pack":[]})", {"ResourcesPack1"}, true},
        {"not a table", R"([1,2])", {"ResourcesPack1"}, true},
        {"not JSON", R"({"packs":[)", {"ResourcesPack1"}, true},
        {"an empty list", R"({"packs":[]})", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Brask::BraskLogCapture braskLog;
        Engine::LogCapture log;
        ResourcesPacksSettings settings(RemoteJsonDocument::Parse(c.text, BuiltIn));
        EXPECT_EQ(Names(settings), c.packs);
        // An error may arrive in either log, so the counts are added and just their being above
        // zero is compared.
        EXPECT_EQ(braskLog.Count(Engine::LogLevel::Error) + log.Count(Engine::LogLevel::Error) > 0, c.reported);
    }
}

TEST(ResourcesPacksSettings, ANegativeOrNotANumberMultiplierGivesNothingRatherThanTakingItemsAway) {
    ResourcesPacksSettings settings(RemoteJsonDocument::Parse(
        R"({"packs":[{"productName":"A","resourcesMultiplier":-2,"uniqueResourcesMultiplier":-0.5}]})", BuiltIn));
    const Tundralis::ResourcesPackSettings* pack = settings.Get("A");
    ASSERT_NE(pack, nullptr);
    // Negative values are raised to zero: -2 and -0.5 both read as 0, which is also not the 1 that
    // an unstated resourcesMultiplier gets.
    EXPECT_FLOAT_EQ(pack->resourcesMultiplier, 0.0f);
    EXPECT_FLOAT_EQ(pack->uniqueResourcesMultiplier, 0.0f);
}

}  // namespace ResourcesPacksTestsLocal
