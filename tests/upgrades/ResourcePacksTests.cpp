/*
 * Feeds JSON texts to the settings that map upgradable objects to resource pack products, then
 * checks the lookups and the number of logged errors. The parameterised cases build the settings
 * against one shared product list and ask for the pack of three objects. A separate test reads the
 * kept entry list itself, which can be longer than the number of objects that have a pack.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/BraskLogCapture.h"
#include "upgrades/ResourcePacksByUpgradableObjectSettings.h"

namespace UpgradesTests {
namespace ResourcePacksTestsLocal {

using Tundralis::ResourcePacksByUpgradableObjectSettings;
using Tundralis::UpgradableObjectId;

constexpr const char* Products = R"({"packs":[{"productName":"ResourcesPack1"},{"productName":"ResourcesPack2"}]})";

// One row of the table. An expected pack of "" means the object has no pack, and errors is the
// number of error-level messages logged while the row runs.
struct PacksCase {
    const char* name;
    std::string text;
    std::string fakeCamp;  // the pack of FakeCampNearestTownOne
    std::string kitchen;   // the pack of Kitchen
    size_t errors;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// PacksCase; a failure then prints the case name.
void PrintTo(const PacksCase& c, std::ostream* out) { *out << c.name; }

class ResourcePacksTexts : public ::testing::TestWithParam<PacksCase> {};

TEST_P(ResourcePacksTexts, MapObjectsToKnownProductsOnly) {
    // Created ahead of the settings so that errors logged from their constructor are counted too.
    Brask::BraskLogCapture log;
    ResourcePacksByUpgradableObjectSettings packs(GetParam().text, Products);
    EXPECT_EQ(packs.GetPackName(UpgradableObjectId::FakeCampNearestTownOne), GetParam().fakeCamp);
    EXPECT_EQ(packs.GetPackName(UpgradableObjectId::Kitchen), GetParam().kitchen);
    EXPECT_EQ(packs.GetPackName(UpgradableObjectId::Sofa), "");
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error).size(), GetParam().errors);
}

// A text without a usable list costs one error and gives the default mapping, while a bad entry is
// dropped alone. The last row makes three errors from three entries: an unknown object, an unknown
// product, and "kitchen", since ids are matched case-sensitively.
INSTANTIATE_TEST_SUITE_P(
    Upgrades, ResourcePacksTexts,
    ::testing::Values(
        PacksCase{"TheBuiltInDefault", std::string(ResourcePacksByUpgradableObjectSettings::BuiltInDefault), "ResourcesPack2", "", 0},
        PacksCase{"NotJsonFallsBackToTheDefault", "{\"resourcePacks\":", "ResourcesPack2", "", 1},
        PacksCase{"NoListFallsBackToTheDefault", R"({"packs":[]})", "ResourcesPack2", "", 1},
        PacksCase{"TheFirstEntryOfAnObjectWins",
                  R"({"resourcePacks":[{"upgradableObjectId":"Kitchen","resourcesPackProductId":"ResourcesPack1"},)"
                  R"({"upgradableObjectId":"Kitchen","resourcesPackProductId":"ResourcesPack2"}]})",
                  "", "ResourcesPack1", 0},
        PacksCase{"UnknownObjectOrProductIsDropped",
                  R"({"resourcePacks":[{"upgradableObjectId":"NoSuchObject","resourcesPackProductId":"ResourcesPack1"},)"
                  R"({"upgradableObjectId":"Kitchen","resourcesPackProductId":"NoSuchPack"},)"
                  R"({"upgradableObjectId":"kitchen","resourcesPackProductId":"ResourcesPack1"}]})",
                  "", "", 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResourcePacksEntries, KeepEveryKnownEntryInItsOrderAndOfferAnObjectItsFirst) {
    Brask::BraskLogCapture log;
    ResourcePacksByUpgradableObjectSettings packs(
        R"({"resourcePacks":[{"upgradableObjectId":"Kitchen","resourcesPackProductId":"ResourcesPack1"},)"
        R"({"upgradableObjectId":"None","resourcesPackProductId":"ResourcesPack1"},)"
        R"({"upgradableObjectId":"Sofa","resourcesPackProductId":"ResourcesPack2"},)"
        R"({"upgradableObjectId":"Kitchen","resourcesPackProductId":"ResourcesPack2"}]})",
        Products);
    std::vector<std::string> kept;
    for (const Tundralis::UpgradableObjectResourcePackSettings& pack : packs.ResourcePacks())
        kept.push_back(pack.upgradableObjectId + " " + pack.resourcesPackProductId);
    EXPECT_EQ(kept, (std::vector<std::string>{"Kitchen ResourcesPack1", "Sofa ResourcesPack2", "Kitchen ResourcesPack2"}));
    // Three entries are kept, yet Count is 2, because Kitchen is listed twice and counts as one
    // object beside Sofa.
    EXPECT_EQ(packs.Count(), 2u);
    EXPECT_EQ(packs.GetPackName(UpgradableObjectId::Kitchen), "ResourcesPack1");
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error).size(), 1u) << "the entry naming no object";
}

}  // namespace ResourcePacksTestsLocal
}  // namespace UpgradesTests
