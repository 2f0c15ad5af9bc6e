#pragma once

#include <typeindex>
#include <typeinfo>

namespace Brask::UICore {

class UIEntity;

// Where every UI entity comes from and goes back to; an entity's exact type
// is its identity.
class IUIPool {
public:
    virtual ~IUIPool() = default;

    // Null when the pool's instance is not a T.
    template <typename T>
    T* Get() {
        return dynamic_cast<T*>(Get(std::type_index(typeid(T))));
    }
    // An inactive instance, now counted as handed out; null when none can be made.
    virtual UIEntity* Get(std::type_index entityType) = 0;
    virtual void Release(UIEntity* entity) = 0;
};

}  // namespace Brask::UICore
