/*
 * Links the platform account to the current back-end account, or switches this device to the
 * account the platform sign-in already belongs to. LinkAccountAsync stores the callback and tries
 * a plain link; an already-linked answer leads through the conflict window to OnDecline, or to
 * OnSignIn, which runs Login. Report delivers Linked after a plain link, Conflicted after a switch
 * and Failed for a failure or a refusal. These steps share _onComplete, so a new LinkAccountAsync
 * call also replaces the receiver for a question still open.
 */
#include "backend/cloudsave/CloudLinkingService.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "backend/cloud_ui/CloudSaveSignInConflictWindow.h"
#include "backend/cloudsave/CloudSaveData.h"
#include "backend/cloudsave/CloudSaveSyncWindow.h"
#include "backend/cloudsave/CloudWindows.h"
#include "backend/kit/IAccountLinkingService.h"
#include "backend/kit/IAuthHandler.h"
#include "backend/kit/ISessionHandler.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/backend/ApiResponseException.h"
#include "platform/services/backend/IClient.h"
#include "sdk/core/ILogger.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"

namespace Tundralis::CloudSave {

using Brask::UICore::ShowInHierarchyStrategy;
using Engine::Backend::ApiResponseException;

namespace {

// The platform account belongs to another back-end account.
bool IsAlreadyLinked(const std::exception_ptr& failure) {
    // A 409 counts whatever its text, and a response with another status counts if its text
    // contains AlreadyLinkedMessage. Other standard exceptions are judged by text alone.
    try {
        std::rethrow_exception(failure);
    } catch (const ApiResponseException& error) {
        return error.StatusCode() == 409 ||
               std::string(error.what()).find(CloudLinkingService::AlreadyLinkedMessage) != std::string::npos;
    } catch (const std::exception& error) {
        return std::string(error.what()).find(CloudLinkingService::AlreadyLinkedMessage) != std::string::npos;
    } catch (...) {
        return false;
    }
}

}  // namespace

// _uiModel is read from _c because the parameter has been moved from. _data is kept by reference
// and must outlive the service.
CloudLinkingService::CloudLinkingService(Collaborators collaborators, CloudSaveData& data)
    : _c(std::move(collaborators)),
      _data(data),
      _uiModel(_c.uiModel),
      _alive(std::make_shared<CloudLinkingService*>(this)) {}

CloudLinkingService::~CloudLinkingService() = default;

std::string CloudLinkingService::DeviceId() const {
    // A supplied device id source takes precedence over the platform's identifier.
    return _c.deviceId ? _c.deviceId() : Engine::DeviceInfo::DeviceUniqueIdentifier();
}

void CloudLinkingService::Report(AccountLinkResult result) {
    // Calls a copy, so the callback can start another linking, which overwrites _onComplete, while
    // it is still running.
    if (std::function<void(AccountLinkResult)> onComplete = _onComplete) onComplete(result);
}

void CloudLinkingService::HideSyncWindow() { HideWhenShown<UI::CloudSaveSyncWindow>(_uiModel, _tasks); }

void CloudLinkingService::MarkUserLogin() { _data.IsUserLoggedIn = true; }

Engine::Task<void> CloudLinkingService::LinkAccountAsync(std::function<void(AccountLinkResult)> onComplete) {
    _onComplete = std::move(onComplete);
    // Set before Report is called, so an exception out of the callback does not lead to a second
    // answer.
    bool reported = false;
    try {
        if (_c.accountLinkingService == nullptr || _c.client == nullptr || _c.sessionService == nullptr)
            throw std::runtime_error("The back-end services are missing");
        const Korvane::Ormavel::Response<> linked = co_await _c.accountLinkingService->LinkAsync();
        if (linked.Failed()) {
            reported = true;
            // For a conflict nothing is reported yet: the answer comes later from the window's
            // buttons, after this coroutine has ended.
            if (IsAlreadyLinked(linked.Exception())) {
                DisplayConflictPopup();
            } else {
                // Closing the sync window is left to the receiver here, as the settings view
                // model's callback does.
                Report(AccountLinkResult::Failed);
            }
            co_return;
        }
        // The login flag is set only after the device link succeeds as well; if this throws, the
        // flag keeps its value and the result is Failed.
        co_await _c.client->LinkDeviceAsync(_c.sessionService->Session(), DeviceId());
        _data.IsUserLoggedIn = true;
        HideSyncWindow();
        reported = true;
        Report(AccountLinkResult::Linked);
    } catch (const Engine::OperationCanceled&) {
        throw;
    } catch (...) {
        if (!reported) {
            HideSyncWindow();
            Report(AccountLinkResult::Failed);
        }
        // Thrown even when the result is already reported, so the awaiting caller sees the failure
        // with its cause nested inside.
        std::throw_with_nested(std::runtime_error("Link account failed."));
    }
}

void CloudLinkingService::DisplayConflictPopup() { _tasks.Start(DisplayConflictPopupAsync()); }

// The sync window goes first: hidden later, it would take the question above it along.
Engine::Task<void> CloudLinkingService::DisplayConflictPopupAsync() {
    Engine::Task<void> syncShown = WhenShown<UI::CloudSaveSyncWindow>(_uiModel);
    co_await syncShown;
    Brask::UICore::UIModel* ui = _uiModel.Get();
    // The UI model can go away during the wait. No question can be asked then, so Failed is
    // reported instead of leaving the caller without an answer.
    if (ui == nullptr) {
        Report(AccountLinkResult::Failed);
        co_return;
    }
    ui->HideWindow<UI::CloudSaveSyncWindow>();
    // The window keeps these callbacks and may outlive the service, so they hold a weak handle and
    // do nothing once it is gone.
    std::weak_ptr<CloudLinkingService*> alive = _alive;
    ui->ShowWindow<CloudSaveSignInConflictWindow>(ShowInHierarchyStrategy::OnTop,
                                                  [alive](CloudSaveSignInConflictWindow* window) {
                                                      window->Init(
                                                          [alive] {
                                                              if (auto self = alive.lock()) (*self)->OnSignIn();
                                                          },
                                                          [alive] {
                                                              if (auto self = alive.lock()) (*self)->OnDecline();
                                                          });
                                                  });
}

void CloudLinkingService::OnDecline() {
    if (Brask::UICore::UIModel* ui = _uiModel.Get()) ui->HideWindow<CloudSaveSignInConflictWindow>();
    // A refusal counts as Failed, so the view model does not reload the game.
    Report(AccountLinkResult::Failed);
}

void CloudLinkingService::OnSignIn() { _tasks.Start(Login()); }

// Leaving the current account needs to know whether it is linked to a
// platform account (which placeholder it keeps): without that answer the
// switch stops before it changes anything.
Engine::Task<void> CloudLinkingService::Login() {
    // Without a UI model only the window changes are skipped; the switch itself goes on.
    if (Brask::UICore::UIModel* ui = _uiModel.Get()) {
        ui->HideWindow<CloudSaveSignInConflictWindow>();
        ui->ShowWindow<UI::CloudSaveSyncWindow>(ShowInHierarchyStrategy::OnTop);
    }
    try {
        if (_c.authService == nullptr || _c.accountLinkingService == nullptr || _c.client == nullptr ||
            _c.sessionService == nullptr)
            throw std::runtime_error("The back-end services are missing");
        const std::string deviceId = DeviceId();
        const Engine::Backend::SessionPtr session = _c.sessionService->Session();
        // With no session there is no account to leave, and the login below follows directly.
        if (session != nullptr) {
            // co_await is not allowed inside a catch handler, so the handler only records the 401
            // and the new login happens afterwards. A 500 leaves this false and the switch goes on
            // with the current session.
            bool expired = false;
            try {
                co_await _c.client->GetAccountAsync(session);
            } catch (const ApiResponseException& error) {
                expired = error.StatusCode() == 401;
            } catch (const Engine::OperationCanceled&) {
                throw;
            } catch (const std::exception&) {
                // Any other failure of the fetch does not stop the switch.
            }
            // An expired session cannot be used to relink or log out, so this path only logs in
            // again and leaves the device links untouched.
            if (expired) {
                const auto login = co_await _c.authService->LoginAsync();
                if (login.Failed() || login.Payload() == nullptr) {
                    // throw_with_nested nests the exception being handled, so the login's own
                    // error is rethrown first. "no session" is used when the login gave no
                    // exception, for instance a null payload.
                    try {
                        if (login.Exception()) std::rethrow_exception(login.Exception());
                        throw std::runtime_error("no session");
                    } catch (...) {
                        std::throw_with_nested(std::runtime_error("LoginAsync failed before LinkDeviceAsync."));
                    }
                }
                _data.IsUserLoggedIn = true;
                Report(AccountLinkResult::Conflicted);
                co_return;
            }
            const auto linked = co_await _c.accountLinkingService->IsAccountLinked();
            if (linked.Failed()) std::rethrow_exception(linked.Exception());
            // For user id "u1" a linked account gets NothingLinkedPrefix followed by "u1"; an
            // unlinked one gets the pseudo id made from this device's id.
            const std::string placeholder =
                linked.Payload() ? NothingLinkedPrefix + session->UserId() : GetPseudoLinkID(deviceId);
            // The placeholder is linked before the real device id is removed, so the account has
            // it by the time this device leaves. Logout comes last because both calls before it
            // use the session.
            co_await _c.client->LinkDeviceAsync(session, placeholder);
            co_await _c.client->UnlinkDeviceAsync(session, deviceId);
            co_await _c.authService->LogoutAsync(session);
        }
        const auto login = co_await _c.authService->LoginAsync();
        if (login.Failed() || login.Payload() == nullptr) {
            try {
                if (login.Exception()) std::rethrow_exception(login.Exception());
                throw std::runtime_error("no session");
            } catch (...) {
                std::throw_with_nested(std::runtime_error("LoginAsync failed before LinkDeviceAsync."));
            }
        }
        // Uses the session of the new login, not the old one, so this device now belongs to the
        // account just signed in to.
        co_await _c.client->LinkDeviceAsync(login.Payload(), deviceId);
        _data.IsUserLoggedIn = true;
        Report(AccountLinkResult::Conflicted);
    } catch (const Engine::OperationCanceled&) {
        throw;
    } catch (const std::exception& error) {
        // The failure ends here with a log entry and a Failed result, since OnSignIn starts this
        // task without awaiting it.
        if (_c.logger != nullptr) _c.logger->Error("Failed to link account: " + CloudTasks::Describe(error));
        if (Brask::UICore::UIModel* ui = _uiModel.Get()) ui->HideAllPanels();
        Report(AccountLinkResult::Failed);
    }
}

}  // namespace Tundralis::CloudSave
