/*
 * Hides the entities of a window stack above a target depth, from the top down. With leaf
 * animation the leaf's hide transition runs first and the rest follow once it ends or the leaf is
 * destroyed; without it all go in one call. Each entity is switched off and, in release mode, also
 * taken off the stack and handed to the pool.
 */
#include "ui_framework/commands/DeactivateEntitiesCommand.h"

#include <memory>
#include <utility>

#include "platform/core/GameObject.h"
#include "ui_framework/entity/UIEntity.h"
#include "ui_framework/layers/HierarchicalEntitiesStorage.h"
#include "ui_framework/pool/IUIPool.h"

namespace Brask::UICore {

DeactivateEntitiesCommand::DeactivateEntitiesCommand(HierarchicalEntitiesStorage* hierarchy, IUIPool* uiPool,
                                                     bool playLeafAnimation, int targetHierarchyDepth,
                                                     UICallbacksBridge* uiCallbacksBridge, bool shouldNotify,
                                                     std::vector<UIEntityType> exclusionWindows)
    : _hierarchy(hierarchy),
      _uiPool(uiPool),
      _playLeafAnimation(playLeafAnimation),
      _targetHierarchyDepth(targetHierarchyDepth),
      _uiCallbacksBridge(uiCallbacksBridge),
      _shouldNotify(shouldNotify),
      _exclusionWindows(std::move(exclusionWindows)) {}

void DeactivateEntitiesCommand::Notify(UIEntity& entity, UIEntityNotification notification) {
    if (_shouldNotify) entity.Notify(notification, _uiCallbacksBridge);
}

void DeactivateEntitiesCommand::Execute() {
    const int depth = _hierarchy->GetDepth();
    // An empty stack ends here too, so the code below can rely on having a leaf.
    if (depth <= _targetHierarchyDepth || depth == 0) {
        _isCompleted = true;
        return;
    }
    if (!_playLeafAnimation) {
        DeactivateRest();
        return;
    }
    UIEntity* leaf = _hierarchy->GetLeaf();
    _entityToPlayTransition = leaf;
    // Set before Play, since a transition that reports its end inside that call would otherwise be
    // ignored and the command would keep waiting.
    _waitingForLeaf = true;
    Notify(*leaf, UIEntityNotification::HidingStarted);
    std::weak_ptr<Command> weak = weak_from_this();
    leaf->GetHideTransition()->Play([weak] {
        if (auto self = std::static_pointer_cast<DeactivateEntitiesCommand>(weak.lock()))
            self->OnLeafTransitionFinished();
    });
}

// Polling also drives the command: if the leaf was destroyed in mid-transition, this call hides
// the rest and completes.
bool DeactivateEntitiesCommand::IsCompleted() const {
    if (!_isCompleted && _waitingForLeaf && !_entityToPlayTransition.IsUsable())
        const_cast<DeactivateEntitiesCommand*>(this)->OnLeafTransitionFinished();
    return _isCompleted;
}

void DeactivateEntitiesCommand::OnLeafTransitionFinished() {
    // Once only: a late report after the leaf was given up changes nothing.
    if (!_waitingForLeaf) return;
    _waitingForLeaf = false;
    if (_entityToPlayTransition.IsUsable()) {
        UIEntity* leaf = _entityToPlayTransition.Get();
        DeactivateEntity(*leaf);
        Notify(*leaf, UIEntityNotification::HidingCompleted);
    }
    DeactivateRest();
}

void DeactivateEntitiesCommand::DeactivateRest() {
    // The walk uses a copy because releasing an entity removes it from the hierarchy. With four
    // entities and a target depth of 1, indices 3, 2 and 1 are handled and the root stays.
    _hierarchyCopy.clear();
    for (UIEntity* entity : *_hierarchy) _hierarchyCopy.emplace_back(entity);
    for (int i = static_cast<int>(_hierarchyCopy.size()) - 1; i >= _targetHierarchyDepth; --i) {
        // A window destroyed meanwhile is skipped, as if already hidden.
        if (!_hierarchyCopy[static_cast<size_t>(i)].IsUsable()) continue;
        UIEntity* entity = _hierarchyCopy[static_cast<size_t>(i)].Get();
        // The animated leaf is already dealt with but may still be on the stack, so it must not be
        // hidden and notified twice.
        if (entity == _entityToPlayTransition.Get()) continue;
        Notify(*entity, UIEntityNotification::HidingStarted);
        DeactivateEntity(*entity);
        Notify(*entity, UIEntityNotification::HidingCompleted);
    }
    _hierarchyCopy.clear();
    _isCompleted = true;
}

bool DeactivateEntitiesCommand::IsExcluded(const UIEntity& entity) const {
    for (const UIEntityType& type : _exclusionWindows)
        if (type.IsInstance(entity)) return true;
    return false;
}

void DeactivateEntitiesCommand::DeactivateEntity(UIEntity& entity) {
    // An excluded entity stays active and on the stack.
    if (IsExcluded(entity)) return;
    entity.GetGameObject()->SetActive(false);
    if (!Release()) return;
    _hierarchy->RemoveLeaf(&entity);
    _uiPool->Release(&entity);
    Notify(entity, UIEntityNotification::Released);
}

}  // namespace Brask::UICore
