#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/ClassCast.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace Engine {

class Scene;
class Runtime;

// A node of a scene: name, layer, tag, activation, a transform, its
// components and (owned) children.
class GameObject final : public Object {
public:
    // Creates a new active object under `parent`, or at the root of the
    // active scene when parent is null.
    static GameObject* Create(std::string name, Transform* parent = nullptr);

    ~GameObject() override;

    const std::string& GetName() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int GetLayer() const { return _layer; }
    void SetLayer(int layer) {
        if (layer == _layer) return;
        _layer = layer;
        ++_layerVersion;
    }
    // Grows whenever any object's layer changes: what was worked out from
    // layers (physics queries kept by their callers) stays right while it is
    // unchanged.
    static std::uint64_t LayerVersion() { return _layerVersion; }
    const std::string& GetTag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    Scene* GetScene() const { return _scene; }
    GameObject* GetParent() const { return _parent; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }
    // "Root/Child/Grandchild" from the scene root.
    std::string GetPath() const;

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AttachComponent(std::move(component));
        return raw;
    }
    Component* AttachComponent(std::unique_ptr<Component> component);

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Grows whenever any object gets a new parent or components join, are
    // marked for destruction or leave: lookups up the hierarchy cached under
    // it stay right while it is unchanged.
    static std::uint64_t HierarchyVersion() { return _hierarchyVersion; }

    // The first live component that is a T. Asked of the same objects every
    // frame (movers, interfaces, canvases): the last few answers are kept
    // until the hierarchy version moves, so a repeated ask costs a compare,
    // not a cast of every component; a miss reads each component's class
    // answer (ClassCast) instead of cross casting it.
    template <typename T>
    T* GetComponent() const {
        const std::type_info* type = &typeid(T);
        if (_lookupVersion == _hierarchyVersion)
            for (std::uint8_t i = 0; i < _lookupCount; ++i)
                if (_lookups[i].type == type) return static_cast<T*>(const_cast<void*>(_lookups[i].found));
        T* found = nullptr;
        for (const auto& component : _components)
            if (auto* typed = ClassCast<T>(component.get()); typed && !component->IsMarkedForDestroy()) {
                found = typed;
                break;
            }
        Remember(type, found);
        return found;
    }

    template <typename T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& component : _components)
            if (auto* typed = ClassCast<T>(component.get()); typed && !component->IsMarkedForDestroy())
                out.push_back(typed);
    }

    // Depth first, this object first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : _children)
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return;
        GetComponents(out);
        for (const auto& child : _children) child->GetComponentsInChildren(out, includeInactive);
    }

    // This object first, then up the parent chain.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* node = this; node != nullptr; node = node->_parent) {
            if (!includeInactive && !node->_activeInHierarchy) continue;
            if (T* found = node->GetComponent<T>()) return found;
        }
        return nullptr;
    }

private:
    friend class Runtime;
    friend class Transform;
    friend class Scene;
    friend class Component;
    friend class BuildContext;

    GameObject(Runtime& runtime, std::string name);

    static void HierarchyChanged() { ++_hierarchyVersion; }
    void Remember(const std::type_info* type, const void* found) const {
        if (_lookupVersion != _hierarchyVersion) {
            _lookupVersion = _hierarchyVersion;
            _lookupCount = 0;
        }
        if (_lookupCount < kLookups) {
            _lookups[_lookupCount++] = {type, found};
        } else {
            _lookups[_nextLookup] = {type, found};
            _nextLookup = static_cast<std::uint8_t>((_nextLookup + 1) % kLookups);
        }
    }
    void RefreshActiveInHierarchy(bool parentActive);
    void SetSceneRecursive(Scene* scene);
    bool ParentActive() const;

    Runtime* _runtime;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;  // becomes true when placed in a scene
    Transform _transform;
    Scene* _scene = nullptr;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    static inline std::uint64_t _hierarchyVersion = 1;
    static inline std::uint64_t _layerVersion = 1;
    struct Lookup {
        const std::type_info* type = nullptr;
        const void* found = nullptr;  // the T* itself, null when none
    };
    static constexpr std::uint8_t kLookups = 4;
    mutable Lookup _lookups[kLookups];
    mutable std::uint64_t _lookupVersion = 0;
    mutable std::uint8_t _lookupCount = 0;
    mutable std::uint8_t _nextLookup = 0;
};

}  // namespace Engine

template <typename T>
T* Engine::Component::GetComponent() const {
    return _gameObject ? _gameObject->GetComponent<T>() : nullptr;
}
