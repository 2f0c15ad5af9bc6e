/*
 * Checks lookups by id in an expeditions collection and in the segment list of a single
 * expedition's settings. Each test fills a fresh object through its setter, queries it with a
 * listed and an unlisted id, and compares the answers with the messages held by a log capture.
 * Duplicate ids run through both halves: the first entry wins and later ones are dropped from the
 * counts. The segment lookups are table driven, so one body covers success and both ways to fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expeditions/hub/ExpeditionSettings.h"
#include "expeditions/hub/ExpeditionsCollection.h"
#include "framework/BraskLogCapture.h"
#include "scavenges/NpcType.h"

namespace ExpeditionsTests {
namespace ExpeditionsCollectionTestsLocal {

using Tundralis::Gameplay::ExpeditionsCollection;
using Tundralis::Gameplay::ExpeditionSegmentsData;
using Tundralis::Gameplay::ExpeditionSettings;
using InfoRef = Tundralis::Gameplay::ExpeditionSegmentInfoDataReference;
using ContentRef = Tundralis::Gameplay::ExpeditionSegmentContentDataReference;

const SerializableGuid First("aa000000-0000-0000-0000-000000000001");
const SerializableGuid Second("aa000000-0000-0000-0000-000000000002");
const SerializableGuid Missing("aa000000-0000-0000-0000-0000000000ff");

// Sets just the id and the settings key; the key ("A", "B", "C") later tells which of two entries
// with the same id was kept.
ExpeditionsCollection::ExpeditionData Entry(const SerializableGuid& id, const char* settings) {
    ExpeditionsCollection::ExpeditionData data;
    data._id = id;
    data.ExpeditionSettingsReference.reference = Engine::AssetReference(settings);
    return data;
}

TEST(ExpeditionsCollectionLookups, TheFirstOfTwoEntriesWithOneIdWinsAndAnUnknownIdIsIndexZero) {
    Brask::BraskLogCapture log;
    ExpeditionsCollection collection;
    // The third entry repeats First, so it is dropped with a warning: the count is 2, First still
    // answers "A", and Second sits at index 1.
    collection.SetExpeditions({Entry(First, "A"), Entry(Second, "B"), Entry(First, "C")});
    EXPECT_EQ(log.Messages(Engine::LogLevel::Warning),
              std::vector<std::string>{"[Expedition] expedition id " + *First.Value + " is listed twice; the first entry is used"});
    EXPECT_EQ(collection.ExpeditionsCount(), 2);
    const ExpeditionsCollection::SettingsReference* reference = nullptr;
    ASSERT_TRUE(collection.TryGetExpeditionRefById(First, reference));
    EXPECT_EQ(reference->reference.RuntimeKey(), "A");
    EXPECT_EQ(collection.TryGetExpeditionIndex(Second), 1);
    // Index 0 is also the index of the first entry, so the index alone cannot tell an unknown id
    // from it; the reference lookup's return value can.
    EXPECT_EQ(collection.TryGetExpeditionIndex(Missing), 0);
    EXPECT_FALSE(collection.TryGetExpeditionRefById(Missing, reference));
    // The pointer still held First's reference from the lookup above, so this shows that a failed
    // lookup resets it to null.
    EXPECT_EQ(reference, nullptr);
    EXPECT_EQ(collection.ExpeditionsIds(), (std::vector<SerializableGuid>{First, Second}));
}

// Segment reference lookups and what each failure logs.
struct SegmentCase {
    const char* name;
    SerializableGuid segment;
    bool found;
    const char* key;
    // Empty when the lookup must log no error.
    const char* error;
};

void PrintTo(const SegmentCase& c, std::ostream* os) { *os << c.name; }

class SegmentLookups : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentLookups, AnswerTheSegmentsReferenceOrLogWhyNot) {
    Brask::BraskLogCapture log;
    ExpeditionSettings settings;
    // Second is listed without an info reference, and First comes again with "Info/X", which must
    // neither replace "Info/1" nor count as another segment.
    settings.SetSegments({ExpeditionSegmentsData{First, InfoRef("Info/1"), ContentRef("Content/1")},
                          ExpeditionSegmentsData{Second, InfoRef(), ContentRef("Content/2")},
                          ExpeditionSegmentsData{First, InfoRef("Info/X"), ContentRef()}});
    InfoRef reference;
    EXPECT_EQ(settings.TryGetExpeditionInfoDataRefById(GetParam().segment, reference), GetParam().found);
    EXPECT_EQ(reference.RuntimeKey(), GetParam().key);
    std::vector<std::string> errors = log.Messages(Engine::LogLevel::Error);
    const std::string expected = GetParam().error;
    EXPECT_EQ(errors, expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected});
    EXPECT_EQ(settings.ExpeditionSegmentsRefs().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Collection, SegmentLookups,
    ::testing::Values(
        SegmentCase{"Listed", First, true, "Info/1", ""},
        SegmentCase{"ListedWithoutReference", Second, false, "",
                    "[Expedition] Segement asset reference for id aa000000-0000-0000-0000-000000000002 is null or appears to be so"},
        SegmentCase{"NotListed", Missing, false, "",
                    "[Expedition] there is no segement asset with id aa000000-0000-0000-0000-0000000000ff"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExpeditionSettingsNpc, WithoutNpcSettingsThereIsNoNpc) {
    ExpeditionSettings settings;
    EXPECT_EQ(settings.NpcType(), Tundralis::NpcType::None);
    EXPECT_EQ(settings.NpcSprite(), "");
    EXPECT_EQ(settings.GetSegmentIndexById(First), -1);
}

}  // namespace ExpeditionsCollectionTestsLocal
}  // namespace ExpeditionsTests
