/*
 * Tests the steps that settle a conflict between the local and the cloud save, using a scripted
 * service and a real UI facade. Entering the download step compares the two saves; when the cloud
 * is ahead or the conflict is unresolved, the conflict window opens with a payload whose callbacks
 * carry the player's choice. Picking the cloud leads to a download, and keeping the local save
 * moves to the upload step. Work is spread over frames, so tests advance the world before checking
 * results. The saving model and the pause block are global, so the fixture sets them up and clears
 * them for each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/cloud_ui/CloudSaveDataConflictWindow.h"
#include "backend/cloudsave/CloudAnalyticsModel.h"
#include "backend/cloudsave/CloudSaveData.h"
#include "backend/cloudsave/GameDataExtensions.h"
#include "backend/cloudsave/RegisterCloudSaveTypes.h"
#include "backend/cloudsave/steps/CloudSaveDataConflictStep.h"
#include "backend/cloudsave/steps/CloudSaveDownloadStep.h"
#include "backend/cloudsave/steps/CloudSaveStepsProcessor.h"
#include "backend/cloudsave/steps/CloudSaveUploadDataStep.h"
#include "spine/root/Game.h"
#include "tests/backend/cloudsave_FakeService.h"
#include "tests/backend/cloudsave_Fakes.h"
#include "tests/spine/saving_Fakes.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/ui_framework/facade_Fixture.h"

namespace CloudSaveTests {
namespace StepsTestsLocal {

using Tundralis::Game;
using Tundralis::SavingModel;
using namespace Tundralis::CloudSave;

std::vector<std::pair<std::string, std::string>> ConflictWindowTemplates() {
    // The conflict window's type is registered before a template is built from its type name. This
    // runs for each test, because the UI world is made anew every time.
    RegisterCloudSaveTypes(Engine::TypeRegistry::Global());
    return {{"Conflict", UiTests::EntityTemplate("Conflict", CloudSaveDataConflictWindow::kTypeName, false)}};
}

// The saving coordinator over a play-time group, the UI facade with the
// conflict window, and the steps over a fake cloud-save service.
class StepsTest : public ::testing::Test {
protected:
    StepsTest() : playTime(Brask::DataGroupKey::PlayTimeModel) {
        controller.state = &state;
        state.models.push_back(&SavingModel::Instance());
        // The saving model gets its controller before it loads.
        SavingModel::Instance().InjectDependencies(controller);
        SavingModel::Instance().LoadSync();
        playTime.data.simple = {{Brask::SimpleDataKey::PlayTimeStat, std::int64_t{3600}}};
        playTime.LoadSync();
        // Placed at the front so that the saving model stays last in the list.
        state.models.insert(state.models.begin(), &playTime);
        analytics.SetDependencies(sessionEstablished);
        // Tests begin with the pause button blocked, so a later unblocked state shows that a step
        // released it.
        Game::BlockPauseWindow();
    }
    ~StepsTest() override {
        // Some tests end with the window still open and the button blocked; releasing it here
        // keeps that from leaking into the next test.
        Game::UnblockPauseWindow();
        SavingModel::DestroyInstance();
    }

    // Refers to the processor's own instance of the step, the same object that becomes current, so
    // tests can compare addresses.
    CloudSaveDownloadStep& Download() { return processor.GetStepInstance<CloudSaveDownloadStep>(); }
    CloudSaveDataConflictWindow* Window() { return world.ui->GetWindow<CloudSaveDataConflictWindow>(); }
    // The frames let the comparison task and the opening of the window finish before the test
    // looks at them.
    void EnterDownload() {
        processor.SetNewStep<CloudSaveDownloadStep>();
        world.Frames(4);
    }
    // Shows the conflict with the cloud ahead.
    void ShowConflict() {
        // This flag is what makes the service report the cloud as ahead; the 7200 seconds in
        // cloudData only fill the payload.
        service.morePlaytime = true;
        service.cloudData = SaveWith(7200, Tasks(2));
        EnterDownload();
        // A failed assertion here leaves this helper but not the calling test, which goes on to
        // its next line.
        ASSERT_NE(Window(), nullptr);
    }

    // First: the steps below take the saving coordinator made after it.
    struct FreshSaving {
        // Drops any instance left from earlier, so that the call to Instance() in the processor's
        // initialiser gets a new one. As the first member it runs before every other initialiser.
        FreshSaving() { SavingModel::DestroyInstance(); }
    } freshSaving;
    Tests::ScopedDataFolder folder;
    FacadeTests::FacadeWorld world{ConflictWindowTemplates()};
    SpineTests::FakeState state;
    SpineTests::FakeController controller;
    SpineTests::DataModel playTime;
    FakeTokenStore tokens;
    CloudSaveData data{&tokens};
    FakeCloudService service;
    RecordingLogger logger;
    RecordingEvents events;
    CloudAnalyticsModel analytics{&events, nullptr};
    Engine::Event<> sessionEstablished;
    // Declared last because it is built from the service, UI, logger, analytics and data above.
    CloudSaveStepsProcessor processor{service, world.ui, SavingModel::Instance(), &logger, &analytics, data};
};

TEST_F(StepsTest, NoStepIsCurrentAtFirstAndEnteringOneLeavesItCurrent) {
    EXPECT_EQ(processor.CurrentCloudSaveStep(), nullptr);
    // With the conflict resolved and the cloud not ahead there is nothing to ask, so the download
    // step stays current instead of handing over to the conflict step.
    data.IsConflictsResolved = true;
    EnterDownload();
    EXPECT_EQ(processor.CurrentCloudSaveStep(), &Download());
}

struct AheadCase {
    const char* name;
    bool morePlaytime;
    bool moreQuests;
    bool resolved;
    bool showsConflict;
};

class Comparisons : public StepsTest, public ::testing::WithParamInterface<AheadCase> {};

TEST_P(Comparisons, EitherComparisonOrAnUnresolvedConflictShowsTheWindow) {
    const AheadCase& c = GetParam();
    // The decision comes from these two scripted answers, not from cloudData: the cloud save below
    // has just 100 seconds even in the cases that call it ahead.
    service.morePlaytime = c.morePlaytime;
    service.moreQuests = c.moreQuests;
    service.cloudData = SaveWith(100, Tasks(1));
    data.IsConflictsResolved = c.resolved;
    EnterDownload();
    EXPECT_EQ(Window() != nullptr, c.showsConflict);
    EXPECT_EQ(Game::PauseWindowBlocked(), c.showsConflict) << "the player's choice releases the pause button";
    EXPECT_EQ(service.Count("DownloadAsync"), 0) << "nothing is downloaded without a choice";
    if (c.showsConflict) {
        // Showing the window moves the processor on, so the conflict step is current, while the
        // payload is still reached through the download step.
        EXPECT_EQ(processor.CurrentCloudSaveStep(), &processor.GetStepInstance<CloudSaveDataConflictStep>());
        const CloudSaveDataConflictPayload* payload = Download().LastPayload();
        ASSERT_NE(payload, nullptr);
        ASSERT_TRUE(payload->CloudData.has_value());
        EXPECT_EQ(GameDataExtensions::PlayTimeOf(payload->LocalData), 3600) << "the local save as saved now";
        EXPECT_EQ(GameDataExtensions::PlayTimeOf(*payload->CloudData), 100);
    }
}

// Of these cases just one shows no window: neither comparison ahead and the conflict already
// resolved. The last case differs from it in the resolved flag alone and does show it.
INSTANTIATE_TEST_SUITE_P(
    Saves, Comparisons,
    ::testing::Values(AheadCase{"MorePlayTimeFewerQuests", true, false, true, true},
                      AheadCase{"MoreQuestsOnly", false, true, true, true},
                      AheadCase{"BothAhead", true, true, true, true},
                      AheadCase{"NotAheadAndResolved", false, false, true, false},
                      AheadCase{"NotAheadFirstSignInOnThisDevice", false, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StepsTest, AComparisonThatFailsDecidesNothingButGivesThePauseButtonBack) {
    // The comparison throws instead of answering. The step must not treat that as the cloud being
    // behind: the conflict stays unresolved, no window opens, and the error goes to the host's
    // log.
    service.failComparison = true;
    EnterDownload();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_FALSE(Game::PauseWindowBlocked());
    EXPECT_FALSE(data.IsConflictsResolved);
    EXPECT_TRUE(world.host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "no PlayTimeModel group"));
}

TEST_F(StepsTest, PickingTheCloudSendsTheEventAndHidesTheWindowBeforeTheDownload) {
    ShowConflict();
    // The hide runs through the window queue: asked before the download, it
    // is done before a download of a few frames answers.
    bool windowShownAtDownloadEnd = true;
    // This and the flag above start with values that fail the checks below, so a callback that
    // never runs cannot pass unnoticed.
    std::size_t eventsAtDownload = 0;
    service.downloadFrames = 4;
    service.onDownload = [&] { eventsAtDownload = events.sent.size(); };
    service.onDownloadEnd = [&] { windowShownAtDownloadEnd = Window() != nullptr; };
    Download().LastPayload()->OnCloudClick();
    // Checked before any frame runs: the click itself releases the button, without waiting for the
    // download.
    EXPECT_FALSE(Game::PauseWindowBlocked());
    // Eight frames cover the four of the download and leave room for the steps before and after
    // it.
    world.Frames(8);
    // The event had already been recorded when the download began.
    EXPECT_EQ(eventsAtDownload, 1u);
    EXPECT_EQ(events.sent.at(0).second, R"({"ResolveContext":"cloud"})");
    EXPECT_EQ(service.Count("DownloadAsync"), 1);
    EXPECT_FALSE(windowShownAtDownloadEnd) << "hidden before the download";
    EXPECT_EQ(Window(), nullptr);
    EXPECT_TRUE(data.IsConflictsResolved);
    EXPECT_EQ(service.Count("SetConflictsResolved(true)"), 1);
    ASSERT_EQ(logger.infos.size(), 1u);
    // The elapsed time varies from run to run, so only the text around it is compared.
    EXPECT_EQ(logger.infos[0].rfind("Cloud saves downloaded successfully in ", 0), 0u) << logger.infos[0];
    EXPECT_TRUE(logger.infos[0].ends_with(" seconds."));
}

TEST_F(StepsTest, ADownloadThatDidNotHappenLeavesTheConflictUnresolvedAndIsLogged) {
    ShowConflict();
    // The service answers false without throwing. That must count as a failure too: neither the
    // local flag nor the control record may be marked resolved, or the player would not be asked
    // again.
    service.downloadResult = false;
    Download().LastPayload()->OnCloudClick();
    world.Frames(4);
    EXPECT_FALSE(data.IsConflictsResolved);
    EXPECT_EQ(service.Count("SetConflictsResolved(true)"), 0);
    ASSERT_EQ(logger.errors.size(), 1u);
    EXPECT_EQ(logger.errors[0],
              "[CloudSaveDownloadStep] Failed to download cloud saves: Cloud save download failed. Conflict stays "
              "unresolved.");
}

TEST_F(StepsTest, KeepingTheLocalSaveResolvesTheConflictAndUploadsIt) {
    ShowConflict();
    Download().LastPayload()->OnLocalClick();
    world.Frames(4);
    EXPECT_EQ(events.sent.at(0).second, R"({"ResolveContext":"local"})");
    EXPECT_FALSE(Game::PauseWindowBlocked());
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(processor.CurrentCloudSaveStep(), &processor.GetStepInstance<CloudSaveUploadDataStep>());
    // The service refuses uploads while conflicts are unresolved, so the flag has to be set for
    // the upload that follows a kept local save.
    EXPECT_TRUE(data.IsConflictsResolved);
    EXPECT_EQ(service.Count("SetConflictsResolved(true)"), 1);
    // The argument true makes a refused upload throw, so it cannot pass silently after the
    // player's choice.
    EXPECT_EQ(service.Count("UploadAsync(true)"), 1);
    EXPECT_EQ(service.Count("DownloadAsync"), 0);
}

TEST_F(StepsTest, OnlyTheFirstChoiceOfAShownConflictCounts) {
    ShowConflict();
    const CloudSaveDataConflictPayload* payload = Download().LastPayload();
    // All three clicks come before a frame runs, so the window cannot have closed yet. The first
    // click itself has to lock out the others; the ignored ones send no event either.
    payload->OnCloudClick();
    payload->OnCloudClick();
    payload->OnLocalClick();
    world.Frames(4);
    EXPECT_EQ(service.Count("DownloadAsync"), 1) << "a second tap must not replace the save twice";
    EXPECT_EQ(service.Count("UploadAsync(true)"), 0);
    EXPECT_EQ(events.sent.size(), 1u);
}

TEST_F(StepsTest, AnUnreadableCloudSaveStillShowsTheLocalSideAndCannotBePicked) {
    service.moreQuests = true;
    // The service reports more quests but has no readable save to give, so the window opens with
    // an empty cloud side.
    service.cloudData.reset();
    EnterDownload();
    ASSERT_NE(Window(), nullptr);
    ASSERT_NE(Download().LastPayload(), nullptr);
    EXPECT_FALSE(Download().LastPayload()->CloudData.has_value());
    // This click is ignored, and it does not use up the one choice a conflict allows: the local
    // click below still takes effect.
    Download().LastPayload()->OnCloudClick();
    world.Frames(4);
    EXPECT_EQ(service.Count("DownloadAsync"), 0);
    Download().LastPayload()->OnLocalClick();
    world.Frames(4);
    EXPECT_EQ(service.Count("UploadAsync(true)"), 1) << "keeping the local save still works";
}

TEST_F(StepsTest, FailuresAfterKeepingTheLocalSaveAreReportedWithTheirCause) {
    ShowConflict();
    // Both calls fail on purpose. The two log entries below show that a failed control write does
    // not stop the upload from being tried, and that each failure keeps its own cause.
    service.failSetResolved = true;
    service.failUpload = true;
    Download().LastPayload()->OnLocalClick();
    world.Frames(4);
    const Engine::LogCapture& log = world.host.GetLog();
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Error,
                                      "Conflicts resolve failed. source=ChooseLocalData: the control write failed"));
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Error,
                                      "Initial cloud upload failed.: the back end refused the write"));
    EXPECT_TRUE(data.IsConflictsResolved) << "the local save counts as kept";
}

TEST_F(StepsTest, AChoiceAfterTheStepsAreGoneReachesNothing) {
    ShowConflict();
    // A copy of the payload owned by the test, so its callbacks can still be called after the step
    // that made them is destroyed.
    auto payload = std::make_shared<CloudSaveDataConflictPayload>(*Download().LastPayload());
    {
        // A second processor with a shorter life. The service still reports the cloud as ahead, so
        // it shows its own conflict, and its payload replaces the copy before the scope ends and
        // destroys its steps.
        CloudSaveStepsProcessor other{service, world.ui, SavingModel::Instance(), &logger, &analytics, data};
        service.cloudData = SaveWith(1, "");
        other.SetNewStep<CloudSaveDownloadStep>();
        world.Frames(4);
        *payload = *other.GetStepInstance<CloudSaveDownloadStep>().LastPayload();
    }
    // The callbacks now belong to steps that no longer exist. They must do nothing: no crash, no
    // download and no upload, even though the fixture's own processor is still alive.
    payload->OnCloudClick();
    payload->OnLocalClick();
    world.Frames(4);
    EXPECT_EQ(service.Count("DownloadAsync"), 0);
    EXPECT_EQ(service.Count("UploadAsync(true)"), 0);
}

}  // namespace StepsTestsLocal
}  // namespace CloudSaveTests
