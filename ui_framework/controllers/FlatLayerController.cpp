/*
 * Places and shows flat-layer entities at once, and hides them in two steps around a transition.
 * ShowCreated registers the entity with the layer before its show transition starts; Hide only
 * starts the hide transition, and OnHidden takes the entity out of the layer and gives it to the
 * pool when that ends. Bulk hides go through one shared scratch list, which HideCollected takes
 * over before it walks the entities.
 */
#include "ui_framework/controllers/FlatLayerController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "ui_framework/UIConstants.h"
#include "ui_framework/screen/UIPlacement.h"

namespace Brask::UICore {

FlatLayerController::FlatLayerController(IUIPool* uiPool, UICallbacksBridge* uiCallbacksBridge)
    : _uiPool(uiPool), _uiCallbacksBridge(uiCallbacksBridge) {}

void FlatLayerController::ShowCreated(FlatLayer& layer, const IFlatShowStrategy& showStrategy, UIEntity& entity) {
    entity.Notify(UIEntityNotification::ShowingStarted, _uiCallbacksBridge);
    layer.Entities().Add(&entity);
    // Own sorting and order stay as the template has them.
    if (Engine::Canvas* canvas = entity.GetCanvas()) canvas->SetSortingLayerID(UIConstants::UISortingLayerId());
    Engine::Transform& transform = entity.GetGameObject()->GetTransform();
    if (Engine::Transform* holder = layer.EntitiesHolder()) transform.SetParent(holder, true);
    transform.SetLocalScale(glm::vec3(1.0f));
    // The caller's onCreated has already run, so resetting the position of every entity would
    // discard one set there.
    if (showStrategy.GetFullScreen()) {
        transform.SetLocalPosition(glm::vec3(0.0f));
        transform.SetAsLastSibling();
        UIPlacement::TryMakeFullScreen(&transform);
    }
    entity.GetGameObject()->SetActive(true);
    // The callback captures the bridge but not this controller, and skips the notification when
    // the entity no longer exists.
    entity.GetShowTransition()->Play(
        [ref = Engine::Ref<UIEntity>(&entity), bridge = _uiCallbacksBridge] {
            if (UIEntity* shown = ref.Get()) shown->Notify(UIEntityNotification::ShowingCompleted, bridge);
        });
}

void FlatLayerController::Hide(FlatLayer& layer, UIEntity* entity) {
    if (entity == nullptr) return;
    // Controller and layer are captured as plain pointers, so both must outlive the transition.
    // Until it ends the entity still counts as part of the layer.
    entity->GetHideTransition()->Play([this, layer = &layer, ref = Engine::Ref<UIEntity>(entity)] {
        if (UIEntity* hidden = ref.Get()) OnHidden(*layer, *hidden);
    });
}

void FlatLayerController::OnHidden(FlatLayer& layer, UIEntity& entity) {
    entity.GetGameObject()->SetActive(false);
    layer.Entities().Remove(&entity);
    _uiPool->Release(&entity);
    entity.Notify(UIEntityNotification::Released, _uiCallbacksBridge);
    entity.Notify(UIEntityNotification::HidingCompleted, _uiCallbacksBridge);
}

void FlatLayerController::HideAll(FlatLayer& layer) {
    layer.Entities().CopyTo(_entitiesToRemove);
    HideCollected(layer);
}

void FlatLayerController::HideCollected(FlatLayer& layer) {
    // A hide's callbacks may show or hide again and refill the scratch list.
    std::vector<UIEntity*> toHide = std::move(_entitiesToRemove);
    // A moved-from vector has unspecified contents; clearing it lets the check after the loop tell
    // whether a nested call left a list here.
    _entitiesToRemove.clear();
    for (UIEntity* entity : toHide) Hide(layer, entity);
    // Gives the buffer back so its capacity is reused, unless a nested hide has already left its
    // own.
    if (_entitiesToRemove.empty()) _entitiesToRemove = std::move(toHide);
}

}  // namespace Brask::UICore
