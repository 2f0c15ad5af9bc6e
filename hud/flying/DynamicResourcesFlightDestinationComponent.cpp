/*
 * Slides an inventory panel in and out along x with one tween sequence and gives flying icons its
 * pivot as their target. Init must run before the first slide, since it reads the hidden x from
 * the panel and derives the shown x from it. Each later step either finishes or drops the running
 * sequence first, so two slides never move the panel together.
 */
#include "hud/flying/DynamicResourcesFlightDestinationComponent.h"

#include "platform/core/FieldReader.h"
#include "platform/tween/Ease.h"
#include "platform/tween/PropertyTweens.h"
#include "platform/tween/Tweens.h"

namespace Tundralis::UI {

void DynamicResourcesFlightDestinationComponent::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_inventoryRect", _inventoryRect);
    fields.Reference("_inventoryRectPivot", _inventoryRectPivot);
}

void DynamicResourcesFlightDestinationComponent::SetViews(Engine::RectTransform* inventoryRect,
                                                          Engine::RectTransform* inventoryRectPivot) {
    _inventoryRect = inventoryRect;
    _inventoryRectPivot = inventoryRectPivot;
}

void DynamicResourcesFlightDestinationComponent::Init() {
    // A window set up again while its panel slides would read a place mid-way:
    // the slide ends first, back at the hidden place.
    if (_appearSequence.IsActive()) _appearSequence.Kill(true);
    const Engine::RectTransform* panel = _inventoryRect.Get();
    if (panel == nullptr) return;
    _inventoryDisappearXPos = panel->GetAnchoredPosition().x;
    // Mirrors the hidden place around the anchor: a panel authored at x = -300 is shown at x =
    // 300.
    _inventoryAppearXPos = -_inventoryDisappearXPos;
}

// The item id is ignored, and the result is null while no pivot is set.
Engine::RectTransform* DynamicResourcesFlightDestinationComponent::GetDestination(ItemId) {
    return _inventoryRectPivot.Get();
}

void DynamicResourcesFlightDestinationComponent::StartAppear() {
    // Completing the old slide puts the panel back at the hidden x, so the new one starts from
    // there and not from mid-way.
    if (_appearSequence.IsActive()) _appearSequence.Kill(true);
    Engine::RectTransform* panel = _inventoryRect.Get();
    if (panel == nullptr) return;
    _appearSequence = Engine::Tweens::NewSequence();
    _appearSequence.Append(Engine::PropertyTweens::AnchoredPositionX(*panel, _inventoryAppearXPos, SlideSeconds).SetEase(Engine::Ease::OutBack))
        .AppendInterval(ShownSeconds)
        .Append(Engine::PropertyTweens::AnchoredPositionX(*panel, _inventoryDisappearXPos, SlideSeconds).SetEase(Engine::Ease::InBack))
        .SetTarget(this);
}

void DynamicResourcesFlightDestinationComponent::KillAppear() {
    // Kill(false) stops the panel wherever it is, which is why x is then set by hand.
    _appearSequence.Kill(false);
    _appearSequence = Engine::Sequence();
    Engine::RectTransform* panel = _inventoryRect.Get();
    if (panel == nullptr) return;
    glm::vec2 position = panel->GetAnchoredPosition();
    position.x = _inventoryDisappearXPos;
    panel->SetAnchoredPosition(position);
}

void DynamicResourcesFlightDestinationComponent::OnDestroy() {
    // The tweens refer to the panel and the sequence targets this component, so it must not keep
    // running after destruction.
    _appearSequence.Kill(false);
    _appearSequence = Engine::Sequence();
}

}  // namespace Tundralis::UI
