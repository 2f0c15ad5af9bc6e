#pragma once

#include <functional>
#include <typeindex>

// The correctly spelled twin of ITypeFilterAttribure, with the same members.
// The filter attributes implement the other one.
class ITypeFilterAttribute {
public:
    virtual ~ITypeFilterAttribute() = default;
    virtual std::type_index FilterType() const = 0;
    virtual const std::function<bool(std::type_index)>& Filter() const = 0;
};
