/*
 * Checks how session progress passes between the save and GameplaySessionModelData, where the
 * completed tasks are one comma-separated text. Saves are written through the fixture's
 * SaveProgress, loaded into a data object, changed and read back from the shared SavingModel. The
 * static completed check is tested against the same save.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/composition/session_Fixtures.h"

namespace SessionTests {
namespace DataTestsLocal {

using Tundralis::GameplaySessionModelData;

struct CompletedTextCase {
    const char* name;
    std::string saved;
    std::vector<std::string> loaded;
};

void PrintTo(const CompletedTextCase& test, std::ostream* os) { *os << test.name; }

class SessionCompletedText : public SessionFixture, public ::testing::WithParamInterface<CompletedTextCase> {};

// The saved text loads into the list and the list saves back as the same text.
TEST_P(SessionCompletedText, LoadsAndSavesBackTheSameText) {
    // Has to come before Load, which reads what the saving model holds at that moment.
    SaveProgress("current", "latest", GetParam().saved);
    GameplaySessionModelData data;
    data.Load();
    ASSERT_TRUE(data.IsLoaded());
    EXPECT_EQ(data.CompletedTasksGuids(), GetParam().loaded);
    EXPECT_EQ(data.CurrentTaskGuid(), "current");
    EXPECT_EQ(data.LatestReachedTaskGuid(), "latest");

    // Adding an entry makes Save write a changed list, so the text read back cannot be the one
    // stored above.
    data.CompletedTasksGuids().push_back("z");
    ASSERT_TRUE(data.Save());
    std::string written;
    Tundralis::SavingModel::Instance().Load(Brask::DataGroupKey::GameplaySessionModel, [&](Brask::ModelDataUpdates& v) {
        // The fallback text tells a key that was never written from one holding an empty text.
        written = v.GetString(Brask::SimpleDataKey::CompletedTasksGuids, "<missing>", false);
    });
    // An empty list gains no leading comma, while empty entries keep theirs: "a,,b" becomes
    // "a,,b,z".
    EXPECT_EQ(written, GetParam().saved.empty() ? "z" : GetParam().saved + ",z");
}

INSTANTIATE_TEST_SUITE_P(
    SessionTexts, SessionCompletedText,
    ::testing::Values(CompletedTextCase{"Empty", "", {}}, CompletedTextCase{"One", "a", {"a"}},
                      CompletedTextCase{"EmptyMiddle", "a,,b", {"a", "", "b"}},
                      CompletedTextCase{"EmptyEnds", ",a,", {"", "a", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionFixture, MissingKeysLoadAsEmptyAndAnEmptyListSavesTheEmptyText) {
    GameplaySessionModelData data;
    data.Load();
    ASSERT_TRUE(data.IsLoaded());
    EXPECT_TRUE(data.CurrentTaskGuid().empty());
    EXPECT_TRUE(data.LatestReachedTaskGuid().empty());
    EXPECT_TRUE(data.CompletedTasksGuids().empty());

    // Looks at the gathered values directly, without saving them.
    const Brask::ModelDataUpdates handedOver = data.GatherUpdates();
    const std::string written = handedOver.GetString(Brask::SimpleDataKey::CompletedTasksGuids, "<missing>", false);
    EXPECT_EQ(written, "");
}

TEST_F(SessionFixture, StaticCompletedCheckReadsTheSaveAtTheCall) {
    SaveProgress("", "", "a,b");
    EXPECT_TRUE(GameplaySessionModel::CheckTaskCompleted_Static("b"));
    EXPECT_FALSE(GameplaySessionModel::CheckTaskCompleted_Static("c"));
    // The answer for "c" turns true after a second save, so the check keeps no result from the
    // earlier call.
    SaveProgress("", "", "a,b,c");
    EXPECT_TRUE(GameplaySessionModel::CheckTaskCompleted_Static("c"));
    // With the saving instance gone the progress held in it is gone too, and the check answers
    // false.
    Tundralis::SavingModel::DestroyInstance();
    EXPECT_FALSE(GameplaySessionModel::CheckTaskCompleted_Static("a"));
}

}  // namespace DataTestsLocal
}  // namespace SessionTests
