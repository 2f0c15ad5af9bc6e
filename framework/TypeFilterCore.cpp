/*
 * Builds the predicate of a type picker in the constructor and offers the same test through
 * Accepts for direct calls.
 */
#include "framework/TypeFilterCore.h"

#include <stdexcept>
#include <string>

#include "framework/TypeExtensions.h"
#include "platform/core/TypeRegistry.h"

namespace {

// Runs inside the initializer list, so a null pointer throws before it is dereferenced.
const std::type_info& TypeFilterCoreChecked(const std::type_info* filterType) {
    if (filterType == nullptr)
        throw std::invalid_argument(std::string("Value cannot be null. (Parameter '") +
                                    TypeFilterCore::FilterTypeArgument + "')");
    return *filterType;
}

}  // namespace

// _filter captures a copy of the type rather than this, so it stays valid when the core is copied.
// _filterType must stay declared first because the capture reads it.
TypeFilterCore::TypeFilterCore(const std::type_info* filterType)
    : _filterType(TypeFilterCoreChecked(filterType)),
      _filter([filter = _filterType](std::type_index type) { return Accepts(type, filter); }) {}

bool TypeFilterCore::Accepts(std::type_index type, std::type_index filterType) {
    return Brask::TypeExtensions::DefaultFilter(type) && Brask::TypeExtensions::InheritsOrImplements(type, filterType);
}
