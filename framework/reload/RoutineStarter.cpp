/*
 * Keeps one live component as the host for routines started from anywhere, and makes that host on
 * demand.
 */
#include "framework/reload/RoutineStarter.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace Brask {

void RoutineStarter::Awake() {
    if (RoutineStarter* live = _routineStarter.Get(); live != nullptr && live != this && _routineStarter.IsUsable()) {
        Engine::Destroy(GetGameObject());
        return;
    }
    _routineStarter = this;
    Engine::GameObject* object = GetGameObject();
    if (object->GetParent() == nullptr) Engine::Runtime::Current().DontDestroyOnLoad(object);
}

void RoutineStarter::OnDestroy() {
    // A surplus host destroyed by Awake also ends up here, and must not clear the reference to the
    // live one.
    if (_routineStarter.Get() == this) _routineStarter.Reset();
}

Engine::RoutineHandle RoutineStarter::StartRoutine(Engine::Routine routine) {
    if (!_routineStarter.IsUsable()) {
        Engine::GameObject* object = Engine::GameObject::Create("RoutineStarter");
        // The return below reads _routineStarter, which only Awake sets, so Awake has to run
        // inside AddComponent.
        object->AddComponent<RoutineStarter>();
    }
    return Engine::StartRoutine(*_routineStarter.Get(), std::move(routine));
}

}  // namespace Brask
