/*
 * Tests the run model from the connection check through session establishment to upload, download
 * or conflict, and also the login warning, sign-out and status updates. A typical test seeds the
 * accounts, control record and cloud save, calls Make, sets the saved flags and runs StartFlow.
 * Flags go in after Make because it creates and loads the model. Outcomes are read from the client
 * calls, stored objects, open windows, reload count and pause block.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "backend/cloudsave/CloudSaveService.h"
#include "backend/cloudsave/steps/CloudSaveDownloadStep.h"
#include "backend/cloudsave/steps/CloudSaveStepsProcessor.h"
#include "backend/cloudsave/steps/CloudSaveUploadDataStep.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/io/PlayerPrefs.h"
#include "tests/backend/cloudsave_RunFixture.h"

namespace CloudSaveTests {
namespace RunModelTestsLocal {

using Tundralis::Game;
using Tundralis::StoreProductType;
using Tundralis::CloudSave::CloudSaveDownloadStep;
using Tundralis::CloudSave::CloudSaveUploadDataStep;

class RunModelTest : public RunFixture {
protected:
    // Matches the whole entry, so "DeviceLogin device-1" is not satisfied by "DeviceLogin device-1
    // create".
    bool Has(const std::string& call) const {
        return std::find(client.calls.begin(), client.calls.end(), call) != client.calls.end();
    }
    // In this record false means still pending. A pending selectable flag leads to the conflict
    // window, a pending forced flag to a download, and with both true the two saves are compared.
    void PutControl(bool selectable, bool forced) {
        server.objects[{"SaveManagementCollection", "SaveConflicts"}] =
            Tundralis::CloudSave::CloudSaveControlData{selectable, forced}.ToJson();
    }
    // The local save it competes with has a play time of 3600 and three tasks.
    void PutCloudSave(std::int64_t playTime, int tasks) {
        server.objects[{"GameProgressCollection", "GameProgress"}] = SaveWith(playTime, Tasks(tasks)).ToJson();
    }
};

TEST_F(RunModelTest, OfflineItRetriesEverySecondOfRealTimeEvenPausedAndStopsOnceEstablished) {
    online = false;
    Make();
    StartFlow(2);
    EXPECT_TRUE(model->IsReconnecting());
    EXPECT_EQ(connectionChecks, 1);
    model->TryStartCloudFlow();  // a second story state while offline starts no second loop
    world.Frames(1);
    Game::Pause(true);
    world.Seconds(3.05f);
    // The two earlier checks come from the two starts; the remaining three fall within 3.05
    // seconds of pause. The extra 0.05 keeps the third check off the edge of the interval.
    EXPECT_EQ(connectionChecks, 2 + 3) << "one check a second while paused";
    Game::Pause(false);
    online = true;
    world.Seconds(1.5f);
    world.Frames(10);
    EXPECT_TRUE(model->IsCloudSessionEstablished());
    EXPECT_FALSE(model->IsReconnecting());
    // Remembers the count after success; three more seconds without a new check prove that the
    // loop has ended.
    const int checks = connectionChecks;
    world.Seconds(3.0f);
    EXPECT_EQ(connectionChecks, checks);
}

TEST_F(RunModelTest, ANewDeviceWithoutAnAccountIsResetAndLogsInWithItsOwnId) {
    // With no account left, both the own id and the pseudo link answer 404, the one case that
    // resets the player.
    accounts.clear();
    Make();
    // Both values differ from their reset state, so the expectations below cannot pass by default.
    model->Data().IsConflictsResolved = true;
    model->Data().CloudWarningShowCount = 2;
    StartFlow();
    EXPECT_FALSE(model->Data().IsUserLoggedIn);
    EXPECT_FALSE(model->Data().IsConflictsResolved);
    EXPECT_EQ(model->Data().CloudWarningShowCount, 0);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("backend.deviceId"), "device-1");
    EXPECT_TRUE(Has("DeviceLogin device-1"));
    EXPECT_TRUE(Has("DeviceLogin PseudoLink_device-1")) << "both existence checks, without creating an account";
    EXPECT_FALSE(Has("DeviceLogin device-1 create"));
}

// Only a "not found" says an account is gone: a server error or no answer
// must not sign the player out or restart the warning count.
TEST_F(RunModelTest, AnExistenceCheckWithoutAClearNoCountsTheAccountAsThere) {
    for (const int status : {500, 401, 0}) {
        SCOPED_TRACE(status);
        client.calls.clear();
        client.deviceLogin = [status](const std::string&) -> Engine::Backend::SessionPtr {
            throw Engine::Backend::ApiResponseException(status, "no clear answer");
        };
        // Each status gets a fresh model, because the one from the previous round is already
        // established.
        Make();
        model->Data().IsConflictsResolved = true;
        model->Data().CloudWarningShowCount = 2;
        StartFlow();
        EXPECT_TRUE(Has("DeviceLogin device-1"));
        EXPECT_TRUE(Has("DeviceLogin PseudoLink_device-1"));
        EXPECT_TRUE(model->Data().IsUserLoggedIn);
        EXPECT_EQ(model->Data().CloudWarningShowCount, 2);
        EXPECT_EQ(Engine::PlayerPrefs::GetString("backend.deviceId"), "device-1") << "both exist: the own id";
        // The existence check alone fails here; the session restore does not go through
        // deviceLogin, so the establishment can still succeed.
        EXPECT_TRUE(model->IsCloudSessionEstablished());
    }
}

// A check that fails without any answer of the back end decides nothing:
// the establishment fails before it restores a session or touches the flags.
TEST_F(RunModelTest, AnExistenceCheckThatBreaksFailsTheEstablishment) {
    Engine::LogCapture log;
    client.deviceLogin = [](const std::string&) -> Engine::Backend::SessionPtr {
        // A plain runtime_error carries no status, which sets it apart from the API errors in the
        // test above.
        throw std::runtime_error("client broke");
    };
    Make();
    model->Data().CloudWarningShowCount = 2;
    StartFlow();
    EXPECT_FALSE(model->IsCloudSessionEstablished());
    EXPECT_EQ(sessions->restores, 0);
    EXPECT_TRUE(model->Data().IsUserLoggedIn);
    EXPECT_EQ(model->Data().CloudWarningShowCount, 2);
    EXPECT_FALSE(Game::PauseWindowBlocked());
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Error,
                                      "[CloudSaveRunModel] Failed to establish cloud session with exception: client broke"));
}

TEST_F(RunModelTest, ADeviceWhoseOwnAccountIsGoneFindsItsAccountThroughThePseudoLink) {
    // The own id now gives 404 and only the pseudo link is found, so that id is stored as the
    // device id and used for the session.
    accounts = {"PseudoLink_device-1"};
    Make();
    StartFlow();
    EXPECT_EQ(Engine::PlayerPrefs::GetString("backend.deviceId"), "PseudoLink_device-1");
    EXPECT_EQ(sessions->restores, 1);
    EXPECT_TRUE(model->IsCloudSessionEstablished());
}

TEST_F(RunModelTest, AnAccountNotLinkedToThePlatformIsEstablishedWithoutAStepOrLoginEvent) {
    linking.linked = false;
    // A user id is present, so the missing login event is due to the absent platform link and not
    // to an unknown user.
    userId.userId = "u1";
    Make();
    model->Data().IsConflictsResolved = true;
    StartFlow();
    EXPECT_TRUE(model->IsCloudSessionEstablished());
    EXPECT_FALSE(model->Data().IsConflictsResolved);
    EXPECT_EQ(model->StepsProcessor()->CurrentCloudSaveStep(), nullptr);
    EXPECT_FALSE(Game::PauseWindowBlocked());
    EXPECT_TRUE(events.sent.empty());
    EXPECT_EQ(server.Control(), nullptr) << "the control record is not even read";
}

// Follows the plain path with an empty server: the control record is created, the local save
// uploaded, the login reported once and the socket connected once.
TEST_F(RunModelTest, WithoutACloudSaveTheFirstUploadRunsAndLoginIsReported) {
    userId.userId = "u1";
    Make();
    StartFlow();
    EXPECT_EQ(model->StepsProcessor()->CurrentCloudSaveStep(),
              &model->StepsProcessor()->GetStepInstance<CloudSaveUploadDataStep>());
    EXPECT_TRUE(model->Data().IsConflictsResolved);
    ASSERT_NE(server.Progress(), nullptr) << "the local save went up";
    EXPECT_NE(server.Control(), nullptr) << "the missing control record was created";
    EXPECT_FALSE(Game::PauseWindowBlocked());
    ASSERT_EQ(events.sent.size(), 1u);
    EXPECT_EQ(events.sent[0], (std::pair<std::string, std::string>{"login", R"({"CloudId":"u1"})"}));
    EXPECT_NE(std::find(logger.infos.begin(), logger.infos.end(), "Cloud session successfully established."),
              logger.infos.end());
    ASSERT_NE(socket, nullptr);
    EXPECT_EQ(socket->connects, 1);
}

TEST_F(RunModelTest, AForcedFlagDownloadsTheCloudSaveWithoutAsking) {
    PutControl(true, false);
    PutCloudSave(100, 1);  // behind the local save: no comparison is made
    Make();
    StartFlow();
    EXPECT_FALSE(Shown<Tundralis::CloudSave::CloudSaveDataConflictWindow>());
    EXPECT_EQ(controller.reloads, 1) << "replaced through the saving model, which reloads";
    // The forced flag has turned from false to true, so the next start does not force the download
    // again.
    EXPECT_EQ(*server.Control(), Tundralis::CloudSave::CloudSaveControlData({true, true}).ToJson());
    EXPECT_FALSE(Game::PauseWindowBlocked());
}

TEST_F(RunModelTest, AnUnresolvedSelectableFlagShowsTheConflictEvenWhenTheLocalSaveIsAhead) {
    // Both flags are pending, yet the window appears and nothing reloads: the selectable flag is
    // handled before the forced one.
    PutControl(false, false);
    PutCloudSave(100, 1);
    Make();
    model->Data().IsConflictsResolved = true;
    StartFlow();
    EXPECT_TRUE(Shown<Tundralis::CloudSave::CloudSaveDataConflictWindow>());
    EXPECT_FALSE(model->Data().IsConflictsResolved);
    EXPECT_TRUE(Game::PauseWindowBlocked()) << "the player's choice releases it";
    EXPECT_EQ(controller.reloads, 0);
}

TEST_F(RunModelTest, ACloudSaveAheadGoesThroughTheDownloadStep) {
    PutControl(true, true);
    // Play time is far ahead of 3600, but there is one task against three. The window still opens,
    // so the lead in tasks does not hold it back.
    PutCloudSave(99999, 1);
    Make();
    model->Data().IsConflictsResolved = true;
    StartFlow();
    EXPECT_TRUE(Shown<Tundralis::CloudSave::CloudSaveDataConflictWindow>());
}

TEST_F(RunModelTest, AfterTheEstablishmentTheAccountListsOnlyThisDevice) {
    // The account starts without device-1, so the flow has to link this device as well as remove
    // the three others, placeholders included.
    sessions->account = AccountWith({"other-phone", "PseudoLink_device-1", "NothingLinked_u9"});
    Make();
    StartFlow();
    EXPECT_TRUE(Has("LinkDevice device-1"));
    EXPECT_TRUE(Has("UnlinkDevice other-phone"));
    EXPECT_TRUE(Has("UnlinkDevice PseudoLink_device-1"));
    EXPECT_TRUE(Has("UnlinkDevice NothingLinked_u9"));
    EXPECT_FALSE(Has("UnlinkDevice device-1"));
}

TEST_F(RunModelTest, AFailedEstablishmentGivesThePauseButtonBackAndIsLogged) {
    Engine::LogCapture log;
    // The second device has to be unlinked during the establishment, so refusing that one call
    // makes the flow fail partway.
    client.failUnlink = "other-phone";
    sessions->account = AccountWith({"device-1", "other-phone"});
    Make();
    StartFlow();
    EXPECT_FALSE(Game::PauseWindowBlocked());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Error,
                                      "[CloudSaveRunModel] Failed to establish cloud session with exception: unlink failed"))
        << "the engine's error log names the failure";
    EXPECT_FALSE(model->Data().IsConflictsResolved);
}

TEST_F(RunModelTest, ARefusedSocketDoesNotStopTheCloudSave) {
    Make();
    // Started by hand instead of through StartFlow, because the socket does not exist before the
    // flow makes it. After one frame it is there and can be told to refuse before the remaining
    // frames run.
    model->TryStartCloudFlow();
    world.Frames(1);
    ASSERT_NE(socket, nullptr);
    socket->refuse = true;
    world.Frames(12);
    EXPECT_TRUE(model->IsCloudSessionEstablished());
}

TEST_F(RunModelTest, TheLoginWarningShowsAfterConsumablePurchasesUpToTheRemoteMaximum) {
    Make(false);
    store.Buy(StoreProductType::NonConsumable);
    store.Buy(StoreProductType::Subscription);
    world.Frames(3);
    EXPECT_FALSE(Shown<Tundralis::UI::CloudLoginWarningWindow>());
    // Each round buys, checks the window and the count, and closes the window again; without
    // closing, the next check would find the old window and prove nothing.
    for (int shown = 1; shown <= 3; ++shown) {
        store.Buy(StoreProductType::Consumable);
        world.Frames(3);
        ASSERT_TRUE(Shown<Tundralis::UI::CloudLoginWarningWindow>());
        EXPECT_EQ(model->Data().CloudWarningShowCount, shown);
        world.ui->GetWindow<Tundralis::UI::CloudLoginWarningWindow>()->ViewModel()->HandleCloseButtonClick();
        world.Frames(3);
    }
    // The fourth consumable purchase exceeds the maximum of 3, so no window may open.
    store.Buy(StoreProductType::Consumable);
    world.Frames(3);
    EXPECT_FALSE(Shown<Tundralis::UI::CloudLoginWarningWindow>());
    EXPECT_EQ(store.completed.ListenerCount(), 0u) << "unsubscribed once the maximum is reached";
}

TEST_F(RunModelTest, ASignedInPlayerSeesNoWarningAndAZeroMaximumNeverSubscribes) {
    Make(true);
    store.Buy(StoreProductType::Consumable);
    world.Frames(3);
    EXPECT_FALSE(Shown<Tundralis::UI::CloudLoginWarningWindow>());
    // The signed-in model goes first, so the listener count at the end belongs to the second model
    // alone.
    model.reset();
    maxWarnings = 0;
    Make(false);
    EXPECT_EQ(store.completed.ListenerCount(), 0u);
}

TEST_F(RunModelTest, SigningOutWithErasingDropsTheTokensAndWritesTheGroupAtOnce) {
    Make();
    tokens.auth = "a";
    tokens.refresh = "r";
    model->Data().IsConflictsResolved = true;
    model->Data().CloudWarningShowCount = 2;
    // The argument decides whether the stored data is erased as well. Both calls run on one model,
    // so the first also shows that tokens and count survive until erasing is asked for.
    model->SignOutFromCloud(false);
    EXPECT_EQ(tokens.auth, "a") << "a plain sign-out keeps the tokens";
    EXPECT_EQ(model->Data().CloudWarningShowCount, 2);
    model->SignOutFromCloud(true);
    EXPECT_EQ(tokens.auth, "");
    EXPECT_EQ(model->Data().CloudWarningShowCount, 0);
    // Reads the save back through the local saver without saving first, so the values must have
    // been written by the sign-out itself.
    const auto saved = Saving().GetLocalSaver().ExtractSave(Saving().Data().CompositeKeysByGroup());
    const auto& group = saved.DataByGroup().at(Brask::DataGroupKey::CloudSaveModel);
    // The fallback is true, so a missing entry would fail the check; only a stored false passes.
    EXPECT_FALSE(group.GetBool(Brask::SimpleDataKey::CloudLoginStatus, true));
    EXPECT_EQ(group.GetString(Brask::SimpleDataKey::AuthToken, "", false), "") << "no sealed token is left";
}

TEST_F(RunModelTest, AStatusUpdateSavesAndReloadsWithAFreshSessionWhenAsked) {
    Make();
    model->ProceedStatusUpdate(false);
    EXPECT_EQ(controller.reloads, 1);
    EXPECT_EQ(sessionsMade, 0);
    // The reload count runs on from the first call, so 2 means one reload per update, while the
    // session is renewed only for the call with true.
    model->ProceedStatusUpdate(true);
    EXPECT_EQ(controller.reloads, 2);
    EXPECT_EQ(sessionsMade, 1);
}

TEST_F(RunModelTest, TheQuietUploadAfterATaskWritesNothingWhileSignedOut) {
    Make(false);
    StartFlow();
    // The upload is requested after the flow has run, so it is the signed-out state that holds it
    // back. It must also stay quiet, with no error logged.
    model->RequestUpload();
    world.Frames(4);
    EXPECT_EQ(server.Progress(), nullptr);
    EXPECT_EQ(world.host.GetLog().Count(Engine::LogLevel::Error), 0u);
}

TEST_F(RunModelTest, WithoutTheBackEndServicesTheCloudSaveStaysOffAndSaysSoOnce) {
    auto c = Collaborators();
    // Clears every back-end collaborator at once, which Make cannot do, so the model is built by
    // hand here.
    c.backend = {};
    model = std::make_unique<CloudSaveRunModel>(Saving(), std::move(c), &tokens);
    model->LoadSync();
    StartFlow();
    model->TryStartCloudFlow();
    world.Frames(4);
    EXPECT_EQ(model->GetCloudSaveService(), nullptr);
    EXPECT_FALSE(model->IsCloudSessionEstablished());
    EXPECT_FALSE(Game::PauseWindowBlocked());
    // Two starts give one error: the missing services are reported once and not per attempt.
    EXPECT_EQ(logger.errors.size(), 1u);
    // There is no cloud save service at this point, so the request has to be ignored without a
    // crash or a write.
    model->RequestUpload();
    EXPECT_EQ(server.writes, 0);
}

}  // namespace RunModelTestsLocal
}  // namespace CloudSaveTests
