/*
 * Connects the settings menu's controls to its view model in both directions. Init stores the view
 * model and sets the controls from it, while OnEnable attaches click handlers that pass each tap
 * on and, for the switches and the quality choice, read the result back. Handlers and refreshes
 * look at _viewModel when they run, so enabling and Init can come in either order.
 * OnShowingCompleted and OnHidingCompleted report the window's visibility, which the view model
 * answers by pausing and resuming the game.
 */
#include "hud/windows/SettingsWindow.h"

#include <utility>

#include "hud/windows/ICloudSaveSettingsSection.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"

namespace Tundralis::UI {

using Brask::UICore::UIButton;
using Level = GraphicsQualityModel::QualityLevel;
using Unit = Gameplay::TemperatureUnit;

// The strings are the keys the fields are read by, so a member can be renamed alone but a key must
// stay in step with the stored window. A control left unset is skipped by the null checks in Init
// and the refresh methods.
void SettingsWindow::ReadFields(Engine::FieldReader& fields) {
    Window::ReadFields(fields);
    fields.Reference("_lowToggle", _lowToggle);
    fields.Reference("_mediumToggle", _mediumToggle);
    fields.Reference("_highToggle", _highToggle);
    fields.Reference("_qualitySetting", _qualitySetting);
    fields.Reference("_soundsToggle", _soundsToggle);
    fields.Reference("_musicToggle", _musicToggle);
    fields.Reference("_vibrationsToggle", _vibrationsToggle);
    fields.Reference("_celsiusToggle", _celsiusToggle);
    fields.Reference("_fahrenheitToggle", _fahrenheitToggle);
    fields.Reference("_temperatureUnitsSetting", _temperatureUnitsSetting);
    fields.Reference("_versionNumber", _versionNumber);
    fields.Reference("_closeButton", _closeButton);
    fields.Reference("_restorePurchasesButton", _restorePurchasesButton);
    fields.Reference("_supportButton", _supportButton);
    fields.Reference("_gdprButton", _gdprButton);
    fields.Reference("_copyTokenButton", _copyTokenButton);
    fields.Reference("_discordButton", _discordButton);
    fields.Reference("_leaveAreaButton", _leaveAreaButton);
    fields.Reference("_cloudSaveModule", _cloudSaveModule);
}

// Needs no view model, so it can run before or after Init. The section is found through its
// interface, which keeps this window independent of the class behind it.
void SettingsWindow::InitCloudSaveSection(IModelsHolder& models) {
    Engine::GameObject* object = _cloudSaveModule.Get();
    if (object == nullptr) return;
    if (auto* section = object->GetComponent<CloudSave::ICloudSaveSettingsSection>()) section->InitFromModels(models);
}

void SettingsWindow::Init(std::shared_ptr<ISettingsWindowViewModel> viewModel) {
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    if (Engine::Text* version = _versionNumber.Get()) version->SetText(_viewModel->AppVersion());
    if (Brask::UICore::UIButtonWithVisuals* leave = _leaveAreaButton.Get()) {
        leave->GetGameObject()->SetActive(_viewModel->IsLeaveAreaButtonVisible());
        leave->ToggleVisualState(_viewModel->IsLeaveAreaButtonStateCompleted());
    }
    if (UIButton* discord = _discordButton.Get()) discord->GetGameObject()->SetActive(_viewModel->IsDiscordEnabled());
    RefreshToggles();
    RefreshQuality();
    RefreshUnits();
}

// Reads all three switches back instead of flipping the tapped one, so the display follows the
// models. With no audio model, for instance, a tap on sound changes nothing and IsSoundEnabled
// gives false, so the toggle is set to off.
void SettingsWindow::RefreshToggles() {
    if (_viewModel == nullptr) return;
    if (auto* sounds = _soundsToggle.Get()) sounds->SetIsOn(_viewModel->IsSoundEnabled());
    if (auto* music = _musicToggle.Get()) music->SetIsOn(_viewModel->IsMusicEnabled());
    if (auto* vibrations = _vibrationsToggle.Get()) vibrations->SetIsOn(_viewModel->IsHapticEnabled());
}

void SettingsWindow::RefreshQuality() {
    if (_viewModel == nullptr) return;
    if (auto* group = _qualitySetting.Get()) group->SetActiveToggle(static_cast<int>(_viewModel->Quality()));
}

void SettingsWindow::RefreshUnits() {
    if (_viewModel == nullptr) return;
    if (auto* group = _temperatureUnitsSetting.Get())
        group->SetActiveToggle(static_cast<int>(_viewModel->TemperatureUnits()));
}

// Wraps the handler in a check made at click time: until Init has supplied a view model a tap does
// nothing, and the handlers themselves can use _viewModel unchecked. The action captures this, so
// it must not outlast the window.
void SettingsWindow::Bind(UIButton* button, std::function<void()> handler) {
    Brask::UICore::UIButtonEvent::Action action([this, handler = std::move(handler)] {
        if (_viewModel != nullptr) handler();
    });
    _bound.emplace_back(button, std::move(action));
}

void SettingsWindow::OnEnable() {
    Window::OnEnable();
    // Emptied first so that enabling again does not leave two handlers per button; two sound
    // handlers would toggle twice and cancel out.
    _bound.clear();
    Bind(_closeButton.Get(), [this] { _viewModel->HandleCloseButtonClick(); });
    Bind(_soundsToggle.Get(), [this] {
        _viewModel->HandleSoundToggleClick();
        RefreshToggles();
    });
    Bind(_musicToggle.Get(), [this] {
        _viewModel->HandleMusicToggleClick();
        RefreshToggles();
    });
    Bind(_vibrationsToggle.Get(), [this] {
        _viewModel->HandleVibrationsToggleClick();
        RefreshToggles();
    });
    const auto quality = [this](Level level) {
        // The returned handler copies level, because the parameter is gone by the time a tap
        // comes.
        return [this, level] {
            _viewModel->HandleQualityButtonClick(level);
            RefreshQuality();
        };
    };
    Bind(_lowToggle.Get(), quality(Level::Low));
    Bind(_mediumToggle.Get(), quality(Level::Medium));
    Bind(_highToggle.Get(), quality(Level::High));
    // The unit group shows the choice by itself.
    Bind(_celsiusToggle.Get(), [this] { _viewModel->HandleTemperatureUnitButtonClick(Unit::Metric); });
    Bind(_fahrenheitToggle.Get(), [this] { _viewModel->HandleTemperatureUnitButtonClick(Unit::Imperial); });
    Bind(_restorePurchasesButton.Get(), [this] { _viewModel->HandleRestorePurchasesButtonClick(); });
    Bind(_supportButton.Get(), [this] { _viewModel->HandleSupportButtonClick(); });
    Bind(_gdprButton.Get(), [this] { _viewModel->HandleGdprButtonClick(); });
    Bind(_discordButton.Get(), [this] { _viewModel->HandleDiscordButtonClick(); });
    Bind(_copyTokenButton.Get(), [this] { _viewModel->HandleCopyTokenButtonClick(); });
    Bind(_leaveAreaButton.Get(), [this] { _viewModel->HandleLeaveAreaButtonClick(); });
}

void SettingsWindow::OnDisable() {
    _bound.clear();
    Window::OnDisable();
}

void SettingsWindow::OnShowingCompleted() {
    Window::OnShowingCompleted();
    if (_viewModel != nullptr) _viewModel->HandleShowingCompleted();
}

// Runs when the hide has finished, so a menu hidden other than by its close button keeps the game
// paused until then.
void SettingsWindow::OnHidingCompleted() {
    Window::OnHidingCompleted();
    if (_viewModel != nullptr) _viewModel->HandleHidingStarted();
}

}  // namespace Tundralis::UI
