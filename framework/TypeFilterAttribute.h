#pragma once

#include <functional>
#include <typeindex>
#include <typeinfo>

#include "framework/ITypeFilterAttribure.h"
#include "framework/TypeFilterCore.h"

// Marks a field of an asset or component that names a class: its picker
// offers the concrete classes deriving from the filter type.
class TypeFilterAttribute : public ITypeFilterAttribure {
public:
    explicit TypeFilterAttribute(const std::type_info* filterType) : _core(filterType) {}

    std::type_index FilterType() const override { return _core.FilterType(); }
    const std::function<bool(std::type_index)>& Filter() const override { return _core.Filter(); }

private:
    TypeFilterCore _core;
};
