#pragma once

#include <functional>
#include <string>

#include "hud/windows/ISettingsWindowViewModel.h"

namespace Brask::UICore {
class UIModel;
}

namespace Tundralis {
class HapticModel;
class ICommunityPageOpener;
class IActiveScavengeSource;
class ISupportPageOpener;
namespace Gameplay {
class AudioModel;
class UnitModel;
namespace Expeditions {
class IExpeditionActivity;
class IExpeditionsController;
}  // namespace Expeditions
}  // namespace Gameplay
}  // namespace Tundralis

namespace Tundralis::UI {

// The pause menu's view model: the switches of the sound, music, haptic,
// quality and unit models, the support and community pages, and the
// leave-area button inside an expedition or a scavenge (its completed look
// fixed when the menu opens). The menu pauses the game once it has shown and
// resumes it when it closes. Every collaborator may be missing: its controls
// then read off and do nothing.
class SettingsWindowViewModel final : public ISettingsWindowViewModel {
public:
    struct Collaborators {
        Brask::UICore::UIModel* ui = nullptr;
        Gameplay::AudioModel* audio = nullptr;
        HapticModel* haptic = nullptr;
        GraphicsQualityModel* quality = nullptr;
        Gameplay::UnitModel* units = nullptr;
        ISupportPageOpener* support = nullptr;
        ICommunityPageOpener* community = nullptr;
        const Gameplay::Expeditions::IExpeditionActivity* expeditions = nullptr;
        Gameplay::Expeditions::IExpeditionsController* expeditionExit = nullptr;
        // The running scavenge and its own copy of the story task.
        IActiveScavengeSource* scavenges = nullptr;
        // The expedition's active segment is done (its last chunk's goals all met).
        std::function<bool()> isActiveExpeditionSegmentCompleted;
        // Opens the scavenge's leave summary.
        std::function<void()> showScavengeLeaveWindow;
        // The store's restore, the SDK's consent popup and the application version.
        std::function<void()> restorePurchases;
        std::function<void()> showGdpr;
        std::function<std::string()> appVersion;
        // The remote support setting discordButtonState is 1 (true when unknown).
        std::function<bool()> isDiscordEnabled;
        // Game::Pause by default.
        std::function<void(bool)> pause;
    };

    explicit SettingsWindowViewModel(Collaborators collaborators);

    bool IsLeaveAreaButtonVisible() const override;
    bool IsLeaveAreaButtonStateCompleted() const override { return _isLeaveAreaButtonStateCompleted; }
    bool IsMusicEnabled() const override;
    bool IsSoundEnabled() const override;
    bool IsHapticEnabled() const override;
    bool IsDiscordEnabled() const override;
    Gameplay::TemperatureUnit TemperatureUnits() const override;
    GraphicsQualityModel::QualityLevel Quality() const override;
    std::string AppVersion() const override;
    void HandleCloseButtonClick() override;
    void HandleSoundToggleClick() override;
    void HandleMusicToggleClick() override;
    void HandleVibrationsToggleClick() override;
    void HandleQualityButtonClick(GraphicsQualityModel::QualityLevel level) override;
    void HandleTemperatureUnitButtonClick(Gameplay::TemperatureUnit unit) override;
    void HandleRestorePurchasesButtonClick() override;
    void HandleLeaveAreaButtonClick() override;
    void HandleGdprButtonClick() override;
    void HandleSupportButtonClick() override;
    void HandleCopyTokenButtonClick() override;
    void HandleShowingCompleted() override { Pause(true); }
    void HandleHidingStarted() override { Pause(false); }
    void HandleDiscordButtonClick() override;
    void Dispose() override {}

private:
    bool IsExpeditionActive() const;
    bool IsScavengeActive() const;
    void Pause(bool pause) const;
    void HideWindow() const;

    Collaborators _c;
    bool _isLeaveAreaButtonStateCompleted = false;
};

}  // namespace Tundralis::UI
