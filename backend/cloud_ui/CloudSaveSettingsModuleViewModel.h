#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "backend/cloudsave/CloudTasks.h"
#include "hud/windows/ICloudAccountLinking.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/services/backend/Account.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::CloudSave {

class CloudSaveRunModel;

// Which sub-panel the cloud-save section shows.
enum class CloudSaveSettingsModuleState : std::int32_t { SignInState = 0, AccountInfoState = 1 };

// Every action of the cloud-save section: whether it is offered, the
// session and device check, which panel shows, and the sign-in, sync,
// sign-out and copy-id flows. Each outcome either changes the panel or
// saves and reloads the whole game.
class CloudSaveSettingsModuleViewModel {
public:
    static constexpr const char* IdCopiedText = "ID COPIED";

    CloudSaveSettingsModuleViewModel(Brask::UICore::UIModel* uiModel, CloudSaveRunModel& cloudRunModel);
    ~CloudSaveSettingsModuleViewModel();

    Engine::Event<CloudSaveSettingsModuleState> ForceDisplayUpdateRequested;

    Engine::Task<bool> IsCloudSaveDisplayed();
    Engine::Task<void> VerifyCloudSessionEstablishmentAsync();
    // Signs out when the session's account no longer lists this device.
    Engine::Task<void> ProceedCloudSessionVerificationAsync();
    Engine::Task<CloudSaveSettingsModuleState> DecideDisplayedCloudState();
    std::string GetCloudAccountID() const;
    void HandleIDCopyRequest(glm::vec3 position);

    // Fire-and-forget flows; each callback runs when its flow ends without a reload.
    void ProceedLoginRequest(std::function<void(AccountLinkResult)> onAccountLinked);
    void ProceedSyncRequest(std::function<void()> onSyncFinished);
    void ProceedSignOutRequest();

    // The same flows, to await.
    Engine::Task<void> HandleLoginRequest(std::function<void(AccountLinkResult)> onAccountLinked);
    Engine::Task<void> HandleSyncRequest(std::function<void()> onSyncFinished);
    Engine::Task<void> HandleSignOutRequest();
    Engine::Task<void> HandleCloudAccountConnection() { return ProceedCloudSessionVerificationAsync(); }

    // Whether the account lists this device (HardwareData's id).
    static bool ListsThisDevice(const Engine::Backend::Account* account);

private:
    void ShowSyncWindow();
    void HideSyncWindow();
    void ResumeAndReload(bool reinitializationRequired);

    Engine::Ref<Brask::UICore::UIModel> _uiModel;
    CloudSaveRunModel& _cloudRunModel;
    std::shared_ptr<CloudSaveSettingsModuleViewModel*> _alive;
    CloudTasks _tasks;
};

}  // namespace Tundralis::CloudSave
