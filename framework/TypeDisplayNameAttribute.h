#pragma once

#include <string>
#include <utility>

// The name under which a class is listed in type pickers.
struct TypeDisplayNameAttribute {
    explicit TypeDisplayNameAttribute(std::string displayName) : DisplayName(std::move(displayName)) {}
    std::string DisplayName;
};
