/*
 * Splits the pause menu into plain state getters and handlers for its clicks, its showing and its
 * hiding. The getters return values, not observable properties, so a window has to read them again
 * after a handler changes the state.
 */
#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "sdk/device/GraphicsQualityModel.h"
#include "world/temperature/UnitData.h"

namespace Tundralis::UI {

// What the pause menu shows and does.
class ISettingsWindowViewModel : public Brask::IDisposable {
public:
    ~ISettingsWindowViewModel() override = default;

    virtual bool IsLeaveAreaButtonVisible() const = 0;
    virtual bool IsLeaveAreaButtonStateCompleted() const = 0;
    virtual bool IsMusicEnabled() const = 0;
    virtual bool IsSoundEnabled() const = 0;
    virtual bool IsHapticEnabled() const = 0;
    virtual bool IsDiscordEnabled() const = 0;
    virtual Gameplay::TemperatureUnit TemperatureUnits() const = 0;
    virtual GraphicsQualityModel::QualityLevel Quality() const = 0;
    // Returned by value, so an implementation may build the string on each call.
    virtual std::string AppVersion() const = 0;
    virtual void HandleCloseButtonClick() = 0;
    // The sound, music and vibration handlers take no argument, so the implementation works out
    // the new state itself; the quality and temperature handlers below are given the chosen value.
    virtual void HandleSoundToggleClick() = 0;
    virtual void HandleMusicToggleClick() = 0;
    virtual void HandleVibrationsToggleClick() = 0;
    virtual void HandleQualityButtonClick(GraphicsQualityModel::QualityLevel level) = 0;
    virtual void HandleTemperatureUnitButtonClick(Gameplay::TemperatureUnit unit) = 0;
    virtual void HandleRestorePurchasesButtonClick() = 0;
    virtual void HandleLeaveAreaButtonClick() = 0;
    virtual void HandleGdprButtonClick() = 0;
    virtual void HandleSupportButtonClick() = 0;
    virtual void HandleCopyTokenButtonClick() = 0;
    virtual void HandleShowingCompleted() = 0;
    virtual void HandleHidingStarted() = 0;
    virtual void HandleDiscordButtonClick() = 0;
};

}  // namespace Tundralis::UI
