#pragma once

#include <optional>
#include <typeindex>

namespace Brask {

// Authoring marker: the type picker offers classes deriving from BaseType.
struct SearchableTypeFilterAttribute {
    std::optional<std::type_index> BaseType;
    bool AllowAbstract = false;
};

}  // namespace Brask
