#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Tundralis::Gameplay::Tasks {

// The constant blink a task keeps on its target until it completes: the
// target's own blink when it has one, else one the task adds and later removes.
class TaskTargetBlink {
public:
    // Nothing for a target that is no scene component.
    void Attach(Engine::Component* target);
    // Destroys the blink only when the task added it.
    void Release();

private:
    Engine::Ref<Engine::Component> _constantBlink;
    bool _destroyBlink = true;
};

}  // namespace Tundralis::Gameplay::Tasks
