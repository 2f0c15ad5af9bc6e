/*
 * Pins how the two saved scavenge tables, attempt counts by scene and last shown indexes by scene
 * and group, become JSON text and are read back. The tests fill a ScavengesModelData through its
 * accessors, then compare its text, the records filled from it or a second, reloaded object with
 * literal values, so entry order and exact formatting count as well as contents. The save file
 * test needs ReadySaving before its first Load and Restart before its second. Malformed text goes
 * to both readers and is judged by the emptied tables and the logged errors.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/BraskLogCapture.h"
#include "scavenges/LastShownScavengesObjectsSerializable.h"
#include "scavenges/ScavengesModelData.h"
#include "scavenges/ScavengesProgressSerializable.h"
#include "tests/spine/saving_Fakes.h"

namespace ScavengesTests {
namespace ScavengesModelDataTestsLocal {

using Tundralis::ScavengesModelData;
using Tundralis::Scene;

using ScavengesDataTest = SpineTests::SpineFixture;

TEST_F(ScavengesDataTest, BothTablesAreWrittenEvenWhenEmpty) {
    ScavengesModelData data;
    // The key is written with an array even when there are no rows, because an object in that
    // place is refused when read, as the NoScavengesList case shows.
    EXPECT_EQ(data.ProgressJson(), R"({"_scavenges":[]})");
    EXPECT_EQ(data.LastShownObjectsJson(), R"({"_scavenges":[]})");
}

TEST_F(ScavengesDataTest, TheTablesGoThroughTheSaveFileInTheirOrder) {
    ReadySaving();
    {
        ScavengesModelData data;
        data.Load();
        ASSERT_TRUE(data.IsLoaded());
        // Diner is scene 301 and Park is 300. Inserting Diner first means that a table sorted by
        // scene number would give another text and fail.
        data.ScavengesAttemptCounts()[Scene::E2_Scav_Diner] = 3;
        data.ScavengesAttemptCounts()[Scene::E2_Scav_Park] = 1;
        // b-group goes in before a-group for the same reason: the groups must keep insertion
        // order, not name order.
        data.GetLastShownObjects()[Scene::E2_Scav_Park].insert_or_assign("b-group", 1);
        data.GetLastShownObjects()[Scene::E2_Scav_Park].insert_or_assign("a-group", 0);
        data.GetLastShownObjects()[Scene::E3_Scav_Military].insert_or_assign("c", 2);
        ASSERT_TRUE(data.Save());
        EXPECT_EQ(data.ProgressJson(),
                  R"({"_scavenges":[{"_attemptCount":3,"_scene":301},{"_attemptCount":1,"_scene":300}]})");
    }
    // The object that saved is already destroyed here, so the values checked below cannot come
    // from its memory.
    Restart();
    ScavengesModelData read;
    read.Load();
    std::vector<std::pair<Scene, int>> counts(read.ScavengesAttemptCounts().begin(), read.ScavengesAttemptCounts().end());
    EXPECT_EQ(counts, (std::vector<std::pair<Scene, int>>{{Scene::E2_Scav_Diner, 3}, {Scene::E2_Scav_Park, 1}}));
    std::vector<std::string> groups;
    // Flattening to scene/group=index strings lets one comparison cover the order of scenes, the
    // order of groups and the indexes.
    for (const auto& scene : read.GetLastShownObjects())
        for (const auto& group : scene.second)
            groups.push_back(std::to_string(static_cast<int>(scene.first)) + "/" + group.first + "=" +
                             std::to_string(group.second));
    EXPECT_EQ(groups, (std::vector<std::string>{"300/b-group=1", "300/a-group=0", "304/c=2"}));
}

// The texts are written without a JSON tree: they must be the documents the
// JSON library writes (its objects keep their keys in name order).
TEST(ScavengesDataTexts, AreTheJsonLibrarysDocuments) {
    ScavengesModelData data;
    data.ScavengesAttemptCounts()[Scene::E2_Scav_Diner] = 3;
    // A negative count, an escaped character, a scene without groups and the largest 32-bit int
    // are the places where text written by hand could easily differ from the library's.
    data.ScavengesAttemptCounts()[Scene::E2_Scav_Park] = -1;
    data.GetLastShownObjects()[Scene::E2_Scav_Park].insert_or_assign("b-group", 1);
    // The quote must be escaped, while the two UTF-8 bytes of the accented letter pass through
    // unchanged, since dump() escapes non-ASCII characters only when asked to.
    data.GetLastShownObjects()[Scene::E2_Scav_Park].insert_or_assign("quote \" caf\xC3\xA9", 0);
    // The bare index creates the scene with no groups; it must still be written, with an empty
    // _groups list.
    data.GetLastShownObjects()[Scene::E3_Scav_Military];
    data.GetLastShownObjects()[Scene::E2_Scav_Diner].insert_or_assign("c", 2147483647);

    nlohmann::json progress = nlohmann::json::array();
    for (const auto& entry : data.ScavengesAttemptCounts())
        progress.push_back({{"_scene", static_cast<int>(entry.first)}, {"_attemptCount", entry.second}});
    nlohmann::json shown = nlohmann::json::array();
    for (const auto& scene : data.GetLastShownObjects()) {
        // Made an array explicitly because a default json value is null, and Military, which has
        // no groups, would then be dumped as null instead of [].
        nlohmann::json groups = nlohmann::json::array();
        for (const auto& group : scene.second) groups.push_back({{"_groupGuid", group.first}, {"_index", group.second}});
        shown.push_back({{"_scene", static_cast<int>(scene.first)}, {"_groups", std::move(groups)}});
    }
    EXPECT_EQ(data.ProgressJson(), nlohmann::json({{"_scavenges", progress}}).dump());
    EXPECT_EQ(data.LastShownObjectsJson(), nlohmann::json({{"_scavenges", shown}}).dump());
    EXPECT_EQ(ScavengesModelData().LastShownObjectsJson(), R"({"_scavenges":[]})");
}

// The records are filled in place save after save: a table that shrinks must
// not leave the entries of the save before.
TEST(ScavengesDataRecords, FollowTheTablesWhenTheyShrinkBetweenSaves) {
    ScavengesModelData data;
    data.ScavengesAttemptCounts()[Scene::E2_Scav_Diner] = 3;
    data.ScavengesAttemptCounts()[Scene::E2_Scav_Park] = 1;
    data.GetLastShownObjects()[Scene::E2_Scav_Park].insert_or_assign("a-long-group-guid-text-beyond-small-strings", 1);
    data.GetLastShownObjects()[Scene::E2_Scav_Park].insert_or_assign("b", 0);
    data.GetLastShownObjects()[Scene::E3_Scav_Diner].insert_or_assign("c", 2);
    Tundralis::ScavengesProgressSerializable progress;
    Tundralis::LastShownScavengesObjectsSerializable shown;
    data.ToRecord(progress);
    data.ToRecord(shown);

    // Erasing the first row of each table moves the surviving row to index 0, so filling in place
    // has to overwrite that slot as well as cut the tail.
    data.ScavengesAttemptCounts().erase(Scene::E2_Scav_Diner);
    data.GetLastShownObjects().erase(Scene::E2_Scav_Park);
    data.GetLastShownObjects()[Scene::E3_Scav_Diner].insert_or_assign("d", 4);
    // The same two records are filled again. Slot 0 of progress held Diner with 3 and must now
    // hold Park with 1; slot 0 of shown held Park's two groups and must now hold c and d of the
    // other scene.
    data.ToRecord(progress);
    data.ToRecord(shown);

    // ASSERT rather than EXPECT, because the indexing below is undefined on an empty vector.
    ASSERT_EQ(progress._scavenges.size(), 1u);
    EXPECT_EQ(progress._scavenges[0]._scene, Scene::E2_Scav_Park);
    EXPECT_EQ(progress._scavenges[0]._attemptCount, 1);
    ASSERT_EQ(shown._scavenges.size(), 1u);
    EXPECT_EQ(shown._scavenges[0]._scene, Scene::E3_Scav_Diner);
    ASSERT_EQ(shown._scavenges[0]._groups.size(), 2u);
    EXPECT_EQ(shown._scavenges[0]._groups[0]._groupGuid, "c");
    EXPECT_EQ(shown._scavenges[0]._groups[1]._groupGuid, "d");
    EXPECT_EQ(shown._scavenges[0]._groups[1]._index, 4);
    std::string text;
    shown.AppendJson(text);
    EXPECT_EQ(text, data.LastShownObjectsJson());
    EXPECT_EQ(text, R"({"_scavenges":[{"_groups":[{"_groupGuid":"c","_index":2},{"_groupGuid":"d","_index":4}],"_scene":303}]})");
}

// A saved list naming a scene twice keeps the scene's first place and its last value.
TEST(ScavengesDataRecords, AreReadInTheirOrderWithARepeatedSceneMerged) {
    ScavengesModelData data;
    // Scene 301 arrives with 2, 300 with 1, then 301 again with 5. The result is 301=5 followed by
    // 300=1, not three rows and not 300 first.
    data.ReadProgress(R"({"_scavenges":[{"_scene":301,"_attemptCount":2},{"_scene":300,"_attemptCount":1},)"
                      R"({"_scene":301,"_attemptCount":5}]})");
    std::vector<std::pair<Scene, int>> counts(data.ScavengesAttemptCounts().begin(), data.ScavengesAttemptCounts().end());
    EXPECT_EQ(counts, (std::vector<std::pair<Scene, int>>{{Scene::E2_Scav_Diner, 5}, {Scene::E2_Scav_Park, 1}}));

    Tundralis::LastShownScavengesObjectsSerializable record;
    record.Read(nlohmann::json::parse(R"({"_scavenges":[{"_scene":304,"_groups":[{"_groupGuid":"g","_index":1}]},)"
                                      R"({"_scene":300,"_groups":[]}]})"));
    // Scene 300 has an empty group list and must still count as an entry.
    ASSERT_EQ(record._scavenges.size(), 2u);
    EXPECT_EQ(record._scavenges[0]._scene, Scene::E3_Scav_Military);
    ASSERT_EQ(record._scavenges[0]._groups.size(), 1u);
    EXPECT_EQ(record._scavenges[0]._groups[0]._groupGuid, "g");
    EXPECT_EQ(record._scavenges[0]._groups[0]._index, 1);
    EXPECT_TRUE(record._scavenges[1]._groups.empty());
}

struct BadValue {
    // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores
    // and must be unique within the suite.
    const char* name;
    std::string text;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// BadValue; otherwise a failing case would print the struct as raw bytes.
void PrintTo(const BadValue& value, std::ostream* out) { *out << value.name; }

class ScavengesBadSavedValues : public ::testing::TestWithParam<BadValue> {};

TEST_P(ScavengesBadSavedValues, ReadAsAnEmptyTableWithAnErrorNamingTheKey) {
    Brask::BraskLogCapture log;
    ScavengesModelData data;
    // Both tables start filled so that an empty result proves the reader cleared them. One that
    // merely gave up on bad text would leave Park at 4.
    data.ScavengesAttemptCounts()[Scene::E2_Scav_Park] = 4;
    data.GetLastShownObjects()[Scene::E2_Scav_Park].insert_or_assign("g", 1);

    data.ReadProgress(GetParam().text);
    data.ReadLastShownObjects(GetParam().text);

    EXPECT_TRUE(data.ScavengesAttemptCounts().empty());
    EXPECT_TRUE(data.GetLastShownObjects().empty());
    const std::vector<std::string> errors = log.Messages(Engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    // rfind with position 0 is a starts-with check; the reason inside the brackets is left open.
    // The errors come in the order of the two reads above.
    EXPECT_EQ(errors[0].rfind("Saved ScavengesProgress is not a scavenges record (", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1].rfind("Saved ScavengesLastShownObjects is not a scavenges record (", 0), 0u) << errors[1];
}

// Each text goes to both readers, so it must be wrong for both shapes. ANumberTooLarge therefore
// carries _attemptCount and _groups together, leaving 99999999999, which is beyond a 32-bit int,
// as the fault in either one.
INSTANTIATE_TEST_SUITE_P(
    Scavenges, ScavengesBadSavedValues,
    ::testing::Values(BadValue{"NotJson", "{\"_scavenges\": ["}, BadValue{"AList", "[]"},
                      BadValue{"NoScavengesList", R"({"_scavenges": {}})"},
                      BadValue{"AnEntryWithoutItsFields", R"({"_scavenges": [{"_groupGuid": 3}]})"},
                      BadValue{"ANumberTooLarge",
                               R"({"_scavenges": [{"_scene": 99999999999, "_attemptCount": 1, "_groups": []}]})"},
                      BadValue{"ATextForANumber", R"({"_scavenges": [{"_scene": "300", "_attemptCount": 1}]})"}),
    [](const ::testing::TestParamInfo<BadValue>& info) { return std::string(info.param.name); });

TEST(ScavengesData, AnEmptyValueIsAnEmptyTableWithoutAnError) {
    Brask::BraskLogCapture log;
    ScavengesModelData data;
    data.ReadProgress("");
    data.ReadLastShownObjects("");
    EXPECT_TRUE(data.ScavengesAttemptCounts().empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

}  // namespace ScavengesModelDataTestsLocal
}  // namespace ScavengesTests
