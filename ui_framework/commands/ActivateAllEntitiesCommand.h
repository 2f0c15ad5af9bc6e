#pragma once

#include "ui_framework/commands/Command.h"

namespace Brask::UICore {

class HierarchicalEntitiesStorage;

// Activates every entity of a stack without lifecycle notifications, so
// their visibility flags stay as they were.
class ActivateAllEntitiesCommand final : public Command {
public:
    ActivateAllEntitiesCommand(HierarchicalEntitiesStorage* uiHierarchy, bool playShowTransitionForLeaf);

    void Execute() override;
    bool IsCompleted() const override { return _isCompleted; }

private:
    HierarchicalEntitiesStorage* _uiHierarchy;
    bool _playShowTransitionForLeaf;
    bool _isCompleted = false;
};

}  // namespace Brask::UICore
