#pragma once

#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/core/OrderedMap.h"

namespace Brask::UICore {

class UIEntity;

// Entities side by side, listed by exact run-time type in order of addition;
// enumeration walks the types in the order they first came, each list in order.
class FlatEntitiesStorage {
public:
    using List = std::vector<UIEntity*>;

    void Add(UIEntity* entity);
    // Nothing changes for an entity that is not stored.
    void Remove(UIEntity* entity);

    // The entities of exactly type T (subtypes not included).
    template <typename T>
    const List& Get() const {
        return Get(std::type_index(typeid(T)));
    }
    const List& Get(std::type_index type) const;

    template <typename T>
    bool HasEntity() const {
        return !Get<T>().empty();
    }

    int Count() const { return _count; }

    template <typename F>
    void ForEach(F&& visit) const {
        for (const auto& [type, list] : _entitiesByType)
            for (UIEntity* entity : list) visit(entity);
    }
    // Replaces out's content with every stored entity, in enumeration order.
    void CopyTo(List& out) const;

private:
    Engine::OrderedMap<std::type_index, List> _entitiesByType;
    static const List EmptyList;
    int _count = 0;
};

}  // namespace Brask::UICore
