#pragma once

#include <memory>
#include <vector>

#include "hud/windows/ISettingsWindowViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "ui_framework/entity/Window.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"
#include "ui_framework/widgets/UIButtonWithVisuals.h"
#include "ui_framework/widgets/UITogglesGroup.h"
#include "ui_framework/widgets/UIToggle.h"

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::UI {

// The pause menu: sound, music and vibration toggles, the quality and unit
// groups (a group's index is the enum's value), the version, the store,
// support, privacy, community and copy-id buttons, the leave-area button
// inside an expedition or a scavenge, and the cloud-save section. Each toggle shows what its model holds
// after a tap. The game pauses once the menu has shown and resumes once it
// has hidden.
class SettingsWindow : public Brask::UICore::Window {
public:
    ENGINE_CLASS(SettingsWindow, Window)
    // The fields named as the controls below (`_lowToggle` ... `_leaveAreaButton`).
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<ISettingsWindowViewModel> viewModel);
    // The cloud-save section binds itself over the models of the state the
    // window opens in; a window without the section does nothing.
    void InitCloudSaveSection(IModelsHolder& models);
    ISettingsWindowViewModel* ViewModel() const { return _viewModel.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnShowingCompleted() override;
    void OnHidingCompleted() override;

private:
    void RefreshToggles();
    void RefreshQuality();
    void RefreshUnits();
    void Bind(Brask::UICore::UIButton* button, std::function<void()> handler);

    Engine::Ref<Brask::UICore::UIToggle> _lowToggle;
    Engine::Ref<Brask::UICore::UIToggle> _mediumToggle;
    Engine::Ref<Brask::UICore::UIToggle> _highToggle;
    Engine::Ref<Brask::UICore::UITogglesGroup> _qualitySetting;
    Engine::Ref<Brask::UICore::UIToggle> _soundsToggle;
    Engine::Ref<Brask::UICore::UIToggle> _musicToggle;
    Engine::Ref<Brask::UICore::UIToggle> _vibrationsToggle;
    Engine::Ref<Brask::UICore::UIToggle> _celsiusToggle;
    Engine::Ref<Brask::UICore::UIToggle> _fahrenheitToggle;
    Engine::Ref<Brask::UICore::UITogglesGroup> _temperatureUnitsSetting;
    Engine::Ref<Engine::Text> _versionNumber;
    Engine::Ref<Brask::UICore::UIButton> _closeButton;
    Engine::Ref<Brask::UICore::UIButton> _restorePurchasesButton;
    Engine::Ref<Brask::UICore::UIButton> _supportButton;
    Engine::Ref<Brask::UICore::UIButton> _gdprButton;
    Engine::Ref<Brask::UICore::UIButton> _copyTokenButton;
    Engine::Ref<Brask::UICore::UIButton> _discordButton;
    Engine::Ref<Brask::UICore::UIButtonWithVisuals> _leaveAreaButton;
    Engine::Ref<Engine::GameObject> _cloudSaveModule;
    std::shared_ptr<ISettingsWindowViewModel> _viewModel;
    std::vector<Brask::UICore::ButtonClickListening> _bound;
};

}  // namespace Tundralis::UI
