#pragma once

#include <memory>

#include "hud/windows/IDestroyTaskGoWindowViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui_framework/world/WorldWindow.h"

namespace Tundralis::UI {

// The marker over the object a destroy task asks for: a bobbing arrow, or,
// while the player's tool is too weak, a badge with the tool and its level
// and a small bobbing arrow of its own.
class DestroyTaskGoWindow : public Brask::UICore::WorldWindow {
public:
    ENGINE_CLASS(DestroyTaskGoWindow, WorldWindow)
    static constexpr float ArrowRise = 60.0f;
    static constexpr float ArrowDuration = 1.3f;
    static constexpr float MiniArrowDrop = -15.0f;
    static constexpr float MiniArrowDuration = 1.0f;
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IDestroyTaskGoWindowViewModel> viewModel);

    struct Parts {
        Engine::RectTransform* arrow = nullptr;
        Engine::RectTransform* lowLevel = nullptr;
        Engine::Text* lowLevelText = nullptr;
        Engine::Image* toolImage = nullptr;
        Engine::RectTransform* miniArrow = nullptr;
    };
    void SetParts(const Parts& parts);
    bool IsArrowBobbing() const { return _arrowYoyoTween.IsPlaying(); }
    bool IsMiniArrowBobbing() const { return _miniArrowYoyoTween.IsPlaying(); }

protected:
    void OnDisable() override;

private:
    void ToggleRequiredToolLevel(bool toolTooWeak);

    Engine::Ref<Engine::RectTransform> _arrowRect;
    Engine::Ref<Engine::RectTransform> _lowLevelRect;
    Engine::Ref<Engine::Text> _lowLevelText;
    Engine::Ref<Engine::Image> _toolImage;
    Engine::Ref<Engine::RectTransform> _miniArrowRect;
    std::shared_ptr<IDestroyTaskGoWindowViewModel> _viewModel;
    Engine::Tween _arrowYoyoTween;
    Engine::Tween _miniArrowYoyoTween;
};

}  // namespace Tundralis::UI
