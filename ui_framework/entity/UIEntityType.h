#pragma once

#include <typeindex>
#include <typeinfo>

namespace Brask::UICore {

class UIEntity;

// An entity type named at run time, with its instance test (subtypes count),
// for lists of types such as the windows a silent disable leaves alone.
class UIEntityType {
public:
    template <typename T>
    static UIEntityType Of() {
        return UIEntityType(typeid(T), [](const UIEntity& entity) { return dynamic_cast<const T*>(&entity) != nullptr; });
    }

    std::type_index Type() const { return _type; }
    bool IsInstance(const UIEntity& entity) const { return _isInstance(entity); }

private:
    using InstanceTest = bool (*)(const UIEntity&);
    UIEntityType(std::type_index type, InstanceTest isInstance) : _type(type), _isInstance(isInstance) {}

    std::type_index _type;
    InstanceTest _isInstance;
};

}  // namespace Brask::UICore
