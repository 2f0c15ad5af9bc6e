/*
 * Checks the cloud-save service end to end against the fake storage server: uploads, downloads,
 * comparisons with the local save, and the control record that tracks conflicts. A typical test
 * seeds the server's map or the local state, runs one service task to its end, then looks at the
 * answer, the stored objects, the logged errors and the number of reloads. The tests separate
 * three kinds of outcome: a refusal that is answered quietly, a failure that is thrown, and one
 * that is logged and answered as false. The local baseline throughout is 3600 seconds and 3 tasks.
 */
#include <gtest/gtest.h>

#include <string>

#include "backend/cloudsave/GameDataExtensions.h"
#include "platform/io/File.h"
#include "platform/io/FileWriter.h"
#include "tests/backend/cloudsave_ServiceFixture.h"

namespace CloudSaveTests {
namespace ServiceTestsLocal {

using Brask::DataGroupKey;
using Brask::SimpleDataKey;
using Tundralis::CloudSave::CloudSaveControlData;
using Tundralis::CloudSave::GameDataExtensions;

class ServiceTest : public ServiceFixture {
protected:
    // The file writer works in the background, so it must be idle before the file is read;
    // otherwise the text could predate a save that is still queued.
    std::string SaveFileText() {
        Engine::FileWriter::Shared().WaitIdle();
        return Engine::File::ReadAllText(folder.Path() / "Save" / "CombinedSave.txt");
    }
    // A cloud save as another device would have uploaded it.
    void PutCloudSave(std::int64_t playTime, int tasks, bool noAdsBought = false) {
        // The document goes straight into the server's map, so it does not count as a write and is
        // not affected by failWrites. The parameter playTime hides the fixture's model of the same
        // name.
        Brask::DataByGroups cloud = SaveWith(playTime, Tasks(tasks));
        Brask::ModelDataUpdates storeGroup(DataGroupKey::StoreModel, Brask::Version(1, 0));
        // The store group is present even when noAdsBought is false. A test that needs a save
        // without that group builds it from SaveWith alone.
        storeGroup.Add("Purchased_tundralis.noads", Brask::DataValue(noAdsBought));
        cloud.AddData(DataGroupKey::StoreModel, std::move(storeGroup));
        server.objects[{"GameProgressCollection", "GameProgress"}] = cloud.ToJson();
    }
};

// ---- upload ----

struct RefusedCase {
    const char* name;
    bool hasSession;
    bool interactable;
    bool resolved;
    const char* message;
};

class RefusedUploads : public ServiceTest, public ::testing::WithParamInterface<RefusedCase> {};

// Asks for the same refused upload in three ways: false stays silent, true throws the message, and
// TryUploadAsync returns it. None of the three may reach the server, so the write counter stays at
// 0.
TEST_P(RefusedUploads, AreQuietWithoutAnExpectedFailureAndFailWithOne) {
    const RefusedCase& c = GetParam();
    if (!c.hasSession) sessions->session = nullptr;
    interactable = c.interactable;
    data.IsConflictsResolved = c.resolved;
    EXPECT_EQ(Failure(service.UploadAsync(false)), "");
    EXPECT_EQ(Failure(service.UploadAsync(true)), c.message);
    const char* refusal = Run(service.TryUploadAsync());
    EXPECT_STREQ(refusal, c.message) << "the refusal is answered, not thrown";
    EXPECT_EQ(server.Progress(), nullptr);
    EXPECT_EQ(server.writes, 0);
}

// Each case breaks one condition and keeps the other two. A missing session and an account that
// cannot interact give the same message, so the text alone does not tell them apart.
INSTANTIATE_TEST_SUITE_P(
    Uploads, RefusedUploads,
    ::testing::Values(RefusedCase{"NoSession", false, true, true, "Cannot upload save data. User is not logged in."},
                      RefusedCase{"AccountNotInteractable", true, false, true,
                                  "Cannot upload save data. User is not logged in."},
                      RefusedCase{"ConflictsUnresolved", true, true, false,
                                  "Cannot upload save data. Conflicts are not resolved."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServiceTest, TheUploadIsTheWholeLocalSaveWithoutTheCloudSaveGroup) {
    // Without this flag the upload would be refused quietly, and the empty failure text below
    // would prove nothing; the null check on Progress guards against that too.
    data.IsConflictsResolved = true;
    data.IsUserLoggedIn = true;
    // A recognisable token in the local store lets the search below show that the uploaded text
    // does not contain it.
    tokens.auth = "secret-access";
    ASSERT_EQ(Failure(service.UploadAsync(false)), "");
    ASSERT_NE(server.Progress(), nullptr);
    EXPECT_EQ(Run(service.TryUploadAsync()), nullptr) << "a written upload answers no refusal";
    // One write from UploadAsync and one from TryUploadAsync.
    EXPECT_EQ(server.writes, 2);
    EXPECT_EQ(server.Progress()->find("secret-access"), std::string::npos) << "the tokens never leave the device";
    const auto uploaded = GameDataExtensions::ToDataByGroups(*server.Progress());
    ASSERT_TRUE(uploaded.has_value());
    EXPECT_FALSE(uploaded->DataByGroup().contains(DataGroupKey::CloudSaveModel));
    EXPECT_EQ(GameDataExtensions::PlayTimeOf(*uploaded), 3600);
    EXPECT_EQ(GameDataExtensions::CompletedTasksOf(*uploaded), 3);
    EXPECT_TRUE(uploaded->DataByGroup().at(DataGroupKey::StoreModel).GetBool("Purchased_tundralis.noads", false));
    // Looks at the latest request only: a single object with read permission 1 and no version
    // attached.
    ASSERT_EQ(client.lastWrite.size(), 1u);
    EXPECT_EQ(client.lastWrite[0].PermissionRead, 1);
    EXPECT_FALSE(client.lastWrite[0].Version.has_value());
}

// Passing false silences refusals made before the write, not errors from the back end. The
// conflict flag is set so that the upload gets as far as the server, whose 503 message then comes
// through both calls.
TEST_F(ServiceTest, AWriteTheBackEndRejectsFailsEvenAQuietUpload) {
    data.IsConflictsResolved = true;
    server.failWrites = true;
    EXPECT_EQ(Failure(service.UploadAsync(false)), "storage unavailable");
    EXPECT_EQ(Failure(service.TryUploadAsync()), "storage unavailable") << "only a refusal is answered";
}

// ---- download ----

TEST_F(ServiceTest, ADownloadReplacesTheSaveWithANewCloudGroupAndReappliesNoAds) {
    // Starts from a non-zero count so that the 0 expected at the end shows a reset and not an
    // untouched default.
    data.CloudWarningShowCount = 2;
    tokens.auth = "access-9";
    tokens.refresh = "refresh-9";
    PutCloudSave(9000, 7, true);
    int reloads = 0;
    // Counts reloads through a callback; a finished download must cause exactly one.
    controller.onReload = [&] { ++reloads; };

    EXPECT_TRUE(Run(service.DownloadAsync()));
    EXPECT_EQ(reloads, 1);
    // One call, carrying the value found in the downloaded store group.
    EXPECT_EQ(noAds, std::vector<bool>{true});
    // What the store holds now, without a save-all of the models that the reload replaces.
    const Brask::DataByGroups local = Saving().GetLocalSaver().ExtractSave(Saving().Data().CompositeKeysByGroup());
    EXPECT_EQ(GameDataExtensions::PlayTimeOf(local), 9000);
    EXPECT_EQ(GameDataExtensions::CompletedTasksOf(local), 7);
    const Brask::ModelDataUpdates& cloudGroup = local.DataByGroup().at(DataGroupKey::CloudSaveModel);
    // The new cloud group is stamped with the version the appVersion collaborator returns.
    EXPECT_EQ(cloudGroup.DataVersion().ToString(), "1.7.3");
    // This test sets neither flag itself; the group that comes with the download must carry both
    // as true.
    EXPECT_TRUE(cloudGroup.GetBool(SimpleDataKey::CloudLoginStatus, false));
    EXPECT_TRUE(cloudGroup.GetBool(SimpleDataKey::CloudConflictsResolved, false));
    // The tokens survive the replacement although the cloud document has none: they come from the
    // local token store, and the group holds their sealed form.
    EXPECT_EQ(cloudGroup.GetString(SimpleDataKey::AuthToken, ""), "sealed:A:access-9");
    EXPECT_EQ(cloudGroup.GetString(SimpleDataKey::RefreshToken, ""), "sealed:A:refresh-9");
    EXPECT_EQ(cloudGroup.GetInt(SimpleDataKey::CloudWarningShowCount, 0, false), 0) << "the count starts again";
}

TEST_F(ServiceTest, ADownloadedSaveWithoutAStoreGroupLeavesTheNoAdsStateAlone) {
    // SaveWith adds no store group here. The download still succeeds and replaces the save, but
    // with no purchase value to apply the callback is not called and an error is logged instead.
    server.objects[{"GameProgressCollection", "GameProgress"}] = SaveWith(10, Tasks(1)).ToJson();
    EXPECT_TRUE(Run(service.DownloadAsync()));
    EXPECT_TRUE(noAds.empty());
    EXPECT_NE(std::find(logger.errors.begin(), logger.errors.end(),
                        "Cannot verify IAP: downloaded save has no StoreModel group."),
              logger.errors.end());
}

struct RefusedDownload {
    const char* name;
    const char* document;  // none: no object stored
    const char* logged;    // "" when nothing is logged
};

class RefusedDownloads : public ServiceTest, public ::testing::WithParamInterface<RefusedDownload> {};

TEST_P(RefusedDownloads, LeaveTheLocalSaveUntouched) {
    const RefusedDownload& c = GetParam();
    // A null document leaves the map empty, while an empty string stores an object with an empty
    // value; both must end without a logged error.
    if (c.document != nullptr) server.objects[{"GameProgressCollection", "GameProgress"}] = c.document;
    // Saving first puts the current models on disk, so the text taken next is a true baseline for
    // the comparison after the refused download.
    ASSERT_TRUE(Saving().SaveAll());
    const std::string before = SaveFileText();
    EXPECT_FALSE(Run(service.DownloadAsync()));
    EXPECT_EQ(controller.reloads, 0);
    EXPECT_EQ(SaveFileText(), before);
    if (std::string(c.logged).empty()) {
        EXPECT_TRUE(logger.errors.empty());
    } else {
        ASSERT_EQ(logger.errors.size(), 1u);
        // A match at position 0 means the error starts with the expected text. The conversion
        // errors end with details of the parse failure, which the test leaves open.
        EXPECT_EQ(logger.errors[0].rfind(c.logged, 0), 0u) << logger.errors[0];
    }
}

// The cases fall into three groups. Nothing stored or an empty value is refused silently. Text
// that is not JSON, or a group key of the wrong type, fails in conversion. Valid JSON that yields
// no usable groups, such as null, an empty list or a lone cloud group, is reported as null data.
INSTANTIATE_TEST_SUITE_P(
    Documents, RefusedDownloads,
    ::testing::Values(RefusedDownload{"NothingStored", nullptr, ""}, RefusedDownload{"EmptyValue", "", ""},
                      RefusedDownload{"Broken", "{\"_dataGroups\":[{\"_dataGroup\":\"x\"}]}",
                                      "Error converting save data: "},
                      RefusedDownload{"NotJson", "<html>", "Error converting save data: "},
                      RefusedDownload{"Null", "null", "Failed to download save data. Converted data is null."},
                      RefusedDownload{"NoGroups", "{\"_dataGroups\":[]}",
                                      "Failed to download save data. Converted data is null."},
                      RefusedDownload{"OnlyACloudGroup",
                                      "{\"_dataGroups\":[{\"_dataGroup\":45,\"_dataVersion\":\"1.0\",\"_data\":[]}]}",
                                      "Failed to download save data. Converted data is null."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServiceTest, ADownloadWithoutASessionOrWithAReadErrorIsRefusedAndLogged) {
    PutCloudSave(10, 1);
    server.failReads = true;
    EXPECT_FALSE(Run(service.DownloadAsync()));
    // Reads still fail at this point, yet the second error is about the login, which shows that
    // the session is checked before storage is read.
    sessions->session = nullptr;
    EXPECT_FALSE(Run(service.DownloadAsync()));
    ASSERT_EQ(logger.errors.size(), 2u);
    EXPECT_EQ(logger.errors[0].rfind("Error downloading save data: ", 0), 0u);
    EXPECT_EQ(logger.errors[1], "Cannot download save data. User is not logged in.");
    EXPECT_EQ(controller.reloads, 0);
}

// ---- questions ----

struct CompareCase {
    const char* name;
    std::int64_t cloudTime;
    int cloudTasks;
    bool morePlaytime;
    bool moreQuests;
};

class ServiceComparisons : public ServiceTest, public ::testing::WithParamInterface<CompareCase> {};

// The two questions are answered separately, so a cloud save can be ahead in one and behind in the
// other.
TEST_P(ServiceComparisons, TheCloudMustBeStrictlyAhead) {
    const CompareCase& c = GetParam();  // local: 3600 s and 3 tasks
    PutCloudSave(c.cloudTime, c.cloudTasks);
    EXPECT_EQ(Run(service.IsCloudHasMorePlaytimeAsync()), c.morePlaytime);
    EXPECT_EQ(Run(service.HasCloudMorePassedQuestsAsync()), c.moreQuests);
}

// Equal values are not ahead: 3600 against 3600 is false and 3601 is true. In FurtherInQuests the
// cloud has just 100 seconds but 4 tasks against 3, so only the quest question is true.
INSTANTIATE_TEST_SUITE_P(Saves, ServiceComparisons,
                         ::testing::Values(CompareCase{"Equal", 3600, 3, false, false},
                                           CompareCase{"LongerPlayed", 3601, 3, true, false},
                                           CompareCase{"FurtherInQuests", 100, 4, false, true},
                                           CompareCase{"Behind", 10, 1, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServiceTest, WithoutACloudSaveTheCloudIsNotAheadAndAMissingGroupFailsTheComparison) {
    // With nothing stored the comparison answers false instead of throwing.
    EXPECT_FALSE(Run(service.IsCloudHasMorePlaytimeAsync()));
    EXPECT_FALSE(Run(service.HasCloudSaveAsync()));
    // Passing no play time leaves that group out. The save still counts as existing, but the
    // play-time question now throws, because a missing group is not treated as 0 seconds.
    server.objects[{"GameProgressCollection", "GameProgress"}] = SaveWith(std::nullopt, Tasks(2)).ToJson();
    EXPECT_TRUE(Run(service.HasCloudSaveAsync()));
    EXPECT_NE(Failure(service.IsCloudHasMorePlaytimeAsync()).find("no PlayTimeModel group"), std::string::npos);
    EXPECT_TRUE(Run(service.HasCloudMorePassedQuestsAsync()) == false) << "2 tasks against 3";
}

TEST_F(ServiceTest, AnUnreadableCloudSaveIsNoSaveAndIsLogged) {
    // Both calls below read the same broken text, and each logs under its own prefix, so the log
    // shows which one failed.
    server.objects[{"GameProgressCollection", "GameProgress"}] = "{broken";
    EXPECT_FALSE(Run(service.HasCloudSaveAsync()));
    EXPECT_FALSE(Run(service.GetCloudData()).has_value());
    ASSERT_EQ(logger.errors.size(), 2u);
    EXPECT_EQ(logger.errors[0].rfind("Error converting cloud data in HasCloudSaveAsync: ", 0), 0u);
    EXPECT_EQ(logger.errors[1].rfind("Error converting cloud data: ", 0), 0u);
    // A failed read is answered as no save too, but with a third prefix, which keeps storage
    // trouble apart from a damaged document.
    server.failReads = true;
    EXPECT_FALSE(Run(service.HasCloudSaveAsync()));
    EXPECT_EQ(logger.errors[2].rfind("Error getting cloud data : ", 0), 0u);
}

// Turns off one condition at a time and restores the connection before disabling the setting, so
// each false answer has a single cause.
TEST_F(ServiceTest, CloudSaveIsOfferedOnlyWhenTheSettingsEnableItAndTheDeviceIsOnline) {
    EXPECT_TRUE(Run(service.IsCloudSaveEnabled()));
    online = false;
    EXPECT_FALSE(Run(service.IsCloudSaveEnabled()));
    online = true;
    settings.SetIsCloudSaveEnabled(false);
    EXPECT_FALSE(Run(service.IsCloudSaveEnabled()));
}

// ---- the control record ----

TEST_F(ServiceTest, AMissingControlRecordIsCreatedResolvedAndAnsweredSo) {
    // The first read finds nothing, so the service writes a record with both flags true and
    // returns it. The check on the stored text shows that the default was saved, not just
    // answered.
    EXPECT_EQ(Run(service.GetCloudSaveControlData()), (CloudSaveControlData{true, true}));
    ASSERT_NE(server.Control(), nullptr);
    EXPECT_EQ(*server.Control(), R"({"IsSelectableConflictResolved":true,"IsForcedConflictResolved":true})");
    // Replaces the record behind the service's back; the mixed answer that follows shows that an
    // existing record is read as it is and not reset to the default.
    server.objects[{"SaveManagementCollection", "SaveConflicts"}] =
        R"({"IsSelectableConflictResolved":true,"IsForcedConflictResolved":false})";
    EXPECT_EQ(Run(service.GetCloudSaveControlData()), (CloudSaveControlData{true, false}));
    // One call sets both flags: the selectable one goes from true to false, and the forced one
    // stays false.
    ASSERT_EQ(Failure(service.SetConflictsResolved(false)), "");
    EXPECT_EQ(*server.Control(), R"({"IsSelectableConflictResolved":false,"IsForcedConflictResolved":false})");
}

TEST_F(ServiceTest, AControlRecordThatCannotBeReadFailsAndIsNeverOverwritten) {
    // Both flags are false, the opposite of the default for a missing record, so a wrongly created
    // default would show up as a changed text.
    const std::string pending = R"({"IsSelectableConflictResolved":false,"IsForcedConflictResolved":false})";
    server.objects[{"SaveManagementCollection", "SaveConflicts"}] = pending;
    server.failReads = true;
    EXPECT_EQ(Failure(service.GetCloudSaveControlData()).rfind("Failed to load cloud save control data.: ", 0), 0u);
    EXPECT_EQ(*server.Control(), pending) << "a read error must not resolve a pending conflict";
    server.failReads = false;
    // Valid JSON, but an array where an object is expected. It must fail like a read error and not
    // pass for a missing record, which would trigger the default write.
    server.objects[{"SaveManagementCollection", "SaveConflicts"}] = "[1]";
    EXPECT_EQ(Failure(service.GetCloudSaveControlData()).rfind("Failed to load cloud save control data.", 0), 0u);
    EXPECT_EQ(server.writes, 0);
}

// The answer follows the stored progress object: false before one exists and true after. When
// reading fails it is false again, although the object is still there, and nothing is thrown.
TEST_F(ServiceTest, IsUserExistsAsksNoSessionAndAReadErrorReadsAsNone) {
    EXPECT_FALSE(Run(service.IsUserExists()));
    PutCloudSave(1, 1);
    EXPECT_TRUE(Run(service.IsUserExists()));
    server.failReads = true;
    EXPECT_FALSE(Run(service.IsUserExists()));
}

}  // namespace ServiceTestsLocal
}  // namespace CloudSaveTests
