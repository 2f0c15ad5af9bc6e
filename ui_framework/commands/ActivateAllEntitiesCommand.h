#pragma once

#include "platform/core/Object.h"
#include "ui_framework/commands/Command.h"

namespace Brask::UICore {

class HierarchicalEntitiesStorage;
class UIEntity;

// Activates every entity of a stack without lifecycle notifications, so
// their visibility flags stay as they were.
class ActivateAllEntitiesCommand final : public Command {
public:
    ActivateAllEntitiesCommand(HierarchicalEntitiesStorage* uiHierarchy, bool playShowTransitionForLeaf);

    // Makes a finished command new again, so a frequent request reuses it.
    void Rearm(HierarchicalEntitiesStorage* uiHierarchy, bool playShowTransitionForLeaf);

    void Execute() override;
    // A leaf destroyed during its show transition never reports its end.
    bool IsCompleted() const override { return _isCompleted || (_playing && !_leaf.IsUsable()); }

private:
    HierarchicalEntitiesStorage* _uiHierarchy;
    Engine::Ref<UIEntity> _leaf;
    bool _playing = false;
    bool _playShowTransitionForLeaf;
    bool _isCompleted = false;
    // Moves on with each re-arm: a transition end from an earlier run is ignored.
    unsigned _run = 0;
};

}  // namespace Brask::UICore
