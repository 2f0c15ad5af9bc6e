#include "ui_framework/hints/HintsController.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui_framework/entity/UIEntitiesHolder.h"

namespace Brask::UICore {

HintsController::HintsController(FlatLayerController* flatLayerController, UIEntitiesHolder* hintsHolder,
                                 IRoutineRunner* routineRunner)
    : _flatLayerController(flatLayerController), _hintsHolder(hintsHolder), _routineRunner(routineRunner) {
    _layersByOwner.reserve(16);
    _retiredLayers.reserve(16);
}

HintsController::~HintsController() {
    for (OwnerLayer& entry : _layersByOwner) Unsubscribe(entry);
}

HintsController::OwnerLayer* HintsController::Find(IHintsOwner* owner) {
    for (OwnerLayer& entry : _layersByOwner)
        if (entry.owner == owner && (!entry.isSceneObject || entry.ownerObject)) return &entry;
    return nullptr;
}

const HintsController::OwnerLayer* HintsController::Find(IHintsOwner* owner) const {
    return const_cast<HintsController*>(this)->Find(owner);
}

HintsController::OwnerLayer& HintsController::FindOrRegister(IHintsOwner* owner) {
    if (OwnerLayer* found = Find(owner)) return *found;
    OwnerLayer entry;
    entry.owner = owner;
    entry.ownerObject = Engine::Ref<IHintsOwner>(owner);
    entry.isSceneObject = static_cast<bool>(entry.ownerObject);
    entry.layer = std::make_unique<FlatLayer>(_hintsHolder.Get());
    _layersByOwner.push_back(std::move(entry));
    return _layersByOwner.back();
}

void HintsController::Subscribe(OwnerLayer& entry) {
    if (entry.subscription != 0) return;
    entry.subscription =
        entry.owner->SubscribeHintsOwnerHidingStarted([this](IHintsOwner* owner) { OnOwnerHidingStarted(owner); });
}

void HintsController::Unsubscribe(OwnerLayer& entry) {
    if (entry.subscription == 0) return;
    if (!entry.isSceneObject || entry.ownerObject) entry.owner->UnsubscribeHintsOwnerHidingStarted(entry.subscription);
    entry.subscription = 0;
}

void HintsController::Unregister(IHintsOwner* owner) {
    auto found = std::find_if(_layersByOwner.begin(), _layersByOwner.end(),
                              [owner](const OwnerLayer& entry) { return entry.owner == owner; });
    if (found == _layersByOwner.end()) return;
    Unsubscribe(*found);
    _retiredLayers.push_back(std::move(found->layer));
    _layersByOwner.erase(found);
}

void HintsController::Hide(Hint* hint, IHintsOwner* owner) {
    owner = ResolveOwner(owner);
    OwnerLayer* entry = Find(owner);
    if (entry == nullptr || hint == nullptr) return;
    _flatLayerController->Hide(*entry->layer, hint);
    // Looked up again: the hide's callbacks may have changed the owners.
    entry = Find(owner);
    if (entry != nullptr && entry->layer->Entities().Count() == 0) Unregister(owner);
}

void HintsController::OnOwnerHidingStarted(IHintsOwner* owner) {
    OwnerLayer* entry = Find(owner);
    if (entry == nullptr) return;
    Unsubscribe(*entry);
    std::vector<UIEntity*> hints;
    entry->layer->Entities().CopyTo(hints);
    for (UIEntity* hint : hints) Hide(static_cast<Hint*>(hint), owner);
}

void HintsController::ReleaseAll() {
    // Forgotten first, so hides that end at once find no owner to act on.
    std::vector<OwnerLayer> entries = std::move(_layersByOwner);
    _layersByOwner.clear();
    std::vector<UIEntity*> hints;
    for (OwnerLayer& entry : entries) {
        Unsubscribe(entry);
        entry.layer->Entities().CopyTo(hints);
        for (UIEntity* hint : hints) _flatLayerController->Hide(*entry.layer, hint);
        _retiredLayers.push_back(std::move(entry.layer));
    }
}

void HintsController::UpdatePosition(Hint& hint) {
    if (Engine::RectTransform* rect = hint.GetRectTransform()) rect->GetTransform()->SetPosition(hint.GetTargetCenter());
}

void HintsController::FreeRetiredLayers() {
    if (_retiredLayers.empty()) return;
    std::erase_if(_retiredLayers,
                  [](const std::unique_ptr<FlatLayer>& layer) { return layer->Entities().Count() == 0; });
}

void HintsController::Update() {
    FreeRetiredLayers();
    for (OwnerLayer& entry : _layersByOwner) {
        entry.layer->Entities().ForEach([](UIEntity* entity) {
            auto* hint = static_cast<Hint*>(entity);
            if (hint->Params().IsTargetDynamic()) UpdatePosition(*hint);
        });
    }
}

}  // namespace Brask::UICore
