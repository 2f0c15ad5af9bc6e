#pragma once

#include <cstddef>
#include <vector>

namespace Brask::UICore {

class UIEntity;

// A window stack: position 0 is the root, the last entity the leaf (the
// newest, on top). Enumerates root first.
class HierarchicalEntitiesStorage {
public:
    HierarchicalEntitiesStorage();

    int GetDepth() const { return static_cast<int>(_entities.size()); }
    UIEntity* GetLeaf() const { return _entities.empty() ? nullptr : _entities.back(); }
    void AddLeaf(UIEntity* entity);
    // Only the leaf can be removed; anything else does nothing.
    void RemoveLeaf(UIEntity* entity);
    // That very entity when it is on the stack, else null.
    UIEntity* FindNode(const UIEntity* entity) const;

    // The topmost entity that is a T (subtypes count) and its position, or
    // null and -1.
    template <typename T>
    T* FindNode(int& depth) const {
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

    const std::vector<UIEntity*>& Entities() const { return _entities; }
    auto begin() const { return _entities.begin(); }
    auto end() const { return _entities.end(); }

private:
    std::vector<UIEntity*> _entities;
};

}  // namespace Brask::UICore
