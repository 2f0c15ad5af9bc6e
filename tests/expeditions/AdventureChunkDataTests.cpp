/*
 * Sends a chunk's saved state through the progress JSON of the expeditions controller and compares
 * what comes back. RoundTrip stores the state in a segment record, writes it with one model and
 * reads it with a second one, so nothing can survive by sharing memory. The last test feeds in a
 * malformed list and checks that the progress is rejected as a whole while its text is kept.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "expeditions/RegisterExpeditionsTypes.h"
#include "expeditions/chunks/AdventureChunkData.h"
#include "expeditions/goals/ExpeditionsControllerModelData.h"
#include "framework/BraskLogCapture.h"
#include "platform/core/TypeRegistry.h"

namespace ExpeditionsTests {
namespace AdventureChunkDataTestsLocal {

using namespace Tundralis::Gameplay;
using Tundralis::ItemId;
using Data = ExpeditionsControllerModelData;

// The same two ids are used to store the record and to find it again after the read.
const SerializableGuid Expedition("5d8f1c22-9a3e-4f6b-8c1d-2e7a9b4c6d10");
const SerializableGuid Segment("0b6e2f41-7c9d-4a58-b3e1-6f2d8a9c4e77");

// The chunk state as it travels: inside a segment record of the controller's
// saved progress, written with its type and read back through the base.
std::shared_ptr<ChunkStateData> RoundTrip(std::shared_ptr<ChunkStateData> state) {
    // The state is held through a base pointer, so its concrete type has to be registered before
    // it is written with its type name and made again from it.
    RegisterExpeditionsTypes(Engine::TypeRegistry::Global());
    Data written;
    auto record = std::make_shared<Data::ExpeditionProgress>();
    record->SegmentId = Segment;
    record->CurrentChunkID = SerializableGuid("chunk-b");
    record->ChunkStateData = std::move(state);
    written.OnExpeditionLoaded(Expedition, Segment, 1, record);
    Data read;
    read.ReadProgress(written.ProgressJson());
    Data::ProgressPtr back;
    const auto* expedition = read.ExpeditionsProgress().Find(Expedition);
    // A lost expedition or segment gives null, which the callers' null assertions then report.
    if (expedition == nullptr || !expedition->TryGetSegmentProgress(Segment, back)) return nullptr;
    return back->ChunkStateData;
}

TEST(AdventureChunkData, SurvivesTheSaveWithEveryListInOrder) {
    auto state = std::make_shared<AdventureChunkData>();
    Tundralis::ChangeableObjectSaveData shelter;
    // The lists hold more than one entry where order matters, and the entries differ from each
    // other, so a swapped or dropped one breaks the comparison. The crate with value 0 must come
    // back as an entry too.
    shelter.Id = "shelter-1";
    shelter.CurrentStateIndex = 2;
    shelter.AppliedItems = {{ItemId::Wood, 4}, {ItemId::Metal, 1}};
    shelter.UpgradeDoneTime = 1766800000;
    shelter.UpgradeProcessDone = true;
    state->savedChangeableObjects = {shelter};
    state->destructibleObjectsSaves = {{SerializableGuid("crate-1"), 0.0f}, {SerializableGuid("crate-2"), 12.5f}};
    state->diggableLootCachesSaves = {{SerializableGuid("point-7"), 1, SerializableGuid("chunk-b")}};

    const auto back = std::dynamic_pointer_cast<AdventureChunkData>(RoundTrip(state));
    ASSERT_NE(back, nullptr) << "read back as its own kind";
    EXPECT_EQ(back->savedChangeableObjects, state->savedChangeableObjects);
    EXPECT_EQ(back->destructibleObjectsSaves, state->destructibleObjectsSaves);
    EXPECT_EQ(back->diggableLootCachesSaves, state->diggableLootCachesSaves);
}

TEST(AdventureChunkData, AnEmptyStateStaysEmpty) {
    const auto back = std::dynamic_pointer_cast<AdventureChunkData>(RoundTrip(std::make_shared<AdventureChunkData>()));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->savedChangeableObjects.empty());
    EXPECT_TRUE(back->destructibleObjectsSaves.empty());
    EXPECT_TRUE(back->diggableLootCachesSaves.empty());
}

TEST(AdventureChunkData, AListOfTheWrongKindFailsTheStoredValueAndKeepsItsText) {
    RegisterExpeditionsTypes(Engine::TypeRegistry::Global());
    Brask::BraskLogCapture log;
    // The type name comes from the class, so the text stays in step with it. The number 7 stands
    // where a list belongs, deep inside one segment, yet the whole progress is expected to be
    // refused and not loaded in part.
    const std::string text = std::string(R"({"ExpeditionsProgresses": [{"ExpeditionId": {"Value": "e"}, "CountOfSegments": 1,)") +
                             R"("SegmentsProgress": [{"SegmentId": {"Value": "s"}, "ChunkStateData": {"$type": ")" +
                             AdventureChunkData::TypeName + R"(", "destructibleObjectsSaves": 7}}]}]})";
    Data read;
    read.ReadProgress(text);
    EXPECT_TRUE(read.ExpeditionsProgress().ExpeditionsProgresses.empty());
    ASSERT_TRUE(read.UnreadableProgress().has_value());
    // The text is compared exactly, not as parsed JSON, so reformatting it would fail too.
    EXPECT_EQ(*read.UnreadableProgress(), text);
}

}  // namespace AdventureChunkDataTestsLocal
}  // namespace ExpeditionsTests
