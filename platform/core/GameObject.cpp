/*
 * Keeps the object tree and its active state, and runs component callbacks when that state
 * changes. _activeSelf is the object's own switch; _activeInHierarchy also needs an active parent
 * or, for a root, a loaded scene. RefreshActiveInHierarchy carries a change down to the children,
 * and AttachComponent gives a component added later the same Awake, OnEnable and queued start.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace Engine {

GameObject::GameObject(Runtime& runtime, std::string name)
    : _runtime(&runtime), _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() {
    // Children first, so a whole subtree leaves the frame list before it is freed.
    _children.clear();
    // The runtime was given raw pointers by AttachComponent, so they are withdrawn before the
    // components are freed.
    for (auto& component : _components) _runtime->Unregister(component.get());
    _components.clear();
}

// The parent or the scene owns the new object; the returned pointer does not. Parent and scene are
// set before the refresh because ParentActive reads them.
GameObject* GameObject::Create(std::string name, Transform* parent) {
    Runtime& runtime = Runtime::Current();
    std::unique_ptr<GameObject> object(new GameObject(runtime, std::move(name)));
    GameObject* raw = object.get();
    if (parent != nullptr) {
        GameObject* owner = parent->GetGameObject();
        raw->_parent = owner;
        raw->_scene = owner->_scene;
        owner->_children.push_back(std::move(object));
    } else {
        Scene* scene = runtime.GetActiveScene();
        if (scene == nullptr) scene = &runtime.CreateScene("Scene");
        raw->_scene = scene;
        scene->_roots.push_back(std::move(object));
    }
    raw->RefreshActiveInHierarchy(raw->ParentActive());
    return raw;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActiveInHierarchy(ParentActive());
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    const bool active = parentActive && _activeSelf;
    // An unchanged result ends the walk: switching on a child of an inactive parent records
    // _activeSelf and runs no callbacks.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    // Index loops: callbacks may add components or children as we go.
    if (active) {
        // A callback may deactivate this object. The nested call has then already stopped the
        // running components, so the loop ends.
        for (size_t i = 0; i < _components.size() && _activeInHierarchy; ++i) {
            Component* component = _components[i].get();
            if (component->IsMarkedForDestroy()) continue;
            if (!component->_awoken) {
                // Set before the call, so a reactivation from inside Awake does not run it twice.
                component->_awoken = true;
                _runtime->Invoke(component, "Awake", [component] { component->Awake(); });
            }
            if (_activeInHierarchy && component->_enabled && !component->_running) {
                // Marked as running first, so that a deactivation inside OnEnable still reaches
                // OnDisable.
                _runtime->SetRunning(*component, true);
                _runtime->Invoke(component, "OnEnable", [component] { component->OnEnable(); });
                _runtime->QueueStart(component);
            }
        }
    } else {
        for (size_t i = 0; i < _components.size(); ++i) {
            Component* component = _components[i].get();
            if (!component->_running) continue;
            _runtime->SetRunning(*component, false);
            ++component->_disableCount;
            _runtime->Invoke(component, "OnDisable", [component] { component->OnDisable(); });
        }
    }
    // Passes the member, not the local, since a callback may have changed it.
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshActiveInHierarchy(_activeInHierarchy);
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->_gameObject = this;
    HierarchyChanged();
    _components.push_back(std::move(component));
    _runtime->Register(raw);
    // On an inactive object, Awake waits for the first activation.
    if (_activeInHierarchy) {
        raw->_awoken = true;
        _runtime->Invoke(raw, "Awake", [raw] { raw->Awake(); });
        if (_activeInHierarchy && raw->_enabled && !raw->_running) {
            _runtime->SetRunning(*raw, true);
            _runtime->Invoke(raw, "OnEnable", [raw] { raw->OnEnable(); });
            _runtime->QueueStart(raw);
        }
    }
    return raw;
}

// Changes only the scene pointers; the active state is not recomputed here.
void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& child : _children) child->SetSceneRecursive(scene);
}

bool GameObject::ParentActive() const {
    return _parent ? _parent->_activeInHierarchy : (_scene != nullptr && _scene->IsLoaded());
}

// Prepends each ancestor in turn: "Hand", "Arm/Hand", "Body/Arm/Hand".
std::string GameObject::GetPath() const {
    std::string path = _name;
    for (const GameObject* node = _parent; node != nullptr; node = node->_parent) path = node->_name + "/" + path;
    return path;
}

}  // namespace Engine
