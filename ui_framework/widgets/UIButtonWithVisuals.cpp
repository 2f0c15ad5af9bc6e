/*
 * Ties the sprite on an image to the interactable state: SetInteractable updates the base button,
 * then ToggleVisualState picks the image and sets the sprite. Loading fields or calling SetSprites
 * only stores the values, so the image changes at the next of these two calls.
 */
#include "ui_framework/widgets/UIButtonWithVisuals.h"

#include <utility>

#include "platform/core/FieldReader.h"
#include "platform/core/Log.h"

namespace Brask::UICore {

void UIButtonWithVisuals::ReadFields(Engine::FieldReader& fields) {
    UIButton::ReadFields(fields);
    _activeSprite = fields.String("_activeSprite", _activeSprite);
    _inActiveSprite = fields.String("_inActiveSprite", _inActiveSprite);
    fields.Reference("_targetOverride", _targetOverride);
    fields.Reference("_buttonImage", _buttonImage);
}

void UIButtonWithVisuals::SetSprites(std::string activeSprite, std::string inActiveSprite) {
    _activeSprite = std::move(activeSprite);
    _inActiveSprite = std::move(inActiveSprite);
}

void UIButtonWithVisuals::SetInteractable(bool interactable) {
    UIButton::SetInteractable(interactable);
    ToggleVisualState(interactable);
}

void UIButtonWithVisuals::ToggleVisualState(bool active) {
    // The override is looked up on each call, so setting or clearing it takes effect at the next
    // state change.
    Engine::Image* target = _targetOverride.Get() != nullptr ? _targetOverride.Get() : _buttonImage.Get();
    if (target == nullptr) {
        Engine::Log::Error("UIButtonWithVisuals has no image to show its sprite on", this);
        return;
    }
    target->SetSprite(active ? _activeSprite : _inActiveSprite);
}

}  // namespace Brask::UICore
