#pragma once

#include <functional>
#include <memory>
#include <string>

#include "backend/cloudsave/CloudTasks.h"
#include "backend/cloudsave/ICloudLinkingService.h"
#include "platform/core/Object.h"
#include "ui_framework/facade/UIModel.h"

namespace Engine::Backend {
class IClient;
}
namespace Korvane::Ormavel {
namespace Auth {
class IAuthHandler;
}
namespace Injection {
class IAccountLinkingService;
}
namespace Logger {
class ILogger;
}
namespace Sessions {
class ISessionHandler;
}
}  // namespace Korvane::Ormavel

namespace Tundralis::CloudSave {

class CloudSaveData;

// Ties the platform game-services account to the device's back-end account,
// or, when the platform account already belongs to another back-end account,
// offers to switch to it. The account left behind keeps a placeholder device
// id ("PseudoLink_<device>" for a device-only account, "NothingLinked_<user
// id>" for one linked elsewhere) so that the device can find it again.
class CloudLinkingService final : public ICloudLinkingService {
public:
    static constexpr const char* PseudoLinkPrefix = "PseudoLink_";
    static constexpr const char* NothingLinkedPrefix = "NothingLinked_";
    static constexpr const char* AlreadyLinkedMessage = "The account is already linked to";

    struct Collaborators {
        Korvane::Ormavel::Auth::IAuthHandler* authService = nullptr;
        Korvane::Ormavel::Injection::IAccountLinkingService* accountLinkingService = nullptr;
        std::shared_ptr<Korvane::Ormavel::Sessions::ISessionHandler> sessionService;
        Brask::UICore::UIModel* uiModel = nullptr;
        Engine::Backend::IClient* client = nullptr;
        Korvane::Ormavel::Logger::ILogger* logger = nullptr;
        // The device's unique identifier; the engine's by default.
        std::function<std::string()> deviceId;
    };

    CloudLinkingService(Collaborators collaborators, CloudSaveData& data);
    ~CloudLinkingService() override;

    Engine::Task<void> LinkAccountAsync(std::function<void(AccountLinkResult)> onComplete) override;
    static std::string GetPseudoLinkID(const std::string& deviceID) { return PseudoLinkPrefix + deviceID; }

    void DisplayConflictPopup();
    void OnSignIn();
    void OnDecline();
    Engine::Task<void> Login();
    void MarkUserLogin();

private:
    Engine::Task<void> DisplayConflictPopupAsync();
    void Report(AccountLinkResult result);
    void HideSyncWindow();
    std::string DeviceId() const;

    Collaborators _c;
    CloudSaveData& _data;
    Engine::Ref<Brask::UICore::UIModel> _uiModel;
    std::function<void(AccountLinkResult)> _onComplete;
    std::shared_ptr<CloudLinkingService*> _alive;
    CloudTasks _tasks;
};

}  // namespace Tundralis::CloudSave
