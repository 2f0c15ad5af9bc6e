#pragma once

#include <typeindex>

// Marks an object field that must hold something implementing InterfaceType.
struct RequireInterfaceAttribute {
    explicit RequireInterfaceAttribute(std::type_index interfaceType) : InterfaceType(interfaceType) {}

    // Whether a held object of class `type` meets the mark (by the registered bases).
    bool IsSatisfiedBy(std::type_index type) const;

    std::type_index InterfaceType;
};
