/*
 * Covers the data side of cloud saving: parsing and writing the control flags and snapshots,
 * limiting the upload interval, keeping login tokens, and sending analytics events. The parsing
 * tests are plain calls. The token tests go through a real save: LoadFrom writes a group,
 * CloudSaveData loads it, and the results are read back from the token store, the next gathered
 * save or the log. Throughout, they separate a value that is merely missing, which gets a default,
 * from text of the wrong shape, which throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "backend/cloudsave/CloudAnalyticsModel.h"
#include "backend/cloudsave/CloudSaveControlData.h"
#include "backend/cloudsave/CloudSaveData.h"
#include "backend/cloudsave/CloudSaveSettings.h"
#include "backend/cloudsave/GameDataExtensions.h"
#include "tests/backend/cloudsave_Fakes.h"
#include "tests/support/CaseNames.h"
#include "tests/spine/saving_Fakes.h"

namespace CloudSaveTests {
namespace DataTestsLocal {

using Brask::DataGroupKey;
using Brask::SimpleDataKey;
using Tundralis::CloudSave::CloudAnalyticsModel;
using Tundralis::CloudSave::CloudSaveControlData;
using Tundralis::CloudSave::CloudSaveData;
using Tundralis::CloudSave::GameDataExtensions;

struct CountCase {
    const char* name;
    const char* text;
    int count;
};

class TasksCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(TasksCount, CountsEveryPieceButOfTheEmptyText) {
    EXPECT_EQ(GameDataExtensions::ToTasksCount(GetParam().text), GetParam().count);
}

// The count is the number of commas plus one, so "a1,,b2" gives 3 and a lone comma gives 2. Empty
// text is the exception: it gives 0, not 1.
INSTANTIATE_TEST_SUITE_P(Lists, TasksCount,
                         ::testing::Values(CountCase{"Empty", "", 0}, CountCase{"One", "a1b2", 1},
                                           CountCase{"Two", "a1,b2", 2}, CountCase{"EmptyPieceBetween", "a1,,b2", 3},
                                           CountCase{"LoneComma", ",", 2}, CountCase{"TrailingComma", "a1,", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The written form is compared as exact text, so member order and spacing are part of the format.
// Reading is looser: the mixed record has its members reversed and a space between them.
TEST(CloudSaveControlData, WritesBothFlagsInOrderWithoutSpacesAndReadsThemBack) {
    EXPECT_EQ((CloudSaveControlData{true, true}.ToJson()),
              R"({"IsSelectableConflictResolved":true,"IsForcedConflictResolved":true})");
    EXPECT_EQ((CloudSaveControlData{false, false}.ToJson()),
              R"({"IsSelectableConflictResolved":false,"IsForcedConflictResolved":false})");
    // The flow reads each flag by itself, so a record the back end holds may differ in the two.
    const auto mixed = CloudSaveControlData::FromJson(R"({"IsForcedConflictResolved":false, "IsSelectableConflictResolved":true})");
    EXPECT_TRUE(mixed.IsSelectableConflictResolved);
    EXPECT_FALSE(mixed.IsForcedConflictResolved);
    EXPECT_EQ(CloudSaveControlData::FromJson("{}"), (CloudSaveControlData{false, false})) << "absent members read false";
}

TEST(CloudSaveControlData, RefusesTextsThatAreNoRecord) {
    // Empty text, an array, a flag of the wrong type, a cut-off object, null and deep nesting must
    // all give the same exception type, so a caller needs to catch only one. An empty object is
    // not among them, since it reads as two false flags.
    for (const char* text : {"", "[true,true]", "{\"IsSelectableConflictResolved\":\"yes\"}", "{\"a\":", "null",
                             "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]"})
        EXPECT_THROW(CloudSaveControlData::FromJson(text), std::runtime_error) << text;
}

TEST(GameDataExtensions, ASnapshotGoesToTextAndBackAndTheNullTextIsNoSnapshot) {
    // A save with a play time of 7200 and three completed tasks; both numbers must come back after
    // the round trip.
    Brask::DataByGroups snapshot = SaveWith(7200, Tasks(3));
    const std::string text = GameDataExtensions::AsSerialized(snapshot);
    EXPECT_EQ(text.find(' '), std::string::npos);
    const auto back = GameDataExtensions::ToDataByGroups(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(GameDataExtensions::PlayTimeOf(*back), 7200);
    EXPECT_EQ(GameDataExtensions::CompletedTasksOf(*back), 3);
    // JSON null, even with spaces around it, gives an empty optional, while text of the wrong
    // shape throws. Callers therefore have to handle both outcomes.
    EXPECT_FALSE(GameDataExtensions::ToDataByGroups(" null ").has_value());
    EXPECT_THROW(GameDataExtensions::ToDataByGroups("{\"_dataGroups\":5}"), std::runtime_error);
    EXPECT_THROW(GameDataExtensions::ToDataByGroups("not json"), std::runtime_error);
}

TEST(GameDataExtensions, AMissingGroupIsAnErrorButAMissingValueReadsZero) {
    // Here the group itself is absent, which throws. Below, the group exists but holds no values,
    // and the play time reads 0.
    EXPECT_THROW(GameDataExtensions::PlayTimeOf(SaveWith(std::nullopt, "a")), std::out_of_range);
    EXPECT_THROW(GameDataExtensions::CompletedTasksOf(SaveWith(5, std::nullopt)), std::out_of_range);
    Brask::DataByGroups empty;
    empty.AddData(DataGroupKey::PlayTimeModel, Brask::ModelDataUpdates(DataGroupKey::PlayTimeModel, "1.0"));
    EXPECT_EQ(GameDataExtensions::PlayTimeOf(empty), 0);
}

TEST(CloudSaveSettings, AnAbsurdUploadIntervalGetsTheMinimum) {
    Tests::TestHost host;
    Tundralis::CloudSave::CloudSaveSettings settings;
    // NaN and infinity need cases of their own: every ordered comparison with NaN is false, and
    // infinity lies above any lower bound, so a simple "less than the minimum" check would let
    // both through.
    for (float bad : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        settings.SetCloudSaveUploadInterval(bad);
        EXPECT_EQ(settings.CloudSaveUploadInterval(), Tundralis::CloudSave::CloudSaveSettings::MinUploadInterval);
    }
    settings.SetCloudSaveUploadInterval(120.0f);
    EXPECT_EQ(settings.CloudSaveUploadInterval(), 120.0f);
}

// ---- the saved data ----

class CloudDataTest : public SpineTests::SpineFixture {
protected:
    // Saving has to be ready before any test body runs, because LoadFrom saves through it.
    CloudDataTest() { ReadySaving(); }

    // Writes the group as a save file would hold it, then loads the data from it.
    void LoadFrom(std::initializer_list<std::pair<SimpleDataKey, Brask::DataValue>> values) {
        Brask::ModelDataUpdates bag(DataGroupKey::CloudSaveModel, Brask::Version(1, 0));
        for (const auto& [key, value] : values) bag.Add(key, value);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test would
        // run on with nothing loaded.
        ASSERT_TRUE(Saving().Save(bag));
        data.Load();
    }
    std::string Saved(SimpleDataKey key) {
        // Gathers anew on each call, so it shows what a save made at this moment would hold. The
        // "<absent>" default tells a missing key from one stored as empty text.
        return data.GatherUpdates().GetString(key, "<absent>", false);
    }

    // Must stay declared before data, which takes its address on construction. Members are
    // destroyed in reverse order, so the store also outlives data.
    FakeTokenStore store;
    CloudSaveData data{&store};
};

TEST_F(CloudDataTest, ANewGameStartsSignedOutUnresolvedAndWithoutTokens) {
    // Saves the group with no values in it, so every field has to fall back to its default.
    LoadFrom({});
    EXPECT_FALSE(data.IsUserLoggedIn);
    EXPECT_FALSE(data.IsConflictsResolved);
    EXPECT_EQ(data.CloudWarningShowCount, 0);
    EXPECT_EQ(data.AuthToken(), "");
    EXPECT_FALSE(data.TokensExist());
    EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Error), 0u) << "missing values are expected, not errors";
}

TEST_F(CloudDataTest, LoadedCopiesRestoreAnEmptyStoreAndTheStoreWinsOtherwise) {
    // Only the refresh token is in the store before loading. The auth copy therefore fills a gap,
    // while the refresh copy meets a token already there and loses.
    store.refresh = "stored-refresh";
    LoadFrom({{SimpleDataKey::CloudLoginStatus, true},
              {SimpleDataKey::CloudConflictsResolved, true},
              {SimpleDataKey::AuthToken, "sealed:A:copy-auth"},
              {SimpleDataKey::RefreshToken, "sealed:A:copy-refresh"},
              {SimpleDataKey::CloudWarningShowCount, 2}});
    EXPECT_TRUE(data.IsUserLoggedIn);
    EXPECT_TRUE(data.IsConflictsResolved);
    EXPECT_EQ(data.CloudWarningShowCount, 2);
    EXPECT_EQ(store.auth, "copy-auth") << "restored into the empty store";
    EXPECT_EQ(store.refresh, "stored-refresh") << "the store's token wins";
    EXPECT_EQ(data.RefreshToken(), "stored-refresh");
}

TEST_F(CloudDataTest, TheSaveHoldsOnlySealedTokensAndAPlainOldCopyIsSealedAtTheNextSave) {
    LoadFrom({{SimpleDataKey::AuthToken, "plain-old-auth"}});
    EXPECT_EQ(store.auth, "plain-old-auth") << "an older save's plain copy is still accepted";
    // Set after loading, yet it appears in the gathered save below: tokens are taken from the
    // store when the save is gathered, not when the data is loaded.
    store.refresh = "fresh-refresh";
    EXPECT_EQ(Saved(SimpleDataKey::AuthToken), "sealed:A:plain-old-auth");
    EXPECT_EQ(Saved(SimpleDataKey::RefreshToken), "sealed:A:fresh-refresh");
    // Two tokens, two flags and the warning count: all five are written, though only one value was
    // loaded.
    EXPECT_EQ(data.GatherUpdates().GetPairs().size(), 5u);
}

TEST_F(CloudDataTest, ASealedCopyThatDoesNotOpenIsDroppedNotUsedAsAToken) {
    // The fake store does not open a text sealed with B. It must not be mistaken for an old plain
    // token either, or the sealed text itself would be used for login.
    LoadFrom({{SimpleDataKey::AuthToken, "sealed:B:other-device"}});
    EXPECT_EQ(store.auth, "");
    EXPECT_EQ(data.AuthToken(), "");
    // Told once, by its key; the text itself stays out of the log.
    const std::vector<std::string> warnings = host.GetLog().Messages(Engine::LogLevel::Warning);
    size_t told = 0;
    for (const std::string& line : warnings) {
        if (line.find("AuthToken") != std::string::npos) ++told;
        // Checked on every warning, not just those that name the key, so the token text cannot
        // slip out in some other line.
        EXPECT_EQ(line.find("other-device"), std::string::npos) << line;
    }
    EXPECT_EQ(told, 1u);
}

TEST_F(CloudDataTest, DeletingTheAccountTokensEmptiesStoreAndCopies) {
    LoadFrom({{SimpleDataKey::AuthToken, "sealed:A:a"}, {SimpleDataKey::RefreshToken, "sealed:A:r"}});
    ASSERT_TRUE(data.TokensExist());
    // The store and the loaded copies have to be emptied together; a copy left behind could bring
    // the deleted token back.
    data.DeleteAccountTokens();
    EXPECT_EQ(data.AuthToken(), "");
    EXPECT_EQ(data.RefreshToken(), "");
    // The key is still written, with empty text, so the result is not "<absent>".
    EXPECT_EQ(Saved(SimpleDataKey::AuthToken), "");
    store.auth = "new-login";
    EXPECT_EQ(data.AuthToken(), "new-login") << "a later login's tokens are read again";
}

TEST_F(CloudDataTest, WithoutAStoreNoTokenTextIsWritten) {
    // Built without a store, so nothing can seal the token. The next save then holds empty text in
    // place of the plain copy it loaded.
    CloudSaveData bare{nullptr};
    Brask::ModelDataUpdates bag(DataGroupKey::CloudSaveModel, Brask::Version(1, 0));
    bag.Add(SimpleDataKey::AuthToken, Brask::DataValue("plain"));
    ASSERT_TRUE(Saving().Save(bag));
    bare.Load();
    EXPECT_EQ(bare.GatherUpdates().GetString(SimpleDataKey::AuthToken, "<absent>", false), "");
}

// ---- analytics ----

TEST(CloudAnalyticsModel, LoginCarriesTheSessionUserIdAndNoUserIdSendsNothing) {
    RecordingEvents events;
    FixedUserId session;
    CloudAnalyticsModel model(&events, &session);
    Engine::Event<> established;
    model.SetDependencies(established);

    // Raised once with the session's initial id and once with an empty one; neither may send an
    // event.
    established.Raise();
    session.userId = "";
    established.Raise();
    EXPECT_TRUE(events.sent.empty());

    // The quotes in the id check that it is escaped when put into the JSON text.
    session.userId = "user \"7\"";
    established.Raise();
    ASSERT_EQ(events.sent.size(), 1u);
    EXPECT_EQ(events.sent[0].first, "login");
    EXPECT_EQ(events.sent[0].second, R"({"CloudId":"user \"7\""})");

    model.Dispose();
    established.Raise();
    EXPECT_EQ(events.sent.size(), 1u) << "no longer listening";
}

TEST(CloudAnalyticsModel, TheConflictEventNamesTheKeptSaveWithoutSpaces) {
    RecordingEvents events;
    // No session is given: the conflict event carries just the kept side and needs no user id.
    CloudAnalyticsModel model(&events, nullptr);
    model.SendCloudConflictEvent("local");
    model.SendCloudConflictEvent("cloud");
    ASSERT_EQ(events.sent.size(), 2u);
    EXPECT_EQ(events.sent[0], (std::pair<std::string, std::string>{"cloud_conflict", R"({"ResolveContext":"local"})"}));
    EXPECT_EQ(events.sent[1].second, R"({"ResolveContext":"cloud"})");
}

}  // namespace DataTestsLocal
}  // namespace CloudSaveTests
