/*
 * Shows one entity: announces the start, activates its object, then finishes at once or when the
 * show transition ends. The callback holds only a weak pointer, so a transition that outlasts the
 * command does nothing to it. An entity already gone completes the command without any
 * notification.
 */
#include "ui_framework/commands/ActivateUIEntityCommand.h"

#include <memory>

#include "platform/core/GameObject.h"
#include "ui_framework/entity/UIEntity.h"

namespace Brask::UICore {

ActivateUIEntityCommand::ActivateUIEntityCommand(UIEntity* uiEntity, bool playShowTransition,
                                                 UICallbacksBridge* uiCallbacksBridge)
    : _uiEntity(uiEntity), _playShowTransition(playShowTransition), _uiCallbacksBridge(uiCallbacksBridge) {}

void ActivateUIEntityCommand::Execute() {
    UIEntity* entity = _uiEntity.Get();
    if (entity == nullptr) {
        _isCompleted = true;
        return;
    }
    // An entity that is already visible gets no second ShowingStarted, though Finish still sends
    // it ShowingCompleted.
    if (!entity->IsVisible()) entity->Notify(UIEntityNotification::ShowingStarted, _uiCallbacksBridge);
    entity->GetGameObject()->SetActive(true);
    if (!_playShowTransition) {
        Finish();
        return;
    }
    std::weak_ptr<Command> weak = weak_from_this();
    _playing = true;
    entity->GetShowTransition()->Play([weak] {
        if (auto self = std::static_pointer_cast<ActivateUIEntityCommand>(weak.lock())) self->Finish();
    });
}

void ActivateUIEntityCommand::Finish() {
    if (_uiEntity.IsUsable()) _uiEntity->Notify(UIEntityNotification::ShowingCompleted, _uiCallbacksBridge);
    _isCompleted = true;
}

}  // namespace Brask::UICore
