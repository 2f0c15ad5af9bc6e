#pragma once

#include "platform/core/Object.h"
#include "ui_framework/commands/Command.h"

namespace Brask::UICore {

class UICallbacksBridge;
class UIEntity;

// Brings back one entity already on the stack.
class ActivateUIEntityCommand final : public Command {
public:
    ActivateUIEntityCommand(UIEntity* uiEntity, bool playShowTransition, UICallbacksBridge* uiCallbacksBridge);

    void Execute() override;
    // An entity destroyed during its show transition never reports its end.
    bool IsCompleted() const override { return _isCompleted || (_playing && !_uiEntity.IsUsable()); }

private:
    void Finish();

    Engine::Ref<UIEntity> _uiEntity;
    bool _playShowTransition;
    UICallbacksBridge* _uiCallbacksBridge;
    bool _isCompleted = false;
    bool _playing = false;
};

}  // namespace Brask::UICore
