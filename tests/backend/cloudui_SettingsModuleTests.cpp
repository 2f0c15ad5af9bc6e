/*
 * Drives the cloud section of the settings window over a run model with fake client, session,
 * token and linking services. Open starts the model's flow, binds a view model to the section and
 * steps frames so that the device check can finish. The tests then tap buttons or switch the
 * section off and on, step more frames, and read the panels, the login flag, the tokens and the
 * number of reloads. Fakes are changed between those steps, so where a change stands decides which
 * request sees it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/cloud_ui/CloudSaveSettingsModule.h"
#include "backend/cloud_ui/CloudSaveSettingsModuleViewModel.h"
#include "backend/cloudsave/CloudLinkingService.h"
#include "platform/services/Clipboard.h"
#include "platform/services/DeviceInfo.h"
#include "platform/ui/PointerEventData.h"
#include "tests/backend/cloudsave_RunFixture.h"

namespace CloudSaveTests {
namespace SettingsModuleTestsLocal {

using Brask::UICore::UIButton;
using Tundralis::CloudSave::CloudSaveAccountSettingsModule;
using Tundralis::CloudSave::CloudSaveSettingsModule;
using Tundralis::CloudSave::CloudSaveSettingsModuleViewModel;
using Tundralis::CloudSave::CloudSaveSignInSettingsModule;

// Calls the button's click handler directly, with no hit test, so the button and its listeners
// alone decide what a tap does. Work that spans frames still needs world.Frames afterwards.
void Tap(UIButton* button) {
    Engine::PointerEventData finger;
    button->OnPointerClick(finger);
}

// The settings window's cloud section, as authored: both panels visible
// until the first decision, over a run model whose session is in place.
class SettingsModuleTest : public RunFixture {
protected:
    // The panels are created inactive and switched on only after SetParts and SetSignInButton, so
    // the modules do not wake without their parts. The section's own object stays inactive here;
    // opening the window is what shows it.
    SettingsModuleTest() {
        Engine::DeviceInfo::SetDeviceUniqueIdentifier("device-1");
        // The lambda reads sessions->account at each call, so a test that replaces the account
        // later changes the next answer without touching the client.
        client.account = [this] { return sessions->account; };
        Engine::GameObject* root = Engine::GameObject::Create("CloudSection");
        root->SetActive(false);
        Engine::GameObject* accountPanel = Engine::GameObject::Create("Account");
        accountPanel->SetActive(false);
        accountId = Engine::GameObject::Create("Id")->AddComponent<Engine::Text>();
        signOut = Engine::GameObject::Create("SignOut")->AddComponent<UIButton>();
        sync = Engine::GameObject::Create("Sync")->AddComponent<UIButton>();
        copy = Engine::GameObject::Create("Copy")->AddComponent<UIButton>();
        account = accountPanel->AddComponent<CloudSaveAccountSettingsModule>();
        account->SetParts(accountId, signOut, sync, copy);
        Engine::GameObject* signInPanel = Engine::GameObject::Create("SignIn");
        signInPanel->SetActive(false);
        signInButton = Engine::GameObject::Create("SignInButton")->AddComponent<UIButton>();
        signIn = signInPanel->AddComponent<CloudSaveSignInSettingsModule>();
        signIn->SetSignInButton(signInButton);
        accountPanel->SetActive(true);
        signInPanel->SetActive(true);
        section = root->AddComponent<CloudSaveSettingsModule>();
        section->SetParts(account, signIn);
    }
    // The device identifier is set through a static call and would otherwise carry over into later
    // tests.
    ~SettingsModuleTest() override { Engine::DeviceInfo::Reset(); }

    // The run model's flow is in place, then the settings window binds the section.
    void Open(bool signedIn = true) {
        // Order matters here. The flow makes its own calls, and clearing them before Init means
        // that client.calls holds only what the section caused. Settings such as
        // SetIsCloudSaveEnabled must be changed before Open.
        Make(signedIn);
        StartFlow();
        client.calls.clear();
        section->Init(std::make_shared<CloudSaveSettingsModuleViewModel>(world.ui, *model));
        world.Frames(10);
    }
    // The panels have no parent object, so hiding the section does not hide them. IsActiveSelf
    // reads the panel's own flag, which is what the modules switch.
    bool AccountShown() const { return account->GetGameObject()->IsActiveSelf(); }
    bool SignInShown() const { return signIn->GetGameObject()->IsActiveSelf(); }

    // Plain pointers to engine objects made in the constructor; the fixture does not delete them.
    CloudSaveSettingsModule* section = nullptr;
    CloudSaveAccountSettingsModule* account = nullptr;
    CloudSaveSignInSettingsModule* signIn = nullptr;
    Engine::Text* accountId = nullptr;
    UIButton* signOut = nullptr;
    UIButton* sync = nullptr;
    UIButton* copy = nullptr;
    UIButton* signInButton = nullptr;
};

TEST_F(SettingsModuleTest, WithCloudSaveDisabledTheSectionIsHiddenAndNoBackEndCallIsMade) {
    settings.SetIsCloudSaveEnabled(false);
    Open();
    EXPECT_FALSE(section->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(client.calls.empty());
}

TEST_F(SettingsModuleTest, ALinkedSignedInAccountShowsTheAccountPanelWithItsId) {
    Open();
    EXPECT_TRUE(section->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(AccountShown());
    EXPECT_FALSE(SignInShown());
    EXPECT_EQ(accountId->GetText(), "u1");
}

// Both panels were switched on by the fixture, so finding both still active shows that a
// signed-out start leaves them alone rather than choosing one.
TEST_F(SettingsModuleTest, ASignedOutPlayerKeepsThePanelsAsAuthored) {
    Open(false);
    EXPECT_TRUE(section->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(SignInShown());
    EXPECT_TRUE(AccountShown()) << "the sign-in decision changes nothing";
}

TEST_F(SettingsModuleTest, ADeviceUnlinkedElsewhereIsSignedOutWhenTheWindowOpens) {
    // Open is not used because the account has to change between the flow and the binding. Changed
    // earlier, the run model's own start would already meet the unlisted device, and the test
    // would no longer show what opening the window does.
    Make();
    StartFlow();
    sessions->account = AccountWith({"another-phone"});
    section->Init(std::make_shared<CloudSaveSettingsModuleViewModel>(world.ui, *model));
    world.Frames(10);
    EXPECT_FALSE(model->Data().IsUserLoggedIn);
    EXPECT_TRUE(SignInShown());
    EXPECT_FALSE(AccountShown());
    EXPECT_EQ(controller.reloads, 0) << "the panel switches in place";
}

TEST_F(SettingsModuleTest, AnExpiredSessionAtTheDeviceCheckSignsOut) {
    Open();
    client.account = []() -> Engine::Backend::AccountPtr { throw Engine::Backend::ApiResponseException(401, "expired"); };
    // Switching the section off and on runs the device check again, this time against the throwing
    // account request. The first check, made in Open, has already passed.
    section->GetGameObject()->SetActive(false);
    section->GetGameObject()->SetActive(true);
    world.Frames(10);
    EXPECT_FALSE(model->Data().IsUserLoggedIn);
    EXPECT_TRUE(SignInShown());
}

// Takes the same path as the expired session but with code 500 instead of 401. Only the 401 counts
// as a lost session; a busy server must not sign the player out.
TEST_F(SettingsModuleTest, OtherAccountRequestFailuresAreIgnoredByTheDeviceCheck) {
    Open();
    client.account = []() -> Engine::Backend::AccountPtr { throw Engine::Backend::ApiResponseException(500, "busy"); };
    section->GetGameObject()->SetActive(false);
    section->GetGameObject()->SetActive(true);
    world.Frames(10);
    EXPECT_TRUE(model->Data().IsUserLoggedIn);
    EXPECT_TRUE(AccountShown());
}

TEST_F(SettingsModuleTest, ASyncUploadsClosesTheBusyWindowAndGivesTheButtonBack) {
    Open();
    // Emptying the server first means that a progress object found afterwards can only come from
    // this sync.
    server.objects.clear();
    Tap(sync);
    world.Frames(10);
    EXPECT_NE(server.Progress(), nullptr);
    EXPECT_FALSE(Shown<Tundralis::UI::CloudSaveSyncWindow>());
    EXPECT_TRUE(sync->Interactable());
    EXPECT_EQ(controller.reloads, 0);
}

TEST_F(SettingsModuleTest, ASyncFromADeviceNoLongerListedSignsOutWithTheTokensErasedAndReloads) {
    Open();
    // The token is given a value so that its erasure shows, and the game is paused so that the
    // release of the pause shows. Unlike the check on opening, which switches panels in place, a
    // sync from an unlisted device ends in a reload.
    tokens.auth = "a";
    sessions->account = AccountWith({"another-phone"});
    Tundralis::Game::Pause(true);
    Tap(sync);
    world.Frames(10);
    EXPECT_FALSE(model->Data().IsUserLoggedIn);
    EXPECT_EQ(tokens.auth, "");
    EXPECT_EQ(controller.reloads, 1);
    EXPECT_FALSE(Tundralis::Game::IsPaused());
}

TEST_F(SettingsModuleTest, ASyncWithAnExpiredSessionReloadsWithAFreshSessionService) {
    Open();
    // The replacement is made after Open, so the session expires between the device check and the
    // sync. The sync then has to handle the 401 itself.
    client.account = []() -> Engine::Backend::AccountPtr { throw Engine::Backend::ApiResponseException(401, "expired"); };
    Tap(sync);
    world.Frames(10);
    EXPECT_EQ(controller.reloads, 1);
    EXPECT_EQ(sessionsMade, 1);
}

TEST_F(SettingsModuleTest, ASyncWhoseUploadIsRejectedEndsQuietlyAndCanBeTriedAgain) {
    Open();
    server.failWrites = true;
    Tap(sync);
    world.Frames(10);
    EXPECT_EQ(controller.reloads, 0) << "a refused write is no account-level failure";
    EXPECT_FALSE(Shown<Tundralis::UI::CloudSaveSyncWindow>());
    EXPECT_TRUE(sync->Interactable());
    // The failure is reported only through the log here: the busy window is gone, the button works
    // again and nothing is reloaded.
    EXPECT_TRUE(world.host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "sync upload failed: storage unavailable"));
}

TEST_F(SettingsModuleTest, SigningOutKeepsTheTokensAndSwitchesToTheSignInPanel) {
    Open();
    // Seeded so that the check below means something. A sign-out chosen by the player leaves the
    // token in place, whereas a sync from a device no longer listed erases it.
    tokens.auth = "a";
    Tap(signOut);
    world.Frames(6);
    EXPECT_FALSE(model->Data().IsUserLoggedIn);
    EXPECT_EQ(tokens.auth, "a");
    EXPECT_TRUE(SignInShown());
    EXPECT_FALSE(AccountShown());
}

TEST_F(SettingsModuleTest, TheFlowsRunToTheirEndWhenAwaitedByTheirPublicNames) {
    Open();
    // This second view model shares the run model with the one bound in Open but has its own
    // event. The list is declared before the subscription, so the subscription ends first and its
    // callback cannot outlive the list.
    auto viewModel = std::make_shared<CloudSaveSettingsModuleViewModel>(world.ui, *model);
    std::vector<Tundralis::CloudSave::CloudSaveSettingsModuleState> raised;
    Engine::Subscription forced(viewModel->ForceDisplayUpdateRequested,
                                [&raised](Tundralis::CloudSave::CloudSaveSettingsModuleState state) { raised.push_back(state); });

    // Still listed: the device check leaves the player signed in.
    Engine::Task<void> check = viewModel->HandleCloudAccountConnection();
    check.Start();
    world.Frames(6);
    ASSERT_TRUE(check.IsCompleted());
    EXPECT_TRUE(model->Data().IsUserLoggedIn);

    Engine::Task<void> signOutFlow = viewModel->HandleSignOutRequest();
    signOutFlow.Start();
    world.Frames(6);
    ASSERT_TRUE(signOutFlow.IsCompleted());
    EXPECT_FALSE(model->Data().IsUserLoggedIn);
    // The whole list is compared after both flows have run. One entry therefore means that
    // sign-out raised its state once and that the earlier device check raised nothing.
    EXPECT_EQ(raised, std::vector<Tundralis::CloudSave::CloudSaveSettingsModuleState>{
                          Tundralis::CloudSave::CloudSaveSettingsModuleState::SignInState});
}

TEST_F(SettingsModuleTest, AnAccountListsThisDeviceOnlyByTheEnginesIdentifier) {
    struct Case {
        std::vector<std::string> devices;
        bool listed;
    };
    // The match is on the whole identifier and is case-sensitive, with device-1 as this device.
    // PseudoLink_device-1 ends with the identifier and DEVICE-1 differs only in case, and neither
    // counts.
    const Case cases[] = {
        {{"device-1"}, true},
        {{"another-phone", "device-1"}, true},
        {{"another-phone"}, false},
        {{"PseudoLink_device-1"}, false},
        {{"DEVICE-1"}, false},
        {{}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CloudSaveSettingsModuleViewModel::ListsThisDevice(AccountWith(c.devices).get()), c.listed)
            << ::testing::PrintToString(c.devices);
    // A null account lists no device, so callers may pass one without a check. The next lines
    // change the identifier and expect the new one to match, so it is read at each call and not
    // kept.
    EXPECT_FALSE(CloudSaveSettingsModuleViewModel::ListsThisDevice(nullptr));
    Engine::DeviceInfo::SetDeviceUniqueIdentifier("another-phone");
    EXPECT_TRUE(CloudSaveSettingsModuleViewModel::ListsThisDevice(AccountWith({"another-phone"}).get()));
}

TEST_F(SettingsModuleTest, CopyPutsTheAccountIdOnTheClipboard) {
    Open();
    // The clipboard is shared, so it is emptied first to rule out an older u1. No frames are
    // stepped: the copy is done within the tap itself.
    Engine::Clipboard::SetText("");
    Tap(copy);
    EXPECT_EQ(Engine::Clipboard::GetText(), "u1");
}

TEST_F(SettingsModuleTest, ASignInThatLinksResumesAndReloadsAndAFailedOneOnlyGivesTheButtonBack) {
    Open(false);
    // The failing attempt comes first, so the second tap also proves that the button and the
    // service can be used again after an error. Setting linkFailure to null makes the next link
    // succeed.
    linking.linkFailure = ApiError(500, "no");
    Tap(signInButton);
    world.Frames(8);
    EXPECT_TRUE(signInButton->Interactable());
    EXPECT_FALSE(Shown<Tundralis::UI::CloudSaveSyncWindow>());
    EXPECT_EQ(controller.reloads, 0);

    linking.linkFailure = nullptr;
    // Paused only for the successful attempt, so the final check shows that signing in releases
    // the pause before or with its single reload.
    Tundralis::Game::Pause(true);
    Tap(signInButton);
    world.Frames(8);
    EXPECT_TRUE(model->Data().IsUserLoggedIn);
    EXPECT_EQ(controller.reloads, 1);
    EXPECT_FALSE(Tundralis::Game::IsPaused());
}

TEST_F(SettingsModuleTest, TheSignInButtonStaysOffWhileTheSwitchQuestionWaitsForThePlayer) {
    Open(false);
    // A 409 is not treated like the 500 above: it opens the conflict window, and the sign-in stays
    // unfinished until the player answers.
    linking.linkFailure = ApiError(409, "conflict");
    Tap(signInButton);
    world.Frames(8);
    ASSERT_TRUE(Shown<Tundralis::CloudSave::CloudSaveSignInConflictWindow>());
    EXPECT_FALSE(signInButton->Interactable()) << "a second sign-in cannot start";
    EXPECT_FALSE(Shown<Tundralis::UI::CloudSaveSyncWindow>());
    // The model's getter is cast to the concrete service to reach OnDecline, which gives the
    // answer without tapping the window. Only then does the button come back, and declining
    // reloads nothing.
    static_cast<Tundralis::CloudSave::CloudLinkingService*>(model->GetCloudLinkingService())->OnDecline();
    world.Frames(6);
    EXPECT_TRUE(signInButton->Interactable());
    EXPECT_EQ(controller.reloads, 0);
}

}  // namespace SettingsModuleTestsLocal
}  // namespace CloudSaveTests
