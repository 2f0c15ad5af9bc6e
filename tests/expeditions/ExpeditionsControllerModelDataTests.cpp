/*
 * Checks the saved state of expeditions: how progress, chosen ids and animation flags change, how
 * they become JSON text, and how that text is read back. Tests drive the model through its public
 * calls, then inspect either the records in memory or the values gathered for saving. Chunk states
 * and goal records are polymorphic, so their classes must be in the global type registry before
 * text naming them is read. Damaged text, skipped records and null entries each have their own
 * expectations. The model's own JSON writer is held to the exact bytes the JSON library produces
 * for the same records.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "expeditions/RegisterExpeditionsTypes.h"
#include "expeditions/goals/ChunkGoalHandlerData.h"
#include "expeditions/goals/ChunkStateData.h"
#include "expeditions/goals/ExpeditionsControllerModelData.h"
#include "framework/BraskLogCapture.h"
#include "framework/SerializationConfig.h"
#include "framework/save/ModelDataUpdates.h"
#include "platform/core/TypeRegistry.h"
#include "tests/spine/saving_Fakes.h"

namespace ExpeditionsTests {
namespace ExpeditionsControllerModelDataTestsLocal {

using Data = Tundralis::Gameplay::ExpeditionsControllerModelData;
using Tundralis::Gameplay::ChunkGoalHandlerData;
using Tundralis::Gameplay::ChunkStateData;
using Json = nlohmann::ordered_json;

const SerializableGuid Expedition("11111111-1111-1111-1111-111111111111");
const SerializableGuid Other("22222222-2222-2222-2222-222222222222");
const SerializableGuid SegmentA("aaaaaaaa-0000-0000-0000-000000000001");
const SerializableGuid SegmentB("aaaaaaaa-0000-0000-0000-000000000002");
const SerializableGuid Chunk("cccccccc-0000-0000-0000-000000000001");
const SerializableGuid Goal1("99999999-0000-0000-0000-000000000001");
const SerializableGuid Goal2("99999999-0000-0000-0000-000000000002");

// Stand-ins for the chunk state and a handler-specific goal record, with a member each.
class TestChunkState : public ChunkStateData {
public:
    ENGINE_CLASS(TestChunkState, ChunkStateData)
    int destroyed = 0;
    void WriteJson(Json& writer, const Brask::JsonSerializer&) const override { writer["destroyed"] = destroyed; }
    // A missing member reads as 0, so a round trip proves something only with a nonzero value such
    // as the 4 used below.
    void ReadJson(const Json& reader, const Brask::JsonSerializer&) override { destroyed = reader.value("destroyed", 0); }
};

class TestGoalRecord : public ChunkGoalHandlerData {
public:
    ENGINE_CLASS(TestGoalRecord, ChunkGoalHandlerData)
    int points = 0;
    // The base part is written first and read first; leaving out either base call would lose
    // goalID and currentValue while points still came through.
    void WriteJson(Json& writer, const Brask::JsonSerializer& serializer) const override {
        ChunkGoalHandlerData::WriteJson(writer, serializer);
        writer["points"] = points;
    }
    void ReadJson(const Json& reader, const Brask::JsonSerializer& serializer) override {
        ChunkGoalHandlerData::ReadJson(reader, serializer);
        points = reader.value("points", 0);
    }
};

// These registered names are what appears as "$type" in the JSON. Reading finds the class through
// them, so the text expected in the tests is built from the same constants.
constexpr const char* StateName = "Tests.Expeditions.TestChunkState, Assembly-CSharp";
constexpr const char* GoalRecordName = "Tests.Expeditions.TestGoalRecord, Assembly-CSharp";

// Several tests call this within one process, so the same names are registered in the global
// registry more than once.
void RegisterRecords() {
    auto& types = Engine::TypeRegistry::Global();
    Tundralis::Gameplay::RegisterExpeditionsTypes(types);
    types.Register<TestChunkState>(StateName);
    types.Register<TestGoalRecord>(GoalRecordName);
}

// Exposes the group's reading and writing as the load sequence calls them.
class OpenData : public Data {
public:
    using Data::OnDataLoaded;
    using Data::ProvideUpdates;
    // Marks the group as loaded, gathers its updates and picks out one value. The "<missing>"
    // fallback keeps an absent key distinct from one written as empty text, which the tests on
    // unset ids depend on.
    std::string Written(Brask::SimpleDataKey key) {
        SetIsLoaded(true);
        return GatherUpdates().GetString(key, "<missing>", false);
    }
    // The same for keys given as text, needed for the key that holds unreadable progress.
    std::string Written(const std::string& key) {
        SetIsLoaded(true);
        return GatherUpdates().GetString(key, "<missing>", false);
    }
};

// Makes a new record on each call with just the segment id filled in. Two calls with the same id
// give different objects, so comparing pointers shows which one the model kept.
Data::ProgressPtr Segment(const SerializableGuid& id) {
    auto progress = std::make_shared<Data::ExpeditionProgress>();
    progress->SegmentId = id;
    return progress;
}

class ExpeditionsDataTest : public SpineTests::SpineFixture {
protected:
    // Registration happens before the test body, so the record classes are known by the time
    // anything is loaded.
    ExpeditionsDataTest() { RegisterRecords(); }
};

TEST_F(ExpeditionsDataTest, ASegmentRecordGoesThroughTheSaveFileWithItsRecordClasses) {
    ReadySaving();
    {
        // The writing model lives in its own scope and is gone before the restart, so the values
        // checked afterwards come from the save and not from shared memory.
        Data data;
        data.Load();
        ASSERT_TRUE(data.IsLoaded());
        data.SetChoosenExpeditionId(Expedition.ToGuid());
        data.SetChoosenSegmentId(SegmentA.ToGuid());
        data.SetIsExpeditionActive(true);
        // This must come before SetProgress, which replaces a segment only once it has been
        // started. It also supplies the segment count of 3 checked after the reload.
        data.OnExpeditionLoaded(Expedition, SegmentA, 3, Segment(SegmentA));
        auto snapshot = Segment(SegmentA);
        snapshot->CurrentChunkID = Chunk;
        auto state = std::make_shared<TestChunkState>();
        state->destroyed = 4;
        snapshot->ChunkStateData = state;
        auto special = std::make_shared<TestGoalRecord>();
        special->goalID = Goal2;
        special->currentValue = 2;
        special->points = 7;
        // One plain record and one of a subclass share the list, so the reload has to restore a
        // different class for each element.
        snapshot->CurrentChunkGoalModelData.currentChunkGoalHandlerDatas = {
            std::make_shared<ChunkGoalHandlerData>(Goal1, 1), special};
        snapshot->CurrentChunkGoalModelData.currentGoalIndex = 1;
        snapshot->CurrentStopIndex = 2;
        // 0.625 is 5/8, which a binary float holds exactly, so the trip through text loses
        // nothing.
        snapshot->DrvingProgress = 0.625f;
        snapshot->SavedNpcType = 3;
        snapshot->SegmentTried = true;
        data.SetProgress(Expedition, snapshot);
        data.ExpeditionIU().SetRequirementItemAnimated(Expedition.ToGuid(), SegmentA.ToGuid(), Goal1.ToGuid());
        ASSERT_TRUE(data.Save());
    }
    Restart();
    Data read;
    read.Load();
    EXPECT_EQ(read.ChoosenExpeditionId(), Expedition);
    EXPECT_EQ(read.ChoosenSegmentId(), SegmentA);
    EXPECT_TRUE(read.IsExpeditionActive());
    ASSERT_EQ(read.ExpeditionsProgress().ExpeditionsProgresses.size(), 1u);
    const auto& expedition = read.ExpeditionsProgress().ExpeditionsProgresses[0];
    EXPECT_EQ(expedition.CountOfSegments, 3);
    Data::ProgressPtr segment;
    ASSERT_TRUE(expedition.TryGetSegmentProgress(SegmentA, segment));
    EXPECT_EQ(segment->CurrentChunkID, Chunk);
    // The cast succeeds only if reading created the registered subclass; a plain base object would
    // give null here.
    auto* state = dynamic_cast<TestChunkState*>(segment->ChunkStateData.get());
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->destroyed, 4);
    const auto& goals = segment->CurrentChunkGoalModelData.currentChunkGoalHandlerDatas;
    ASSERT_EQ(goals.size(), 2u);
    // typeid on a reference to a polymorphic object gives its dynamic type, so this proves the
    // record is exactly the base class, which a dynamic_cast to the base could not.
    const ChunkGoalHandlerData& plain = *goals[0];
    EXPECT_EQ(typeid(plain), typeid(ChunkGoalHandlerData));
    EXPECT_EQ(goals[0]->goalID, Goal1);
    EXPECT_EQ(goals[0]->currentValue, 1);
    auto* special = dynamic_cast<TestGoalRecord*>(goals[1].get());
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->points, 7);
    EXPECT_EQ(special->currentValue, 2);
    EXPECT_EQ(segment->CurrentChunkGoalModelData.currentGoalIndex, 1);
    EXPECT_EQ(segment->CurrentStopIndex, 2);
    EXPECT_FLOAT_EQ(segment->DrvingProgress, 0.625f);
    EXPECT_EQ(segment->SavedNpcType, 3);
    EXPECT_TRUE(segment->SegmentTried);
    // False means the item has already been animated. An item without a stored flag answers true,
    // so this shows that the flag set before saving survived.
    EXPECT_FALSE(read.ExpeditionIU().CheckIRequirementItemAnimationState(Expedition.ToGuid(), SegmentA.ToGuid(),
                                                                         Goal1.ToGuid()));
}

TEST(ExpeditionsDataJson, IdsAreValueObjectsAndOnlySubclassesCarryTheirTypeFirst) {
    RegisterRecords();
    Data data;
    auto first = Segment(SegmentA);
    first->ChunkStateData = std::make_shared<TestChunkState>();
    first->CurrentChunkGoalModelData.currentChunkGoalHandlerDatas = {std::make_shared<ChunkGoalHandlerData>(Goal1, 1),
                                                                      std::make_shared<TestGoalRecord>()};
    data.OnExpeditionLoaded(Expedition, SegmentA, 2, first);

    const Json document = Json::parse(data.ProgressJson());
    // The document is parsed into an ordered JSON type, which keeps members in text order; that is
    // what makes the checks on the first key meaningful.
    const Json& segment = document["ExpeditionsProgresses"][0]["SegmentsProgress"][0];
    EXPECT_EQ(document["ExpeditionsProgresses"][0]["ExpeditionId"], Json({{"Value", *Expedition.Value}}));
    // An id that was never set is still an object, with a null Value inside, rather than a bare
    // null or a missing member.
    EXPECT_TRUE(segment["CurrentChunkID"]["Value"].is_null()) << segment.dump();
    EXPECT_EQ(segment["ChunkStateData"].begin().key(), "$type");
    EXPECT_EQ(segment["ChunkStateData"]["$type"], StateName);
    const Json& goals = segment["CurrentChunkGoalModelData"]["currentChunkGoalHandlerDatas"];
    // A record whose class is the list's own element type needs no type name; just the subclass
    // beside it carries one.
    EXPECT_FALSE(goals[0].contains("$type")) << goals.dump();
    EXPECT_EQ(goals[1].begin().key(), "$type");
    EXPECT_TRUE(segment["SegmentTried"].is_boolean());
    EXPECT_TRUE(segment["DrvingProgress"].is_number());
    EXPECT_TRUE(segment["SavedNpcType"].is_number_integer());
    EXPECT_EQ(data.UIJson(), R"({"expeditions":{}})");
}

TEST(ExpeditionsDataIds, UnsetIdsAreWrittenEmptyAndReadBackAsTheAllZeroId) {
    OpenData fresh;
    EXPECT_EQ(fresh.Written(Brask::SimpleDataKey::ChoosenExpeditionId), "");
    EXPECT_EQ(fresh.Written(Brask::SimpleDataKey::IsExpeditionActive), "False");
    EXPECT_FALSE(fresh.IsExpeditionCompleted(Expedition));
    EXPECT_FALSE(fresh.IsExpeditionSegmentCompleted(Expedition, SegmentA));

    OpenData read;
    // The updates hold no values at all, so the ids read next come from the handling of absent
    // keys.
    read.OnDataLoaded(Brask::ModelDataUpdates(Brask::DataGroupKey::ExpeditionsModel, "1.0"));
    EXPECT_EQ(*read.ChoosenExpeditionId().Value, "00000000-0000-0000-0000-000000000000");
    EXPECT_TRUE(read.ChoosenSegmentId().IsEmpty());

    OpenData cleared;
    // Choosing an empty id explicitly is written as the zero id's full text, unlike an id never
    // chosen, which is written as empty text. Both count as empty when asked.
    cleared.SetChoosenSegmentId(Brask::Guid());
    EXPECT_EQ(cleared.Written(Brask::SimpleDataKey::ChoosenSegmentId), "00000000-0000-0000-0000-000000000000");
    EXPECT_TRUE(cleared.ChoosenSegmentId().IsEmpty());
}

TEST(ExpeditionsDataProgress, ASegmentLoadedTwiceKeepsItsFirstRecordAndItsExpeditionsCount) {
    Brask::BraskLogCapture log;
    Data data;
    auto first = Segment(SegmentA);
    // The first call creates the expedition with a count of 2 and stores this record. The second
    // finds SegmentA present and only logs, and the third adds SegmentB while its count of 5 is
    // ignored.
    data.OnExpeditionLoaded(Expedition, SegmentA, 2, first);
    data.OnExpeditionLoaded(Expedition, SegmentA, 2, Segment(SegmentA));
    data.OnExpeditionLoaded(Expedition, SegmentB, 5, Segment(SegmentB));

    const auto& expedition = data.ExpeditionsProgress().ExpeditionsProgresses.at(0);
    ASSERT_EQ(expedition.SegmentsProgress.size(), 2u);
    // Compares pointers: the stored record is the caller's own object, neither a copy nor the
    // second record with the same id.
    EXPECT_EQ(expedition.SegmentsProgress[0], first);
    EXPECT_TRUE(first->SegmentTried);
    EXPECT_EQ(expedition.CountOfSegments, 2);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, Data::AlreadyInitializedMessage));
}

TEST(ExpeditionsDataProgress, SetProgressReplacesOnlyAStartedSegment) {
    Brask::BraskLogCapture log;
    Data data;
    // Nothing has been loaded yet, so the expedition itself has no progress to update.
    data.SetProgress(Expedition, Segment(SegmentA));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, Data::NonExistantProgressMessage));

    data.OnExpeditionLoaded(Expedition, SegmentA, 1, Segment(SegmentA));
    // Now the expedition exists but SegmentB was never started in it, which gives a different
    // message and must not add a segment.
    data.SetProgress(Expedition, Segment(SegmentB));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "Try to update segment with id " + *SegmentB.Value + " from expedition " +
                                 *Expedition.Value + " which was not yet started"));
    // A null snapshot must leave the stored record usable: the update after it still finds
    // SegmentA and replaces it.
    data.SetProgress(Expedition, nullptr);
    auto snapshot = Segment(SegmentA);
    snapshot->CurrentStopIndex = 4;
    data.SetProgress(Expedition, snapshot);

    const auto& segments = data.ExpeditionsProgress().ExpeditionsProgresses.at(0).SegmentsProgress;
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0], snapshot);
}

TEST(ExpeditionsDataProgress, CompletionCountsDoneSegmentsAgainstTheCount) {
    Brask::BraskLogCapture log;
    Data data;
    data.OnExpeditionLoaded(Expedition, SegmentA, 2, Segment(SegmentA));
    data.OnExpeditionLoaded(Expedition, SegmentB, 2, Segment(SegmentB));
    // One of two segments is done, so the segment reports completed while the expedition does not.
    // Only SegmentB's completion further down brings the number to 2 of 2.
    data.OnExpeditionSegmentDone(Expedition, SegmentA);
    EXPECT_TRUE(data.IsExpeditionSegmentCompleted(Expedition, SegmentA));
    EXPECT_FALSE(data.IsExpeditionCompleted(Expedition));
    data.OnExpeditionSegmentDone(Expedition, SegmentA);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Segment with id " + *SegmentA.Value + " from expedition " +
                                                         *Expedition.Value + " already done"));
    data.OnExpeditionSegmentDone(Expedition, SegmentB);
    EXPECT_TRUE(data.IsExpeditionCompleted(Expedition));

    // Other has no progress record yet, so finishing a segment in it is an error, while the
    // repeated completion above is merely information.
    data.OnExpeditionSegmentDone(Other, SegmentA);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Expedition with id " + *Other.Value + " not started yet. That is strange !"));
    // No segment asked for and none done.
    data.OnExpeditionLoaded(Other, SegmentA, 0, nullptr);
    // Zero done segments meet a count of zero, so this counts as completed, whereas an expedition
    // with no record at all does not.
    EXPECT_TRUE(data.IsExpeditionCompleted(Other));
}

TEST(ExpeditionsDataAnimation, AnUnknownExpeditionGetsNoEntryAKnownOneItsSegment) {
    Data data;
    auto& ui = data.ExpeditionIU();
    // True means the item has yet to be animated. Asking about an unknown expedition must not
    // create an entry, as the next check confirms.
    EXPECT_TRUE(ui.CheckIRequirementItemAnimationState(Expedition.ToGuid(), SegmentA.ToGuid(), Goal1.ToGuid()));
    EXPECT_TRUE(ui.expeditions().empty());
    ui.SetRequirementItemAnimated(Expedition.ToGuid(), SegmentA.ToGuid(), Goal1.ToGuid());
    EXPECT_FALSE(ui.CheckIRequirementItemAnimationState(Expedition.ToGuid(), SegmentA.ToGuid(), Goal1.ToGuid()));
    // Here the expedition is known, so merely asking adds an entry for SegmentB. That is why there
    // are two segments below and why the JSON shows SegmentB with an empty set of states.
    EXPECT_TRUE(ui.CheckIRequirementItemAnimationState(Expedition.ToGuid(), SegmentB.ToGuid(), Goal1.ToGuid()));
    EXPECT_EQ(ui.expeditions().begin()->second.segments.size(), 2u);
    EXPECT_EQ(data.UIJson(), R"({"expeditions":{")" + *Expedition.Value + R"(":{"segments":{")" + *SegmentA.Value +
                                 R"(":{"requirementsAnimatedStates":{")" + *Goal1.Value + R"(":true}},")" +
                                 *SegmentB.Value + R"(":{"requirementsAnimatedStates":{}}}}}})");
}

struct BadText {
    const char* name;
    std::string text;
};
// GoogleTest finds this through the namespace of the type, so it has to stay beside the struct;
// failures then show the case name instead of the raw contents.
void PrintTo(const BadText& value, std::ostream* out) { *out << value.name; }

class ExpeditionsUnreadableProgress : public ::testing::TestWithParam<BadText> {};

TEST_P(ExpeditionsUnreadableProgress, IsReadAsEmptyAndKeptUnderItsOwnKey) {
    RegisterRecords();
    // The capture begins after registration, so the exact error count below covers the load alone.
    Brask::BraskLogCapture log;
    OpenData data;
    Brask::ModelDataUpdates stored(Brask::DataGroupKey::ExpeditionsModel, "1.0");
    // The damaged progress is stored next to a valid chosen id, to show that one unreadable value
    // does not stop the others from loading.
    stored.Add(Brask::SimpleDataKey::ExpeditionProgress, Brask::DataValue(GetParam().text));
    stored.Add(Brask::SimpleDataKey::ChoosenExpeditionId, Brask::DataValue(*Expedition.Value));
    data.OnDataLoaded(stored);

    EXPECT_TRUE(data.ExpeditionsProgress().ExpeditionsProgresses.empty());
    EXPECT_EQ(data.ChoosenExpeditionId(), Expedition);
    const auto errors = log.Messages(Engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
    // reason in the brackets open.
    EXPECT_EQ(errors[0].rfind("Saved ExpeditionProgress of group ExpeditionsModel cannot be read (", 0), 0u) << errors[0];
    // The normal key now holds a valid empty document, while the damaged text is gathered
    // unchanged under the second key, so a later save does not lose it.
    EXPECT_EQ(data.Written(Brask::SimpleDataKey::ExpeditionProgress), R"({"ExpeditionsProgresses":[]})");
    EXPECT_EQ(data.Written("ExpeditionProgress_unreadable"), GetParam().text);
}

// The cases run from text that does not parse, through a wrong root or member type, to a number
// out of range: 99999999999 is far above INT32_MAX, 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Expeditions, ExpeditionsUnreadableProgress,
    ::testing::Values(BadText{"NotJson", R"({"ExpeditionsProgresses": [)"}, BadText{"AList", "[]"},
                      BadText{"AListThatIsAnObject", R"({"ExpeditionsProgresses": {}})"},
                      BadText{"ATextForACount",
                              R"({"ExpeditionsProgresses": [{"CountOfSegments": "3", "SegmentsProgress": []}]})"},
                      BadText{"AnIdThatIsANumber",
                              R"({"ExpeditionsProgresses": [{"ExpeditionId": 5, "SegmentsProgress": []}]})"},
                      BadText{"ACountTooLarge",
                              R"({"ExpeditionsProgresses": [{"CountOfSegments": 99999999999}]})"}),
    [](const ::testing::TestParamInfo<BadText>& info) { return std::string(info.param.name); });

TEST(ExpeditionsDataRecords, ARecordOfAnUnknownOrForeignTypeIsSkippedAndTheRestLoaded) {
    RegisterRecords();
    Brask::BraskLogCapture log;
    Data data;
    // The first goal names an unregistered type, the second a registered type that is not a goal
    // record, and the third names none and so becomes the base class. Only "c" is kept.
    const std::string goals = std::string(R"([{"$type": "Nowhere.Goal, Assembly-CSharp", "goalID": {"Value": "a"}},)") +
                              R"({"$type": ")" + StateName + R"(", "goalID": {"Value": "b"}},)" +
                              R"({"goalID": {"Value": "c"}, "currentValue": 1}])";
    data.ReadProgress(R"({"ExpeditionsProgresses": [{"ExpeditionId": {"Value": "e"}, "SegmentsProgress": [)"
                      R"({"SegmentId": {"Value": "s"}, "ChunkStateData": {"$type": "Nowhere.State"},)"
                      R"("CurrentChunkGoalModelData": {"currentChunkGoalHandlerDatas": )" +
                      goals + R"(, "currentGoalIndex": 2}}]}]})");

    ASSERT_EQ(data.ExpeditionsProgress().ExpeditionsProgresses.size(), 1u);
    const auto& segment = data.ExpeditionsProgress().ExpeditionsProgresses[0].SegmentsProgress.at(0);
    EXPECT_EQ(segment->ChunkStateData, nullptr);
    ASSERT_EQ(segment->CurrentChunkGoalModelData.currentChunkGoalHandlerDatas.size(), 1u);
    EXPECT_EQ(*segment->CurrentChunkGoalModelData.currentChunkGoalHandlerDatas[0]->goalID.Value, "c");
    EXPECT_EQ(segment->CurrentChunkGoalModelData.currentGoalIndex, 2);
    // One warning for each record skipped: the unknown chunk state, the unknown goal and the chunk
    // state among the goals.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 3u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    // Skipping single records does not make the whole text unreadable, so nothing is set aside
    // here, unlike in the damaged cases above.
    EXPECT_FALSE(data.UnreadableProgress().has_value());
}

// The two records as the JSON library writes them from a document tree, to
// hold the data's own writer to the same bytes.
const Brask::JsonSerializer& LibrarySerializer() {
    static const Brask::JsonSerializer serializer(SerializationConfig::BaseJsonSerializerSettings());
    return serializer;
}

// Builds the expected progress text as a document tree. The ordered type dumps members in the
// order they were added, so these assignments must follow the model's own writer member by member
// or the comparison fails.
std::string LibraryProgressJson(const Data& data) {
    Json list = Json::array();
    for (const auto& expedition : data.ExpeditionsProgress().ExpeditionsProgresses) {
        Json segments = Json::array();
        for (const Data::ProgressPtr& segment : expedition.SegmentsProgress) {
            if (segment == nullptr) {
                // A null segment keeps its place in the list as a JSON null.
                segments.push_back(Json());
                continue;
            }
            Json json = Json::object();
            json["SegmentId"] = segment->SegmentId;
            json["SegmentDone"] = segment->SegmentDone;
            json["SegmentTried"] = segment->SegmentTried;
            json["CurrentChunkID"] = segment->CurrentChunkID;
            // Goes through the serializer rather than a plain assignment, because the pointer may
            // be null or refer to a subclass that needs its type name.
            LibrarySerializer().Write(json["ChunkStateData"], segment->ChunkStateData);
            Json goals = Json::object();
            LibrarySerializer().Write(goals["currentChunkGoalHandlerDatas"],
                                      segment->CurrentChunkGoalModelData.currentChunkGoalHandlerDatas);
            goals["currentGoalIndex"] = segment->CurrentChunkGoalModelData.currentGoalIndex;
            json["CurrentChunkGoalModelData"] = std::move(goals);
            json["CurrentStopIndex"] = segment->CurrentStopIndex;
            json["DrvingProgress"] = segment->DrvingProgress;
            json["SavedNpcType"] = segment->SavedNpcType;
            segments.push_back(std::move(json));
        }
        Json record = Json::object();
        record["ExpeditionId"] = expedition.ExpeditionId;
        record["CountOfSegments"] = expedition.CountOfSegments;
        record["SegmentsProgress"] = std::move(segments);
        list.push_back(std::move(record));
    }
    Json document = Json::object();
    document["ExpeditionsProgresses"] = std::move(list);
    return document.dump();
}

// Does the same for the animation flags, walking the model's containers in their own order, so the
// order of keys matches as well.
std::string LibraryUIJson(const Data& data) {
    Json expeditions = Json::object();
    for (const auto& [expeditionId, expedition] : data.ExpeditionIU().expeditions()) {
        Json segments = Json::object();
        for (const auto& [segmentId, segment] : expedition.segments) {
            Json flags = Json::object();
            for (const auto& [requirementId, animated] : segment.requirementsAnimatedStates) flags[requirementId] = animated;
            segments[segmentId] = Json{{"requirementsAnimatedStates", std::move(flags)}};
        }
        expeditions[expeditionId] = Json{{"segments", std::move(segments)}};
    }
    return Json{{"expeditions", std::move(expeditions)}}.dump();
}

struct RecordState {
    const char* name;
    // A plain function pointer suffices because the lambdas in the table capture nothing.
    void (*fill)(Data& data);
    bool holdsNulls = false;  // null segments and goal records are not read back
};

// Each case is a kind of content the writer spells out itself: ids missing
// or odd, null records, flags, counts, floats of every form, chunk states
// and goal records.
const RecordState RecordStates[] = {
    {"Empty", [](Data&) {}},
    {"AnExpeditionWithoutSegments", [](Data& data) { data.OnExpeditionLoaded(Expedition, SegmentA, 4, nullptr); }},
    {"DoneAndTriedSegments",
     [](Data& data) {
         data.OnExpeditionLoaded(Expedition, SegmentA, 2, Segment(SegmentA));
         data.OnExpeditionLoaded(Expedition, SegmentB, 2, Segment(SegmentB));
         data.OnExpeditionSegmentDone(Expedition, SegmentA);
         // A negative count must be written as it stands.
         data.OnExpeditionLoaded(Other, SegmentA, -7, Segment(SegmentA));
     }},
    {"MissingNullAndOddIds",
     [](Data& data) {
         auto odd = std::make_shared<Data::ExpeditionProgress>();
         // Mixes characters that JSON must escape with ones it may pass through: quotes, a
         // backslash, control characters, DEL, and two- and three-byte UTF-8. The space after \x07
         // matters, since a hex escape would otherwise take in the "d" that follows.
         odd->SegmentId = SerializableGuid(std::string("quote\" back\\ tab\t nl\n bell\x07 del\x7f \xc3\xa9 \xe2\x82\xac"));
         // An empty text id, beside the default-constructed expedition id below, covers both forms
         // of an id without content.
         odd->CurrentChunkID = SerializableGuid(std::string());
         data.OnExpeditionLoaded(SerializableGuid(), SegmentA, 1, odd);
         // Pushed straight into the list, because loading an expedition with a null record adds no
         // segment.
         data.ExpeditionsProgress().ExpeditionsProgresses[0].SegmentsProgress.push_back(nullptr);
     },
     true},
    {"FloatsAndExtremeNumbers",
     [](Data& data) {
         // Covers the forms a float can take in text: zero with either sign, exact and inexact
         // fractions, and very large and very small magnitudes that call for an exponent.
         const float values[] = {0.0f, -0.0f, 0.625f, 0.1f, 1.0f / 3.0f, 1e-7f, 3.4e38f, -2.5e-12f, 123456.79f};
         int index = 0;
         for (float value : values) {
             // The prefix is one digit short of a full id, and index runs from 0 to 8, so each id
             // is complete and distinct. A repeated id would keep the first record and drop the
             // later value.
             auto segment = Segment(SerializableGuid("aaaaaaaa-0000-0000-0000-00000000001" + std::to_string(index)));
             segment->DrvingProgress = value;
             // Even steps take the largest 32-bit value and odd ones the smallest, so both ends of
             // the range are written.
             segment->CurrentStopIndex = index % 2 == 0 ? INT32_MAX : INT32_MIN;
             segment->SavedNpcType = -index;
             segment->CurrentChunkGoalModelData.currentGoalIndex = index * 1000;
             data.OnExpeditionLoaded(Expedition, segment->SegmentId, INT32_MIN, segment);
             ++index;
         }
     }},
    {"ChunkStatesAndGoalRecords",
     [](Data& data) {
         auto segment = Segment(SegmentA);
         segment->CurrentChunkID = Chunk;
         auto state = std::make_shared<TestChunkState>();
         state->destroyed = 9;
         segment->ChunkStateData = state;
         auto special = std::make_shared<TestGoalRecord>();
         special->goalID = Goal2;
         special->points = -3;
         segment->CurrentChunkGoalModelData.currentChunkGoalHandlerDatas = {
             std::make_shared<ChunkGoalHandlerData>(Goal1, 5), special, nullptr};
         data.OnExpeditionLoaded(Expedition, SegmentA, 1, segment);
         auto plain = Segment(SegmentB);
         // A chunk state of the base class itself, in contrast to the subclass used above.
         plain->ChunkStateData = std::make_shared<ChunkStateData>();
         data.OnExpeditionLoaded(Other, SegmentB, 1, plain);
     },
     true},
    {"AnimatedRequirements",
     [](Data& data) {
         auto& ui = data.ExpeditionIU();
         ui.SetRequirementItemAnimated(Expedition.ToGuid(), SegmentA.ToGuid(), Goal1.ToGuid());
         ui.SetRequirementItemAnimated(Expedition.ToGuid(), SegmentA.ToGuid(), Goal2.ToGuid());
         ui.SetRequirementItemAnimated(Expedition.ToGuid(), SegmentB.ToGuid(), Goal1.ToGuid());
         ui.SetRequirementItemAnimated(Other.ToGuid(), SegmentB.ToGuid(), Goal2.ToGuid());
         // Indexing creates both entries, which leaves a segment with no requirements under a key
         // that needs escaping.
         ui.expeditions()["odd \"key\"\t\xc3\xa9"].segments["empty"];
         // SetRequirementItemAnimated takes no value, so a flag of false has to be put into the
         // map directly.
         ui.expeditions()[Other.ToGuid().ToString()].segments[SegmentB.ToGuid().ToString()]
             .requirementsAnimatedStates.insert_or_assign("not yet", false);
     }},
};

class ExpeditionsRecordText : public ::testing::TestWithParam<RecordState> {
protected:
    ExpeditionsRecordText() { RegisterRecords(); }
};

TEST_P(ExpeditionsRecordText, IsTheJsonLibrarysTextAndTheGatheredOneFollowsEveryChange) {
    OpenData data;
    // Gathering once before the fill matters: text kept from this first pass would show up as
    // stale in the comparisons after the change.
    const std::string emptyProgress = data.Written(Brask::SimpleDataKey::ExpeditionProgress);
    EXPECT_EQ(emptyProgress, LibraryProgressJson(data));
    GetParam().fill(data);
    EXPECT_EQ(data.ProgressJson(), LibraryProgressJson(data));
    EXPECT_EQ(data.UIJson(), LibraryUIJson(data));
    // Gathered after the change (the kept buffers written again), and after one more change.
    EXPECT_EQ(data.Written(Brask::SimpleDataKey::ExpeditionProgress), LibraryProgressJson(data));
    EXPECT_EQ(data.Written(Brask::SimpleDataKey::ExpeditionUI), LibraryUIJson(data));
    // Chunk serves here as a segment id that the table's cases never load, so this call adds a
    // segment whatever the case filled in.
    data.OnExpeditionLoaded(Other, Chunk, 1, Segment(Chunk));
    data.ExpeditionIU().SetRequirementItemAnimated(Other.ToGuid(), Chunk.ToGuid(), Goal1.ToGuid());
    EXPECT_EQ(data.Written(Brask::SimpleDataKey::ExpeditionProgress), LibraryProgressJson(data));
    EXPECT_EQ(data.Written(Brask::SimpleDataKey::ExpeditionUI), LibraryUIJson(data));
    // What is written reads back to the same text (less the null entries reading skips).
    OpenData read;
    read.ReadProgress(data.ProgressJson());
    read.ReadUI(data.UIJson());
    // Compared with the library's text for the reloaded records, so this holds even where null
    // entries were dropped on reading.
    EXPECT_EQ(read.ProgressJson(), LibraryProgressJson(read));
    if (!GetParam().holdsNulls) {
        EXPECT_EQ(read.ProgressJson(), data.ProgressJson());
    }
    // Needs no exception for nulls, because the animation flags hold no null records.
    EXPECT_EQ(read.UIJson(), data.UIJson());
}

INSTANTIATE_TEST_SUITE_P(Expeditions, ExpeditionsRecordText, ::testing::ValuesIn(RecordStates),
                         [](const ::testing::TestParamInfo<RecordState>& info) { return std::string(info.param.name); });

TEST(ExpeditionsDataIds, TheChosenIdsAndFlagAreGatheredAsTheyChange) {
    OpenData data;
    // Gathered before the setters run, so each setter has to replace a value that was already
    // written once.
    EXPECT_EQ(data.Written(Brask::SimpleDataKey::ChoosenExpeditionId), "");
    data.SetChoosenExpeditionId(Expedition.ToGuid());
    data.SetChoosenSegmentId(SegmentA.ToGuid());
    data.SetIsExpeditionActive(true);
    EXPECT_EQ(data.Written(Brask::SimpleDataKey::ChoosenExpeditionId), *Expedition.Value);
    EXPECT_EQ(data.Written(Brask::SimpleDataKey::ChoosenSegmentId), *SegmentA.Value);
    EXPECT_EQ(data.Written(Brask::SimpleDataKey::IsExpeditionActive), "True");
    // A second change after gathering shows that the update is not limited to the first time a
    // value is set.
    data.SetChoosenSegmentId(SegmentB.ToGuid());
    data.SetIsExpeditionActive(false);
    EXPECT_EQ(data.Written(Brask::SimpleDataKey::ChoosenSegmentId), *SegmentB.Value);
    EXPECT_EQ(data.Written(Brask::SimpleDataKey::IsExpeditionActive), "False");
}

}  // namespace ExpeditionsControllerModelDataTestsLocal
}  // namespace ExpeditionsTests
