/*
 * Turns show, hide, enable and disable requests into commands and runs them one at a time.
 * Requests only append to the queue; Update starts commands from its front and stops at the first
 * that has to wait for a transition. One request may queue two commands, such as a release and
 * then an activation, and relies on the queue order to keep the second behind the first. Stack
 * positions are worked out at request time, while the commands act on the stack later.
 */
#include "ui_framework/controllers/HierarchicalLayerController.h"

#include <algorithm>
#include <utility>

#include "ui_framework/commands/HideAllEntitiesCommandWithExclusion.h"
#include "ui_framework/entity/UIEntity.h"

namespace Brask::UICore {

// The spare starts without a stack and is never queued in that state: EnableAllEntities gives it
// one through Rearm first.
HierarchicalLayerController::HierarchicalLayerController(IUIPool* uiPool, UICallbacksBridge* uiCallbacksBridge)
    : _uiPool(uiPool),
      _uiCallbacksBridge(uiCallbacksBridge),
      _spareEnableAll(std::make_shared<ActivateAllEntitiesCommand>(nullptr, true)) {}

void HierarchicalLayerController::Update() {
    if (_currentCommand != nullptr && _currentCommand->IsCompleted()) _currentCommand.reset();
    while (_currentCommand == nullptr && !_commandsQueue.empty()) {
        // Held here too: a nested Update from a lifecycle hook may drop it
        // from _currentCommand while it still runs.
        std::shared_ptr<Command> command = std::move(_commandsQueue.front());
        // Popped before Execute, so a nested Update cannot start the same command twice and
        // anything queued meanwhile lands behind the remaining ones. The loop also serves commands
        // added by the one it has just run.
        _commandsQueue.pop_front();
        _currentCommand = command;
        command->Execute();
        // A nested Update may have dropped this command and started another; without the
        // comparison, that other one could be cleared while it is still waiting.
        if (_currentCommand == command && command->IsCompleted()) _currentCommand.reset();
    }
}

void HierarchicalLayerController::Enqueue(std::shared_ptr<Command> command) {
    _commandsQueue.push_back(std::move(command));
}

void HierarchicalLayerController::QueueActionOnOthers(HierarchicalLayer& layer,
                                                      const IShowInHierarchyStrategy& showStrategy) {
    // The number is the lowest stack position affected. With 1, a stack of root, A and B keeps the
    // root at position 0 and only A and B are released or hidden.
    const int depthToStop = showStrategy.GetPreserveCurrentRoot() ? 1 : 0;
    const bool playLeaf = showStrategy.GetPlayPreviousEntityHideTransition();
    switch (showStrategy.GetActionOnOthers()) {
        case ActionOnOthers::ReleaseAll:
            Enqueue(std::make_shared<ReleaseAllEntitiesCommand>(&layer.Hierarchy(), _uiPool, playLeaf, depthToStop,
                                                                _uiCallbacksBridge));
            break;
        case ActionOnOthers::HideAll:
            Enqueue(std::make_shared<HideAllEntitiesCommand>(&layer.Hierarchy(), _uiPool, playLeaf, depthToStop,
                                                             _uiCallbacksBridge, true));
            break;
        case ActionOnOthers::None:
            break;
    }
}

void HierarchicalLayerController::HideEntity(UIEntity* entity, HierarchicalLayer& layer,
                                             const IHideInHierarchyStrategy& hideStrategy) {
    // The entity serves only as a membership test here; its own position is not used, and a null
    // or absent one queues nothing.
    if (entity == nullptr || layer.Hierarchy().FindNode(entity) == nullptr) return;
    HideAt(layer, 0, hideStrategy);
}

void HierarchicalLayerController::HideEntityFromItsPosition(UIEntity* entity, HierarchicalLayer& layer,
                                                            const IHideInHierarchyStrategy& hideStrategy) {
    const std::vector<UIEntity*>& entities = layer.Hierarchy().Entities();
    auto found = std::find(entities.begin(), entities.end(), entity);
    if (entity == nullptr || found == entities.end()) return;
    // The iterator distance is the stack position, with the root at 0. For root, A, B, a request
    // for A gives 1, so A and B go and the root stays.
    HideAt(layer, static_cast<int>(found - entities.begin()), hideStrategy);
}

void HierarchicalLayerController::HideAt(HierarchicalLayer& layer, int position,
                                         const IHideInHierarchyStrategy& hideStrategy) {
    HierarchicalEntitiesStorage& hierarchy = layer.Hierarchy();
    // Queued ahead of any activation, so what comes back starts only after the leaf's hide
    // transition has ended.
    Enqueue(std::make_shared<ReleaseAllEntitiesCommand>(&hierarchy, _uiPool, true, position, _uiCallbacksBridge));
    const bool playShow = hideStrategy.GetPlayShowTransitionForPreviousEntity();
    if (hideStrategy.GetShowOthers()) {
        Enqueue(std::make_shared<ActivateAllEntitiesCommand>(&hierarchy, playShow));
        return;
    }
    // Decided now, at request time, on the stack as it is.
    UIEntity* previous = hierarchy.TryGetWithDepth(position - 1);
    // A window still visible below, as after a show that left the others alone, needs no
    // activation and queues nothing.
    if (previous != nullptr && !previous->IsVisible())
        Enqueue(std::make_shared<ActivateUIEntityCommand>(previous, playShow, _uiCallbacksBridge));
}

void HierarchicalLayerController::EnableAllEntities(HierarchicalLayer& layer) {
    // Every camera focus ends with one: the spare made at set-up, once
    // finished (held by nobody else), is re-armed instead of a new one.
    if (_spareEnableAll.use_count() == 1)
        _spareEnableAll->Rearm(&layer.Hierarchy(), true);
    else
        _spareEnableAll = std::make_shared<ActivateAllEntitiesCommand>(&layer.Hierarchy(), true);
    // Two requests in a row show the count at work: the first finds 1, re-arms the spare and
    // queues it, making 2; the second then creates a new command, which becomes the spare, while
    // the queue keeps the first alive.
    Enqueue(_spareEnableAll);
}

void HierarchicalLayerController::DisableAllEntities(HierarchicalLayer& layer, int depthToStop) {
    // The last argument turns notifications off, unlike the hide queued on behalf of a new window,
    // which passes true.
    Enqueue(std::make_shared<HideAllEntitiesCommand>(&layer.Hierarchy(), _uiPool, true, depthToStop,
                                                     _uiCallbacksBridge, false));
}

void HierarchicalLayerController::DisableAllEntities(HierarchicalLayer& layer, std::vector<UIEntityType> toExclude,
                                                     int depthToStop) {
    // The exclusion list moves into the command, which needs it after this call has returned.
    Enqueue(std::make_shared<HideAllEntitiesCommandWithExclusion>(&layer.Hierarchy(), _uiPool, true, depthToStop,
                                                                  _uiCallbacksBridge, false, std::move(toExclude)));
}

}  // namespace Brask::UICore
