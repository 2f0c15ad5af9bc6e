#pragma once

#include <memory>

#include "hud/gameplay/TaskGatedButtonViewModel.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"

namespace Brask {
class DataByGroups;
}

namespace Tundralis {
class GameLoadingModel;
class IActiveScavengeSource;
class IModelsHolder;
class ISniperModePreview;
class SavingModel;
namespace Gameplay::Expeditions {
class IExpeditionActivity;
}
}  // namespace Tundralis

namespace Tundralis::UI {

// The sniper mini-game preview button: shown outside expeditions and
// scavenges from the remote "taskToShowSniperMinigameReview" on. A tap loads
// the last prepared save of the built-in "Saves" folder, which reloads the
// game, and asks the next HUD built after loading to start the sniper mode at
// the shooting range (the "sniperMinigameReviewRequested" preference).
class SniperMingameReviewButtonViewModel final : public TaskGatedButtonViewModel {
public:
    static constexpr const char* sniperMinigameShootingRangePositionId = "25ae7b0c-13a8-47c6-a7bf-5d6364d20b66";
    static constexpr const char* ReviewRequestedKey = "sniperMinigameReviewRequested";
    static constexpr const char* SavesFolder = "Saves";
    static constexpr float ActivationDelay = 0.5f;

    explicit SniperMingameReviewButtonViewModel(IModelsHolder& models);
    ~SniperMingameReviewButtonViewModel() override;

    void HandleButtonClick(IResourcesFlightDestination* flightDestination) override;
    // Stops listening and stops a running start; a second call does nothing.
    void Dispose() override;

    bool HasPreviewSave() const { return _lastSave != nullptr; }
    bool IsAutoStartRunning() const;

protected:
    bool ExtraRule() const override;

private:
    void OnGameplayStarted();
    static Engine::Task<void> AutoStartSniperMode(ISniperModePreview* sniperMode);

    Gameplay::Expeditions::IExpeditionActivity* _expeditions = nullptr;
    IActiveScavengeSource* _scavenges = nullptr;
    SavingModel* _savingModel = nullptr;
    GameLoadingModel* _gameLoadingModel = nullptr;
    ISniperModePreview* _sniperModeModel = nullptr;
    std::shared_ptr<Brask::DataByGroups> _lastSave;
    bool _hasSniperPosition = false;
    Engine::Subscription _loadingCompleted;
    Engine::Task<void> _autoStart;
    bool _disposed = false;
};

}  // namespace Tundralis::UI
