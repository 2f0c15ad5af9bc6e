#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "ui_framework/commands/ActivateAllEntitiesCommand.h"
#include "ui_framework/commands/ActivateUIEntityCommand.h"
#include "ui_framework/commands/Command.h"
#include "ui_framework/commands/HideAllEntitiesCommand.h"
#include "ui_framework/commands/ReleaseAllEntitiesCommand.h"
#include "ui_framework/commands/ShowUIEntityCommand.h"
#include "ui_framework/controllers/IHideInHierarchyStrategy.h"
#include "ui_framework/controllers/IShowInHierarchyStrategy.h"
#include "ui_framework/entity/UIEntityType.h"
#include "ui_framework/layers/HierarchicalLayer.h"

namespace Brask::UICore {

class IUIPool;
class UICallbacksBridge;
class UIEntity;

// Drives every window stack through one first-in-first-out queue of
// commands, run one at a time from the facade's per-frame step: requests only
// append, so they are served in the order made, each after the previous
// command's transition has ended.
class HierarchicalLayerController {
public:
    HierarchicalLayerController(IUIPool* uiPool, UICallbacksBridge* uiCallbacksBridge);

    // Drops the running command once it reports completion, then starts
    // queued ones until one has to wait.
    void Update();

    // Queues what the strategy does to the others, then the show.
    template <typename T, typename TShowTransition, typename THideTransition>
    void ShowEntity(HierarchicalLayer& layer, const IShowInHierarchyStrategy& showStrategy,
                    bool overrideShowTransition, bool overrideHideTransition, std::function<void(T*)> onCreated,
                    std::function<bool()> checkCanBeShown = nullptr) {
        QueueActionOnOthers(layer, showStrategy);
        Enqueue(std::make_shared<ShowUIEntityCommand<T, TShowTransition, THideTransition>>(
            _uiPool, &layer, overrideShowTransition, overrideHideTransition, std::move(onCreated), _uiCallbacksBridge,
            std::move(checkCanBeShown)));
    }

    // Hides the topmost T on the stack now (queued shows are not seen).
    template <typename T>
    void HideEntity(HierarchicalLayer& layer, const IHideInHierarchyStrategy& hideStrategy) {
        int position = -1;
        if (layer.Hierarchy().FindNode<T>(position) == nullptr) return;
        HideAt(layer, position, hideStrategy);
    }

    // When the entity is on the stack, releases the whole stack from the root.
    void HideEntity(UIEntity* entity, HierarchicalLayer& layer, const IHideInHierarchyStrategy& hideStrategy);
    // When the entity is on the stack, releases it and everything above it;
    // what lies below it (such as the root window) stays.
    void HideEntityFromItsPosition(UIEntity* entity, HierarchicalLayer& layer,
                                   const IHideInHierarchyStrategy& hideStrategy);

    void EnableAllEntities(HierarchicalLayer& layer);
    // Silent: the top one plays its hide transition, no notifications, nothing released.
    void DisableAllEntities(HierarchicalLayer& layer, int depthToStop);
    void DisableAllEntities(HierarchicalLayer& layer, std::vector<UIEntityType> toExclude, int depthToStop);

    // A T on the stack (subtypes count), or a queued show with exactly these
    // three type arguments for any stack.
    template <typename T, typename TShowTransition, typename THideTransition>
    bool HasEntity(const HierarchicalLayer& layer) const {
        if (layer.Hierarchy().HasNode<T>()) return true;
        for (const auto& command : _commandsQueue)
            if (dynamic_cast<const ShowUIEntityCommand<T, TShowTransition, THideTransition>*>(command.get()) != nullptr)
                return true;
        return false;
    }

    template <typename T>
    T* GetEntity(const HierarchicalLayer& layer) const {
        int depth = -1;
        return layer.Hierarchy().FindNode<T>(depth);
    }

    // The running command is not in the queue.
    bool HasScheduledCommands() const { return !_commandsQueue.empty(); }
    size_t ScheduledCommandsCount() const { return _commandsQueue.size(); }
    bool IsRunningCommand() const { return _currentCommand != nullptr; }

private:
    void Enqueue(std::shared_ptr<Command> command);
    void QueueActionOnOthers(HierarchicalLayer& layer, const IShowInHierarchyStrategy& showStrategy);
    void HideAt(HierarchicalLayer& layer, int position, const IHideInHierarchyStrategy& hideStrategy);

    IUIPool* _uiPool;
    UICallbacksBridge* _uiCallbacksBridge;
    std::deque<std::shared_ptr<Command>> _commandsQueue;
    std::shared_ptr<Command> _currentCommand;
    // Re-armed for each enable-all while no earlier one is still queued or running.
    std::shared_ptr<ActivateAllEntitiesCommand> _spareEnableAll;
};

}  // namespace Brask::UICore
