/*
 * Keeps one flat layer of hints per owner and closes those hints when the owner starts hiding.
 * Show registers the owner and subscribes to it; Hide drops the owner once its layer is empty. The
 * per-frame step moves hints whose target is dynamic, while the others keep the place Show gave
 * them.
 */
#include "ui_framework/hints/HintsController.h"

#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui_framework/entity/UIEntitiesHolder.h"

namespace Brask::UICore {

HintsController::HintsController(FlatLayerController* flatLayerController, UIEntitiesHolder* hintsHolder,
                                 IRoutineRunner* routineRunner)
    : _flatLayerController(flatLayerController), _layers(hintsHolder), _routineRunner(routineRunner) {}

// The handlers capture this controller, so an owner that outlives it must not keep one.
HintsController::~HintsController() { _layers.UnsubscribeAll(); }

void HintsController::Subscribe(OwnerLayer& entry) {
    _layers.Subscribe(entry, [this](IHintsOwner* owner) { OnOwnerHidingStarted(owner); });
}

void HintsController::Hide(Hint* hint, IHintsOwner* owner) {
    // Null becomes the independent owner, the same key Show registers, so the lookup matches.
    owner = ResolveOwner(owner);
    OwnerLayer* entry = _layers.Find(owner);
    if (entry == nullptr || hint == nullptr) return;
    _flatLayerController->Hide(*entry->layer, hint);
    // Looked up again: the hide's callbacks may have changed the owners.
    entry = _layers.Find(owner);
    if (entry != nullptr && entry->layer->Entities().Count() == 0) _layers.Unregister(owner);
}

void HintsController::OnOwnerHidingStarted(IHintsOwner* owner) {
    OwnerLayer* entry = _layers.Find(owner);
    if (entry == nullptr) return;
    // Done while the entry is surely valid: Hide may unregister the owner along with its last
    // hint.
    Layers::Unsubscribe(*entry);
    std::vector<UIEntity*> hints;
    // The loop walks a copy, since hiding can take entities out of the layer.
    entry->layer->Entities().CopyTo(hints);
    for (UIEntity* hint : hints) Hide(static_cast<Hint*>(hint), owner);
}

void HintsController::ReleaseAll() {
    std::vector<UIEntity*> hints;
    _layers.ReleaseAll([this, &hints](FlatLayer& layer) {
        layer.Entities().CopyTo(hints);
        for (UIEntity* hint : hints) _flatLayerController->Hide(layer, hint);
    });
}

void HintsController::UpdatePosition(Hint& hint) {
    if (Engine::RectTransform* rect = hint.GetRectTransform()) rect->GetTransform()->SetPosition(hint.GetTargetCenter());
}

void HintsController::Update() {
    _layers.FreeRetiredLayers();
    for (OwnerLayer& entry : _layers.Entries()) {
        entry.layer->Entities().ForEach([](UIEntity* entity) {
            auto* hint = static_cast<Hint*>(entity);
            if (hint->Params().IsTargetDynamic()) UpdatePosition(*hint);
        });
    }
}

}  // namespace Brask::UICore
