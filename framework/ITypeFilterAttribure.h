#pragma once

#include <functional>
#include <typeindex>

// A field's type picker offers only the classes its filter accepts. The name
// keeps its authored spelling; ITypeFilterAttribute is its twin.
class ITypeFilterAttribure {
public:
    virtual ~ITypeFilterAttribure() = default;
    virtual std::type_index FilterType() const = 0;
    virtual const std::function<bool(std::type_index)>& Filter() const = 0;
};
