#pragma once

#include <functional>
#include <typeindex>
#include <typeinfo>

// The filter behind a type picker: a class passes when it is registered as a
// concrete class (the registry can create it: abstract classes and interfaces
// get no constructor) and inherits from or implements the filter type.
class TypeFilterCore {
public:
    static constexpr const char* FilterTypeArgument = "filterType";

    // A missing filter type throws std::invalid_argument naming "filterType".
    explicit TypeFilterCore(const std::type_info* filterType);

    std::type_index FilterType() const { return _filterType; }
    const std::function<bool(std::type_index)>& Filter() const { return _filter; }

    static bool Accepts(std::type_index type, std::type_index filterType);

private:
    std::type_index _filterType;
    std::function<bool(std::type_index)> _filter;
};
