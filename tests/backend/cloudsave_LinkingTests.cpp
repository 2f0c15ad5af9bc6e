/*
 * Tests how linking a device account to the platform account ends: linked, failed, or switched to
 * the platform account after the player agrees. The fixture drives the real linking service with
 * scripted services and a UI world that is advanced frame by frame. A test sets the answer of the
 * linking service, calls Link, and, if the sign-in conflict window opened, calls Answer. The
 * reported results, the ordered client calls and the open windows then show what happened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/cloud_ui/CloudSaveSignInConflictWindow.h"
#include "backend/cloudsave/CloudLinkingService.h"
#include "backend/cloudsave/CloudSaveData.h"
#include "backend/cloudsave/CloudSaveSyncWindow.h"
#include "backend/cloudsave/RegisterCloudSaveTypes.h"
#include "platform/ui/PointerEventData.h"
#include "tests/backend/cloudsave_Fakes.h"
#include "tests/backend/cloudsave_KitFakes.h"
#include "tests/ui_framework/facade_Fixture.h"

namespace CloudSaveTests {
namespace LinkingTestsLocal {

using Brask::UICore::ShowInHierarchyStrategy;
using Tundralis::AccountLinkResult;
using Tundralis::CloudSave::CloudLinkingService;
using Tundralis::CloudSave::CloudSaveData;
using Tundralis::CloudSave::CloudSaveSignInConflictWindow;
using Tundralis::UI::CloudSaveSyncWindow;

// The window types are registered before the templates naming them are built. Each pair holds the
// name of a template and its content.
std::vector<std::pair<std::string, std::string>> LinkingTemplates() {
    Tundralis::CloudSave::RegisterCloudSaveTypes(Engine::TypeRegistry::Global());
    return {{"Sync", UiTests::EntityTemplate("Sync", "Tundralis.UI.CloudSaveSyncWindow", false)},
            {"SignIn", UiTests::EntityTemplate("SignIn", CloudSaveSignInConflictWindow::kTypeName, false)}};
}

// A device-only account "old" on this device, the platform account and the
// sign-in windows on the UI facade.
class LinkingTest : public ::testing::Test {
protected:
    // Starts with the session of "old" while the platform login would give "platform-user", so a
    // switch is a real change of user. The sync window is already open, as the tests check whether
    // the service closes it.
    LinkingTest() {
        sessions->session = Tests::Backend::MakeSession("old", 4102444800, 4102444800);
        auth.loginSession = Tests::Backend::MakeSession("platform-user", 4102444800, 4102444800);
        // Logins and logouts go into the same list as the device calls, which lets the tests
        // compare the whole switch as one sequence.
        auth.journal = &client.calls;
        client.account = [] { return std::make_shared<Engine::Backend::Account>(); };
        world.ui->ShowWindow<CloudSaveSyncWindow>(ShowInHierarchyStrategy::OnTop);
        world.Frames(3);
    }

    // Runs while the service member is being initialized, so it may only use members declared
    // above service.
    CloudLinkingService::Collaborators Collaborators() {
        CloudLinkingService::Collaborators c;
        c.authService = &auth;
        c.accountLinkingService = &linking;
        c.sessionService = sessions;
        c.uiModel = world.ui;
        c.client = &client;
        c.logger = &logger;
        c.deviceId = [] { return std::string("device-1"); };
        return c;
    }
    // Starts the linking and gives it up to six frames, so a task that stays pending cannot hang
    // the test. An exception held by the task ends up as text in failure, and three more frames
    // let the windows settle.
    void Link() {
        Engine::Task<void> task = service.LinkAccountAsync([this](AccountLinkResult result) { results.push_back(result); });
        task.Start();
        for (int i = 0; i < 6 && !task.IsCompleted(); ++i) world.Frames(1);
        if (task.IsFaulted()) {
            try {
                // Asking a faulted task for its result rethrows the stored exception, which is the
                // way to get at its message.
                task.Result();
            } catch (const std::exception& error) {
                failure = Tundralis::CloudSave::CloudTasks::Describe(error);
            }
        }
        world.Frames(3);
    }
    CloudSaveSignInConflictWindow* ConflictWindow() { return world.ui->GetWindow<CloudSaveSignInConflictWindow>(); }
    // Plays the choice of the player and then runs six frames so the switch can finish. The
    // assertion returns from this helper only; the calling test carries on.
    void Answer(bool confirm) {
        ASSERT_NE(ConflictWindow(), nullptr);
        // The window's buttons are authored; its actions are what they run.
        if (confirm) {
            service.OnSignIn();
        } else {
            service.OnDecline();
        }
        world.Frames(6);
    }

    // The order of declaration matters: data takes the address of tokens, and service is built
    // from the world, the client, the sessions and the other doubles, so it comes after them all.
    FacadeTests::FacadeWorld world{LinkingTemplates()};
    Tests::Backend::FakeClient client;
    std::shared_ptr<Tests::Backend::FakeSessionHandler> sessions = std::make_shared<Tests::Backend::FakeSessionHandler>();
    FakeAuth auth;
    FakeLinking linking;
    RecordingLogger logger;
    FakeTokenStore tokens;
    CloudSaveData data{&tokens};
    CloudLinkingService service{Collaborators(), data};
    std::vector<AccountLinkResult> results;
    std::string failure;
};

TEST_F(LinkingTest, AFreshAccountLinksTheDeviceSignsInAndClosesTheSyncWindow) {
    Link();
    EXPECT_EQ(results, std::vector<AccountLinkResult>{AccountLinkResult::Linked});
    // The linking request itself is not journaled, so the device link is the single entry expected
    // here.
    EXPECT_EQ(client.calls, std::vector<std::string>{"LinkDevice device-1"});
    EXPECT_TRUE(data.IsUserLoggedIn);
    EXPECT_EQ(world.ui->GetWindow<CloudSaveSyncWindow>(), nullptr);
    EXPECT_EQ(failure, "");
}

// Runs both kinds of failure through one service: an error inside the response only reports
// Failed, while a thrown one reports Failed and also faults the task. The second Link shows that a
// failed attempt does not block the next one.
TEST_F(LinkingTest, AnotherLinkingErrorChangesNothingAndAThrownOneFailsTheCall) {
    linking.linkFailure = ApiError(500, "server error");
    Link();
    EXPECT_EQ(results, std::vector<AccountLinkResult>{AccountLinkResult::Failed});
    EXPECT_FALSE(data.IsUserLoggedIn);
    EXPECT_TRUE(client.calls.empty());

    linking.linkFailure = nullptr;
    linking.throwOnLink = true;
    // Cleared so that the second comparison sees only the result of the second attempt.
    results.clear();
    Link();
    EXPECT_EQ(results, std::vector<AccountLinkResult>{AccountLinkResult::Failed});
    // The outer message and its cause are joined by ": ", hence the full stop followed by a colon.
    EXPECT_EQ(failure, "Link account failed.: network down");
    EXPECT_EQ(world.ui->GetWindow<CloudSaveSyncWindow>(), nullptr);
}

// An account counts as already linked by status 409 or, with another status such as 400, by the
// message text. The 500 "server error" used above matches neither and simply fails.
struct AlreadyLinkedCase {
    const char* name;
    int status;
    const char* message;
};

class AlreadyLinked : public LinkingTest, public ::testing::WithParamInterface<AlreadyLinkedCase> {};

TEST_P(AlreadyLinked, OffersTheSwitchAndDecliningReportsFailed) {
    linking.linkFailure = ApiError(GetParam().status, GetParam().message);
    Link();
    EXPECT_TRUE(results.empty()) << "the answer waits for the player";
    EXPECT_NE(ConflictWindow(), nullptr);
    EXPECT_EQ(world.ui->GetWindow<CloudSaveSyncWindow>(), nullptr) << "the conflict window replaces the sync window";
    Answer(false);
    EXPECT_EQ(results, std::vector<AccountLinkResult>{AccountLinkResult::Failed});
    EXPECT_EQ(ConflictWindow(), nullptr);
    // Declining leaves the old account as it was: no device call, no logout and no platform login.
    EXPECT_TRUE(client.calls.empty());
    EXPECT_FALSE(data.IsUserLoggedIn);
}

INSTANTIATE_TEST_SUITE_P(Answers, AlreadyLinked,
                         ::testing::Values(AlreadyLinkedCase{"Conflict409", 409, "conflict"},
                                           AlreadyLinkedCase{"Message", 400,
                                                             "The account is already linked to a game-services id"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The placeholder depends on whether the old account has a platform link. Without one it is
// "PseudoLink_" plus the device id; with one it is "NothingLinked_" plus the old user id.
struct SwitchCase {
    const char* name;
    bool oldAccountLinked;
    const char* placeholder;
};

class Switches : public LinkingTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(Switches, LeaveAPlaceholderOnTheOldAccountAndMoveTheDeviceToThePlatformAccount) {
    linking.linkFailure = ApiError(409, "conflict");
    linking.linked = GetParam().oldAccountLinked;
    Link();
    client.calls.clear();
    Answer(true);
    EXPECT_EQ(results, std::vector<AccountLinkResult>{AccountLinkResult::Conflicted});
    // The order is the point. The placeholder is linked before device-1 is unlinked, so the old
    // account keeps a device link throughout, and device-1 is linked again only after the platform
    // login, so that it lands on the new account.
    EXPECT_EQ(client.calls, (std::vector<std::string>{"GetAccount", std::string("LinkDevice ") + GetParam().placeholder,
                                                      "UnlinkDevice device-1", "Logout old", "PlatformLogin",
                                                      "LinkDevice device-1"}));
    EXPECT_TRUE(data.IsUserLoggedIn);
    EXPECT_NE(world.ui->GetWindow<CloudSaveSyncWindow>(), nullptr) << "the caller closes it and reloads";
}

INSTANTIATE_TEST_SUITE_P(OldAccounts, Switches,
                         ::testing::Values(SwitchCase{"DeviceOnly", false, "PseudoLink_device-1"},
                                           SwitchCase{"LinkedElsewhere", true, "NothingLinked_old"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinkingTest, AnExpiredSessionSwitchesByThePlatformLoginAloneWithoutTouchingDeviceLinks) {
    linking.linkFailure = ApiError(409, "conflict");
    Link();
    client.calls.clear();
    // Replaced only after Link, so the session appears to expire between the conflict and the
    // answer. The failed account request leads straight to the platform login, without
    // placeholder, unlink or logout.
    client.account = []() -> Engine::Backend::AccountPtr { throw Engine::Backend::ApiResponseException(401, "expired"); };
    Answer(true);
    EXPECT_EQ(results, std::vector<AccountLinkResult>{AccountLinkResult::Conflicted});
    EXPECT_EQ(client.calls, (std::vector<std::string>{"GetAccount", "PlatformLogin"}));
    EXPECT_TRUE(data.IsUserLoggedIn);
}

TEST_F(LinkingTest, AFailedPlatformLoginDuringTheSwitchIsLoggedAndReportsFailed) {
    linking.linkFailure = ApiError(409, "conflict");
    Link();
    auth.loginFailure = std::make_exception_ptr(std::runtime_error("sign-in cancelled"));
    Answer(true);
    EXPECT_EQ(results, std::vector<AccountLinkResult>{AccountLinkResult::Failed});
    // Asserted rather than expected, because the next line reads the first element.
    ASSERT_EQ(logger.errors.size(), 1u);
    EXPECT_EQ(logger.errors[0], "Failed to link account: LoginAsync failed before LinkDeviceAsync.: sign-in cancelled");
    EXPECT_FALSE(data.IsUserLoggedIn);
}

TEST_F(LinkingTest, WithoutKnowingWhetherTheOldAccountIsLinkedTheSwitchChangesNothing) {
    linking.linkFailure = ApiError(409, "conflict");
    Link();
    client.calls.clear();
    // The link state decides which placeholder the old account gets. When it cannot be read, the
    // switch stops after fetching the account and before changing a device link.
    linking.linkedFailure = std::make_exception_ptr(std::runtime_error("no cached account"));
    Answer(true);
    EXPECT_EQ(results, std::vector<AccountLinkResult>{AccountLinkResult::Failed});
    EXPECT_EQ(client.calls, std::vector<std::string>{"GetAccount"}) << "no link moved";
}

}  // namespace LinkingTestsLocal
}  // namespace CloudSaveTests
