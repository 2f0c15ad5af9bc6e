#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Object.h"

namespace Brask::UICore {

class UIEntity;

// A window stack: position 0 is the root, the last entity the leaf (the
// newest, on top). Enumerates root first. An entity destroyed while on the
// stack leaves it, as if it had been hidden: every read forgets the dead
// first, so no one walks a freed window.
class HierarchicalEntitiesStorage {
public:
    HierarchicalEntitiesStorage();

    int GetDepth() const {
        ForgetDestroyed();
        return static_cast<int>(_entities.size());
    }
    UIEntity* GetLeaf() const {
        ForgetDestroyed();
        return _entities.empty() ? nullptr : _entities.back();
    }
    void AddLeaf(UIEntity* entity);
    // Only the leaf can be removed; anything else does nothing.
    void RemoveLeaf(UIEntity* entity);
    // That very entity when it is on the stack, else null.
    UIEntity* FindNode(const UIEntity* entity) const;

    // The topmost entity that is a T (subtypes count) and its position, or
    // null and -1.
    template <typename T>
    T* FindNode(int& depth) const {
        ForgetDestroyed();
        for (int i = GetDepth() - 1; i >= 0; --i) {
            if (T* typed = dynamic_cast<T*>(_entities[static_cast<std::size_t>(i)])) {
                depth = i;
                return typed;
            }
        }
        depth = -1;
        return nullptr;
    }

    template <typename T>
    bool HasNode() const {
        int depth;
        return FindNode<T>(depth) != nullptr;
    }

    // Null for a negative position or one at or above the depth.
    UIEntity* TryGetWithDepth(int depth) const;

    const std::vector<UIEntity*>& Entities() const {
        ForgetDestroyed();
        return _entities;
    }
    auto begin() const { return Entities().begin(); }
    auto end() const { return Entities().end(); }

private:
    // Drops entities marked for destroy or freed; allocates nothing.
    void ForgetDestroyed() const;

    // Side by side: the pointers callers walk, and the references that tell
    // whether each is still alive.
    mutable std::vector<UIEntity*> _entities;
    mutable std::vector<Engine::Ref<UIEntity>> _lives;
};

}  // namespace Brask::UICore
