#pragma once

#include <string>

#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "ui_framework/widgets/UIButton.h"

namespace Brask::UICore {

// A button that shows one sprite while interactable and another while not,
// on the override image when set, else on its own image.
class UIButtonWithVisuals : public UIButton {
public:
    ENGINE_CLASS(UIButtonWithVisuals, UIButton)
    void ReadFields(Engine::FieldReader& fields) override;

    void SetInteractable(bool interactable) override;
    // Shows the active or the inactive sprite and leaves the button interactable as it is.
    void ToggleVisualState(bool active);

    void SetSprites(std::string activeSprite, std::string inActiveSprite);
    void SetTargetOverride(Engine::Image* image) { _targetOverride = image; }
    void SetButtonImage(Engine::Image* image) { _buttonImage = image; }

private:
    std::string _activeSprite;
    std::string _inActiveSprite;
    Engine::Ref<Engine::Image> _targetOverride;
    Engine::Ref<Engine::Image> _buttonImage;
};

}  // namespace Brask::UICore
