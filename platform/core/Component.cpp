/*
 * Connects a component to its game object and, through it, to the runtime that calls it. While
 * detached, a component has an empty name and no transform, and changes to its flags are just
 * stored.
 */
#include "platform/core/Component.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace Engine {

namespace {
// GetName returns a reference, so the detached name must be an object that outlives the call.
const std::string kDetachedName;
}

Component::Component() = default;
Component::~Component() = default;

const std::string& Component::GetName() const { return _gameObject ? _gameObject->GetName() : kDetachedName; }

Transform* Component::GetTransform() const { return _gameObject ? &_gameObject->GetTransform() : nullptr; }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // On an inactive or dying object only the flag changes, and no callback runs.
    if (_gameObject == nullptr || !_gameObject->IsActiveInHierarchy() || IsMarkedForDestroy()) return;
    Runtime& runtime = *_gameObject->_runtime;
    if (enabled && !_running) {
        runtime.SetRunning(*this, true);
        runtime.Invoke(this, "OnEnable", [this] { OnEnable(); });
        runtime.QueueStart(this);
    } else if (!enabled && _running) {
        runtime.SetRunning(*this, false);
        // Raised before OnDisable runs, so code inside it already sees the new count.
        ++_disableCount;
        runtime.Invoke(this, "OnDisable", [this] { OnDisable(); });
    }
}

// Out of line, so the frame walk's call is a plain virtual call with nothing
// to check after it: the body itself takes the type off the list.
void Component::Update() {
    if (_gameObject != nullptr) _gameObject->_runtime->BaseCallbackRan(*this, BaseUpdate);
}

void Component::LateUpdate() {
    if (_gameObject != nullptr) _gameObject->_runtime->BaseCallbackRan(*this, BaseLateUpdate);
}

void Component::SetWantsUpdate(bool wants) {
    if (_wantsUpdate == wants) return;
    _wantsUpdate = wants;
    if (_gameObject != nullptr) _gameObject->_runtime->UpdateWantChanged(*this);
}

void Component::ReadFields(FieldReader& /*fields*/) {}

}  // namespace Engine
