/*
 * Runs the cloud save section of a settings screen: a parent module decides whether the section is
 * shown and switches between a sign-in and an account panel, whose taps go to a shared view model.
 * Init hands that view model to both panels and starts an asynchronous update; enabling the module
 * later starts it again unless one is still running. The update switches the module's own object
 * on and off, so _updating separates that activation from a new showing. The view model can also
 * force a panel through an event.
 */
#include "backend/cloud_ui/CloudSaveSettingsModule.h"

#include <exception>
#include <utility>

#include "backend/cloudsave/CloudSaveRunModel.h"
#include "backend/cloudsave/UiFacade.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "spine/models/FindModel.h"
#include "spine/models/IModelsHolder.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::CloudSave {

using Brask::UICore::UIButton;
using Brask::UICore::UIButtonEvent;

// ---- account panel ----

void CloudSaveAccountSettingsModule::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_linkedAccountID", _linkedAccountID);
    fields.Reference("_signOutButton", _signOutButton);
    fields.Reference("_syncButton", _syncButton);
    fields.Reference("_copyIDButton", _copyIDButton);
}

void CloudSaveAccountSettingsModule::SetParts(Engine::Text* linkedAccountId, UIButton* signOut, UIButton* sync,
                                              UIButton* copyId) {
    _linkedAccountID = linkedAccountId;
    _signOutButton = signOut;
    _syncButton = sync;
    _copyIDButton = copyId;
}

void CloudSaveAccountSettingsModule::SetAccountID(const std::string& text) {
    if (Engine::Text* label = _linkedAccountID.Get()) label->SetText(text);
}

void CloudSaveAccountSettingsModule::OnSignOutClicked() {
    if (_viewModel != nullptr) _viewModel->ProceedSignOutRequest();
}

void CloudSaveAccountSettingsModule::OnSyncClicked() {
    UIButton* sync = _syncButton.Get();
    if (_viewModel == nullptr || sync == nullptr) return;
    // Off for the length of the request, so a second tap cannot start another sync meanwhile.
    sync->SetInteractable(false);
    // The callback may run after the panel has gone, so it captures a checked reference to the
    // button and not the panel itself.
    Engine::Ref<UIButton> button(sync);
    _viewModel->ProceedSyncRequest([button] {
        if (UIButton* live = button.Get()) live->SetInteractable(true);
    });
}

void CloudSaveAccountSettingsModule::OnCopyIdClicked() {
    UIButton* copy = _copyIDButton.Get();
    // The request carries the button's position, so it needs the button as well as the view model.
    if (_viewModel != nullptr && copy != nullptr)
        _viewModel->HandleIDCopyRequest(copy->GetGameObject()->GetTransform().GetPosition());
}

void CloudSaveAccountSettingsModule::OnEnable() {
    // A panel disabled in the middle of a sync could otherwise come back with its button still
    // off. The copy button is not turned off by this class and needs no reset.
    if (UIButton* button = _signOutButton.Get()) button->SetInteractable(true);
    if (UIButton* button = _syncButton.Get()) button->SetInteractable(true);
    _signOutClick.Listen(_signOutButton.Get(), {this, &CloudSaveAccountSettingsModule::OnSignOutClicked});
    _syncClick.Listen(_syncButton.Get(), {this, &CloudSaveAccountSettingsModule::OnSyncClicked});
    _copyIdClick.Listen(_copyIDButton.Get(), {this, &CloudSaveAccountSettingsModule::OnCopyIdClicked});
}

void CloudSaveAccountSettingsModule::OnDisable() {
    _signOutClick.Stop();
    _syncClick.Stop();
    _copyIdClick.Stop();
}

// ---- sign-in panel ----

void CloudSaveSignInSettingsModule::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_signInButton", _signInButton);
}

void CloudSaveSignInSettingsModule::SetUp() {
    if (UIButton* button = _signInButton.Get()) button->SetInteractable(true);
}

void CloudSaveSignInSettingsModule::OnSignInClicked() {
    UIButton* signIn = _signInButton.Get();
    if (_viewModel == nullptr || signIn == nullptr) return;
    // Stays off until the login request reports back, which keeps it to one request at a time.
    signIn->SetInteractable(false);
    Engine::Ref<UIButton> button(signIn);
    // The result is ignored: success and failure both give the button back, and choosing the next
    // panel is left to the parent module.
    _viewModel->ProceedLoginRequest([button](AccountLinkResult) {
        if (UIButton* live = button.Get()) live->SetInteractable(true);
    });
}

void CloudSaveSignInSettingsModule::OnEnable() {
    // Undoes a button left off by a login that was still open when the panel was last disabled.
    SetUp();
    _signInClick.Listen(_signInButton.Get(), {this, &CloudSaveSignInSettingsModule::OnSignInClicked});
}

void CloudSaveSignInSettingsModule::OnDisable() {
    _signInClick.Stop();
}

// ---- the section ----

