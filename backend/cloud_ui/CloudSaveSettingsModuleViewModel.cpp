/*
 * Carries out the actions of the cloud-save settings section on top of the run model, the UI model
 * and the back-end client. Login, sync and sign-out requests start coroutines on _tasks. A failed
 * login or a finished sync runs the caller's callback and leaves the section open, while a changed
 * or lost account resumes the game and has the run model update its status. IsAccountLevelFailure
 * decides whether a failure costs the account or just the one operation. Sign-out has no callback
 * and announces the new panel through ForceDisplayUpdateRequested.
 */
#include "backend/cloud_ui/CloudSaveSettingsModuleViewModel.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "backend/cloudsave/CloudLinkingService.h"
#include "backend/cloudsave/CloudSaveRunModel.h"
#include "backend/cloudsave/CloudSaveService.h"
#include "backend/cloudsave/CloudSaveSyncWindow.h"
#include "backend/cloudsave/CloudWindows.h"
#include "backend/cloudsave/HardwareData.h"
#include "backend/kit/ISessionHandler.h"
#include "hud/toast/FloatingTextPanel.h"
#include "hud/toast/FloatingTextPanelViewModel.h"
#include "hud/windows/SettingsWindow.h"
#include "platform/async/OperationCanceled.h"
#include "platform/core/Log.h"
#include "platform/services/Clipboard.h"
#include "platform/services/backend/ApiResponseException.h"
#include "platform/services/backend/IClient.h"
#include "spine/root/Game.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"

