#pragma once

#include <memory>
#include <string>

#include "combat/sniper/windows/ISniperModeGoWindowViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/world/WorldWindow.h"

namespace Tundralis::UI {

// The small window over a sniper position: it offers sniper mode while a
// sniper rifle is worn, else it tells the player to equip one.
class SniperModeGoWindow : public Brask::UICore::WorldWindow {
public:
    ENGINE_CLASS(SniperModeGoWindow, WorldWindow)
    static constexpr const char* EquippedText = "activate sniper mode?";
    static constexpr const char* NotEquippedText = "equip sniper rifle";

    void ReadFields(Engine::FieldReader& fields) override;
    void Init(std::shared_ptr<ISniperModeGoWindowViewModel> viewModel);
    ISniperModeGoWindowViewModel* ViewModel() const { return _viewModel.get(); }

    // What the template authors, for windows assembled in code (before they are enabled).
    void SetParts(Engine::Text* description, Brask::UICore::UIButton* startButton, Engine::Image* buttonBg,
                  std::string enabledSprite, std::string disabledSprite);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshWindow(bool equipped);
    void OnStartClick();

    std::shared_ptr<ISniperModeGoWindowViewModel> _viewModel;
    Engine::Ref<Engine::Text> _description;
    Engine::Ref<Brask::UICore::UIButton> _startSniperModeButton;
    Engine::Ref<Engine::Image> _buttonBg;
    std::string _enabledButtonSprite;
    std::string _disabledButtonSprite;
};

}  // namespace Tundralis::UI