void CloudSaveSettingsModule::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_cloudAccountModule", _cloudAccountModule);
    fields.Reference("_cloudSignInModule", _cloudSignInModule);
}

void CloudSaveSettingsModule::SetParts(CloudSaveAccountSettingsModule* account, CloudSaveSignInSettingsModule* signIn) {
    _cloudAccountModule = account;
    _cloudSignInModule = signIn;
}

void CloudSaveSettingsModule::InitFromModels(IModelsHolder& models) {
    auto* runModel = FindModel<CloudSaveRunModel>(models);
    // Without the run model the section hides itself and gets no view model, so a later OnEnable
    // does nothing.
    if (runModel == nullptr) {
        GetGameObject()->SetActive(false);
        return;
    }
    Init(std::make_shared<CloudSaveSettingsModuleViewModel>(FindUiFacade(models.EnumerateModels()), *runModel));
}

void CloudSaveSettingsModule::Init(std::shared_ptr<CloudSaveSettingsModuleViewModel> viewModel) {
    _viewModel = std::move(viewModel);
    // Both panels get the view model before EnableStep, so a panel shown by the update can already
    // act on taps. Passing null clears it from both, and EnableStep then returns at once.
    if (CloudSaveAccountSettingsModule* account = _cloudAccountModule.Get()) account->SetViewModel(_viewModel);
    if (CloudSaveSignInSettingsModule* signIn = _cloudSignInModule.Get()) signIn->SetViewModel(_viewModel);
    EnableStep();
}

void CloudSaveSettingsModule::OnEnable() {
    // The update routine activates the module itself: that is not a new showing.
    if (_viewModel != nullptr && !_updating) EnableStep();
}

// Assigning an empty subscription drops the old one, so forced updates stop while the module is
// disabled. The update task is not cancelled here: it may be the one that will activate the
// object.
void CloudSaveSettingsModule::OnDisable() { _forceDisplayUpdate = Engine::Subscription(); }

void CloudSaveSettingsModule::EnableStep() {
    if (_viewModel == nullptr) return;
    // Assigning over the member replaces the previous subscription, so repeated calls still leave
    // one handler.
    _forceDisplayUpdate = Engine::Subscription(_viewModel->ForceDisplayUpdateRequested,
                                               [this](State state) { ProceedForceDisplayUpdateRequest(state); });
    // One update at a time: an activation during the first one asks nothing new.
    if (_tasks.RunningCount() == 0) _tasks.Start(UpdateCloudModule());
}

Engine::Task<void> CloudSaveSettingsModule::UpdateCloudModule() {
    // The coroutine keeps its own shared pointer, so an Init that swaps _viewModel during an await
    // cannot destroy the one in use.
    const std::shared_ptr<CloudSaveSettingsModuleViewModel> viewModel = _viewModel;
    try {
        if (!co_await viewModel->IsCloudSaveDisplayed()) {
            GetGameObject()->SetActive(false);
            co_return;
        }
        // The session is established and then verified before the section becomes visible.
        co_await viewModel->VerifyCloudSessionEstablishmentAsync();
        co_await viewModel->ProceedCloudSessionVerificationAsync();
        // Activating an inactive object runs OnEnable inside SetActive. The flag is up for just
        // that call, so OnEnable skips EnableStep.
        _updating = true;
        GetGameObject()->SetActive(true);
        _updating = false;
        if (co_await viewModel->DecideDisplayedCloudState() == State::AccountInfoState) {
            // The account panel appears before the second verification is awaited, so the ID is on
            // screen while that runs.
            SetDisplayedState(State::AccountInfoState);
            co_await viewModel->ProceedCloudSessionVerificationAsync();
        }
    } catch (const Engine::OperationCanceled&) {
        // Rethrown ahead of the general handler, so a cancelled update ends as cancelled and is
        // not logged as a crash.
        throw;
    } catch (const std::exception& error) {
        // The exception may have come out of SetActive with the flag still up; left that way,
        // OnEnable would ignore every later showing.
        _updating = false;
        Engine::Log::Error(std::string("CloudSaveSettingsModule: UpdateCloudModule crashed: ") + error.what());
    }
}

void CloudSaveSettingsModule::SetDisplayedState(State state) {
    // This also runs as an event handler, so a failure is logged here and does not reach whoever
    // raised the event.
    try {
        // Each panel is compared with its own state, so at most one of them is switched on.
        if (CloudSaveSignInSettingsModule* signIn = _cloudSignInModule.Get())
            signIn->GetGameObject()->SetActive(state == State::SignInState);
        if (CloudSaveAccountSettingsModule* account = _cloudAccountModule.Get()) {
            account->GetGameObject()->SetActive(state == State::AccountInfoState);
            // The ID is fetched anew each time the account panel is displayed, so it follows a
            // change of account.
            if (state == State::AccountInfoState && _viewModel != nullptr) account->SetAccountID(_viewModel->GetCloudAccountID());
        }
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("CloudSaveSettingsModule: SetDisplayedState crashed: ") + error.what());
    }
}

}  // namespace Tundralis::CloudSave