namespace Tundralis::CloudSave {

using Engine::Backend::ApiResponseException;

namespace {

// An expired session (401), a cancelled request or a request that got no
// answer (status 0): the account cannot be trusted any more.
bool IsAccountLevelFailure(const std::exception_ptr& failure) {
    // An exception_ptr can only be inspected by rethrowing it, so the handlers do the sorting;
    // callers test for null first. Status 401 or 0 gives true, 500 gives false, and so does the
    // runtime_error thrown below for a missing service.
    try {
        std::rethrow_exception(failure);
    } catch (const ApiResponseException& error) {
        return error.StatusCode() == 401 || error.StatusCode() == 0;
    } catch (const Engine::OperationCanceled&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

// _alive holds this object's address. Login callbacks keep only a weak_ptr to it, so a failed lock
// tells them the view model is gone.
CloudSaveSettingsModuleViewModel::CloudSaveSettingsModuleViewModel(Brask::UICore::UIModel* uiModel,
                                                                   CloudSaveRunModel& cloudRunModel)
    : _uiModel(uiModel), _cloudRunModel(cloudRunModel), _alive(std::make_shared<CloudSaveSettingsModuleViewModel*>(this)) {}

CloudSaveSettingsModuleViewModel::~CloudSaveSettingsModuleViewModel() = default;

Engine::Task<bool> CloudSaveSettingsModuleViewModel::IsCloudSaveDisplayed() {
    CloudSaveService* service = _cloudRunModel.GetCloudSaveService();
    // Without a service the answer is false and nothing is awaited.
    co_return service != nullptr && co_await service->IsCloudSaveEnabled();
}

Engine::Task<void> CloudSaveSettingsModuleViewModel::VerifyCloudSessionEstablishmentAsync() {
    // An established session is kept, so calling this again does not establish a second one.
    if (_cloudRunModel.IsCloudSessionEstablished()) co_return;
    co_await _cloudRunModel.EstablishCloudSession();
}

Engine::Task<void> CloudSaveSettingsModuleViewModel::ProceedCloudSessionVerificationAsync() {
    const CloudSaveRunModel::Backend& backend = _cloudRunModel.BackendParts();
    const auto sessions = backend.sessionService ? backend.sessionService() : nullptr;
    // Without a client or a session there is nothing to check against, so this returns without
    // signing out.
    if (backend.client == nullptr || sessions == nullptr || sessions->Session() == nullptr) co_return;
    std::exception_ptr failure;
    Engine::Backend::AccountPtr account;
    try {
        account = co_await backend.client->GetAccountAsync(sessions->Session());
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // After a status 500, for example, the player stays signed in. The sign-out is started,
        // not awaited, so this coroutine can end before the new panel state is raised.
        if (IsAccountLevelFailure(failure)) ProceedSignOutRequest();
        co_return;
    }
    // A null account counts as not listing the device and signs out as well.
    if (!ListsThisDevice(account.get())) ProceedSignOutRequest();
}

bool CloudSaveSettingsModuleViewModel::ListsThisDevice(const Engine::Backend::Account* account) {
    if (account == nullptr) return false;
    const std::string& device = HardwareData::DeviceId();
    // Ids must match exactly; an account with no devices gives false.
    return std::any_of(account->Devices.begin(), account->Devices.end(),
                       [&device](const Engine::Backend::AccountDevice& d) { return d.Id == device; });
}

Engine::Task<CloudSaveSettingsModuleState> CloudSaveSettingsModuleViewModel::DecideDisplayedCloudState() {
    const bool interactable = co_await _cloudRunModel.IsCloudAccountInteractableAsync();
    co_return interactable ? CloudSaveSettingsModuleState::AccountInfoState : CloudSaveSettingsModuleState::SignInState;
}

// Prefers the user id of the account and falls back to the one in the session; empty when there is
// neither.
std::string CloudSaveSettingsModuleViewModel::GetCloudAccountID() const {
    const CloudSaveRunModel::Backend& backend = _cloudRunModel.BackendParts();
    const auto sessions = backend.sessionService ? backend.sessionService() : nullptr;
    if (sessions == nullptr) return {};
    if (const Engine::Backend::AccountPtr account = sessions->Account(); account != nullptr) return account->User.Id;
    const Engine::Backend::SessionPtr session = sessions->Session();
    return session != nullptr ? session->UserId() : std::string();
}

// The id is copied first, so a UI model that is gone costs only the floating text.
void CloudSaveSettingsModuleViewModel::HandleIDCopyRequest(glm::vec3 position) {
    Engine::Clipboard::SetText(GetCloudAccountID());
    Brask::UICore::UIModel* ui = _uiModel.Get();
    if (ui == nullptr) return;
    if (UI::FloatingTextPanel* panel = ui->ShowOverlayingPanel<UI::FloatingTextPanel>())
        panel->Init(std::make_shared<UI::FloatingTextPanelViewModel>(*ui, IdCopiedText, true, position, true));
}

void CloudSaveSettingsModuleViewModel::ShowSyncWindow() {
    if (Brask::UICore::UIModel* ui = _uiModel.Get())
        ui->ShowWindow<UI::CloudSaveSyncWindow>(Brask::UICore::ShowInHierarchyStrategy::OnTop);
}

void CloudSaveSettingsModuleViewModel::HideSyncWindow() { HideWhenShown<UI::CloudSaveSyncWindow>(_uiModel, _tasks); }

// Lifts the pause before the status update. True is passed after an account-level failure, false
// after a successful login or when the device is no longer listed.
void CloudSaveSettingsModuleViewModel::ResumeAndReload(bool reinitializationRequired) {
    Game::Pause(false);
    _cloudRunModel.ProceedStatusUpdate(reinitializationRequired);
}

void CloudSaveSettingsModuleViewModel::ProceedLoginRequest(std::function<void(AccountLinkResult)> onAccountLinked) {
    _tasks.Start(HandleLoginRequest(std::move(onAccountLinked)));
}

Engine::Task<void> CloudSaveSettingsModuleViewModel::HandleLoginRequest(std::function<void(AccountLinkResult)> onAccountLinked) {
    ShowSyncWindow();
    Engine::Task<void> syncShown = WhenShown<UI::CloudSaveSyncWindow>(_uiModel);
    co_await syncShown;
    std::weak_ptr<CloudSaveSettingsModuleViewModel*> alive = _alive;
    // The answer may come after this task ended (the sign-in conflict window waits for the player).
    auto reported = std::make_shared<bool>(false);
    // Captures copies and shared state, no locals by reference, because it can run after this
    // coroutine's frame is gone.
    auto completed = [alive, onAccountLinked, reported](AccountLinkResult result) {
        *reported = true;
        // With the view model gone, the answer is marked as reported but goes no further.
        auto self = alive.lock();
        if (self == nullptr) return;
        (*self)->HideSyncWindow();
        if (onAccountLinked) onAccountLinked(result);
        // Linked and Conflicted both go on to close the settings window and reload; Failed leaves
        // it open.
        if (result == AccountLinkResult::Failed) return;
        if (Brask::UICore::UIModel* ui = (*self)->_uiModel.Get()) ui->HideWindow<UI::SettingsWindow>();
        (*self)->ResumeAndReload(false);
    };
    std::exception_ptr failure;
    try {
        co_await _cloudRunModel.LinkAccountAsync(completed);
    } catch (const Engine::OperationCanceled&) {
        // Cancellation is not a failed sign-in: it passes on with no log entry and no Failed
        // answer from here.
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    // A linking that failed before it could answer still closes the busy window.
    if (failure) {
        Engine::Log::Error("CloudSaveSettingsModule: sign-in failed: " + CloudTasks::Describe(failure));
        // A linking may call completed with Failed and then throw as well, as
        // CloudLinkingService::LinkAccountAsync does; the flag keeps the callback from running
        // twice.
        if (!*reported) {
            HideSyncWindow();
            if (onAccountLinked) onAccountLinked(AccountLinkResult::Failed);
        }
    }
}

void CloudSaveSettingsModuleViewModel::ProceedSyncRequest(std::function<void()> onSyncFinished) {
    _tasks.Start(HandleSyncRequest(std::move(onSyncFinished)));
}

// An upload that fails otherwise than the account-level failures ends the
// sync like a failed account request: the window closes and the button
// works again (logged).
Engine::Task<void> CloudSaveSettingsModuleViewModel::HandleSyncRequest(std::function<void()> onSyncFinished) {
    ShowSyncWindow();
    Engine::Task<void> syncShown = WhenShown<UI::CloudSaveSyncWindow>(_uiModel);
    co_await syncShown;
    // Capturing by reference works because finish is called only inside this coroutine, whose
    // frame keeps onSyncFinished across the awaits.
    const auto finish = [this, &onSyncFinished] {
        HideSyncWindow();
        if (onSyncFinished) onSyncFinished();
    };
    const CloudSaveRunModel::Backend& backend = _cloudRunModel.BackendParts();
    const auto sessions = backend.sessionService ? backend.sessionService() : nullptr;
    std::exception_ptr failure;
    Engine::Backend::AccountPtr account;
    try {
        // Thrown into the handler of the request itself, so a missing service takes the ordinary
        // failure path and ends in finish().
        if (backend.client == nullptr || sessions == nullptr) throw std::runtime_error("No back-end session service");
        account = co_await backend.client->GetAccountAsync(sessions->Session());
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // An account-level failure reloads with reinitialization and does not run onSyncFinished;
        // other failures close the window and run it.
        if (IsAccountLevelFailure(failure)) {
            ResumeAndReload(true);
        } else {
            finish();
        }
        co_return;
    }
    // Checked before the upload, so nothing is uploaded for an account that no longer lists this
    // device. The sign-out comes before the reload.
    if (!ListsThisDevice(account.get())) {
        _cloudRunModel.SignOutFromCloud(true);
        ResumeAndReload(false);
        co_return;
    }
    CloudSaveService* service = _cloudRunModel.GetCloudSaveService();
    // failure is still null here, because a failed account request has already returned, so it can
    // be reused for the upload.
    try {
        if (service == nullptr) throw std::runtime_error("No cloud-save service");
        co_await service->UploadAsync(true);
    } catch (...) {
        failure = std::current_exception();
    }
    // The same split as for the account request: a 401 during the upload reloads, while a 500 is
    // logged and then finishes normally.
    if (failure && IsAccountLevelFailure(failure)) {
        ResumeAndReload(true);
        co_return;
    }
    if (failure) Engine::Log::Error("CloudSaveSettingsModule: sync upload failed: " + CloudTasks::Describe(failure));
    finish();
}

void CloudSaveSettingsModuleViewModel::ProceedSignOutRequest() { _tasks.Start(HandleSignOutRequest()); }

// The panel is decided after the sign-out, so the raised state reflects the account as it is then.
Engine::Task<void> CloudSaveSettingsModuleViewModel::HandleSignOutRequest() {
    _cloudRunModel.SignOutFromCloud(false);
    const CloudSaveSettingsModuleState state = co_await DecideDisplayedCloudState();
    ForceDisplayUpdateRequested.Raise(state);
}

}  // namespace Tundralis::CloudSave
