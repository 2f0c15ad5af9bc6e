#pragma once

namespace Engine {
class RectTransform;
}

namespace Brask::UICore {
class IHintsOwner;
}

namespace Tundralis::UI {

// A HUD button that can draw a press hint on itself.
class IHintedButtonViewModel {
public:
    virtual ~IHintedButtonViewModel() = default;
    virtual void HandleButtonClick() = 0;
    // The view's hint target and the window the hint belongs to.
    virtual void ProvideHintRequirements(Engine::RectTransform* target, Brask::UICore::IHintsOwner* hintsOwner) = 0;
};

}  // namespace Tundralis::UI
