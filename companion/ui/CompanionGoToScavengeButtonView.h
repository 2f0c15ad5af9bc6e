#pragma once

#include <memory>
#include <string>

#include "hud/buttons/ButtonStateLook.h"
#include "hud/buttons/HintedButtonView.h"
#include "hud/gameplay/IDogScavengeButtonView.h"
#include "platform/core/Color.h"
#include "platform/core/Object.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Tundralis::UI {
class PunchAnimation;
class RotateAnimation;
class ScaleUpDownAnimation;
}  // namespace Tundralis::UI

namespace Tundralis::Gameplay::Companion {

// The HUD's dog button: active or inactive sprites, after each dig a tinted
// cooldown panel with a radial fill and the seconds left, and a punch when it
// becomes usable again. Fields: `_background`, `_icon`, `_cooldownPanel`,
// `_fillImage`, `_timeText`, the three animations (paths); the four sprites
// and the two tints.
class CompanionGoToScavengeButtonView : public UI::HintedButtonView, public UI::IDogScavengeButtonView {
public:
    ENGINE_CLASS(CompanionGoToScavengeButtonView, HintedButtonView)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(UI::IDogScavengeButtonViewModel& viewModel, Brask::Reactive::IReactivePropertyObserver& observer,
              Brask::UICore::IHintsOwner* hintsOwner) override;

    void SetStateCompleted(bool enabled);
    void UpdateCooldownTime(float value);
    void UpdateCooldownPanelVisibility(bool onCooldown);

    float CurrentTime() const { return _currentTime; }
    // How often the enabled effect played (the three animations together).
    int EnabledEffectsPlayed() const { return _enabledEffectsPlayed; }

    struct Parts {
        Engine::Image* background = nullptr;
        Engine::Image* icon = nullptr;
        Engine::GameObject* cooldownPanel = nullptr;
        Engine::Image* fillImage = nullptr;
        Engine::Text* timeText = nullptr;
        std::string backgroundActive, backgroundInactive, iconActive, iconInactive;
        Engine::Color buttonColor = Engine::Color::White();
        Engine::Color iconColor = Engine::Color::White();
    };
    void SetLookParts(const Parts& parts);

private:
    void OnButtonEnabled();

    UI::ButtonStateLook _look;
    Engine::Ref<UI::PunchAnimation> _buttonPunchanimation;
    Engine::Ref<UI::ScaleUpDownAnimation> _effectScaleAnimation;
    Engine::Ref<UI::RotateAnimation> _effectRotateAnimation;
    Engine::Color _buttonColor = Engine::Color::White();
    Engine::Color _iconColor = Engine::Color::White();
    Engine::Ref<Engine::GameObject> _cooldownPanel;
    Engine::Ref<Engine::Image> _fillImage;
    Engine::Ref<Engine::Text> _timeText;

    UI::IDogScavengeButtonViewModel* _viewModel = nullptr;
    Brask::Reactive::IReactivePropertyObserver* _observer = nullptr;
    std::shared_ptr<const void> _source;
    float _initialTime = 0.0f;
    float _currentTime = 0.0f;
    int _enabledEffectsPlayed = 0;
};

}  // namespace Tundralis::Gameplay::Companion
