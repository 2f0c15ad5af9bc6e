#pragma once

#include <functional>
#include <typeindex>
#include <typeinfo>

#include "framework/ITypeFilterAttribure.h"
#include "framework/TypeFilterCore.h"

// TypeFilterAttribute for fields of behaviour-tree tasks (their own field
// readers look for this one).
class TypeFilterAttribute_BD : public ITypeFilterAttribure {
public:
    explicit TypeFilterAttribute_BD(const std::type_info* filterType) : _core(filterType) {}

    std::type_index FilterType() const override { return _core.FilterType(); }
    const std::function<bool(std::type_index)>& Filter() const override { return _core.Filter(); }

private:
    TypeFilterCore _core;
};
