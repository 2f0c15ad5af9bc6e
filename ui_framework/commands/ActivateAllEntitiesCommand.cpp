/*
 * Switches on a stack's entities from the root up and, if asked, plays the leaf's show transition.
 * It completes at once when no transition is due; otherwise the transition's callback, or the loss
 * of the leaf, completes it. Rearm resets this state so that one object can serve many requests.
 */
#include "ui_framework/commands/ActivateAllEntitiesCommand.h"

#include <memory>

#include "platform/core/GameObject.h"
#include "ui_framework/entity/UIEntity.h"
#include "ui_framework/layers/HierarchicalEntitiesStorage.h"

namespace Brask::UICore {

ActivateAllEntitiesCommand::ActivateAllEntitiesCommand(HierarchicalEntitiesStorage* uiHierarchy,
                                                       bool playShowTransitionForLeaf)
    : _uiHierarchy(uiHierarchy), _playShowTransitionForLeaf(playShowTransitionForLeaf) {}

void ActivateAllEntitiesCommand::Rearm(HierarchicalEntitiesStorage* uiHierarchy, bool playShowTransitionForLeaf) {
    _uiHierarchy = uiHierarchy;
    _playShowTransitionForLeaf = playShowTransitionForLeaf;
    _leaf.Reset();
    _playing = _isCompleted = false;
    ++_run;
}

void ActivateAllEntitiesCommand::Execute() {
    UIEntity* leaf = _uiHierarchy->GetLeaf();
    // Read before the walk, which activates the leaf too; read afterwards, it could no longer tell
    // whether the leaf had just appeared and needs its transition.
    const bool leafWasActive = leaf != nullptr && leaf->GetGameObject()->IsActiveInHierarchy();
    // By index: OnEnable callbacks run inside the walk.
    for (int i = 0; i < _uiHierarchy->GetDepth(); ++i)
        _uiHierarchy->TryGetWithDepth(i)->GetGameObject()->SetActive(true);
    if (!_playShowTransitionForLeaf || leaf == nullptr || leafWasActive) {
        _isCompleted = true;
        return;
    }
    std::weak_ptr<Command> weak = weak_from_this();
    _leaf = leaf;
    _playing = true;
    leaf->GetShowTransition()->Play([weak, run = _run] {
        auto self = std::static_pointer_cast<ActivateAllEntitiesCommand>(weak.lock());
        if (self && self->_run == run) self->_isCompleted = true;
    });
}

}  // namespace Brask::UICore
