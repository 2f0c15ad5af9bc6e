#include "tasks/kinds/TaskTargetBlink.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "tasks/kinds/IShaderConstantBlink.h"

namespace Tundralis::Gameplay::Tasks {

void TaskTargetBlink::Attach(Engine::Component* target) {
    Engine::GameObject* gameObject = target != nullptr ? target->GetGameObject() : nullptr;
    if (gameObject == nullptr) return;
    if (auto* existing = dynamic_cast<Engine::Component*>(gameObject->GetComponent<IShaderConstantBlink>())) {
        _constantBlink = existing;
        _destroyBlink = false;
    } else {
        _constantBlink = IShaderConstantBlink::AddTo(*gameObject);
    }
}

void TaskTargetBlink::Release() {
    if (_destroyBlink && _constantBlink) Engine::Destroy(_constantBlink.Get());
    _constantBlink = nullptr;
}

}  // namespace Tundralis::Gameplay::Tasks
