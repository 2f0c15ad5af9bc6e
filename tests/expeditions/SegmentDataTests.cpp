/*
 * Tests the data side of expedition segments: the table from requirement classes to their helper
 * types, the log text and ids of requirements, the reading of a segment from JSON, and the search
 * for a chunk's index. The segment tests parse a text, read it through the field reader into one
 * info object and then look at the result, either by its concrete classes or through the
 * interfaces the story tasks use. Lookups differ in how they miss, and the tests pin that down:
 * some throw, while others return null, false or -1.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "expeditions/goals/ExpeditionChunkConfig.h"
#include "expeditions/goals/ExpeditionCombatStatRequirement.h"
#include "expeditions/goals/ExpeditionRequirementTypeDataSettings.h"
#include "expeditions/goals/ExpeditionResourceRequirement.h"
#include "expeditions/goals/ExpeditionSegmentContentData.h"
#include "expeditions/goals/ExpeditionSegmentInfoData.h"
#include "expeditions/goals/ExpeditionUpgradableItemLevelRequirement.h"
#include "expeditions/goals/ExpeditionUpgradableObjectRequirement.h"
#include "expeditions/goals/SimpleExpeditionReward.h"
#include "expeditions/RegisterExpeditionsTypes.h"
#include "platform/core/ContentError.h"
#include "platform/core/FieldReader.h"
#include "platform/core/TypeRegistry.h"
#include "tasks/expedition_tasks/IExpeditionRequirementsList.h"
#include "tasks/expedition_tasks/IExpeditionResourceRequirement.h"
#include "tasks/expedition_tasks/IExpeditionUpgradableObjectRequirement.h"
#include "tasks/expedition_tasks/IRequirementWithValue.h"
#include "tasks/IExpeditionCrafterRequirement.h"
#include "tests/support/TestHost.h"

namespace ExpeditionsTests {
namespace SegmentDataTestsLocal {

using namespace Tundralis::Gameplay;
using Tundralis::ItemId;

// Empty types that serve only as distinct type ids, so the table can be checked without real view
// classes.
struct Provider {};
struct ItemView {};
struct Listener {};
struct OtherProvider {};

TEST(ExpeditionRequirementTypes, TheFirstEntryOfAKindWins) {
    ExpeditionRequirementTypeDataSettings settings;
    using Entry = ExpeditionRequirementTypeDataSettings::DataTypesPerRequirementType;
    // The second entry has the same key but another provider and no further types. If the last
    // entry won, the provider would be OtherProvider and the other two lookups would find nothing.
    settings.SetEntries({Entry{typeid(ExpeditionResourceRequirement), typeid(Provider), typeid(ItemView), typeid(Listener)},
                         Entry{typeid(ExpeditionResourceRequirement), typeid(OtherProvider), std::nullopt, std::nullopt}});
    // One variable is used for all the lookups on purpose: before the final one it still holds
    // Listener, so the check for an empty value proves that a miss clears it.
    std::optional<std::type_index> found;
    ASSERT_TRUE(settings.TryGetProviderType(typeid(ExpeditionResourceRequirement), found));
    EXPECT_EQ(found, std::type_index(typeid(Provider)));
    ASSERT_TRUE(settings.TryGetWindowItemViewModelType(typeid(ExpeditionResourceRequirement), found));
    EXPECT_EQ(found, std::type_index(typeid(ItemView)));
    ASSERT_TRUE(settings.TryGetListenerType(typeid(ExpeditionResourceRequirement), found));
    EXPECT_EQ(found, std::type_index(typeid(Listener)));
    EXPECT_FALSE(settings.TryGetProviderType(typeid(ExpeditionCombatStatRequirement), found));
    EXPECT_FALSE(found.has_value());
}

// The requirement is shared because the test framework copies its parameters; the copies then
// refer to one object.
struct LogCase {
    const char* name;
    std::shared_ptr<ExpeditionRequirement> requirement;
    const char* text;
};
// Found by the test framework through the namespace of LogCase, so it has to stay in the same one.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const LogCase& value, std::ostream* out) { *out << value.name; }
class ExpeditionRequirementLog : public ::testing::TestWithParam<LogCase> {};

// Compares the whole text, so a change in spacing, in the order of the parts or in an enum's name
// fails here.
TEST_P(ExpeditionRequirementLog, NamesTheKindAndItsKeys) { EXPECT_EQ(GetParam().requirement->GetLogString(), GetParam().text); }

// The last argument names each case, giving for example NamesTheKindAndItsKeys/Resource in place
// of a number. Such names have to be unique and made of letters, digits or underscores. The
// upgradable object has a key but no amount, hence no Value part in its text.
INSTANTIATE_TEST_SUITE_P(
    Expeditions, ExpeditionRequirementLog,
    ::testing::Values(LogCase{"Resource", std::make_shared<ExpeditionResourceRequirement>(ItemId::Wood, 5),
                              "Type ExpeditionResourceRequirement, Key:Wood, Value:5"},
                      LogCase{"CombatStat",
                              std::make_shared<ExpeditionCombatStatRequirement>(Tundralis::CombatStat::WeaponPower, 30,
                                                                                Tundralis::CrafterId::Electronics),
                              "Type ExpeditionCombatStatRequirement, Stat:WeaponPower, Value:30, Crafter:Electronics"},
                      LogCase{"UpgradableObject",
                              std::make_shared<ExpeditionUpgradableObjectRequirement>(Tundralis::UpgradableObjectId::BrokenLadder),
                              "Type ExpeditionUpgradableObjectRequirement, Key:BrokenLadder"}),
    [](const ::testing::TestParamInfo<LogCase>& info) { return std::string(info.param.name); });

// Equal contents do not mean equal ids: both are 5 Wood, yet each constructor call makes its own
// id, and neither is left empty.
TEST(ExpeditionRequirementIds, ARequirementMadeInCodeGetsAFreshIdEachTime) {
    const ExpeditionResourceRequirement a(ItemId::Wood, 5);
    const ExpeditionResourceRequirement b(ItemId::Wood, 5);
    EXPECT_FALSE(a.RequirementId().IsEmpty());
    EXPECT_NE(a.RequirementId(), b.RequirementId());
}

class SegmentInfoTest : public ::testing::Test {
protected:
    // The "$type" names in the texts below are looked up among the registered types, so
    // registration has to come before the first Read.
    SegmentInfoTest() { RegisterExpeditionsTypes(Engine::TypeRegistry::Global()); }
    // The parsed document is a member because the reader is given a pointer to it, and it stays
    // alive as long as the info object does. Errors thrown while reading pass through to the
    // caller.
    void Read(const std::string& text) {
        document = nlohmann::json::parse(text);
        Engine::FieldReader reader(&document, nullptr, "Segment");
        info.ReadFields(reader);
    }
    Tests::TestHost host;
    nlohmann::json document;
    ExpeditionSegmentInfoData info;
};

TEST_F(SegmentInfoTest, ReadsItsKindsAndFindsARequirementByIdOrSaysWhichIsMissing) {
    // The two requirements carry the same id on purpose. It makes the lookup ambiguous, so the
    // test can show that the earlier one is returned, and it gives the id setup at the end a
    // duplicate to resolve.
    Read(R"({"_startSegmentPrice": 12,
             "_segmentRequirements": [
               {"$type": "Tundralis.Gameplay.ExpeditionResourceRequirement",
                "fields": {"_requirementId": "11111111-2222-3333-4444-555555555555", "_requirementKey": "Wood", "_value": 40}},
               {"$type": "Tundralis.Gameplay.ExpeditionUpgradableObjectRequirement",
                "fields": {"_requirementId": "11111111-2222-3333-4444-555555555555", "_upgradableObjectId": "BrokenLadder"}}],
             "_segmentRewards": [{"$type": "Tundralis.Gameplay.SimpleExpeditionReward", "fields": {"_rewardId": "Metal", "_rewardValue": 3}}]})");
    EXPECT_EQ(info.StartSegmentPrice(), 12);
    ASSERT_EQ(info.SegmentRequirements().size(), 2u);
    const auto& found = info.GetRequirementWithId(Brask::Guid::Parse("11111111-2222-3333-4444-555555555555"));
    EXPECT_EQ(&found, info.SegmentRequirements()[0].get()) << "the first of that id";
    // The cast yields null for any other class, so the assertion after it checks that the entry
    // was created as the kind its text names.
    auto* resource = dynamic_cast<const ExpeditionResourceRequirement*>(&found);
    ASSERT_NE(resource, nullptr);
    EXPECT_EQ(resource->RequirementKey(), ItemId::Wood);
    EXPECT_EQ(resource->Value(), 40);
    // The checked access throws when the reward list is empty, which fails the test cleanly where
    // a plain index would be undefined behaviour.
    auto* reward = dynamic_cast<const SimpleExpeditionReward*>(info.SegmentRewards().at(0).get());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->RewardId(), ItemId::Metal);
    EXPECT_STREQ(reward->TypeOfViewModel(), SimpleExpeditionReward::ViewModelName);

    const Brask::Guid missing = Brask::Guid::Parse("99999999-2222-3333-4444-555555555555");
    // Caught by hand because the message is checked as well as the type. The failure inside the
    // block is reached only if nothing was thrown.
    try {
        info.GetRequirementWithId(missing);
        ADD_FAILURE() << "a missing id must fail";
    } catch (const std::out_of_range& error) {
        EXPECT_EQ(std::string(error.what()), "There is no requirement for id " + missing.ToString());
    }
    // Comes last because it replaces ids that the lookups above rely on. Afterwards the two
    // entries that shared an id must differ.
    info.SetupGuidsForRequirements();
    EXPECT_NE(info.SegmentRequirements()[0]->RequirementId(), info.SegmentRequirements()[1]->RequirementId());
}

TEST_F(SegmentInfoTest, TheStoryTasksReadEachKindThroughItsNarrowInterfaces) {
    Read(R"({"_segmentRequirements": [
               {"$type": "Tundralis.Gameplay.ExpeditionResourceRequirement",
                "fields": {"_requirementId": "11111111-0000-0000-0000-000000000001", "_requirementKey": "Wood", "_value": 40}},
               {"$type": "Tundralis.Gameplay.ExpeditionUpgradableItemLevelRequirement",
                "fields": {"_requirementId": "11111111-0000-0000-0000-000000000002", "_requirementKey": "Metal", "_value": 3,
                           "_crafterId": "GunShop"}},
               {"$type": "Tundralis.Gameplay.ExpeditionUpgradableObjectRequirement",
                "fields": {"_requirementId": "11111111-0000-0000-0000-000000000003", "_upgradableObjectId": "BrokenLadder"}}]})");
    // Read through the narrow interface from here on, which the info object implements itself, so
    // nothing is copied or converted.
    const Expeditions::IExpeditionRequirementsList& list = info;
    ASSERT_EQ(list.RequirementsCount(), 3u);
    // Valid indexes are 0 to 2, so 3 is the first one past the end. It gives null, whereas a
    // search for an unknown id throws.
    EXPECT_EQ(list.RequirementAt(3), nullptr);
    const auto* resource = list.RequirementAt(0);
    const auto* item = list.RequirementAt(1);
    ASSERT_NE(resource, nullptr);
    ASSERT_NE(item, nullptr);
    // Both keyed by item; only the resource is the cargo kind, only the item is made at a crafter.
    EXPECT_NE(dynamic_cast<const Expeditions::IExpeditionResourceRequirement*>(resource), nullptr);
    EXPECT_EQ(dynamic_cast<const Expeditions::IExpeditionResourceRequirement*>(item), nullptr);
    // The level requirement shares this key and value interface, so code that only needs an item
    // and a number can read it without knowing its class: Metal at level 3.
    const auto* itemLevel = dynamic_cast<const Expeditions::IRequirementWithValue<ItemId>*>(item);
    ASSERT_NE(itemLevel, nullptr);
    EXPECT_EQ(itemLevel->RequirementKey(), ItemId::Metal);
    EXPECT_EQ(itemLevel->Value(), 3);
    // A cross cast from one interface to another of the same object, which works because the
    // object's real class implements both.
    const auto* atCrafter = dynamic_cast<const Expeditions::IExpeditionCrafterRequirement*>(item);
    ASSERT_NE(atCrafter, nullptr);
    EXPECT_EQ(atCrafter->GetCrafterId(), Tundralis::CrafterId::GunShop);
    // The search returns a reference and not a pointer, so it has no null to signal a miss and has
    // to throw, as the last check shows.
    const auto& object = list.FindRequirementWithId(Brask::Guid::Parse("11111111-0000-0000-0000-000000000003"));
    const auto* upgradable = dynamic_cast<const Expeditions::IExpeditionUpgradableObjectRequirement*>(&object);
    ASSERT_NE(upgradable, nullptr);
    EXPECT_EQ(upgradable->UpgradableId(), Tundralis::UpgradableObjectId::BrokenLadder);
    // The class is the kind the type-data assets key on.
    EXPECT_EQ(std::type_index(typeid(object)), std::type_index(typeid(ExpeditionUpgradableObjectRequirement)));
    EXPECT_THROW(list.FindRequirementWithId(Brask::Guid::Parse("99999999-0000-0000-0000-000000000003")), std::out_of_range);
}

TEST_F(SegmentInfoTest, AnUnknownKindFailsNamingTheEntry) {
    try {
        // The name is well formed but not registered. Skipping the entry silently would leave a
        // segment that asks for less than its content says, so the read has to fail.
        Read(R"({"_segmentRequirements": [{"$type": "Tundralis.Gameplay.NoSuchRequirement", "fields": {}}]})");
        ADD_FAILURE() << "an unknown kind must fail the read";
    } catch (const Engine::ContentError& error) {
        // Looks only for the field and index within the message, here entry 0, and leaves the rest
        // of the wording free.
        EXPECT_NE(std::string(error.what()).find("_segmentRequirements[0]"), std::string::npos) << error.what();
    }
}

TEST(SegmentContent, FindsAChunkByConfigOrByIdAndMinusOneOtherwise) {
    Tests::TestHost host;
    // The content is given pointers to these, so they are declared before it and are destroyed
    // after it.
    ExpeditionChunkConfig first, second, stranger;
    first.SetChunkID(SerializableGuid("chunk-a"));
    second.SetChunkID(SerializableGuid("chunk-b"));
    ExpeditionSegmentContentData content;
    content.SetChunks({&first, &second});
    EXPECT_EQ(content.GetChunkIndex(&second), 1);
    // This config was never added and has no id set; it must not be taken for one of the two
    // listed.
    EXPECT_EQ(content.GetChunkIndex(&stranger), -1);
    // The overload by id finds the same positions as the one by pointer: "chunk-a" was added first
    // and sits at 0, the second config at 1.
    EXPECT_EQ(content.GetChunkIndex(SerializableGuid("chunk-a")), 0);
    EXPECT_EQ(content.GetChunkIndex(SerializableGuid("chunk-z")), -1);
}

}  // namespace SegmentDataTestsLocal
}  // namespace ExpeditionsTests
