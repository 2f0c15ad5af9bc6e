/*
 * Turns the settings menu's queries and clicks into calls on the models and callbacks held in _c.
 * Reads go to those collaborators each time, so the window sees a change as soon as it asks again;
 * just the completed look of the leave-area button is stored, at construction. The pointers in _c
 * are not owned and must stay valid as long as the view model is used. The pause set after showing
 * is lifted after hiding, or earlier by the close button.
 */
#include "hud/windows/SettingsWindowViewModel.h"

#include <utility>

#include "audio/game/AudioModel.h"
#include "crafting/views/IExpeditionActivity.h"
#include "hud/IActiveScavengeSource.h"
#include "hud/IExpeditionsController.h"
#include "hud/windows/SettingsWindow.h"
#include "platform/services/Clipboard.h"
#include "platform/services/DeviceInfo.h"
#include "sdk/ICommunityPageOpener.h"
#include "sdk/device/HapticModel.h"
#include "spine/loading/ISupportPageOpener.h"
#include "spine/root/Game.h"
#include "tasks/core/Task.h"
#include "ui_framework/facade/UIModel.h"
#include "world/temperature/UnitModel.h"

namespace Tundralis::UI {

// _c is filled before the body runs, so the activity checks can already use it here. An expedition
// takes precedence over a scavenge, the same order as in HandleLeaveAreaButtonClick. Without a
// segment callback or an active scavenge task the flag stays false.
SettingsWindowViewModel::SettingsWindowViewModel(Collaborators collaborators) : _c(std::move(collaborators)) {
    // Fixed for this opening: a task finished meanwhile shows at the next one.
    if (IsExpeditionActive())
        _isLeaveAreaButtonStateCompleted = _c.isActiveExpeditionSegmentCompleted && _c.isActiveExpeditionSegmentCompleted();
    else if (IsScavengeActive())
        if (Gameplay::Tasks::Task* task = _c.scavenges->ActiveScavengeTask())
            _isLeaveAreaButtonStateCompleted = task->CheckCompletion();
}

bool SettingsWindowViewModel::IsExpeditionActive() const {
    return _c.expeditions != nullptr && _c.expeditions->IsExpeditionActive();
}

bool SettingsWindowViewModel::IsScavengeActive() const {
    return _c.scavenges != nullptr && _c.scavenges->IsScavengeActive();
}

bool SettingsWindowViewModel::IsLeaveAreaButtonVisible() const { return IsExpeditionActive() || IsScavengeActive(); }
bool SettingsWindowViewModel::IsMusicEnabled() const { return _c.audio != nullptr && _c.audio->IsMusicEnabled(); }
bool SettingsWindowViewModel::IsSoundEnabled() const { return _c.audio != nullptr && _c.audio->IsSoundsEnabled(); }
bool SettingsWindowViewModel::IsHapticEnabled() const { return _c.haptic != nullptr && _c.haptic->IsHapticEnabled(); }
// Unlike the other switches, a missing callback counts as enabled: the left side is then true and
// the call is skipped.
bool SettingsWindowViewModel::IsDiscordEnabled() const { return !_c.isDiscordEnabled || _c.isDiscordEnabled(); }

Gameplay::TemperatureUnit SettingsWindowViewModel::TemperatureUnits() const {
    return _c.units != nullptr ? _c.units->CurrentUnits() : Gameplay::TemperatureUnit::Metric;
}

// Falls back to a real level, since the window turns the result into a toggle index.
GraphicsQualityModel::QualityLevel SettingsWindowViewModel::Quality() const {
    return _c.quality != nullptr ? _c.quality->Quality() : GraphicsQualityModel::DefaultQuality;
}

std::string SettingsWindowViewModel::AppVersion() const { return _c.appVersion ? _c.appVersion() : std::string(); }

// An injected callback replaces Game::Pause entirely; the two are not both called.
void SettingsWindowViewModel::Pause(bool pause) const {
    if (_c.pause) _c.pause(pause);
    else Game::Pause(pause);
}

void SettingsWindowViewModel::HideWindow() const {
    if (_c.ui != nullptr) _c.ui->HideWindow<SettingsWindow>();
}

void SettingsWindowViewModel::HandleCloseButtonClick() {
    // Resumes before the hide: the hide's own resume then changes nothing.
    Pause(false);
    HideWindow();
}

void SettingsWindowViewModel::HandleSoundToggleClick() {
    if (_c.audio != nullptr) _c.audio->ToggleSounds();
}

void SettingsWindowViewModel::HandleMusicToggleClick() {
    if (_c.audio != nullptr) _c.audio->ToggleMusic();
}

void SettingsWindowViewModel::HandleVibrationsToggleClick() {
    if (_c.haptic != nullptr) _c.haptic->ToggleHaptic();
}

void SettingsWindowViewModel::HandleQualityButtonClick(GraphicsQualityModel::QualityLevel level) {
    if (_c.quality != nullptr) _c.quality->SetQualityLevel(level);
}

void SettingsWindowViewModel::HandleTemperatureUnitButtonClick(Gameplay::TemperatureUnit unit) {
    if (_c.units != nullptr) _c.units->SetUnits(unit);
}

void SettingsWindowViewModel::HandleRestorePurchasesButtonClick() {
    if (_c.restorePurchases) _c.restorePurchases();
}

// The activity is checked again at the click, so if it ended while the menu was open nothing
// happens and the menu stays. The menu is hidden before the exit or the leave summary is
// requested. No resume is called here: it comes through HandleHidingStarted when the window
// finishes hiding.
void SettingsWindowViewModel::HandleLeaveAreaButtonClick() {
    if (IsExpeditionActive()) {
        HideWindow();
        if (_c.expeditionExit != nullptr) _c.expeditionExit->TryExitExpedition(nullptr);
    } else if (IsScavengeActive()) {
        HideWindow();
        if (_c.showScavengeLeaveWindow) _c.showScavengeLeaveWindow();
    }
}

void SettingsWindowViewModel::HandleGdprButtonClick() {
    if (_c.showGdpr) _c.showGdpr();
}

void SettingsWindowViewModel::HandleSupportButtonClick() {
    if (_c.support != nullptr) _c.support->ShowSupportPage();
}

void SettingsWindowViewModel::HandleCopyTokenButtonClick() {
    Engine::Clipboard::SetText(Engine::DeviceInfo::DeviceUniqueIdentifier());
}

void SettingsWindowViewModel::HandleDiscordButtonClick() {
    if (_c.community != nullptr) _c.community->ShowDiscordPage();
}

}  // namespace Tundralis::UI
