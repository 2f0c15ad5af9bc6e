#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "ui_framework/commands/Command.h"
#include "ui_framework/entity/UIEntityNotification.h"
#include "ui_framework/entity/UIEntityType.h"

namespace Brask::UICore {

class HierarchicalEntitiesStorage;
class IUIPool;
class UICallbacksBridge;
class UIEntity;

// Deactivates every entity from a stack position (0 = root) up, the leaf
// first with its hide transition when asked. Kinds choose whether the
// entities also leave the stack for the pool.
class DeactivateEntitiesCommand : public Command {
public:
    void Execute() override;
    // Also goes on when the leaf was destroyed during its hide transition,
    // which then never reports its end.
    bool IsCompleted() const override;
    // Whether deactivated entities leave the stack and go back to the pool.
    virtual bool Release() const = 0;

protected:
    DeactivateEntitiesCommand(HierarchicalEntitiesStorage* hierarchy, IUIPool* uiPool, bool playLeafAnimation,
                              int targetHierarchyDepth, UICallbacksBridge* uiCallbacksBridge, bool shouldNotify,
                              std::vector<UIEntityType> exclusionWindows = {});

private:
    void OnLeafTransitionFinished();
    void DeactivateRest();
    void DeactivateEntity(UIEntity& entity);
    bool IsExcluded(const UIEntity& entity) const;
    void Notify(UIEntity& entity, UIEntityNotification notification);

    HierarchicalEntitiesStorage* _hierarchy;
    IUIPool* _uiPool;
    bool _playLeafAnimation;
    int _targetHierarchyDepth;
    UICallbacksBridge* _uiCallbacksBridge;
    bool _shouldNotify;
    bool _isCompleted = false;
    bool _waitingForLeaf = false;
    Engine::Ref<UIEntity> _entityToPlayTransition;
    std::vector<Engine::Ref<UIEntity>> _hierarchyCopy;
    std::vector<UIEntityType> _exclusionWindows;
};

}  // namespace Brask::UICore
